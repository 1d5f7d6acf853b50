#include "db/files/database_error.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel {
namespace {

// A database's error is a file error whose place is a field: the same file, place and reasons
// whichever of the two a caller catches.
TEST(DatabaseError, IsAFileErrorPlacedByField) {
    const DatabaseError error("Dbase/lamps.txt", 3,
                              text::Bilingual{"not a number", "это не число"});
    const text::FileError& fileError = error;
    EXPECT_EQ(fileError.file(), "Dbase/lamps.txt");
    EXPECT_EQ(fileError.line(), 3);
    EXPECT_EQ(error.field(), 3);
    EXPECT_EQ(fileError.reason(), "not a number");
    EXPECT_EQ(fileError.russianReason(), "это не число");
    EXPECT_STREQ(error.what(), "Dbase/lamps.txt, field 3: not a number");
    EXPECT_EQ(error.russianMessage(), "«Dbase/lamps.txt», поле 3: это не число");
}

TEST(DatabaseError, FieldZeroNamesTheFileOnly) {
    const DatabaseError error("zorvel.ini", 0, std::string("the file is empty"));
    EXPECT_STREQ(error.what(), "zorvel.ini: the file is empty");
    EXPECT_EQ(error.russianReason(), "");
    EXPECT_EQ(error.russianMessage(), "ошибка базы светильников: zorvel.ini: the file is empty");
}

// A message that names its files itself stands alone, in both languages.
TEST(DatabaseError, MessageWithoutFile) {
    const DatabaseError error(text::Bilingual{"the database is locked", "база занята"});
    EXPECT_EQ(error.file(), "");
    EXPECT_EQ(error.field(), 0);
    EXPECT_STREQ(error.what(), "the database is locked");
    EXPECT_EQ(error.russianMessage(), "база занята");

    const DatabaseError english(std::string("two types share Dbase/a.tbl"));
    EXPECT_STREQ(english.what(), "two types share Dbase/a.tbl");
    EXPECT_EQ(english.reason(), "two types share Dbase/a.tbl");
    EXPECT_EQ(english.russianMessage(), "ошибка базы светильников: two types share Dbase/a.tbl");
}

} // namespace
} // namespace zorvel
