#pragma once

// What the design window and its sheet are computed from, and what they show: the main
// window's last Calculate, the luminaire type's photometry and the room's design.

#include "calc/lamp.h"
#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "db/files/catalogue.h"
#include "design/room_design.h"
#include "design/type_photometry.h"

#include <memory>
#include <stop_token>
#include <string>

namespace zorvel::design {

// The inputs of the main window's last Calculate, kept as they were at that moment so that
// later changes of the boxes do not change the design until the next Calculate.
struct LastCalculation {
    LightingDesign design;
    UtilTable utilTable;
    CatalogueRow type;
    int lampPosition = 0; // in the lamp list, from 0
    Lamp lamp;
    int roomTypePosition = -1; // in the room type list; -1: none chosen
    double count = 0;          // the count computed, or the count typed for the illuminance
};

// What the figures are made from besides the room's design itself.
struct DesignFacts {
    double calculatedCount = 0; // the count of the last Calculate (computed or typed)
    NormSystemKind norms = RussianNorms;
    bool hasPhotometry = false;
    bool roomTypeChosen = false;
    double roomLength = 0;         // m, along x on the plan
    double roomWidth = 0;          // m, along y
    std::string photometryProblem; // why a type's photometric file was not used; empty: none
};

// Everything the design window and its sheet show.
struct DesignView {
    LastCalculation calculation;
    std::shared_ptr<const TypePhotometry> photometry; // never null
    RoomDesign room;
    DesignFacts facts;
};

// The design of `calculation` with `photometry`: the lamp's wattage from the photometric
// file's lamp set at the lamp's list position (none when the file has no such set or gives no
// power), the glare from the type's UGR table. `roomModel`: the room's light model made
// beforehand (RoomModelFor of the calculation's design), for many designs in one room; null or
// made for another room: made here. Without `propose`, no proposal is searched for (it costs
// a design for every count it tries); every other figure is the same. A stop requested through
// `stop` (the window that asked was closed) ends the work early, before the room's design or
// between two designs of the proposal search: the view returned is then unfinished, for
// throwing away.
DesignView ComputeDesignView(const LastCalculation& calculation,
                             std::shared_ptr<const TypePhotometry> photometry,
                             const roomlight::RoomModel* roomModel = nullptr, bool propose = true,
                             std::stop_token stop = {});

} // namespace zorvel::design
