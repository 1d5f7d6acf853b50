#include "app/qt_translations.h"
#include "testsupport/qt_test_main.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

QString ButtonText(QDialogButtonBox::StandardButton which) {
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

QString FileDialogLabel(const char* objectName) {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(objectName));
    return label ? label->text() : QStringLiteral("(no label %1)").arg(objectName);
}

} // namespace

// The slots run in order: Qt's English texts first, then the same texts once the translations
// are installed, under an English default locale to show that the locale does not matter.
class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void englishBeforeTheTranslationsAreInstalled() {
        QCOMPARE(ButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    }

    void installsWhateverTheLocale() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(zorvel::InstallQtTranslations(*qApp));
    }

    void standardButtonsAreRussian_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << QStringLiteral("Отмена");
        QTest::newRow("Save") << int(QDialogButtonBox::Save) << QStringLiteral("Сохранить");
        QTest::newRow("Open") << int(QDialogButtonBox::Open) << QStringLiteral("Открыть");
    }
    void standardButtonsAreRussian() {
        QFETCH(int, button);
        QFETCH(QString, text);
        QCOMPARE(ButtonText(QDialogButtonBox::StandardButton(button)), text);
    }

    void fileDialogIsRussian_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("look in") << QStringLiteral("lookInLabel") << QStringLiteral("Перейти к:");
        QTest::newRow("file name")
            << QStringLiteral("fileNameLabel") << QStringLiteral("&Имя файла:");
        QTest::newRow("file type")
            << QStringLiteral("fileTypeLabel") << QStringLiteral("Типы файлов:");
    }
    void fileDialogIsRussian() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QCOMPARE(FileDialogLabel(label.toLatin1().constData()), text);
    }

    // The program's message boxes keep their single "OK" button as it was.
    void messageBoxKeepsItsOkButton() {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Ошибка"), QStringLiteral("x"),
                        QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("OK"));
    }
};

ZORVEL_QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
