#include "roomlight/luminaire_light.h"

#include "photometry/light_distribution.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvel::roomlight {

namespace {

// The step of `values` when they run evenly from `first` with it, else 0.
double EvenStep(const std::vector<double>& values, double first) {
    if (values.size() < 2 || values.front() != first) {
        return 0;
    }
    const double step = values[1] - values[0];
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (std::abs(values[i] - (first + step * static_cast<double>(i))) > 1e-9) {
            return 0;
        }
    }
    return step > 0 ? step : 0;
}

// The index i with values[i] <= v < values[i + 1] (values ascending, v within them), found
// by `perStep` (1 / the step, 0 when the values are not evenly spaced) where it can be.
inline std::size_t IndexBelow(const std::vector<double>& values, double perStep, double v) {
    if (perStep > 0) {
        const auto i = static_cast<std::size_t>((v - values.front()) * perStep);
        return std::min(i, values.size() - 1);
    }
    const auto above = std::upper_bound(values.begin(), values.end(), v);
    return static_cast<std::size_t>(above - values.begin()) - 1;
}

// The pieces a luminous side of `size` m is cut into, seen from `distance` m.
int Pieces(double size, double distance) {
    if (!(size * 5 > distance)) {
        return 1;
    }
    const double pieces = std::ceil(size * 5 / std::max(distance, 1e-9));
    return static_cast<int>(std::min(pieces, double(MaxOpeningPieces)));
}

// Calls `light(source, share)` for each piece of the luminaire at `centre` seen from `point`.
template <typename Light>
void ForEachPiece(const Luminaires& luminaires, Vec3 centre, Vec3 point, Light light) {
    double length = luminaires.openingLength;
    double width = luminaires.openingWidth;
    if (width <= 0) { // a round opening: a square of the same area
        length = width = luminaires.openingLength * std::sqrt(std::numbers::pi) / 2;
    }
    const double distance = Length(point - centre);
    const int alongLength = Pieces(length, distance);
    const int alongWidth = Pieces(width, distance);
    if (alongLength == 1 && alongWidth == 1) {
        light(centre, 1.0);
        return;
    }
    const bool lengthAlongX = luminaires.orientation == photometry::LuminaireAxis::AlongRoomLength;
    const double share = 1.0 / (alongLength * alongWidth);
    for (int i = 0; i < alongLength; ++i) {
        const double u = ((i + 0.5) / alongLength - 0.5) * length;
        for (int j = 0; j < alongWidth; ++j) {
            const double v = ((j + 0.5) / alongWidth - 0.5) * width;
            const Vec3 offset = lengthAlongX ? Vec3{u, v, 0} : Vec3{v, u, 0};
            light(centre + offset, share);
        }
    }
}

} // namespace

Distribution::Distribution(const photometry::PhotometricData& data, double candelaPerFileCandela)
    : planes_(data.planes), gammas_(data.gammas) {
    const bool usable = !planes_.empty() && data.intensity.size() == planes_.size() &&
                        !gammas_.empty() && std::isfinite(candelaPerFileCandela);
    if (!usable) {
        planes_.clear();
        gammas_.clear();
        return;
    }
    intensity_.reserve(planes_.size() * gammas_.size());
    for (const std::vector<double>& row : data.intensity) {
        if (row.size() != gammas_.size()) {
            planes_.clear();
            gammas_.clear();
            intensity_.clear();
            return;
        }
        for (const double cd : row) {
            intensity_.push_back(cd * candelaPerFileCandela);
        }
    }
    // Planes that are all alike are one: the same intensities, found more cheaply.
    const auto perPlane = static_cast<std::ptrdiff_t>(gammas_.size());
    bool allAlike = true;
    for (std::size_t p = 1; p < planes_.size() && allAlike; ++p) {
        const auto plane = intensity_.begin() + static_cast<std::ptrdiff_t>(p) * perPlane;
        allAlike = std::equal(plane, plane + perPlane, intensity_.begin());
    }
    if (allAlike) {
        planes_.resize(1);
        intensity_.resize(gammas_.size());
    }
    planeStep_ = EvenStep(planes_, 0);
    if (planeStep_ > 0 && std::abs(planes_.back() + planeStep_ - 360) > 1e-9) {
        planeStep_ = 0;
    }
    gammaStep_ = EvenStep(gammas_, gammas_.front());
    // Reciprocals once here rather than a division for every look-up.
    perPlaneStep_ = planeStep_ > 0 ? 1 / planeStep_ : 0;
    perGammaStep_ = gammaStep_ > 0 ? 1 / gammaStep_ : 0;
    for (std::size_t j = 0; j + 1 < gammas_.size(); ++j) {
        perGammaGap_.push_back(1 / (gammas_[j + 1] - gammas_[j]));
    }
    for (std::size_t p = 0; p < planes_.size(); ++p) {
        const double gap = p + 1 < planes_.size() ? planes_[p + 1] - planes_[p]
                                                  : planes_.front() + 360.0 - planes_[p];
        perPlaneGap_.push_back(1 / gap);
    }
    upwardFlux_ = photometry::ZoneFlux(data, 90, 180) * candelaPerFileCandela;
    alikeAcrossC0_ = PlanesAlikeAcross(0);
    alikeAcrossC90_ = PlanesAlikeAcross(90);
}

