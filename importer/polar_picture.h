#pragma once

#include "importer/polar_curves.h"

#include <QByteArray>
#include <QImage>

#include <string>

namespace zorvel::importer {

// Size of the pictures of the database (square, the size of the bundled ones).
inline constexpr int PicturePixels = 256;

// The polar intensity diagram, as datasheets draw it with 0 degrees downward: a light grid of
// round cd/klm circles with labels, C0-C180 as a solid red curve and C90-C270 as a dashed blue
// one, a legend and the unit. A luminaire with no upward light is drawn in the lower half
// circle only, larger. Needs a QGuiApplication (fonts).
QImage DrawPolarPicture(const PolarCurves& curves);

// The picture as a JPEG file's bytes, as the database stores pictures.
QByteArray JpegBytes(const QImage& picture);

// The polar intensity diagram as a JPEG file's bytes (empty when it cannot be encoded): what
// an import is handed to draw a new type's picture. Needs a QGuiApplication.
std::string PolarPictureJpeg(const PolarCurves& curves);

// The grid step of the diagram in cd/klm for the largest intensity `peak` (> 0): the smallest
// of 1, 2, 2.5 or 5 times a power of ten with which at most 5 circles reach `peak`, so that
// the curve fills most of the diagram.
double GridStep(double peak);

} // namespace zorvel::importer
