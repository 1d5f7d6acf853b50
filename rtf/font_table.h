#pragma once

#include "rtf/document.h"
#include "rtf/keywords.h"
#include "rtf/text_encoding.h"

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorvel::rtf::detail {

// The font table (\fonttbl) as it is read, and the byte decoder of each font for the text
// that uses it.
class FontTable {
public:
    // Applies a word inside the table: \fN starts an entry, \fcharsetN and \cpgN describe
    // it. Other words change nothing.
    void ApplyWord(const ControlWord& word);
    // Adds a character to the name of the entry being read; ';' ends the name.
    void AddToName(char32_t codePoint);
    // Adds a byte of a name, in the code page of the entry's character set.
    void AddNameByte(unsigned char byte, int documentCodePage);
    // The table's group is closed: a name left without its ';' ends here.
    void EndNames() { nameOpen_ = false; }

    // The decoder for text in font `number`; an unknown font reads in the document's code
    // page.
    const ByteDecoder& DecoderOf(int number, int documentCodePage);

    // The entries, names trimmed and code pages and symbol fonts settled.
    std::vector<Font> Finish(int documentCodePage);

private:
    void BeginEntry(int number);

    std::vector<Font> fonts_;
    std::unordered_map<int, std::size_t> index_; // font number -> index in fonts_
    std::optional<std::size_t> entry_;           // the entry being read
    bool nameOpen_ = false;

    // The last decoder made, for the font and document code page it was made for.
    ByteDecoder decoder_{1252, ByteMapping::CodePage};
    int decoderFont_ = 0;
    int decoderCodePage_ = 0;
    bool decoderValid_ = false;
};

} // namespace zorvel::rtf::detail
