// The bundled help document reads without loss: every paragraph of its source text comes out
// of the reader with the same text, and the headings and terms carry their formatting.
#include "rtf/rtf_reader.h"
#include "testsupport/message_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using zorvel::rtf::Document;
using zorvel::rtf::ReadRtf;

// EXPECT rather than ASSERT: a missing file is reported, the test goes on and gets an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << path;
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
}

// The text of a source line without its inline markup: **bold**, _{sub}, ^{super}.
std::string WithoutMarkup(const std::string& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 2, "**") == 0 || line.compare(i, 2, "_{") == 0 ||
            line.compare(i, 2, "^{") == 0) {
            ++i;
        } else if (line[i] != '}') {
            text += line[i];
        }
    }
    return text;
}

// Only one digit from 1 to 9, followed by ". " and at least one more character: "3. Go" is a step,
// but "10. Go" and "3. " are not.
bool IsStep(const std::string& line) {
    return line.size() > 3 && line[0] >= '1' && line[0] <= '9' && line.compare(1, 2, ". ") == 0;
}

// The paragraphs that the source text of the help document describes, as plain text: block
// markers become the list text of the generator ("•\t" for bullets, "1.\t" for steps), and
// inline markup is dropped.
std::vector<std::string> SourceParagraphs(const std::string& source) {
    std::vector<std::string> paragraphs;
    std::string block;
    const auto flush = [&] {
        if (!block.empty()) {
            paragraphs.push_back(WithoutMarkup(block));
            block.clear();
        }
    };
    std::istringstream lines(source);
    std::string line;
    // A blank line ends the current block. A prefixed line is a paragraph of its own, and any
    // pending block is flushed before it. Any other line is joined to the block with one space.
    // For example, "a", "b", "", "- c" give "a b" and "•\tc". A prefixed line with nothing after
    // its prefix gives an empty block, which flush drops.
    while (std::getline(lines, line)) {
        bool single = true;
        std::string text;
        if (line.empty()) {
            flush();
            continue;
        } else if (line.rfind("!! ", 0) == 0 || line.rfind("!: ", 0) == 0 ||
                   line.rfind("## ", 0) == 0) {
            text = line.substr(3);
        } else if (line.rfind("# ", 0) == 0 || line.rfind("= ", 0) == 0) {
            text = line.substr(2);
        } else if (line.rfind("- ", 0) == 0) {
            text = "\u2022\t" + line.substr(2);
        } else if (IsStep(line)) {
            // "3. Go" becomes "3.\tGo": the digit and dot are kept and the space becomes a tab.
            text = line.substr(0, 2) + "\t" + line.substr(3);
        } else {
            single = false;
        }
        if (single) {
            flush();
            block = text;
            flush();
        } else {
            block += block.empty() ? line : " " + line;
        }
    }
    flush();
    return paragraphs;
}

class HelpDocument : public testing::Test {
protected:
    void SetUp() override {
        // ZORVEL_SOURCE_DIR is joined to the path by literal concatenation, so it must expand to a
        // string literal.
        rtf_ = ReadFile(ZORVEL_SOURCE_DIR "/data/zorvelhelp.rtf");
        doc_ = ReadRtf(rtf_);
    }

    std::string rtf_;
    Document doc_;
};

TEST_F(HelpDocument, IsSavedAsAWordProcessorSavesIt) {
    // rfind with position 0 only matches at the start, so this checks that the file begins with
    // this header.
    EXPECT_EQ(rtf_.rfind(R"({\rtf1\ansi\ansicpg1251\deff0)", 0), 0u);
    EXPECT_NE(rtf_.find("\r\n"), std::string::npos);
    EXPECT_EQ(rtf_.find_first_of(std::string("\x80\xff", 2)), std::string::npos)
        << "Cyrillic goes as \\'hh escapes, never as raw bytes";
    // find_first_of above only looks for the two bytes 0x80 and 0xFF. This loop checks every byte.
    for (char c : rtf_) {
        ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80);
    }
    ASSERT_NE(doc_.FindFont(0), nullptr);
    EXPECT_EQ(doc_.FindFont(0)->charset, 204);
    EXPECT_EQ(doc_.FindFont(0)->codePage, 1251);
}

