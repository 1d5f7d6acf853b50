#include "main_window_accessibility.h"

#include "main_window_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zorvel {

namespace {

// "Длина помещения:" -> "Длина помещения".
QString Spoken(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text;
}

void Name(QWidget* control, const QString& name, const char* description = nullptr) {
    control->setAccessibleName(name);
    if (description != nullptr) {
        control->setAccessibleDescription(QString::fromUtf8(description));
    }
}

} // namespace

void NameMainWindowControls(const MainWindowControls& c) {
    // Labels point at their controls too: on Linux a screen reader names a list by the label
    // that points at it (or by the frame around it), since a list's own name is its entry.
    c.Label1[0]->setBuddy(c.dimens[0]);
    c.Label1[1]->setBuddy(c.dimens[1]);
    c.Label1[2]->setBuddy(c.dimens[2]);
    c.Label1[13]->setBuddy(c.dimens[4]);
    c.Label1[4]->setBuddy(c.Nlamps);
    c.Label1[9]->setBuddy(c.EN);
    c.Label1[10]->setBuddy(c.KZ);
    c.Label1[11]->setBuddy(c.Nolums);

    Name(c.dimens[0], Spoken(c.Label1[0]->text()), "в метрах");
    Name(c.dimens[1], Spoken(c.Label1[1]->text()), "в метрах");
    Name(c.dimens[2], Spoken(c.Label1[2]->text()), "в метрах");
    Name(c.dimens[4], Spoken(c.Label1[13]->text()), "высота над полом, в метрах");

    Name(c.Luminame, Spoken(c.Frame6->title()), "тип светильника");
    Name(c.Nlamps, Spoken(c.Label1[4]->text()), "количество ламп в светильнике");
    Name(c.Lampname, Spoken(c.Label1[4]->text()), "тип лампы");
    c.Luminaire->setAccessibleName(QString::fromUtf8("Рисунок светильника"));

    for (QRadioButton* option : c.Normselect) {
        Name(option, option->text(), "нормы освещения");
    }
    Name(c.Appname, Spoken(c.Frame7->title()), "тип помещения");
    Name(c.EN, Spoken(c.Label1[9]->text()), "в люксах");
    Name(c.KZ, Spoken(c.Label1[10]->text()), "коэффициент запаса");

    // Each reflectance option: its surface and its step, "Потолок: 0.7".
    const struct {
        const std::array<int, 3>* buttons;
        std::size_t count;
        QLabel* surface;
    } groups[] = {{&CeilingButtons, CeilingButtons.size(), c.Label1[8]},
                  {&WallButtons, WallButtons.size(), c.Label1[6]}};
    for (const auto& group : groups) {
        for (std::size_t k = 0; k < group.count; ++k) {
            QRadioButton* option = c.Ceilref[(*group.buttons)[k]];
            Name(option, group.surface->text() + QLatin1Char(' ') + option->text(),
                 "коэффициент отражения");
        }
    }
    for (const int index : FloorButtons) {
        QRadioButton* option = c.Ceilref[index];
        Name(option, c.Label1[7]->text() + QLatin1Char(' ') + option->text(),
             "коэффициент отражения");
    }

    // The result: the screen reader reads the box's text as its value whenever it changes.
    Name(c.Nolums, Spoken(c.Frame8->title()),
         "результат расчета, штук; щелчок мышью включает расчет освещенности по количеству");
}

} // namespace zorvel
