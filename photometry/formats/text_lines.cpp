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
    // One search of the whole text for a NUL byte, rather than one per line.
    const std::size_t nul = bytes.find('\0');
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Lines are short: a plain loop finds their end sooner than a library search would.
        std::size_t end = start;
        while (end < bytes.size() && bytes[end] != '\n') {
            ++end;
        }
        const std::size_t next = end == bytes.size() ? end : end + 1;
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
        if (nul >= start && nul < next) {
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
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t begin = 0;
    while (begin < text.size() && blank(text[begin])) {
        ++begin;
    }
    std::size_t end = text.size();
    while (end > begin && blank(text[end - 1])) {
        --end;
    }
    return text.substr(begin, end - begin);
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
