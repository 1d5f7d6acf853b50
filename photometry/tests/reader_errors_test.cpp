/*
 * Feeds the LDT and IES readers valid fixtures broken on one line or cut short, and checks each
 * refusal. The PhotometryError must carry the file name and a line number, 0 when the fault
 * belongs to the whole file. It must also give an English reason whose start is matched, a what()
 * of the form "file: line N: reason", and a Russian reason. Apply builds the broken bytes through
 * LinesOf, and ExpectRefused picks the reader by the .ldt extension and runs the checks. Further
 * tests cover all-zero intensities, ReadPhotometricFile's choice by extension and its size bound,
 * and exact Russian wordings.
 */
#include "photometry/formats/ies_reader.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/formats/photometry_error.h"
#include "photometry/tests/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace zorvel::photometry {
namespace {

using testing::FixtureBytes;

// Whether `text` holds a Cyrillic letter (U+0400 to U+04FF: lead bytes D0 to D3 in UTF-8).
bool HoldsCyrillic(const std::string& text) {
    // Tests raw bytes, not decoded characters: any byte in the lead range marks the text.
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0xD0 && byte <= 0xD3;
    });
}

// Every reason is worded in Russian too, for the windows: a Russian sentence part, to follow
// "строка N: ", so without a capital start and a final period.
void ExpectRussianReason(const PhotometryError& error, const std::string& what) {
    const std::string& russian = error.russianReason();
    EXPECT_TRUE(HoldsCyrillic(russian)) << what << ": \"" << russian << "\"";
    EXPECT_FALSE(russian.ends_with('.')) << what << ": " << russian;
    // Only a two-byte sequence starting D0 with a second byte from 90 to AF counts as a capital
    // here; a reason shorter than two bytes is never flagged.
    const bool capital = russian.size() >= 2 && static_cast<unsigned char>(russian[0]) == 0xD0 &&
                         static_cast<unsigned char>(russian[1]) >= 0x90 &&
                         static_cast<unsigned char>(russian[1]) <= 0xAF; // А to Я
    EXPECT_FALSE(capital) << what << ": " << russian;
}

// Splits on \n without keeping it: a final newline adds no empty line, a last line without one is
// still kept, and empty input gives no lines.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\n', start);
        lines.push_back(bytes.substr(start, end - start));
        // npos means the last line had no newline; substr already clipped end − start to the rest
        // of the string.
        start = end == std::string::npos ? bytes.size() : end + 1;
    }
    return lines;
}

// A valid fixture broken in one way: line `line` (1-based) replaced by `text`, or, with
// keepLines > 0, cut after that many lines.
struct Broken {
    std::string fixture;
    // 1-based line to replace; not used when keepLines is positive.
    int line;
    std::string text;
    int keepLines;
    // Line the error must report: 0 for faults of the whole file, and for a cut file the first
    // missing line, keepLines + 1.
    int expectedLine;
    std::string expectedReason; // the start of the reason
};

// Builds the broken bytes from the fixture's lines, truncating when keepLines > 0 and otherwise
// swapping one line.
std::string Apply(const Broken& broken) {
    std::vector<std::string> lines = LinesOf(FixtureBytes(broken.fixture));
    if (broken.keepLines > 0) {
        lines.resize(static_cast<std::size_t>(broken.keepLines));
    } else {
        // at() throws std::out_of_range if the fixture has fewer lines than the case names.
        lines.at(static_cast<std::size_t>(broken.line - 1)) = broken.text;
    }
    std::string bytes;
    for (const std::string& line : lines) {
        // Every line, the last too, gets its newline back, so the bytes always end in one.
        bytes += line + "\n";
    }
    return bytes;
}

void ExpectRefused(const Broken& broken) {
    const std::string bytes = Apply(broken);
    // Anything not ending in .ldt goes to the IES reader.
    const bool ldt = broken.fixture.ends_with(".ldt");
    const std::string what = broken.fixture + " line " + std::to_string(broken.line) + " \"" +
                             broken.text.substr(0, 40) + "\"";
    // Every reader fault must surface as PhotometryError; any other exception escapes the catch
    // and fails the test.
    try {
        if (ldt) {
            ReadLdt(bytes, "broken");
        } else {
            ReadIes(bytes, "broken");
        }
        // Reached only if the reader returns, which fails the case.
        ADD_FAILURE() << what << ": read without an error";
    } catch (const PhotometryError& error) {
        EXPECT_EQ(error.file(), "broken") << what;
        EXPECT_EQ(error.line(), broken.expectedLine) << what << ": " << error.what();
        EXPECT_TRUE(error.reason().starts_with(broken.expectedReason))
            << what << ": " << error.reason();
        const std::string where = broken.expectedLine > 0
                                      ? "broken: line " + std::to_string(broken.expectedLine) + ": "
                                      : "broken: ";
        EXPECT_EQ(std::string(error.what()), where + error.reason()) << what;
        // Every refusal, however it is worded in English, must also have its Russian form.
        ExpectRussianReason(error, what);
    }
}

