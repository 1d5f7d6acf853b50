/*
 * Tests FieldReader, which splits a file into comma- and line-separated fields, each Empty, Number
 * or Text, and throws DatabaseError once the data ends or a field is broken. ReadAll turns a file
 * into short descriptions of its fields up to that end-of-data error, and parameterized tables
 * cover separators, blank lines, trailing data, spaces, quotes and numbers. Further tests cover
 * buffer boundaries, the MaxFieldBytes bound on decoded text, byte spans of fields, error field
 * numbers and messages, and decoding of windows-1251 and of UTF-8 after a byte order mark.
 */
#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "testsupport/temp_folder.h"
#include "text/path_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zorvel {
namespace {

using test::TempFolder;
using Kind = Field::Kind;

// The fields of a file up to its end of data, written as "T:text", "N:text=value" or "E".
struct ReadResult {
    std::vector<std::string> fields;
    int endField = 0; // the field number the end-of-data error names
};

// An Empty field must carry no text and a zero number; otherwise it shows as "E?" plus its text so
// the case fails visibly. Numbers print through std::to_string, which writes six decimals, as in
// "N:12=12.000000".
std::string Describe(const Field& field) {
    switch (field.kind) {
    case Kind::Empty:
        return field.text.empty() && field.number == 0 ? "E" : "E?" + field.text;
    case Kind::Number:
        return "N:" + field.text + "=" + std::to_string(field.number);
    case Kind::Text:
        return "T:" + field.text;
    }
    return "?";
}

// Reads fields until the first DatabaseError, records the field number it names and expects its
// reason to mention the end; after each field, fieldsRead must equal the count so far. Any other
// error also ends the loop but fails the "ends" check.
ReadResult ReadAll(const std::string& bytes) {
    TempFolder folder;
    FieldReader reader(folder.write("fields.txt", bytes));
    ReadResult result;
    for (;;) {
        try {
            result.fields.push_back(Describe(reader.NextField()));
        } catch (const DatabaseError& error) {
            result.endField = error.field();
            EXPECT_NE(error.reason().find("ends"), std::string::npos) << error.what();
            break;
        }
        EXPECT_EQ(reader.fieldsRead(), static_cast<int>(result.fields.size()));
    }
    return result;
}

struct FieldCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> fields;
};

class FieldRules : public testing::TestWithParam<FieldCase> {};

TEST_P(FieldRules, ReadsTheFieldsThenEndOfData) {
    const FieldCase& c = GetParam();
    const ReadResult result = ReadAll(c.bytes);
    EXPECT_EQ(result.fields, c.fields);
    // After n fields the end-of-data error names field n + 1.
    EXPECT_EQ(result.endField, static_cast<int>(c.fields.size()) + 1);
}

using namespace std::string_literals;

const std::vector<std::string> AB{"T:a", "T:b"};
const std::vector<std::string> AEB{"T:a", "E", "T:b"};

