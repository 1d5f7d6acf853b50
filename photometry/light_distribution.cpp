#include "photometry/light_distribution.h"

#include "photometry/angles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace zorvel::photometry {

namespace {

// Intensity of one stored plane at gamma: linear between the stored angles, 0 outside them.
double AlongPlane(const std::vector<double>& gammas, const std::vector<double>& row, double gamma) {
    if (gammas.empty() || row.size() != gammas.size() || gamma < gammas.front() ||
        gamma > gammas.back()) {
        return 0;
    }
    const auto above = std::upper_bound(gammas.begin(), gammas.end(), gamma);
    if (above == gammas.end()) {
        return row.back();
    }
    const auto j = static_cast<std::size_t>(above - gammas.begin());
    const double t = (gamma - gammas[j - 1]) / (gammas[j] - gammas[j - 1]);
    return row[j - 1] + t * (row[j] - row[j - 1]);
}

double WrappedC(double c) {
    double a = std::fmod(c, 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Width in degrees of the gap from plane i to the next one round the circle.
double GapAfter(const std::vector<double>& planes, std::size_t i) {
    const std::size_t next = (i + 1) % planes.size();
    return next == 0 ? planes.front() + 360.0 - planes[i] : planes[next] - planes[i];
}

// Integral over [u, v] (radians) of (value + slope * (x - u)) * sin(x).
double LinearTimesSine(double u, double v, double value, double slope) {
    return value * (std::cos(u) - std::cos(v)) +
           slope * (std::sin(v) - std::sin(u) - (v - u) * std::cos(v));
}

} // namespace

double IntensityAt(const PhotometricData& data, double cDegrees, double gammaDegrees) {
    const std::vector<double>& planes = data.planes;
    if (planes.empty() || data.intensity.size() != planes.size()) {
        return 0;
    }
    if (planes.size() == 1) {
        return AlongPlane(data.gammas, data.intensity.front(), gammaDegrees);
    }
    const double c = WrappedC(cDegrees);
    // The plane at or before c, going round past 360 when c lies before the first plane.
    const auto above = std::upper_bound(planes.begin(), planes.end(), c);
    const std::size_t lower = above == planes.begin()
                                  ? planes.size() - 1
                                  : static_cast<std::size_t>(above - 1 - planes.begin());
    const std::size_t upper = (lower + 1) % planes.size();
    double offset = c - planes[lower];
    if (offset < 0) {
        offset += 360.0;
    }
    const double t = offset / GapAfter(planes, lower);
    const double a = AlongPlane(data.gammas, data.intensity[lower], gammaDegrees);
    const double b = AlongPlane(data.gammas, data.intensity[upper], gammaDegrees);
    return a + t * (b - a);
}

double AverageIntensity(const PhotometricData& data, double gammaDegrees) {
    const std::vector<double>& planes = data.planes;
    if (planes.empty() || data.intensity.size() != planes.size()) {
        return 0;
    }
    if (planes.size() == 1) {
        return AlongPlane(data.gammas, data.intensity.front(), gammaDegrees);
    }
    double sum = 0;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const double a = AlongPlane(data.gammas, data.intensity[i], gammaDegrees);
        const double b =
            AlongPlane(data.gammas, data.intensity[(i + 1) % planes.size()], gammaDegrees);
        sum += 0.5 * (a + b) * GapAfter(planes, i);
    }
    return sum / 360.0;
}

namespace {

// Whether every plane holds one intensity per gamma and the gammas ascend strictly: then the
// intensity of a plane at one of its own gammas is the stored value itself.
bool IsWellFormed(const PhotometricData& data) {
    if (data.planes.empty() || data.intensity.size() != data.planes.size()) {
        return false;
    }
    for (std::size_t j = 1; j < data.gammas.size(); ++j) {
        if (!(data.gammas[j] > data.gammas[j - 1])) {
            return false;
        }
    }
    return std::all_of(data.intensity.begin(), data.intensity.end(),
                       [&data](const auto& row) { return row.size() == data.gammas.size(); });
}

} // namespace

MeanCurve MeanCurveOf(const PhotometricData& data) {
    MeanCurve mean;
    mean.gammas = data.gammas;
    mean.intensity.reserve(data.gammas.size());
    if (!IsWellFormed(data)) {
        for (const double gamma : data.gammas) {
            mean.intensity.push_back(AverageIntensity(data, gamma));
        }
        return mean;
    }
    // AverageIntensity at the stored gammas, read from the rows without searching for them:
    // the same sums in the same order.
    const std::vector<double>& planes = data.planes;
    for (std::size_t j = 0; j < data.gammas.size(); ++j) {
        if (planes.size() == 1) {
            mean.intensity.push_back(data.intensity.front()[j]);
            continue;
        }
        double sum = 0;
        for (std::size_t i = 0; i < planes.size(); ++i) {
            const double a = data.intensity[i][j];
            const double b = data.intensity[(i + 1) % planes.size()][j];
            sum += 0.5 * (a + b) * GapAfter(planes, i);
        }
        mean.intensity.push_back(sum / 360.0);
    }
    return mean;
}

double ZoneFlux(const MeanCurve& mean, double gamma1Degrees, double gamma2Degrees) {
    if (gamma2Degrees < gamma1Degrees) {
        return -ZoneFlux(mean, gamma2Degrees, gamma1Degrees);
    }
    const std::vector<double>& gammas = mean.gammas;
    if (gammas.size() < 2 || mean.intensity.size() != gammas.size()) {
        return 0;
    }
    // The azimuth mean is linear between the stored angles too: integrate each piece exactly.
    double integral = 0;
    for (std::size_t j = 1; j < gammas.size(); ++j) {
        const double previous = mean.intensity[j - 1];
        const double current = mean.intensity[j];
        const double from = std::max(gammas[j - 1], gamma1Degrees);
        const double to = std::min(gammas[j], gamma2Degrees);
        if (from < to) {
            const double slope = (current - previous) / ((gammas[j] - gammas[j - 1]) * Radian);
            const double valueAtFrom = previous + slope * (from - gammas[j - 1]) * Radian;
            integral += LinearTimesSine(from * Radian, to * Radian, valueAtFrom, slope);
        }
    }
    return 2.0 * std::numbers::pi * integral;
}

double ZoneFlux(const PhotometricData& data, double gamma1Degrees, double gamma2Degrees) {
    return ZoneFlux(MeanCurveOf(data), gamma1Degrees, gamma2Degrees);
}

double ReferenceFlux(const PhotometricData& data, const MeanCurve& mean) {
    if (!data.absolute && !data.lampSets.empty() && data.lampSets.front().flux > 0) {
        return data.lampSets.front().flux;
    }
    return ZoneFlux(mean, 0, 180);
}

double ReferenceFlux(const PhotometricData& data) {
    return ReferenceFlux(data, MeanCurveOf(data));
}

double IntensityPerKlm(const PhotometricData& data, double referenceFlux, double cDegrees,
                       double gammaDegrees) {
    if (referenceFlux <= 0) {
        return 0;
    }
    return IntensityAt(data, cDegrees, gammaDegrees) * 1000.0 / referenceFlux;
}

LightOutput LightOutputRatios(const MeanCurve& mean, double referenceFlux) {
    if (referenceFlux <= 0) {
        return {};
    }
    return {ZoneFlux(mean, 0, 90) / referenceFlux, ZoneFlux(mean, 90, 180) / referenceFlux};
}

LightOutput LightOutputRatios(const PhotometricData& data) {
    const MeanCurve mean = MeanCurveOf(data);
    return LightOutputRatios(mean, ReferenceFlux(data, mean));
}

} // namespace zorvel::photometry
