// What the main window tells in its tooltips: the full entry of a list, the unit and meaning of
// each input, and after a calculation what the count rests on. Also the lists' open popups,
// wide enough for their longest entry.

#include "testsupport/qt_test_main.h"
#include "ui/tests/database_fixture.h"
#include "ui/tests/started_main_window.h"
#include "widgets/tests/message_catcher.h"

#include "ui/main_window.h"
#include "ui/settings_store.h"
#include "ui/start_up.h"
#include "widgets/drop_down_list.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyleFactory>
#include <QToolTip>
#include <QtTest>

#include <memory>

using namespace zorvel;
using test::DatabaseFixture;
using test::MessageCatcher;

namespace {

// The last line of the count box's tooltip: the key of the design window.
const QString DesignKeyLine = QString::fromUtf8("\nF2 — проект освещения");

// The regional form of a number written with a period, as FormatNumberLocal gives it.
QString Local(QString number) {
    return number.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// What the list shows when the mouse rests on it.
QString ToolTipShown(QWidget* control) {
    const QPoint inside = control->rect().center();
    QHelpEvent help(QEvent::ToolTip, inside, control->mapToGlobal(inside));
    QApplication::sendEvent(control, &help);
    const QString text = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return text;
}

// A table whose factors grow by row: 0.1 for room index 0.6, 0.2 for 0.8 ... 1.0 for 5, the
// same in every column. Encoded as the database stores them, 1000 u + 250.
QByteArray GrowingTable() {
    QByteArray text;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 7; ++column) {
            text += QByteArray::number(350 + 100 * row);
            text += column < 6 ? "," : "\n";
        }
    }
    return text;
}

} // namespace

class TooltipsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DatabaseFixture> db_;
    std::unique_ptr<Zorvel> window_;
    const MainWindowControls& c() const { return window_->controls(); }

    // Offices under the current norms, the room measured (index 1.75), the first luminaire
    // type with the growing table: u = (0.5 + 0.6) / 2 = 0.55 between the rows of 1.5 and 2.
    void PrepareOffices() {
        QFile table(QStringLiteral("Dbase/A.TBL"));
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write(GrowingTable());
        table.close();
        c().Luminame->setFocus(Qt::MouseFocusReason); // the room boxes are read
        QCoreApplication::processEvents();
        c().Luminame->setCurrentIndex(0);
        c().Appname->setCurrentIndex(0);
    }

