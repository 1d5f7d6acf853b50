#pragma once

namespace zorvel::photometry {

// How the direct ratio of each room index is found.
enum class DirectRatioMethod {
    FluxCode, // the flux code and its published coefficients (as the bundled tables)
    Lm57,     // zonal cavity: the downward flux of each 10-degree zone, attenuated by the room
};

} // namespace zorvel::photometry
