#pragma once

namespace zorvel::photometry {

// Guth's position index p of a glare source for an observer looking horizontally: how much
// less a source off the line of sight glares than one on it (p = 1 on the line of sight, larger
// away from it). The source lies `along` metres ahead along the line of sight, `across` metres
// to the side and `above` metres above the eye; `along` must be above 0. This is the form of
// CIE 117, with alpha = atan(across / above) and beta the angle between the line of sight and
// the source, both in degrees.
double PositionIndex(double along, double across, double above);

} // namespace zorvel::photometry
