#include "ui/design_plan.h"

#include "design/design_view.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zorvel {

namespace {

// Where the room lies on the painter: x along the length to the right, y across the width
// upwards (the corner x = 0, y = 0 at the bottom left).
class PlanMapping {
public:
    PlanMapping(const QRectF& room, double length, double width)
        : room_(room), length_(length), width_(width) {}

    double Scale() const { return room_.width() / length_; } // painter units per metre
    QPointF At(double x, double y) const {
        return {room_.left() + x * Scale(), room_.bottom() - y * Scale()};
    }
    QRectF Room() const { return room_; }
    double Length() const { return length_; }
    double Width() const { return width_; }

private:
    QRectF room_;
    double length_;
    double width_;
};

// Illuminance from the lowest (deep blue) through green to the highest (warm yellow).
QColor IlluminanceColour(double fraction) {
    const double f = std::clamp(fraction, 0.0, 1.0);
    const QColor low(48, 84, 190);
    const QColor middle(70, 175, 120);
    const QColor high(250, 215, 70);
    const auto mix = [](const QColor& a, const QColor& b, double t) {
        return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                                float(a.greenF() + (b.greenF() - a.greenF()) * t),
                                float(a.blueF() + (b.blueF() - a.blueF()) * t));
    };
    return f < 0.5 ? mix(low, middle, f * 2) : mix(middle, high, (f - 0.5) * 2);
}

// A round length for the scale bar, about a fifth of the room's length: 1, 2 or 5 times a
// power of ten.
double ScaleBarMetres(double length) {
    const double target = std::max(length / 5, 0.01);
    const double power = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        if (step * power >= target) {
            return step * power;
        }
    }
    return 10 * power;
}

void DrawPoints(QPainter& painter, const PlanMapping& map, const design::RoomDesign& room) {
    if (!room.pointCheck || !room.grid) {
        return;
    }
    const design::CalculationGrid& grid = *room.grid;
    const design::PointCheck& check = *room.pointCheck;
    const double span = check.maximum - check.minimum;
    const double cellX = (grid.areaEndX - grid.areaStartX) / double(grid.xs.size());
    const double cellY = (grid.areaEndY - grid.areaStartY) / double(grid.ys.size());
    painter.setPen(Qt::NoPen);
    for (std::size_t iy = 0; iy < grid.ys.size(); ++iy) {
        for (std::size_t ix = 0; ix < grid.xs.size(); ++ix) {
            const double e = check.illuminance[iy * grid.xs.size() + ix];
            const double fraction = span > 0 ? (e - check.minimum) / span : 0.5;
            painter.setBrush(IlluminanceColour(fraction));
            const QPointF corner = map.At(grid.xs[ix] - cellX / 2, grid.ys[iy] + cellY / 2);
            painter.drawRect(QRectF(corner, QSizeF(cellX * map.Scale(), cellY * map.Scale())));
        }
    }
    // The calculation area's edge: the band along the walls is not checked.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(90, 90, 90), 0, Qt::DashLine));
    painter.drawRect(
        QRectF(map.At(grid.areaStartX, grid.areaEndY), map.At(grid.areaEndX, grid.areaStartY)));
}

void DrawMinimum(QPainter& painter, const PlanMapping& map, const design::RoomDesign& room,
                 double textHeight) {
    if (!room.pointCheck) {
        return;
    }
    const QPointF at = map.At(room.pointCheck->minimumAt.x, room.pointCheck->minimumAt.y);
    const double radius = textHeight * 0.6;
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, textHeight * 0.35));
    painter.drawEllipse(at, radius, radius);
    painter.setPen(QPen(QColor(200, 0, 0), textHeight * 0.18));
    painter.drawEllipse(at, radius, radius);
    const QString label =
        QStringLiteral("Eмин %1 лк")
            .arg(QString::fromStdString(WholeNumberText(room.pointCheck->minimum)));
    QRectF box = painter.fontMetrics().boundingRect(label).toRectF();
    box.moveTopLeft(at + QPointF(radius * 1.2, radius * 0.4));
    if (box.right() > map.Room().right()) {
        box.moveRight(at.x() - radius * 1.2);
    }
    if (box.bottom() > map.Room().bottom()) {
        box.moveBottom(at.y() - radius * 0.4);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRect(box.adjusted(-2, 0, 2, 0));
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(box, Qt::AlignCenter, label);
}

