/*
 * Splits RTF bytes into lexical pieces by moving one cursor, pos_, forward over an input view it
 * does not own. Each method consumes one kind of piece (a control word with its parameter and
 * ending space, the digits of a hex escape, binary data, or a stretch of text) and leaves pos_
 * just past it, so calls chain in input order. The read and skip methods stop at the end
 * themselves; Peek, ReadByte and AtControlWord index pos_ directly and need AtEnd to be false.
 */
#include "rtf/scanner.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace zorvel::rtf::detail {

namespace {

constexpr std::size_t kMaxWordLength = 32;      // longer control words are never known ones
constexpr std::int64_t kMaxParameter = INT_MAX; // larger parameters saturate

bool IsLetter(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The bytes that end a stretch of plain text: braces, backslash and line ends.
bool IsSpecialByte(unsigned char c) {
    return c == '\\' || c == '{' || c == '}' || c == '\r' || c == '\n';
}

} // namespace

bool Scanner::AtControlWord() const {
    return IsLetter(in_[pos_]);
}

ControlWord Scanner::ReadControlWord() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) {
        ++pos_;
    }
    const std::string_view name = in_.substr(start, pos_ - start);
    ControlWord word;
    bool negative = false;
    std::int64_t value = 0;
    // A '-' counts as a sign only when a digit follows, so in \li-x the minus stays unread. The
    // test pos_ + 1 < size keeps this look-ahead inside the input.
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    while (pos_ < in_.size() && IsDigit(in_[pos_])) {
        word.hasParameter = true;
        // Saturates rather than overflowing: once the value reaches INT_MAX, the next step is at
        // most INT_MAX * 10 + 9, which fits in int64 and is clamped back. So
        // \fs99999999999999999999 ends as INT_MAX, or -INT_MAX with a sign.
        value = std::min(value * 10 + (in_[pos_] - '0'), kMaxParameter);
        ++pos_;
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') {
        ++pos_; // the space that ends a control word is part of it
    }
    word.parameter = static_cast<int>(negative ? -value : value);
    word.info = name.size() <= kMaxWordLength ? FindKeyword(name) : KeywordInfo{};
    return word;
}

std::optional<unsigned char> Scanner::ReadHexByte() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos_ < in_.size()) {
        const int digit = HexValue(in_[pos_]);
        if (digit < 0) {
            break;
        }
        value = value * 16 + digit;
        ++digits;
        ++pos_;
    }
    if (digits < 2) {
        return std::nullopt;
    }
    return static_cast<unsigned char>(value);
}

void Scanner::SkipBinary(int length) {
    const std::size_t available = in_.size() - pos_;
    // A negative length counts as zero, and the clamp stops pos_ at the end: \bin5 with three
    // bytes left moves pos_ to the end of the input.
    pos_ += std::min(static_cast<std::size_t>(std::max(length, 0)), available);
}

void Scanner::SkipText() {
    while (pos_ < in_.size() && !IsSpecialByte(static_cast<unsigned char>(in_[pos_]))) {
        ++pos_;
    }
}

std::string_view Scanner::ReadAscii() {
    const std::size_t start = pos_;
    while (pos_ < in_.size()) {
        const auto c = static_cast<unsigned char>(in_[pos_]);
        if (c < 0x20 || c >= 0x80 || IsSpecialByte(c)) {
            break;
        }
        ++pos_;
    }
    return in_.substr(start, pos_ - start);
}

} // namespace zorvel::rtf::detail
