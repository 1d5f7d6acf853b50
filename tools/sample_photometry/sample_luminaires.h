#pragma once

#include "calc/factor_rows.h"
#include "calc/lamp.h"

#include <string>
#include <vector>

namespace zorvel::photometry {

// One luminaire type of the bundled sample database, described photometrically.
struct SampleLuminaire {
    std::string displayName; // UTF-8, as the list shows it
    std::string fileStem;    // base of its file names in the folder "Dbase" (8.3 style)
    double cosinePower = 1;  // n of the downward distribution I0 * cos^n
    double downward = 0;     // DLOR, fraction of the lamp flux
    double upward = 0;       // ULOR, fraction of the lamp flux
    double avgToMinRatio = 1;
    LampList lamps;
};

// The eight types of the sample database, in catalogue order.
std::vector<SampleLuminaire> SampleLuminaires();

// Flux code of its cos^n distribution -> direct ratios -> inter-reflection model.
FactorRows ComputeFactorTable(const SampleLuminaire& luminaire);

} // namespace zorvel::photometry
