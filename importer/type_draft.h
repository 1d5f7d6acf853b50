#pragma once

#include "calc/lamp.h"
#include "photometry/photometric_data.h"

#include <optional>
#include <string>

namespace zorvel::importer {

// The texts and lamps of a luminaire type made from a photometric file, before its table and
// picture are added.
struct TypeDraft {
    std::string displayName; // UTF-8
    LampList lamps;
};

// What the person gave instead of the file's texts (UTF-8, as typed; the database refuses what
// it cannot hold).
struct GivenNames {
    std::optional<std::string> displayName;
    std::optional<std::string> lampName; // for every lamp of the type
};

// The type's display name and lamps. Texts from the file pass FieldText and are cut at whole
// words (name_text.h):
// - display name: the given one, else the manufacturer (up to its first comma or semicolon,
//   where an address often follows) and the catalogue number; when the number holds no letter
//   the luminaire name goes between them. The number is kept whole, what stands before it is
//   cut. When all that holds no letter (nothing, or a bare "3"), the file's name `fileStem`
//   is used instead, if it holds one.
// - one lamp per lamp set, named by the given lamp name, else from the set's lamp type in
//   ReadableCase ("Лампа N" when it has none); flux = set flux / number of lamps;
// - for absolute photometry one lamp, named from the first set's lamp type, carrying the
//   luminaire's flux `luminaireFlux`.
// Fluxes are rounded as catalogues give them: to whole lumens, to tenths below 100 lm (the
// computed flux of an absolute file changes by far less than its measurement's uncertainty).
// Throws ImportError (naming no file) when a text from the file holds a character that
// windows-1251 has no byte for, naming it: such a name must be given. The English reason says
// which command-line option gives it; the Russian one, for the windows, names no option.
TypeDraft DraftType(const photometry::PhotometricData& data, double luminaireFlux,
                    const GivenNames& given, const std::string& fileStem);

} // namespace zorvel::importer
