#pragma once

#include "design/arrangement.h"
#include "design/room_design.h"

#include <optional>
#include <stop_token>

namespace zorvel::design {

// The most room designs one proposal search computes.
inline constexpr int MaxProposalEvaluations = 64;

// A design with the fewest luminaires that meets every limit.
struct Proposal {
    Arrangement arrangement;
    double judgedIlluminance = 0; // lx, the figure its illuminance verdict judged
};

// The fewest luminaires that meet every limit of `placed`'s room: the illuminance verdict and
// every other limit met (RoomVerdicts::EveryLimitMet) and the spacings within SC x h, each
// design computed as `placed` was (the point calculation with photometry, the lumen method
// without). The counts are tried from the lowest that could reach the required illuminance
// (three quarters of the count that scales the placed design's judged illuminance to it) upward,
// each laid out as ChooseArrangement lays it out, at most MaxProposalEvaluations of them.
// Nothing when `placed` has no plan, when the fewest is the placed arrangement itself, or when
// the search finds none. A stop requested through `stop` ends the search before its next
// design, with nothing found.
std::optional<Proposal> ProposeFewestLuminaires(const RoomDesignInput& input,
                                                const RoomDesign& placed,
                                                std::stop_token stop = {});

} // namespace zorvel::design
