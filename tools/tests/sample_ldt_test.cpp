// Reads the committed EULUMDAT file of each sample type with the program's photometric reader
// and checks it against the type's committed lamp list and table.
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "photometry/factor_table.h"
#include "photometry/formats/photometric_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace zorvel {
namespace {

const std::filesystem::path DataFolder = ZORVEL_SOURCE_DIR "/data";

// The same stem as the type's table, with .LDT.
std::filesystem::path LdtOf(const CatalogueRow& row) {
    return LuminaireFilePath(
        std::filesystem::path(row.TableFile).replace_extension(".LDT").string(), DataFolder);
}

// One lamp set per lamp of the list, in its order, with its flux and a believable power; and
// a luminous opening.
TEST(SampleLdt, LampSetsAreTheLampList) {
    for (const CatalogueRow& row : LoadCatalogue(DataFolder)) {
        SCOPED_TRACE(row.DisplayName);
        const photometry::PhotometricData data = photometry::ReadPhotometricFile(LdtOf(row));
        EXPECT_EQ(data.luminaireName, row.DisplayName);
        const LampList lamps = ReadLampList(LuminaireFilePath(row.LampFile, DataFolder));
        ASSERT_EQ(data.lampSets.size(), lamps.size());
        for (std::size_t i = 0; i < lamps.size(); ++i) {
            EXPECT_EQ(data.lampSets[i].count, 1);
            EXPECT_EQ(data.lampSets[i].type, lamps[i].LampName);
            EXPECT_EQ(data.lampSets[i].flux, lamps[i].LampFlux);
            // Lamps with their gear give 40 (old tubes, mercury) to 150 lm/W (the best LEDs).
            const double efficacy = data.lampSets[i].flux / data.lampSets[i].watts;
            EXPECT_GE(efficacy, 40) << lamps[i].LampName;
            EXPECT_LE(efficacy, 150) << lamps[i].LampName;
        }
        EXPECT_GT(data.luminousArea.length, 0.1);
    }
}

// The factors computed from the file (flux code, as the bundled tables are made) are the
// stored ones to the last stored digit: the file and the table describe the same luminaire.
TEST(SampleLdt, FactorsAreTheStoredTable) {
    for (const CatalogueRow& row : LoadCatalogue(DataFolder)) {
        SCOPED_TRACE(row.DisplayName);
        const FactorRows computed = photometry::ComputeFactorTable(
            photometry::SummariseDistribution(photometry::ReadPhotometricFile(LdtOf(row))),
            photometry::DirectRatioMethod::FluxCode);
        const UtilTable stored = ReadUtilTable(LuminaireFilePath(row.TableFile, DataFolder));
        for (int r = 0; r < UtilTableRows; ++r) {
            for (int column = 0; column < UtilFactorColumns; ++column) {
                EXPECT_EQ(std::lround(computed[r][column] * TableScale),
                          std::lround(stored.at(column, r) * TableScale))
                    << "row " << r << " column " << column << ": " << computed[r][column];
            }
        }
    }
}

} // namespace
} // namespace zorvel
