// The program's start brings a user's database that follows the bundled one up to date, and
// starts all the same whatever stands in the way.

#include "app/bundled_follow.h"
#include "db/bundled/bundled_links.h"
#include "db/bundled/database_copy.h"
#include "db/files/catalogue.h"
#include "db/files/database_text.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zorvel {
namespace {

using test::TempFolder;

void WriteType(const TempFolder& bundled, const std::string& stem) {
    FactorRows factors{};
    for (auto& row : factors) {
        row.fill(0.5);
    }
    bundled.write("Dbase/" + stem + ".TBL", TableFileText(factors));
    bundled.write("Dbase/" + stem + ".LMP", LampListFileText({{"LED", 1000}}));
    bundled.write("Dbase/" + stem + ".JPG", "\xFF\xD8\xFF\xE0\x00\x10JFIF");
}

void WriteCatalogue(const TempFolder& bundled, const LuminaireCatalogue& rows) {
    bundled.write(CatalogueFileName, CatalogueFileText(rows));
}

const CatalogueRow TypeA{"A", "A.TBL", "A.LMP", "A.JPG", 1.1};
const CatalogueRow TypeB{"B", "B.TBL", "B.LMP", "B.JPG", 1.2};

// Starts the program's way: in `folder`, with `bundled` as the package's database.
void StartIn(const std::filesystem::path& folder, const std::filesystem::path& bundled) {
    FollowBundledDatabase(Database{folder, bundled});
}

struct StartCase {
    const char* name;
    bool madeFromBundled;  // the database holds the record of the bundled catalogue
    bool bundledIsMissing; // the package's folder is gone
    std::size_t typesAfter;
};

class ProgramStart : public testing::TestWithParam<StartCase> {};

TEST_P(ProgramStart, FollowsThePackageOnlyWhereItCan) {
    const StartCase& c = GetParam();
    TempFolder bundled;
    WriteType(bundled, "A");
    WriteCatalogue(bundled, {TypeA});
    TempFolder home;
    const std::filesystem::path user = home.path() / "zorvel";
    CopyBundledDatabase(bundled.path(), user);
    if (!c.madeFromBundled) {
        std::filesystem::remove(user / BundledRecordFileName);
        std::filesystem::remove(user / "Dbase/A.TBL"); // a database of the user's own
        home.write("zorvel/Dbase/A.TBL", "");
    }
    WriteType(bundled, "B");
    WriteCatalogue(bundled, {TypeA, TypeB});
    const std::filesystem::path bundledPath =
        c.bundledIsMissing ? bundled.path() / "gone" : bundled.path();
    EXPECT_NO_THROW(StartIn(user, bundledPath));
    EXPECT_EQ(LoadCatalogue(user).size(), c.typesAfter);
}

INSTANTIATE_TEST_SUITE_P(Starts, ProgramStart,
                         testing::Values(StartCase{"followsThePackage", true, false, 2},
                                         StartCase{"ownDatabase", false, false, 1},
                                         StartCase{"packageMissing", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zorvel
