#pragma once

#include "photometry/distribution_summary.h"
#include "photometry/photometric_data.h"
#include "photometry/ugr_layout.h"

#include <array>

namespace zorvel::photometry {

// A luminaire's UGR table by the tabular method of CIE 117 and CIE 190: the Unified Glare
// Rating of an observer seated at the middle of one wall of each room of UgrRoomSizes, looking
// horizontally along the room, with the luminaires on a square grid filling the ceiling.
struct UgrTable {
    double spacingToHeight = 0.25; // grid spacing S over H, the luminaires' height above the eye
    double flux = 0;               // lm: the flux Φ0 the values are for, the file's reference flux
    // [room of UgrRoomSizes][column]: columns 0 to 4 crosswise (the luminaire's length across
    // the line of sight, seen from its C0 side), 5 to 9 endwise, each the reflectances of
    // UgrReflectanceColumns. Unrounded; a table without any luminaire in view would hold 0.
    std::array<std::array<double, UgrColumnCount>, UgrRoomCount> values{};
};

// The spacings the table may use: S = H / n for a whole n from 1 to this, so that the grid
// fills every room exactly (catalogues use 0.25, CIE 190 uses 1).
inline constexpr int MaxUgrGridDivisions = 20;

// The table for the luminaire's real flux (intensities as `data` holds them; background
// luminance from the luminaire's light output ratios, CIE 190), `summary` being data's. Throws
// std::invalid_argument when `spacingToHeight` is not 1/n as above, when the file gives no luminous
// area (without it the luminance of the luminaire is unknown) or no light.
UgrTable ComputeUgrTable(const PhotometricData& data, const DistributionSummary& summary,
                         double spacingToHeight);

} // namespace zorvel::photometry
