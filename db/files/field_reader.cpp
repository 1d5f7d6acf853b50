#include "db/files/field_reader.h"

#include "db/files/database_error.h"
#include "db/files/field_number.h"
#include "text/bilingual.h"
#include "text/code_pages.h"
#include "text/path_text.h"
#include "text/utf8.h"

#include <cerrno>
#include <cstring>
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
    : name_(text::PathText(path)), buffer_(new unsigned char[BufferBytes]) {
    errno = 0;
#ifdef _WIN32
    file_ = _wfopen(path.c_str(), L"rb");
#else
    file_ = std::fopen(path.c_str(), "rb");
#endif
    if (file_ == nullptr) {
        const int error = errno;
        text::Bilingual reason{"the file cannot be opened", "файл не открывается"};
        if (error != 0) {
            const text::Bilingual system =
                text::SystemErrorText(std::error_code(error, std::generic_category()));
            reason.english += " (" + system.english + ")";
            reason.russian += " (" + system.russian + ")";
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
    bufferStart_ += end_;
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

bool FieldReader::buffered() {
    if (pos_ < end_) {
        return true;
    }
    if (atEndOfFile_) {
        return false;
    }
    fill();
    return pos_ < end_;
}

void FieldReader::checkLength(const Field& field, std::size_t more) const {
    if (field.text.size() > MaxFieldBytes || more > MaxFieldBytes - field.text.size()) {
        fail("the field is longer than " + std::to_string(MaxFieldBytes) + " bytes");
    }
}

void FieldReader::append(Field& field, const unsigned char* bytes, std::size_t count) {
    if (std::memchr(bytes, 0, count) != nullptr) {
        fail("the field holds a NUL byte; this is not a text file");
    }
    checkLength(field, count);
    if (utf8_) {
        field.text.append(reinterpret_cast<const char*>(bytes), count);
        return;
    }
    const unsigned char* const stop = bytes + count;
    while (bytes < stop) {
        const unsigned char* ascii = bytes;
        while (ascii < stop && *ascii < 0x80) {
            ++ascii;
        }
        field.text.append(reinterpret_cast<const char*>(bytes),
                          static_cast<std::size_t>(ascii - bytes));
        for (bytes = ascii; bytes < stop && *bytes >= 0x80; ++bytes) {
            text::AppendWindows1251AsUtf8(field.text, *bytes);
        }
    }
    // A windows-1251 letter takes up to three bytes of UTF-8.
    checkLength(field, 0);
}

void FieldReader::readQuoted(Field& field) {
    advance(); // the opening quote
    for (;;) {
        if (!buffered()) {
            fail("the file ends before the closing double quote");
        }
        const unsigned char* begin = buffer_.get() + pos_;
        const auto* quote = static_cast<const unsigned char*>(std::memchr(begin, '"', end_ - pos_));
        const std::size_t count =
            quote != nullptr ? static_cast<std::size_t>(quote - begin) : end_ - pos_;
        append(field, begin, count);
        pos_ += count;
        if (quote != nullptr) {
            advance(); // the closing quote
            break;
        }
    }
    while (!IsSeparatorOrEnd(peek())) { // whatever stands between the quote and the separator
        advance();
    }
    field.kind = Field::Kind::Text;
}

void FieldReader::readPlain(Field& field) {
    // Spaces at the end of a stretch are held back as a count: they belong to the field only
    // if more of it follows, and a long run of them before a separator costs no memory.
    std::size_t spaces = 0;
    while (buffered()) {
        const unsigned char* const begin = buffer_.get() + pos_;
        const unsigned char* const stop = buffer_.get() + end_;
        const unsigned char* separator = begin;
        while (separator < stop && !IsSeparatorOrEnd(*separator)) {
            ++separator;
        }
        const unsigned char* contentEnd = separator;
        while (contentEnd > begin && contentEnd[-1] == ' ') {
            --contentEnd;
        }
        if (contentEnd > begin) {
            checkLength(field, spaces);
            field.text.append(spaces, ' ');
            spaces = 0;
            append(field, begin, static_cast<std::size_t>(contentEnd - begin));
        }
        spaces += static_cast<std::size_t>(separator - contentEnd);
        pos_ = static_cast<std::size_t>(separator - buffer_.get());
        if (separator < stop) {
            break;
        }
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
        lastSpan_ = {offset(), offset()};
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
            lastSpan_ = {offset(), offset()};
            countField();
            return field;
        }
    }
    const std::uint64_t begin = offset();
    if (peek() == '"') {
        readQuoted(field);
    } else {
        readPlain(field);
    }
    if (utf8_ && HasHighBytes(field.text)) {
        // Each malformed byte becomes U+FFFD, three bytes: the bound is on the decoded text.
        field.text = text::RepairUtf8(field.text);
        checkLength(field, 0);
    }
    lastSpan_ = {begin, offset()};
    skipSeparator();
    countField();
    return field;
}

} // namespace zorvel
