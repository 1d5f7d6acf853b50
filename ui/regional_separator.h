#pragma once

#include <string>

namespace zorvel {

// The decimal separator of the system's regional settings, UTF-8, for the numbers the user
// reads: the count box's own form, its tooltip and the design window with its sheet.
std::string RegionalDecimalSeparator();

} // namespace zorvel
