// Numbers read strictly: what the command line's options and the photometric files accept.

#include "text/strict_number.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorvel::text {
namespace {

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

const NumberCase NumberCases[] = {
    {"1", 1.0},
    {"1.15", 1.15},
    {".5", 0.5},
    {"5.", 5.0},
    {"-0.25", -0.25},
    {"1e1", 10.0},
    {"2.5E-1", 0.25},
    {"1e+2", 100.0},
    {"", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+1", std::nullopt},
    {"1,2", std::nullopt},
    {" 1", std::nullopt},
    {"1 ", std::nullopt},
    {"0x10", std::nullopt},
    {"inf", std::nullopt},
    {"NaN", std::nullopt},
    {"1e", std::nullopt},
    {"1e999", std::nullopt},
    {"1..2", std::nullopt},
    {"e5", std::nullopt},
};

TEST(StrictNumber, ReadsOnlyWholeNumbers) {
    for (const auto& number : NumberCases) {
        const auto value = ParseStrictNumber(number.text);
        ASSERT_EQ(value.has_value(), number.value.has_value()) << "text: \"" << number.text << '"';
        if (value) {
            EXPECT_DOUBLE_EQ(*value, *number.value) << "text: \"" << number.text << '"';
        }
    }
}

TEST(StrictNumber, PositiveWholeNumbers) {
    const struct {
        const char* text;
        std::optional<int> value;
    } cases[] = {{"1", 1},
                 {"42", 42},
                 {"007", 7},
                 {"0", std::nullopt},
                 {"", std::nullopt},
                 {"-3", std::nullopt},
                 {"3.0", std::nullopt},
                 {"3e0", std::nullopt},
                 {"2147483648", std::nullopt},
                 {"2147483647", 2147483647}};
    for (const auto& number : cases) {
        EXPECT_EQ(ParsePositiveWhole(number.text), number.value) << "text: " << number.text;
    }
}

} // namespace
} // namespace zorvel::text
