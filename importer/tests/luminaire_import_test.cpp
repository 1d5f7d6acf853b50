// The import as a whole: what it reports is what the program's readers find in the database,
// and every failure comes as one ImportError naming the file, the line and the reason, with
// the database left byte for byte as it was.

#include "importer/import_error.h"
#include "importer/luminaire_import.h"

#include "db/check/photometric_file_check.h"
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"
#include "testsupport/folder_snapshot.h"
#include "testsupport/temp_folder.h"
#include "text/path_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

namespace zorvel::importer {
namespace {

using test::FileBytes;
using test::Snapshot;

const std::filesystem::path SourceDir = ZORVEL_SOURCE_DIR;
const std::filesystem::path LampSetsLdt = SourceDir / "photometry/tests/testdata/ldt_lamp_sets.ldt";

// The first bytes of a JPEG file: enough for the database to take it as a picture.
const std::string StandInJpeg("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);

std::string StandInPicture(const photometry::PolarCurves& curves) {
    return curves.gammas.size() == 181 ? StandInJpeg : std::string();
}

std::string NoPicture(const photometry::PolarCurves&) {
    return {};
}

// A copy of the bundled database in a folder of its own.
class DatabaseCopy {
public:
    DatabaseCopy() {
        std::filesystem::copy(SourceDir / "data" / "zorvel.ini", path() / "zorvel.ini");
        std::filesystem::copy(SourceDir / "data" / "Dbase", path() / "Dbase",
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path path() const { return folder_.path(); }
    const test::TempFolder& folder() const { return folder_; }

private:
    test::TempFolder folder_;
};

TEST(ImportLuminaireType, ReportsWhatTheProgramReadsBack) {
    const DatabaseCopy database;
    ImportRequest request;
    request.photometricFile = LampSetsLdt;
    request.avgToMinRatio = 1.25;
    const ImportedType imported = ImportLuminaireType(database.path(), request, StandInPicture);

    const LuminaireCatalogue catalogue = LoadCatalogue(database.path());
    ASSERT_EQ(imported.position.Number(), catalogue.size()); // the last type
    const CatalogueRow& row = catalogue.back();
    // The EULUMDAT company line and luminaire number.
    EXPECT_EQ(imported.displayName, "Zorvel test fixture ZT-ldt_lamp_sets");
    EXPECT_EQ(row.DisplayName, imported.displayName);
    EXPECT_EQ(row.AvgToMinRatio, 1.25);
    EXPECT_EQ(row.TableFile, imported.tableFile);
    EXPECT_EQ(row.LampFile, imported.lampFile);
    EXPECT_EQ(row.PictureFile, imported.pictureFile);
    // The photometric file is kept beside the table, byte for byte.
    const auto kept = KeptPhotometricFiles(database.path(), row.TableFile);
    ASSERT_EQ(kept.size(), 1U);
    EXPECT_EQ(text::PathText(kept[0].filename()), imported.photometricFile);
    EXPECT_EQ(FileBytes(kept[0]), FileBytes(LampSetsLdt));

    // A second import of the same file is refused, unless asked for again.
    const auto before = Snapshot(database.path());
    EXPECT_THROW(ImportLuminaireType(database.path(), request, StandInPicture), ImportError);
    EXPECT_EQ(Snapshot(database.path()), before);
    request.again = true;
    EXPECT_EQ(ImportLuminaireType(database.path(), request, StandInPicture).position.index,
              imported.position.index + 1);

    const LampList lamps = ReadLampList(LuminaireFilePath(row.LampFile, database.path()));
    ASSERT_EQ(lamps.size(), imported.lamps.size());
    ASSERT_EQ(lamps.size(), 3u); // one lamp per lamp set of the file
    for (std::size_t i = 0; i < lamps.size(); ++i) {
        EXPECT_EQ(lamps[i].LampName, imported.lamps[i].LampName);
        EXPECT_EQ(lamps[i].LampFlux, imported.lamps[i].LampFlux);
    }
    const UtilTable table = ReadUtilTable(LuminaireFilePath(row.TableFile, database.path()));
    for (int tableRow = 0; tableRow < UtilTableRows; ++tableRow) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            const auto r = static_cast<std::size_t>(tableRow);
            const auto c = static_cast<std::size_t>(column);
            EXPECT_NEAR(table.at(column, tableRow), imported.factors[r][c], 0.0005 + 1e-12);
        }
    }
    EXPECT_EQ(FileBytes(LuminaireFilePath(row.PictureFile, database.path())), StandInJpeg);
}

TEST(ImportLuminaireType, EveryFailureNamesFileLineAndReason) {
    const std::string ldt = FileBytes(LampSetsLdt);
    const struct {
        const char* what;
        const char* fileName; // written into the test's folder
        std::string bytes;
        std::optional<std::string> name;
        bool picture;
        const char* file; // the file the error names: "lux.*", or "" for the database folder
        int line;
        const char* reason;
        const char* russianReason; // the start of the Russian one, for the windows
    } cases[] = {
        {"a tilt file", "lux.ies",
         "IESNA:LM-63-2002\r\n[LUMINAIRE]X\r\nTILT=lamp.tlt\r\n1 1000 1 3 1 1 2 0 0 0\r\n",
         std::nullopt, true, "lux.ies", 3, "tilt data in a separate file",
         "данные наклона в отдельном файле"},
        {"cut short", "lux.ldt", ldt.substr(0, ldt.size() / 3), std::nullopt, true, "lux.ldt", -1,
         "", ""},
        {"no picture", "lux.ldt", ldt, std::nullopt, false, "lux.ldt", 0,
         "the picture cannot be encoded as JPEG",
         "рисунок светильника не удаётся сохранить в формате JPEG"},
        {"a name windows-1251 cannot hold", "lux.ldt", ldt, std::string("Ÿ"), true, "", 0,
         "has no place in the windows-1251 code page",
         "«Ÿ»: в нём есть символ, которого нет в кодовой странице windows-1251"},
    };
    for (const auto& c : cases) {
        const DatabaseCopy database;
        const auto file =
            database.folder().write(std::filesystem::path("in") / c.fileName, c.bytes);
        const auto before = Snapshot(database.path() / "Dbase");
        const auto catalogue = FileBytes(database.path() / "zorvel.ini");
        ImportRequest request;
        request.photometricFile = file;
        request.name = c.name;
        try {
            ImportLuminaireType(database.path(), request,
                                c.picture ? PictureMaker(StandInPicture) : PictureMaker(NoPicture));
            ADD_FAILURE() << c.what << ": imported";
        } catch (const ImportError& error) {
            const std::string named = std::string(c.file).empty()
                                          ? database.path().string()
                                          : (file.parent_path() / c.file).string();
            EXPECT_EQ(error.file(), named) << c.what;
            if (c.line >= 0) {
                EXPECT_EQ(error.line(), c.line) << c.what;
            } else {
                EXPECT_GT(error.line(), 0) << c.what; // where the file ends too early
            }
            EXPECT_NE(error.reason().find(c.reason), std::string::npos) << c.what;
            EXPECT_NE(std::string(error.what()).find(error.reason()), std::string::npos) << c.what;
            EXPECT_FALSE(error.russianReason().empty()) << c.what;
            EXPECT_TRUE(error.russianReason().starts_with(c.russianReason))
                << c.what << ": " << error.russianReason();
        }
        EXPECT_EQ(Snapshot(database.path() / "Dbase"), before) << c.what;
        EXPECT_EQ(FileBytes(database.path() / "zorvel.ini"), catalogue) << c.what;
    }
}

} // namespace
} // namespace zorvel::importer
