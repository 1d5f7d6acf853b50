#include "text/strict_number.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace zorvel::text {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether `text` has the form -?digits[.digits][e[+-]digits] with at least one digit in the
// mantissa (".5" and "5." included). std::from_chars alone would also take "inf" and "nan".
bool HasNumberForm(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        ++i;
    }
    std::size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++mantissaDigits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return i == text.size();
}

// The most digits of a plain decimal read by ShortDecimal: 10^15 is below 2^53, so that the
// digits, read as a whole number, are an exact double, and so is every power of ten up to it.
constexpr int ShortDecimalDigits = 15;

// A plain decimal, -?digits[.digits] with at least one and at most ShortDecimalDigits digits in
// all, as photometric files write nearly every number, into `value`; false for any other text,
// which the general reading then takes. Its value is digits / 10^decimals: both exact doubles,
// so the one division rounds the exact quotient correctly, to the same double as the general
// reading gives, at a fraction of its cost.
bool ShortDecimal(std::string_view text, double& value) {
    static constexpr double PowersOfTen[ShortDecimalDigits + 1] = {
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = text.starts_with('-');
    std::uint64_t digits = 0;
    int count = 0;
    int decimals = 0;
    bool point = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsDigit(c)) {
            if (++count > ShortDecimalDigits) {
                return false;
            }
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point ? 1 : 0;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0) {
        return false;
    }
    const double magnitude = decimals == 0 ? static_cast<double>(digits)
                                           : static_cast<double>(digits) / PowersOfTen[decimals];
    value = negative ? -magnitude : magnitude;
    return true;
}

} // namespace

std::optional<double> ParseStrictNumber(std::string_view text) {
    double value = 0;
    if (ShortDecimal(text, value)) {
        return value;
    }
    if (!HasNumberForm(text)) {
        return std::nullopt;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParsePositiveWhole(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    for (const char c : text) {
        if (!IsDigit(c)) {
            return std::nullopt;
        }
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        return std::nullopt;
    }
    return value;
}

} // namespace zorvel::text
