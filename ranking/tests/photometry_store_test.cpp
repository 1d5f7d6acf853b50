#include "ranking/photometry_store.h"

#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zorvel::ranking {
namespace {

std::string BundledLdt() {
    std::ifstream file(std::filesystem::path(ZORVEL_SOURCE_DIR) / "data/Dbase/LED600.LDT",
                       std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

CatalogueRow Type(const std::string& table) {
    return CatalogueRow{"Тип", table, "A.LMP", "A.JPG", 1.1};
}

TEST(PhotometryStore, ReadsATypeOnceAndAgainWhenItsFileChanges) {
    test::TempFolder folder;
    const std::string ldt = BundledLdt();
    ASSERT_FALSE(ldt.empty());
    folder.write("Dbase/P.LDT", ldt);
    PhotometryStore store;
    store.BeginRound();
    const auto first = store.For(folder.path(), Type("P.TBL"));
    ASSERT_TRUE(first->prepared.has_value());
    EXPECT_TRUE(first->ugrTable.has_value());
    EXPECT_EQ(store.For(folder.path(), Type("P.TBL")), first); // kept, not read again
    // Two types sharing one file share its photometry.
    EXPECT_EQ(store.For(folder.path(), CatalogueRow{"Другой", "P.TBL", "B.LMP", "B.JPG", 1.2}),
              first);

    folder.write("Dbase/P.LDT", ldt + "\r\n"); // rewritten: another size
    const auto second = store.For(folder.path(), Type("P.TBL"));
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->prepared.has_value());
}

TEST(PhotometryStore, ATypeWithoutAFileHasNoPhotometryAndABrokenFileSaysWhy) {
    test::TempFolder folder;
    folder.write("Dbase/BAD.LDT", "not a photometric file\r\n");
    PhotometryStore store;
    const auto none = store.For(folder.path(), Type("NONE.TBL"));
    EXPECT_FALSE(none->prepared.has_value());
    EXPECT_TRUE(none->problem.empty());
    const auto bad = store.For(folder.path(), Type("BAD.TBL"));
    EXPECT_FALSE(bad->prepared.has_value());
    EXPECT_FALSE(bad->problem.empty());
}

TEST(PhotometryStore, FindsTheFilesOfTheRoundsListingAsTheDatabaseWould) {
    test::TempFolder folder;
    const std::string ldt = BundledLdt();
    folder.write("Dbase/lower.ldt", ldt);                   // another letter case than the table's
    folder.write("Dbase/BOTH.IES", "IESNA:LM-63-2002\r\n"); // after the EULUMDAT file
    folder.write("Dbase/BOTH.LDT", ldt);
    folder.write("Dbase/BROKEN.IES", "IESNA:LM-63-2002\r\n");
    for (const bool listed : {false, true}) {
        SCOPED_TRACE(listed);
        PhotometryStore store;
        store.BeginRound(listed ? folder.path() : std::filesystem::path());
        for (const char* table : {"LOWER.TBL", "BOTH.TBL", "BROKEN.TBL", "NONE.TBL"}) {
            SCOPED_TRACE(table);
            const design::TypePhotometry direct =
                design::LoadTypePhotometry(folder.path(), Type(table));
            const auto kept = store.For(folder.path(), Type(table));
            EXPECT_EQ(kept->fileName, direct.fileName);
            EXPECT_EQ(kept->prepared.has_value(), direct.prepared.has_value());
            EXPECT_EQ(kept->problem, direct.problem);
        }
    }
}

TEST(PhotometryStore, PruneForgetsWhatTheLastRoundDidNotAskFor) {
    test::TempFolder folder;
    const std::string ldt = BundledLdt();
    folder.write("Dbase/P.LDT", ldt);
    folder.write("Dbase/Q.LDT", ldt);
    PhotometryStore store;
    store.BeginRound();
    store.For(folder.path(), Type("P.TBL"));
    store.For(folder.path(), Type("Q.TBL"));
    EXPECT_EQ(store.Size(), 2u);
    store.BeginRound();
    store.For(folder.path(), Type("Q.TBL"));
    store.Prune();
    EXPECT_EQ(store.Size(), 1u);
}

} // namespace
} // namespace zorvel::ranking
