#include "widgets/wrapping_check_box.h"

#include "widgets/wrapped_caption.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace zorvel {

WrappingCheckBox::WrappingCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {}

void WrappingCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    QStyleOptionButton indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    indicator.rect.moveTop((height() - indicator.rect.height()) / 2);
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, indicator);

    QRect text = rect();
    text.setLeft(indicator.rect.right() + 1 +
                 style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this));
    const QRect drawn =
        DrawWrappedCaption(painter, *style(), text, Qt::AlignLeft | Qt::AlignVCenter, palette(),
                           isEnabled(), this->text(), QPalette::WindowText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = drawn.adjusted(-1, -1, 1, 1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

bool WrappingCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

} // namespace zorvel