private slots:
    void init() {
        db_ = std::make_unique<DatabaseFixture>();
        window_ = test::StartMainWindow();
        QVERIFY(window_);
    }
    void cleanup() {
        window_.reset();
        db_.reset();
    }

    void inputTooltips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        const char* const rows[][2] = {
            {"dimens(0)", "Длина помещения, в метрах"},
            {"dimens(1)", "Ширина помещения, в метрах"},
            {"dimens(2)", "Высота помещения, в метрах"},
            {"dimens(4)", "Рабочая плоскость: высота над полом, в метрах"},
            {"Ceilref(3)", "Потолок: коэффициент отражения 0.7"},
            {"Ceilref(4)", "Стены: коэффициент отражения 0.1"},
            {"Ceilref(8)", "Пол: коэффициент отражения 0.1"},
            {"Luminame", "Тип светильника"},
            {"Nlamps", "Количество ламп в светильнике"},
            {"Lampname", "Тип лампы"},
            {"Normselect(0)", "Российские нормы освещения"},
            {"Normselect(1)", "Европейские нормы освещения"},
            {"Appname", "Тип помещения"},
            {"EN", "Расчетная освещенность, в люксах"},
            {"KZ", "Коэффициент запаса"},
            {"Nolums", "Результат расчета, штук; щелчок мышью включает расчет освещенности по "
                       "количеству\nF2 — проект освещения"},
        };
        for (const auto& r : rows) {
            QTest::newRow(r[0]) << QString::fromLatin1(r[0]) << QString::fromUtf8(r[1]);
        }
    }
    void inputTooltips() {
        QFETCH(QString, name);
        QFETCH(QString, tip);
        auto* control = window_->findChild<QWidget*>(name);
        QVERIFY(control != nullptr);
        QCOMPARE(control->toolTip(), tip);
        QCOMPARE(ToolTipShown(control), tip);
    }

    // The closed lists show the selected entry in full; the list keeps its size.
    void listsShowTheSelectedEntry() {
        MessageCatcher catcher;
        const QSize luminameSize = c().Luminame->size();
        c().Luminame->setCurrentIndex(2);
        QCOMPARE(ToolTipShown(c().Luminame), QString::fromUtf8("Без картинки"));
        QCOMPARE(ToolTipShown(c().Lampname), QString::fromUtf8("Б1"));
        c().Lampname->setCurrentIndex(2);
        QCOMPARE(ToolTipShown(c().Lampname), QString::fromUtf8("Б3"));
        c().Luminame->setCurrentIndex(0); // the lamps are replaced, the first one selected
        QCOMPARE(ToolTipShown(c().Luminame), QString::fromUtf8("Растровый тестовый"));
        QCOMPARE(ToolTipShown(c().Lampname), QString::fromUtf8("ЛЛ 900"));
        QCOMPARE(c().Luminame->size(), luminameSize);
        QVERIFY(catcher.messages().empty());
    }

    // Russian norms: the minimum illuminance, the average divided by the ratio 1.1.
    // N = 1.4 x 300 x 1.1 x 6.5 x 9.5 / 1 / 900 / 0.55 = 57.63, shown 58;
    // 58 luminaires: 0.55 x 900 x 58 / 1.4 / 1.1 / 6.5 / 9.5 = 301.91 lx, said as 302.
    // European norms (500 lx, factor 1.25, no ratio): N = 77.97, shown 78;
    // 78 luminaires: 0.55 x 900 x 78 / 1.25 / 6.5 / 9.5 = 500.21 lx, said as 500.
    void countTooltipAfterCalculate_data() {
        QTest::addColumn<bool>("european");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Russian norms")
            << false << "58"
            << Local(QString::fromUtf8("Индекс помещения 1.75; коэффициент использования 0.55; "
                                       "58 светильников дают минимальную освещенность 302 лк."));
        QTest::newRow("European norms")
            << true << "78"
            << Local(QString::fromUtf8("Индекс помещения 1.75; коэффициент использования 0.55; "
                                       "78 светильников дают среднюю освещенность 500 лк."));
    }
    void countTooltipAfterCalculate() {
        QFETCH(bool, european);
        QFETCH(QString, count);
        QFETCH(QString, tip);
        MessageCatcher catcher;
        if (european) {
            QTest::mouseClick(c().Normselect[1], Qt::LeftButton);
        }
        PrepareOffices();
        QTest::mouseClick(c().Calcbutt, Qt::LeftButton);
        QCOMPARE(c().Nolums->text(), count);
        QCOMPARE(c().Nolums->toolTip(), tip + DesignKeyLine);
        QCOMPARE(ToolTipShown(c().Nolums), tip + DesignKeyLine);
        QVERIFY(c().Nolums->accessibleDescription().startsWith(tip));
        QVERIFY(catcher.messages().empty());
    }

    // After the count was typed, the illuminance it gives before EN's rounding to 5 lx:
    // 0.55 x 900 x 20 / 1.4 / 1.1 / 6.5 / 9.5 = 104.11 lx; EN shows 105.
    void countTooltipAfterInverseCalculation() {
        MessageCatcher catcher;
        PrepareOffices();
        QTest::mouseClick(c().Nolums, Qt::LeftButton);
        c().Nolums->setText(QStringLiteral("20"));
        QTest::mouseClick(c().Calcbutt, Qt::LeftButton);
        QCOMPARE(c().EN->text(), QStringLiteral("105"));
        QCOMPARE(c().Nolums->text(), QStringLiteral("20"));
        QCOMPARE(c().Nolums->toolTip(),
                 Local(QString::fromUtf8("Индекс помещения 1.75; коэффициент использования 0.55; "
                                         "20 светильников дают минимальную освещенность 104 лк.")) +
                     DesignKeyLine);
        QVERIFY(catcher.messages().empty());
    }

    // A failed calculation (a lamp of 10 lm is fine; no luminaire type is not) leaves the tip.
    void noCountNoNewTooltip() {
        MessageCatcher catcher;
        const QString before = c().Nolums->toolTip();
        QTest::mouseClick(c().Calcbutt, Qt::LeftButton);
        QTRY_COMPARE(catcher.messages().size(), std::size_t(1));
        QCOMPARE(c().Nolums->toolTip(), before);
    }

    // The open popup is as wide as the longest entry, at most as wide as the screen; the
    // closed list keeps its width.
    void popupShowsEntriesInFull_data() {
        QTest::addColumn<QString>("style"); // some styles widen a popup of their own accord
        QTest::addColumn<int>("repeat");    // how many times the long part is repeated
        for (const QString& style : {QStringLiteral("Windows"), QStringLiteral("Fusion")}) {
            QTest::addRow("%s, longer than the list", qPrintable(style)) << style << 1;
            QTest::addRow("%s, longer than the screen", qPrintable(style)) << style << 400;
        }
    }
    void popupShowsEntriesInFull() {
        QFETCH(QString, style);
        QFETCH(int, repeat);
        QApplication::setStyle(style);
        QWidget window;
        window.resize(400, 100);
        auto* list = new DropDownList(&window);
        list->ShowSelectedEntryAsToolTip(true);
        list->setGeometry(10, 10, 137, 19);
        const QString longest = QString::fromUtf8("Встраиваемый растровый ") +
                                QString::fromUtf8("светильник ").repeated(repeat);
        list->addItems({QStringLiteral("Т8"), longest, QString::fromUtf8("Короткий")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list->showPopup();
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        const int screenWidth = list->screen()->availableGeometry().width();
        const int needed = view->fontMetrics().horizontalAdvance(longest);
        const int popupWidth = view->window()->width();
        if (needed < screenWidth / 2) {
            QVERIFY2(
                view->viewport()->width() >= needed,
                qPrintable(QStringLiteral("%1 < %2").arg(view->viewport()->width()).arg(needed)));
        } else {
            QVERIFY2(popupWidth >= screenWidth - 4, qPrintable(QString::number(popupWidth)));
        }
        QVERIFY(popupWidth <= screenWidth);
        list->hidePopup();
        QCOMPARE(list->width(), 137);
    }

    // The tooltip follows the selection, also when the program changes it quietly.
    void listTooltipFollowsTheSelection() {
        DropDownList list(nullptr);
        list.ShowSelectedEntryAsToolTip(true);
        list.setToolTip(QString::fromUtf8("Тип лампы"));
        list.addItems({QString::fromUtf8("Т8 18 Вт/840 Люмилюкс"), QString::fromUtf8("Т5")});
        list.setCurrentIndex(-1);
        QCOMPARE(list.CurrentToolTip(), QString::fromUtf8("Тип лампы"));
        list.setCurrentIndex(0);
        QCOMPARE(list.CurrentToolTip(), QString::fromUtf8("Т8 18 Вт/840 Люмилюкс"));
        const QSignalBlocker blocker(list);
        list.setCurrentIndex(1);
        QCOMPARE(list.CurrentToolTip(), QString::fromUtf8("Т5"));
    }
};

ZORVEL_QTEST_MAIN(TooltipsTest)
#include "tooltips_test.moc"
