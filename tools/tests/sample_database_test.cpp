// Reads the committed sample database with the program's own readers and checks that it holds
// what the generator computed.
#include "tools/sample_database/sample_database.h"
#include "tools/sample_photometry/sample_luminaires.h"

#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorvel {
namespace {

const std::filesystem::path DataFolder = ZORVEL_SOURCE_DIR "/data";

TEST(SampleDatabase, CatalogueListsTheEightTypes) {
    const LuminaireCatalogue catalogue = LoadCatalogue(DataFolder);
    const auto luminaires = photometry::SampleLuminaires();
    ASSERT_EQ(catalogue.size(), luminaires.size());
    ASSERT_EQ(catalogue.size(), 8u);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(catalogue[i].DisplayName, luminaires[i].displayName);
        EXPECT_EQ(catalogue[i].TableFile, tools::TableFileName(luminaires[i]));
        EXPECT_EQ(catalogue[i].LampFile, tools::LampFileName(luminaires[i]));
        EXPECT_EQ(catalogue[i].PictureFile, tools::PictureFileName(luminaires[i]));
        EXPECT_DOUBLE_EQ(catalogue[i].AvgToMinRatio, luminaires[i].avgToMinRatio);
        EXPECT_TRUE(std::filesystem::is_regular_file(
            LuminaireFilePath(catalogue[i].PictureFile, DataFolder)))
            << catalogue[i].PictureFile;
    }
    // Decoded from windows-1251, quotes gone, the comma kept.
    EXPECT_EQ(catalogue[0].DisplayName, "Встраиваемый растровый, 4x18");
    EXPECT_DOUBLE_EQ(catalogue[4].AvgToMinRatio, 1.15);
}

TEST(SampleDatabase, LampListsReadBack) {
    const LuminaireCatalogue catalogue = LoadCatalogue(DataFolder);
    const auto luminaires = photometry::SampleLuminaires();
    ASSERT_EQ(catalogue.size(), luminaires.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const LampList lamps = ReadLampList(LuminaireFilePath(catalogue[i].LampFile, DataFolder));
        ASSERT_EQ(lamps.size(), luminaires[i].lamps.size()) << catalogue[i].DisplayName;
        for (std::size_t p = 0; p < lamps.size(); ++p) {
            EXPECT_EQ(lamps[p].LampName, luminaires[i].lamps[p].LampName);
            EXPECT_DOUBLE_EQ(lamps[p].LampFlux, luminaires[i].lamps[p].LampFlux);
        }
    }
    const LampList first = ReadLampList(LuminaireFilePath(catalogue[0].LampFile, DataFolder));
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].LampName, "Т8 18 Вт/840");
    EXPECT_DOUBLE_EQ(first[0].LampFlux, 1350);
}

TEST(SampleDatabase, TablesReadBackAsComputed) {
    const LuminaireCatalogue catalogue = LoadCatalogue(DataFolder);
    const auto luminaires = photometry::SampleLuminaires();
    ASSERT_EQ(catalogue.size(), luminaires.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const UtilTable table =
            ReadUtilTable(LuminaireFilePath(catalogue[i].TableFile, DataFolder));
        const FactorRows computed = photometry::ComputeFactorTable(luminaires[i]);
        for (int row = 0; row < UtilTableRows; ++row) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                // Stored to 1 / TableScale: the rounding error is at most half a step.
                EXPECT_NEAR(table.at(column, row), computed[row][column], 0.5 / TableScale + 1e-12)
                    << catalogue[i].DisplayName << " row " << row << " column " << column;
            }
            EXPECT_EQ(table.at(UtilFactorColumns, row), RowRoomIndex[row]);
        }
    }
}

} // namespace
} // namespace zorvel
