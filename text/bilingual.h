#pragma once

#include <string>
#include <system_error>

namespace zorvel::text {

// A text the program words in both its languages: English for the command line and the
// database's maintainer, Russian for the windows. Reasons of refused files and the names of the
// fields they compose are made as pairs where they arise, so that neither is ever translated
// from the other afterwards. The Russian text is empty only where nobody has worded it.
struct Bilingual {
    std::string english;
    std::string russian;
};

// Both languages joined: `first` followed by `second`, each in its own language.
Bilingual operator+(const Bilingual& first, const Bilingual& second);

// A failure of the file system by its error code: the system's English message, and the
// Russian one for the common causes (a full disk, no permission, a read-only disk, a missing
// file, an input/output error); else "ошибка файловой системы: " with the English message.
Bilingual SystemErrorText(const std::error_code& error);

// A failure that nobody has worded in Russian (a fault the program did not foresee): the English
// `detail`, and in Russian "непредвиденная ошибка: " followed by the same English detail.
Bilingual UnexpectedFailure(const std::string& detail);

} // namespace zorvel::text
