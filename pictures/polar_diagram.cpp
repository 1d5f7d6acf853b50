#include "pictures/polar_diagram.h"

#include "calc/number_text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace zorvel::pictures {

namespace {

const QColor GridColour(200, 200, 200);
const QColor AxisColour(140, 140, 140);
const QColor LabelColour(70, 70, 70);
const QColor FirstPairColour(200, 30, 30);        // C0-C180
const QColor SecondPairColour(25, 80, 200);       // C90-C270
constexpr double UpwardShareForHalfCircle = 0.02; // of the peak
constexpr int MaxGridCircles = 5;

// How thick things are drawn, in the box's pixels.
struct Strokes {
    double grid;
    double axis;
    double firstCurve;
    double secondCurve;
    double legendSample; // length of the line before a legend's text; 0: none
};

Strokes StrokesOf(const PolarLayout& layout) {
    if (layout.compact) {
        return {0.6, 0.8, 2.0, 1.6, 0};
    }
    return {1.0, 1.0, 2.6, 2.0, 2.2 * layout.fontPixels};
}

QFont LabelFont(const PolarLayout& layout, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(static_cast<int>(layout.fontPixels));
    font.setBold(bold);
    return font;
}

QString FirstLegendText(bool compact) {
    return compact ? QStringLiteral("C0") : QString::fromUtf8("C0\u2013C180");
}
QString SecondLegendText(bool compact) {
    return compact ? QStringLiteral("C90") : QString::fromUtf8("C90\u2013C270");
}

double Peak(const std::vector<double>& values) {
    double peak = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            peak = std::max(peak, value);
        }
    }
    return peak;
}

double PeakOf(const photometry::PolarCurves& curves) {
    return std::max({Peak(curves.c0c180.ahead), Peak(curves.c0c180.behind),
                     Peak(curves.c90c270.ahead), Peak(curves.c90c270.behind)});
}

// The largest intensity above the horizontal (gamma > 90 degrees).
double UpwardPeak(const photometry::PolarCurves& curves) {
    double peak = 0;
    for (std::size_t i = 0; i < curves.gammas.size(); ++i) {
        if (curves.gammas[i] <= 90) {
            continue;
        }
        for (const auto* values : {&curves.c0c180.ahead, &curves.c0c180.behind,
                                   &curves.c90c270.ahead, &curves.c90c270.behind}) {
            if (i < values->size() && std::isfinite((*values)[i])) {
                peak = std::max(peak, (*values)[i]);
            }
        }
    }
    return peak;
}

// Whether `rect` reaches into the drawn part of the diagram's outer circle.
bool TouchesDiagram(const PolarLayout& layout, const QRectF& rect) {
    const double nearestX = std::clamp(layout.centre.x(), rect.left(), rect.right());
    const double nearestY = std::clamp(layout.centre.y(), rect.top(), rect.bottom());
    if (layout.halfCircle && rect.bottom() < layout.centre.y()) {
        return false;
    }
    return std::hypot(nearestX - layout.centre.x(), nearestY - layout.centre.y()) < layout.radius;
}

// A point at angle gamma (from the downward vertical) and distance r from the centre, to the
// right (side +1) or to the left (side -1).
QPointF PolarPoint(const PolarLayout& layout, double gammaDegrees, double r, int side) {
    const double gamma = gammaDegrees * std::numbers::pi / 180;
    return layout.centre + QPointF(side * r * std::sin(gamma), r * std::cos(gamma));
}

// A circle's value by the regional settings, as the report writes its numbers ("2,5" where the
// separator is a comma).
QString NumberLabel(double value) {
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return QString::fromStdString(FormatNumberLocal(value, separator));
}

