#include "widgets/control_events.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <utility>

namespace zorvel {

namespace {

// Raises a handler on the events of one control; owned by the control.
class EventHook : public QObject {
public:
    using Test = std::function<bool(QEvent*)>;
    EventHook(QWidget* control, Test test, std::function<void()> handler)
        : QObject(control), test_(std::move(test)), handler_(std::move(handler)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && test_(event)) {
            handler_();
        }
        return false; // the control handles the event as usual
    }

private:
    Test test_;
    std::function<void()> handler_;
};

// Presses its button on Enter while the button has the focus.
class EnterPress : public QObject {
public:
    explicit EnterPress(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier ||
            !button_->isEnabled()) {
            return false;
        }
        button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

} // namespace

void OnLostFocus(QWidget* control, std::function<void()> handler) {
    new EventHook(
        control,
        [](QEvent* event) {
            if (event->type() != QEvent::FocusOut) {
                return false;
            }
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        },
        std::move(handler));
}

void OnTextBoxClick(QLineEdit* box, std::function<void()> handler) {
    new EventHook(
        box,
        [](QEvent* event) {
            return event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        },
        std::move(handler));
}

void OnListClick(QComboBox* list, std::function<void()> handler) {
    QObject::connect(list, &QComboBox::currentIndexChanged, list,
                     [handler = std::move(handler)](int) { handler(); });
}

void OnOptionClick(QAbstractButton* option, std::function<void()> handler) {
    // A click on the button that is already selected selects nothing: no click of the program.
    // Mouse, space bar, access key and the arrow keys of a group all press before they click.
    auto wasSelected = std::make_shared<bool>(false);
    QObject::connect(option, &QAbstractButton::pressed, option,
                     [option, wasSelected] { *wasSelected = option->isChecked(); });
    QObject::connect(option, &QAbstractButton::clicked, option,
                     [option, wasSelected, handler = std::move(handler)](bool) {
                         if (!*wasSelected && option->isChecked()) {
                             handler();
                         }
                     });
}

void OnCheckClick(QCheckBox* box, std::function<void(int state)> handler) {
    QObject::connect(box, &QCheckBox::stateChanged, box, [handler = std::move(handler)](int state) {
        handler(state == Qt::Unchecked ? 0 : 1);
    });
}

void OnButtonClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [handler = std::move(handler)](bool) { handler(); });
}

void EnterPressesButton(QAbstractButton* button) {
    new EnterPress(button);
}

} // namespace zorvel
