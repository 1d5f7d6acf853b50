// The design window, the main window's side: F2 and a double-click on the luminaire picture
// open it over the main window.

#include "ui/design_window.h"
#include "ui/main_window.h"
#include "ui/ranking_choice.h"

#include <QEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace zorvel {

namespace {

// Runs `action` on a double-click with the left mouse button into the watched control.
class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonDblClick) {
            action_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action_;
};

} // namespace

void Zorvel::BindDesignWindow() {
    auto* key = new QShortcut(QKeySequence(Qt::Key_F2), this);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, [this] { OpenDesignWindow(); });
    c_.Luminaire->installEventFilter(
        new DoubleClickFilter(c_.Luminaire, [this] { OpenDesignWindow(); }));
    BindRankingWindow(*this); // F3
}

void Zorvel::OpenDesignWindow() {
    DesignWindow window(this, lastCalculation_, photometryCache_, database_.folder);
    window.OfferChoiceOfLuminaire(
        [this] { QTimer::singleShot(0, this, [this] { OpenRankingWindow(*this); }); });
    window.exec();
}

} // namespace zorvel
