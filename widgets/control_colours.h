#pragma once

class QAbstractButton;
class QColor;
class QLineEdit;

namespace zorvel {

// Background and text colour of a control (a text box's base, or a button's window area).
void SetTextBoxColours(QLineEdit* box, const QColor& background, const QColor& text);
void SetTextBoxBackground(QLineEdit* box, const QColor& background);
void SetButtonColours(QAbstractButton* button, const QColor& background, const QColor& text);

} // namespace zorvel