bool Distribution::PlanesAlikeAcross(double axis) const {
    const std::size_t perPlane = gammas_.size();
    double largest = 0;
    for (const double cd : intensity_) {
        largest = std::max(largest, std::abs(cd));
    }
    const double tolerance = 1e-9 * largest;
    for (std::size_t p = 0; p < planes_.size(); ++p) {
        const double image = std::fmod(2 * axis - planes_[p] + 720.0, 360.0);
        const auto q = std::find_if(planes_.begin(), planes_.end(), [&](double plane) {
            const double apart = std::abs(plane - image);
            return apart < 1e-6 || std::abs(apart - 360.0) < 1e-6;
        });
        if (q == planes_.end()) {
            return false;
        }
        const auto mine = intensity_.begin() + static_cast<std::ptrdiff_t>(p * perPlane);
        const auto theirs = intensity_.begin() + static_cast<std::ptrdiff_t>(q - planes_.begin()) *
                                                     static_cast<std::ptrdiff_t>(perPlane);
        // Alike to far below any figure's last digit (a file's symmetric halves, computed
        // or typed, may differ in the last bits).
        if (!std::equal(mine, mine + static_cast<std::ptrdiff_t>(perPlane), theirs,
                        [&](double a, double b) { return std::abs(a - b) <= tolerance; })) {
            return false;
        }
    }
    return !planes_.empty();
}

Distribution::GammaStep Distribution::StepAt(double gamma) const {
    if (gamma < gammas_.front() || gamma > gammas_.back()) {
        return {0, 0, false};
    }
    const std::size_t j = IndexBelow(gammas_, perGammaStep_, gamma);
    if (j + 1 >= gammas_.size()) {
        return {gammas_.size() - 1, 0, true};
    }
    return {j, (gamma - gammas_[j]) * perGammaGap_[j], true};
}

double Distribution::AlongPlane(std::size_t plane, GammaStep step) const {
    if (!step.within) {
        return 0;
    }
    const double* row = &intensity_[plane * gammas_.size()];
    if (step.index + 1 >= gammas_.size()) {
        return row[step.index];
    }
    return row[step.index] + step.share * (row[step.index + 1] - row[step.index]);
}

double Distribution::At(double cDegrees, double gammaDegrees) const {
    if (planes_.empty()) {
        return 0;
    }
    // Both planes either side of C are read at the same gamma.
    const GammaStep step = StepAt(gammaDegrees);
    if (planes_.size() == 1) {
        return AlongPlane(0, step);
    }
    double c = cDegrees;
    if (!(c >= 0 && c < 360.0)) {
        c = std::fmod(c, 360.0);
        if (c < 0) {
            c += 360.0;
        }
    }
    // The plane at or before c, going round past 360 when c lies before the first plane.
    std::size_t lower = planes_.size() - 1;
    if (c >= planes_.front()) {
        lower = IndexBelow(planes_, perPlaneStep_, c);
    }
    const std::size_t upper = lower + 1 == planes_.size() ? 0 : lower + 1;
    double offset = c - planes_[lower];
    if (offset < 0) {
        offset += 360.0;
    }
    const double t = offset * perPlaneGap_[lower];
    const double a = AlongPlane(lower, step);
    const double b = AlongPlane(upper, step);
    return a + t * (b - a);
}

