#pragma once

#include <QPushButton>

namespace zorvel {

// A command button whose caption breaks into lines at blanks when it is wider than the button.
class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    WrappingButton(const QString& caption, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace zorvel
