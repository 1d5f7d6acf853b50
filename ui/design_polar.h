#pragma once

// The luminaire's light distribution in the design window: the polar intensity diagram of its
// photometric file, larger than the picture of the main window and with every label.

#include "importer/polar_curves.h"

#include <QWidget>

namespace zorvel {

class PolarDiagramWidget : public QWidget {
    Q_OBJECT
public:
    // `size`: the diagram's fixed size, pixels.
    PolarDiagramWidget(importer::PolarCurves curves, QSize size, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    importer::PolarCurves curves_;
};

} // namespace zorvel
