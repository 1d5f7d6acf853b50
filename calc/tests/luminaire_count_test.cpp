/*
 * Tests of CalcLuminaireCount, which turns a LightingDesign, a utilization table, an
 * average-to-minimum ratio and a lamp flux into a whole luminaire count with a CountRange, or into
 * no value plus one error message. Successful cases check the count, its range, the text
 * FormatNumber gives for it, and that nothing was reported. Failure cases check which message is
 * reported, and that an empty reporter still gives no value. Further tests pin the rounding rule,
 * the left-to-right order of the arithmetic, and that the design passed in is left unchanged.
 */
#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "calc/tests/calc_fixtures.h"
#include "calc/tests/recording_reporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace zorvel {
namespace {

using test::Design;
using test::E;
using test::Message;
using test::R;
using test::RecordingReporter;
using test::TableWithoutRoomIndices;
using test::UniformTable;

// Each reason why no count results has its own message.
const Message ZeroFlux{"Ошибка", "Световой поток выбранной лампы в базе данных равен нулю: "
                                 "количество светильников рассчитать нельзя!"};
// Used for a factor of zero and also for a NaN or infinite one. When flux and factor are both 0
// the flux message wins, so the flux check comes first.
const Message BadFactor{"Ошибка", "Коэффициент использования светильника в базе данных равен "
                                  "нулю или неверен: количество светильников рассчитать нельзя!"};
const Message ZeroLamps{"Ошибка", "Укажите количество ламп в светильнике больше нуля!"};
// Reported when the count is too large for a double. A room 1e306 long, a ratio of 1e308 or a flux
// of 1e-308 each push it past the largest double.
const Message TooLarge{"Ошибка", "Количество светильников слишком велико для расчета: проверьте "
                                 "размеры помещения и требуемую освещенность!"};

// One successful calculation: the inputs for Design and CalcLuminaireCount, then the expected
// count, range and text, in the order the brace lists below use.
struct CountCase {
    const char* what;
    NormSystemKind system;
    double lux, safetyFactor, avgToMinRatio, length, width, lamps, flux, factor;
    double count;
    CountRange range;
    std::string text; // what the count box shows
};

// Lets gtest name each instance by its description instead of printing the raw bytes of the
// struct.
void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.what;
}

class CalcLuminaireCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(CalcLuminaireCountTest, CountsAndRanges) {
    const CountCase& c = GetParam();
    const LightingDesign d = Design(c.system, c.lux, c.safetyFactor, c.length, c.width, c.lamps);
    RecordingReporter r;
    // First case worked through: 1.4 × 300 × 1.1 × 6.5 × 9.5 = 28528.5, then / 2 / 900 / 0.45 =
    // 35.22, which rounds to 35. The E cases give 48 whether the ratio is 1.1 or 7.3.
    const auto result =
        CalcLuminaireCount(d, UniformTable(c.factor), c.avgToMinRatio, c.flux, r.Reporter());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(r.messages.empty());
    // Compared exactly, because the count must already be a whole number.
    EXPECT_EQ(result->LuminaireCount, c.count);
    EXPECT_EQ(result->range, c.range);
    EXPECT_EQ(FormatNumber(result->LuminaireCount), c.text);
    // A zero count must be +0, not the -0 that multiplying 0 by a negative room length gives in
    // IEEE arithmetic.
    if (c.count == 0) {
        EXPECT_FALSE(std::signbit(result->LuminaireCount)) << "minus zero";
    }
}

// 999 is still UpTo999 and 1000 is the first Above999 count.
constexpr auto UpTo999 = CountRange::UpTo999;
constexpr auto Above999 = CountRange::Above999;

