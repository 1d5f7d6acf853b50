#pragma once

#include <stdexcept>
#include <string>

namespace zorvel {

// Whatever goes wrong with a database, reading or changing it: which file, at which field
// (counted from 1; 0 when the problem is not about one field) and why, in English for the
// person who maintains it. what() combines the three: "Dbase/lamps.txt, field 3: ..." or
// "zorvel.ini: ..." for field 0. A change that fails this way leaves the database as it was.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(std::string file, int field, std::string reason);
    // A problem that no single file or field stands for (or whose message names the files
    // itself): what() is `message`.
    explicit DatabaseError(const std::string& message);

    const std::string& file() const { return file_; }
    int field() const { return field_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_;
    int field_ = 0;
    std::string reason_;
};

} // namespace zorvel
