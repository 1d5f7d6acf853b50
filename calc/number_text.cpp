#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <system_error>

namespace zorvel {

namespace {

bool IsIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of `text` that are not blanks, tabs or line breaks, read one at a time.
class CompactReader {
public:
    explicit CompactReader(std::string_view text) : text_(text) { SkipIgnored(); }

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void Advance() {
        ++pos_;
        SkipIgnored();
    }

private:
    void SkipIgnored() {
        while (pos_ < text_.size() && IsIgnored(text_[pos_])) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

int SignificantDigits(const char* first, const char* last) {
    int count = 0;
    for (const char* p = first; p != last && *p != 'e'; ++p) {
        count += IsDigit(*p) ? 1 : 0;
    }
    return count;
}

// The decimal digits of a value rounded to 15 significant digits, without trailing zeros:
// value = 0.d1d2d3... x 10^(pointPosition) with the sign in front.
struct DecimalDigits {
    bool negative = false;
    std::string digits;    // at least one digit, the first not 0
    int pointPosition = 0; // digits before the decimal point (may be <= 0 or beyond digits)
};

// Rounds to 15 significant digits; false for 0, minus zero and non-finite values.
bool ToDecimalDigits(double value, DecimalDigits& out) {
    if (value == 0 || !std::isfinite(value)) {
        return false;
    }
    // Digits of the value rounded to 15 significant digits, locale-independent. The shortest
    // form that reads back as the same double is quick to find; when it has 15 digits or
    // fewer it is that rounding too, because a normal double lies within 2^-53 (relative) of
    // it, less than half a step of the 15-digit grid. Otherwise (and for subnormal values,
    // whose relative precision is lower) round explicitly: "d.dddddddddddddde-ddd".
    std::array<char, 32> buffer{};
    char* const first = buffer.data();
    char* const last = buffer.data() + buffer.size();
    std::to_chars_result result = std::to_chars(first, last, value, std::chars_format::scientific);
    if (result.ec != std::errc{} || std::fabs(value) < DBL_MIN ||
        SignificantDigits(first, result.ptr) > 15) {
        result = std::to_chars(first, last, value, std::chars_format::scientific, 14);
    }
    if (result.ec != std::errc{}) {
        return false;
    }
    const char* const end = result.ptr;
    const char* p = buffer.data();
    out.negative = (*p == '-');
    if (out.negative) {
        ++p;
    }
    out.digits.clear();
    while (p != end && *p != 'e') {
        if (IsDigit(*p)) {
            out.digits.push_back(*p);
        }
        ++p;
    }
    int exponent = 0;
    if (p != end) {
        ++p; // 'e'
        const bool exponentNegative = (*p == '-');
        if (*p == '-' || *p == '+') {
            ++p;
        }
        std::from_chars(p, end, exponent);
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    out.pointPosition = exponent + 1;
    return true;
}

// Plain decimal notation: never an exponent, whatever the magnitude.
std::string FormatPlain(double value, std::string_view decimalSeparator, bool zeroBeforePoint) {
    DecimalDigits d;
    if (!ToDecimalDigits(value, d)) {
        return "0"; // zero, minus zero, and non-finite values, which the calculations never store
    }
    const int count = static_cast<int>(d.digits.size());
    std::string text;
    text.reserve(static_cast<std::size_t>(count + std::abs(d.pointPosition)) +
                 decimalSeparator.size() + 2);
    if (d.negative) {
        text.push_back('-');
    }
    if (d.pointPosition <= 0) {
        if (zeroBeforePoint) {
            text.push_back('0');
        }
        text.append(decimalSeparator);
        text.append(static_cast<std::size_t>(-d.pointPosition), '0');
        text.append(d.digits);
    } else if (d.pointPosition >= count) {
        text.append(d.digits);
        text.append(static_cast<std::size_t>(d.pointPosition - count), '0');
    } else {
        const auto whole = static_cast<std::size_t>(d.pointPosition);
        text.append(d.digits, 0, whole);
        text.append(decimalSeparator);
        text.append(d.digits, whole);
    }
    return text;
}

} // namespace

double ParseNumber(std::string_view text) {
    // Collect the characters that form the number, blanks etc. left out, then convert them
    // with from_chars, which ignores the C locale that a GUI program may have changed.
    std::string number;
    CompactReader in(text);
    if (in.Peek() == '-') {
        number.push_back('-');
        in.Advance();
    }
    bool anyDigit = false;
    while (IsDigit(in.Peek())) {
        number.push_back(in.Peek());
        anyDigit = true;
        in.Advance();
    }
    if (in.Peek() == '.') {
        number.push_back('.');
        in.Advance();
        while (IsDigit(in.Peek())) {
            number.push_back(in.Peek());
            anyDigit = true;
            in.Advance();
        }
    }
    if (!anyDigit) {
        return 0;
    }
    if (in.Peek() == 'e' || in.Peek() == 'E') {
        // The exponent belongs to the number only when at least one digit follows it.
        std::string exponent = "e";
        in.Advance();
        if (in.Peek() == '-' || in.Peek() == '+') {
            exponent.push_back(in.Peek());
            in.Advance();
        }
        bool exponentDigit = false;
        while (IsDigit(in.Peek())) {
            exponent.push_back(in.Peek());
            exponentDigit = true;
            in.Advance();
        }
        if (exponentDigit) {
            number += exponent;
        }
    }
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::general);
    // Too large for a double reads as 0 (so does too small); the result is always finite.
    if (ec != std::errc{} || ptr != number.data() + number.size() || !std::isfinite(value)) {
        return 0;
    }
    return value + 0.0; // "-0" reads as plain 0
}

std::string FormatNumber(double value) {
    return FormatPlain(value, ".", false);
}

std::string FormatNumberLocal(double value, std::string_view decimalSeparator) {
    return FormatPlain(value, decimalSeparator, true);
}

std::string FormatNumberFixed(double value, int decimals, std::string_view decimalSeparator) {
    // Wide enough for every double with 17 decimals: 309 digits before the point at most.
    std::array<char, 400> buffer{};
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                      std::clamp(decimals, 0, 17));
    std::string text(buffer.data(), result.ptr);
    const std::size_t point = text.find('.');
    if (point != std::string::npos) {
        text.replace(point, 1, decimalSeparator);
    }
    return text;
}

std::string FormatNumberExact(double value) {
    std::array<char, 32> buffer{};
    const std::to_chars_result result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

} // namespace zorvel
