#pragma once

// The events of the program's controls, with the rules that every window relies on. Each
// window's code binds its handlers with the On... functions below, so that it reads like its
// events table.

#include <functional>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace zorvel {

// Lost focus: runs when the focus leaves `control` for another control of the program. Focus
// that leaves because another window became active (a message box, another program) or a popup
// opened (a list's drop-down) is not a lost focus, so a message box shown from the handler does
// not raise it again. Writing a control's text or selection from the program raises nothing.
void OnLostFocus(QWidget* control, std::function<void()> handler);

// A text box's click: a press of the left mouse button into it, and only that (moving into the
// box with the Tab key is not a click). Runs after the focus has moved into the box.
void OnTextBoxClick(QLineEdit* box, std::function<void()> handler);

// A drop-down list's click: every change of its selection, by mouse, by keyboard, and also when
// the program sets the selection.
void OnListClick(QComboBox* list, std::function<void()> handler);

// An option button's click: when the user selects it (mouse, arrow keys, access key); not when
// the program selects it, nor when the user clicks the button that is already selected.
void OnOptionClick(QAbstractButton* option, std::function<void()> handler);

// A check box's click: every change of its state (0 clear, 1 ticked), also from the program.
void OnCheckClick(QCheckBox* box, std::function<void(int state)> handler);

// A command button's click.
void OnButtonClick(QAbstractButton* button, std::function<void()> handler);

// Enter (either Enter key) presses `button` while it has the focus, as the space bar does, on a
// window without a default button; elsewhere Enter keeps its own meaning.
void EnterPressesButton(QAbstractButton* button);

} // namespace zorvel
