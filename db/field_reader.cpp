#include "db/field_reader.h"

#include "db/database_error.h"
#include "db/field_number.h"
#include "db/text_encoding.h"

#include <cerrno>
#include <limits>
#include <system_error>

namespace zorvel {

namespace {

bool IsSeparatorOrEnd(int c) {
    return c == ',' || c == '\r' || c == '\n' || c < 0;
}

bool HasHighBytes(const std::string& text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

} // namespace

FieldReader::FieldReader(const std::filesystem::path& path)
    : name_(PathText(path)), buffer_(new unsigned char[BufferBytes]) {
    errno = 0;
#ifdef _WIN32
    file_ = _wfopen(path.c_str(), L"rb");
#else
    file_ = std::fopen(path.c_str(), "rb");
#endif
    if (file_ == nullptr) {
        const int error = errno;
        std::string reason = "the file cannot be opened";
        if (error != 0) {
            reason += " (" + std::generic_category().message(error) + ")";
        }
        throw DatabaseError(name_, 0, reason);
    }
    try {
        fill();
    } catch (...) {
        std::fclose(file_);
        throw;
    }
    if (end_ >= 3 && buffer_[0] == 0xEF && buffer_[1] == 0xBB && buffer_[2] == 0xBF) {
        utf8_ = true;
        pos_ = 3;
    }
}

FieldReader::~FieldReader() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

void FieldReader::fill() {
    pos_ = 0;
    end_ = std::fread(buffer_.get(), 1, BufferBytes, file_);
    if (end_ == 0) {
        if (std::ferror(file_) != 0) {
            throw DatabaseError(name_, nextFieldNumber(), "the file cannot be read");
        }
        atEndOfFile_ = true;
    }
}

int FieldReader::peek() {
    if (pos_ < end_) {
        return buffer_[pos_];
    }
    if (atEndOfFile_) {
        return EndOfFile;
    }
    fill();
    return pos_ < end_ ? buffer_[pos_] : EndOfFile;
}

void FieldReader::fail(const std::string& reason) const {
    throw DatabaseError(name_, nextFieldNumber(), reason);
}

void FieldReader::append(Field& field, unsigned char byte) {
    if (byte == 0) {
        fail("the field holds a NUL byte; this is not a text file");
    }
    if (utf8_ || byte < 0x80) {
        field.text.push_back(static_cast<char>(byte));
    } else {
        AppendCp1251AsUtf8(field.text, byte);
    }
    if (field.text.size() > MaxFieldBytes) {
        fail("the field is longer than " + std::to_string(MaxFieldBytes) + " bytes");
    }
}

void FieldReader::readQuoted(Field& field) {
    advance(); // the opening quote
    for (;;) {
        const int c = peek();
        if (c == EndOfFile) {
            fail("the file ends before the closing double quote");
        }
        advance();
        if (c == '"') {
            break;
        }
        append(field, static_cast<unsigned char>(c));
    }
    while (!IsSeparatorOrEnd(peek())) { // whatever stands between the quote and the separator
        advance();
    }
    field.kind = Field::Kind::Text;
}

void FieldReader::readPlain(Field& field) {
    std::size_t spaces = 0; // spaces seen but not yet known to lie inside the field
    for (int c = peek(); !IsSeparatorOrEnd(c); c = peek()) {
        advance();
        if (c == ' ') {
            ++spaces;
            continue;
        }
        for (; spaces > 0; --spaces) {
            append(field, ' ');
        }
        append(field, static_cast<unsigned char>(c));
    }
    if (field.text.empty()) {
        field.kind = Field::Kind::Empty;
    } else if (const auto value = ReadFieldNumber(field.text)) {
        field.kind = Field::Kind::Number;
        field.number = *value;
    } else {
        field.kind = Field::Kind::Text;
    }
}

void FieldReader::skipSeparator() {
    const int c = peek();
    if (c == ',') {
        advance();
        afterComma_ = true;
    } else if (c == '\r') {
        advance();
        if (peek() == '\n') {
            advance();
        }
    } else if (c == '\n') {
        advance();
    }
}

int FieldReader::nextFieldNumber() const {
    return fieldsRead_ < std::numeric_limits<int>::max() ? fieldsRead_ + 1 : fieldsRead_;
}

void FieldReader::countField() {
    if (fieldsRead_ < std::numeric_limits<int>::max()) {
        ++fieldsRead_;
    }
}

Field FieldReader::NextField() {
    Field field;
    if (pendingEmpty_ > 0) {
        --pendingEmpty_;
        countField();
        return field;
    }
    if (afterComma_) {
        afterComma_ = false;
        while (peek() == ' ') {
            advance();
        }
    } else {
        // At the start of a line: the spaces and line breaks ahead are either blank lines
        // before the next field, each an empty field, or the end of the data.
        std::uint64_t lineBreaks = 0;
        for (;;) {
            const int c = peek();
            if (c == ' ') {
                advance();
            } else if (c == '\r') {
                advance();
                if (peek() == '\n') {
                    advance();
                }
                ++lineBreaks;
            } else if (c == '\n') {
                advance();
                ++lineBreaks;
            } else if (c == EndOfFile) {
                fail("the file ends before this field");
            } else {
                break;
            }
        }
        if (lineBreaks > 0) {
            pendingEmpty_ = lineBreaks - 1;
            countField();
            return field;
        }
    }
    if (peek() == '"') {
        readQuoted(field);
    } else {
        readPlain(field);
    }
    if (utf8_ && HasHighBytes(field.text)) {
        field.text = RepairUtf8(field.text);
    }
    skipSeparator();
    countField();
    return field;
}

} // namespace zorvel
