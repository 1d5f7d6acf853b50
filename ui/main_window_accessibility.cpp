#include "ui/main_window_accessibility.h"

#include "ui/main_window_layout.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace zorvel {

namespace {

const char* const NolumsMeaning =
    "результат расчета, штук; щелчок мышью включает расчет освещенности по количеству";

// "Длина помещения:" -> "Длина помещения".
QString Spoken(const QString& caption) {
    QString text = caption.trimmed();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text;
}

// "тип лампы" -> "Тип лампы".
QString Capitalised(const QString& text) {
    return text.isEmpty() ? text : text.front().toUpper() + text.mid(1);
}

// How the tooltip is made of the spoken name and the description.
enum class Tip {
    NameAndUnit, // "Длина помещения, в метрах"
    NameAndDetail, // "Рабочая плоскость: высота над полом, в метрах"
    Description, // "Тип лампы": the name only repeats a frame's caption
    NameFirst,   // "Российские нормы освещения"
};

void Describe(QWidget* control, const QString& name, const char* description, Tip tip) {
    const QString meaning = QString::fromUtf8(description);
    control->setAccessibleName(name);
    control->setAccessibleDescription(meaning);
    switch (tip) {
    case Tip::NameAndUnit:
        control->setToolTip(name + QStringLiteral(", ") + meaning);
        break;
    case Tip::NameAndDetail:
        control->setToolTip(name + QStringLiteral(": ") + meaning);
        break;
    case Tip::Description:
        control->setToolTip(Capitalised(meaning));
        break;
    case Tip::NameFirst:
        control->setToolTip(name + QLatin1Char(' ') + meaning);
        break;
    }
}

// Each reflectance option: spoken as its surface and its step, "Потолок: 0.7"; its tooltip
// "Потолок: коэффициент отражения 0.7".
void DescribeReflectance(QRadioButton* option, const QLabel* surface) {
    option->setAccessibleName(surface->text() + QLatin1Char(' ') + option->text());
    option->setAccessibleDescription(QString::fromUtf8("коэффициент отражения"));
    option->setToolTip(surface->text() + QString::fromUtf8(" коэффициент отражения ") +
                       option->text());
}

} // namespace

QString WithDesignKeyHint(const QString& tip) {
    return tip + QStringLiteral("\nF2 — проект освещения");
}

QString NolumsDescription() {
    return Capitalised(QString::fromUtf8(NolumsMeaning)) + QLatin1Char('.');
}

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

    Describe(c.dimens[0], Spoken(c.Label1[0]->text()), "в метрах", Tip::NameAndUnit);
    Describe(c.dimens[1], Spoken(c.Label1[1]->text()), "в метрах", Tip::NameAndUnit);
    Describe(c.dimens[2], Spoken(c.Label1[2]->text()), "в метрах", Tip::NameAndUnit);
    Describe(c.dimens[4], Spoken(c.Label1[13]->text()), "высота над полом, в метрах",
             Tip::NameAndDetail);

    // The two lists of names show the selected entry in full instead, once there is one.
    Describe(c.Luminame, Spoken(c.Frame6->title()), "тип светильника", Tip::Description);
    Describe(c.Nlamps, Spoken(c.Label1[4]->text()), "количество ламп в светильнике",
             Tip::Description);
    Describe(c.Lampname, Spoken(c.Label1[4]->text()), "тип лампы", Tip::Description);
    c.Luminaire->setAccessibleName(QString::fromUtf8("Рисунок светильника"));

    for (QRadioButton* option : c.Normselect) {
        Describe(option, option->text(), "нормы освещения", Tip::NameFirst);
    }
    Describe(c.Appname, Spoken(c.Frame7->title()), "тип помещения", Tip::Description);
    Describe(c.EN, Spoken(c.Label1[9]->text()), "в люксах", Tip::NameAndUnit);
    Describe(c.KZ, Spoken(c.Label1[10]->text()), "коэффициент запаса", Tip::Description);

    for (const int index : CeilingButtons) {
        DescribeReflectance(c.Ceilref[index], c.Label1[8]);
    }
    for (const int index : WallButtons) {
        DescribeReflectance(c.Ceilref[index], c.Label1[6]);
    }
    for (const int index : FloorButtons) {
        DescribeReflectance(c.Ceilref[index], c.Label1[7]);
    }

    // The result: the screen reader reads the box's text as its value whenever it changes.
    // After a calculation the tooltip and the description tell what the count rests on.
    Describe(c.Nolums, Spoken(c.Frame8->title()), NolumsMeaning, Tip::Description);
    c.Nolums->setToolTip(WithDesignKeyHint(c.Nolums->toolTip()));
}

} // namespace zorvel
