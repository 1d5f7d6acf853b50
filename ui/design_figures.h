#pragma once

// The figures beside the plan: one line per figure (caption, value, verdict coloured by how it
// stands against its norm) and the notes under them.

#include <QWidget>

namespace zorvel {

struct DesignView;

class DesignFiguresPanel : public QWidget {
    Q_OBJECT
public:
    explicit DesignFiguresPanel(const DesignView& view, QWidget* parent = nullptr);
};

} // namespace zorvel