TEST(ReaderErrors, BrokenLdtFilesAreRefusedWithLineAndReason) {
    const std::string f = "ldt_sym4.ldt"; // C angles from line 43, gammas 67, intensities 86
    const Broken cases[] = {
        {f, 3, "5", 0, 3, "symmetry indicator must be a whole number from 0 to 4"},
        {f, 3, "2.5", 0, 3, "symmetry indicator must be a whole number"},
        {f, 4, "800", 0, 4, "number of C planes must be a whole number from 1 to 721"},
        {f, 4, "abc", 0, 4, "number of C planes is not a number"},
        {f, 4, "", 0, 4, "number of C planes is not a number"},
        {f, 6, "0", 0, 6, "number of gamma angles must be a whole number from 1 to 721"},
        {f, 24, "-1", 0, 24, "conversion factor for luminous intensities outside"},
        {f, 26, "0", 0, 26, "number of lamp sets must be a whole number from 1 to 50"},
        {f, 26, "51", 0, 26, "number of lamp sets must be a whole number from 1 to 50"},
        {f, 27, "0", 0, 27, "number of lamps of lamp set 1 is 0"},
        {f, 27, "2000000", 0, 27, "number of lamps of lamp set 1 must be a whole number"},
        {f, 29, "-5", 0, 29, "luminous flux of lamp set 1 outside 0 to"},
        {f, 29, "0", 0, 29, "luminous flux of lamp set 1 must be above 0"},
        {f, 29, "1e12", 0, 29, "luminous flux of lamp set 1 outside 0 to"},
        {f, 32, "-1", 0, 32, "wattage of lamp set 1 outside 0 to"},
        {f, 32, "40 W", 0, 32, "wattage of lamp set 1 is not a number"},
        {f, 16, "-5", 0, 16, "length of the luminous area outside 0 to 100000 mm"},
        {f, 17, "1e9", 0, 17, "width of the luminous area outside 0 to 100000 mm"},
        {f, 21, "x", 0, 21, "height of the luminous area in C270 is not a number"},
        {f, 43, "nan", 0, 43, "C angle is not a number"},
        {f, 43, "inf", 0, 43, "C angle is not a number"},
        {f, 43, "-15", 0, 43, "C angle outside 0 to 360 degrees"},
        {f, 44, "0", 0, 44, "C angles must ascend"},
        {f, 49, "95", 0, 43, "symmetry indicator 4 needs its stored planes"},
        {f, 85, "190", 0, 85, "gamma angle outside 0 to 180 degrees"},
        {f, 86, "-1", 0, 86, "luminous intensity is negative"},
        {f, 86, "1e300", 0, 86, "luminous intensity above"},
        {f, 86, "12;5", 0, 86, "luminous intensity is not a number"},
        {f, 86, "0x10", 0, 86, "luminous intensity is not a number"},
        {f, 24, "1000", 0, 0, "light output ratio of"},
        {f, 9, std::string(5000, 'x'), 0, 9, "line longer than 4096 bytes"},
        {f, 8, std::string("a\0b", 3), 0, 8, "NUL byte"},
        {f, 0, "", 100, 101, "file ends before the luminous intensity"},
        {f, 0, "", 30, 31, "file ends before the colour"},
        {f, 0, "", 1, 2, "file ends before the type indicator"},
    };
    for (const Broken& c : cases) {
        ExpectRefused(c);
    }
}