INSTANTIATE_TEST_SUITE_P(
    Examples, CalcLuminaireCountTest,
    ::testing::Values(
        CountCase{"Russian N = 35.22", R, 300, 1.4, 1.1, 6.5, 9.5, 2, 900, 0.45, 35, UpTo999, "35"},
        CountCase{"Russian 4 lamps N = 17.61", R, 300, 1.4, 1.1, 6.5, 9.5, 4, 900, 0.45, 18,
                  UpTo999, "18"},
        CountCase{"European N = 47.65", E, 500, 1.25, 1.1, 6.5, 9.5, 2, 900, 0.45, 48, UpTo999,
                  "48"},
        CountCase{"European ignores the ratio", E, 500, 1.25, 7.3, 6.5, 9.5, 2, 900, 0.45, 48,
                  UpTo999, "48"},
        CountCase{"Russian ratio 0 gives 0", R, 300, 1.4, 0, 6.5, 9.5, 2, 900, 0.45, 0, UpTo999,
                  "0"},
        CountCase{"illuminance 0 gives 0", R, 0, 1.4, 1.1, 6.5, 9.5, 2, 900, 0.45, 0, UpTo999, "0"},
        CountCase{"negative room gives no minus zero", E, 0, 1.25, 1, -6.5, 9.5, 2, 900, 0.45, 0,
                  UpTo999, "0"}));

// N straight from the illuminance: every other factor is 1.
CountCase Rounding(double n, double count, CountRange range, std::string text) {
    // With every other input 1, N equals n exactly, so each case tests only rounding. A fraction
    // strictly above .5 rounds up and exactly .5 rounds down; negatives follow the same rule, so
    // -0.4 gives 0 and -0.5 gives -1.
    return {"rounding", R, n, 1, 1, 1, 1, 1, 1, 1, count, range, std::move(text)};
}

INSTANTIATE_TEST_SUITE_P(
    FractionAboveOneHalfRoundsUp, CalcLuminaireCountTest,
    ::testing::Values(Rounding(11.5, 11, UpTo999, "11"), Rounding(11.51, 12, UpTo999, "12"),
                      Rounding(0.4, 0, UpTo999, "0"), Rounding(0.5, 0, UpTo999, "0"),
                      Rounding(0.51, 1, UpTo999, "1"), Rounding(12, 12, UpTo999, "12"),
                      Rounding(12.49, 12, UpTo999, "12"), Rounding(-0.4, 0, UpTo999, "0"),
                      Rounding(-0.5, -1, UpTo999, "-1"), Rounding(-0.6, -1, UpTo999, "-1"),
                      Rounding(999, 999, UpTo999, "999"), Rounding(999.5, 999, UpTo999, "999"),
                      Rounding(999.51, 1000, Above999, "1000"),
                      Rounding(1000, 1000, Above999, "1000"),
                      Rounding(12345.4, 12345, Above999, "12345"),
                      Rounding(1e12, 1e12, Above999, "1000000000000")));

// Inputs where the left-to-right product lands on a different side of the .5 boundary than
// grouping the floor area first or dividing by the product of the denominators.
INSTANTIATE_TEST_SUITE_P(
    LeftToRight, CalcLuminaireCountTest,
    ::testing::Values(
        // 97.500000000000014 left to right; 97.5 the other ways
        CountCase{"Russian 97.5+", R, 1440, 1.25, 1.3, 25.9, 3, 2, 1110, 0.84, 98, UpTo999, "98"},
        // 11.500000000000002 left to right; 11.5 the other ways
        CountCase{"Russian 11.5+", R, 100, 1.5, 1.15, 28.4, 1.2, 2, 360, 0.71, 12, UpTo999, "12"},
        // 406.5 left to right; 406.50000000000006 and more the other ways
        CountCase{"European 406.5", E, 1355, 1.1, 1, 26.5, 16.8, 4, 770, 0.53, 406, UpTo999, "406"},
        // 472.50000000000006 left to right; 472.5 the other ways
        CountCase{"European 472.5+", E, 1050, 1.5, 1, 28.2, 9.6, 1, 3760, 0.24, 473, UpTo999,
                  "473"}));

