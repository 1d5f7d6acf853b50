#include "ui/design_plan.h"

#include "design/design_view.h"
#include "ui/design_texts.h"
#include "ui/regional_separator.h"

#include <QPainter>
#include <QPainterPath>

#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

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

void LayOutLuminaires(RoomPlanLayout& layout, const PlanMapping& map,
                      const design::DesignView& view) {
    const QSizeF outline = OutlineMetres(view, layout.roundLuminaires);
    // At least a few pixels, so that a small downlight in a large hall still shows.
    const double w = std::max(outline.width() * map.Scale(), 4.0);
    const double h = std::max(outline.height() * map.Scale(), 4.0);
    for (const design::PlanPoint& p : view.room.luminairePositions) {
        const QPointF centre = map.At(p.x, p.y);
        layout.luminaires.emplace_back(centre.x() - w / 2, centre.y() - h / 2, w, h);
    }
}

// Whether `box` lies on none of the luminaires, with a little air round each.
bool ClearOfLuminaires(const RoomPlanLayout& layout, const QRectF& box, double air) {
    return std::none_of(layout.luminaires.begin(), layout.luminaires.end(),
                        [&](const QRectF& luminaire) {
                            return luminaire.adjusted(-air, -air, air, air).intersects(box);
                        });
}

// The label of the least illuminance goes beside its ring, at the first of the places round it
// (nearest first) that lies inside the room and on no luminaire. Where every place is taken (a
// dense layout), it goes beside the plan after a ring of its own, at the first place on the
// lines of the scale bar and the legend that is free and inside `area`.
void LayOutMinimum(RoomPlanLayout& layout, const PlanMapping& map, const design::RoomDesign& room,
                   const QRectF& area, double wallPen) {
    if (!room.pointCheck) {
        return;
    }
    const QPointF at = map.At(room.pointCheck->minimumAt.x, room.pointCheck->minimumAt.y);
    const double radius = layout.textHeight * 0.6;
    const double ring = layout.textHeight * 0.35 / 2; // half the white rim under the red ring
    layout.minimumMark = QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius)
                             .adjusted(-ring, -ring, ring, ring);
    layout.minimumText =
        QStringLiteral("Eмин %1 лк")
            .arg(QString::fromStdString(WholeNumberText(room.pointCheck->minimum)));
    const QFontMetricsF metrics(layout.font);
    // The drawn box is 2 units wider than the text on each side.
    const QSizeF size(metrics.horizontalAdvance(layout.minimumText) + 4, metrics.height());
    const double wall = wallPen / 2 + 1;
    const QRectF inside = map.Room().adjusted(wall, wall, -wall, -wall);
    const double air = std::max(1.0, layout.textHeight * 0.1);
    for (const double distance : {1.2, 2.0, 3.5, 5.5}) {
        const double d = radius * distance;
        const double lift = radius * 0.4;
        const double w = size.width();
        const double h = size.height();
        // Right below (where the eye looks first), right above, left below, left above, then
        // straight right, left, below and above.
        const std::array<QPointF, 8> corners = {
            at + QPointF(d, lift),      at + QPointF(d, -lift - h),
            at + QPointF(-d - w, lift), at + QPointF(-d - w, -lift - h),
            at + QPointF(d, -h / 2),    at + QPointF(-d - w, -h / 2),
            at + QPointF(-w / 2, d),    at + QPointF(-w / 2, -d - h)};
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            if (inside.contains(box) && !box.intersects(layout.minimumMark) &&
                ClearOfLuminaires(layout, box, air)) {
                layout.minimumLabel = box;
                return;
            }
        }
    }
    // Beside the plan, after a ring of its own that stands for the one on the plan.
    layout.minimumLabelBesidePlan = true;
    const double th = layout.textHeight;
    const double ringSpace = 2 * radius + th * 0.4;
    // As high as the ring with its white rim.
    const QSizeF withRing(size.width() + ringSpace, std::max(size.height(), 2 * radius + 2 * ring));
    const double legendMiddle = layout.legendBar.center().y();
    const double scaleMiddle = layout.scaleBar.center().y();
    const QRectF taken[] = {layout.scaleBar, layout.scaleLabel, layout.legendBar,
                            layout.legendLabel};
    // The top-left corners of the ring and label together: after the legend, before it, at
    // the room's left on the scale bar's line, left of the scale bar's length.
    const QPointF places[] = {
        QPointF(layout.legendLabel.right() + th, legendMiddle - withRing.height() / 2),
        QPointF(layout.legendBar.left() - th * 0.6 - withRing.width(),
                legendMiddle - withRing.height() / 2),
        QPointF(layout.room.left(), scaleMiddle - withRing.height() / 2),
        QPointF(layout.scaleLabel.left() - th - withRing.width(),
                scaleMiddle - withRing.height() / 2)};
    QRectF chosen(places[0], withRing);
    for (const QPointF& place : places) {
        const QRectF box(place, withRing);
        if (area.contains(box) &&
            std::none_of(std::begin(taken), std::end(taken),
                         [&](const QRectF& part) { return part.intersects(box); })) {
            chosen = box;
            break;
        }
    }
    layout.minimumLabel = chosen.adjusted(ringSpace, 0, 0, 0);
}

