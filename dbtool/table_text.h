#pragma once

#include "calc/factor_rows.h"

#include <string>
#include <utility>
#include <vector>

namespace zorvel::dbtool {

// The table as a lighting engineer reads it: three heading lines giving ceiling, walls and
// floor reflectance in percent over each column, then one line per room index with the factors
// as StoredFactorText prints them. Factors above 1 are printed as they are. Every line ends
// with "\n".
std::string FactorTableText(const FactorRows& factors);

// A utilization factor to two decimals as the database keeps it: rounded once to the
// thousandths of the table file, then to hundredths, half up. So a computed factor and the same
// factor read back from its file print alike: 0.7949 and the stored 0.795 give "0.80", 0.9551
// and the stored 0.955 "0.96".
std::string StoredFactorText(double factor);

// A coefficient-of-utilization table in the zonal-cavity layout: one row per room cavity ratio
// 0, 1, ... and one column per (ceiling %, walls %) pair; values are fractions.
struct CuTableView {
    std::vector<std::pair<int, int>> columns; // ceiling and wall reflectance in percent
    std::vector<std::vector<double>> rows;    // [room cavity ratio][column]
    double floorReflectance = 0.2;            // effective floor cavity, fraction
};

// The CU table in whole percent: a title line naming the floor reflectance, two heading lines
// (ceiling %, walls %), then one line per room cavity ratio.
std::string CuTableText(const CuTableView& table);

// The CU table as comma-separated values: the header "RCR,80/70,80/50,..." then one line per
// room cavity ratio, the ratio first, values in whole percent.
std::string CuTableCsv(const CuTableView& table);

// A fraction in whole percent, rounded half away from zero: 0.815 gives 82 (to within the
// double's own precision), 1.12 gives 112.
long WholePercent(double fraction);

} // namespace zorvel::dbtool
