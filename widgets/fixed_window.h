#pragma once

#include <QString>

class QWidget;

namespace zorvel {

// A fixed-size window: caption, client area in twips, no minimise or maximise button (the close
// box stays), the program's icon and the windows' font. Keeps the window's type (plain window or
// dialog).
void SetupFixedWindow(QWidget* window, const QString& caption, int clientWidthTwips,
                      int clientHeightTwips);

} // namespace zorvel
