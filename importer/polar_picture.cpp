#include "importer/polar_picture.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvel::importer {

namespace {

const QColor GridColour(205, 205, 205);
const QColor AxisColour(150, 150, 150);
const QColor LabelColour(90, 90, 90);
const QColor FirstPairColour(200, 30, 30);  // C0-C180
const QColor SecondPairColour(25, 80, 200); // C90-C270
constexpr double FirstPairWidth = 5.5;      // thick enough to read in the main window's frame
constexpr double SecondPairWidth = 3.5;
constexpr int MaxGridCircles = 5;
constexpr double UpwardShareForFullCircle = 0.02; // of the peak: below it, the half diagram

// Where the diagram lies in the picture: its centre and the radius of the outer grid circle.
struct Frame {
    QPointF centre;
    double radius = 0;
    bool halfCircle = false;
};

double Peak(const std::vector<double>& values) {
    double peak = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            peak = std::max(peak, value);
        }
    }
    return peak;
}

double PeakOf(const PolarCurves& curves) {
    return std::max({Peak(curves.c0c180.ahead), Peak(curves.c0c180.behind),
                     Peak(curves.c90c270.ahead), Peak(curves.c90c270.behind)});
}

// The largest intensity above the horizontal (gamma > 90 degrees).
double UpwardPeak(const PolarCurves& curves) {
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

// A point at angle gamma (from the downward vertical) and distance r from the centre, to the
// right (side +1) or to the left (side -1).
QPointF PolarPoint(const Frame& frame, double gammaDegrees, double r, int side) {
    const double gamma = gammaDegrees * std::numbers::pi / 180;
    return frame.centre + QPointF(side * r * std::sin(gamma), r * std::cos(gamma));
}

QString NumberLabel(double value) {
    return QString::number(value, 'g', 6);
}

void DrawGrid(QPainter& painter, const Frame& frame, double step, int circles) {
    QPen grid(GridColour, 1.5);
    painter.setPen(grid);
    painter.setBrush(Qt::NoBrush);
    const double maxGamma = frame.halfCircle ? 90 : 180;
    for (int i = 1; i <= circles; ++i) {
        const double r = frame.radius * i / circles;
        if (frame.halfCircle) {
            const QRectF box(frame.centre.x() - r, frame.centre.y() - r, 2 * r, 2 * r);
            painter.drawArc(box, 180 * 16,
                            180 * 16); // lower half, counter-clockwise from 9 o'clock
        } else {
            painter.drawEllipse(frame.centre, r, r);
        }
    }
    // Radial lines every 30 degrees.
    for (double gamma = 30; gamma < maxGamma; gamma += 30) {
        for (const int side : {-1, 1}) {
            painter.drawLine(frame.centre, PolarPoint(frame, gamma, frame.radius, side));
        }
    }
    painter.setPen(QPen(AxisColour, 1.5));
    painter.drawLine(PolarPoint(frame, 90, frame.radius, -1),
                     PolarPoint(frame, 90, frame.radius, 1));
    painter.drawLine(frame.centre, PolarPoint(frame, 0, frame.radius, 1));
    if (!frame.halfCircle) {
        painter.drawLine(frame.centre, PolarPoint(frame, 180, frame.radius, 1));
    }

    // Labels of the circles, the outer one always and inner ones where there is room, just above
    // the horizontal axis to the right, where luminaires send the least light.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(LabelColour);
    const QFontMetricsF metrics(font);
    double freeUpTo = PicturePixels; // labels must not touch: each lies left of the last
    for (int i = circles; i >= 1; --i) {
        const double r = frame.radius * i / circles;
        const QString label = NumberLabel(step * i);
        const double width = metrics.horizontalAdvance(label);
        const double x =
            std::min(frame.centre.x() + r - width / 2, frame.centre.x() + frame.radius - width);
        if (x + width + 6 > freeUpTo || x < frame.centre.x() + 2) {
            continue;
        }
        painter.drawText(QPointF(x, frame.centre.y() - 5), label);
        freeUpTo = x;
    }
}

QPen CurvePen(bool second) {
    QPen pen(second ? SecondPairColour : FirstPairColour,
             second ? SecondPairWidth : FirstPairWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(second ? Qt::FlatCap : Qt::RoundCap);
    if (second) {
        pen.setDashPattern({2.4, 1.3}); // in pen widths: long dashes that survive scaling down
    }
    return pen;
}

// One plane pair as a closed path: along the right half plane from 0 to `maxGamma` degrees,
// back along the left one.
QPainterPath CurvePath(const Frame& frame, const std::vector<double>& gammas, const PlanePair& pair,
                       double scale, double maxGamma) {
    QPainterPath path;
    bool started = false;
    const auto add = [&](std::size_t i, const std::vector<double>& values, int side) {
        if (i >= values.size() || !std::isfinite(values[i]) || gammas[i] > maxGamma) {
            return;
        }
        const QPointF point = PolarPoint(frame, gammas[i], std::max(0.0, values[i]) * scale, side);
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

void DrawLegend(QPainter& painter) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double sample = 26;
    const struct {
        QString text;
        bool second;
    } entries[] = {{QString::fromUtf8("C0\u2013C180"), false},
                   {QString::fromUtf8("C90\u2013C270"), true}};
    double y = 20;
    for (const auto& entry : entries) {
        painter.setPen(CurvePen(entry.second));
        painter.drawLine(QPointF(6, y - metrics.ascent() / 3),
                         QPointF(6 + sample, y - metrics.ascent() / 3));
        painter.setPen(entry.second ? SecondPairColour : FirstPairColour);
        painter.drawText(QPointF(6 + sample + 5, y), entry.text);
        y += metrics.height();
    }
    const QString unit = QString::fromUtf8("кд/клм");
    painter.setPen(LabelColour);
    painter.drawText(QPointF(PicturePixels - 6 - metrics.horizontalAdvance(unit), 20), unit);
}

} // namespace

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

QImage DrawPolarPicture(const PolarCurves& curves) {
    QImage picture(PicturePixels, PicturePixels, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const double peak = PeakOf(curves);
    const double step = GridStep(peak);
    const int circles = std::max(2, static_cast<int>(std::ceil(peak / step - 1e-9)));
    Frame frame;
    frame.halfCircle = UpwardPeak(curves) <= UpwardShareForFullCircle * peak;
    if (frame.halfCircle) {
        frame.centre = QPointF(PicturePixels / 2.0, 126);
        frame.radius = 121;
    } else {
        frame.centre = QPointF(PicturePixels / 2.0, 150); // below the legend
        frame.radius = 104;
    }
    DrawGrid(painter, frame, step, circles);

    const double scale = frame.radius / (step * circles);
    painter.setBrush(Qt::NoBrush);
    // The solid curve first and the narrower dashed one over it, so that where the two
    // coincide (a rotationally symmetric luminaire) both stay visible.
    const double maxGamma = frame.halfCircle ? 90 : 180;
    painter.setPen(CurvePen(false));
    painter.drawPath(CurvePath(frame, curves.gammas, curves.c0c180, scale, maxGamma));
    painter.setPen(CurvePen(true));
    painter.drawPath(CurvePath(frame, curves.gammas, curves.c90c270, scale, maxGamma));

    DrawLegend(painter);
    painter.end();
    return picture;
}

QByteArray JpegBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", 92);
    return bytes;
}

std::string PolarPictureJpeg(const PolarCurves& curves) {
    const QByteArray bytes = JpegBytes(DrawPolarPicture(curves));
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace zorvel::importer
