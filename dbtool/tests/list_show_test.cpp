// list and show on a copy of the bundled database and on small broken ones.

#include "dbtool/arguments.h"
#include "dbtool/commands.h"
#include "dbtool/table_text.h"
#include "dbtool/tests/text_lines.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace zorvel::dbtool;
using zorvel::test::TempFolder;

using zorvel::test::Lines;

namespace {

const std::filesystem::path BundledData = std::filesystem::path(ZORVEL_SOURCE_DIR) / "data";

struct CommandRun {
    int status;
    std::string out;
};

CommandRun RunCommand(Arguments arguments, const std::filesystem::path& folder,
                      int (*command)(const CommandContext&)) {
    arguments.folder = folder;
    const zorvel::Environment environment;
    std::ostringstream out;
    const int status = command(CommandContext{arguments, environment, out});
    return {status, out.str()};
}

Arguments ListArguments() {
    Arguments arguments;
    arguments.command = &ListCommand;
    return arguments;
}

Arguments Show(int position) {
    Arguments arguments;
    arguments.command = &ShowCommand;
    arguments.position = position;
    return arguments;
}

TEST(List, OneLinePerBundledType) {
    const CommandRun run = RunCommand(ListArguments(), BundledData, ListCommand.run);
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 8u);
    const struct {
        std::size_t line;
        const char* text;
    } expected[] = {
        {0, "1. Встраиваемый растровый, 4x18 | RASTR418.TBL RASTR418.LMP RASTR418.JPG | avg/min "
            "1.1 | lamps: Т8 18 Вт/840 1350 lm; Т8 18 Вт/765 1050 lm; ЛБ 20 Вт 1200 lm"},
        {4, "5. Даунлайт с компактными лампами | DOWNKLL.TBL DOWNKLL.LMP DOWNKLL.JPG | avg/min "
            "1.15 | lamps: КЛЛ 18 Вт 1200 lm; КЛЛ 26 Вт 1800 lm; КЛЛ 32 Вт 2400 lm"},
        {7, "8. С призматическим рассеивателем | PRIZMA.TBL PRIZMA.LMP PRIZMA.JPG | avg/min 1.1 "
            "| lamps: Т8 18 Вт/840 1350 lm; Т8 36 Вт/840 3350 lm"},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(lines[e.line], e.text);
    }
}

TEST(List, BrokenLampListNamedAndStatusOne) {
    TempFolder db;
    db.write("zorvel.ini", "2\n\"Good\",G.TBL,G.LMP,G.JPG,1.1\n\"Bad\",G.TBL,B.LMP,G.JPG,1.2\n");
    db.write("Dbase/G.LMP", "1\n\"Lamp\",100\n");
    db.write("Dbase/B.LMP", "2\n\"Lamp\",100\n");
    const CommandRun run = RunCommand(ListArguments(), db.path(), ListCommand.run);
    EXPECT_EQ(run.status, 1);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1. Good | G.TBL G.LMP G.JPG | avg/min 1.1 | lamps: Lamp 100 lm");
    EXPECT_NE(lines[1].find("2. Bad | G.TBL B.LMP G.JPG | avg/min 1.2 | lamps: unreadable ("),
              std::string::npos)
        << lines[1];
    EXPECT_NE(lines[1].find("B.LMP"), std::string::npos);
}

TEST(List, ControlCharactersNeverReachTheTerminal) {
    TempFolder db;
    db.write("zorvel.ini", "1\n\"Evil\x1b]0;title\x07 name\",G.TBL,G.LMP,G.JPG,1.1\n");
    db.write("Dbase/G.LMP", "1\n\"L\x1b[2J\",100\n");
    const CommandRun run = RunCommand(ListArguments(), db.path(), ListCommand.run);
    EXPECT_EQ(run.out, "1. Evil?]0;title? name | G.TBL G.LMP G.JPG | avg/min 1.1 | lamps: L?[2J "
                       "100 lm\n");
}

// A table whose every stored number is different, so that a value in the wrong place shows.
TEST(Show, DecodesEveryStoredNumberToItsRowAndColumn) {
    TempFolder db;
    // UTF-8 with the byte-order mark, which the reader takes beside windows-1251.
    db.write("zorvel.ini", "\xEF\xBB\xBF"
                           "2\n\"A\",A.TBL,A.LMP,A.JPG,1.1\n\"Второй\",B.TBL,A.LMP,A.JPG,1.1\n");
    std::string table;
    zorvel::FactorRows expected{};
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            const int stored = 250 + 100 * row + 10 * column + (row == 9 ? 400 : 0);
            expected[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] =
                (stored - 250) / 1000.0;
            table += std::to_string(stored) + (column < 6 ? "," : "\r\n");
        }
    }
    db.write("Dbase/B.TBL", table);
    const CommandRun run = RunCommand(Show(2), db.path(), ShowCommand.run);
    EXPECT_EQ(run.status, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 16u) << run.out;
    EXPECT_EQ(lines[0], "2. Второй");
    EXPECT_NE(lines[1].find("B.TBL"), std::string::npos) << lines[1];
    EXPECT_EQ(run.out.substr(run.out.find("ceiling")), FactorTableText(expected));
    EXPECT_NE(lines[15].find("1.30"), std::string::npos) << lines[15]; // above 1, as stored
}

TEST(Show, PositionOutsideTheCatalogue) {
    const struct {
        int position;
        const char* message;
    } cases[] = {{9, "there is no type 9: the catalogue holds 8 types"},
                 {1000, "there is no type 1000"}};
    for (const auto& c : cases) {
        try {
            RunCommand(Show(c.position), BundledData, ShowCommand.run);
            FAIL() << "position " << c.position << " accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(Show, BrokenTableNamesFileAndField) {
    TempFolder db;
    db.write("zorvel.ini", "1\n\"A\",A.TBL,A.LMP,A.JPG,1.1\n");
    db.write("Dbase/A.TBL", "700,700,x\n");
    try {
        RunCommand(Show(1), db.path(), ShowCommand.run);
        FAIL() << "a broken table was shown";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("A.TBL"), std::string::npos) << message;
        EXPECT_NE(message.find("field 3"), std::string::npos) << message;
    }
}

} // namespace
