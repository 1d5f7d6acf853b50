#pragma once

#include <optional>
#include <string_view>

namespace zorvel {

// The value of a field that reads wholly as a number: an optional sign, digits with at most
// one period as the decimal point (at least one digit in all: "5.", ".5" and "5" are numbers,
// "." is not), and an optional exponent (e or E, an optional sign, at least one digit).
// The period is the decimal point whatever the process locale. A number too small for a
// double reads as 0; one too large for a double is not a number. Anything else, including
// surrounding spaces, gives no value.
std::optional<double> ReadFieldNumber(std::string_view text);

} // namespace zorvel
