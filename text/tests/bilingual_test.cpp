#include "text/bilingual.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace zorvel::text {
namespace {

TEST(Bilingual, JoinsEachLanguageWithItsOwn) {
    const Bilingual joined = Bilingual{"luminous flux", "световой поток"} +
                             Bilingual{" of lamp set 2", " набора ламп 2"};
    EXPECT_EQ(joined.english, "luminous flux of lamp set 2");
    EXPECT_EQ(joined.russian, "световой поток набора ламп 2");
}

// The common failures of a disk in Russian; the English text stays the system's own.
TEST(Bilingual, SystemErrorsInRussian) {
    struct Case {
        int number;
        std::string russian;
    };
    const Case cases[] = {
        {ENOSPC, "на диске нет места"},
        {EDQUOT, "исчерпана дисковая квота"},
        {EACCES, "нет прав доступа"},
        {EPERM, "нет прав доступа"},
        {EROFS, "диск доступен только для чтения"},
        {ENOENT, "файл или папка не найдены"},
        {EIO, "ошибка ввода-вывода"},
    };
    for (const Case& c : cases) {
        for (const std::error_category* category :
             {&std::generic_category(), &std::system_category()}) {
            const std::error_code code(c.number, *category);
            const Bilingual text = SystemErrorText(code);
            EXPECT_EQ(text.russian, c.russian) << code.message();
            EXPECT_EQ(text.english, code.message());
        }
    }
}

// Any other cause still reaches the user: a Russian lead-in with the system's English words.
TEST(Bilingual, OtherSystemErrorsKeepTheEnglishDetail) {
    const std::error_code busy(EBUSY, std::generic_category());
    EXPECT_EQ(SystemErrorText(busy).russian, "ошибка файловой системы: " + busy.message());

    const std::filesystem::path missing =
        std::filesystem::path(::testing::TempDir()) / "zorvel-no-such-folder" / "file";
    try {
        (void)std::filesystem::file_size(missing);
        ADD_FAILURE() << missing << " has a size";
    } catch (const std::filesystem::filesystem_error& error) {
        EXPECT_EQ(SystemErrorText(error.code()).russian, "файл или папка не найдены");
    }
}

// A failure nobody foresaw keeps its English detail in both languages, led in in Russian.
TEST(Bilingual, UnexpectedFailureLeadsInTheEnglishDetail) {
    const Bilingual text = UnexpectedFailure("bad_alloc");
    EXPECT_EQ(text.english, "bad_alloc");
    EXPECT_EQ(text.russian, "непредвиденная ошибка: bad_alloc");
}

} // namespace
} // namespace zorvel::text
