#include "photometry/projected_area.h"

#include "photometry/angles.h"

#include <cmath>
#include <numbers>

namespace zorvel::photometry {

double ProjectedLuminousArea(const LuminousArea& area, double cDegrees, double gammaDegrees) {
    const double cosGamma = std::cos(gammaDegrees * Radian);
    const double sinGamma = std::sin(gammaDegrees * Radian);
    if (area.width <= 0) {
        const double diameter = area.length;
        return std::numbers::pi * diameter * diameter / 4.0 * cosGamma +
               diameter * area.heightC0 * sinGamma;
    }
    const double cosC = std::cos(cDegrees * Radian);
    const double sinC = std::sin(cDegrees * Radian);
    // The length lies along C90-C270, so its side face is the one seen from C0 or C180.
    const double lengthFace = cosC >= 0 ? area.heightC0 : area.heightC180;
    const double widthFace = sinC >= 0 ? area.heightC90 : area.heightC270;
    return area.length * area.width * cosGamma +
           (area.length * std::abs(cosC) * lengthFace + area.width * std::abs(sinC) * widthFace) *
               sinGamma;
}

} // namespace zorvel::photometry