// A label over the grid: a white rim keeps it readable where it crosses a line.
void DrawLabel(QPainter& painter, const QPointF& baseline, const QString& text, const QFont& font,
               const QColor& colour) {
    // The rim is the text drawn white eight times around its place rather than its outline
    // stroked: glyphs come from the font cache, while stroking their outlines took most of the
    // picture's drawing time.
    painter.setFont(font);
    painter.setPen(Qt::white);
    const double rim = font.pixelSize() / 8.0;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * std::numbers::pi / 4;
        painter.drawText(baseline + QPointF(rim * std::cos(angle), rim * std::sin(angle)), text);
    }
    painter.setPen(colour);
    painter.drawText(baseline, text);
}

void DrawGrid(QPainter& painter, const PolarLayout& layout, const Strokes& strokes, int circles) {
    painter.setPen(QPen(GridColour, strokes.grid));
    painter.setBrush(Qt::NoBrush);
    for (int i = 1; i <= circles; ++i) {
        const double r = layout.radius * i / circles;
        const QRectF square(layout.centre.x() - r, layout.centre.y() - r, 2 * r, 2 * r);
        if (layout.halfCircle) {
            painter.drawArc(square, 180 * 16, 180 * 16); // the lower half, from 9 o'clock
        } else {
            painter.drawEllipse(square);
        }
    }
    const double maxGamma = layout.halfCircle ? 90 : 180;
    for (double gamma = 30; gamma < maxGamma; gamma += 30) {
        if (gamma == 90) {
            continue;
        }
        for (const int side : {-1, 1}) {
            painter.drawLine(layout.centre, PolarPoint(layout, gamma, layout.radius, side));
        }
    }
    painter.setPen(QPen(AxisColour, strokes.axis));
    painter.drawLine(PolarPoint(layout, 90, layout.radius, -1),
                     PolarPoint(layout, 90, layout.radius, 1));
    painter.drawLine(layout.halfCircle ? layout.centre : PolarPoint(layout, 180, layout.radius, 1),
                     PolarPoint(layout, 0, layout.radius, 1));
}

QPen CurvePen(const Strokes& strokes, bool second) {
    QPen pen(second ? SecondPairColour : FirstPairColour,
             second ? strokes.secondCurve : strokes.firstCurve);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(second ? Qt::FlatCap : Qt::RoundCap);
    if (second) {
        pen.setDashPattern({2.5, 1.5}); // in pen widths
    }
    return pen;
}

// One plane pair as a closed path: along the right half plane from 0 to `maxGamma` degrees,
// back along the left one.
QPainterPath CurvePath(const PolarLayout& layout, const std::vector<double>& gammas,
                       const photometry::PlanePair& pair, double scale, double maxGamma) {
    QPainterPath path;
    bool started = false;
    const auto add = [&](std::size_t i, const std::vector<double>& values, int side) {
        if (i >= values.size() || !std::isfinite(values[i]) || gammas[i] > maxGamma) {
            return;
        }
        const QPointF point = PolarPoint(layout, gammas[i], std::max(0.0, values[i]) * scale, side);
        if (started) {
            path.lineTo(point);
        } else {
            path.moveTo(point);
            started = true;
        }
    };
    for (std::size_t i = 0; i < gammas.size(); ++i) {
        add(i, pair.ahead, 1);
    }
    for (std::size_t i = gammas.size(); i-- > 0;) {
        add(i, pair.behind, -1);
    }
    if (started) {
        path.closeSubpath();
    }
    return path;
}

void DrawLegend(QPainter& painter, const PolarLayout& layout, const Strokes& strokes) {
    const QFont font = LabelFont(layout, true);
    const QFontMetricsF metrics(font);
    for (const bool second : {false, true}) {
        const QRectF& rect = second ? layout.secondLegend : layout.firstLegend;
        const double baseline = rect.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        double x = rect.left();
        if (strokes.legendSample > 0) {
            painter.setPen(CurvePen(strokes, second));
            const double y = baseline - metrics.ascent() / 3;
            painter.drawLine(QPointF(x, y), QPointF(x + strokes.legendSample, y));
            x += strokes.legendSample + metrics.averageCharWidth() / 2;
        }
        DrawLabel(painter, QPointF(x, baseline),
                  second ? SecondLegendText(layout.compact) : FirstLegendText(layout.compact), font,
                  second ? SecondPairColour : FirstPairColour);
    }
}

