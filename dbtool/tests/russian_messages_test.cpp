// zorvel-db speaks Russian under a Russian locale, from the catalogue the build compiles, and
// English under any other.

#include "db/bundled/database_location.h"
#include "dbtool/message_text.h"
#include "dbtool/run.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

using namespace zorvel::dbtool;

namespace {

const std::filesystem::path BundledData = std::filesystem::path(ZORVEL_SOURCE_DIR) / "data";

struct LineRun {
    int status = 0;
    std::string out;
    std::string err;
};

LineRun RunLine(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunZorvelDb(args, zorvel::Environment{}, out, err);
    return {status, out.str(), err.str()};
}

// The messages' locale set from the environment as the program sets it, restored afterwards.
class MessagesLocale {
public:
    explicit MessagesLocale(const char* name) {
        setenv("LC_ALL", name, 1);
        UseMessageCatalogue(ZORVEL_BUILD_LOCALE);
        chosen_ = std::setlocale(LC_MESSAGES, nullptr);
    }
    ~MessagesLocale() {
        setenv("LC_ALL", "C", 1);
        std::setlocale(LC_MESSAGES, "C");
    }
    const std::string& chosen() const { return chosen_; }

private:
    std::string chosen_;
};

struct MessageCase {
    std::vector<std::string> args;
    int status;
    std::string english; // found in the output or the error
    std::string russian;
};

TEST(RussianMessages, UnderARussianLocaleAndEnglishOtherwise) {
    zorvel::test::TempFolder empty;
    const MessageCase cases[] = {
        {{"lsit"},
         2,
         "zorvel-db: unknown command \"lsit\"\n",
         "zorvel-db: неизвестная команда \"lsit\"\n"},
        {{"--help"}, 0, "Usage: zorvel-db COMMAND", "Использование: zorvel-db КОМАНДА"},
        {{"--help"}, 0, "this text", "эта справка"},
        {{"cu", "a.ldt", "--floor", "1,5"},
         2,
         "Run \"zorvel-db --help\" for the usage.",
         "Справка по использованию: «zorvel-db --help»."},
        {{"list", BundledData.string()},
         0,
         "| lamps: Т8 18 Вт/840 1350 lm;",
         "| лампы: Т8 18 Вт/840 1350 лм;"},
        {{"show", "1", BundledData.string()}, 0, "\nroom index\n", "\nиндекс помещения\n"},
        // An error of the database library, worded in both languages where it arose.
        {{"show", "1", empty.path().string()},
         1,
         "zorvel.ini: the file cannot be opened (",
         "zorvel.ini»: файл не открывается ("},
        {{"remove", "1", empty.path().string()},
         1,
         "zorvel-db: there is no luminaire database in",
         "zorvel-db: в папке " + empty.path().string() + " нет базы светильников (нет zorvel.ini)"},
    };
    for (const char* locale : {"ru_RU.UTF-8", "C"}) {
        const MessagesLocale messages(locale);
        const bool russian = messages.chosen() != "C";
        if (std::string(locale) != "C" && !russian) {
            GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed";
        }
        EXPECT_EQ(RussianMessages(), russian);
        for (const MessageCase& c : cases) {
            const LineRun run = RunLine(c.args);
            EXPECT_EQ(run.status, c.status) << c.args[0];
            const std::string& expected = russian ? c.russian : c.english;
            EXPECT_NE((run.out + run.err).find(expected), std::string::npos)
                << locale << " " << c.args[0] << "\n"
                << run.out << run.err;
        }
    }
}

// Translated headings keep the table's columns in line: padded by characters, not bytes.
TEST(RussianMessages, TranslatedHeadingsLineUp) {
    const MessagesLocale messages("ru_RU.UTF-8");
    if (!RussianMessages()) {
        GTEST_SKIP() << "the locale ru_RU.UTF-8 is not installed";
    }
    const LineRun run = RunLine({"show", "1", BundledData.string()});
    std::istringstream lines(run.out);
    std::vector<std::size_t> widths;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("потолок") || line.starts_with("стены") || line.starts_with("пол") ||
            line.starts_with("  0.6")) {
            std::size_t characters = 0;
            for (const unsigned char c : line) {
                characters += (c & 0xC0) != 0x80 ? 1 : 0;
            }
            widths.push_back(characters);
        }
    }
    ASSERT_EQ(widths.size(), 4u) << run.out;
    for (const std::size_t width : widths) {
        EXPECT_EQ(width, widths.back()) << run.out;
    }
}

} // namespace