void DrawMinimum(QPainter& painter, const RoomPlanLayout& layout) {
    if (layout.minimumMark.isEmpty()) {
        return;
    }
    const double radius = layout.textHeight * 0.6;
    const auto ringAt = [&](QPointF centre) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, layout.textHeight * 0.35));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(QPen(QColor(200, 0, 0), layout.textHeight * 0.18));
        painter.drawEllipse(centre, radius, radius);
    };
    ringAt(layout.minimumMark.center());
    if (layout.minimumLabelBesidePlan) {
        ringAt(QPointF(layout.minimumLabel.left() - layout.textHeight * 0.4 - radius,
                       layout.minimumLabel.center().y()));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 220));
        painter.drawRect(layout.minimumLabel);
    }
    painter.setPen(QColor(200, 0, 0));
    painter.drawText(layout.minimumLabel, Qt::AlignCenter, layout.minimumText);
}

void DrawLuminaires(QPainter& painter, const RoomPlanLayout& layout, double scale) {
    painter.setPen(QPen(Qt::black, std::max(1.0, scale * 0.02)));
    painter.setBrush(QColor(255, 255, 255));
    for (const QRectF& shape : layout.luminaires) {
        if (layout.roundLuminaires) {
            painter.drawEllipse(shape);
        } else {
            painter.drawRect(shape);
        }
    }
}

// Which end a dimension's text goes beyond when it does not fit between the ticks: the end
// towards the room's middle, where nothing else is written.
enum class OutsideEnd { BeforeFrom, AfterTo };

// The painter's coordinates of a dimension line from `from` to `to`: x along the line, y across
// it with the text's side negative (above a horizontal line, left of an upright one).
QTransform AlongDimension(QPointF from, QPointF to) {
    QTransform transform;
    transform.translate(from.x(), from.y());
    transform.rotate(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / std::numbers::pi);
    return transform;
}

// The text's baseline on the dimension line's own axes (see AlongDimension).
QPointF DimensionTextOrigin(double length, double textWidth, double tick, OutsideEnd outside) {
    const double pad = tick * 0.6;
    double x = (length - textWidth) / 2;
    if (textWidth + 2 * pad > length) {
        x = outside == OutsideEnd::AfterTo ? length + pad : -pad - textWidth;
    }
    return {x, -tick * 0.6};
}

PlanDimension LayOutDimension(const QFont& font, QPointF from, QPointF to, double metres,
                              double tick, OutsideEnd outside, std::string_view decimalSeparator) {
    PlanDimension dimension;
    dimension.from = from;
    dimension.to = to;
    dimension.text = QString::fromStdString(ShortDecimals(metres, 2, decimalSeparator));
    const QTransform along = AlongDimension(from, to);
    const double length = QLineF(from, to).length();
    dimension.ticks = {along.map(QLineF(0, -tick, 0, tick)),
                       along.map(QLineF(length, -tick, length, tick))};
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(dimension.text);
    const QPointF origin = DimensionTextOrigin(length, width, tick, outside);
    dimension.label = along.mapRect(QRectF(origin.x(), origin.y() - metrics.ascent(), width,
                                           metrics.ascent() + metrics.descent()));
    return dimension;
}

void DrawDimension(QPainter& painter, const PlanDimension& dimension) {
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.drawLine(dimension.from, dimension.to);
    painter.drawLine(dimension.ticks[0]);
    painter.drawLine(dimension.ticks[1]);
    const QFontMetricsF metrics(painter.font());
    const QTransform along = AlongDimension(dimension.from, dimension.to);
    // The label's box, taken back onto the line's axes, gives the baseline.
    const QRectF local = along.inverted().mapRect(dimension.label);
    painter.save();
    painter.setTransform(along, true);
    painter.drawText(QPointF(local.left(), local.top() + metrics.ascent()), dimension.text);
    painter.restore();
}

