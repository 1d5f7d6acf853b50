#pragma once

// The figures beside the plan: one line per figure (caption, value, verdict coloured by how it
// stands against its norm) and the notes under them.

#include <QWidget>

namespace zorvel {

namespace design {
struct DesignView;
} // namespace design

class DesignFiguresPanel : public QWidget {
    Q_OBJECT
public:
    // `width`: the panel's fixed width, pixels.
    DesignFiguresPanel(const design::DesignView& view, int width, QWidget* parent = nullptr);
};

} // namespace zorvel
