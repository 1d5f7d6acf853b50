#include "text/utf16.h"

#include "text/utf8.h"

#include <cstdint>

namespace zorvel::text {

namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::optional<std::string> MarkedUtf16AsUtf8(std::string_view bytes) {
    const bool littleEndian = bytes.starts_with("\xFF\xFE");
    if (!littleEndian && !bytes.starts_with("\xFE\xFF")) {
        return std::nullopt;
    }
    const auto unitAt = [&](std::size_t at) -> char32_t {
        const auto first = static_cast<std::uint8_t>(bytes[at]);
        const auto second = static_cast<std::uint8_t>(bytes[at + 1]);
        return littleEndian ? (char32_t{second} << 8) | first : (char32_t{first} << 8) | second;
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        const char32_t unit = unitAt(at);
        at += 2;
        if (IsHighSurrogate(unit) && at + 1 < bytes.size() && IsLowSurrogate(unitAt(at))) {
            const char32_t low = unitAt(at);
            at += 2;
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
        } else {
            AppendUtf8(out, unit); // a lone surrogate becomes U+FFFD
        }
    }
    if (at < bytes.size()) {
        AppendUtf8(out, ReplacementCharacter); // half a code unit
    }
    return out;
}

} // namespace zorvel::text
