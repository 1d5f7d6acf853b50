#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorvel {

// A database file that cannot be used: which file, at which field (counted from 1; 0 when the
// file could not be opened at all) and why, in English for the person who maintains it.
// what() combines the three: "Dbase/lamps.txt, field 3: ..." or "zorvel.ini: ..." for field 0.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::string file, int field, std::string reason);

    const std::string& file() const { return file_; }
    int field() const { return field_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int field_;
    std::string reason_;
};

// A path as UTF-8 text for messages, with the platform's own separators.
std::string PathText(const std::filesystem::path& path);

} // namespace zorvel
