#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

namespace zorvel {

// One field of a database text file.
struct Field {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    std::string text; // UTF-8; for a number, the field as written
    double number = 0; // the value of a number field; 0 otherwise

    bool isNumber() const { return kind == Kind::Number; }
};

// Reads a database text file one field at a time, front to back, streaming it. Fields are
// separated by a comma or a line break (CR, LF, CRLF); spaces before a field are skipped; a
// field that begins with a double quote is text up to the next quote. Text is decoded from
// windows-1251, or from UTF-8 when the file starts with a UTF-8 byte-order mark.
class FieldReader {
public:
    // Throws DatabaseError when the file does not exist or cannot be read.
    explicit FieldReader(const std::filesystem::path& path);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // The next field; throws DatabaseError (end of data) when the file has no more fields.
    Field NextField();

    // How many fields NextField has returned so far.
    int fieldsRead() const { return fieldsRead_; }

private:
    // implementation's own
    std::FILE* file_ = nullptr;
    std::string name_;
    int fieldsRead_ = 0;
};

} // namespace zorvel
