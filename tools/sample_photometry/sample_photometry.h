#pragma once

#include "photometry/photometric_data.h"
#include "tools/sample_photometry/sample_luminaires.h"

namespace zorvel::photometry {

// The light distribution of a sample type as a photometric file holds it, rotationally
// symmetric on gamma angles every degree from 0 to 180: I0 cos^n(gamma) below the horizontal
// and, for a type with upward light, Iu |cos gamma| above it. Its lamp sets are the type's
// lamps in list order (one lamp each, with its flux; no power), the intensities in cd for the
// first lamp's flux.
//
// Sampled intensities, read linearly between the angles, lose a little of each zone's flux
// against the closed form. The samples are therefore scaled zone by zone (between 0, 41.4, 60,
// 75.5 and 90 degrees, the limits of the flux code) so that the flux within each limit, as the
// library integrates it, is the closed form's: the distribution then gives the type's light
// output ratios and flux code, and so the very factors of its bundled table. The scaling moves
// no intensity by more than a few parts in ten thousand.
PhotometricData SamplePhotometry(const SampleLuminaire& luminaire);

} // namespace zorvel::photometry
