#pragma once

// Test helpers for the windows: dismissing modal message boxes, closing other modal windows
// and acting on a window once it shows.

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <vector>

namespace zorvel::test {

struct CaughtMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QFont textFont;   // the font the text is drawn in
    QFont buttonFont; // and the OK button's
};

// While it exists, every message box that becomes the active modal window is recorded and
// dismissed with its OK button.
class MessageCatcher {
public:
    MessageCatcher() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const std::vector<CaughtMessage>& messages() const { return messages_; }
    QStringList texts() const {
        QStringList list;
        for (const auto& m : messages_) {
            list << m.text;
        }
        return list;
    }

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("caught").toBool()) {
            return;
        }
        box->setProperty("caught", true);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QAbstractButton* button = box->button(QMessageBox::Ok);
        messages_.push_back({box->windowTitle(), box->text(), box->icon(),
                             label != nullptr ? label->font() : QFont(),
                             button != nullptr ? button->font() : QFont()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            box->reject();
        }
    }

    QTimer timer_;
    std::vector<CaughtMessage> messages_;
};

// While it exists, every modal window other than a message box is closed as soon as it shows.
class ModalCloser {
public:
    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != nullptr && qobject_cast<QMessageBox*>(modal) == nullptr) {
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Runs `action` on the first top-level widget of type W that is shown, then stops. A window
// that never shows leaves the watch to the application, which ends it.
template <typename W> void WhenShown(std::function<void(W*)> action) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<W*>(w); window != nullptr && window->isVisible()) {
                timer->stop();
                timer->deleteLater();
                action(window);
                return;
            }
        }
    });
    timer->start();
}

} // namespace zorvel::test