// The compact diagram names only its outer circle, with the unit, at the top right.
void DrawCompactScale(QPainter& painter, const PolarLayout& layout, double outerValue) {
    const QFont font = LabelFont(layout, false);
    const QFontMetricsF metrics(font);
    const QString text = NumberLabel(outerValue) + QString::fromUtf8(" кд/клм");
    const double baseline = layout.topStrip.bottom() - metrics.descent() - 1;
    DrawLabel(painter, QPointF(layout.topStrip.right() - metrics.horizontalAdvance(text), baseline),
              text, font, LabelColour);
}

// The larger diagram names the unit at the top left and the circles of LayOutCircleValues.
void DrawCircleValues(QPainter& painter, const PolarLayout& layout, double step, int circles) {
    const QFont font = LabelFont(layout, false);
    const QFontMetricsF metrics(font);
    DrawLabel(painter,
              QPointF(layout.topStrip.left(), layout.topStrip.bottom() - metrics.descent() - 2),
              QString::fromUtf8("кд/клм"), font, LabelColour);
    for (const CircleValue& value : LayOutCircleValues(layout, step, circles)) {
        DrawLabel(painter, value.baseline, value.text, font, LabelColour);
    }
}

} // namespace

bool DrawsAsHalfCircle(const photometry::PolarCurves& curves) {
    return UpwardPeak(curves) <= UpwardShareForHalfCircle * PeakOf(curves);
}

double GridStep(double peak) {
    if (!(peak > 0) || !std::isfinite(peak)) {
        return 1;
    }
    double decade = std::pow(10.0, std::floor(std::log10(peak / MaxGridCircles)));
    for (;;) {
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double step = mantissa * decade;
            if (std::ceil(peak / step - 1e-9) <= MaxGridCircles) {
                return step;
            }
        }
        decade *= 10;
    }
}

std::vector<CircleValue> LayOutCircleValues(const PolarLayout& layout, double step, int circles) {
    const QFontMetricsF metrics(LabelFont(layout, false));
    const double unitRight =
        layout.topStrip.left() + metrics.horizontalAdvance(QString::fromUtf8("кд/клм"));
    const double gap = metrics.averageCharWidth();
    const double baseline = layout.centre.y() - metrics.descent() - 2;
    // Each circle's label, centred on where the circle crosses the axis and kept inside the box.
    std::vector<CircleValue> all;
    for (int i = 1; i <= circles; ++i) {
        CircleValue value;
        value.circle = i;
        value.text = NumberLabel(step * i);
        const double width = metrics.horizontalAdvance(value.text);
        const double x = std::min(layout.centre.x() + layout.radius * i / circles - width / 2,
                                  layout.topStrip.right() - width);
        value.baseline = QPointF(x, baseline);
        value.box = QRectF(x, baseline - metrics.ascent(), width, metrics.height());
        all.push_back(value);
    }
    // Every circle, else every second one, and so on, counted inward from the outer circle, so
    // that the labelled values keep one step; labels that would reach left of the vertical axis
    // or (in the half diagram) into the unit are left off at the inner end only.
    for (int stride = 1; stride <= circles; ++stride) {
        std::vector<CircleValue> chosen;
        bool apart = true;
        for (int i = circles; i >= 1 && apart; i -= stride) {
            const CircleValue& value = all[std::size_t(i - 1)];
            const double x = value.box.left();
            const bool clearOfUnit = !layout.halfCircle || x > unitRight + gap;
            if (x < layout.centre.x() + 2 || !clearOfUnit) {
                break; // so is every label further in
            }
            apart = chosen.empty() || value.box.right() + gap <= chosen.back().box.left();
            if (apart) {
                chosen.push_back(value);
            }
        }
        if (apart) {
            return chosen;
        }
    }
    return {};
}

