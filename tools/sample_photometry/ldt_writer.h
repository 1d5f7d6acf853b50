#pragma once

#include "photometry/photometric_data.h"

#include <string>
#include <vector>

namespace zorvel::photometry {

// Colour of one lamp set as an EULUMDAT file states it (free text in the format).
struct LampColour {
    std::string appearance; // colour temperature or appearance, e.g. "4000 K" or "840"
    std::string rendering;  // colour rendering index or group, e.g. "80" or "1B"
};

// What an EULUMDAT file holds besides the light distribution. Texts are UTF-8, each on a line
// of its own.
struct LdtDetails {
    std::string company;      // line 1: who measured or made the file
    std::string reportNumber; // measurement report number
    std::string fileName;     // the file's own name, as the file records it
    std::string dateAndUser;
    // Outer size of the luminaire in metres, along the axes of LuminousArea (a width of 0 for a
    // round luminaire whose diameter is `length`).
    double length = 0;
    double width = 0;
    double height = 0;
    // Per lamp set, in the order of PhotometricData::lampSets; sets beyond it are written blank.
    std::vector<LampColour> lampColours;
};

// The EULUMDAT text of `data`, in the layout ReadLdt reads, with CR LF line ends.
//
// The symmetry indicator is the widest the data allow: 1 for a single plane (Mc = 1), else 4,
// 2 or 3 when every plane equals its mirror image about both planes, C0-C180 or C90-C270 and
// the planes fit the stored range, else 0. Intensities are in cd/klm of the reference flux (of
// lamp set 1, or of the luminaire itself for absolute photometry, whose set 1 is then written
// with a negative lamp count and that flux), with conversion factor 1. The light output ratio,
// the downward flux fraction and the ten direct ratios (flux-code method) are those the library
// computes from the data. Throws std::invalid_argument for data that no file the reader takes
// can carry: no lamp set, a relative file without flux in set 1, counts beyond the reader's
// bounds, angles out of order or range, intensities that are negative or not finite, rows that
// do not match the angles, no flux at all, a size or power beyond the reader's range, or a text
// with a line break.
std::string WriteLdt(const PhotometricData& data, const LdtDetails& details);

} // namespace zorvel::photometry
