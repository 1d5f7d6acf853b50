#include "db/file_names.h"

#include <filesystem>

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
    const std::u8string text(name.begin(), name.end());
    if (std::filesystem::path(text).has_root_path()) {
        return "the name is absolute";
    }
    return {};
}

} // namespace zorvel
