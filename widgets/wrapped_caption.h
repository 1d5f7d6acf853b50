#pragma once

#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;
class QStyle;

namespace zorvel {

// Draws a control's caption inside `area`, broken into lines at blanks where it is wider than
// the area, with its access key underlined; the one way the program's buttons and check
// boxes draw a caption that may need more than one line, in the control's own style. Returns the
// rectangle that the drawn text occupies (for a focus frame around it).
QRect DrawWrappedCaption(QPainter& painter, const QStyle& style, const QRect& area,
                         Qt::Alignment alignment, const QPalette& palette, bool enabled,
                         const QString& caption, QPalette::ColorRole textRole);

} // namespace zorvel
