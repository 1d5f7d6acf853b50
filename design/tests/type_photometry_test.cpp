// A luminaire type's photometry found beside its table in the folder "Dbase" of a given
// database, read and prepared, and kept until its file changes.

#include "design/photometry_cache.h"
#include "design/type_photometry.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace zorvel::design {
namespace {

using zorvel::test::TempFolder;

// A EULUMDAT file of a downlight with three lamp sets, as the photometry's tests read it.
std::string DownlightBytes() {
    std::ifstream in(std::filesystem::path(ZORVEL_SOURCE_DIR) /
                         "photometry/tests/testdata/ldt_lamp_sets.ldt",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CatalogueRow TypeWithTable(const std::string& tableFile) {
    CatalogueRow type;
    type.DisplayName = "Светильник";
    type.TableFile = tableFile;
    return type;
}

TEST(TypePhotometry, FoundBesideTheTableInTheGivenDatabase) {
    const TempFolder database;
    const std::filesystem::path file = database.write("Dbase/DOWN.LDT", DownlightBytes());
    const CatalogueRow type = TypeWithTable("DOWN.TBL");

    const auto found = FindTypePhotometryFile(database.path(), type);
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(std::filesystem::equivalent(*found, file));
    EXPECT_FALSE(FindTypePhotometryFile(database.path(), TypeWithTable("OTHER.TBL")));

    const TypePhotometry photometry = LoadTypePhotometry(database.path(), type);
    ASSERT_TRUE(photometry.prepared.has_value());
    EXPECT_EQ(photometry.fileName, "DOWN.LDT");
    EXPECT_TRUE(photometry.problem.empty());
    EXPECT_EQ(photometry.prepared->data.lampSets.size(), 3u);
    EXPECT_EQ(photometry.polarCurves.gammas.size(), 181u); // every degree, 0 to 180
}

TEST(TypePhotometry, AFileThatCannotBeReadIsNamedAndNotUsed) {
    const TempFolder database;
    database.write("Dbase/DOWN.LDT", "not photometry\n");
    const TypePhotometry photometry =
        LoadTypePhotometry(database.path(), TypeWithTable("DOWN.TBL"));
    EXPECT_FALSE(photometry.prepared.has_value());
    EXPECT_FALSE(photometry.ugrTable.has_value());
    EXPECT_NE(photometry.problem.find("«DOWN.LDT»"), std::string::npos) << photometry.problem;
}

TEST(TypePhotometry, NoFileNoPhotometryAndNoProblem) {
    const TempFolder database;
    const TypePhotometry photometry =
        LoadTypePhotometry(database.path(), TypeWithTable("DOWN.TBL"));
    EXPECT_FALSE(photometry.prepared.has_value());
    EXPECT_TRUE(photometry.fileName.empty());
    EXPECT_TRUE(photometry.problem.empty());
    EXPECT_TRUE(photometry.polarCurves.gammas.empty());
}

TEST(TypePhotometryCache, KeptUntilTheFileOrTheDatabaseChanges) {
    const TempFolder database;
    const std::filesystem::path file = database.write("Dbase/DOWN.LDT", DownlightBytes());
    const CatalogueRow type = TypeWithTable("DOWN.TBL");
    TypePhotometryCache cache;

    const std::shared_ptr<const TypePhotometry> first = cache.For(database.path(), type);
    ASSERT_TRUE(first->prepared.has_value());
    EXPECT_EQ(cache.For(database.path(), type), first);

    // The same type in another database: that database's file.
    const TempFolder other;
    const std::shared_ptr<const TypePhotometry> elsewhere = cache.For(other.path(), type);
    EXPECT_NE(elsewhere, first);
    EXPECT_FALSE(elsewhere->prepared.has_value());

    const std::shared_ptr<const TypePhotometry> again = cache.For(database.path(), type);
    ASSERT_TRUE(again->prepared.has_value());
    database.write("Dbase/DOWN.LDT", "not photometry\n");
    const std::shared_ptr<const TypePhotometry> rewritten = cache.For(database.path(), type);
    EXPECT_NE(rewritten, again);
    EXPECT_FALSE(rewritten->prepared.has_value());

    std::filesystem::remove(file);
    const std::shared_ptr<const TypePhotometry> removed = cache.For(database.path(), type);
    EXPECT_FALSE(removed->prepared.has_value());
    EXPECT_TRUE(removed->problem.empty());

    cache.Clear();
    EXPECT_NE(cache.For(database.path(), type), removed);
}

// The file read elsewhere (the design window reads it on its worker thread): what Keep is
// handed is what the next lookups find, until the file changes.
TEST(TypePhotometryCache, ReadElsewhereAndKept) {
    const TempFolder database;
    database.write("Dbase/DOWN.LDT", DownlightBytes());
    const CatalogueRow type = TypeWithTable("DOWN.TBL");
    TypePhotometryCache cache;

    TypePhotometryCache::Lookup lookup = cache.Look(database.path(), type);
    EXPECT_EQ(lookup.kept, nullptr);
    const auto read =
        std::make_shared<const TypePhotometry>(LoadTypePhotometry(database.path(), type));
    cache.Keep(std::move(lookup), read);
    EXPECT_EQ(cache.Look(database.path(), type).kept, read);
    EXPECT_EQ(cache.For(database.path(), type), read);
    EXPECT_EQ(cache.Look(database.path(), TypeWithTable("OTHER.TBL")).kept, nullptr);

    database.write("Dbase/DOWN.LDT", "not photometry\n");
    EXPECT_EQ(cache.Look(database.path(), type).kept, nullptr);
}

} // namespace
} // namespace zorvel::design
