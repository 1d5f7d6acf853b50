#include "db/files/picture_signature.h"

namespace zorvel {

std::string_view PictureFormatOf(std::string_view firstBytes) {
    struct Signature {
        std::string_view bytes;
        std::string_view format;
    };
    static constexpr Signature Signatures[] = {
        {"\xFF\xD8\xFF", "JPEG"}, {"\x89PNG\r\n\x1A\n", "PNG"}, {"BM", "BMP"}, {"GIF87a", "GIF"},
        {"GIF89a", "GIF"},
    };
    for (const Signature& signature : Signatures) {
        if (firstBytes.starts_with(signature.bytes)) {
            return signature.format;
        }
    }
    return {};
}

} // namespace zorvel
