/*
 * Builds the font table entry by entry as its words and name characters arrive, and hands out byte
 * decoders for text in a given font. An \fN opens an entry that later \fcharsetN, \cpgN and name
 * characters fill until a ';' or EndNames closes the name. DecoderOf keeps one cached decoder
 * keyed by font number and document code page, and every change to an entry clears decoderValid_
 * so the next call rebuilds it. Finish moves the entries out, so it comes last.
 */
#include "rtf/font_table.h"

#include "text/utf8.h"

#include <utility>

namespace zorvel::rtf::detail {

void FontTable::ApplyWord(const ControlWord& word) {
    switch (word.info.keyword) {
    case Keyword::Font:
        if (word.hasParameter) {
            BeginEntry(word.parameter);
        }
        return;
    case Keyword::FontCharset:
        // Before the first \fN there is no entry, so a stray \fcharsetN is dropped.
        if (entry_ && word.hasParameter) {
            fonts_[*entry_].charset = word.parameter;
            decoderValid_ = false;
        }
        return;
    case Keyword::FontCodePage:
        // \cpg0 or a negative page leaves codePage unset, and the charset decides it later.
        if (entry_ && word.hasParameter && word.parameter > 0) {
            fonts_[*entry_].codePage = word.parameter;
            decoderValid_ = false;
        }
        return;
    default:
        return;
    }
}

void FontTable::BeginEntry(int number) {
    entry_ = fonts_.size();
    Font font;
    font.number = number;
    fonts_.push_back(std::move(font));
    // A repeated font number adds a new entry and index_ is pointed at it, so DecoderOf uses the
    // later one.
    index_[number] = *entry_;
    nameOpen_ = true;
    decoderValid_ = false;
}

void FontTable::AddToName(char32_t codePoint) {
    if (!entry_ || !nameOpen_) {
        return;
    }
    if (codePoint == U';') {
        nameOpen_ = false;
        return;
    }
    if (codePoint >= 0x20) {
        text::AppendUtf8(fonts_[*entry_].name, codePoint);
        decoderValid_ = false;
    }
}

void FontTable::AddNameByte(unsigned char byte, int documentCodePage) {
    // The name's bytes follow the entry's character set; its \cpgN is not consulted here.
    const int codePage =
        entry_ ? CodePageOfCharset(fonts_[*entry_].charset, documentCodePage) : documentCodePage;
    AddToName(ByteDecoder(codePage, ByteMapping::CodePage).Decode(byte));
}

const ByteDecoder& FontTable::DecoderOf(int number, int documentCodePage) {
    // The decoder is rebuilt when an entry changed or when the font or document code page differs
    // from the cached ones; otherwise the same decoder is returned.
    if (!decoderValid_ || number != decoderFont_ || documentCodePage != decoderCodePage_) {
        decoder_ = ByteDecoder(documentCodePage, ByteMapping::CodePage);
        if (const auto it = index_.find(number); it != index_.end()) {
            const Font& font = fonts_[it->second];
            const int codePage = font.codePage > 0
                                     ? font.codePage
                                     : CodePageOfCharset(font.charset, documentCodePage);
            decoder_ = ByteDecoder(codePage, MappingOfFont(font.charset, font.name));
        }
        decoderFont_ = number;
        decoderCodePage_ = documentCodePage;
        decoderValid_ = true;
    }
    return decoder_;
}

std::vector<Font> FontTable::Finish(int documentCodePage) {
    for (Font& font : fonts_) {
        while (!font.name.empty() && font.name.back() == ' ') {
            font.name.pop_back();
        }
        const std::size_t first = font.name.find_first_not_of(' ');
        font.name.erase(0, first == std::string::npos ? font.name.size() : first);
        if (font.codePage <= 0) {
            font.codePage = CodePageOfCharset(font.charset, documentCodePage);
        }
        font.symbolic = MappingOfFont(font.charset, font.name) != ByteMapping::CodePage;
    }
    return std::move(fonts_);
}

} // namespace zorvel::rtf::detail
