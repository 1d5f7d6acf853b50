#include "widgets/wrapping_button.h"

#include "widgets/wrapped_caption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zorvel {

WrappingButton::WrappingButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textRect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    DrawWrappedCaption(painter, *style(), textRect, Qt::AlignCenter, option.palette, isEnabled(),
                       caption, QPalette::ButtonText);
}

} // namespace zorvel
