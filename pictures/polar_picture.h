#pragma once

#include "photometry/polar_curves.h"

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <string>

namespace zorvel::pictures {

// The box the main window shows a type's picture in, in pixels at 96 dpi (1308 x 1068 twips):
// the database picture is drawn for it, so that it is not distorted there.
inline constexpr QSizeF PictureBox(1308.0 / 15, 1068.0 / 15);

// The database picture has this many pixels for each of the box's, so that it stays sharp on
// screens of double density and on the printed report.
inline constexpr int PictureDensity = 4;

// The polar intensity diagram of the curves as the database picture: the compact diagram of
// pictures/polar_diagram.h in the proportions of PictureBox, PictureDensity times its pixels.
// Needs a QGuiApplication (fonts).
QImage DrawPolarPicture(const photometry::PolarCurves& curves);

// The picture as a JPEG file's bytes, as the database stores pictures.
QByteArray JpegBytes(const QImage& picture);

// The polar intensity diagram as a JPEG file's bytes (empty when it cannot be encoded): what
// an import is handed to draw a new type's picture. Needs a QGuiApplication.
std::string PolarPictureJpeg(const photometry::PolarCurves& curves);

} // namespace zorvel::pictures
