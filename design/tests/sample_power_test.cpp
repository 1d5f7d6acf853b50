// The power and flux of a type imported from each of the real sample files, worked out by hand
// from the file's own lines: what the design window multiplies by the number of luminaires.

#include "design/power.h"
#include "importer/luminaire_import.h"
#include "photometry/formats/photometric_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace zorvel::design {
namespace {

const std::filesystem::path Testdata =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "photometry/tests/testdata";

std::string StandInPicture(const photometry::PolarCurves&) {
    return std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
}

struct SampleCase {
    const char* file;
    double watts; // one lamp of the imported type, W
    // The imported lamp's flux, lm: an absolute file's luminaire flux (checked against the
    // lumens the file states in [_ABSOLUTELUMENS], when it does, to within 0.5 %: integrating
    // the sampled distribution and the laboratory's own zonal sum differ by a few lumens), a
    // relative file's lamp flux exactly. 0: the file states none.
    double flux;
    double fluxTolerance; // lm
};

TEST(SamplePower, TheLuminaireIsTheUnitOfAnAbsoluteFile) {
    const SampleCase cases[] = {
        // "192 -1 1.032007 ..." (192 LEDs, absolute), "1 1 69.6", "[_ABSOLUTELUMENS]9217"
        {"real/1.IES", 69.6, 9217, 0.005 * 9217},
        // "1 -1 1.0043784 ...", "1 1 97.2"; no lumens stated
        {"real/3.IES", 97.2, 0, 0},
        // "1 -1 0.9687 ...", "1 1 88.7", "[_ABSOLUTELUMENS]5822"
        {"real/4.IES", 88.7, 5822, 0.005 * 5822},
        // "120 -1 1 ..." (120 LEDs, absolute), "1 1 9.39", "[_ABSOLUTELUMENS]754"
        {"real/5.IES", 9.39, 754, 0.005 * 754},
        // "1 -1 1 ...", "1 1 59.7916"; no lumens stated
        {"real/6.IES", 59.7916, 0, 0},
        // "24 -1 1 ..." (24 LEDs, absolute), "1 1 8.64", "[_ABSOLUTELUMENS]532"
        {"real/7.IES", 8.64, 532, 0.005 * 532},
        // one set of 1 lamp "LED-Modul", 12334 lm, 66.8 W (lines 26 to 32)
        {"glare/sample_01.ldt", 66.8, 12334, 0},
        // one set of 1 lamp "LED-Modul", 4997 lm, 35.7 W
        {"glare/sample_02.ldt", 35.7, 4997, 0},
        // one set of 1 lamp "LED-Modul", 1000 lm, 10 W
        {"glare/sample_11.ldt", 10, 1000, 0},
    };
    for (const SampleCase& c : cases) {
        const auto path = Testdata / c.file;
        const photometry::PhotometricData data = photometry::ReadPhotometricFile(path);
        const std::optional<double> watts = LampWattsOf(data, 0);
        ASSERT_TRUE(watts.has_value()) << c.file;
        EXPECT_NEAR(*watts, c.watts, 1e-9) << c.file;
        EXPECT_EQ(LampWattsOf(data, 1), std::nullopt) << c.file; // the type has one lamp

        importer::ImportRequest request;
        request.photometricFile = path;
        const NewLuminaireType type = importer::PrepareLuminaireType(request, StandInPicture);
        ASSERT_EQ(type.lamps.size(), 1u) << c.file;
        if (c.flux > 0) {
            EXPECT_NEAR(type.lamps[0].LampFlux, c.flux, c.fluxTolerance) << c.file;
        } else {
            EXPECT_GT(type.lamps[0].LampFlux, 0) << c.file;
        }
    }
}

// The faults seen: 8 luminaires of 1.IES drew 8 x 69.6 / 192 = 2.9 W and 55 of 5.IES
// 55 x 9.39 / 120 = 4.3 W; they draw 8 x 69.6 = 556.8 W and 55 x 9.39 = 516.45 W.
TEST(SamplePower, AnInstallationOfLedLuminairesDrawsTheirInputPower) {
    const struct {
        const char* file;
        int luminaires;
        double watts;
    } cases[] = {{"real/1.IES", 8, 556.8}, {"real/5.IES", 55, 516.45}};
    for (const auto& c : cases) {
        const auto data = photometry::ReadPhotometricFile(Testdata / c.file);
        const std::optional<PowerFigures> power =
            ComputePower(c.luminaires, 1, LampWattsOf(data, 0), 10 * 10, 500);
        ASSERT_TRUE(power.has_value()) << c.file;
        EXPECT_NEAR(power->watts, c.watts, 1e-9) << c.file;
    }
}

// A relative file's lamp sets keep their own lamps: each set's input power over its lamps,
// and an absolute file of several sets sums them for its one lamp.
TEST(SamplePower, LampSetsOfRelativeAndAbsoluteFiles) {
    photometry::PhotometricData data;
    data.lampSets = {{4, "T5 14W", 4800, 64}, {1, "LED night", 90, 3}};
    EXPECT_EQ(LampWattsOf(data, 0), 16.0);
    EXPECT_EQ(LampWattsOf(data, 1), 3.0);
    EXPECT_EQ(LampWattsOf(data, 2), std::nullopt);
    data.absolute = true;
    EXPECT_EQ(LampWattsOf(data, 0), 67.0);
    EXPECT_EQ(LampWattsOf(data, 1), std::nullopt);
    data.lampSets[1].watts = 0; // unknown: the luminaire's power is unknown too
    EXPECT_EQ(LampWattsOf(data, 0), std::nullopt);
    data.lampSets.clear();
    EXPECT_EQ(LampWattsOf(data, 0), std::nullopt);
}

} // namespace
} // namespace zorvel::design
