#include "photometry/formats/text_lines.h"

#include "photometry/formats/photometry_error.h"
#include "photometry/formats/reader_limits.h"
#include "text/strict_number.h"
#include "text/utf16.h"
#include "text/utf8.h"

namespace zorvel::photometry {

std::string FileText(std::string_view bytes) {
    if (auto utf8 = text::MarkedUtf16AsUtf8(bytes)) {
        return std::move(*utf8);
    }
    if (bytes.starts_with(text::Utf8ByteOrderMark)) {
        bytes.remove_prefix(3);
    }
    return std::string(bytes);
}

text::Bilingual FileTooLarge() {
    const std::string most = std::to_string(MaxFileBytes / (1024 * 1024));
    return {"file too large (more than " + most + " MiB)",
            "файл слишком велик (больше " + most + " МиБ)"};
}

std::vector<std::string_view> SplitLines(std::string_view bytes, const std::string& fileName) {
    if (bytes.size() > MaxFileBytes) {
        throw PhotometryError(fileName, 0, FileTooLarge());
    }
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? bytes.size() : end + 1;
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const int number = static_cast<int>(lines.size()) + 1;
        if (line.size() > MaxLineBytes) {
            const std::string most = std::to_string(MaxLineBytes);
            throw PhotometryError(
                fileName, number,
                {"line longer than " + most + " bytes", "строка длиннее " + most + " байт"});
        }
        if (line.find('\0') != std::string_view::npos) {
            throw PhotometryError(
                fileName, number,
                {"NUL byte: not a text file", "нулевой байт: это не текстовый файл"});
        }
        lines.push_back(line);
        start = next;
    }
    return lines;
}

std::string_view TrimSpaces(std::string_view text) {
    const std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string_view::npos) {
        return {};
    }
    const std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

std::optional<double> ParseFileNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) {
            return std::nullopt;
        }
    }
    return text::ParseStrictNumber(text);
}

} // namespace zorvel::photometry