TEST(ReaderErrors, BrokenIesFilesAreRefusedWithLineAndReason) {
    const std::string f = "ies_h90.ies"; // TILT line 7, numbers 8-9, angles 10-11, candela 12
    const std::string t = "ies_tilt_include.ies"; // tilt geometry on line 8, count on line 9
    const Broken cases[] = {
        {f, 7, "TILT=lamp.tlt", 0, 7, "tilt data in a separate file (TILT=<file>)"},
        {f, 7, "[MORE] no tilt", 0, 0, "no TILT= line"},
        {f, 8, "2 1675 1 19 7 2 2 0.6 0.6 0.08", 0, 8, "photometric type B is not supported"},
        {f, 8, "2 1675 1 19 7 3 2 0.6 0.6 0.08", 0, 8, "photometric type A is not supported"},
        {f, 8, "2 1675 1 19 7 4 2 0.6 0.6 0.08", 0, 8, "photometric type must be a whole number"},
        {f, 8, "0 1675 1 19 7 1 2 0.6 0.6 0.08", 0, 8, "number of lamps must be a whole number"},
        {f, 8, "1.5 1675 1 19 7 1 2 0.6 0.6 0.08", 0, 8, "number of lamps must be a whole number"},
        {f, 8, "2 0 1 19 7 1 2 0.6 0.6 0.08", 0, 8, "lumens per lamp must be above 0, or -1"},
        {f, 8, "2 1675 0 19 7 1 2 0.6 0.6 0.08", 0, 8, "candela multiplier must be above 0"},
        {f, 8, "2 1675 1 722 7 1 2 0.6 0.6 0.08", 0, 8, "number of vertical angles must be"},
        {f, 8, "2 1675 1 19 0 1 2 0.6 0.6 0.08", 0, 8, "number of horizontal angles must be"},
        {f, 8, "2 1675 1 19 99999999999 1 2", 0, 8, "number of horizontal angles must be"},
        {f, 8, "2 1675 1 19 7 1 2 0.6 0.6 zero", 0, 8, "luminous height is not a number"},
        {f, 9, "0 1 72", 0, 9, "ballast factor must be above 0"},
        {f, 9, "1 1 -72", 0, 9, "input watts outside 0 to"},
        {f, 8, "2 1675 1 19 7 1 3 0.6 0.6 0.08", 0, 8, "units type must be a whole number"},
        {f, 8, "2 1675 1 19 7 1 2 0.6 1e6 0.08", 0, 8, "luminous length beyond 100 m"},
        {f, 8, "2 0.001 1 19 7 1 2 0.6 0.6 0.08", 0, 0, "light output ratio of"},
        {f, 10, "0 20 10 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180", 0, 10,
         "vertical angles must ascend"},
        {f, 10, "5 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 180", 0, 10,
         "vertical angles must run 0-90, 90-180 or 0-180"},
        {f, 10, "0 10 20 30 40 50 60 70 80 90 100 110 120 130 140 150 160 170 190", 0, 10,
         "vertical angle outside 0 to 180 degrees"},
        {f, 11, "0 15 30 45 60 75 100", 0, 11, "horizontal angles must be 0 alone, or run"},
        {f, 11, "10 15 30 45 60 75 90", 0, 11, "horizontal angles must be 0 alone, or run"},
        {f, 11, "0 15 30 45 60 75 400", 0, 11, "horizontal angle outside 0 to 360 degrees"},
        {f, 12, "-3 1 1 1 1 1 1 1 1 1", 0, 12, "candela value is negative"},
        {f, 12, "1 x 1 1 1 1 1 1 1 1", 0, 12, "candela value is not a number"},
        {f, 0, "", 20, 21, "file ends before the candela value"},
        {f, 0, "", 9, 10, "file ends before the vertical angle"},
        {t, 8, "5", 0, 8, "lamp-to-luminaire geometry must be a whole number from 1 to 3"},
        {t, 9, "0", 0, 9, "number of tilt angles must be a whole number from 1 to 721"},
    };
    for (const Broken& c : cases) {
        ExpectRefused(c);
    }
}

TEST(ReaderErrors, FilesWithNoLightAreRefused) {
    struct Case {
        std::string fixture;
        int firstValueLine;
    };
    // firstValueLine is where the intensities begin: 86 in the LDT fixture, 12 in the IES one.
    for (const Case& c : {Case{"ldt_sym1.ldt", 86}, Case{"ies_h0.ies", 12}}) {
        std::vector<std::string> lines = LinesOf(FixtureBytes(c.fixture));
        std::string bytes;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Lines before it are kept and every one from it on becomes zeros, one per line for
            // LDT and ten per line for IES.
            if (static_cast<int>(i) + 1 < c.firstValueLine) {
                bytes += lines[i] + "\n";
            } else {
                bytes +=
                    (c.fixture.ends_with(".ldt") ? "0" : "0 0 0 0 0 0 0 0 0 0") + std::string("\n");
            }
        }
        try {
            // Both readers return PhotometricData, so the conditional compiles; the result is
            // discarded.
            c.fixture.ends_with(".ldt") ? ReadLdt(bytes, "dark") : ReadIes(bytes, "dark");
            ADD_FAILURE() << c.fixture << ": read without an error";
        } catch (const PhotometryError& error) {
            // An all-dark table is a fault of the whole file, so it has no line and a what() of
            // just "dark: " plus the reason.
            EXPECT_EQ(error.line(), 0) << c.fixture;
            EXPECT_TRUE(error.reason().starts_with("every")) << error.reason();
            EXPECT_EQ(std::string(error.what()), "dark: " + error.reason());
            // Compared whole, not by prefix.
            EXPECT_EQ(error.russianReason(), "все силы света равны 0");
        }
    }
}