// Wall distances under and left of the room, the spacings above and right of it, each from the
// luminaire nearest the corner x = 0, y = 0.
void LayOutDimensions(RoomPlanLayout& layout, const PlanMapping& map,
                      const design::RoomDesign& room, double gap,
                      std::string_view decimalSeparator) {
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
    const auto add = [&](QPointF from, QPointF to, double metres, OutsideEnd outside) {
        layout.dimensions.push_back(
            LayOutDimension(layout.font, from, to, metres, tick, outside, decimalSeparator));
    };
    add(QPointF(map.At(0, 0).x(), bottom), QPointF(firstX, bottom), first.x, OutsideEnd::AfterTo);
    add(QPointF(left, map.At(0, 0).y()), QPointF(left, firstY), first.y, OutsideEnd::AfterTo);
    const design::PlanPoint last = room.luminairePositions.back();
    if (room.arrangement.perRow > 1) {
        add(QPointF(map.At(last.x - room.spacings.alongRows, 0).x(), top),
            QPointF(map.At(last.x, 0).x(), top), room.spacings.alongRows, OutsideEnd::BeforeFrom);
    }
    if (room.arrangement.rows > 1) {
        add(QPointF(right, map.At(0, last.y - room.spacings.acrossRows).y()),
            QPointF(right, map.At(0, last.y).y()), room.spacings.acrossRows,
            OutsideEnd::BeforeFrom);
    }
}

// The dotted lines from the luminaires that a dimension measures to its line.
void DrawExtensionLines(QPainter& painter, const PlanMapping& map, const design::RoomDesign& room,
                        const RoomPlanLayout& layout) {
    if (room.luminairePositions.empty()) {
        return;
    }
    painter.setPen(QPen(QColor(120, 120, 120), 0, Qt::DotLine));
    const design::PlanPoint first = room.luminairePositions.front();
    const QPointF firstAt = map.At(first.x, first.y);
    painter.drawLine(firstAt, layout.dimensions[0].to);
    painter.drawLine(firstAt, layout.dimensions[1].to);
    const design::PlanPoint last = room.luminairePositions.back();
    std::size_t next = 2;
    if (room.arrangement.perRow > 1) {
        const PlanDimension& along = layout.dimensions[next++];
        const double rowY = map.At(0, last.y).y();
        painter.drawLine(QPointF(along.from.x(), rowY), along.from);
        painter.drawLine(QPointF(along.to.x(), rowY), along.to);
    }
    if (room.arrangement.rows > 1) {
        const PlanDimension& across = layout.dimensions[next];
        const double columnX = map.At(last.x, 0).x();
        painter.drawLine(QPointF(columnX, across.from.y()), across.from);
        painter.drawLine(QPointF(columnX, across.to.y()), across.to);
    }
}

// The text `text` with its baseline starting at `baseline`, as a box.
QRectF TextBox(const QFontMetricsF& metrics, QPointF baseline, const QString& text) {
    return {baseline.x(), baseline.y() - metrics.ascent(), metrics.horizontalAdvance(text),
            metrics.ascent() + metrics.descent()};
}

// The scale bar under the room at its right, its length left of it; under it the legend of
// the calculation points' colours, from the room's left.
void LayOutFoot(RoomPlanLayout& layout, const PlanMapping& map, const design::RoomDesign& room,
                double gap, std::string_view decimalSeparator) {
    const double th = layout.textHeight;
    const QFontMetricsF metrics(layout.font);
    const double metres = ScaleBarMetres(map.Length());
    const double length = metres * map.Scale();
    const double scaleTop = layout.room.bottom() + gap * 1.8;
    layout.scaleBar = QRectF(layout.room.right() - length, scaleTop, length, th * 0.35);
    layout.scaleText = QStringLiteral("%1 м").arg(
        QString::fromStdString(ShortDecimals(metres, 2, decimalSeparator)));
    layout.scaleLabel = TextBox(
        metrics,
        QPointF(layout.scaleBar.left() - metrics.horizontalAdvance(layout.scaleText) - th * 0.4,
                layout.scaleBar.bottom() + th * 0.1),
        layout.scaleText);
    if (!room.pointCheck) {
        return;
    }
    layout.legendBar = QRectF(layout.room.left(), scaleTop + th * 1.5, th * 6, th * 0.5);
    layout.legendText = QStringLiteral("%1 … %2 лк")
                            .arg(QString::fromStdString(WholeNumberText(room.pointCheck->minimum)),
                                 QString::fromStdString(WholeNumberText(room.pointCheck->maximum)));
    layout.legendLabel =
        TextBox(metrics, QPointF(layout.legendBar.right() + th * 0.4, layout.legendBar.bottom()),
                layout.legendText);
}

