#pragma once

#include <stdexcept>
#include <string>

namespace zorvel::text {

// A file that could not be read or used: which file, where in it (a line or a field, from 1; 0
// when no single place stands for the fault) and why, in English, for the person who has to
// mend the file. what() is the whole message as the thrower words it.
class FileError : public std::runtime_error {
public:
    FileError(std::string file, int line, std::string reason, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

} // namespace zorvel::text
