#pragma once

#include <numbers>

namespace zorvel::photometry {

// Photometric files give their angles in degrees; the trigonometry wants radians.
inline constexpr double Radian = std::numbers::pi / 180.0;

} // namespace zorvel::photometry
