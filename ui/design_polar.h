#pragma once

// The luminaire's light distribution in the design window: the polar intensity diagram of its
// photometric file, larger than the picture of the main window and with every label.

#include "photometry/polar_curves.h"

#include <QWidget>

namespace zorvel {

class PolarDiagramWidget : public QWidget {
    Q_OBJECT
public:
    // `size`: the diagram's fixed size, pixels.
    PolarDiagramWidget(photometry::PolarCurves curves, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    photometry::PolarCurves curves_;
};

} // namespace zorvel
