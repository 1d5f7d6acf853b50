#include "widgets/wrapped_caption.h"

#include <QPainter>
#include <QStyle>

namespace zorvel {

QRect DrawWrappedCaption(QPainter& painter, const QStyle& style, const QRect& area,
                         Qt::Alignment alignment, const QPalette& palette, bool enabled,
                         const QString& caption, QPalette::ColorRole textRole) {
    const int flags = static_cast<int>(alignment) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    style.drawItemText(&painter, area, flags, palette, enabled, caption, textRole);
    return painter.boundingRect(area, flags, caption);
}

} // namespace zorvel
