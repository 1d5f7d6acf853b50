#pragma once

#include "text/bilingual.h"

#include <stdexcept>
#include <string>

namespace zorvel::text {

// A file that could not be read or used: which file, where in it (a line or a field, from 1; 0
// when no single place stands for the fault) and why, for the person who has to mend the file:
// in English, and in Russian for the windows. what() is the whole message in English as the
// thrower words it. The program's errors about files are all of this family: a photometric
// file's (by line), a database's (by field) and an import's.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, Bilingual reason, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& reason() const { return reason_.english; }
    const std::string& russianReason() const { return reason_.russian; }

private:
    std::string file_;
    int line_;
    Bilingual reason_;
};

} // namespace zorvel::text
