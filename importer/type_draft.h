#pragma once

#include "calc/lamp.h"
#include "photometry/photometric_data.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zorvel::importer {

// The texts and lamps of a luminaire type made from a photometric file, before its table and
// picture are added.
struct TypeDraft {
    std::string displayName; // UTF-8
    LampList lamps;
};

// The longest display name and lamp name taken from a file, in characters: a database field
// can hold more, but the program's lists show about this much and a longer name only hides the
// distinguishing end.
inline constexpr std::size_t MaxNameCharacters = 80;

// A name from a photometric file made fit for a database text field: double quotes (which
// would end the field) become apostrophes; control characters, the no-break space and runs of
// blanks one space; bytes the file's coding left undefined (U+FFFD) are dropped; accented
// Latin letters of ISO 8859-1, which windows-1251 cannot hold, become plain ones (Ö gives O);
// blanks trimmed at both ends; then cut to MaxNameCharacters whole characters, at the end of a
// word when one ends in the second half. Any other
// character windows-1251 lacks is kept, and the database refuses it with a message.
std::string FieldText(std::string_view utf8);

// The type's display name and lamps:
// - display name: `name` when given (as typed; the database refuses what it cannot hold),
//   else the luminaire name and catalogue number of the file (the name cut first when the two
//   are too long), else `fallbackName`;
// - one lamp per lamp set, named from the set's lamp type ("Лампа N" when it has none),
//   flux = set flux / number of lamps;
// - for absolute photometry one lamp, named from the first set's lamp type, carrying the
//   luminaire's flux `luminaireFlux`.
// Fluxes are rounded as catalogues give them: to whole lumens, to tenths below 100 lm (the
// computed flux of an absolute file changes by far less than its measurement's uncertainty).
TypeDraft DraftType(const photometry::PhotometricData& data, double luminaireFlux,
                    const std::optional<std::string>& name, const std::string& fallbackName);

} // namespace zorvel::importer