TEST(CalcLuminaireCount, TheLeftToRightCasesDiscriminate) {
    // Guard for the table above: the alternative orders really do round the other way.
    const auto rounded = [](double n) {
        // Floor, plus one only when the fraction exceeds 0.5. For -0.5 the fraction is exactly
        // 0.5, so the result stays at floor, -1.
        return n - std::floor(n) > 0.5 ? std::floor(n + 1) : std::floor(n);
    };
    const double sf = 1.25, e = 1440, a = 1.3, l = 25.9, w = 3, lamps = 2, flux = 1110, u = 0.84;
    // Left to right the value is 97.500000000000014, just above the tie, so 98; the other two
    // groupings land on exactly 97.5, which rounds down to 97.
    EXPECT_EQ(rounded(sf * e * a * l * w / lamps / flux / u), 98);
    EXPECT_EQ(rounded(sf * e * a * (l * w) / lamps / flux / u), 97);
    EXPECT_EQ(rounded((sf * e * a * l * w) / (lamps * flux * u)), 97);
}

// Runs in inverse mode to check that the calculation neither leaves that mode nor alters NormLux;
// an empty reporter is accepted here.
TEST(CalcLuminaireCount, ChangesNothingInTheDesign) {
    LightingDesign d = Design(R, 300, 1.4, 6.5, 9.5, 2);
    d.EnterInverseMode();
    const LightingDesign before = d;
    ASSERT_TRUE(CalcLuminaireCount(d, UniformTable(0.45), 1.1, 900, {}).has_value());
    EXPECT_TRUE(d.InverseMode);
    EXPECT_EQ(d.NormLux, before.NormLux);
}

struct FailureCase {
    const char* what;
    NormSystemKind system;
    double lamps, avgToMinRatio, flux;
    UtilTable table;
    Message message;
    // Last and defaulted, so only the overflow cases have to give a length.
    double length = 6.5;
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.what;
}

class CalcLuminaireCountFailureTest : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CalcLuminaireCountFailureTest, ReportsOnceAndGivesNoCount) {
    const FailureCase& c = GetParam();
    // Each failure case shares 300 lux, safety factor 1.4 and width 9.5; only the fields of
    // FailureCase vary.
    const LightingDesign d = Design(c.system, 300, 1.4, c.length, 9.5, c.lamps);
    RecordingReporter r;
    const auto result = CalcLuminaireCount(d, c.table, c.avgToMinRatio, c.flux, r.Reporter());
    EXPECT_FALSE(result.has_value());
    // Exactly one message, even where several inputs are bad at once.
    EXPECT_EQ(r.messages, std::vector<Message>{c.message});
    // Without a reporter nothing is shown and still no count results.
    EXPECT_FALSE(CalcLuminaireCount(d, c.table, c.avgToMinRatio, c.flux, {}).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CalcLuminaireCountFailureTest,
    ::testing::Values(
        FailureCase{"lamp flux 0", R, 2, 1.1, 0, UniformTable(0.45), ZeroFlux},
        FailureCase{"lamp flux 0, European", E, 2, 1.1, 0, UniformTable(0.45), ZeroFlux},
        FailureCase{"lamp flux 0 and factor 0", R, 2, 1.1, 0, UniformTable(0), ZeroFlux},
        FailureCase{"factor 0", R, 2, 1.1, 900, UniformTable(0), BadFactor},
        FailureCase{"factor 0, European", E, 2, 1.1, 900, UniformTable(0), BadFactor},
        FailureCase{"lamps 0", R, 0, 1.1, 900, UniformTable(0.45), ZeroLamps},
        FailureCase{"factor NaN", R, 2, 1.1, 900, TableWithoutRoomIndices(), BadFactor},
        FailureCase{"factor infinite", E, 2, 1.1, 900,
                    UniformTable(std::numeric_limits<double>::infinity()), BadFactor},
        FailureCase{"room too large", E, 2, 1.1, 900, UniformTable(0.45), TooLarge, 1e306},
        FailureCase{"room too large, Russian", R, 2, 1.1, 900, UniformTable(0.45), TooLarge, 1e306},
        FailureCase{"ratio overflows", R, 2, 1e308, 900, UniformTable(0.45), TooLarge},
        FailureCase{"tiny flux overflows", E, 2, 1, 1e-308, UniformTable(1e-10), TooLarge}));

} // namespace
} // namespace zorvel
