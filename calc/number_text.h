#pragma once

// Every number text of the program, read and written here alone: the boxes' own form
// (FormatNumber), the form the user reads by the regional settings (FormatNumberLocal: the
// report, the count box and its tooltip, the design window with its sheet, and the polar
// diagram, which also take FormatNumberFixed with the regional separator), and the command
// line's forms with a period (FormatNumberFixed, FormatNumberExact). None depends on the C
// locale.

#include <string>
#include <string_view>

namespace zorvel {

// Text typed by the user to a number. Blanks, tabs and line breaks anywhere are ignored; an
// optional minus, digits, at most one period and an optional exponent are read as far as they
// form a number and the rest is ignored. The period is the decimal point whatever the locale
// ("6,5" reads as 6). Text that does not begin with a number, and a number too large for a
// double, give 0: the result is always finite.
double ParseNumber(std::string_view text);

// A stored value for the program's boxes: plain decimal notation with a period, at most 15
// significant digits, no trailing zeros, no leading zero before the point (0.8 -> ".8",
// -0.8 -> "-.8"), never an exponent; minus zero is "0". Infinity and NaN, which the
// calculations never store, are written as "0" so that a box never holds unreadable text.
std::string FormatNumber(double value);

// A value for the user to read, by the regional settings: `decimalSeparator` (UTF-8) between
// the whole and the fractional part, shortest form of up to 15 significant digits, a zero
// before the separator below 1 (0.7 -> "0,7"), no digit grouping, never an exponent.
// "Shortest form" means rounded to 15 significant digits, trailing zeros dropped (0.1 + 0.2
// gives "0,3"). Minus zero, infinity and NaN give "0".
std::string FormatNumberLocal(double value, std::string_view decimalSeparator);

// `value` with exactly `decimals` (0 to 17) digits after `decimalSeparator` (UTF-8), as C's
// "%.*f" writes it in any locale: the exact binary value rounded to the nearest such number (a
// tie to the even digit), a minus before every negative value (minus zero too), no digit
// grouping, never an exponent; infinity and NaN as "inf", "-inf" and "nan". 0.456 to two
// decimals gives "0.46" with a period, 1 gives "1.00", 0 to three decimals "0.000".
std::string FormatNumberFixed(double value, int decimals, std::string_view decimalSeparator);

// The shortest text that reads back as exactly `value`, with a period, as std::to_chars writes
// it for the command line: "1.15", "1350", "0.6", 0.1 + 0.2 as "0.30000000000000004", and an
// exponent where that is shorter than the plain form ("1e+05", "1e-07").
std::string FormatNumberExact(double value);

} // namespace zorvel
