#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace zorvel {
namespace {

struct ParseCase {
    std::string text;
    double expected;
};

void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"' << c.text << '"';
}

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    const double value = ParseNumber(c.text);
    EXPECT_EQ(value, c.expected);
    EXPECT_TRUE(std::isfinite(value));
    EXPECT_FALSE(std::signbit(value) && value == 0) << "minus zero";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ParseNumberTest,
    ::testing::Values(
        // plain numbers
        ParseCase{"0", 0}, ParseCase{"12", 12}, ParseCase{"6.5", 6.5}, ParseCase{"0.8", 0.8},
        ParseCase{".8", 0.8}, ParseCase{"-.8", -0.8}, ParseCase{"-6.5", -6.5}, ParseCase{"5.", 5},
        ParseCase{"1.e5", 100000}, ParseCase{"007", 7}, ParseCase{"0.1", 0.1},
        ParseCase{"1234567.891", 1234567.891},
        // the period is the decimal point whatever the locale: a comma ends the number
        ParseCase{"6,5", 6}, ParseCase{"1,000", 1},
        // the rest of the text is ignored
        ParseCase{"12abc", 12}, ParseCase{"1.2.3", 1.2}, ParseCase{"3 м", 3}, ParseCase{"1-2", 1},
        ParseCase{"4лк", 4},
        // blanks, tabs and line breaks anywhere are ignored
        ParseCase{" 1 2 . 5 ", 12.5}, ParseCase{"\t3\n", 3}, ParseCase{"- 5", -5},
        ParseCase{"6\r\n", 6}, ParseCase{"1 e 3", 1000}, ParseCase{"  .  5", 0.5},
        // decimal exponent, only when digits follow it
        ParseCase{"1e3", 1000}, ParseCase{"1E3", 1000}, ParseCase{"2.5e-1", 0.25},
        ParseCase{"1e+2", 100}, ParseCase{"-4e2", -400}, ParseCase{".5e1", 5}, ParseCase{"1e", 1},
        ParseCase{"1e+", 1}, ParseCase{"1e-", 1}, ParseCase{"1ee2", 1}, ParseCase{"7e2.5", 700},
        ParseCase{"1d3", 1},
        // text that does not begin with a number reads as 0
        ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{"abc", 0}, ParseCase{"-", 0},
        ParseCase{".", 0}, ParseCase{"-.", 0}, ParseCase{".e5", 0}, ParseCase{"e5", 0},
        ParseCase{"--5", 0}, ParseCase{"+5", 0}, ParseCase{",5", 0}, ParseCase{"inf", 0},
        ParseCase{"nan", 0}, ParseCase{"-inf", 0}, ParseCase{"0x10", 0},
        ParseCase{"\xEF\xBC\x91", 0}, // a full-width digit one is not a digit
        // minus zero reads as plain zero
        ParseCase{"-0", 0}, ParseCase{"-0.0e5", 0},
        // the largest and smallest magnitudes still read exactly
        ParseCase{"1.7976931348623157e308", DBL_MAX}, ParseCase{"2.2250738585072014e-308", DBL_MIN},
        // too large for a double reads as 0, so the result is always finite; too small too
        ParseCase{"1e400", 0}, ParseCase{"-1e400", 0}, ParseCase{"1e-400", 0},
        ParseCase{"1e99999999999999999999", 0}, ParseCase{std::string(400, '9'), 0}));

TEST(ParseNumber, ReadsLongDigitStringsCorrectlyRounded) {
    // 0.1 written with many more digits than a double holds still reads as the double 0.1.
    EXPECT_EQ(ParseNumber("0.1000000000000000000000000000001"), 0.1);
    EXPECT_EQ(ParseNumber("0." + std::string(300, '0') + "1e301"), 1);
}

