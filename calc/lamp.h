#pragma once

#include <string>
#include <vector>

namespace zorvel {

// One lamp that fits a luminaire type.
struct Lamp {
    std::string LampName; // UTF-8
    double LampFlux = 0;  // lm, one lamp

    bool operator==(const Lamp&) const = default;
};

// Lamps in list order: the lamp at list position p is element p.
using LampList = std::vector<Lamp>;

} // namespace zorvel
