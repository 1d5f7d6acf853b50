#pragma once

#include <stdexcept>
#include <string>

namespace zorvel::importer {

// An import that could not be done, whatever step failed: which file (the photometric file, a
// database file or the database folder), where in it (the photometric file's line or the
// database file's field, from 1; 0 for the whole file) and why, in English. what() is the
// message as the failed step worded it, e.g. "lux.ies: line 3: tilt data in a separate file".
class ImportError : public std::runtime_error {
public:
    ImportError(std::string file, int line, std::string reason, const std::string& message);

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int line_;
    std::string reason_;
};

} // namespace zorvel::importer
