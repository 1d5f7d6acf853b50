#include "photometry/ugr_table.h"

#include "photometry/angles.h"
#include "photometry/cie190_factors.h"
#include "photometry/light_distribution.h"
#include "photometry/position_index.h"
#include "photometry/projected_area.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace zorvel::photometry {

namespace {

constexpr double Degree = 180.0 / std::numbers::pi;
// Height of the luminaires above the eye, m. The table is the same for any height once every
// length is a multiple of it; the luminous area, in m², needs a real one.
constexpr double EyeToLuminaires = 2.0;
constexpr int LargestRoom = 12; // in H, across and along

// Σ I² / (Ap · r² · p²) of one luminaire position, both ways round. The position index holds
// only where its data reach: T/R <= 3, H/R <= 1.9 and gamma <= 85 degrees; beyond, 0.
struct PositionTerm {
    double crosswise = 0;
    double endwise = 0;
};

double GlareTerm(const PhotometricData& data, double c, double gamma, double distanceSquared,
                 double positionIndex) {
    const double area = ProjectedLuminousArea(data.luminousArea, c, gamma);
    if (area <= 0) {
        return 0;
    }
    const double intensity = IntensityAt(data, c, gamma);
    return intensity * intensity / (area * distanceSquared * positionIndex * positionIndex);
}

PositionTerm TermAt(const PhotometricData& data, double across, double along) {
    const double above = EyeToLuminaires;
    if (std::abs(across) > 3.0 * along || above > 1.9 * along) {
        return {};
    }
    const double horizontal = std::hypot(across, along);
    const double gamma = std::atan2(horizontal, above) * Degree;
    if (gamma > 85.0) {
        return {};
    }
    const double distanceSquared = horizontal * horizontal + above * above;
    const double p = PositionIndex(along, across, above);
    const double c = std::atan2(across, along) * Degree;
    return {GlareTerm(data, c, gamma, distanceSquared, p),
            GlareTerm(data, 90.0 - c, gamma, distanceSquared, p)};
}

// The terms of every grid position any room of the table uses, computed once. Positions are
// counted in half spacings: across T = k·S/2 for odd k from -(12n - 1) to 12n - 1, along
// R = (2j + 1)·S/2 for j from 0 to 12n - 1.
class PositionTerms {
public:
    PositionTerms(const PhotometricData& data, int divisions)
        : side_(static_cast<std::size_t>(LargestRoom * divisions)), terms_(side_ * side_) {
        const double halfSpacing = EyeToLuminaires / divisions / 2.0;
        const int last = LargestRoom * divisions - 1;
        for (std::size_t a = 0; a < side_; ++a) {
            const double across = (2.0 * static_cast<double>(a) - last) * halfSpacing;
            for (std::size_t j = 0; j < side_; ++j) {
                const double along = (2.0 * static_cast<double>(j) + 1.0) * halfSpacing;
                terms_[a * side_ + j] = TermAt(data, across, along);
            }
        }
    }

