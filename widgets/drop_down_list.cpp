#include "widgets/drop_down_list.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QHelpEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace zorvel {

DropDownList::DropDownList(QWidget* container) : QComboBox(container) {}

void DropDownList::showPopup() {
    // Measured when it opens: the entries change with the luminaire type.
    FitPopupToEntries();
    QComboBox::showPopup();
}

void DropDownList::FitPopupToEntries() {
    QAbstractItemView* entries = view();
    int width = entries->sizeHintForColumn(0) + 2 * entries->frameWidth();
    if (count() > maxVisibleItems()) {
        width += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, entries);
    }
    if (const QScreen* shown = screen()) {
        // The popup's own frame and margins lie around the entries.
        int around = 0;
        if (const auto* popup = qobject_cast<const QFrame*>(entries->parentWidget())) {
            around = 2 * popup->frameWidth();
            if (const QLayout* layout = popup->layout()) {
                around += layout->contentsMargins().left() + layout->contentsMargins().right();
            }
        }
        width = std::min(width, shown->availableGeometry().width() - around);
    }
    entries->setMinimumWidth(width);
}

QString DropDownList::CurrentToolTip() const {
    return entryAsToolTip_ && currentIndex() >= 0 ? currentText() : toolTip();
}

bool DropDownList::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Read when asked, so that it follows every change of the selection, also those made
        // while the list's signals are blocked.
        const QString tip = CurrentToolTip();
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), tip, this);
        }
        return true;
    }
    return QComboBox::event(event);
}

} // namespace zorvel
