// Numbers read strictly: what the command line's options and the photometric files accept.

#include "text/strict_number.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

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

// Plain decimals of up to 15 digits are read by a quicker way than the others; both give the
// correctly rounded double, the one std::from_chars gives, to the last bit. The cases include
// values that lie near a tie between two doubles, the largest and smallest digits the quicker
// way takes, and the first texts it leaves to the general one.
TEST(StrictNumber, PlainDecimalsExactlyAsTheGeneralReading) {
    const char* const texts[] = {"0",
                                 "-0",
                                 "0.1",
                                 "0.2",
                                 "0.3",
                                 "2.675",
                                 "1.005",
                                 "9007199254740.993",
                                 "0.000000000000001",
                                 "0.0000000000000001",
                                 "999999999999999",
                                 "9999999999999999",
                                 "123456789012345",
                                 "12345678901234.5",
                                 "1234567890123456",
                                 "0.123456789012345",
                                 "-85.45",
                                 "280.1",
                                 "1e-7",
                                 "4.35",
                                 "5e-324",
                                 "1.7976931348623157e308",
                                 "179.999999",
                                 "0.000001",
                                 ".000000000000001"};
    for (const char* text : texts) {
        const std::string_view view(text);
        double expected = 0;
        std::from_chars(view.data(), view.data() + view.size(), expected);
        const auto value = ParseStrictNumber(view);
        ASSERT_TRUE(value.has_value()) << text;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*value), std::bit_cast<std::uint64_t>(expected))
            << text;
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