TEST_F(HelpDocument, ReadsEveryParagraphOfItsSource) {
    const std::vector<std::string> expected =
        SourceParagraphs(ReadFile(ZORVEL_SOURCE_DIR "/rtf/tools/zorvelhelp.txt"));
    // The lower bound keeps an empty or misread source file from making the comparison below
    // trivially true. The size check comes before indexing doc_.paragraphs.
    ASSERT_GT(expected.size(), 80u);
    ASSERT_EQ(doc_.paragraphs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(doc_.paragraphs[i].PlainText(), expected[i]) << "paragraph " << i;
    }
}

TEST_F(HelpDocument, HeadingsAreBoldParagraphsOfTheirOwn) {
    const std::vector<std::string> headings = {
        "Что делает программа",
        "Метод коэффициента использования",
        "Индекс помещения",
        "Коэффициенты отражения",
        "Системы норм и отношение z",
        "Коэффициент запаса",
        "Главное окно",
        "Обратный расчет: освещенность по числу светильников",
        "Отчет и предварительный просмотр",
        "База данных светильников",
        "Совет дня",
        "Окно помощи",
    };
    for (const std::string& heading : headings) {
        SCOPED_TRACE(heading);
        const zorvel::rtf::Paragraph* found = nullptr;
        // If the heading text appears more than once, the last matching paragraph is the one
        // checked.
        for (const auto& paragraph : doc_.paragraphs) {
            if (paragraph.PlainText() == heading) {
                found = &paragraph;
            }
        }
        ASSERT_NE(found, nullptr);
        // One run means the whole heading has one format. The size must be strictly above 18
        // half-points, and the colour must be explicit, not automatic.
        ASSERT_EQ(found->runs.size(), 1u);
        EXPECT_TRUE(found->runs[0].format.bold);
        EXPECT_GT(found->runs[0].format.halfPoints, 18);
        EXPECT_FALSE(found->runs[0].format.automaticColour);
    }
}

TEST_F(HelpDocument, NamesTheProgramsTextsAndFormulas) {
    const std::string text = doc_.PlainText();
    using namespace std::string_literals;
    const auto quoted = [](const char* message) { return "«" + std::string(message) + "»"; };
    for (const std::string& phrase : {
             "N = Kз · E · z · S / (n · Φ · η)"s,
             "N = Kз · E · S / (n · Φ · η)"s,
             "i = A · B / ((A + B) · h)"s,
             quoted(zorvel::test::messages::NonZeroDimensions),
             quoted(zorvel::test::messages::PlaneHeight),
             quoted(zorvel::test::messages::ChooseLuminaireType),
             quoted(zorvel::test::messages::ReinstallDatabase),
             "«Сохранить в PDF...»"s,
             "zorvel.ini"s,
             "Dbase"s,
             "windows-1251"s,
             "Показывать советы при запуске"s,
         }) {
        EXPECT_NE(text.find(phrase), std::string::npos) << phrase;
    }
    // None of the syntax characters may leak into the text, and no replacement character may
    // appear.
    EXPECT_EQ(text.find('\\'), std::string::npos);
    EXPECT_EQ(text.find('{'), std::string::npos);
    EXPECT_EQ(text.find('?'), std::string::npos) << "a \\u fallback was not skipped";
    EXPECT_EQ(text.find("\uFFFD"), std::string::npos);
}

TEST_F(HelpDocument, CitesTheLightingNormsInForce) {
    const std::string text = doc_.PlainText();
    EXPECT_NE(text.find("СП 52.13330.2016 «Естественное и искусственное освещение»"),
              std::string::npos);
    // The lighting norms of the СНиП series (23-05-95, II-4-79) are withdrawn, and so is the
    // earlier edition of the set of rules.
    for (const char* withdrawn : {"СНиП", "СП 52.13330.2011"}) {
        // The search covers the whole plain text, so a mention in any paragraph fails the test.
        EXPECT_EQ(text.find(withdrawn), std::string::npos) << withdrawn;
    }
}

} // namespace
