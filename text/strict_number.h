#pragma once

#include <optional>
#include <string_view>

namespace zorvel::text {

// A number read strictly, as typed on the command line or written in a photometric file: an
// optional minus sign, digits with at most one period as the decimal point, an optional
// exponent, and nothing else. Empty text, "+1", "1,2" (a comma), "abc", "1.2x", "inf", "nan"
// and numbers too large for a double give nothing.
std::optional<double> ParseStrictNumber(std::string_view text);

// A whole number 1 or more written with digits only ("3", not "+3", "3.0" or "3e0"); nothing
// for anything else or for a number too large for an int.
std::optional<int> ParsePositiveWhole(std::string_view text);

} // namespace zorvel::text
