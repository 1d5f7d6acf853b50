// The command line: every command's accepted forms and every way to get it wrong.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::photometry::DirectRatioMethod;

namespace {

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : line) {
        if (c == ' ') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

struct GoodLine {
    const char* line;
    const char* command; // its name
    const char* folder;  // nullptr: the default database
    int position;
    const char* file;
    const char* name; // nullptr: none given
    double ratio;
    DirectRatioMethod method;
    double floor;
    bool csv;
};

const GoodLine GoodLines[] = {
    {"--help", "--help", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"import x.ldt --help", "--help", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode,
     0.2, false},
    {"-h", "--help", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"--version", "--version", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2,
     false},
    {"check", "check", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"check db", "check", "db", 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"list", "list", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"list some/where", "list", "some/where", 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode,
     0.2, false},
    {"show 3", "show", nullptr, 3, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"show 12 db", "show", "db", 12, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"import a.ldt", "import", nullptr, 0, "a.ldt", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2,
     false},
    {"import a.ies db --name Panel --ratio 1.3 --method lm57", "import", "db", 0, "a.ies", "Panel",
     1.3, DirectRatioMethod::Lm57, 0.2, false},
    {"import --ratio=1 --method=fluxcode a.ies", "import", nullptr, 0, "a.ies", nullptr, 1.0,
     DirectRatioMethod::FluxCode, 0.2, false},
    {"import --name=X=Y a.ies", "import", nullptr, 0, "a.ies", "X=Y", 1.15,
     DirectRatioMethod::FluxCode, 0.2, false},
    {"import --ratio 10 -- -odd.ies", "import", nullptr, 0, "-odd.ies", nullptr, 10.0,
     DirectRatioMethod::FluxCode, 0.2, false},
    {"import a.ldt --ratio 2.5e0", "import", nullptr, 0, "a.ldt", nullptr, 2.5,
     DirectRatioMethod::FluxCode, 0.2, false},
    {"cu a.ldt", "cu", nullptr, 0, "a.ldt", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"cu a.ldt --floor 0 --csv", "cu", nullptr, 0, "a.ldt", nullptr, 1.15,
     DirectRatioMethod::FluxCode, 0.0, true},
    {"cu --csv --floor=.9 a.ldt", "cu", nullptr, 0, "a.ldt", nullptr, 1.15,
     DirectRatioMethod::FluxCode, 0.9, true},
    {"init", "init", nullptr, 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
    {"init mine", "init", "mine", 0, "", nullptr, 1.15, DirectRatioMethod::FluxCode, 0.2, false},
};

class GoodLineTest : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodLineTest, ParsesEveryField) {
    const GoodLine& expected = GetParam();
    const Arguments parsed = ParseArguments(Words(expected.line));
    ASSERT_NE(parsed.command, nullptr);
    EXPECT_EQ(parsed.command->name, expected.command);
    if (expected.folder == nullptr) {
        EXPECT_FALSE(parsed.folder.has_value());
    } else {
        ASSERT_TRUE(parsed.folder.has_value());
        EXPECT_EQ(parsed.folder->generic_string(), expected.folder);
    }
    EXPECT_EQ(parsed.position, expected.position);
    std::string files = parsed.photometricFile.generic_string();
    for (const auto& file : parsed.photometricFiles) {
        files += (files.empty() ? "" : " ") + file.generic_string();
    }
    EXPECT_EQ(files, expected.file);
    if (expected.name == nullptr) {
        EXPECT_FALSE(parsed.name.has_value());
    } else {
        EXPECT_EQ(parsed.name, std::optional<std::string>(expected.name));
    }
    EXPECT_DOUBLE_EQ(parsed.avgToMinRatio, expected.ratio);
    EXPECT_EQ(parsed.method, expected.method);
    EXPECT_DOUBLE_EQ(parsed.floorReflectance, expected.floor);
    EXPECT_EQ(parsed.csv, expected.csv);
}

INSTANTIATE_TEST_SUITE_P(Arguments, GoodLineTest, ::testing::ValuesIn(GoodLines));

// The catalogue's commands and the import's choices of several files, lamp name and repetition.
struct CatalogueLine {
    const char* line;
    const char* command;
    const char* folder; // nullptr: the default database
    std::vector<std::string> files;
    int position;
    std::string text;
    std::optional<std::string> expected; // remove --expect
    std::optional<std::string> lamp;     // import --lamp
    bool again;
};

const CatalogueLine CatalogueLines[] = {
    {"import a.ldt b.IES c.ies",
     "import",
     nullptr,
     {"a.ldt", "b.IES", "c.ies"},
     0,
     "",
     {},
     {},
     false},
    {"import a.ldt b.ies db", "import", "db", {"a.ldt", "b.ies"}, 0, "", {}, {}, false},
    {"import a.ldt --lamp LED --again", "import", nullptr, {"a.ldt"}, 0, "", {}, "LED", true},
    {"import --again a.ldt b.ldt my.db",
     "import",
     "my.db",
     {"a.ldt", "b.ldt"},
     0,
     "",
     {},
     {},
     true},
    {"remove 3", "remove", nullptr, {}, 3, "", {}, {}, false},
    {"remove 3 db --expect Panel", "remove", "db", {}, 3, "", "Panel", {}, false},
    {"rename 2 Панель", "rename", nullptr, {}, 2, "Панель", {}, {}, false},
    {"rename 2 X db", "rename", "db", {}, 2, "X", {}, {}, false},
};

class CatalogueLineTest : public ::testing::TestWithParam<CatalogueLine> {};

TEST_P(CatalogueLineTest, ParsesEveryField) {
    const CatalogueLine& expected = GetParam();
    const Arguments parsed = ParseArguments(Words(expected.line));
    ASSERT_NE(parsed.command, nullptr);
    EXPECT_EQ(parsed.command->name, expected.command);
    EXPECT_EQ(parsed.folder.has_value(), expected.folder != nullptr);
    if (expected.folder != nullptr && parsed.folder) {
        EXPECT_EQ(parsed.folder->generic_string(), expected.folder);
    }
    std::vector<std::string> files;
    for (const auto& file : parsed.photometricFiles) {
        files.push_back(file.generic_string());
    }
    EXPECT_EQ(files, expected.files);
    EXPECT_EQ(parsed.position, expected.position);
    EXPECT_EQ(parsed.text, expected.text);
    EXPECT_EQ(parsed.expectedName, expected.expected);
    EXPECT_EQ(parsed.lampName, expected.lamp);
    EXPECT_EQ(parsed.again, expected.again);
}

INSTANTIATE_TEST_SUITE_P(Arguments, CatalogueLineTest, ::testing::ValuesIn(CatalogueLines));

struct BadLine {
    const char* line;
    const char* messagePart; // the message must say what is wrong
};

const BadLine BadLines[] = {
    {"", "no command"},
    {"frobnicate", "unknown command \"frobnicate\""},
    {"CHECK", "unknown command"},
    {"check --csv", "unknown option \"--csv\""},
    {"check a b", "too many arguments"},
    {"list --name x", "unknown option \"--name\""},
    {"show", "needs the type's position"},
    {"show 0", "\"0\" is not a position"},
    {"show -1", "show: \"-1\" is not a position"},
    {"remove -1", "remove: \"-1\" is not a position"},
    {"rename -2 Name", "rename: \"-2\" is not a position"},
    {"show 1.5", "\"1.5\" is not a position"},
    {"show +2", "\"+2\" is not a position"},
    {"show two", "\"two\" is not a position"},
    {"show 99999999999", "is not a position"},
    {"show 1 db extra", "too many arguments"},
    {"import", "needs a photometric file"},
    {"import a.ldt --ratio 1,2", "\"1,2\" is not a number (write the decimal point as a period)"},
    {"import a.ldt --ratio abc", "\"abc\" is not a number"},
    {"import a.ldt --ratio 0.9", "\"0.9\" is outside 1 to 10"},
    {"import a.ldt --ratio 11", "outside 1 to 10"},
    {"import a.ldt --ratio inf", "\"inf\" is not a number"},
    {"import a.ldt --ratio nan", "is not a number"},
    {"import a.ldt --ratio 1.2.3", "is not a number"},
    {"import a.ldt --ratio 1e", "is not a number"},
    {"import a.ldt --ratio", "--ratio needs a value"},
    {"import a.ldt --ratio=", "\"\" is not a number"},
    {"import a.ldt --method zonal", "\"zonal\" is neither fluxcode nor lm57"},
    {"import a.ldt --method LM57", "neither fluxcode nor lm57"},
    {"import a.ldt --name=", "the name is empty"},
    {"import a.ldt --floor 0.2", "unknown option \"--floor\""},
    {"import a.ldt db more", "too many arguments"},
    {"import a.ldt --lamp=", "the name is empty"},
    {"import a.ldt --again=yes", "--again takes no value"},
    {"remove", "needs the type's position"},
    {"remove x", "\"x\" is not a position"},
    {"remove 1 db extra", "too many arguments"},
    {"remove 1 --expect", "--expect needs a value"},
    {"remove 1 --name x", "unknown option \"--name\""},
    {"rename", "needs the type's position and the new name"},
    {"rename 1", "needs the type's position and the new name"},
    {"rename x Name", "\"x\" is not a position"},
    {"rename 1 Name db extra", "too many arguments"},
    {"cu", "needs a photometric file"},
    {"cu a.ldt db", "too many arguments"},
    {"cu a.ldt --floor 0.95", "\"0.95\" is outside 0 to 0.9"},
    {"cu a.ldt --floor -0.1", "is outside 0 to 0.9"},
    {"cu a.ldt --floor 0,2", "write the decimal point as a period"},
    {"cu a.ldt --csv=yes", "--csv takes no value"},
    {"cu a.ldt --ratio 1.2", "unknown option \"--ratio\""},
    {"init a b", "too many arguments"},
};

class BadLineTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLineTest, RefusedWithAClearMessage) {
    const BadLine& bad = GetParam();
    try {
        ParseArguments(Words(bad.line));
        FAIL() << "accepted: " << bad.line;
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(bad.messagePart), std::string::npos)
            << "line: " << bad.line << "\nmessage: " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, BadLineTest, ::testing::ValuesIn(BadLines));

} // namespace
