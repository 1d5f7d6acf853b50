#pragma once

#include <cstddef>

namespace zorvel::photometry {

// Bounds on what a photometric file may hold. Files come from the internet: every count is
// checked against these before anything is allocated from it. Real files stay far below them
// (interior luminaires use 24 to 72 planes of 19 to 181 angles).
inline constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;
inline constexpr std::size_t MaxLineBytes = 4096;
inline constexpr int MaxPlanes = 721; // every half degree round the circle, both ends
inline constexpr int MaxGammas = 721; // every quarter degree from 0 to 180
inline constexpr int MaxLampSets = 50;
inline constexpr int MaxLampCount = 100000; // LED luminaires count every diode
inline constexpr int MaxTiltAngles = 721;
inline constexpr std::size_t MaxHeaderTextBytes = 1024; // one keyword with its continuations
// Sums over a distribution must stay finite: intensities (after every factor) and fluxes above
// these are refused. The brightest searchlights stay below 1e9 cd.
inline constexpr double MaxIntensity = 1e10; // cd
inline constexpr double MaxFlux = 1e9;       // lm
// Luminous openings and input power beyond any luminaire are refused too.
inline constexpr double MaxLuminousDimension = 100; // m
inline constexpr double MaxWatts = 1e7;             // W

} // namespace zorvel::photometry