PolarLayout LayOutPolarDiagram(QSizeF box, bool halfCircle) {
    PolarLayout layout;
    layout.compact = box.height() < CompactDiagramHeight;
    layout.halfCircle = halfCircle;
    layout.fontPixels =
        layout.compact ? 10 : std::clamp(std::round(box.height() * 0.055), 11.0, 15.0);
    const double margin = layout.compact ? 1.5 : 4;
    const double line = std::ceil(layout.fontPixels * 1.3);
    const double width = box.width();
    const double height = box.height();
    layout.topStrip = QRectF(margin, 0, width - 2 * margin, line + (layout.compact ? 0 : 2));

    const QFontMetricsF metrics(LabelFont(layout, true));
    const double sample = StrokesOf(layout).legendSample;
    const double indent = sample > 0 ? sample + metrics.averageCharWidth() / 2 : 0;
    const double firstWidth = indent + metrics.horizontalAdvance(FirstLegendText(layout.compact));
    const double secondWidth = indent + metrics.horizontalAdvance(SecondLegendText(layout.compact));
    const double legendTop = height - margin - line;
    layout.firstLegend = QRectF(margin, legendTop, firstWidth, line);
    layout.secondLegend = QRectF(width - margin - secondWidth, legendTop, secondWidth, line);
    if (layout.firstLegend.right() + metrics.averageCharWidth() > layout.secondLegend.left()) {
        // Too narrow for both side by side: one above the other at the left.
        layout.firstLegend.moveTop(legendTop - line);
        layout.secondLegend.moveLeft(margin);
    }

    const double below = height - layout.topStrip.bottom() - margin;
    layout.centre.setX(width / 2);
    if (halfCircle) {
        layout.radius = std::min(width / 2 - margin, below);
    } else {
        layout.radius = std::min(width / 2 - margin, below / 2);
    }
    // Shrink the diagram until the legend clears it (a box much taller than wide).
    for (int i = 0; i < 200; ++i) {
        layout.centre.setY(layout.topStrip.bottom() + (halfCircle ? 0 : layout.radius));
        if (!TouchesDiagram(layout, layout.firstLegend) &&
            !TouchesDiagram(layout, layout.secondLegend)) {
            break;
        }
        layout.radius *= 0.98;
    }
    layout.radius = std::max(layout.radius, 1.0);
    return layout;
}

void DrawPolarDiagram(QPainter& painter, const QRectF& box, const photometry::PolarCurves& curves) {
    painter.save();
    painter.fillRect(box, Qt::white);
    painter.translate(box.topLeft());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const PolarLayout layout = LayOutPolarDiagram(box.size(), DrawsAsHalfCircle(curves));
    const Strokes strokes = StrokesOf(layout);
    const double peak = PeakOf(curves);
    const double step = GridStep(peak);
    const int circles = std::max(2, static_cast<int>(std::ceil(peak / step - 1e-9)));
    DrawGrid(painter, layout, strokes, circles);

    // The solid curve first and the narrower dashed one over it, so that where the two
    // coincide (a rotationally symmetric luminaire) both stay visible.
    const double scale = layout.radius / (step * circles);
    const double maxGamma = layout.halfCircle ? 90 : 180;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(CurvePen(strokes, false));
    painter.drawPath(CurvePath(layout, curves.gammas, curves.c0c180, scale, maxGamma));
    painter.setPen(CurvePen(strokes, true));
    painter.drawPath(CurvePath(layout, curves.gammas, curves.c90c270, scale, maxGamma));

    if (layout.compact) {
        DrawCompactScale(painter, layout, step * circles);
    } else {
        DrawCircleValues(painter, layout, step, circles);
    }
    DrawLegend(painter, layout, strokes);
    painter.restore();
}

} // namespace zorvel::pictures
