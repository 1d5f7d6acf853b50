#pragma once

#include "calc/factor_rows.h"
#include "calc/lamp.h"
#include "db/files/catalogue.h"

#include <string>
#include <string_view>

namespace zorvel {

// The writing side of the database's text files: the exact bytes the readers take back.
// Every function throws DatabaseError, with a message for the user, for a value the format
// cannot carry; nothing is ever written garbled or rounded into another meaning.

// The coding of a text file: windows-1251 (the format's own) or UTF-8 after the mark EF BB BF.
enum class TextCoding { Windows1251, Utf8 };

inline constexpr std::string_view CrLf = "\r\n";

// The stored whole number of a utilization factor u: round(u * TableScale) + TableOffset.
// A factor above 1 is valid (1.12 is stored as 1370). Refused: negative, not finite, or too
// large for the stored number.
int EncodeFactor(double factor);

// The shortest text that reads back as exactly `value`, with a period: 1.15, 1350, 1e+20.
// Refused: values that are not finite.
std::string NumberText(double value);

// `utf8` as a quoted field in `coding`. Refused: text that is not valid UTF-8, holds a double
// quote (a field cannot carry one), a control character, a character the coding cannot hold,
// or is longer than a field may be.
std::string QuotedText(std::string_view utf8, TextCoding coding);

// A lamp list file (windows-1251, CR LF): the count, then "name",flux per lamp. Refused: no
// lamps or more than MaxLampsPerType, a flux that is negative or not finite.
std::string LampListFileText(const LampList& lamps);

// A utilization table file (windows-1251, CR LF): ten lines of seven stored factors.
std::string TableFileText(const FactorRows& factors);

// One catalogue entry in `coding`, without a line end:
// "name","table","lamps","picture",ratio. Refused: a file name that is not a plain name
// inside "Dbase" or cannot be encoded, a ratio that is negative or not finite.
std::string CatalogueRowText(const CatalogueRow& row, TextCoding coding);

// A whole catalogue (windows-1251, CR LF): the count, then one line per entry.
std::string CatalogueFileText(const LuminaireCatalogue& rows);

} // namespace zorvel
