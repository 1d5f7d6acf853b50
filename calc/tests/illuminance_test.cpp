/*
 * Checks the inverse calculation, where the count box holds a luminaire count and the illuminance
 * follows from it. CalcIlluminance reads the count text, computes the lux in a fixed order of
 * operations, rounds it with RoundIlluminance, stores it as the current norm system's NormLux
 * entry and leaves inverse mode, returning the value and the normalised count text; on failure it
 * reports one message and changes nothing. IlluminanceForCount gives the unrounded value and
 * leaves the design untouched. Each case builds a record with Design, mostly enters inverse mode
 * first, and uses UniformTable so that the utilization factor is known exactly.
 */
#include "calc/illuminance.h"
#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "calc/tests/calc_fixtures.h"
#include "calc/tests/recording_reporter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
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

// Each reason why no illuminance results has its own message.
const Message ZeroRatio{"Ошибка", "Отношение средней освещенности к минимальной для светильника "
                                  "в базе данных равно нулю: освещенность рассчитать нельзя!"};
// Expected when the factor from the table is not a finite number, as with TableWithoutRoomIndices
// or a table of infinities.
const Message BadFactorForLux{"Ошибка",
                              "Коэффициент использования светильника в базе данных неверен: "
                              "освещенность рассчитать нельзя!"};
// Expected when the lux leaves the range of a double, as with a zero safety factor or a product
// that overflows.
const Message TooLargeLux{"Ошибка", "Освещенность слишком велика для расчета: проверьте количество "
                                    "светильников, коэффициент запаса и размеры помещения!"};

// One rounding case: the raw illuminance, the stored result and its text.
struct RoundCase {
    double lux;
    double rounded;
    std::string shown; // FormatNumber, as EN shows it
};

void PrintTo(const RoundCase& c, std::ostream* out) {
    *out << c.lux;
}

class RoundIlluminanceTest : public ::testing::TestWithParam<RoundCase> {};

// Read together, the cases pin the rule down: a fraction above one half first adds one lux, then
// the value goes to the nearest multiple of 5, and a value exactly midway stays. 401.6 becomes
// 402.6, nearer 405 than 400; 402.4 goes to 400; 406.5 is not moved and goes to 405; 402.5 is
// midway and is kept.
TEST_P(RoundIlluminanceTest, NearestMultipleOfFiveMidwayStays) {
    const RoundCase& c = GetParam();
    EXPECT_EQ(RoundIlluminance(c.lux), c.rounded);
    EXPECT_EQ(FormatNumber(RoundIlluminance(c.lux)), c.shown);
}