double AzimuthC(double dx, double dy, photometry::LuminaireAxis orientation) {
    // Components along C0 and along C90 (C90 anticlockwise of C0 seen from above).
    double alongC0 = dx;
    double alongC90 = dy;
    if (orientation == photometry::LuminaireAxis::AlongRoomLength) { // C0 along +y
        alongC0 = dy;
        alongC90 = -dx;
    }
    const double c = AngleDegrees(alongC90, alongC0);
    return c < 0 ? c + 360.0 : c;
}

namespace {

// Illuminance at `point` facing `normal` from the luminaire at `centre`.
double DirectFromOne(const Luminaires& luminaires, Vec3 centre, Vec3 point, Vec3 normal) {
    const Distribution& distribution = *luminaires.distribution;
    double sum = 0;
    const auto light = [&](Vec3 source, double share) {
        const Vec3 d = point - source;
        const double d2 = Dot(d, d);
        const double cosIncidence = -Dot(d, normal); // times the distance
        if (cosIncidence <= 0 || d2 <= 0) {
            return;
        }
        const double horizontal = std::sqrt(d.x * d.x + d.y * d.y);
        const double gamma = AngleDegrees(horizontal, -d.z);
        const double c =
            distribution.DependsOnAzimuth() ? AzimuthC(d.x, d.y, luminaires.orientation) : 0;
        sum += share * distribution.At(c, gamma) * cosIncidence / (d2 * std::sqrt(d2));
    };
    ForEachPiece(luminaires, centre, point, light);
    return sum;
}

// A patch nearer to a luminaire than this many of its diagonals is taken in parts.
constexpr double PatchPartsWithin = 1.5;
constexpr double MaxPatchParts = 4;

} // namespace

double DirectAt(const Luminaires& luminaires, double ceiling, Vec3 point, Vec3 normal) {
    if (luminaires.distribution == nullptr) {
        return 0;
    }
    double sum = 0;
    for (const PlanPoint& p : luminaires.positions) {
        sum += DirectFromOne(luminaires, {p.x, p.y, ceiling}, point, normal);
    }
    return sum;
}

double DirectOnPatch(const Luminaires& luminaires, double ceiling, const Patch& patch) {
    if (luminaires.distribution == nullptr) {
        return 0;
    }
    const Vec3 du = patch.corners[1] - patch.corners[0];
    const Vec3 dv = patch.corners[3] - patch.corners[0];
    double sum = 0;
    for (const PlanPoint& p : luminaires.positions) {
        const Vec3 centre{p.x, p.y, ceiling};
        const double distance = Length(patch.centre - centre);
        const double parts = std::min(
            MaxPatchParts, std::ceil(PatchPartsWithin * patch.diagonal / std::max(distance, 1e-9)));
        if (parts <= 1) {
            sum += DirectFromOne(luminaires, centre, patch.centre, patch.normal);
            continue;
        }
        const int n = static_cast<int>(parts);
        double partSum = 0;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const Vec3 point = patch.corners[0] + ((i + 0.5) / n) * du + ((j + 0.5) / n) * dv;
                partSum += DirectFromOne(luminaires, centre, point, patch.normal);
            }
        }
        sum += partSum / (n * n);
    }
    return sum;
}

CylinderLight DirectAtCylinder(const Luminaires& luminaires, double ceiling, Vec3 point) {
    CylinderLight result;
    if (luminaires.distribution == nullptr) {
        return result;
    }
    const Distribution& distribution = *luminaires.distribution;
    const auto light = [&](Vec3 source, double share) {
        const Vec3 d = point - source;
        const double d2 = Dot(d, d);
        if (d2 <= 0 || d.z >= 0) {
            return;
        }
        const double distance = std::sqrt(d2);
        const double horizontal = std::sqrt(d.x * d.x + d.y * d.y);
        const double gamma = AngleDegrees(horizontal, -d.z);
        const double c =
            distribution.DependsOnAzimuth() ? AzimuthC(d.x, d.y, luminaires.orientation) : 0;
        const double i = share * distribution.At(c, gamma);
        // Ez = I sin(gamma) / (pi d^2), Eh = I cos(gamma) / d^2.
        result.cylindrical += i * horizontal / (std::numbers::pi * d2 * distance);
        result.horizontal += i * -d.z / (d2 * distance);
    };
    for (const PlanPoint& p : luminaires.positions) {
        ForEachPiece(luminaires, {p.x, p.y, ceiling}, point, light);
    }
    return result;
}

} // namespace zorvel::roomlight
