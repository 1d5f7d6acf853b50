#include "design/design_view.h"

#include <cstddef>
#include <optional>
#include <utility>

namespace zorvel::design {

DesignView ComputeDesignView(const LastCalculation& calculation,
                             std::shared_ptr<const TypePhotometry> photometry) {
    DesignView view{calculation, std::move(photometry), {}, {}};
    const LastCalculation& c = view.calculation;
    const TypePhotometry& typePhotometry = *view.photometry;
    const LuminairePhotometry* prepared =
        typePhotometry.prepared ? &*typePhotometry.prepared : nullptr;

    std::optional<double> lampWatts;
    if (prepared != nullptr && c.lampPosition >= 0) {
        lampWatts = LampWattsOf(prepared->data, static_cast<std::size_t>(c.lampPosition));
    }

    RoomDesignInput input{.design = c.design,
                          .count = c.count,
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
    view.room = ComputeRoomDesign(input);

    view.facts.calculatedCount = c.count;
    view.facts.norms = c.design.NormSystem;
    view.facts.hasPhotometry = prepared != nullptr;
    view.facts.roomTypeChosen = c.roomTypePosition >= 0;
    view.facts.photometryProblem = typePhotometry.problem;
    return view;
}

} // namespace zorvel::design