TEST(ReaderErrors, ReadPhotometricFileChoosesByExtensionAndBoundsTheSize) {
    // The temporary files are written into the test's temporary folder and removed after the loop.
    const std::filesystem::path folder = ::testing::TempDir();
    const std::filesystem::path huge = folder / "zorvel-huge.ies";
    {
        std::ofstream out(huge, std::ios::binary);
        // 8·1024·1024 + 1 = 8388609 spaces, which must be refused with a reason starting "file too
        // large" rather than parsed.
        out << std::string(8 * 1024 * 1024 + 1, ' ');
    }
    const std::filesystem::path upper = folder / "zorvel-upper.LDT";
    // An upper-case .LDT copy, together with real/5.IES, shows that the extension is matched
    // without regard to case.
    std::filesystem::copy_file(testing::FixturePath("ldt_sym1.ldt"), upper,
                               std::filesystem::copy_options::overwrite_existing);
    struct Case {
        std::filesystem::path path;
        std::string reason; // empty: must read
    };
    // A missing file and a folder must both come back as PhotometryError with a reason, not as a
    // file-system exception.
    const Case cases[] = {
        {testing::FixturePath("ldt_sym2.ldt"), ""},
        {testing::FixturePath("ies_h90.ies"), ""},
        {testing::FixturePath("real/5.IES"), ""},
        {upper, ""},
        {testing::FixturePath("real/README.md"), "not a photometric file"},
        {folder / "zorvel-missing.ldt", "cannot open the file"},
        {huge, "file too large"},
        {folder, "not a photometric file"},
    };
    for (const Case& c : cases) {
        try {
            const PhotometricData data = ReadPhotometricFile(c.path);
            EXPECT_TRUE(c.reason.empty()) << c.path << " was read";
            EXPECT_FALSE(data.gammas.empty()) << c.path;
        } catch (const PhotometryError& error) {
            EXPECT_TRUE(error.reason().starts_with(c.reason) && !c.reason.empty())
                << c.path << ": " << error.what();
            EXPECT_EQ(error.file(), c.path.string());
            EXPECT_EQ(error.line(), 0);
            ExpectRussianReason(error, c.path.string());
        }
    }
    // Removal runs only when the loop finishes; EXPECT failures do not stop the test before it.
    std::filesystem::remove(huge);
    std::filesystem::remove(upper);
}

// The Russian reasons in the established terms, with the file's own text in «» quotes.
TEST(ReaderErrors, RussianReasonsInLightingTerms) {
    const std::string f = "ldt_sym4.ldt";
    const std::string i = "ies_h90.ies";
    struct Case {
        Broken broken;
        std::string russian;
    };
    const Case cases[] = {
        {{f, 4, "twenty", 0, 4, "number of C planes"}, "число плоскостей C: не число «twenty»"},
        {{f, 6, "0", 0, 6, "number of gamma angles"},
         "число углов γ: нужно целое число от 1 до 721"},
        {{f, 29, "-5", 0, 29, "luminous flux of lamp set 1"},
         "световой поток набора ламп 1: вне диапазона от 0 до 1000000000 лм"},
        {{f, 44, "0", 0, 44, "C angles must ascend"},
         "угол C: не больше предыдущего, а углы должны возрастать"},
        {{f, 86, "-1", 0, 86, "luminous intensity is negative"}, "сила света отрицательна"},
        {{f, 0, "", 100, 101, "file ends before"}, "файл обрывается до поля «сила света»"},
        {{i, 7, "TILT=lamp.tlt", 0, 7, "tilt data"},
         "данные наклона в отдельном файле (TILT=<файл>) не поддерживаются; возможны только "
         "TILT=NONE и TILT=INCLUDE"},
        {{i, 8, "2 1675 1 19 7 2 2 0.6 0.6 0.08", 0, 8, "photometric type B"},
         "фотометрический тип B не поддерживается, только тип C"},
        {{i, 9, "1 1 -72", 0, 9, "input watts"},
         "потребляемая мощность: вне диапазона от 0 до 10000000 Вт"},
    };
    for (const Case& c : cases) {
        const std::string bytes = Apply(c.broken);
        try {
            c.broken.fixture.ends_with(".ldt") ? ReadLdt(bytes, "broken")
                                               : ReadIes(bytes, "broken");
            ADD_FAILURE() << c.russian << ": read without an error";
        } catch (const PhotometryError& error) {
            EXPECT_TRUE(error.reason().starts_with(c.broken.expectedReason)) << error.what();
            // The English prefix only confirms that the intended fault fired; the Russian text
            // must match byte for byte.
            EXPECT_EQ(error.russianReason(), c.russian) << error.what();
        }
    }
}

} // namespace
} // namespace zorvel::photometry
