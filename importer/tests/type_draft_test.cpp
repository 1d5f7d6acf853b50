// The display name and lamps of a type made from a photometric file.

#include "importer/type_draft.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorvel::importer;
using zorvel::photometry::LampSet;
using zorvel::photometry::PhotometricData;

namespace {

TEST(FieldText, MadeFitForADatabaseField) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Downlight 2x26W", "Downlight 2x26W"},
        {"  padded  ", "padded"},
        {"say \"hi\"", "say 'hi'"},
        {"a\tb\r\nc", "a b c"},
        {"a   b", "a b"},
        {"bad \xff byte", "bad byte"},
        {"no\xC2\xA0"
         "break",
         "no break"},
        {"Öko-Leuchte für Büro, 2×28 W", "Oko-Leuchte fur Buro, 2x28 W"},
        {"Éclairage ÀÇÑØÞßæ÷ÿ", "Eclairage ACNOThssae/y"},
        {"Светильник №5 «Луч»", "Светильник №5 «Луч»"},
        {"esc\x1b[31m", "esc [31m"},
        {"c1\xC2\x85x", "c1 x"},
        {std::string(100, 'x'), std::string(MaxNameCharacters, 'x')},
        // Cut by characters, never inside one: 100 Cyrillic letters of two bytes each.
        {[] {
             std::string s;
             for (int i = 0; i < 100; ++i) {
                 s += "Ж";
             }
             return s;
         }(),
         [] {
             std::string s;
             for (std::size_t i = 0; i < MaxNameCharacters; ++i) {
                 s += "Ж";
             }
             return s;
         }()},
        {std::string(MaxNameCharacters - 1, 'x') + "  y", std::string(MaxNameCharacters - 1, 'x')},
        // A word cut in the middle goes, with a comma before it.
        {std::string(70, 'a') + ", " + std::string(20, 'b'), std::string(70, 'a')},
        // Not when that would leave less than half the name.
        {"ab " + std::string(100, 'c'), "ab " + std::string(MaxNameCharacters - 3, 'c')},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FieldText(c.in), c.out) << "in: " << c.in;
    }
}

PhotometricData Data(std::vector<LampSet> sets, bool absolute) {
    PhotometricData data;
    data.luminaireName = "Panel";
    data.luminaireNumber = "P-600";
    data.lampSets = std::move(sets);
    data.absolute = absolute;
    return data;
}

struct DraftCase {
    const char* what;
    PhotometricData data;
    double luminaireFlux;
    std::optional<std::string> name;
    std::string displayName;
    zorvel::LampList lamps;
};

TEST(DraftType, NamesAndLamps) {
    const DraftCase cases[] = {
        {"one set of two lamps",
         Data({{2, "T8 36W", 6700}}, false),
         6700,
         std::nullopt,
         "Panel P-600",
         {{"T8 36W", 3350}}},
        {"several sets",
         Data({{4, "T5 14W", 4800}, {1, "LED night", 90}}, false),
         4890,
         std::nullopt,
         "Panel P-600",
         {{"T5 14W", 1200}, {"LED night", 90}}},
        {"a set without a lamp type",
         Data({{1, "", 1000}}, false),
         1000,
         std::nullopt,
         "Panel P-600",
         {{"Лампа 1", 1000}}},
        {"absolute photometry: the luminaire's flux, whole lumens",
         Data({{1, "LED", 0}}, true),
         3412.5,
         std::nullopt,
         "Panel P-600",
         {{"LED", 3413}}},
        {"a third of a set's flux, whole lumens; small lamps in tenths",
         Data({{3, "A", 6700}, {3, "B", 95}}, false),
         6795,
         std::nullopt,
         "Panel P-600",
         {{"A", 2233}, {"B", 31.7}}},
        {"the given name wins, as typed",
         Data({{1, "LED", 2000}}, false),
         2000,
         std::string("  Моя панель \"A\""),
         "  Моя панель \"A\"",
         {{"LED", 2000}}},
    };
    for (const auto& c : cases) {
        const TypeDraft draft = DraftType(c.data, c.luminaireFlux, c.name, "file");
        EXPECT_EQ(draft.displayName, c.displayName) << c.what;
        ASSERT_EQ(draft.lamps.size(), c.lamps.size()) << c.what;
        for (std::size_t i = 0; i < c.lamps.size(); ++i) {
            EXPECT_EQ(draft.lamps[i].LampName, c.lamps[i].LampName) << c.what;
            EXPECT_DOUBLE_EQ(draft.lamps[i].LampFlux, c.lamps[i].LampFlux) << c.what;
        }
    }
}

TEST(DraftType, TheCatalogueNumberSurvivesALongName) {
    PhotometricData data = Data({{1, "L", 100}}, false);
    data.luminaireName = std::string(100, 'n');
    data.luminaireNumber = "PRT70/480";
    const std::string name = DraftType(data, 100, std::nullopt, "file").displayName;
    EXPECT_EQ(name, std::string(MaxNameCharacters - 10, 'n') + " PRT70/480");
    data.luminaireNumber = std::string(90, '7'); // the number alone is too long: cut too
    EXPECT_EQ(DraftType(data, 100, std::nullopt, "file").displayName,
              std::string(MaxNameCharacters, '7'));
}

TEST(DraftType, DisplayNameFallsBackToTheFileName) {
    const struct {
        const char* luminaireName;
        const char* number;
        const char* expected;
    } cases[] = {{"Name", "", "Name"},
                 {"", "No. 7", "No. 7"},
                 {"", "", "sample-file"},
                 {" \t", "", "sample-file"}};
    for (const auto& c : cases) {
        PhotometricData data = Data({{1, "L", 100}}, false);
        data.luminaireName = c.luminaireName;
        data.luminaireNumber = c.number;
        EXPECT_EQ(DraftType(data, 100, std::nullopt, "sample-file").displayName, c.expected);
    }
}

} // namespace
