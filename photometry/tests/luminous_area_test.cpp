#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel::photometry {
namespace {

// The luminous opening and input power as the files' headers state them, in metres and watts.
// EULUMDAT gives millimetres on lines 16 to 21 and each lamp set's wattage with its gear; IES
// gives feet (units 1) or metres (units 2), its length along the 0-180 axis (our width) and
// its width along 90-270 (our length), negative sizes for round openings, and the input watts.
TEST(LuminousArea, ReadersKeepTheOpeningAndThePower) {
    constexpr double Foot = 0.3048;
    struct Case {
        std::string file;
        double length;
        double width;
        double height; // every side face
        double watts;
    };
    const Case cases[] = {
        {"glare/sample_01.ldt", 1.480, 0.063, 0, 66.8},
        {"glare/sample_02.ldt", 0.386, 0.256, 0, 35.7},
        {"glare/sample_11.ldt", 1.000, 0.316, 0, 10},
        {"real/1.IES", 1.47 * Foot, 1.47 * Foot, 0.2375 * Foot, 69.6}, // square, feet
        {"real/3.IES", 0.21, 0.16, 0, 97.2},                           // metres
        {"real/4.IES", 1.041667 * Foot, 0, 0.114833 * Foot, 88.7},     // round, feet
        {"real/5.IES", 0.208333 * Foot, 2.015625 * Foot, 0, 9.39},     // long along 0-180
        {"real/6.IES", 0.225, 0, 0, 59.7916},                          // round, metres
        {"real/7.IES", 0.453125 * Foot, 0, 0, 8.64},                   // round, feet
    };
    for (const Case& c : cases) {
        const PhotometricData data = ReadPhotometricFile(testing::FixturePath(c.file));
        const LuminousArea& area = data.luminousArea;
        EXPECT_NEAR(area.length, c.length, 1e-9) << c.file;
        EXPECT_NEAR(area.width, c.width, 1e-9) << c.file;
        for (const double height :
             {area.heightC0, area.heightC90, area.heightC180, area.heightC270}) {
            EXPECT_NEAR(height, c.height, 1e-9) << c.file;
        }
        ASSERT_EQ(data.lampSets.size(), 1u) << c.file;
        EXPECT_NEAR(data.lampSets[0].watts, c.watts, 1e-9) << c.file;
    }
}

// `bytes` with line `number` (1-based, lines ending in "\n") replaced by `text`.
std::string WithLine(std::string bytes, int number, const std::string& text) {
    std::size_t start = 0;
    for (int line = 1; line < number; ++line) {
        start = bytes.find('\n', start) + 1;
    }
    return bytes.replace(start, bytes.find('\n', start) - start, text);
}

// Side heights differ per plane in EULUMDAT; each lamp set keeps its own wattage.
TEST(LuminousArea, EulumdatSideHeightsAndLampSetsStaySeparate) {
    std::string sides = testing::FixtureBytes("glare/sample_11.ldt");
    sides = WithLine(WithLine(sides, 18, "10"), 19, "20");
    sides = WithLine(WithLine(sides, 20, "30"), 21, "40");
    const LuminousArea area = ReadLdt(sides, "sides.ldt").luminousArea;
    EXPECT_DOUBLE_EQ(area.heightC0, 0.010);
    EXPECT_DOUBLE_EQ(area.heightC90, 0.020);
    EXPECT_DOUBLE_EQ(area.heightC180, 0.030);
    EXPECT_DOUBLE_EQ(area.heightC270, 0.040);

    // Three lamp sets of 36 W each; the second one's wattage (line 38) made 58.
    const std::string sets = WithLine(testing::FixtureBytes("ldt_lamp_sets.ldt"), 38, "58");
    const PhotometricData data = ReadLdt(sets, "sets.ldt");
    ASSERT_EQ(data.lampSets.size(), 3u);
    EXPECT_DOUBLE_EQ(data.lampSets[0].watts, 36);
    EXPECT_DOUBLE_EQ(data.lampSets[1].watts, 58);
    EXPECT_DOUBLE_EQ(data.lampSets[2].watts, 36);
}

} // namespace
} // namespace zorvel::photometry
