#pragma once

#include "photometry/photometric_data.h"

#include <string>
#include <string_view>

namespace zorvel::photometry {

// Reads an IESNA LM-63 (.ies) file of the 1986, 1991, 1995, 2002 or 2019 edition from its
// bytes; `fileName` names it in errors. Throws PhotometryError (file, line, reason) for anything
// it cannot take.
//
// Header: [LUMINAIRE] gives the name, [LUMCAT] the catalogue number, [LAMP] the lamp type, each
// with its [MORE] lines, decoded to UTF-8 (see DecodeHeaderText). TILT=NONE and TILT=INCLUDE
// (whose tilt table is read and not needed: the utilization method assumes the luminaire in its
// measured position) are taken; TILT=<file> is refused. Only photometric type C is taken.
// Intensities in candela are the file's values times the candela multiplier and the ballast
// factor (the in-service output the file describes); the ballast-lamp photometric factor of
// older editions is not applied (its field means something else since 2002). Lumens per lamp
// of -1 marks absolute photometry: the lamp set then has flux 0 and the luminaire flux is the
// integrated one. Horizontal angles 0 (rotational symmetry), 0-90, 0-180, 90-270 and 0-360 are
// expanded to the full circle; vertical angles 0-90 or 90-180 leave the other half dark.
//
// The horizontal angle of the file is taken as C unchanged. The luminous opening (feet or
// metres, kept in metres) follows from that: the file's length runs along its 0-180 axis, so it
// becomes LuminousArea::width (along C0-C180), and the file's width, along 90-270, becomes
// LuminousArea::length. A negative width or length marks a round opening (LM-63's circle,
// sphere and cylinders): it becomes a round area of that diameter (width 0). The file's height
// is the height of every side face. The input watts are those of the whole luminaire.
PhotometricData ReadIes(std::string_view bytes, const std::string& fileName);

} // namespace zorvel::photometry
