#pragma once

#include <string>
#include <string_view>

namespace zorvel::photometry {

// The text of a photometric file's header (names, lamp types) as UTF-8. Files are plain bytes
// without a declared encoding: a text that begins with a UTF-16 byte-order mark is read as
// UTF-16 in that byte order, valid UTF-8 is kept as it is, anything else is read as
// windows-1252 (the Western code page most files are written in, and a superset of Latin-1's
// letters). Control characters become
// spaces, and spaces (also no-break ones) at both ends are dropped.
std::string DecodeHeaderText(std::string_view bytes);

} // namespace zorvel::photometry
