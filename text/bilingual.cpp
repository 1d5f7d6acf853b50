#include "text/bilingual.h"

#include <cerrno>

namespace zorvel::text {

Bilingual operator+(const Bilingual& first, const Bilingual& second) {
    return {first.english + second.english, first.russian + second.russian};
}

namespace {

// The Russian words for the error numbers a person can act on; empty for any other.
std::string RussianSystemError(int number) {
    switch (number) {
    case ENOSPC:
        return "на диске нет места";
#ifdef EDQUOT
    case EDQUOT:
        return "исчерпана дисковая квота";
#endif
    case EACCES:
    case EPERM:
        return "нет прав доступа";
    case EROFS:
        return "диск доступен только для чтения";
    case ENOENT:
        return "файл или папка не найдены";
    case EIO:
        return "ошибка ввода-вывода";
    default:
        return {};
    }
}

} // namespace

Bilingual SystemErrorText(const std::error_code& error) {
    const std::string english = error.message();
    const bool generic =
        error.category() == std::generic_category() || error.category() == std::system_category();
    std::string russian = generic ? RussianSystemError(error.value()) : std::string();
    if (russian.empty()) {
        russian = "ошибка файловой системы: " + english;
    }
    return {english, russian};
}

Bilingual UnexpectedFailure(const std::string& detail) {
    return {detail, "непредвиденная ошибка: " + detail};
}

} // namespace zorvel::text
