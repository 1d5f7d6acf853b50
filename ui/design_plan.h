#pragma once

// The room's plan to scale: the walls, the luminaires as their luminous outlines in their
// rows, dimension lines for the spacings and the distances to the walls, the calculation
// points coloured by illuminance with the minimum marked, and a scale bar.

#include <QWidget>

class QPainter;
class QRectF;

namespace zorvel {

namespace design {
struct DesignView;
} // namespace design

// The outline drawn for a luminaire whose file gives no luminous opening, m.
inline constexpr double DefaultOutlineMetres = 0.3;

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
