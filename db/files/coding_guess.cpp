#include "db/files/coding_guess.h"

#include "text/utf8.h"

#include <fstream>
#include <string>

namespace zorvel {

namespace {

constexpr std::size_t LongestSequence = 4;
constexpr std::streamsize JudgedBytes = 1024 * 1024;

// A lead byte and fewer continuation bytes than it calls for, up to the end of `bytes`.
bool IsCutShortSequence(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    if (bytes.size() >= LongestSequence || lead < 0xC2 || lead > 0xF4) {
        return false;
    }
    for (const char c : bytes.substr(1)) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            return false;
        }
    }
    return true;
}

} // namespace

bool LooksLikeUtf8WithoutMark(std::string_view bytes) {
    if (bytes.starts_with(text::Utf8ByteOrderMark)) {
        return false;
    }
    bool beyondAscii = false;
    while (!bytes.empty()) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(bytes);
        if (decoded.length == 0) {
            // Well-formed but cut short at the end: the rest of the file would tell.
            return beyondAscii && IsCutShortSequence(bytes);
        }
        beyondAscii = beyondAscii || decoded.length > 1;
        bytes.remove_prefix(decoded.length);
    }
    return beyondAscii;
}

bool FileLooksLikeUtf8WithoutMark(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(JudgedBytes), '\0');
    in.read(bytes.data(), JudgedBytes);
    if (in.bad()) {
        return false;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return LooksLikeUtf8WithoutMark(bytes);
}

} // namespace zorvel
