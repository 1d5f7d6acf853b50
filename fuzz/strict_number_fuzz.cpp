// Fuzzes the strict number reading against std::from_chars: any text of the strict form
// (-?digits[.digits][e[+-]digits], at least one mantissa digit) that from_chars reads whole to a
// finite double gives that very double, to the last bit, whichever way the reading takes; any
// other text gives nothing.
#include "text/strict_number.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

bool Digit(char c) {
    return c >= '0' && c <= '9';
}

bool StrictForm(std::string_view text) {
    std::size_t i = text.starts_with('-') ? 1 : 0;
    std::size_t mantissa = 0;
    for (; i < text.size() && Digit(text[i]); ++i) {
        ++mantissa;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && Digit(text[i]); ++i) {
            ++mantissa;
        }
    }
    if (mantissa == 0) {
        return false;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            ++i;
        }
        std::size_t exponent = 0;
        for (; i < text.size() && Digit(text[i]); ++i) {
            ++exponent;
        }
        if (exponent == 0) {
            return false;
        }
    }
    return i == text.size();
}

std::optional<double> Reference(std::string_view text) {
    if (!StrictForm(text)) {
        return std::nullopt;
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> read = zorvel::text::ParseStrictNumber(text);
    const std::optional<double> expected = Reference(text);
    if (read.has_value() != expected.has_value() ||
        (read && std::bit_cast<std::uint64_t>(*read) != std::bit_cast<std::uint64_t>(*expected))) {
        std::abort();
    }
    return 0;
}
