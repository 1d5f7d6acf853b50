#pragma once

#include <QRadioButton>

namespace zorvel {

// An option button of a group (the option buttons of one container), with the keyboard of a
// desktop dialog: Tab stops only at the group's selected button, and the arrow keys move to the
// next or previous button of the group, wrapping at its ends, and select it. Selecting by arrow
// is the user's selection, so it raises the button's click (see OnOptionClick).
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(const QString& caption, QWidget* container);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The option buttons of this button's group, in the order they were created.
    QList<QRadioButton*> Group() const;
    // Only the selected button of the group is a Tab stop; with none selected, every one is.
    void MakeSelectedTheTabStop() const;
};

} // namespace zorvel
