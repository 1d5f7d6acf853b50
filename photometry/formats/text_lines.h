#pragma once

#include "text/bilingual.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::photometry {

// A photometric file's bytes as the readers take them: a file in UTF-16 with its byte-order
// mark (as some programs save text) turned into UTF-8, and a UTF-8 byte-order mark dropped;
// anything else as it is.
std::string FileText(std::string_view bytes);

// Why a file above MaxFileBytes is refused.
text::Bilingual FileTooLarge();

// The lines of a text file, line i + 1 at index i. Lines end with LF or CR LF; the CR is
// dropped. Refuses, with a PhotometryError naming `fileName`, files above MaxFileBytes, lines
// above MaxLineBytes and NUL bytes (a binary file). The views point into `bytes`.
std::vector<std::string_view> SplitLines(std::string_view bytes, const std::string& fileName);

// `text` without spaces and tabs at both ends.
std::string_view TrimSpaces(std::string_view text);

// A number of a photometric file: a strictly read number (text::ParseStrictNumber) that may
// also carry a plus sign. Empty when the text is not such a number or not finite.
std::optional<double> ParseFileNumber(std::string_view text);

} // namespace zorvel::photometry
