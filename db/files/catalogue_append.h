#pragma once

#include "db/files/database_text.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel {

// How a catalogue file is written: its coding (UTF-8 when it begins with the UTF-8 mark,
// windows-1251 otherwise) and its line end (the first one in the file; CR LF when it has
// none).
struct TextFileStyle {
    TextCoding coding = TextCoding::Windows1251;
    std::string lineEnd{CrLf};
};
TextFileStyle StyleOfTextFile(std::string_view bytes);

// The bytes of catalogue `bytes` (the content of `file`, which reads cleanly) with one more
// type: the count field rewritten, and a line end and `rowText` inserted right after the last
// field of the last type, so that notes after it stay after it. Every other byte is kept.
// Throws DatabaseError when the count is not written as a number or the file cannot be read.
std::string CatalogueWithRow(const std::filesystem::path& file, std::string_view bytes,
                             std::string_view rowText, std::string_view lineEnd);

} // namespace zorvel
