#include "photometry/direct_ratio.h"
#include "photometry/flux_code.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/light_distribution.h"
#include "photometry/tests/fixtures.h"
#include "tools/sample_photometry/ldt_writer.h"
#include "tools/sample_photometry/sample_luminaires.h"
#include "tools/sample_photometry/sample_photometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvel::photometry {
namespace {

// Half a unit of the last printed digit of an intensity (cd/klm), an angle (degrees), a flux
// (lm), a power (W), a size (mm) and a direct ratio; the latter with room for a tie rounded
// either way.
constexpr double IntensityStep = 0.0005;
constexpr double AngleStep = 0.5e-6;
constexpr double FluxStep = 0.005; // also W
constexpr double MillimetreStep = 0.05;
constexpr double DirectRatioStep = 0.0005 + 1e-6;

// The written file's lines, line N at index N - 1.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
        if (end == std::string::npos) {
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

double NumberAt(const std::vector<std::string>& lines, int line) {
    return std::strtod(lines.at(static_cast<std::size_t>(line - 1)).c_str(), nullptr);
}

// Line of the first of the ten direct ratios: after line 26 (the number of lamp sets) and six
// lines per set.
int FirstDirectRatioLine(std::size_t lampSets) {
    return 27 + 6 * static_cast<int>(lampSets);
}

void ExpectSameData(const PhotometricData& read, const PhotometricData& original) {
    EXPECT_EQ(read.luminaireName, original.luminaireName);
    EXPECT_EQ(read.luminaireNumber, original.luminaireNumber);
    EXPECT_EQ(read.absolute, original.absolute);
    ASSERT_EQ(read.lampSets.size(), original.lampSets.size());
    for (std::size_t i = 0; i < read.lampSets.size(); ++i) {
        EXPECT_EQ(read.lampSets[i].count, original.lampSets[i].count) << "set " << i;
        EXPECT_EQ(read.lampSets[i].type, original.lampSets[i].type) << "set " << i;
        EXPECT_NEAR(read.lampSets[i].flux, original.lampSets[i].flux, FluxStep) << "set " << i;
        EXPECT_NEAR(read.lampSets[i].watts, original.lampSets[i].watts, FluxStep) << "set " << i;
    }
    const LuminousArea& a = read.luminousArea;
    const LuminousArea& b = original.luminousArea;
    const std::pair<double, double> sizes[] = {
        {a.length, b.length},       {a.width, b.width},           {a.heightC0, b.heightC0},
        {a.heightC90, b.heightC90}, {a.heightC180, b.heightC180}, {a.heightC270, b.heightC270}};
    for (const auto& [got, wanted] : sizes) {
        EXPECT_NEAR(got, wanted, MillimetreStep / 1000);
    }
    ASSERT_EQ(read.gammas.size(), original.gammas.size());
    for (std::size_t g = 0; g < read.gammas.size(); ++g) {
        EXPECT_NEAR(read.gammas[g], original.gammas[g], AngleStep);
    }
    ASSERT_EQ(read.planes.size(), original.planes.size());
    // The reader scales by the printed flux of set 1 (or the printed luminaire flux).
    const double reference = ReferenceFlux(original);
    for (std::size_t p = 0; p < read.planes.size(); ++p) {
        EXPECT_NEAR(read.planes[p], original.planes[p], AngleStep);
        for (std::size_t g = 0; g < read.gammas.size(); ++g) {
            const double expected = original.intensity[p][g];
            const double step = IntensityStep * reference / 1000 + expected * FluxStep / reference;
            ASSERT_NEAR(read.intensity[p][g], expected, step)
                << "C" << original.planes[p] << " gamma " << original.gammas[g];
        }
    }
}

PhotometricData WithEquipment(PhotometricData data) {
    data.lampSets = {LampSet{4, "T8 18 W/840", 5400, 80}, LampSet{2, "Т5 28 Вт", 5200, 64}};
    data.luminousArea = {0.56, 0.56, 0, 0.012, 0, 0.012};
    return data;
}

// Written, read back by the program's reader, and compared: the same names, lamps, angles and
// intensities to the printed digits, and the written symmetry indicator.
TEST(LdtWriter, DataReadBackAsWritten) {
    struct Case {
        std::string what;
        std::function<PhotometricData()> data;
        int symmetry;
    };
    const auto file = [](const std::string& name) {
        return [name] { return ReadPhotometricFile(testing::FixturePath(name)); };
    };
    const Case cases[] = {
        {"cos^3 with uplight", [] { return WithEquipment(testing::CosinePower(3, 800, 40, 5400)); },
         1},
        {"symmetric about C0-C180", file("ldt_sym2.ldt"), 2},
        {"symmetric about C90-C270", file("ldt_sym3.ldt"), 3},
        {"four quadrants", file("ldt_sym4.ldt"), 4},
        {"rotational", file("ldt_sym1.ldt"), 1},
        {"absolute LED", file("ldt_absolute.ldt"), 4},
        {"three lamp sets", file("ldt_lamp_sets.ldt"), 4},
        {"uneven angles", file("ldt_point_uneven.ldt"), -1},
        {"real IES with uplight", file("real/1.IES"), -1},
        {"real IES, planes 0-360", file("real/7.IES"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PhotometricData original = c.data();
        const std::string text = WriteLdt(original, LdtDetails{});
        ExpectSameData(ReadLdt(text, c.what), original);
        if (c.symmetry >= 0) {
            EXPECT_EQ(LinesOf(text).at(2), std::to_string(c.symmetry));
        }
    }
}

// The header fields the reader passes over stand on their lines, in the format's units.
TEST(LdtWriter, HeaderFieldsOnTheirLines) {
    PhotometricData data = WithEquipment(testing::CosinePower(2, 500, 0, 5400));
    data.luminaireName = "Светильник";
    LdtDetails details;
    details.company = "Maker";
    details.reportNumber = "R-7";
    details.fileName = "X.LDT";
    details.dateAndUser = "2024-05-01 / lab";
    details.length = 0.595;
    details.width = 0.595;
    details.height = 0.08;
    details.lampColours = {{"4000 K", "1B"}};
    const auto lines = LinesOf(WriteLdt(data, details));

    const std::vector<std::pair<int, std::string>> texts = {
        {1, "Maker"},
        {2, "1"},
        {3, "1"},
        {4, "1"},
        {5, "0"},
        {6, "361"},
        {7, "0.5"},
        {8, "R-7"},
        {9, "Светильник"},
        {11, "X.LDT"},
        {12, "2024-05-01 / lab"},
        {13, "595"},
        {14, "595"},
        {15, "80"},
        {16, "560"},
        {17, "560"},
        {18, "0"},
        {19, "12"},
        {20, "0"},
        {21, "12"},
        {24, "1"},
        {25, "0"},
        {26, "2"},
        {27, "4"},
        {28, "T8 18 W/840"},
        {29, "5400"},
        {30, "4000 K"},
        {31, "1B"},
        {32, "80"},
        {33, "2"},
        {34, "Т5 28 Вт"},
        {35, "5200"},
        {36, ""},
        {37, ""},
        {38, "64"},
    };
    for (const auto& [line, text] : texts) {
        EXPECT_EQ(lines.at(static_cast<std::size_t>(line - 1)), text) << "line " << line;
    }
    // No uplight: all the flux goes down, and the ratio is that of the whole distribution.
    EXPECT_EQ(NumberAt(lines, 22), 100);
    EXPECT_NEAR(NumberAt(lines, 23), 100 * LightOutputRatios(data).downward, 0.005);
    // One C angle, then the 361 gamma angles and one plane of intensities.
    EXPECT_EQ(lines.size(),
              static_cast<std::size_t>(FirstDirectRatioLine(2) + 10 + 1 + 361 + 361 - 1));
}

// The bundled types' files state the light output ratios of their description and the direct
// ratios of the published flux-code coefficients for I0 cos^n, which the library computes from
// the written file as well.
TEST(LdtWriter, RatiosOfTheSampleTypes) {
    for (const SampleLuminaire& sample : SampleLuminaires()) {
        SCOPED_TRACE(sample.displayName);
        const std::string text = WriteLdt(SamplePhotometry(sample), LdtDetails{});
        const auto lines = LinesOf(text);
        const double total = sample.downward + sample.upward;
        EXPECT_NEAR(NumberAt(lines, 22), 100 * sample.downward / total, 0.005);
        EXPECT_NEAR(NumberAt(lines, 23), 100 * total, 0.005);

        const PhotometricData read = ReadLdt(text, sample.fileStem);
        const PerRoomIndex computed =
            DirectRatiosOf(SummariseDistribution(read), DirectRatioMethod::FluxCode);
        const PerRoomIndex closedForm = DirectRatios(CosinePowerFluxCode(sample.cosinePower));
        const int first = FirstDirectRatioLine(sample.lamps.size());
        for (int i = 0; i < UtilTableRows; ++i) {
            const double written = NumberAt(lines, first + i);
            EXPECT_NEAR(written, computed[i], DirectRatioStep) << "room index row " << i;
            EXPECT_NEAR(written, closedForm[i], DirectRatioStep) << "room index row " << i;
        }
    }
}

TEST(LdtWriter, RefusesDataNoFileCanCarry) {
    const PhotometricData good = testing::CosinePower(1, 100, 0, 1000);
    struct Case {
        std::string what;
        std::function<void(PhotometricData&, LdtDetails&)> spoil;
    };
    const Case cases[] = {
        {"no lamp set", [](PhotometricData& d, LdtDetails&) { d.lampSets.clear(); }},
        {"relative without flux", [](PhotometricData& d, LdtDetails&) { d.lampSets[0].flux = 0; }},
        {"no lamps", [](PhotometricData& d, LdtDetails&) { d.lampSets[0].count = 0; }},
        {"line break in a name",
         [](PhotometricData& d, LdtDetails&) { d.luminaireName = "two\r\nlines"; }},
        {"line break in a colour",
         [](PhotometricData&, LdtDetails& l) {
             l.lampColours = {{"40\n00", ""}};
         }},
        {"negative intensity", [](PhotometricData& d, LdtDetails&) { d.intensity[0][3] = -1; }},
        {"row too short", [](PhotometricData& d, LdtDetails&) { d.intensity[0].pop_back(); }},
        {"no light", [](PhotometricData& d, LdtDetails&) { d.intensity[0].assign(361, 0.0); }},
        {"gammas descend",
         [](PhotometricData& d, LdtDetails&) { std::swap(d.gammas[1], d.gammas[2]); }},
        {"plane at 360", [](PhotometricData& d, LdtDetails&) { d.planes = {360}; }},
        {"negative size", [](PhotometricData&, LdtDetails& l) { l.height = -0.1; }},
        {"opening of 200 m", [](PhotometricData& d, LdtDetails&) { d.luminousArea.length = 200; }},
        {"power above 1e7 W", [](PhotometricData& d, LdtDetails&) { d.lampSets[0].watts = 2e7; }},
    };
    for (const Case& c : cases) {
        PhotometricData data = good;
        LdtDetails details;
        c.spoil(data, details);
        EXPECT_THROW(WriteLdt(data, details), std::invalid_argument) << c.what;
    }
}

} // namespace
} // namespace zorvel::photometry
