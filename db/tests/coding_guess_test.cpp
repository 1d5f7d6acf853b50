/*
 * Checks that LooksLikeUtf8WithoutMark tells UTF-8 text lacking the byte-order mark apart from
 * marked UTF-8, Windows-1251, plain ASCII and empty input, each case running as a named instance
 * of one parametrized test. A second test checks that CheckDatabase reports a catalogue and a lamp
 * list written in unmarked UTF-8, and only those two files.
 */
#include "db/check/database_check.h"
#include "db/files/coding_guess.h"
#include "db/tests/database_fixture.h"
#include "text/windows1251.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel {
namespace {

struct CodingCase {
    const char* name;
    std::string bytes;
    // Expected answer; the ASCII-only and empty cases expect false, so bytes without any non-ASCII
    // letter never count as unmarked UTF-8 here.
    bool unmarkedUtf8;
};

class CodingGuess : public testing::TestWithParam<CodingCase> {};

TEST_P(CodingGuess, TellsUtf8WithoutTheMarkFromWindows1251) {
    EXPECT_EQ(LooksLikeUtf8WithoutMark(GetParam().bytes), GetParam().unmarkedUtf8);
}

// Cyrillic letters make the UTF-8 and Windows-1251 forms of the same name differ in bytes, which
// the cases rely on.
const std::string Name = "\"Светильник ЛПО\",A.TBL";

INSTANTIATE_TEST_SUITE_P(
    Texts, CodingGuess,
    testing::Values(CodingCase{"utf8WithoutMark", "1\r\n" + Name, true},
                    CodingCase{"utf8WithMark",
                               "\xEF\xBB\xBF"
                               "1\r\n" +
                                   Name,
                               false},
                    CodingCase{"windows1251", "1\r\n" + text::EncodeWindows1251(Name), false},
                    CodingCase{"asciiOnly", "1\r\n\"Lamp\",A.TBL", false},
                    CodingCase{"empty", "", false},
                    CodingCase{"cutInASequence", "\"Свет" + std::string("\xD0"), true},
                    CodingCase{"utf8ThenStrayByte", "\"Свет\xFF\"", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both the catalogue and the lamp list hold Cyrillic in unmarked UTF-8; the problems must come in
// this order, catalogue first.
TEST(CheckDatabase, ReportsACatalogueAndALampListInUtf8WithoutTheMark) {
    test::TempFolder folder;
    folder.write("zorvel.ini", "1\r\n\"Светильник\",A.TBL,A.LMP,A.JPG,1.1\r\n");
    test::WriteTypeFiles(folder, "A");
    folder.write("Dbase/A.LMP", "1\r\n\"Лампа\",1000\r\n");
    std::vector<std::string> files;
    for (const DatabaseProblem& problem : CheckDatabase(folder.path())) {
        files.push_back(problem.file);
        EXPECT_NE(problem.reason.find("UTF-8 without the mark"), std::string::npos);
    }
    EXPECT_EQ(files, (std::vector<std::string>{"zorvel.ini", "Dbase/A.LMP"}));
}

} // namespace
} // namespace zorvel
