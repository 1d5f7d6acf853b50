#include "design/proposal.h"

#include "design/room_judgement.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvel::design {

namespace {

// The lowest count worth trying: illuminance grows about in proportion to the count, so a
// quarter below the proportional count leaves room for layouts that light the room better.
int LowestCountToTry(const RoomDesign& placed, NormSystemKind norms) {
    const double judged = JudgedIlluminance(placed, norms);
    const double count = placed.arrangement.Count();
    if (!(judged > 0) || !(placed.requiredIlluminance > 0)) {
        return 1;
    }
    const double proportional = count * placed.requiredIlluminance / judged;
    if (!(proportional < MaxDesignLuminaires)) {
        return MaxDesignLuminaires + 1; // beyond reach
    }
    return std::max(1, static_cast<int>(std::floor(0.75 * proportional)));
}

bool MeetsEveryLimit(const RoomDesign& room) {
    const bool spacingsKept = room.spacingVerdict == SpacingVerdict::NoCriterion ||
                              room.spacingVerdict == SpacingVerdict::WithinLimits;
    return room.layoutStatus == LayoutStatus::LaidOut && spacingsKept &&
           room.verdicts.EveryLimitMet();
}

} // namespace

std::optional<Proposal> ProposeFewestLuminaires(const RoomDesignInput& input,
                                                const RoomDesign& placed, std::stop_token stop) {
    if (placed.layoutStatus != LayoutStatus::LaidOut) {
        return std::nullopt;
    }
    const NormSystemKind norms = input.design.NormSystem;
    std::vector<Arrangement> tried;
    for (int count = LowestCountToTry(placed, norms);
         count <= MaxDesignLuminaires && static_cast<int>(tried.size()) < MaxProposalEvaluations;
         ++count) {
        if (stop.stop_requested()) {
            return std::nullopt; // whoever asked for the proposal no longer wants it
        }
        const std::optional<Arrangement> arrangement =
            ChooseArrangement(input.design.RoomLength, input.design.RoomWidth, count);
        if (!arrangement || arrangement->Count() > MaxDesignLuminaires) {
            return std::nullopt;
        }
        if (std::find(tried.begin(), tried.end(), *arrangement) != tried.end()) {
            continue; // the layout of a smaller count already covered this one
        }
        tried.push_back(*arrangement);
        RoomDesignInput candidate = input;
        candidate.count = arrangement->Count();
        candidate.arrangement = arrangement;
        const RoomDesign room = ComputeRoomDesign(candidate);
        if (!MeetsEveryLimit(room)) {
            continue;
        }
        if (*arrangement == placed.arrangement) {
            return std::nullopt;
        }
        return Proposal{*arrangement, JudgedIlluminance(room, norms)};
    }
    return std::nullopt;
}

} // namespace zorvel::design
