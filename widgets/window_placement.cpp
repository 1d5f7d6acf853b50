#include "widgets/window_placement.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zorvel {

namespace {

// The border and caption around the client area; none before the first show.
QMargins FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Ends `loop` at the first expose event that leaves `window` on the screen.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWindow* window, QEventLoop* loop) : window_(window), loop_(loop) {
        window_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            loop_->quit();
        }
        return false; // the window handles its expose event as always
    }

private:
    QWindow* window_;
    QEventLoop* loop_;
};

} // namespace

void CentreOnOwner(QWidget* window, QWidget* owner) {
    QMargins margins = FrameMargins(window);
    QRect area;
    if (owner != nullptr && owner->window()->isVisible()) {
        area = owner->window()->frameGeometry();
        if (margins.isNull()) {
            margins = FrameMargins(owner->window());
        }
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    } else {
        return;
    }
    QRect frame(QPoint(0, 0), window->size().grownBy(margins));
    frame.moveCenter(area.center());
    window->move(frame.topLeft()); // a window's position is its frame's
}

void WaitUntilOnScreen(QWidget* window) {
    QWindow* handle = window->windowHandle();
    if (handle == nullptr || handle->isExposed()) {
        return;
    }
    // Sleeps in an event loop of its own until the window system exposes the window; a
    // window manager that never maps it costs at most a second.
    QEventLoop loop;
    const ExposeWatcher watcher(handle, &loop);
    QObject::connect(handle, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace zorvel
