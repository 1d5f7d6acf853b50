#include "widgets/option_button.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace zorvel {

OptionButton::OptionButton(const QString& caption, QWidget* container)
    : QRadioButton(caption, container) {
    connect(this, &QAbstractButton::toggled, this, [this] { MakeSelectedTheTabStop(); });
}

QList<QRadioButton*> OptionButton::Group() const {
    QList<QRadioButton*> group;
    if (parentWidget() == nullptr) {
        return {const_cast<OptionButton*>(this)};
    }
    for (QObject* child : parentWidget()->children()) {
        auto* option = qobject_cast<QRadioButton*>(child);
        if (option != nullptr && option->autoExclusive()) {
            group.append(option);
        }
    }
    return group;
}

void OptionButton::MakeSelectedTheTabStop() const {
    const QList<QRadioButton*> group = Group();
    const bool anySelected =
        std::any_of(group.begin(), group.end(), [](QRadioButton* b) { return b->isChecked(); });
    for (QRadioButton* option : group) {
        const bool stop = option->isChecked() || !anySelected;
        option->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void OptionButton::focusInEvent(QFocusEvent* event) {
    QRadioButton::focusInEvent(event); // makes the focused button the group's Tab stop
    MakeSelectedTheTabStop();
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Down:
        case Qt::Key_Right:
            step = 1;
            break;
        case Qt::Key_Up:
        case Qt::Key_Left:
            step = -1;
            break;
        default:
            break;
        }
    }
    if (step == 0) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    // The next usable button in the direction of the key, round the group's ends.
    const QList<QRadioButton*> group = Group();
    const qsizetype count = group.size();
    const qsizetype here = group.indexOf(this);
    for (qsizetype k = 1; k < count; ++k) {
        QRadioButton* next = group[((here + step * k) % count + count) % count];
        if (next->isEnabled() && next->isVisibleTo(parentWidget())) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            next->click(); // selects it, as the user: its click is raised
            break;
        }
    }
    event->accept();
}

} // namespace zorvel
