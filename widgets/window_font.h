#pragma once

#include <QFont>

namespace zorvel {

// The font of the program's windows and of their message boxes: Arial's metric twin at the
// classic 8 pt dialog size, so that the captions fit the widths of the layouts.
QFont WindowFont();

} // namespace zorvel
