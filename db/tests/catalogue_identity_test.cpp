// The same type after the catalogue changed on disk: found by its entry, else by its files.

#include "db/files/catalogue_identity.h"

#include <gtest/gtest.h>

namespace zorvel {
namespace {

const CatalogueRow A{"A", "A.TBL", "A.LMP", "A.JPG", 1.1};
const CatalogueRow B{"B", "B.TBL", "B.LMP", "B.JPG", 1.2};
const CatalogueRow C{"C", "C.TBL", "C.LMP", "C.JPG", 1.3};

TEST(PositionOfSameType, TheSameEntryWhereverItMoved) {
    EXPECT_EQ(PositionOfSameType(B, {A, B, C}), 1U);
    EXPECT_EQ(PositionOfSameType(B, {B, C}), 0U); // A removed
    EXPECT_EQ(PositionOfSameType(C, {A, B, C, A}), 2U);
}

TEST(PositionOfSameType, ARenamedTypeByItsFilesLetterCaseAside) {
    CatalogueRow renamed = B;
    renamed.DisplayName = "B2";
    renamed.AvgToMinRatio = 1.5;
    renamed.LampFile = "b.lmp";
    EXPECT_EQ(PositionOfSameType(B, {A, C, renamed}), 2U);
}

TEST(PositionOfSameType, TheExactEntryBeforeOneWithTheSameFiles) {
    CatalogueRow renamed = B;
    renamed.DisplayName = "B2";
    EXPECT_EQ(PositionOfSameType(B, {renamed, A, B}), 2U);
}

TEST(PositionOfSameType, AGoneTypeOrOneWithOtherFilesIsNone) {
    EXPECT_EQ(PositionOfSameType(B, {A, C}), std::nullopt);
    EXPECT_EQ(PositionOfSameType(B, {}), std::nullopt);
    CatalogueRow otherPicture = B;
    otherPicture.PictureFile = "A.JPG";
    EXPECT_EQ(PositionOfSameType(B, {A, otherPicture}), std::nullopt);
}

} // namespace
} // namespace zorvel
