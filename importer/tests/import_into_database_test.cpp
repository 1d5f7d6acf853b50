// The import into a user's database, one policy for the window and the command line: the
// database is made from the bundled one when its folder holds none, brought up to date when it
// follows the bundled one, and no file goes in when either fails.

#include "importer/import_into_database.h"

#include "db/bundled/bundled_links.h"
#include "db/bundled/database_copy.h"
#include "db/files/catalogue.h"
#include "db/files/database_text.h"
#include "testsupport/folder_snapshot.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel::importer {
namespace {

const std::filesystem::path SourceDir = ZORVEL_SOURCE_DIR;
const std::filesystem::path GoodLdt = SourceDir / "photometry/tests/testdata/ldt_lamp_sets.ldt";
const std::filesystem::path BundledCatalogue = SourceDir / "data" / "zorvel.ini";

std::string JpegStandIn(const photometry::PolarCurves&) {
    return std::string("\xFF\xD8\xFF\xE0\0\x10JFIF\0", 11);
}

std::vector<ImportRequest> Requests(const std::vector<std::filesystem::path>& files) {
    std::vector<ImportRequest> requests;
    for (const auto& file : files) {
        ImportRequest request;
        request.photometricFile = file;
        requests.push_back(request);
    }
    return requests;
}

class ImportIntoDatabaseTest : public testing::Test {
protected:
    ImportIntoDatabaseTest() {
        std::filesystem::copy(SourceDir / "data", bundled(),
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path bundled() const { return root_.path() / "bundled"; }
    Database database() const { return {root_.path() / "user", bundled()}; }
    std::filesystem::path broken() const {
        return root_.write("broken.ldt", "not a photometric file\n");
    }

    test::TempFolder root_;
};

TEST_F(ImportIntoDatabaseTest, AFolderWithoutACatalogueGetsTheBundledDatabaseFirst) {
    std::filesystem::create_directory(database().folder); // there, but holding no database
    const DatabaseImport done =
        ImportIntoDatabase(database(), Requests({broken(), GoodLdt}), JpegStandIn);
    EXPECT_TRUE(done.databaseCreated);
    EXPECT_FALSE(done.bundledUpdated);
    ASSERT_EQ(done.files.size(), 2U);
    EXPECT_FALSE(done.files[0].read);
    ASSERT_TRUE(done.files[0].refusal);
    EXPECT_EQ(done.files[0].cause, RefusalCause::File);
    ASSERT_TRUE(done.files[1].added);
    const std::size_t bundledTypes = LoadCatalogue(bundled()).size();
    EXPECT_EQ(done.files[1].added->position.Number(), bundledTypes + 1);
    EXPECT_EQ(LoadCatalogue(database().folder).size(), bundledTypes + 1);
}

TEST_F(ImportIntoDatabaseTest, UnreadableFilesTouchNoFolder) {
    const DatabaseImport done = ImportIntoDatabase(database(), Requests({broken()}), JpegStandIn);
    EXPECT_FALSE(done.databaseCreated);
    EXPECT_FALSE(std::filesystem::exists(database().folder));
}

TEST_F(ImportIntoDatabaseTest, AFollowingDatabaseIsBroughtUpToDateBeforeTheTypeGoesIn) {
    CopyBundledDatabase(bundled(), database().folder);
    // The package drops its last type since.
    LuminaireCatalogue catalogue = LoadCatalogue(bundled());
    catalogue.pop_back();
    std::filesystem::remove(bundled() / CatalogueFileName);
    root_.write("bundled/zorvel.ini", CatalogueFileText(catalogue));

    const DatabaseImport done = ImportIntoDatabase(database(), Requests({GoodLdt}), JpegStandIn);
    EXPECT_FALSE(done.databaseCreated);
    EXPECT_TRUE(done.bundledUpdated);
    ASSERT_TRUE(done.files[0].added);
    EXPECT_EQ(done.files[0].added->position.Number(), catalogue.size() + 1);
}

TEST_F(ImportIntoDatabaseTest, AFailedUpdateRefusesEveryFileAndChangesNothing) {
    CopyBundledDatabase(bundled(), database().folder);
    const auto before = test::Snapshot(database().folder);
    Database gone = database();
    gone.bundledFolder = root_.path() / "no package"; // the package's folder is gone
    const DatabaseImport done =
        ImportIntoDatabase(gone, Requests({GoodLdt, broken()}), JpegStandIn);
    ASSERT_TRUE(done.files[0].refusal);
    EXPECT_EQ(done.files[0].cause, RefusalCause::Database);
    EXPECT_EQ(done.files[0].refusal->file(), database().folder.string());
    EXPECT_FALSE(done.files[0].refusal->russianReason().empty());
    EXPECT_EQ(done.files[1].cause, RefusalCause::File);
    EXPECT_EQ(test::Snapshot(database().folder), before);
}

TEST_F(ImportIntoDatabaseTest, TheSameFileAgainIsRefusedAsSuchUnlessAllowed) {
    ASSERT_TRUE(ImportIntoDatabase(database(), Requests({GoodLdt}), JpegStandIn).files[0].added);
    std::vector<ImportRequest> again = Requests({GoodLdt});
    const DatabaseImport refused = ImportIntoDatabase(database(), again, JpegStandIn);
    ASSERT_TRUE(refused.files[0].refusal);
    EXPECT_EQ(refused.files[0].cause, RefusalCause::SamePhotometry);
    EXPECT_EQ(std::string(refused.files[0].refusal->what()).find("--again"), std::string::npos);
    again[0].again = true;
    EXPECT_TRUE(ImportIntoDatabase(database(), again, JpegStandIn).files[0].added);
}

} // namespace
} // namespace zorvel::importer
