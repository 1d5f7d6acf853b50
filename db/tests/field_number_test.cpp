/*
 * Checks ReadFieldNumber, which reads a field's whole text as a decimal number or gives no value.
 * A table of cases covers signs, leading and trailing points, exponents and leading zeros, and
 * shows that spaces, commas, hex, inf, nan or any trailing characters make the text no number. A
 * second test switches the global C and C++ locales to ones with a comma decimal point and checks
 * that the period stays the only point.
 */
#include "db/files/field_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <optional>
#include <string>

namespace zorvel {
namespace {

struct NumberCase {
    const char* text;
    std::optional<double> value;
};

class FieldNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(FieldNumbers, ReadWhollyOrNotAtAll) {
    const NumberCase& c = GetParam();
    const std::optional<double> value = ReadFieldNumber(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (c.value) {
        EXPECT_EQ(*value, *c.value) << c.text;
    }
}

// A value that underflows, such as 1e-400 or a zero with a huge exponent, reads as 0, while one
// past the double range, such as 1e400 or a long mantissa with a huge exponent, gives no value.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldNumbers,
    testing::Values(NumberCase{"0", 0.0}, NumberCase{"42", 42.0}, NumberCase{"-7", -7.0},
                    NumberCase{"+7", 7.0}, NumberCase{"1.15", 1.15}, NumberCase{".8", 0.8},
                    NumberCase{"-.8", -0.8}, NumberCase{"5.", 5.0}, NumberCase{"1e3", 1000.0},
                    NumberCase{"1E+3", 1000.0}, NumberCase{"2.5e-1", 0.25}, NumberCase{"007", 7.0},
                    NumberCase{"1e-400", 0.0}, NumberCase{"0e999999999999999999", 0.0},
                    NumberCase{"0.000000000000000000000000001e-300", 0.0},
                    NumberCase{"1050", 1050.0},
                    // Not numbers:
                    NumberCase{"", std::nullopt}, NumberCase{".", std::nullopt},
                    NumberCase{"-", std::nullopt}, NumberCase{"+.", std::nullopt},
                    NumberCase{"e5", std::nullopt}, NumberCase{"1e", std::nullopt},
                    NumberCase{"1e+", std::nullopt}, NumberCase{"1.2.3", std::nullopt},
                    NumberCase{"1,5", std::nullopt}, NumberCase{" 1", std::nullopt},
                    NumberCase{"1 ", std::nullopt}, NumberCase{"--1", std::nullopt},
                    NumberCase{"0x10", std::nullopt}, NumberCase{"inf", std::nullopt},
                    NumberCase{"nan", std::nullopt}, NumberCase{"1d5", std::nullopt},
                    NumberCase{"1e400", std::nullopt}, NumberCase{"-1e400", std::nullopt},
                    NumberCase{"123456789e999999999999999999999", std::nullopt},
                    NumberCase{"12abc", std::nullopt}));

// Replaces the decimal point with a comma, as many regional settings do.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(FieldNumbers, PeriodIsThePointWhateverTheLocale) {
    // A comma-point numpunct goes into the global C++ locale; the C locale is then set to the
    // first comma-decimal locale the system has, and if none is installed only the C++ side
    // changes.
    const std::locale before = std::locale::global(std::locale(std::locale(), new CommaPoint));
    const char* commaLocales[] = {"ru_RU.UTF-8", "ru_RU.CP1251", "de_DE.UTF-8", "fr_FR.UTF-8"};
    for (const char* name : commaLocales) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            break;
        }
    }
    const std::optional<double> ratio = ReadFieldNumber("1.15");
    const std::optional<double> comma = ReadFieldNumber("1,15");
    // Both locales are restored before the asserts, since a failing ASSERT returns at once and
    // would leave them changed for later tests.
    std::setlocale(LC_ALL, "C");
    std::locale::global(before);
    ASSERT_TRUE(ratio.has_value());
    EXPECT_EQ(*ratio, 1.15);
    EXPECT_FALSE(comma.has_value());
}

} // namespace
} // namespace zorvel
