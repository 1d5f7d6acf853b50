#pragma once

#include <string>
#include <vector>

namespace zorvel::photometry {

// One lamp set of a photometric file (a luminaire may hold lamps of several kinds).
struct LampSet {
    int count = 1;    // number of lamps, at least 1 (the sign of an absolute file is dropped)
    std::string type; // UTF-8, as the file names the lamp
    double flux = 0;  // lm, the whole set's rated flux (0 for an absolute file)
    double watts = 0; // W, the whole set's input power with its control gear; 0 when unknown
};

// The luminous opening of a luminaire, in metres. `length` lies along the C90-C270 plane (so a
// viewer in C0 sees it whole), `width` along C0-C180; a width of 0 marks a round opening whose
// diameter is `length`. The side heights are those of the luminous side faces seen from the
// C0, C90, C180 and C270 directions (0 for a flat opening).
struct LuminousArea {
    double length = 0;
    double width = 0;
    double heightC0 = 0;
    double heightC90 = 0;
    double heightC180 = 0;
    double heightC270 = 0;
};

// A luminaire's measured light distribution, read from an EULUMDAT or IES file and expanded to
// the full sphere, whatever symmetry the file used to store it.
struct PhotometricData {
    std::string manufacturer;    // UTF-8: IES [MANUFAC], the EULUMDAT company identification
    std::string luminaireName;   // UTF-8
    std::string luminaireNumber; // UTF-8, the manufacturer's catalogue number
    std::vector<LampSet> lampSets;
    LuminousArea luminousArea; // all zero when the file gives no luminous dimensions
    // Absolute photometry (LED luminaires): the intensities are those of the luminaire as
    // measured, with no rated lamp flux; light output ratios are then taken against the
    // luminaire's own flux.
    bool absolute = false;
    // C planes in degrees, ascending, 0 <= C < 360, covering the whole circle (a rotationally
    // symmetric luminaire has the single plane 0).
    std::vector<double> planes;
    // Vertical angles gamma in degrees from the downward vertical, ascending, 0 <= gamma <= 180.
    std::vector<double> gammas;
    // Luminous intensity in candela, [plane][gamma].
    std::vector<std::vector<double>> intensity;
};

} // namespace zorvel::photometry
