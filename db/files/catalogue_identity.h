#pragma once

#include "db/files/catalogue.h"

#include <cstddef>
#include <optional>

namespace zorvel {

// What counts as the same luminaire type after the catalogue changed on disk (a type added,
// removed or renamed by another program): the same entry, else the entry with the same three
// files, letter case aside (the type renamed). Where `type` now stands in `catalogue`, counted
// from 0 as the list shows it; none when it is gone.
std::optional<std::size_t> PositionOfSameType(const CatalogueRow& type,
                                              const LuminaireCatalogue& catalogue);

} // namespace zorvel
