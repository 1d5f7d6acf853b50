#include "widgets/program_icon.h"

#include <QGuiApplication>

static void InitIconResources() {
    // The icons live in this library's resources; a static library needs them registered.
    Q_INIT_RESOURCE(icons);
}

namespace zorvel {

QPixmap ProgramIconPixmap() {
    InitIconResources();
    // 32 x 32 logical pixels. A screen of higher density gets as many device pixels, from the
    // large image, so that the icon stays sharp; an ordinary screen decodes only the small one.
    const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        const QPixmap large(QStringLiteral(":/icons/zorvel-256.png"));
        if (!large.isNull()) {
            const int side = qRound(32 * ratio);
            QPixmap pixmap =
                large.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            pixmap.setDevicePixelRatio(ratio);
            return pixmap;
        }
    }
    QPixmap pixmap(QStringLiteral(":/icons/zorvel-32.png"));
    if (pixmap.size() != QSize(32, 32) && !pixmap.isNull()) {
        pixmap = pixmap.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

QIcon ProgramIcon() {
    // One 32 x 32 image for every window; no larger one on an ordinary screen, so that the
    // window system is handed (and the program decodes) only that.
    return QIcon(ProgramIconPixmap());
}

} // namespace zorvel
