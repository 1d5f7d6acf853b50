#include "tools/sample_photometry/sample_photometry.h"

#include "photometry/angles.h"
#include "photometry/light_distribution.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace zorvel::photometry {

namespace {

constexpr int GammaSteps = 180; // one degree apart

double DegreesFromRadians(double radians) {
    return radians / Radian;
}

// The limits of the flux code's zones, degrees: cos gamma = 0.75, 0.5, 0.25, 0.
const std::array<double, 4> ZoneLimits{DegreesFromRadians(std::acos(0.75)), 60.0,
                                       DegreesFromRadians(std::acos(0.25)), 90.0};

PhotometricData OnePlane(std::vector<double> row) {
    PhotometricData data;
    data.planes = {0};
    for (int j = 0; j <= GammaSteps; ++j) {
        data.gammas.push_back(j * 180.0 / GammaSteps);
    }
    data.intensity = {std::move(row)};
    return data;
}

// Samples at the angles `gammas` below the horizontal, peak 1 (0 from 90 degrees on).
std::vector<double> CosinePowerSamples(const std::vector<double>& gammas, double n) {
    std::vector<double> row;
    for (const double gamma : gammas) {
        row.push_back(gamma < 90 ? std::pow(std::cos(gamma * Radian), n) : 0.0);
    }
    return row;
}

// Scales the samples of each zone so that the flux within each zone limit is the closed
// form's, `downwardFlux` (1 - cos^(n+1)). A sample scaled for one limit must not change the
// flux within an earlier one: the zone's first sample is left as it is when the piece before
// it crosses the earlier limit. So the limits are met one after another, each by one factor.
void MatchZoneFluxes(PhotometricData& data, double n, double downwardFlux) {
    std::vector<double>& row = data.intensity.front();
    const std::vector<double>& gammas = data.gammas;
    double earlierLimit = -1; // the first zone takes every angle from 0 on
    for (const double limit : ZoneLimits) {
        PhotometricData zone = data;
        std::vector<double>& zoneRow = zone.intensity.front();
        for (std::size_t j = 0; j < gammas.size(); ++j) {
            const bool inZone = gammas[j] > earlierLimit && gammas[j] <= limit;
            const bool crossesEarlier = j > 0 && gammas[j - 1] < earlierLimit;
            if (!inZone || crossesEarlier) {
                zoneRow[j] = 0;
            }
        }
        const double wanted = downwardFlux * (1.0 - std::pow(std::cos(limit * Radian), n + 1));
        const double factor = 1.0 + (wanted - ZoneFlux(data, 0, limit)) / ZoneFlux(zone, 0, limit);
        for (std::size_t j = 0; j < gammas.size(); ++j) {
            if (zoneRow[j] > 0) {
                row[j] *= factor;
            }
        }
        earlierLimit = limit;
    }
}

} // namespace

PhotometricData SamplePhotometry(const SampleLuminaire& luminaire) {
    const double lampFlux = luminaire.lamps.empty() ? 1000.0 : luminaire.lamps.front().LampFlux;
    const double n = luminaire.cosinePower;
    PhotometricData data = OnePlane({});
    std::vector<double> down = CosinePowerSamples(data.gammas, n);
    // The closed form's peak: the flux of I0 cos^n below the horizontal is 2 pi I0 / (n + 1).
    const double downwardFlux = luminaire.downward * lampFlux;
    for (double& value : down) {
        value *= downwardFlux * (n + 1) / (2 * std::numbers::pi);
    }
    data.intensity = {down};
    MatchZoneFluxes(data, n, downwardFlux);

    if (luminaire.upward > 0) {
        std::vector<double> up;
        for (const double gamma : data.gammas) {
            up.push_back(gamma > 90 ? -std::cos(gamma * Radian) : 0.0);
        }
        const PhotometricData upOnly = OnePlane(up);
        const double scale = luminaire.upward * lampFlux / ZoneFlux(upOnly, 90, 180);
        for (std::size_t j = 0; j < up.size(); ++j) {
            data.intensity.front()[j] += up[j] * scale;
        }
    }

    data.luminaireName = luminaire.displayName;
    data.luminaireNumber = luminaire.fileStem;
    for (const Lamp& lamp : luminaire.lamps) {
        data.lampSets.push_back(LampSet{1, lamp.LampName, lamp.LampFlux, 0});
    }
    return data;
}

} // namespace zorvel::photometry
