#pragma once

#include <QCheckBox>

namespace zorvel {

// A check box whose caption wraps onto further lines inside its width, the indicator centred
// beside it. The caption keeps its access key; a click anywhere in the box toggles it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT

public:
    WrappingCheckBox(const QString& text, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

} // namespace zorvel
