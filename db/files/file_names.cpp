#include "db/files/file_names.h"

#include "text/utf8.h"

namespace zorvel {

std::string UnsafeFileNameReason(std::string_view name) {
    if (name.empty()) {
        return "the name is empty";
    }
    if (name == "." || name == "..") {
        return "the name is a folder";
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte == '/' || byte == '\\') {
            return "it holds a path separator";
        }
        const bool c1Control = byte == 0xC2 && i + 1 < name.size() &&
                               static_cast<unsigned char>(name[i + 1]) >= 0x80 &&
                               static_cast<unsigned char>(name[i + 1]) <= 0x9F;
        if (byte < 0x20 || byte == 0x7F || c1Control) {
            return "it holds a control character";
        }
    }
    // A drive ("C:", "C:name"): absolute or drive-relative on Windows, refused everywhere so
    // that a database behaves the same on every system. Rooted names start with a separator.
    const auto first = static_cast<unsigned char>(name[0]);
    if (name.size() >= 2 && name[1] == ':' &&
        ((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z'))) {
        return "the name starts with a drive";
    }
    return {};
}

std::string FoldFileNameCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(utf8);
        if (decoded.length == 0) {
            out.push_back(utf8.front());
            utf8.remove_prefix(1);
            continue;
        }
        char32_t codePoint = decoded.codePoint;
        if (codePoint >= U'A' && codePoint <= U'Z') {
            codePoint += 0x20;
        } else if (codePoint >= 0x0410 && codePoint <= 0x042F) { // А..Я
            codePoint += 0x20;
        } else if (codePoint >= 0x0400 && codePoint <= 0x040F) { // Ѐ..Џ, Ё among them
            codePoint += 0x50;
        } else if (codePoint == 0x0490) { // Ґ
            codePoint = 0x0491;
        }
        text::AppendUtf8(out, codePoint);
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

} // namespace zorvel