// A comma, CR, LF or CRLF each end a field; CRLF counts as one break but CR CR and LF CR as two,
// and a line holding nothing or only spaces gives one Empty field. A comma just before a line
// break leaves an Empty field between them.
INSTANTIATE_TEST_SUITE_P(
    Separators, FieldRules,
    testing::Values(FieldCase{"comma", "a,b", AB}, FieldCase{"crlf", "a\r\nb", AB},
                    FieldCase{"cr", "a\rb", AB}, FieldCase{"lf", "a\nb", AB},
                    FieldCase{"mixed", "a\r\nb\nc\rd,e", {"T:a", "T:b", "T:c", "T:d", "T:e"}},
                    FieldCase{"twoCommas", "a,,b", AEB},
                    FieldCase{"blankLineCrlf", "a\r\n\r\nb", AEB},
                    FieldCase{"blankLineLf", "a\n\nb", AEB},
                    FieldCase{"twoCrAreTwoBreaks", "a\r\rb", AEB},
                    FieldCase{"lfCrAreTwoBreaks", "a\n\rb", AEB},
                    FieldCase{"blankLineOfSpaces", "a\r\n   \r\nb", AEB},
                    FieldCase{"twoBlankLines", "a\r\n\r\n\r\nb", {"T:a", "E", "E", "T:b"}},
                    FieldCase{"blankFirstLine", "\r\na", {"E", "T:a"}},
                    FieldCase{"commaAtLineEnd", "a,\r\nb", AEB},
                    FieldCase{"commaThenBlankLine", "a,\r\n\r\nb", {"T:a", "E", "E", "T:b"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Trailing line breaks and spaces add no fields, but a final comma always adds one Empty field, so
// a lone comma gives two.
INSTANTIATE_TEST_SUITE_P(
    EndOfData, FieldRules,
    testing::Values(FieldCase{"emptyFile", "", {}}, FieldCase{"onlyLineBreak", "\r\n", {}},
                    FieldCase{"onlySpaces", "   ", {}}, FieldCase{"noFinalBreak", "a", {"T:a"}},
                    FieldCase{"finalCrlf", "a\r\n", {"T:a"}}, FieldCase{"finalLf", "a\n", {"T:a"}},
                    FieldCase{"finalCr", "a\r", {"T:a"}},
                    FieldCase{"trailingBlankLines", "a\r\n\r\n \r\n\n", {"T:a"}},
                    FieldCase{"trailingSpaces", "a   ", {"T:a"}},
                    FieldCase{"finalComma", "a,", {"T:a", "E"}},
                    FieldCase{"finalCommaCrlf", "a,\r\n", {"T:a", "E"}},
                    FieldCase{"finalCommaSpaces", "a,  ", {"T:a", "E"}},
                    FieldCase{"onlyComma", ",", {"E", "E"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Spaces around a field are trimmed and those inside kept; tab is not trimmed, and spaces alone
// between commas make an Empty field.
INSTANTIATE_TEST_SUITE_P(Spaces, FieldRules,
                         testing::Values(FieldCase{"aroundFields", "  a  ,  b  ", AB},
                                         FieldCase{"insideKept", "a  b", {"T:a  b"}},
                                         FieldCase{"tabIsNotASpace", "\t1", {"T:\t1"}},
                                         FieldCase{"spacesBeforeCommaAfterCommaField", "a, ,b",
                                                   AEB}),
                         [](const auto& info) { return std::string(info.param.name); });

// A field starting with a quote runs to the closing quote, keeping commas, spaces and line breaks;
// anything after it up to the next separator is dropped, and the result is always Text, even for
// digits or "". A quote later in a plain field is an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    Quotes, FieldRules,
    testing::Values(FieldCase{"commasInside", "\"x, y\",z", {"T:x, y", "T:z"}},
                    FieldCase{"spacesInside", "  \" x \" ,z", {"T: x ", "T:z"}},
                    FieldCase{"junkAfterQuoteSkipped", "\"x\" junk,z", {"T:x", "T:z"}},
                    FieldCase{"quotedNumberIsText", "\"12\"", {"T:12"}},
                    FieldCase{"emptyQuotesAreText", "\"\",z", {"T:", "T:z"}},
                    FieldCase{"lineBreakInside", "\"a\r\nb\"\r\nc", {"T:a\r\nb", "T:c"}},
                    FieldCase{"quoteInsidePlainField", "ab\"c\",d", {"T:ab\"c\"", "T:d"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain field that is wholly a number becomes Number and keeps its original text; a comma splits
// "1,5" into two numbers, and anything not wholly a number stays Text.
INSTANTIATE_TEST_SUITE_P(
    Numbers, FieldRules,
    testing::Values(FieldCase{"whole", "12", {"N:12=12.000000"}},
                    FieldCase{"signedExponent", "-1.5e3", {"N:-1.5e3=-1500.000000"}},
                    FieldCase{"plusAndLeadingPoint", "+.5", {"N:+.5=0.500000"}},
                    FieldCase{"trailingPoint", "5.", {"N:5.=5.000000"}},
                    FieldCase{"commaSplitsTheNumber", "1,5", {"N:1=1.000000", "N:5=5.000000"}},
                    FieldCase{"notWhollyANumber", "12abc", {"T:12abc"}},
                    FieldCase{"twoPoints", "1.2.3", {"T:1.2.3"}},
                    FieldCase{"spaceAfterSign", "- 1", {"T:- 1"}},
                    FieldCase{"trailingSpacesTrimmed", "7  \r\n", {"N:7=7.000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

// 5000 CRLF pairs before x give 5000 Empty fields, the last at index 4999, then x at index 5000.
TEST(FieldReader, ManyBlankLinesAreManyEmptyFields) {
    std::string bytes;
    for (int i = 0; i < 5000; ++i) {
        bytes += "\r\n";
    }
    bytes += "x";
    const ReadResult result = ReadAll(bytes);
    ASSERT_EQ(result.fields.size(), 5001u);
    EXPECT_EQ(result.fields[4999], "E");
    EXPECT_EQ(result.fields[5000], "T:x");
}

// Every third number and the last end a line and the rest a comma, so both kinds of separator fall
// on buffer boundaries.
TEST(FieldReader, FieldsAcrossTheBufferBoundaryAreWhole) {
    // Enough fields that several land across the reader's buffer boundaries.
    std::string bytes;
    std::vector<std::string> expected;
    for (int i = 0; i < 20000; ++i) {
        bytes += std::to_string(i) + (i % 3 == 0 || i == 19999 ? "\r\n" : ",");
        expected.push_back("N:" + std::to_string(i) + "=" + std::to_string(double(i)));
    }
    EXPECT_EQ(ReadAll(bytes).fields, expected);
}

// Each run of 200000 spaces is far past the 65536-byte field bound yet raises no error, because
// trimmed spaces do not count toward a field.
TEST(FieldReader, LongRunsOfSpacesAreNotKept) {
    const std::string spaces(200000, ' ');
    EXPECT_EQ(ReadAll(spaces + "a" + spaces + "\r\n" + spaces + "b").fields, AB);
}

struct BrokenCase {
    const char* name;
    std::string bytes;
    int field; // the field the error names
    const char* reason;
};

class BrokenFields : public testing::TestWithParam<BrokenCase> {};

// Reads up to ten fields expecting a throw, then checks the named field, the reason, the file and
// the message form "path, field N: reason".
TEST_P(BrokenFields, ThrowAtTheField) {
    const BrokenCase& c = GetParam();
    TempFolder folder;
    const auto path = folder.write("broken.txt", c.bytes);
    FieldReader reader(path);
    try {
        for (int i = 0; i < 10; ++i) {
            reader.NextField();
        }
        FAIL() << "no error";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), c.field);
        EXPECT_NE(error.reason().find(c.reason), std::string::npos) << error.reason();
        EXPECT_EQ(error.file(), text::PathText(path));
        EXPECT_EQ(std::string(error.what()), text::PathText(path) + ", field " +
                                                 std::to_string(c.field) + ": " + error.reason());
    }
}

// Fields count from 1, so the unclosed quote after "a," is field 2, and a UTF-16 file shows up
// through its NUL bytes. For the bound, 25000 malformed bytes become 75000 bytes, 21846 become
// 65538, and 32769 windows-1251 bytes of two-byte characters become 65538, each past 65536.
INSTANTIATE_TEST_SUITE_P(
    Errors, BrokenFields,
    testing::Values(
        BrokenCase{"unclosedQuote", "a,\"bc,d\r\n", 2, "closing double quote"},
        BrokenCase{"nulInPlainField", "a\r\nb\0c"s, 2, "NUL byte"},
        BrokenCase{"nulInQuotedField", "\"\0\""s, 1, "NUL byte"},
        BrokenCase{"utf16File",
                   "\xFF\xFE"
                   "1\0,\0"s,
                   1, "NUL byte"},
        BrokenCase{"endlessLine", std::string(100000, 'x'), 1, "longer than 65536"},
        BrokenCase{"endlessQuotedField", "1,\"" + std::string(100000, 'x'), 2, "longer than 65536"},
        BrokenCase{"spacesInsideGrowTheField", "a" + std::string(70000, ' ') + "b", 1,
                   "longer than 65536"},
        BrokenCase{"endOfData", "1,2,3\r\n", 4, "ends before this field"},
        // With the UTF-8 mark each malformed byte becomes U+FFFD, three bytes: the
        // bound holds for the decoded text, not only for the bytes in the file.
        BrokenCase{"malformedUtf8GrowsPastTheBound",
                   "\xEF\xBB\xBF\"" + std::string(25000, '\xFF') + "\"", 1, "longer than 65536"},
        BrokenCase{"malformedUtf8PlainFieldGrowsPastTheBound",
                   "\xEF\xBB\xBF"
                   "1," +
                       std::string(21846, '\x80'),
                   2, "longer than 65536"},
        BrokenCase{"windows1251GrowsPastTheBound", "\"" + std::string(32769, '\xC0') + "\"", 1,
                   "longer than 65536"}),
    [](const auto& info) { return std::string(info.param.name); });

// A field of exactly MaxFieldBytes bytes plus its line break is read whole.
TEST(FieldReader, LongestFieldIsAccepted) {
    const std::string longest(FieldReader::MaxFieldBytes, 'x');
    EXPECT_EQ(ReadAll(longest + "\r\n").fields, std::vector<std::string>{"T:" + longest});
}

TEST(FieldReader, LongestDecodedFieldsAreAccepted) {
    // Each case decodes to just under or exactly MaxFieldBytes of UTF-8.
    const std::size_t threeByteChars = FieldReader::MaxFieldBytes / 3; // 21845
    const std::string replacements = [&] {
        std::string text;
        for (std::size_t i = 0; i < threeByteChars; ++i) {
            text += "\uFFFD";
        }
        return text;
    }();
    // The first two cases are a quoted and a plain field after the byte order mark; the third is
    // 32768 quoted windows-1251 bytes that decode to exactly 65536 bytes.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"\xEF\xBB\xBF\"" + std::string(threeByteChars, '\xFF') + "\"", replacements},
        {"\xEF\xBB\xBF" + std::string(threeByteChars, '\xFF'), replacements},
        {"\"" + std::string(FieldReader::MaxFieldBytes / 2, '\xC0') + "\"",
         [] {
             std::string text;
             for (std::size_t i = 0; i < FieldReader::MaxFieldBytes / 2; ++i) {
                 text += "А";
             }
             return text;
         }()},
    };
    for (const auto& c : cases) {
        const ReadResult result = ReadAll(c.bytes);
        ASSERT_EQ(result.fields.size(), 1u);
        EXPECT_LE(c.text.size(), FieldReader::MaxFieldBytes);
        // EXPECT_TRUE on the comparison keeps a failure from printing two strings near 65536 bytes
        // long; only the size is shown.
        EXPECT_TRUE(result.fields[0] == "T:" + c.text) << result.fields[0].size();
    }
}

// Spans are byte offsets into the file, end excluded: leading spaces and the byte order mark fall
// before begin, while trailing spaces, and for a quoted field the dropped text after the quote,
// fall inside, as {6, 13} shows. An Empty field gets an empty span, at the line break for a
// trailing comma ({14, 14}) and at the start of the next field for a blank line ({5, 5}).
TEST(FieldReader, SpansGiveWhereEachFieldLies) {
    using Span = std::pair<std::uint64_t, std::uint64_t>;
    const struct {
        std::string bytes;
        std::vector<Span> spans; // [begin, end) of each field in turn
    } cases[] = {
        {"1,22,333", {{0, 1}, {2, 4}, {5, 8}}},
        {"  1  ,\"a b\"x ,\r\n", {{2, 5}, {6, 13}, {14, 14}}},
        {"1\r\n\r\n2\n", {{0, 1}, {5, 5}, {5, 6}}},
        {"\xEF\xBB\xBF"
         "7,8",
         {{3, 4}, {5, 6}}},
        {std::string(20000, 'x') + "," + std::string(20000, 'y'),
         {{0, 20000}, {20001, 40001}}}, // across the buffer boundary
    };
    for (const auto& c : cases) {
        TempFolder folder;
        FieldReader reader(folder.write("spans.txt", c.bytes));
        for (const Span& expected : c.spans) {
            reader.NextField();
            const FieldReader::Span span = reader.lastFieldSpan();
            EXPECT_EQ(Span(span.begin, span.end), expected) << c.bytes.substr(0, 20);
        }
    }
}

// Once the end is reached every later call throws again, and failed calls do not raise fieldsRead.
TEST(FieldReader, EndOfDataRepeatsOnEveryLaterCall) {
    TempFolder folder;
    FieldReader reader(folder.write("one.txt", "1"));
    EXPECT_EQ(reader.NextField().number, 1);
    EXPECT_THROW(reader.NextField(), DatabaseError);
    EXPECT_THROW(reader.NextField(), DatabaseError);
    EXPECT_EQ(reader.fieldsRead(), 1);
}

// A file that cannot be opened fails in the constructor with field 0, and the message then has no
// field part, only "path: reason".
TEST(FieldReader, MissingFileIsAnErrorAtFieldZero) {
    TempFolder folder;
    const auto path = folder.path() / "missing.txt";
    try {
        FieldReader reader(path);
        FAIL() << "opened a missing file";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.field(), 0);
        EXPECT_EQ(error.file(), text::PathText(path));
        EXPECT_NE(error.reason().find("cannot be opened"), std::string::npos);
        EXPECT_EQ(std::string(error.what()), text::PathText(path) + ": " + error.reason());
    }
}

// The block covers both the constructor and the first read, either of which may be where a folder
// is refused.
TEST(FieldReader, FolderIsNotAFile) {
    TempFolder folder;
    EXPECT_THROW(
        {
            FieldReader reader(folder.path());
            reader.NextField();
        },
        DatabaseError);
}

TEST(FieldReader, DecodesWindows1251) {
    // "Светильник ЛПО, №1" and "Ёё" in windows-1251.
    const std::string bytes = "\"\xD1\xE2\xE5\xF2\xE8\xEB\xFC\xED\xE8\xEA \xCB\xCF\xCE, \xB9"
                              "1\"\r\n\xA8\xB8\r\n";
    EXPECT_EQ(ReadAll(bytes).fields, (std::vector<std::string>{"T:Светильник ЛПО, №1", "T:Ёё"}));
}

TEST(FieldReader, ReadsUtf8AfterByteOrderMark) {
    EXPECT_EQ(ReadAll("\xEF\xBB\xBF"
                      "Светильник,1.5\r\n")
                  .fields,
              (std::vector<std::string>{"T:Светильник", "N:1.5=1.500000"}));
}

// The mark alone leaves nothing to read, so the first call already reports the end of data.
TEST(FieldReader, ByteOrderMarkAloneHasNoFields) {
    EXPECT_TRUE(ReadAll("\xEF\xBB\xBF").fields.empty());
}

TEST(FieldReader, ByteOrderMarkOnlyAtTheStart) {
    // Further on, the same bytes are windows-1251 text.
    EXPECT_EQ(ReadAll("a,\xEF\xBB\xBF").fields, (std::vector<std::string>{"T:a", "T:п»ї"}));
}

// After the mark, the bad byte inside the first field and the cut-off sequence before the line
// break each become one U+FFFD.
TEST(FieldReader, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(ReadAll("\xEF\xBB\xBF"
                      "a\xFF"
                      "b,\xD0\r\n")
                  .fields,
              (std::vector<std::string>{"T:a\uFFFDb", "T:\uFFFD"}));
}

} // namespace
} // namespace zorvel
