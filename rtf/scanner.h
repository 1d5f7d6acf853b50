#pragma once

#include "rtf/keywords.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace zorvel::rtf::detail {

// Reads the input byte by byte: control words with their parameters, control symbols, the
// digits of \'hh and stretches of plain text. Knows nothing of groups or destinations.
class Scanner {
public:
    explicit Scanner(std::string_view input) : in_(input) {}

    bool AtEnd() const { return pos_ >= in_.size(); }
    char Peek() const { return in_[pos_]; }
    // The next byte, consumed.
    unsigned char ReadByte() { return static_cast<unsigned char>(in_[pos_++]); }

    // After a backslash: true when a control word (a lower-case letter) follows rather
    // than a control symbol.
    bool AtControlWord() const;
    // A control word, with the space that ends it.
    ControlWord ReadControlWord();
    // The two hex digits after \' as a byte; nullopt when fewer than two follow (the
    // digits that do follow are consumed all the same).
    std::optional<unsigned char> ReadHexByte();
    // The data of a \binN: `length` bytes, or what is left of the input.
    void SkipBinary(int length);
    // Plain text up to the next special byte, consumed and dropped.
    void SkipText();
    // Printable ASCII (0x20..0x7F) up to the next special or other byte; may be empty.
    std::string_view ReadAscii();

private:
    std::string_view in_;
    std::size_t pos_ = 0;
};

} // namespace zorvel::rtf::detail