void DrawScaleBar(QPainter& painter, const RoomPlanLayout& layout) {
    const QRectF& bar = layout.scaleBar;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(bar);
    painter.setBrush(Qt::black);
    painter.drawRect(QRectF(bar.left(), bar.top(), bar.width() / 2, bar.height()));
    painter.drawText(QPointF(layout.scaleLabel.left(),
                             layout.scaleLabel.top() + QFontMetricsF(painter.font()).ascent()),
                     layout.scaleText);
}

void DrawLegend(QPainter& painter, const RoomPlanLayout& layout) {
    if (layout.legendBar.isEmpty()) {
        return;
    }
    const QRectF& bar = layout.legendBar;
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    for (const double t : {0.0, 0.5, 1.0}) {
        gradient.setColorAt(t, IlluminanceColour(t));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 0));
    painter.setBrush(gradient);
    painter.drawRect(bar);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(layout.legendLabel.left(), bar.bottom()), layout.legendText);
}

bool HasSize(const LightingDesign& d) {
    return d.RoomLength > 0 && d.RoomWidth > 0 && std::isfinite(d.RoomLength) &&
           std::isfinite(d.RoomWidth);
}

double WallPenWidth(double textHeight) {
    return std::max(2.0, textHeight * 0.2);
}

} // namespace

RoomPlanLayout LayOutRoomPlan(const QRectF& area, const design::DesignView& view, QFont font) {
    RoomPlanLayout layout;
    layout.textHeight = std::max(8.0, area.height() / 28);
    font.setPixelSize(int(std::lround(layout.textHeight)));
    layout.font = font;
    const LightingDesign& d = view.calculation.design;
    if (!HasSize(d)) {
        return layout;
    }
    // Room for the dimension lines round the room with their lengths, and the scale bar and
    // legend under them.
    const double gap = layout.textHeight * 1.8;
    const QRectF free = area.adjusted(gap * 1.8, gap * 1.7, -gap * 1.6, -gap * 3.4);
    const double scale = std::min(free.width() / d.RoomLength, free.height() / d.RoomWidth);
    layout.room = QRectF(free.left() + (free.width() - d.RoomLength * scale) / 2,
                         free.top() + (free.height() - d.RoomWidth * scale) / 2,
                         d.RoomLength * scale, d.RoomWidth * scale);
    const PlanMapping map(layout.room, d.RoomLength, d.RoomWidth);
    const std::string decimalSeparator = RegionalDecimalSeparator();
    LayOutLuminaires(layout, map, view);
    LayOutFoot(layout, map, view.room, gap, decimalSeparator);
    LayOutMinimum(layout, map, view.room, area, WallPenWidth(layout.textHeight));
    LayOutDimensions(layout, map, view.room, gap, decimalSeparator);
    return layout;
}

void PaintRoomPlan(QPainter& painter, const QRectF& area, const design::DesignView& view) {
    const RoomPlanLayout layout = LayOutRoomPlan(area, view, painter.font());
    if (layout.room.isEmpty()) {
        return;
    }
    const design::RoomDesign& room = view.room;
    const LightingDesign& d = view.calculation.design;
    const PlanMapping map(layout.room, d.RoomLength, d.RoomWidth);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(layout.font);

    painter.fillRect(layout.room, QColor(250, 250, 246));
    DrawPoints(painter, map, room);
    DrawLuminaires(painter, layout, map.Scale());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, WallPenWidth(layout.textHeight)));
    painter.drawRect(layout.room);
    DrawMinimum(painter, layout);
    DrawExtensionLines(painter, map, room, layout);
    for (const PlanDimension& dimension : layout.dimensions) {
        DrawDimension(painter, dimension);
    }
    DrawScaleBar(painter, layout);
    DrawLegend(painter, layout);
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