struct FormatCase {
    double value;
    std::string plain;  // FormatNumber
    std::string comma;  // FormatNumberLocal with ","
    std::string period; // FormatNumberLocal with "."
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.plain;
}

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesPlainDecimal) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatNumber(c.value), c.plain);
    EXPECT_EQ(FormatNumberLocal(c.value, ","), c.comma);
    EXPECT_EQ(FormatNumberLocal(c.value, "."), c.period);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, FormatNumberTest,
    ::testing::Values(
        FormatCase{0, "0", "0", "0"}, FormatCase{-0.0, "0", "0", "0"},
        FormatCase{35, "35", "35", "35"}, FormatCase{-35, "-35", "-35", "-35"},
        FormatCase{6.5, "6.5", "6,5", "6.5"}, FormatCase{0.8, ".8", "0,8", "0.8"},
        FormatCase{-0.8, "-.8", "-0,8", "-0.8"}, FormatCase{0.7, ".7", "0,7", "0.7"},
        FormatCase{0.05, ".05", "0,05", "0.05"}, FormatCase{1e-5, ".00001", "0,00001", "0.00001"},
        FormatCase{-1e-5, "-.00001", "-0,00001", "-0.00001"},
        FormatCase{402.5, "402.5", "402,5", "402.5"},
        // no digit grouping, however long the whole part
        FormatCase{1000, "1000", "1000", "1000"},
        FormatCase{1234567.5, "1234567.5", "1234567,5", "1234567.5"},
        // rounded to 15 significant digits, then trailing zeros dropped
        FormatCase{0.1 + 0.2, ".3", "0,3", "0.3"},
        FormatCase{1.0 / 3, ".333333333333333", "0,333333333333333", "0.333333333333333"},
        FormatCase{2.0 / 3, ".666666666666667", "0,666666666666667", "0.666666666666667"},
        FormatCase{-2.0 / 3, "-.666666666666667", "-0,666666666666667", "-0.666666666666667"},
        FormatCase{0.01 * 163, "1.63", "1,63", "1.63"},
        FormatCase{0.9999999999999999, "1", "1", "1"},
        FormatCase{99999.99999999999, "100000", "100000", "100000"},
        FormatCase{123456789.123456789, "123456789.123457", "123456789,123457", "123456789.123457"},
        // magnitudes beyond the boxes: still plain notation, never an exponent
        FormatCase{1e20, "100000000000000000000", "100000000000000000000", "100000000000000000000"},
        FormatCase{123456789012345678.0, "123456789012346000", "123456789012346000",
                   "123456789012346000"},
        FormatCase{-1.5e-12, "-.0000000000015", "-0,0000000000015", "-0.0000000000015"}));

