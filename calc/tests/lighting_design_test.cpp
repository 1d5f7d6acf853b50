/*
 * Checks LightingDesign: its start values and ResetDesign, the room index step, room types and the
 * switch between the two norm systems. ComputeRoomIndex stores the four dimensions, replaces a
 * zero length, width or height with 6, 9 or 3, lowers a working plane less than 0.5 m below the
 * ceiling to that distance, reports each correction through the ErrorReporter before making it,
 * and cuts the index to hundredths. Each norm system keeps its own illuminance in NormLux, and
 * choosing a system returns that value with the list position of a safety factor.
 */
#include "calc/lighting_design.h"
#include "calc/number_text.h"
#include "calc/tests/recording_reporter.h"
#include "testsupport/message_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace zorvel {
namespace {

using test::Message;
using test::RecordingReporter;

const Message NonZero{"Ошибка", test::messages::NonZeroDimensions};
const Message Plane{"Ошибка", test::messages::PlaneHeight};
// Expected when length plus width is 0; the index then keeps its previous value.
const Message ZeroSum{"Ошибка", "Сумма длины и ширины помещения не может быть равна нулю!"};
// Expected when the index formula gives no finite number; the index keeps its previous value.
const Message OutOfRange{"Ошибка", "Размеры помещения не позволяют рассчитать индекс помещения!"};

// The values a new record and ResetDesign give: no room index yet, so RoomIndexOrZero returns 0,
// 500 lx under both norm systems and Russian norms chosen.
void ExpectStartValues(const LightingDesign& d) {
    EXPECT_EQ(d.RoomLength, 6);
    EXPECT_EQ(d.RoomWidth, 9);
    EXPECT_EQ(d.RoomHeight, 3);
    EXPECT_EQ(d.PlaneHeight, 0.8);
    EXPECT_EQ(d.Surfaces.floor, 0.3);
    EXPECT_EQ(d.Surfaces.walls, 0.5);
    EXPECT_EQ(d.Surfaces.ceiling, 0.7);
    EXPECT_FALSE(d.RoomIndex.has_value());
    EXPECT_EQ(d.RoomIndexOrZero(), 0);
    EXPECT_EQ(d.NormLux[RussianNorms], 500);
    EXPECT_EQ(d.NormLux[EuropeanNorms], 500);
    EXPECT_EQ(d.SafetyFactor, 1.25);
    EXPECT_EQ(d.LampsPerLuminaire, 1);
    EXPECT_EQ(d.NormSystem, RussianNorms);
    EXPECT_FALSE(d.InverseMode);
}

TEST(LightingDesign, StartsWithTheStartValues) {
    ExpectStartValues(LightingDesign{});
}

// Every field is moved away from its start value first, both NormLux entries and inverse mode
// included, so that any field ResetDesign missed would show.
TEST(LightingDesign, ResetDesignRestoresEveryField) {
    LightingDesign d;
    d.ComputeRoomIndex(7, 8, 4, 1, {});
    d.SetReflectances({0.3, 0.1, 0.1});
    d.ChooseNormSystem(EuropeanNorms);
    d.SetIlluminance(750);
    d.ChooseNormSystem(RussianNorms);
    d.SetIlluminance(150);
    d.SetSafetyFactor(1.5);
    d.SetLampsPerLuminaire(4);
    d.EnterInverseMode();
    ASSERT_TRUE(d.RoomIndex.has_value());
    d.ResetDesign();
    ExpectStartValues(d);
}

struct RoomCase {
    double length, width, height, plane;
    double storedLength, storedWidth, storedHeight, storedPlane;
    double roomIndex;
    std::vector<Message> messages;
};

void PrintTo(const RoomCase& c, std::ostream* out) {
    *out << c.length << " x " << c.width << " x " << c.height << ", plane " << c.plane;
}

class ComputeRoomIndexTest : public ::testing::TestWithParam<RoomCase> {};

// The returned RoomGeometry is compared with the record field by field, so it must carry the
// corrected values, not the typed ones.
TEST_P(ComputeRoomIndexTest, StoresCorrectsAndComputes) {
    const RoomCase& c = GetParam();
    LightingDesign d;
    RecordingReporter r;
    const RoomGeometry g = d.ComputeRoomIndex(c.length, c.width, c.height, c.plane, r.Reporter());
    EXPECT_EQ(r.messages, c.messages);
    EXPECT_EQ(d.RoomLength, c.storedLength);
    EXPECT_EQ(d.RoomWidth, c.storedWidth);
    EXPECT_EQ(d.RoomHeight, c.storedHeight);
    EXPECT_EQ(d.PlaneHeight, c.storedPlane);
    ASSERT_TRUE(d.RoomIndex.has_value());
    EXPECT_EQ(*d.RoomIndex, c.roomIndex);
    // The result is what the record now holds.
    EXPECT_EQ(g.length, d.RoomLength);
    EXPECT_EQ(g.width, d.RoomWidth);
    EXPECT_EQ(g.height, d.RoomHeight);
    EXPECT_EQ(g.planeHeight, d.PlaneHeight);
    EXPECT_EQ(g.roomIndex, d.RoomIndex);
}

// The index is x cut downward to hundredths and kept as 0.01 times a whole number. 6.5 x 9.5 / (16
// x 2.2) = 1.7543 gives 175; with a negative length x is -9.356, and -935.6 hundredths become
// -936. A plane 2.5 m in a room 3 m high gives 61.75 / (16 x 0.5) = 7.71875, stored as 7.71.
INSTANTIATE_TEST_SUITE_P(
    Rooms, ComputeRoomIndexTest,
    ::testing::Values(
        // x = 1.7543: cut, not rounded, to two decimals
        RoomCase{6.5, 9.5, 3, 0.8, 6.5, 9.5, 3, 0.8, 0.01 * 175, {}},
        // x = 1.6364; the index is 0.01 x 163, which is not the double nearest to 1.63
        RoomCase{6, 9, 3, 0.8, 6, 9, 3, 0.8, 0.01 * 163, {}},
        // (L x W) / ((W + L) x (H - P)) gives 1.9999999999999998 here, so the index is 1.99;
        // dividing by the two factors one after the other would give exactly 2
        RoomCase{5.5, 22, 3.1, 0.9, 5.5, 22, 3.1, 0.9, 0.01 * 199, {}},
        // a working plane exactly 0.5 m below the ceiling is accepted
        RoomCase{6.5, 9.5, 3, 2.5, 6.5, 9.5, 3, 2.5, 0.01 * 771, {}},
        // one message for each zero dimension, in the order length, width, height
        RoomCase{0, 0, 3, 0.8, 6, 9, 3, 0.8, 0.01 * 163, {NonZero, NonZero}},
        RoomCase{0, 9.5, 3, 0.8, 6, 9.5, 3, 0.8, 0.01 * 167, {NonZero}},
        RoomCase{6.5, 0, 3, 0.8, 6.5, 9, 3, 0.8, 0.01 * 171, {NonZero}},
        RoomCase{6.5, 9.5, 0, 0.8, 6.5, 9.5, 3, 0.8, 0.01 * 175, {NonZero}},
        // the height is corrected first, then the plane is checked against it
        RoomCase{6.5, 9.5, 0, 2.8, 6.5, 9.5, 3, 2.5, 0.01 * 771, {NonZero, Plane}},
        RoomCase{0, 0, 0, 5, 6, 9, 3, 2.5, 0.01 * 720, {NonZero, NonZero, NonZero, Plane}},
        RoomCase{6.5, 9.5, 3, 2.6, 6.5, 9.5, 3, 2.5, 0.01 * 771, {Plane}},
        // negative values are stored unchanged; only the plane rule applies
        RoomCase{6.5, 9.5, -2, 0.8, 6.5, 9.5, -2, -2.5, 0.01 * 771, {Plane}},
        RoomCase{-6.5, 9.5, 3, 0.8, -6.5, 9.5, 3, 0.8, 0.01 * -936, {}},
        RoomCase{6.5, 9.5, 3, -1, 6.5, 9.5, 3, -1, 0.01 * 96, {}}));

// The reporter records the four fields at each call. The snapshots show length, width and height
// each still 0 when its message comes and corrected only after, and the plane checked against the
// corrected height of 3.
TEST(ComputeRoomIndex, EachMessageComesBeforeItsCorrection) {
    // The user dismisses each message before the next step runs: at each report the record
    // still holds the value that the message is about.
    LightingDesign d;
    std::vector<std::vector<double>> seen;
    const ErrorReporter reporter = [&](const std::string&, const std::string&) {
        seen.push_back({d.RoomLength, d.RoomWidth, d.RoomHeight, d.PlaneHeight});
    };
    d.ComputeRoomIndex(0, 0, 0, 2.8, reporter);
    const std::vector<std::vector<double>> expected{
        {0, 0, 0, 2.8}, {6, 0, 0, 2.8}, {6, 9, 0, 2.8}, {6, 9, 3, 2.8}};
    EXPECT_EQ(seen, expected);
}

// -6 + 6 is 0, so the index 1.75 from the first call stays in the record and in the returned
// geometry.
TEST(ComputeRoomIndex, ZeroLengthPlusWidthKeepsThePreviousIndex) {
    LightingDesign d;
    RecordingReporter r;
    d.ComputeRoomIndex(6.5, 9.5, 3, 0.8, r.Reporter());
    ASSERT_EQ(d.RoomIndex, 0.01 * 175);

    const RoomGeometry g = d.ComputeRoomIndex(-6, 6, 3, 0.8, r.Reporter());
    EXPECT_EQ(r.messages, std::vector<Message>{ZeroSum});
    EXPECT_EQ(d.RoomIndex, 0.01 * 175);
    EXPECT_EQ(g.roomIndex, 0.01 * 175);
    // The dimensions are stored all the same.
    EXPECT_EQ(d.RoomLength, -6);
    EXPECT_EQ(d.RoomWidth, 6);
    EXPECT_EQ(g.length, -6);
    EXPECT_EQ(g.width, 6);
}

// Before any index was computed a zero sum leaves it unset, and the geometry carries no index
// either.
TEST(ComputeRoomIndex, ZeroLengthPlusWidthBeforeAnyIndexLeavesItUnset) {
    LightingDesign d;
    RecordingReporter r;
    const RoomGeometry g = d.ComputeRoomIndex(2.5, -2.5, 3, 0.8, r.Reporter());
    EXPECT_EQ(r.messages, std::vector<Message>{ZeroSum});
    EXPECT_FALSE(d.RoomIndex.has_value());
    EXPECT_FALSE(g.roomIndex.has_value());
}

TEST(ComputeRoomIndex, ZeroLengthCorrectedIntoAZeroSumReportsBoth) {
    // The length becomes 6 first; with width -6 the sum is then 0.
    LightingDesign d;
    RecordingReporter r;
    d.ComputeRoomIndex(0, -6, 3, 0.8, r.Reporter());
    // The zero-sum check sees the corrected length, so one call gives both messages and still no
    // index.
    EXPECT_EQ(r.messages, (std::vector<Message>{NonZero, ZeroSum}));
    EXPECT_EQ(d.RoomLength, 6);
    EXPECT_FALSE(d.RoomIndex.has_value());
}

struct HugeRoomCase {
    double length, width, height, plane;
};

class ComputeRoomIndexHugeTest : public ::testing::TestWithParam<HugeRoomCase> {};

// Each case first computes 1.75 from a normal room; earlier messages may come before the range
// message, so only the last is checked. The finite check covers the stored dimensions, which may
// be as large as 1e300.
TEST_P(ComputeRoomIndexHugeTest, NeverStoresANonFiniteIndex) {
    const HugeRoomCase& c = GetParam();
    LightingDesign d;
    RecordingReporter r;
    d.ComputeRoomIndex(6.5, 9.5, 3, 0.8, r.Reporter());
    d.ComputeRoomIndex(c.length, c.width, c.height, c.plane, r.Reporter());
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back(), OutOfRange);
    EXPECT_EQ(d.RoomIndex, 0.01 * 175);
    for (const double v : {d.RoomLength, d.RoomWidth, d.RoomHeight, d.PlaneHeight}) {
        EXPECT_TRUE(std::isfinite(v));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, ComputeRoomIndexHugeTest,
    ::testing::Values(HugeRoomCase{1e200, 1e200, 3, 0.8},        // L x W overflows: x = inf
                      HugeRoomCase{1e300, 1e300, 1e300, -1e300}, // inf / inf: x = NaN
                      HugeRoomCase{6.5, 9.5, 1e20, 1e20},        // H - P = 0: x = inf
                      HugeRoomCase{6.5, 9.5, 1e20, 2e20}));      // corrected to H - 0.5 == H

// An empty ErrorReporter skips the messages but not the corrections; the second call has a zero
// sum, so the index 7.2 from the first call, 54 / (15 x 0.5), is kept.
TEST(ComputeRoomIndex, WorksWithoutAReporter) {
    LightingDesign d;
    d.ComputeRoomIndex(0, 0, 0, 5, ErrorReporter{});
    EXPECT_EQ(d.RoomLength, 6);
    EXPECT_EQ(d.PlaneHeight, 2.5);
    d.ComputeRoomIndex(-6, 6, 3, 0.8, ErrorReporter{});
    EXPECT_EQ(d.RoomIndex, 0.01 * 720);
}

// "0.8" read by ParseNumber and written back by FormatNumber becomes ".8", the boxes' own form
// without a leading zero.
TEST(ComputeRoomIndex, PlaneTypedAsPointEightComesBackWithoutLeadingZero) {
    LightingDesign d;
    const RoomGeometry g = d.ComputeRoomIndex(ParseNumber("6.5"), ParseNumber("9.5"),
                                              ParseNumber("3"), ParseNumber("0.8"), {});
    EXPECT_EQ(FormatNumber(g.planeHeight), ".8");
    EXPECT_EQ(FormatNumber(g.length), "6.5");
    EXPECT_EQ(FormatNumber(*g.roomIndex), "1.75");
}

// ",5" reads as 0 because ParseNumber takes only a period, so the height gets its default 3; the
// empty plane reads as 0, well over 0.5 m below the ceiling, so it is stored as 0 without a
// message.
TEST(ComputeRoomIndex, GarbledBoxesReadAsZeroAndGetTheDefaults) {
    LightingDesign d;
    RecordingReporter r;
    d.ComputeRoomIndex(ParseNumber(""), ParseNumber("abc"), ParseNumber(",5"), ParseNumber(""),
                       r.Reporter());
    EXPECT_EQ(r.messages, (std::vector<Message>{NonZero, NonZero, NonZero}));
    EXPECT_EQ(d.RoomLength, 6);
    EXPECT_EQ(d.RoomWidth, 9);
    EXPECT_EQ(d.RoomHeight, 3);
    EXPECT_EQ(d.PlaneHeight, 0);
}

// The three values are taken in the order ceiling, walls, floor.
TEST(LightingDesign, SetReflectancesStoresEachSurface) {
    LightingDesign d;
    d.SetReflectances({0.5, 0.1, 0.1});
    EXPECT_EQ(d.Surfaces.ceiling, 0.5);
    EXPECT_EQ(d.Surfaces.walls, 0.1);
    EXPECT_EQ(d.Surfaces.floor, 0.1);
}

struct RoomTypeCase {
    int position;
    std::string name;
    double russian;
    double european;
};

class RoomTypeTest : public ::testing::TestWithParam<RoomTypeCase> {};

// ChooseRoomType sets both NormLux entries from the table and returns the one of the current
// system; after SetIlluminance(1) overwrote the European entry, choosing the type again restores
// it.
TEST_P(RoomTypeTest, SetsBothNormsAndReturnsTheCurrentOne) {
    const RoomTypeCase& c = GetParam();
    const RoomTypeNorm& norm = RoomTypeNorms.at(static_cast<std::size_t>(c.position));
    EXPECT_EQ(norm.name, c.name);
    EXPECT_EQ(norm.russianLux, c.russian);
    EXPECT_EQ(norm.europeanLux, c.european);

    LightingDesign d;
    EXPECT_EQ(d.ChooseRoomType(c.position), c.russian);
    EXPECT_EQ(d.NormLux[RussianNorms], c.russian);
    EXPECT_EQ(d.NormLux[EuropeanNorms], c.european);
    d.ChooseNormSystem(EuropeanNorms);
    d.SetIlluminance(1);
    EXPECT_EQ(d.ChooseRoomType(c.position), c.european);
    EXPECT_EQ(d.NormLux[RussianNorms], c.russian);
}

INSTANTIATE_TEST_SUITE_P(
    RoomTypes, RoomTypeTest,
    ::testing::Values(RoomTypeCase{0, "Рабочие кабинеты, офисы", 300, 500},
                      RoomTypeCase{1, "Помещения для работы с ЭВМ", 400, 500},
                      RoomTypeCase{2, "Жилые комнаты", 100, 100},
                      RoomTypeCase{3, "Кухни", 100, 300},
                      RoomTypeCase{4, "Конференц-залы", 200, 300},
                      RoomTypeCase{5, "Обеденные залы и буфеты", 200, 200},
                      RoomTypeCase{6, "Торговые залы магазинов", 300, 300},
                      RoomTypeCase{7, "Вестибюли", 150, 100}, RoomTypeCase{8, "Гардеробы", 75, 150},
                      RoomTypeCase{9, "Коридоры", 75, 100}, RoomTypeCase{10, "Лестницы", 100, 150},
                      RoomTypeCase{11, "Санузлы", 75, 100}, RoomTypeCase{12, "Душевые", 50, 100},
                      RoomTypeCase{13, "Склады", 50, 100}));

// Positions with no room type leave both entries at the kitchen values 100 and 300, and the call
// returns the European one, the system in use.
TEST(LightingDesign, NoRoomTypeSelectedChangesNothing) {
    LightingDesign d;
    d.ChooseRoomType(3);
    d.ChooseNormSystem(EuropeanNorms);
    for (const int position : {-1, 14, -2}) {
        EXPECT_EQ(d.ChooseRoomType(position), 300);
        EXPECT_EQ(d.NormLux[RussianNorms], 100);
        EXPECT_EQ(d.NormLux[EuropeanNorms], 300);
    }
}

// Switching back to Russian norms returns the Russian entry 75 set by the room type, and position
// 3 of SafetyFactorChoices, the entry "1.4".
TEST(LightingDesign, CloakroomUnderEuropeanThenRussianNorms) {
    LightingDesign d;
    d.ChooseNormSystem(EuropeanNorms);
    EXPECT_EQ(d.ChooseRoomType(8), 150);
    const NormChoice russian = d.ChooseNormSystem(RussianNorms);
    EXPECT_EQ(russian.requiredIlluminance, 75);
    EXPECT_EQ(russian.safetyFactorPosition, 3);
    EXPECT_EQ(SafetyFactorChoices[static_cast<std::size_t>(russian.safetyFactorPosition)], "1.4");
    EXPECT_EQ(d.NormSystem, RussianNorms);
}

// The safety factor picked under European norms is not carried over: each switch returns the list
// position for its own system, 3 (1.4) for Russian and 2 (1.25) for European, and the test sets
// the factor from that position.
TEST(LightingDesign, EachNormSystemKeepsItsOwnIlluminance) {
    LightingDesign d;
    d.ChooseNormSystem(EuropeanNorms);
    EXPECT_EQ(d.SetIlluminance(750), 750);
    EXPECT_EQ(d.NormLux[RussianNorms], 500);
    d.SetSafetyFactor(ParseNumber(SafetyFactorChoices[4])); // the user picks 1.5 in between

    NormChoice choice = d.ChooseNormSystem(RussianNorms);
    EXPECT_EQ(choice.requiredIlluminance, 500);
    EXPECT_EQ(choice.safetyFactorPosition, 3);
    d.SetSafetyFactor(
        ParseNumber(SafetyFactorChoices[static_cast<std::size_t>(choice.safetyFactorPosition)]));
    EXPECT_EQ(d.SafetyFactor, 1.4);

    choice = d.ChooseNormSystem(EuropeanNorms);
    EXPECT_EQ(choice.requiredIlluminance, 750);
    EXPECT_EQ(choice.safetyFactorPosition, 2);
    d.SetSafetyFactor(
        ParseNumber(SafetyFactorChoices[static_cast<std::size_t>(choice.safetyFactorPosition)]));
    EXPECT_EQ(d.SafetyFactor, 1.25);
    EXPECT_EQ(d.RequiredIlluminance(), 750);
}

// SetIlluminance neither checks nor rounds: zero, negative, midway and huge values are stored and
// returned as given, in the current (Russian) entry only.
TEST(LightingDesign, SetIlluminanceStoresAnyValueUnchanged) {
    LightingDesign d;
    for (const double lux : {0.0, -20.0, 402.5, 1e9}) {
        EXPECT_EQ(d.SetIlluminance(lux), lux);
        EXPECT_EQ(d.NormLux[RussianNorms], lux);
        EXPECT_EQ(d.NormLux[EuropeanNorms], 500);
    }
}

// Every entry of the two lists must read through ParseNumber as exactly the listed number, so the
// entries must stay in the period form.
TEST(LightingDesign, ListEntriesReadAsTheirValues) {
    const std::vector<double> factors{1, 1.1, 1.25, 1.4, 1.5};
    ASSERT_EQ(SafetyFactorChoices.size(), factors.size());
    LightingDesign d;
    for (std::size_t k = 0; k < SafetyFactorChoices.size(); ++k) {
        d.SetSafetyFactor(ParseNumber(SafetyFactorChoices[k]));
        EXPECT_EQ(d.SafetyFactor, factors[k]) << SafetyFactorChoices[k];
    }
    const std::vector<double> lamps{1, 2, 4};
    ASSERT_EQ(LampsPerLuminaireChoices.size(), lamps.size());
    for (std::size_t k = 0; k < LampsPerLuminaireChoices.size(); ++k) {
        d.SetLampsPerLuminaire(ParseNumber(LampsPerLuminaireChoices[k]));
        EXPECT_EQ(d.LampsPerLuminaire, lamps[k]) << LampsPerLuminaireChoices[k];
    }
}

// A second call leaves inverse mode on; it does not toggle.
TEST(LightingDesign, EnterInverseModeTurnsItOn) {
    LightingDesign d;
    d.EnterInverseMode();
    EXPECT_TRUE(d.InverseMode);
    d.EnterInverseMode();
    EXPECT_TRUE(d.InverseMode);
}

} // namespace
} // namespace zorvel