TEST_P(RoundIlluminanceTest, CalcIlluminanceStoresTheRoundedValue) {
    // Every factor 1 and the lamp flux = E: the unrounded illuminance is E exactly.
    const RoundCase& c = GetParam();
    LightingDesign d = Design(E, 500, 1, 1, 1, 1);
    d.EnterInverseMode();
    const auto result = CalcIlluminance(d, UniformTable(1), 1, c.lux, "1", ".", {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->illuminance, c.rounded);
    // The European entry receives the result because Design chose European norms for this record.
    EXPECT_EQ(d.NormLux[EuropeanNorms], c.rounded);
    EXPECT_EQ(FormatNumber(result->illuminance), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundIlluminanceTest,
    ::testing::Values(
        RoundCase{402.4, 400, "400"}, RoundCase{401.6, 405, "405"}, // through 402.6
        RoundCase{406.6, 410, "410"},                               // through 407.6
        RoundCase{397.4, 395, "395"}, RoundCase{17.4, 15, "15"},
        // exactly midway between two multiples of 5: left unrounded
        RoundCase{402.5, 402.5, "402.5"}, RoundCase{407.5, 407.5, "407.5"},
        RoundCase{12.5, 12.5, "12.5"}, RoundCase{2.5, 2.5, "2.5"}, RoundCase{22.5, 22.5, "22.5"},
        RoundCase{0.3, 0, "0"}, RoundCase{4, 5, "5"}, RoundCase{7.6, 10, "10"}, // through 8.6
        RoundCase{0, 0, "0"}, RoundCase{300, 300, "300"},
        // a fraction of exactly one half does not move E up
        RoundCase{406.5, 405, "405"}, RoundCase{401.5, 400, "400"}, RoundCase{1.5, 0, "0"},
        // a fraction above one half moves it up by one whole lux first
        RoundCase{406.51, 410, "410"}, RoundCase{401.51, 405, "405"}, RoundCase{1.51, 5, "5"},
        RoundCase{501.6, 505, "505"}, RoundCase{298.12, 300, "300"}, RoundCase{306.64, 310, "310"},
        RoundCase{1000000.2, 1000000, "1000000"},
        // negative values (only from negative dimensions) follow the same floor-based rule
        RoundCase{-3, -5, "-5"}, RoundCase{-2, 0, "0"}, RoundCase{-7.5, -7.5, "-7.5"}));

struct IlluminanceCase {
    const char* what;
    NormSystemKind system;
    double safetyFactor, avgToMinRatio, length, width, lamps, flux, factor;
    std::string count;
    double rounded;
};

void PrintTo(const IlluminanceCase& c, std::ostream* out) {
    *out << c.what;
}

struct UnroundedCase {
    const char* what;
    NormSystemKind system;
    double count;
    double lux; // by hand: 0.45 x (900 x (2 x N)) / 1.4 [/ 1.1] / 6.5 / 9.5
};

void PrintTo(const UnroundedCase& c, std::ostream* out) {
    *out << c.what;
}

class IlluminanceForCountTest : public ::testing::TestWithParam<UnroundedCase> {};

// The tolerance of 0.005 matches expected values written to two decimals. The arguments after the
// record are the factor 0.45, the ratio 1.1, the lamp flux 900 and the count; under European norms
// the ratio drops out, so 35 luminaires give about 1.1 times the Russian 298.12, that is 327.94.
TEST_P(IlluminanceForCountTest, GivesTheUnroundedIlluminanceAndChangesNothing) {
    const UnroundedCase& c = GetParam();
    LightingDesign d = Design(c.system, 123, 1.4, 6.5, 9.5, 2);
    const LightingDesign before = d;
    EXPECT_NEAR(IlluminanceForCount(d, 0.45, 1.1, 900, c.count), c.lux, 0.005);
    // Comparing with the copy taken before shows that the call writes neither the norm values nor
    // the mode.
    EXPECT_EQ(d.NormLux, before.NormLux);
    EXPECT_EQ(d.InverseMode, before.InverseMode);
}

INSTANTIATE_TEST_SUITE_P(Examples, IlluminanceForCountTest,
                         ::testing::Values(UnroundedCase{"Russian, 35", R, 35, 298.12},
                                           UnroundedCase{"Russian, 36", R, 36, 306.64},
                                           UnroundedCase{"European, 35: the ratio has no part", E,
                                                         35, 327.94},
                                           UnroundedCase{"no luminaires", R, 0, 0}));

class CalcIlluminanceTest : public ::testing::TestWithParam<IlluminanceCase> {};

TEST_P(CalcIlluminanceTest, StoresTheIlluminanceOfTheCount) {
    const IlluminanceCase& c = GetParam();
    LightingDesign d = Design(c.system, 123, c.safetyFactor, c.length, c.width, c.lamps);
    // The entry of the norm system not in use is set to 777 so that a write to the wrong entry
    // shows.
    const std::size_t other = c.system == RussianNorms ? 1 : 0;
    d.NormLux[other] = 777;
    d.EnterInverseMode();
    RecordingReporter r;
    const auto result = CalcIlluminance(d, UniformTable(c.factor), c.avgToMinRatio, c.flux, c.count,
                                        ",", r.Reporter());
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(r.messages.empty());
    // The returned and the stored value must both be the rounded lux, and the reporter must stay
    // silent.
    EXPECT_EQ(result->illuminance, c.rounded);
    EXPECT_EQ(d.RequiredIlluminance(), c.rounded);
    EXPECT_EQ(d.NormLux[other], 777) << "the other norm system's entry is not touched";
    EXPECT_FALSE(d.InverseMode);
    EXPECT_EQ(result->countText, c.count);
}

// European 48: 0.45 x 900 x 96 / 1.25 / 6.5 / 9.5 = 503.71, stored as 505. A ratio of 0 changes
// nothing under European norms, while under Russian norms it is an error (see the failure cases);
// a zero count, flux or factor gives 0 lx without a message.
INSTANTIATE_TEST_SUITE_P(
    Examples, CalcIlluminanceTest,
    ::testing::Values(
        IlluminanceCase{"Russian N=35: 298.12", R, 1.4, 1.1, 6.5, 9.5, 2, 900, 0.45, "35", 300},
        IlluminanceCase{"Russian N=36: 306.64", R, 1.4, 1.1, 6.5, 9.5, 2, 900, 0.45, "36", 310},
        IlluminanceCase{"European N=48: 503.71", E, 1.25, 1.1, 6.5, 9.5, 2, 900, 0.45, "48", 505},
        IlluminanceCase{"European N=47: 493.21", E, 1.25, 1.1, 6.5, 9.5, 2, 900, 0.45, "47", 495},
        IlluminanceCase{"European ignores the ratio", E, 1.25, 0, 6.5, 9.5, 2, 900, 0.45, "48",
                        505},
        IlluminanceCase{"count 0", R, 1.4, 1.1, 6.5, 9.5, 2, 900, 0.45, "0", 0},
        IlluminanceCase{"lamp flux 0 gives 0 lx", R, 1.4, 1.1, 6.5, 9.5, 2, 0, 0.45, "35", 0},
        IlluminanceCase{"factor 0 gives 0 lx", R, 1.4, 1.1, 6.5, 9.5, 2, 900, 0, "35", 0}));

// Inputs where the written order (the bracketed product, then the divisions one by one)
// lands exactly on a midway value that stays unrounded, or next to it, and the other usual
// orders do not.
INSTANTIATE_TEST_SUITE_P(
    WrittenOrder, CalcIlluminanceTest,
    ::testing::Values(
        IlluminanceCase{"European 712.5", E, 1, 1, 5, 17.6, 2, 1900, 0.55, "30", 712.5},
        IlluminanceCase{"Russian 787.5", R, 1.4, 1.5, 15.2, 6, 1, 1350, 0.57, "196", 787.5},
        IlluminanceCase{"Russian 237.5", R, 1.5, 1, 3, 18.8, 1, 2350, 0.57, "15", 237.5},
        // 6687.4999999999991 in this order (6685); 6687.5 in the others (left unrounded)
        IlluminanceCase{"European 6687.5-", E, 1, 1, 3.8, 2.4, 2, 500, 0.57, "107", 6685}));

// The first line shows the written order reaching 712.5 exactly; each of the three other groupings
// lands beside it, so its rounded value differs and the table above would catch a change of order.
TEST(CalcIlluminance, TheWrittenOrderCasesDiscriminate) {
    // Guard for the table above: the other orders give a different stored value.
    const double u = 0.55, flux = 1900, lamps = 2, n = 30, sf = 1, l = 5, w = 17.6;
    EXPECT_EQ(u * (flux * (lamps * n)) / sf / l / w, 712.5);
    EXPECT_NE(RoundIlluminance(u * flux * lamps * n / sf / l / w), 712.5);
    EXPECT_NE(RoundIlluminance(u * (flux * (lamps * n)) / (sf * l * w)), 712.5);
    EXPECT_NE(RoundIlluminance(u * (flux * (lamps * n)) / sf / (l * w)), 712.5);
}

struct CountTextCase {
    std::string typed;
    std::string separator;
    std::string normalised;
    double rounded; // 100 lx per luminaire
};

void PrintTo(const CountTextCase& c, std::ostream* out) {
    *out << '"' << c.typed << "\" with \"" << c.separator << '"';
}

class CountTextTest : public ::testing::TestWithParam<CountTextCase> {};

// With every factor 1, a 1 x 1 room and lamp flux 100, each luminaire adds 100 lx, so the result
// is 100 x N rounded ("0.04" gives 4 lx, stored as 5). The text is first normalised to the user's
// form (".5" to "0.5", "1e3" to "1000", " 7 " to "7", text with no number to "0"), and N is read
// from that text with a period only, so with a comma "2.5" becomes "2,5" and N = 2.
TEST_P(CountTextTest, NormalisesTheTextThenReadsNFromIt) {
    const CountTextCase& c = GetParam();
    LightingDesign d = Design(E, 500, 1, 1, 1, 1);
    const auto result = CalcIlluminance(d, UniformTable(1), 1, 100, c.typed, c.separator, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->countText, c.normalised);
    EXPECT_EQ(result->illuminance, c.rounded);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CountTextTest,
    ::testing::Values(
        // a comma separator: "2.5" comes back as "2,5", which reads as N = 2
        CountTextCase{"2.5", ",", "2,5", 200}, CountTextCase{"2.5", ".", "2.5", 250},
        CountTextCase{"0.5", ",", "0,5", 0}, CountTextCase{".5", ".", "0.5", 50},
        CountTextCase{"12abc", ",", "12", 1200}, CountTextCase{"", ",", "0", 0},
        CountTextCase{"abc", ".", "0", 0}, CountTextCase{" 7 ", ",", "7", 700},
        CountTextCase{"6,5", ".", "6", 600}, CountTextCase{"1e3", ",", "1000", 100000},
        CountTextCase{"-3", ",", "-3", -300}, CountTextCase{"0.04", ".", "0.04", 5}));

struct IlluminanceFailureCase {
    const char* what;
    NormSystemKind system;
    double safetyFactor, avgToMinRatio, flux;
    UtilTable table;
    std::string count;
    Message message;
};

void PrintTo(const IlluminanceFailureCase& c, std::ostream* out) {
    *out << c.what;
}

class CalcIlluminanceFailureTest : public ::testing::TestWithParam<IlluminanceFailureCase> {};

// After a failure the record must equal the copy taken before and inverse mode must still be on;
// the second call with an empty reporter shows the failure path needs no reporter.
TEST_P(CalcIlluminanceFailureTest, ReportsOnceAndChangesNothing) {
    const IlluminanceFailureCase& c = GetParam();
    LightingDesign d = Design(c.system, 400, c.safetyFactor, 6.5, 9.5, 2);
    d.NormLux[c.system == RussianNorms ? 1 : 0] = 250;
    d.EnterInverseMode();
    const LightingDesign before = d;
    RecordingReporter r;
    const auto result =
        CalcIlluminance(d, c.table, c.avgToMinRatio, c.flux, c.count, ",", r.Reporter());
    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(r.messages, std::vector<Message>{c.message});
    EXPECT_EQ(d.NormLux, before.NormLux);
    EXPECT_TRUE(d.InverseMode);
    // Without a reporter nothing is shown, and still nothing changes.
    EXPECT_FALSE(CalcIlluminance(d, c.table, c.avgToMinRatio, c.flux, c.count, ",", {}));
    EXPECT_EQ(d.NormLux, before.NormLux);
    EXPECT_TRUE(d.InverseMode);
}

// The cases fix the order of the checks: a zero ratio under Russian norms is reported even with a
// count of 0 or a NaN factor. A zero safety factor, and a flux of 1e308 with a count of 9e99, both
// drive the lux past the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalcIlluminanceFailureTest,
    ::testing::Values(IlluminanceFailureCase{"ratio 0 under Russian norms", R, 1.4, 0, 900,
                                             UniformTable(0.45), "35", ZeroRatio},
                      IlluminanceFailureCase{"ratio 0, count 0", R, 1.4, 0, 900, UniformTable(0.45),
                                             "0", ZeroRatio},
                      IlluminanceFailureCase{"ratio 0 and factor NaN", R, 1.4, 0, 900,
                                             TableWithoutRoomIndices(), "35", ZeroRatio},
                      IlluminanceFailureCase{"safety factor 0", E, 0, 1.1, 900, UniformTable(0.45),
                                             "35", TooLargeLux},
                      IlluminanceFailureCase{"factor NaN", R, 1.4, 1.1, 900,
                                             TableWithoutRoomIndices(), "35", BadFactorForLux},
                      IlluminanceFailureCase{"factor infinite", E, 1.25, 1.1, 900,
                                             UniformTable(std::numeric_limits<double>::infinity()),
                                             "35", BadFactorForLux},
                      IlluminanceFailureCase{"overflow", E, 1.25, 1.1, 1e308, UniformTable(0.45),
                                             "9e99", TooLargeLux}));

// The count is written with FormatNumber, as a box would hold it, and read back with a comma
// separator; 35 has no fraction, so the separator does not matter here.
TEST(CalcIlluminance, TheCountBoxRoundTrip) {
    // Count 35 from 300 lx; in inverse mode that count gives back 300 lx, and the next
    // Calculate (normal mode again) gives 35 again.
    LightingDesign d = Design(R, 300, 1.4, 6.5, 9.5, 2);
    const UtilTable table = UniformTable(0.45);
    const auto count = CalcLuminaireCount(d, table, 1.1, 900, {});
    ASSERT_TRUE(count.has_value());
    d.EnterInverseMode();
    const auto lux =
        CalcIlluminance(d, table, 1.1, 900, FormatNumber(count->LuminaireCount), ",", {});
    ASSERT_TRUE(lux.has_value());
    EXPECT_EQ(lux->illuminance, 300);
    EXPECT_FALSE(d.InverseMode);
    const auto again = CalcLuminaireCount(d, table, 1.1, 900, {});
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->LuminaireCount, 35);
}

// Room type 0 sets 300 for Russian and 500 for European norms. Count 47 gives 493.21 lx, stored as
// 495 in the European entry only; switching to Russian norms still gives 300.
TEST(CalcIlluminance, OnlyTheCurrentNormSystemChanges) {
    LightingDesign d = Design(E, 500, 1.25, 6.5, 9.5, 2);
    d.ChooseRoomType(0); // 300 / 500
    d.EnterInverseMode();
    ASSERT_TRUE(CalcIlluminance(d, UniformTable(0.45), 1.1, 900, "47", ",", {}).has_value());
    EXPECT_EQ(d.NormLux[EuropeanNorms], 495);
    EXPECT_EQ(d.ChooseNormSystem(RussianNorms).requiredIlluminance, 300);
}

} // namespace
} // namespace zorvel
