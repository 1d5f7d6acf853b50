#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvel::importer {

// The longest names taken from a photometric file, in characters. A database field can hold
// more, but the program's lists show about this much: the list of types is about 80
// characters wide, the list of lamps about half of that.
inline constexpr std::size_t MaxDisplayNameCharacters = 80;
inline constexpr std::size_t MaxLampNameCharacters = 40;

// A text from a photometric file (UTF-8, as the readers decode it) made fit for a database
// text field, whose code page is windows-1251. Each change shows in the name, which the
// import prints:
// - a double quote (it would end the field) becomes an apostrophe;
// - control characters, the no-break space and runs of blanks become one space; blanks at
//   both ends go;
// - Latin letters with accents of ISO 8859-1 become their plain letters (Ö gives O, ß ss),
//   × gives x, ÷ /, and the superscript digits ¹ ² ³ their digits.
// Any other character that windows-1251 lacks is kept, and the import refuses the name (see
// UnwritableCharacter). A text holding U+FFFD, which stands for bytes the file's coding does
// not define, is garbled: the result is empty, so that another source names the type.
std::string FieldText(std::string_view utf8);

// The first character of `utf8` that windows-1251 has no byte for; empty when there is none.
std::string UnwritableCharacter(std::string_view utf8);

// `text` cut to at most `limit` characters at the end of a word (never inside one); blanks,
// commas, semicolons and dashes at the cut go. A first word longer than the limit is cut and
// marked by "…" (which windows-1251 holds).
std::string WholeWordsCut(std::string_view text, std::size_t limit);

// A text written all in capitals, as some files describe their lamps, in small letters with a
// capital at its start. Words holding a digit (T8, 36W, 4000K) and the usual abbreviations of
// lamp technology (LED, CFL, HPS, DALI, ЛБ, ДРЛ ...) stay as written; text that holds a small
// letter anywhere is left as it is.
std::string ReadableCase(std::string_view text);

} // namespace zorvel::importer
