#include "db/file_names.h"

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

} // namespace zorvel
