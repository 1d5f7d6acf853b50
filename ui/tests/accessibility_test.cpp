// What a screen reader is told about the main window's inputs and its result.

#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "ui/tests/started_main_window.h"

#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"

#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zorvel;

namespace {

QAccessibleInterface* Accessible(QWidget* window, const QString& objectName) {
    auto* control = window->findChild<QWidget*>(objectName);
    return control == nullptr ? nullptr : QAccessible::queryAccessibleInterface(control);
}

// The names a screen reader can speak for a control: its own name and those of the labels that
// point at it or of the frame around it, without their colons.
QStringList SpokenNames(QAccessibleInterface* accessible) {
    QStringList names{accessible->text(QAccessible::Name)};
    const auto labels = accessible->relations(QAccessible::Label);
    for (const auto& label : labels) {
        QString name = label.first->text(QAccessible::Name);
        if (name.endsWith(QLatin1Char(':'))) {
            name.chop(1);
        }
        names << name;
    }
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::DatabaseFixture> db_;
    std::unique_ptr<Zorvel> window_;

private slots:
    void init() {
        db_ = std::make_unique<test::DatabaseFixture>();
        window_ = test::StartMainWindow();
        QVERIFY(window_);
    }
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    void inputsCarryTheirLabelsText_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QAccessible::Role>("role");
        const struct {
            const char* control;
            const char* name;
            QAccessible::Role role;
        } rows[] = {
            {"dimens(0)", "Длина помещения", QAccessible::EditableText},
            {"dimens(1)", "Ширина помещения", QAccessible::EditableText},
            {"dimens(2)", "Высота помещения", QAccessible::EditableText},
            {"dimens(4)", "Рабочая плоскость", QAccessible::EditableText},
            {"Luminame", "Светильник", QAccessible::ComboBox},
            {"Nlamps", "Лампы", QAccessible::ComboBox},
            {"Lampname", "Лампы", QAccessible::ComboBox},
            {"Normselect(0)", "Российские", QAccessible::RadioButton},
            {"Normselect(1)", "Европейские", QAccessible::RadioButton},
            {"Appname", "Нормы освещения", QAccessible::ComboBox},
            {"EN", "Расчетная освещенность", QAccessible::EditableText},
            {"KZ", "Запас при расчете", QAccessible::ComboBox},
            {"Ceilref(1)", "Потолок: 0.3", QAccessible::RadioButton},
            {"Ceilref(3)", "Потолок: 0.7", QAccessible::RadioButton},
            {"Ceilref(4)", "Стены: 0.1", QAccessible::RadioButton},
            {"Ceilref(6)", "Стены: 0.5", QAccessible::RadioButton},
            {"Ceilref(8)", "Пол: 0.1", QAccessible::RadioButton},
            {"Ceilref(9)", "Пол: 0.3", QAccessible::RadioButton},
            {"Nolums", "Количество светильников", QAccessible::EditableText},
            {"printprev", "вывод распечатки на экран", QAccessible::CheckBox},
            {"Calcbutt", "Расчет", QAccessible::Button},
        };
        for (const auto& row : rows) {
            QTest::newRow(row.control)
                << QString::fromLatin1(row.control) << QString::fromUtf8(row.name) << row.role;
        }
    }
    void inputsCarryTheirLabelsText() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QAccessible::Role, role);
        QAccessibleInterface* accessible = Accessible(window_.get(), control);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), role);
        if (role == QAccessible::ComboBox) {
            // A list's own name is its entry on some platforms; its label names it.
            QVERIFY2(SpokenNames(accessible).contains(name),
                     qPrintable(SpokenNames(accessible).join(QLatin1String(" | "))));
        } else {
            QCOMPARE(accessible->text(QAccessible::Name), name);
        }
    }

    void unitsAndPurposeAreDescribed() {
        QCOMPARE(
            Accessible(window_.get(), QStringLiteral("dimens(0)"))->text(QAccessible::Description),
            QString::fromUtf8("в метрах"));
        QCOMPARE(Accessible(window_.get(), QStringLiteral("EN"))->text(QAccessible::Description),
                 QString::fromUtf8("в люксах"));
        QCOMPARE(
            Accessible(window_.get(), QStringLiteral("Lampname"))->text(QAccessible::Description),
            QString::fromUtf8("тип лампы"));
    }

    // The result box's value is the count that Calculate wrote, so a screen reader reads it.
    void resultBoxReportsTheCount() {
        const MainWindowControls& c = window_->controls();
        QAccessibleInterface* result = Accessible(window_.get(), QStringLiteral("Nolums"));
        QCOMPARE(result->text(QAccessible::Value), QStringLiteral("0"));
        c.Luminame->setCurrentIndex(0);
        window_->Calculate();
        QVERIFY(c.Nolums->text() != QStringLiteral("0"));
        QCOMPARE(result->text(QAccessible::Value), c.Nolums->text());
    }
};

ZORVEL_QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
