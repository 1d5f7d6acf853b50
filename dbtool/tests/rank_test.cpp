// zorvel-db rank: the room from the command line, the table as text and as CSV, in the ranking's
// order, and the command lines it refuses.

#include "dbtool/tests/cli_fixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace zorvel::test {
namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The type's name in a text line ("4. meets | 6. Name | ...") or a CSV line (third field).
std::string NameInText(const std::string& line) {
    const auto start = line.find(" | ") + 3;
    const auto name = line.find(". ", start) + 2;
    return line.substr(name, line.find(" | ", name) - name);
}
std::string NameInCsv(const std::string& line) {
    const auto start = line.find(",\"") + 2;
    return line.substr(start, line.find('"', start) - start);
}

TEST(Rank, RanksEveryLampOfEveryTypeWithTheCompliantFirst) {
    CliFixture cli;
    const std::string db = cli.database().string();
    const CliRun text =
        cli.run({"rank", "--size", "12", "8", "3.2", "--room-type", "7", "--lux", "300", db});
    ASSERT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> rows = Lines(text.out);
    // 21 lamps in the bundled database, each with 1, 2 and 4 lamps a luminaire.
    ASSERT_EQ(rows.size(), 63u);
    const std::vector<std::string> marks{"meets", "unchecked", "fails", "broken"};
    std::size_t lastMark = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_TRUE(rows[k].starts_with(std::to_string(k + 1) + ". ")) << rows[k];
        std::size_t mark = marks.size();
        for (std::size_t m = 0; m < marks.size(); ++m) {
            if (rows[k].find(". " + marks[m] + " | ") != std::string::npos) {
                mark = m;
            }
        }
        ASSERT_LT(mark, marks.size()) << rows[k];
        EXPECT_GE(mark, lastMark) << rows[k];
        lastMark = mark;
        if (marks[mark] == "fails") {
            EXPECT_NE(rows[k].find("fails: "), std::string::npos) << rows[k];
        }
    }
    EXPECT_TRUE(rows.front().starts_with("1. meets | ")) << rows.front();

    // The same rows as CSV, in the same order, after a heading; --size also as one word.
    const CliRun csv =
        cli.run({"rank", "--size=12,8,3.2", "--room-type", "7", "--lux", "300", "--csv", db});
    ASSERT_EQ(csv.status, 0) << csv.err;
    const std::vector<std::string> csvRows = Lines(csv.out);
    ASSERT_EQ(csvRows.size(), 64u);
    EXPECT_TRUE(csvRows.front().starts_with("rank,type,name,lamp,")) << csvRows.front();
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(NameInCsv(csvRows[k + 1]), NameInText(rows[k])) << k;
    }
}

TEST(Rank, RefusesARoomItCannotDesign) {
    CliFixture cli;
    const std::string db = cli.database().string();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {{"rank", db}, 1, "--size"},
        {{"rank", "--size", "12", "8", db}, 2, "is not a number"},
        {{"rank", "--size", "12", "8", "3.2", "--reflect", "0.6,0.5,0.3", db}, 2, "ceiling"},
        {{"rank", "--size", "12", "8", "3.2", "--reflect", "0.7,0.5", db}, 2, "three"},
        {{"rank", "--size", "12", "8", "3.2", "--kz", "1.3", db}, 2, "--kz"},
        {{"rank", "--size", "12", "8", "3.2", "--norms", "de", db}, 2, "--norms"},
        {{"rank", "--size", "12", "8", "3.2", "--room-type", "15", db}, 2, "--room-type"},
        {{"rank", "--size", "12", "8", "3.2", "--plane", "3", db}, 1, "0.5 m below"},
        {{"rank", "--size", "12", "8"}, 2, "needs 3 values"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli.run(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

} // namespace
} // namespace zorvel::test
