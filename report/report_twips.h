#pragma once

#include <QtGlobal>

class QWidget;

namespace zorvel {

// Window layouts are in twips; a device-independent pixel is 1/96 inch, 15 twips. Screens of
// higher density draw such a pixel with several device pixels (devicePixelRatio).
inline constexpr double ReportTwipsPerPixel = 15.0;

inline int TwipsToPixels(int twips) {
    return qRound(twips / ReportTwipsPerPixel);
}

// Places `control` at (x, y) in its container with the size width x height, all in twips.
void PlaceInTwips(QWidget* control, int x, int y, int width, int height);

} // namespace zorvel