// The luminous opening in the plan, m: its length lies along the C90-C270 plane, which runs
// along the rows when C0 points across them.
QSizeF OutlineMetres(const design::DesignView& view, bool& round) {
    round = false;
    if (view.photometry->prepared) {
        const photometry::LuminousArea& area = view.photometry->prepared->data.luminousArea;
        if (area.length > 0 && std::isfinite(area.length) && area.width >= 0 &&
            std::isfinite(area.width)) {
            round = area.width == 0;
            return {area.length, round ? area.length : area.width};
        }
    }
    return {DefaultOutlineMetres, DefaultOutlineMetres};
}

void DrawLuminaires(QPainter& painter, const PlanMapping& map, const design::DesignView& view) {
    bool round = false;
    const QSizeF outline = OutlineMetres(view, round);
    // At least a few pixels, so that a small downlight in a large hall still shows.
    const double w = std::max(outline.width() * map.Scale(), 4.0);
    const double h = std::max(outline.height() * map.Scale(), 4.0);
    painter.setPen(QPen(Qt::black, std::max(1.0, map.Scale() * 0.02)));
    painter.setBrush(QColor(255, 255, 255));
    for (const design::PlanPoint& p : view.room.luminairePositions) {
        const QPointF centre = map.At(p.x, p.y);
        const QRectF shape(centre.x() - w / 2, centre.y() - h / 2, w, h);
        if (round) {
            painter.drawEllipse(shape);
        } else {
            painter.drawRect(shape);
        }
    }
}

// A dimension line from `from` to `to` (painter units) with ticks and its length in metres
// written along it.
void DrawDimension(QPainter& painter, QPointF from, QPointF to, double metres, bool vertical,
                   double tick, std::string_view decimalSeparator) {
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawLine(from, to);
    const QPointF across = vertical ? QPointF(tick, 0) : QPointF(0, tick);
    painter.drawLine(from - across, from + across);
    painter.drawLine(to - across, to + across);
    const QString text = QString::fromStdString(ShortDecimals(metres, 2, decimalSeparator));
    const QPointF middle = (from + to) / 2;
    painter.save();
    painter.translate(middle);
    if (vertical) {
        painter.rotate(-90);
    }
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    painter.drawText(QPointF(-width / 2, -tick * 0.6), text);
    painter.restore();
}

// Wall distances under and left of the room, the spacings above and right of it, each from the
// luminaire nearest the corner x = 0, y = 0.
void DrawDimensions(QPainter& painter, const PlanMapping& map, const design::RoomDesign& room,
                    double gap, std::string_view decimalSeparator) {
    if (room.luminairePositions.empty()) {
        return;
    }
    const design::PlanPoint first = room.luminairePositions.front();
    const double tick = gap * 0.25;
    const double bottom = map.Room().bottom() + gap;
    const double left = map.Room().left() - gap;
    const double top = map.Room().top() - gap * 0.9;
    const double right = map.Room().right() + gap * 0.9;
    const double firstX = map.At(first.x, 0).x();
    const double firstY = map.At(0, first.y).y();
    DrawDimension(painter, QPointF(map.At(0, 0).x(), bottom), QPointF(firstX, bottom), first.x,
                  false, tick, decimalSeparator);
    DrawDimension(painter, QPointF(left, map.At(0, 0).y()), QPointF(left, firstY), first.y, true,
                  tick, decimalSeparator);
    painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DotLine));
    painter.drawLine(map.At(first.x, first.y), QPointF(firstX, bottom));
    painter.drawLine(map.At(first.x, first.y), QPointF(left, firstY));

    const design::PlanPoint last = room.luminairePositions.back();
    if (room.arrangement.perRow > 1) {
        const double x1 = map.At(last.x - room.spacings.alongRows, 0).x();
        const double x2 = map.At(last.x, 0).x();
        painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DotLine));
        painter.drawLine(QPointF(x1, map.At(0, last.y).y()), QPointF(x1, top));
        painter.drawLine(QPointF(x2, map.At(0, last.y).y()), QPointF(x2, top));
        DrawDimension(painter, QPointF(x1, top), QPointF(x2, top), room.spacings.alongRows, false,
                      tick, decimalSeparator);
    }
    if (room.arrangement.rows > 1) {
        const double y1 = map.At(0, last.y - room.spacings.acrossRows).y();
        const double y2 = map.At(0, last.y).y();
        painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DotLine));
        painter.drawLine(QPointF(map.At(last.x, 0).x(), y1), QPointF(right, y1));
        painter.drawLine(QPointF(map.At(last.x, 0).x(), y2), QPointF(right, y2));
        DrawDimension(painter, QPointF(right, y1), QPointF(right, y2), room.spacings.acrossRows,
                      true, tick, decimalSeparator);
    }
}

