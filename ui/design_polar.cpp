#include "ui/design_polar.h"

#include "pictures/polar_diagram.h"

#include <QPainter>

namespace zorvel {

PolarDiagramWidget::PolarDiagramWidget(photometry::PolarCurves curves, QSize size, QWidget* parent)
    : QWidget(parent), curves_(std::move(curves)) {
    setObjectName(QStringLiteral("DesignPolar"));
    setAccessibleName(QStringLiteral("Кривые силы света"));
    setFixedSize(size);
}

void PolarDiagramWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    pictures::DrawPolarDiagram(painter, QRectF(rect()), curves_);
}

} // namespace zorvel
