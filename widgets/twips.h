#pragma once

class QWidget;

namespace zorvel {

// Window layouts are in twips: 1440 make an inch, and a device-independent pixel (1/96 inch) is
// 15 twips. Screens of higher density draw such a pixel with several device pixels
// (devicePixelRatio), so layouts stay in these units.
inline constexpr int TwipsPerPixel = 15;

// Twips to device-independent pixels, rounded to the nearest pixel.
int Twips(int twips);

// Places `control` at (x, y) inside its container with the size width x height, all in twips.
void PlaceTwips(QWidget* control, int x, int y, int width, int height);

} // namespace zorvel
