#pragma once

#include "calc/lamp.h"
#include "calc/util_table.h"

#include <cstddef>
#include <filesystem>

namespace zorvel {

// Stored table values s stand for utilization factors u = (s - TableOffset) / TableScale.
inline constexpr int TableOffset = 250;
inline constexpr int TableScale = 1000;

// The most lamps a lamp list may hold: a bound on memory and on the length of the list for a
// damaged or hostile file.
inline constexpr std::size_t MaxLampsPerType = 1'000;

// Each reader returns a complete result or throws DatabaseError, naming the field.

// A count n (a whole number 1 to MaxLampsPerType), then LampName and LampFlux (a number 0 or more)
// for each lamp. Fields after the n-th lamp are not read.
LampList ReadLampList(const std::filesystem::path& path);

// 70 numbers, row 0 first and within a row columns 0 to 6; each decodes to a factor that must
// not be negative. Column 7 is filled with RowRoomIndex. Fields after the 70th are not read.
UtilTable ReadUtilTable(const std::filesystem::path& path);

} // namespace zorvel
