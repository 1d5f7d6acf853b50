#pragma once

#include <QIcon>
#include <QPixmap>

namespace zorvel {

// The program's icon for every window: its 32 x 32 image, which the hidden Logo box holds and
// the report draws.
QIcon ProgramIcon();
QPixmap ProgramIconPixmap();

} // namespace zorvel
