#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace zorvel {

// One field of a database text file.
struct Field {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    std::string text;  // UTF-8; for a number, the field as written
    double number = 0; // the value of a number field; 0 otherwise

    bool isNumber() const { return kind == Kind::Number; }
};

// Reads a database text file one field at a time, front to back, streaming it through a
// buffer of fixed size: memory does not grow with the size of the file.
//
// Fields:
// - Fields are separated by a comma or a line break. A line break is CR, LF or the pair
//   CR LF (one separator, not two); the three kinds may be mixed in one file.
// - Spaces (U+0020 only) in front of a field are skipped.
// - A field that begins with a double quote is text: everything up to the next double quote,
//   commas, spaces and line breaks included. Anything between the closing quote and the next
//   separator is skipped. A file that ends before the closing quote is an error.
// - Any other field runs up to the next separator, without the spaces in front of it. When it
//   reads wholly as a number (see ReadFieldNumber) it is a Number, otherwise Text. A quoted
//   field is always Text, even "12".
// - A field with nothing in it is Empty: between two commas, after a comma at the end of a
//   line or of the file, or a blank line (nothing but spaces) between two lines that hold
//   fields.
//
// The end of the data: a line break ends the line before it; it does not open a field by
// itself. So the file has no more fields when everything left in it is spaces and line
// breaks and the last separator read was a line break (or nothing was read yet). A final line
// break after the last field, or trailing blank lines, add no fields; a comma at the very end
// adds one empty field. An empty file has no fields.
//
// Text is decoded from windows-1251 to UTF-8, or, when the file begins with the UTF-8
// byte-order mark, read as UTF-8 with each malformed byte replaced by U+FFFD.
//
// Errors (DatabaseError, naming the file and the number of the field asked for): the file
// cannot be opened or read, a field is asked for after the end of the data, a field holds a
// NUL byte (the file is not text), a field is longer than MaxFieldBytes once decoded, or a
// quoted field has no closing quote.
class FieldReader {
public:
    // The longest field accepted, in bytes of UTF-8 once decoded (a windows-1251 letter
    // takes two or three, a malformed byte of a UTF-8 file three as U+FFFD): a bound on
    // memory for a file of one endless line. The bytes read from the file for one field are
    // bounded by the same number.
    static constexpr std::size_t MaxFieldBytes = 64 * 1024;

    // Throws DatabaseError when the file does not exist or cannot be read.
    explicit FieldReader(const std::filesystem::path& path);
    ~FieldReader();
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    // The next field; throws DatabaseError (end of data) when the file has no more fields.
    Field NextField();

    // How many fields NextField has returned so far.
    int fieldsRead() const { return fieldsRead_; }
    // Where the field that NextField returned last lies in the file, as byte offsets from the
    // start of the file (the byte-order mark included): from its first byte (an opening quote
    // included) to the byte after its last (anything between a closing quote and the
    // separator included). An empty field has begin == end. Lets a writer change or extend a
    // file in place while keeping every other byte.
    struct Span {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };
    Span lastFieldSpan() const { return lastSpan_; }
    // The file's name as given to the constructor, for error messages.
    const std::string& fileName() const { return name_; }

private:
    static constexpr int EndOfFile = -1;
    static constexpr std::size_t BufferBytes = 16 * 1024;

    int peek();
    void advance() { ++pos_; }
    void fill();
    [[noreturn]] void fail(const std::string& reason) const;
    bool buffered(); // false at the end of the file
    void checkLength(const Field& field, std::size_t more) const;
    void append(Field& field, const unsigned char* bytes, std::size_t count);
    void readQuoted(Field& field);
    void readPlain(Field& field);
    void endField(Field& field);
    void skipSeparator();
    int nextFieldNumber() const;
    void countField(); // saturates rather than overflows on absurdly long files

    std::uint64_t offset() const { return bufferStart_ + pos_; }

    std::FILE* file_ = nullptr;
    std::string name_;
    int fieldsRead_ = 0;
    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bufferStart_ = 0; // file offset of buffer_[0]
    Span lastSpan_;
    bool atEndOfFile_ = false;
    bool utf8_ = false;
    bool afterComma_ = false;        // the last separator read was a comma: a field follows
    std::uint64_t pendingEmpty_ = 0; // blank lines already passed that are still to be returned
};

} // namespace zorvel