void DrawScaleBar(QPainter& painter, const PlanMapping& map, double y, double textHeight,
                  std::string_view decimalSeparator) {
    const double metres = ScaleBarMetres(map.Length());
    const double length = metres * map.Scale();
    const double right = map.Room().right();
    const QRectF bar(right - length, y, length, textHeight * 0.35);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(bar);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()));
    const QString label = QStringLiteral("%1 м").arg(
        QString::fromStdString(ShortDecimals(metres, 2, decimalSeparator)));
    const QFontMetricsF metrics(painter.font());
    painter.drawText(QPointF(bar.left() - metrics.horizontalAdvance(label) - textHeight * 0.4,
                             bar.bottom() + textHeight * 0.1),
                     label);
}

void DrawLegend(QPainter& painter, const design::RoomDesign& room, QPointF at, double textHeight) {
    if (!room.pointCheck) {
        return;
    }
    const double width = textHeight * 6;
    const QRectF bar(at.x(), at.y(), width, textHeight * 0.5);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (const double t : {0.0, 0.5, 1.0}) {
        gradient.setColorAt(t, IlluminanceColour(t));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 0));
    painter.setBrush(gradient);
    painter.drawRect(bar);
    painter.setPen(Qt::black);
    const QString text =
        QStringLiteral("%1 … %2 лк")
            .arg(QString::fromStdString(WholeNumberText(room.pointCheck->minimum)),
                 QString::fromStdString(WholeNumberText(room.pointCheck->maximum)));
    painter.drawText(QPointF(bar.right() + textHeight * 0.4, bar.bottom()), text);
}

} // namespace

void PaintRoomPlan(QPainter& painter, const QRectF& area, const design::DesignView& view) {
    const design::RoomDesign& room = view.room;
    const LightingDesign& d = view.calculation.design;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    const double textHeight = std::max(8.0, area.height() / 28);
    font.setPixelSize(int(std::lround(textHeight)));
    painter.setFont(font);

    const double length = d.RoomLength;
    const double width = d.RoomWidth;
    if (!(length > 0) || !(width > 0) || !std::isfinite(length) || !std::isfinite(width)) {
        painter.restore();
        return;
    }
    // Room for the dimension lines round the room, and the scale bar and legend under them.
    const double gap = textHeight * 1.8;
    const QRectF free = area.adjusted(gap * 1.6, gap * 1.5, -gap * 1.6, -gap * 3.4);
    const double scale = std::min(free.width() / length, free.height() / width);
    const QRectF roomRect(free.left() + (free.width() - length * scale) / 2,
                          free.top() + (free.height() - width * scale) / 2, length * scale,
                          width * scale);
    const PlanMapping map(roomRect, length, width);

    painter.fillRect(roomRect, QColor(250, 250, 246));
    DrawPoints(painter, map, room);
    DrawLuminaires(painter, map, view);
    DrawMinimum(painter, map, room, textHeight);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, std::max(2.0, textHeight * 0.2)));
    painter.drawRect(roomRect);
    const std::string decimalSeparator = RegionalDecimalSeparator();
    DrawDimensions(painter, map, room, gap, decimalSeparator);
    const double foot = roomRect.bottom() + gap * 1.8;
    DrawScaleBar(painter, map, foot, textHeight, decimalSeparator);
    DrawLegend(painter, room, QPointF(roomRect.left(), foot + textHeight * 1.2), textHeight);
    painter.restore();
}

RoomPlanWidget::RoomPlanWidget(const design::DesignView& view, QWidget* parent)
    : QWidget(parent), view_(view) {
    setObjectName(QStringLiteral("DesignPlan"));
    setAccessibleName(QStringLiteral("План помещения"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize RoomPlanWidget::sizeHint() const {
    return {460, 380};
}

void RoomPlanWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    PaintRoomPlan(painter, QRectF(rect()), view_);
}

} // namespace zorvel
