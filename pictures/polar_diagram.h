#pragma once

// The polar intensity diagram of a luminaire, laid out for the box it is shown in: a small box
// (the main window's picture frame) gets thick curves and only the labels that stay readable
// there; a larger one (the design window) labels every circle and names both plane pairs.

#include "photometry/polar_curves.h"

#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

namespace zorvel::pictures {

// Below this height in pixels a box gets the compact diagram.
inline constexpr double CompactDiagramHeight = 150;

// Where everything of the diagram lies in its box, in the box's pixels.
struct PolarLayout {
    bool compact = false;
    // No light above the horizontal: only the lower half of the diagram is drawn, larger.
    bool halfCircle = false;
    QPointF centre;
    double radius = 0;     // of the outer grid circle
    double fontPixels = 0; // height of the labels' font
    QRectF topStrip;       // above the diagram: the unit and, when compact, the scale
    QRectF firstLegend;    // bottom left: the C0-C180 entry
    QRectF secondLegend;   // bottom right: the C90-C270 entry
};

// A grid circle's value written on the larger diagram, just above the horizontal axis to the
// right of the centre, where luminaires send the least light.
struct CircleValue {
    int circle = 0; // from 1, the innermost
    QString text;   // the value in cd/klm by the regional settings
    QPointF baseline;
    QRectF box; // the text's extent
};

// The circles' values of a larger diagram with grid `step` and `circles` circles, from the
// outer circle inward: every circle when the labels fit side by side, else every second one
// (or third, ...) so that the written values keep an even step. None may touch another.
std::vector<CircleValue> LayOutCircleValues(const PolarLayout& layout, double step, int circles);

// The layout of a diagram of `box` pixels; `halfCircle` as PolarLayout's.
PolarLayout LayOutPolarDiagram(QSizeF box, bool halfCircle);

// Whether the luminaire sends so little light upward (at most 2 % of its peak intensity) that
// the half diagram shows it whole.
bool DrawsAsHalfCircle(const photometry::PolarCurves& curves);

// The grid step of the diagram in cd/klm for the largest intensity `peak` (> 0): the smallest
// of 1, 2, 2.5 or 5 times a power of ten with which at most 5 circles reach `peak`, so that the
// curve fills most of the diagram.
double GridStep(double peak);

// Draws the diagram into `box` of `painter` (in the painter's current coordinates), on a white
// ground, as datasheets draw it with 0 degrees downward: light round cd/klm circles, C0-C180 as
// a solid red curve and C90-C270 as a dashed blue one. Needs a QGuiApplication (fonts).
void DrawPolarDiagram(QPainter& painter, const QRectF& box, const photometry::PolarCurves& curves);

} // namespace zorvel::pictures