TEST(FormatNumber, ExtremeMagnitudesHaveNoExponent) {
    const std::string largest = FormatNumber(DBL_MAX);
    EXPECT_EQ(largest, "179769313486232" + std::string(294, '0'));
    const std::string smallest = FormatNumber(std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(smallest, "." + std::string(323, '0') + "494065645841247");
    EXPECT_EQ(FormatNumberLocal(-DBL_MAX, ","), "-179769313486232" + std::string(294, '0'));
}

TEST(FormatNumber, NonFiniteValuesAreWrittenAsZero) {
    // The calculations never store these; a box must still never show unreadable text.
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatNumber(-std::numeric_limits<double>::infinity()), "0");
    EXPECT_EQ(FormatNumber(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(FormatNumberLocal(std::numeric_limits<double>::quiet_NaN(), ","), "0");
}

TEST(FormatNumberLocal, TakesAnyUtf8Separator) {
    EXPECT_EQ(FormatNumberLocal(6.5, "\xD9\xAB"), "6\xD9\xAB"
                                                  "5"); // Arabic decimal separator
    EXPECT_EQ(FormatNumberLocal(0.25, "\xD9\xAB"), "0\xD9\xAB"
                                                   "25");
    EXPECT_EQ(FormatNumberLocal(12, "\xD9\xAB"), "12");
}

TEST(NumberText, EveryValueOfFewDigitsReadsBackExactly) {
    // k x 10^exponent as typed: the formatted text names the same double again, under either
    // separator, and has as many digits as were typed.
    for (int k = -20000; k <= 20000; k += 7) {
        for (const int exponent : {-6, -3, -2, -1, 0, 5}) {
            const std::string typed = std::to_string(k) + "e" + std::to_string(exponent);
            const double value = ParseNumber(typed);
            const std::string plain = FormatNumber(value);
            EXPECT_EQ(ParseNumber(plain), value) << typed << " -> " << plain;
            EXPECT_EQ(ParseNumber(FormatNumberLocal(value, ".")), value) << typed;
            const std::string comma = FormatNumberLocal(value, ",");
            EXPECT_EQ(comma.find('.'), std::string::npos) << comma;
            EXPECT_LE(plain.size(), 1 + 1 + 6 + 5) << plain; // sign, point, zeros, digits
        }
    }
}

// A fixed number of decimals, rounded as printf rounds: the exact binary value to the nearest.
TEST(FormatNumberFixed, DecimalsWhateverTheLocale) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{0.456, 2, "0.46"}, {0.454, 2, "0.45"}, {1.0, 2, "1.00"},
                 {1.12, 2, "1.12"},  {0, 3, "0.000"},    {12.3456, 1, "12.3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberFixed(c.value, c.decimals, "."), c.text) << c.value;
    }
}

TEST(FormatNumberFixed, TiesAndSignsAsPrintfWritesThem) {
    // 0.125 and 2.5 are exact in binary: the tie goes to the even digit.
    EXPECT_EQ(FormatNumberFixed(0.125, 2, ","), "0,12");
    EXPECT_EQ(FormatNumberFixed(0.375, 2, ","), "0,38");
    EXPECT_EQ(FormatNumberFixed(2.5, 0, ","), "2");
    // 1.005 is a little below 1.005 in binary.
    EXPECT_EQ(FormatNumberFixed(1.005, 2, ","), "1,00");
    EXPECT_EQ(FormatNumberFixed(-0.8, 1, ","), "-0,8");
    EXPECT_EQ(FormatNumberFixed(-0.0, 2, ","), "-0,00");
    EXPECT_EQ(FormatNumberFixed(22.36, 1, "\xD9\xAB"), "22\xD9\xAB"
                                                       "4");
    EXPECT_EQ(FormatNumberFixed(1234567.891, 2, ","), "1234567,89");
    EXPECT_EQ(FormatNumberFixed(1e20, 0, ","), "100000000000000000000");
    EXPECT_EQ(FormatNumberFixed(std::numeric_limits<double>::infinity(), 1, ","), "inf");
    EXPECT_EQ(FormatNumberFixed(-std::numeric_limits<double>::infinity(), 1, ","), "-inf");
    EXPECT_EQ(FormatNumberFixed(std::numeric_limits<double>::quiet_NaN(), 1, ","), "nan");
    EXPECT_EQ(FormatNumberFixed(-DBL_MAX, 17, ".").size(), 1 + 309 + 1 + 17U);
}

TEST(FormatNumberExact, ShortestTextThatReadsBack) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{1.15, "1.15"},   {1350, "1350"},    {0.6, "0.6"},
                 {0, "0"},         {-2.5, "-2.5"},    {0.1 + 0.2, "0.30000000000000004"},
                 {10000, "10000"}, {100000, "1e+05"}, {1e-7, "1e-07"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumberExact(c.value), c.text) << c.text;
        EXPECT_EQ(ParseNumber(FormatNumberExact(c.value)), c.value) << c.text;
    }
}

// Qt programs set the C locale from the environment; under a locale with a decimal comma the
// number texts must not change.
TEST(NumberText, IndependentOfTheCLocale) {
    const char* chosen = nullptr;
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, ",") << chosen;
    const double parsed = ParseNumber("6.5");
    const double parsedComma = ParseNumber("6,5");
    const std::string plain = FormatNumber(0.8);
    const std::string local = FormatNumberLocal(1234.5, ".");
    const std::string exponent = FormatNumber(ParseNumber("2.5e-1"));
    const std::string fixed = FormatNumberFixed(1234.5, 2, ".");
    const std::string exact = FormatNumberExact(1.15);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(parsed, 6.5);
    EXPECT_EQ(parsedComma, 6);
    EXPECT_EQ(plain, ".8");
    EXPECT_EQ(local, "1234.5");
    EXPECT_EQ(exponent, ".25");
    EXPECT_EQ(fixed, "1234.50");
    EXPECT_EQ(exact, "1.15");
}

} // namespace
} // namespace zorvel