    // The luminaire in column `a` (0 at the far left of the widest room) and row `j`.
    const PositionTerm& at(std::size_t a, std::size_t j) const { return terms_[a * side_ + j]; }

private:
    std::size_t side_;
    std::vector<PositionTerm> terms_;
};

// The luminaire's light output as CIE 190 uses it, as fractions of the reference flux.
struct LightOutputFactors {
    std::array<double, 4> cumulative{}; // Φ1 to Φ4 of the downward zones
    double downward = 0;                // DLOR
    double upward = 0;                  // ULOR = F_DC
};

// CIE 190's zonal fluxes, lm: the 18 zones of 10 degrees from the downward vertical, each the
// mean intensity at the zone's middle times the zone's solid angle (2 pi sin(middle) 10 degrees).
std::array<double, 18> Cie190ZoneFluxes(const PhotometricData& data) {
    std::array<double, 18> zones{};
    for (std::size_t z = 0; z < zones.size(); ++z) {
        const double middle = 5.0 + 10.0 * static_cast<double>(z);
        zones[z] = AverageIntensity(data, middle) * 2.0 * std::numbers::pi *
                   std::sin(middle * Radian) * 10.0 * Radian;
    }
    return zones;
}

// The cumulative fluxes of CIE 190's zones, their total scaled to the light output ratios of
// the summary (the exact integrals).
LightOutputFactors OutputFactors(const PhotometricData& data, const LightOutput& output) {
    std::array<double, 18> zones = Cie190ZoneFluxes(data);
    double total = 0;
    for (const double zone : zones) {
        total += zone;
    }
    LightOutputFactors factors;
    factors.downward = output.downward;
    factors.upward = output.upward;
    if (total <= 0) {
        return factors;
    }
    const double scale = (output.downward + output.upward) / total;
    for (double& zone : zones) {
        zone *= scale;
    }
    const auto sum = [&](std::size_t count) {
        double s = 0;
        for (std::size_t z = 0; z < count; ++z) {
            s += zones[z];
        }
        return s;
    };
    factors.cumulative = {sum(4) + 0.130 * zones[4], sum(6), sum(7) + 0.547 * zones[7], sum(9)};
    return factors;
}

int GridDivisions(double spacingToHeight) {
    if (!(spacingToHeight > 0)) {
        throw std::invalid_argument("UGR spacing must be above 0");
    }
    const double divisions = 1.0 / spacingToHeight;
    const double whole = std::round(divisions);
    if (whole < 1 || whole > MaxUgrGridDivisions || std::abs(divisions - whole) > 1e-9) {
        throw std::invalid_argument("UGR spacing must be H divided by a whole number from 1 to " +
                                    std::to_string(MaxUgrGridDivisions));
    }
    return static_cast<int>(whole);
}

double Ugr(double glareSum, double backgroundLuminance) {
    if (glareSum <= 0) {
        return 0;
    }
    return std::max(0.0, 8.0 * std::log10(0.25 / backgroundLuminance * glareSum));
}

} // namespace

UgrTable ComputeUgrTable(const PhotometricData& data, const DistributionSummary& summary,
                         double spacingToHeight) {
    const int divisions = GridDivisions(spacingToHeight);
    if (data.luminousArea.length <= 0) {
        throw std::invalid_argument("the photometric file gives no luminous area");
    }
    const double flux = summary.referenceFlux;
    if (!(flux > 0)) {
        throw std::invalid_argument("the photometric file gives no light");
    }
    const LightOutputFactors output = OutputFactors(data, summary.output);
    const PositionTerms terms(data, divisions);

    UgrTable table;
    table.spacingToHeight = 1.0 / divisions;
    table.flux = flux;
    for (std::size_t room = 0; room < UgrRoomSizes.size(); ++room) {
        const UgrRoomSize size = UgrRoomSizes[room];
        const auto across = static_cast<std::size_t>(size.x * divisions);
        const auto along = static_cast<std::size_t>(size.y * divisions);
        // This room's grid, centred across, within the widest one.
        const auto firstColumn = static_cast<std::size_t>((LargestRoom - size.x) * divisions / 2);
        PositionTerm sum;
        for (std::size_t i = 0; i < across; ++i) {
            for (std::size_t j = 0; j < along; ++j) {
                const PositionTerm& term = terms.at(firstColumn + i, j);
                sum.crosswise += term.crosswise;
                sum.endwise += term.endwise;
            }
        }

        const double luminaires = static_cast<double>(across * along);
        const double wallArea =
            2.0 * EyeToLuminaires * (size.x + size.y) * EyeToLuminaires; // between eye and lamps
        const double roomIndex = static_cast<double>(size.x * size.y) / (size.x + size.y);
        const std::array<double, 4> gain = FloorGainFactors(roomIndex);
        double directToFloor = 0;
        for (std::size_t i = 0; i < gain.size(); ++i) {
            directToFloor += gain[i] * output.cumulative[i];
        }
        const double directToWalls = output.downward - directToFloor;
        for (int column = 0; column < UgrReflectanceCount; ++column) {
            const TransferFactors transfer = Cie190TransferFactors(static_cast<int>(room), column);
            const double wallFactor = directToFloor * transfer.floorToWall +
                                      directToWalls * transfer.wallToWallLessOne +
                                      output.upward * transfer.ceilingToWall;
            const double wallIlluminance = flux * luminaires / wallArea * wallFactor;
            const double background = wallIlluminance / std::numbers::pi;
            auto& row = table.values[room];
            row[static_cast<std::size_t>(column)] = Ugr(sum.crosswise, background);
            row[static_cast<std::size_t>(column + UgrReflectanceCount)] =
                Ugr(sum.endwise, background);
        }
    }
    return table;
}

} // namespace zorvel::photometry
