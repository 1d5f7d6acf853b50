#include "widgets/control_colours.h"

#include <QAbstractButton>
#include <QColor>
#include <QLineEdit>
#include <QPalette>

namespace zorvel {

void SetTextBoxColours(QLineEdit* box, const QColor& background, const QColor& text) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Text, text);
    box->setPalette(palette);
}

void SetTextBoxBackground(QLineEdit* box, const QColor& background) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, background);
    box->setPalette(palette);
}

void SetButtonColours(QAbstractButton* button, const QColor& background, const QColor& text) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    button->setPalette(palette);
    button->setAutoFillBackground(true);
}

} // namespace zorvel
