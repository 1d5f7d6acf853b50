// The display name and lamps of a type made from a photometric file.

#include "importer/import_error.h"
#include "importer/type_draft.h"

#include <gtest/gtest.h>

#include <string>

using namespace zorvel::importer;
using zorvel::photometry::LampSet;
using zorvel::photometry::PhotometricData;

namespace {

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
        {"a lamp type in capitals, readable and cut at a word",
         Data({{1, "ONE HUNDRED TWENTY WHITE LED, VERTICAL BASE-UP POSITION", 2000}}, false),
         2000,
         std::nullopt,
         "Panel P-600",
         {{"One hundred twenty white LED, vertical", 2000}}},
    };
    for (const auto& c : cases) {
        const TypeDraft draft = DraftType(c.data, c.luminaireFlux, {c.name, {}}, "file");
        EXPECT_EQ(draft.displayName, c.displayName) << c.what;
        ASSERT_EQ(draft.lamps.size(), c.lamps.size()) << c.what;
        for (std::size_t i = 0; i < c.lamps.size(); ++i) {
            EXPECT_EQ(draft.lamps[i].LampName, c.lamps[i].LampName) << c.what;
            EXPECT_DOUBLE_EQ(draft.lamps[i].LampFlux, c.lamps[i].LampFlux) << c.what;
        }
    }
}

TEST(DraftType, TheGivenLampNameNamesEveryLamp) {
    const TypeDraft draft = DraftType(Data({{2, "T5", 2000}, {1, "LED", 90}}, false), 2090,
                                      {std::nullopt, std::string("ЛЛ 28 Вт")}, "file");
    ASSERT_EQ(draft.lamps.size(), 2U);
    EXPECT_EQ(draft.lamps[0].LampName, "ЛЛ 28 Вт");
    EXPECT_EQ(draft.lamps[1].LampName, "ЛЛ 28 Вт");
}

std::string Repeated(const std::string& part, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += part;
    }
    return text;
}

TEST(DraftType, DisplayNameFromManufacturerAndCatalogueNumber) {
    const struct {
        const char* what;
        std::string manufacturer, name, number;
        std::string expected;
    } cases[] = {
        {"makerAndNumber", "Acme Lighting", "Panel", "P-600", "Acme Lighting P-600"},
        {"addressAfterTheComma", "Acme GmbH, Hauptstr. 5, Berlin", "Panel", "P-600",
         "Acme GmbH P-600"},
        {"bareNumberTakesTheName", "Acme", "Downlight", "3", "Acme Downlight 3"},
        {"noMaker", "", "Panel", "P-600", "Panel P-600"},
        {"onlyABareNumber", "", "", "3", "sample-file"},
        {"nothing", "", " \t", "", "sample-file"},
        {"nameOnly", "", "Name", "", "Name"},
        {"makerOnlyTakesTheFileName", "Acme", "", "", "Acme sample-file"},
        {"numberOnly", "", "", "No. 7", "No. 7"},
        {"quotesAndAccents", "Société \"Lux\"", "", "L-1", "Societe 'Lux' L-1"},
        {"latin1Garbled", "Acme", "Leuchte \uFFFD", "12", "Acme 12"},
        // The number stays whole; what stands before it is cut at a word.
        {"longMaker", std::string(30, 'm') + " " + std::string(60, 'n'), "", "PRT70/480",
         std::string(30, 'm') + " PRT70/480"},
        {"numberAloneTooLong", "Acme", "", Repeated("PRT70/480 ", 10),
         Repeated("PRT70/480 ", 7) + "PRT70/480"},
    };
    for (const auto& c : cases) {
        PhotometricData data = Data({{1, "L", 100}}, false);
        data.manufacturer = c.manufacturer;
        data.luminaireName = c.name;
        data.luminaireNumber = c.number;
        EXPECT_EQ(DraftType(data, 100, {}, "sample-file").displayName, c.expected) << c.what;
    }
}

TEST(DraftType, TextsWindows1251CannotHoldAreRefusedNamingTheCharacter) {
    const struct {
        const char* what;
        std::string number, lamp, option, russian;
    } cases[] = {
        {"displayName", "Łuk-1", "LED", "--name",
         "название типа «Panel Łuk-1» содержит символ «Ł», которого нет в кодовой странице базы "
         "(windows-1251)"},
        {"lampName", "P-1", "LED 光", "--lamp",
         "название лампы «LED 光» содержит символ «光», которого нет в кодовой странице базы "
         "(windows-1251)"},
    };
    for (const auto& c : cases) {
        PhotometricData data = Data({{1, c.lamp, 100}}, false);
        data.luminaireNumber = c.number;
        try {
            DraftType(data, 100, {}, "file");
            ADD_FAILURE() << c.what << " was taken";
        } catch (const ImportError& error) {
            EXPECT_NE(std::string(error.what()).find(c.option), std::string::npos) << error.what();
            EXPECT_EQ(error.russianReason(), c.russian);
        }
        // Given names take their place.
        EXPECT_NO_THROW(DraftType(data, 100, {std::string("Имя"), std::string("Лампа")}, "file"));
    }
}

} // namespace
