#pragma once

#include "photometry/ugr_table.h"

#include <string>

namespace zorvel::dbtool {

// A luminaire's UGR table in the layout catalogues print: a title line giving the spacing and
// the flux the values are for, three heading lines with the ceiling, walls and floor
// reflectance in percent over each column, a line naming the crosswise and endwise halves, then
// one line per room starting with its size across and along the line of sight ("2H  3H"), the
// values to one decimal. Every line ends with "\n".
std::string UgrTableText(const photometry::UgrTable& table);

// The same as comma-separated values: the header "X,Y,crosswise 70/50/20,...,endwise 30/30/20"
// then one line per room, its size in multiples of H (across, along) first, the ten values to
// one decimal last.
std::string UgrTableCsv(const photometry::UgrTable& table);

} // namespace zorvel::dbtool
