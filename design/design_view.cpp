#include "design/design_view.h"

#include "design/proposal.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace zorvel::design {

DesignView ComputeDesignView(const LastCalculation& calculation,
                             std::shared_ptr<const TypePhotometry> photometry,
                             const roomlight::RoomModel* roomModel, bool propose,
                             std::stop_token stop) {
    DesignView view{calculation, std::move(photometry), {}, {}};
    const LastCalculation& c = view.calculation;
    const TypePhotometry& typePhotometry = *view.photometry;
    const LuminairePhotometry* prepared =
        typePhotometry.prepared ? &*typePhotometry.prepared : nullptr;

    std::optional<double> lampWatts;
    if (prepared != nullptr && c.lampPosition >= 0) {
        lampWatts = LampWattsOf(prepared->data, static_cast<std::size_t>(c.lampPosition));
    }

    // A room that needs less than one luminaire (a count of 0.42 rounds down to 0) is shown
    // with one, so that its plan and verdicts still say what a single luminaire does.
    RoomDesignInput input{.design = c.design,
                          .count = c.count == 0 ? 1 : c.count,
                          .utilTable = c.utilTable,
                          .avgToMinRatio = c.type.AvgToMinRatio,
                          .lampFlux = c.lamp.LampFlux,
                          .lampWatts = lampWatts,
                          .roomTypePosition = c.roomTypePosition,
                          .photometry = prepared,
                          .spacingCriterion = typePhotometry.spacingCriterion};
    if (prepared != nullptr && typePhotometry.ugrTable) {
        input.ugrTable = &*typePhotometry.ugrTable;
    }
    if (c.count == 0) {
        input.arrangement = Arrangement{1, 1}; // one, not the pair a long room would take
    }
    // The room's light model is made once, for the design and every count the proposal tries.
    std::optional<roomlight::RoomModel> ownModel;
    if (prepared != nullptr) {
        if (roomModel != nullptr) {
            input.roomModel = roomModel; // the design checks that it is this room's
        } else {
            ownModel = RoomModelFor(c.design);
            input.roomModel = ownModel ? &*ownModel : nullptr;
        }
    }
    if (stop.stop_requested()) {
        return view;
    }
    view.room = ComputeRoomDesign(input);
    if (!propose) {
        // no proposal wanted
    } else if (const std::optional<Proposal> proposal =
                   ProposeFewestLuminaires(input, view.room, stop)) {
        view.room.proposal = proposal->arrangement;
        view.room.proposalIlluminance = proposal->judgedIlluminance;
    }

    view.facts.calculatedCount = c.count;
    view.facts.norms = c.design.NormSystem;
    view.facts.hasPhotometry = prepared != nullptr;
    view.facts.roomTypeChosen = c.roomTypePosition >= 0;
    view.facts.roomLength = c.design.RoomLength;
    view.facts.roomWidth = c.design.RoomWidth;
    view.facts.photometryProblem = typePhotometry.problem;
    return view;
}

} // namespace zorvel::design
