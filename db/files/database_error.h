#pragma once

#include "text/bilingual.h"
#include "text/file_error.h"

#include <string>

namespace zorvel {

// Whatever goes wrong with a database, reading or changing it: a FileError whose place is a
// field (counted from 1; 0 when the problem is not about one field), with the reason in English
// for the person who maintains the database, and in Russian where the windows may show it
// (empty where nobody has worded it: a fault of a database file the program did not write).
// what() combines the three in English: "Dbase/lamps.txt, field 3: ..." or "zorvel.ini: ..."
// for field 0. A change that fails this way leaves the database as it was.
class DatabaseError : public text::FileError {
public:
    DatabaseError(std::string file, int field, std::string reason);
    DatabaseError(std::string file, int field, text::Bilingual reason);
    // A problem that no single file or field stands for (or whose message names the files
    // itself): no file, field 0, and what() is `message`.
    explicit DatabaseError(const std::string& message);
    explicit DatabaseError(const text::Bilingual& message);

    int field() const { return line(); }
    // The whole message in Russian, like what(): "«Dbase/lamps.txt», поле 3: ..."; where the
    // reason has no Russian text, "ошибка базы светильников: " and what().
    std::string russianMessage() const;
};

} // namespace zorvel
