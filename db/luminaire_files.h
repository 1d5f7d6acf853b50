#pragma once

#include "calc/util_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel {

// Stored table values s stand for utilization factors u = (s - TableOffset) / TableScale.
inline constexpr int TableOffset = 250;
inline constexpr int TableScale = 1000;

struct Lamp {
    std::string LampName; // UTF-8
    double LampFlux = 0;  // lm

    bool operator==(const Lamp&) const = default;
};

// Lamps in file order: the lamp at list position p is element p.
using LampList = std::vector<Lamp>;

// Each reader returns a complete result or throws DatabaseError.
LampList ReadLampList(const std::filesystem::path& path);
UtilTable ReadUtilTable(const std::filesystem::path& path); // column 7 filled with RowRoomIndex

} // namespace zorvel
