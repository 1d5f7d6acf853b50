#pragma once

#include "photometry/photometric_data.h"

#include <string>
#include <string_view>

namespace zorvel::photometry {

// Reads an EULUMDAT (.ldt) file from its bytes; `fileName` names it in errors. Throws
// PhotometryError (file, line, reason) for anything it cannot take.
//
// The file's intensities are in cd per 1000 lm of the flux of lamp set 1, times the file's
// conversion factor (a factor of 0 is taken as 1, as written by tools that leave it empty); they
// are stored in candela. A negative lamp count in set 1 marks absolute photometry: the set's flux
// field then holds the luminaire's own flux and the intensities are per 1000 lm of it; the lamp
// sets of the result carry flux 0 and the luminaire flux is the integrated one. Further lamp
// sets are alternative equipment: their fluxes are kept, the intensities stay those of set 1.
// The luminous area (lines 16 to 21, mm) is kept in metres; each lamp set keeps its wattage
// with the control gear. Decimal commas are accepted; the header text is decoded to UTF-8 (see
// DecodeHeaderText). Stored planes follow the symmetry indicator: 0 all Mc planes, 1 one plane, 2
// C0 to C180 (Mc/2 + 1 planes), 3 C90 to C270 (Mc/2 + 1 planes from C90), 4 C0 to C90 (Mc/4 + 1
// planes).
PhotometricData ReadLdt(std::string_view bytes, const std::string& fileName);

} // namespace zorvel::photometry
