#pragma once

// The room's plan to scale: the walls, the luminaires as their luminous outlines in their
// rows, dimension lines for the spacings and the distances to the walls, the calculation
// points coloured by illuminance with the minimum marked, and a scale bar. Its labels are
// placed before it is painted (LayOutRoomPlan), so that none covers a luminaire or a tick.

#include <QFont>
#include <QLineF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QPainter;

namespace zorvel {

namespace design {
struct DesignView;
} // namespace design

// The outline drawn for a luminaire whose file gives no luminous opening, m.
inline constexpr double DefaultOutlineMetres = 0.3;

// A dimension line with a tick at each end and its length written beside it.
struct PlanDimension {
    QPointF from;
    QPointF to;
    std::array<QLineF, 2> ticks; // across the line at `from` and at `to`
    QString text;                // the length in metres
    QRectF label;                // where the text lies: between the ticks when it fits there,
                                 // else beyond one of them
};

// Where the plan's parts lie in the painter's area, in the painter's units.
struct RoomPlanLayout {
    QFont font;                     // the labels' font, sized to the area
    double textHeight = 0;          // the font's pixel size
    QRectF room;                    // inside the walls; empty when the room has no size
    std::vector<QRectF> luminaires; // each luminaire's outline
    bool roundLuminaires = false;
    QRectF minimumMark;  // the ring round the point of least illuminance; empty: none
    QString minimumText; // "Eмин … лк"
    // In the room beside the ring, on no luminaire; in a crowded plan beside the plan, on
    // the line of the legend or of the scale bar, after a ring of its own.
    QRectF minimumLabel;
    bool minimumLabelBesidePlan = false;
    std::vector<PlanDimension> dimensions;
    QRectF scaleBar;    // under the room at its right
    QString scaleText;  // the bar's length, "1 м"
    QRectF scaleLabel;  // left of the bar
    QRectF legendBar;   // the calculation points' colours, under the scale bar; empty: none
    QString legendText; // "… лк" from the least to the greatest illuminance
    QRectF legendLabel; // right of its bar
};

// Works out where the plan of `view` goes in `area`, for labels in the face of `font`.
RoomPlanLayout LayOutRoomPlan(const QRectF& area, const design::DesignView& view, QFont font);

// Paints the plan of `view` into `area` of `painter` (any device: the screen, a picture for the
// printed sheet). Text sizes follow the area's height.
void PaintRoomPlan(QPainter& painter, const QRectF& area, const design::DesignView& view);

// The widget that shows the plan in the design window.
class RoomPlanWidget : public QWidget {
    Q_OBJECT
public:
    explicit RoomPlanWidget(const design::DesignView& view, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const design::DesignView& view_;
};

} // namespace zorvel
