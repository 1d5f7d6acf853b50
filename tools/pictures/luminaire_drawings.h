#pragma once

#include <QImage>

#include <functional>
#include <vector>

namespace zorvel::pictures {

// Side of the square pictures, in pixels. The main window stretches them into 87 x 71 pixels
// and the report prints them 1.1 inches square, so the shapes are bold and fill the frame.
inline constexpr int PictureSize = 256;

// One picture per type of the sample database, in catalogue order.
using Drawing = std::function<QImage()>;
std::vector<Drawing> LuminaireDrawings();

QImage DrawRecessedLouvre();
QImage DrawSurfaceOpal();
QImage DrawOpenIndustrial();
QImage DrawSuspendedDirectIndirect();
QImage DrawCompactDownlight();
QImage DrawLedPanel();
QImage DrawHighBay();
QImage DrawPrismatic();

} // namespace zorvel::pictures
