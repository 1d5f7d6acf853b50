#include "db/files/field_number.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace zorvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether a mantissa and exponent that std::from_chars found out of range lie above the
// largest double (rather than below the smallest): the decimal position of the leading
// nonzero digit plus the exponent, which is saturated so that long exponents cannot overflow.
bool ExceedsDouble(std::string_view mantissa, std::string_view exponent) {
    std::int64_t position = 0; // 1 for a leading digit just before the point
    bool seenNonZero = false;
    bool afterPoint = false;
    for (char c : mantissa) {
        if (c == '.') {
            afterPoint = true;
        } else if (!seenNonZero) {
            if (c != '0') {
                seenNonZero = true;
                if (!afterPoint) {
                    position = 1;
                }
            } else if (afterPoint) {
                --position;
            }
        } else if (!afterPoint) {
            ++position;
        }
    }
    std::int64_t power = 0;
    bool negative = false;
    for (char c : exponent) {
        if (c == '-') {
            negative = true;
        } else if (IsDigit(c) && power < 1'000'000) {
            power = power * 10 + (c - '0');
        }
    }
    return position + (negative ? -power : power) > 0;
}

} // namespace

std::optional<double> ReadFieldNumber(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    const std::size_t mantissaEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        int exponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    if (i != text.size()) {
        return std::nullopt;
    }

    // std::from_chars takes no plus sign; the sign is applied afterwards.
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        const std::string_view mantissa = text.substr(mantissaStart, mantissaEnd - mantissaStart);
        const std::string_view exponent = text.substr(mantissaEnd);
        if (ExceedsDouble(mantissa, exponent)) {
            return std::nullopt;
        }
        value = 0;
    } else if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace zorvel
