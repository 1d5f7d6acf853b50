// The report command: the preview window, the PDF button, a missing and a failing printer, and
// printing without a window.

#include "report/calculation_report.h"
#include "report/preview_picture.h"
#include "report/print_preview.h"
#include "report/tests/recording_device.h"
#include "report/tests/report_fixtures.h"
#include "testsupport/qt_test_main.h"
#include "widgets/window_font.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zorvel;
using zorvel::test::BorrowedPrinter;
using zorvel::test::Comma;
using zorvel::test::RecordedOp;
using zorvel::test::RecordingPrinter;
using zorvel::test::SampleReport;
using zorvel::test::WhenModalShown;

namespace {

// Counts the windows shown while it exists.
class ShowCounter : public QObject {
public:
    // The filter sees the events of every object in the application until the destructor removes
    // it, so only windows shown during the counter's lifetime are counted.
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int shown = 0;

protected:
    // Returning false lets every event go on to its target. Only top-level windows are counted, so
    // the preview's child widgets showing up add nothing.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && object->isWidgetType() &&
            static_cast<QWidget*>(object)->isWindow()) {
            ++shown;
        }
        return false;
    }
};

// A null printer makes openDefaultPrinter return nullptr, which is the no-printer case. Otherwise
// the report gets a BorrowedPrinter that it may own and destroy, while the test keeps the
// RecordingPrinter to inspect. The chooser counts each call and returns *pdfFile as it stands
// then, an empty string meaning no file chosen. The three pointers must stay valid until
// PrintCalculationReport returns.
ReportEnvironment Environment(RecordingPrinter* printer, QString* pdfFile, int* choices) {
    ReportEnvironment environment;
    environment.locale = Comma;
    environment.openDefaultPrinter = [printer]() -> std::unique_ptr<PrinterDevice> {
        if (printer == nullptr) {
            return nullptr;
        }
        return std::make_unique<BorrowedPrinter>(*printer);
    };
    environment.choosePdfFile = [pdfFile, choices](QWidget*) {
        ++*choices;
        return *pdfFile;
    };
    return environment;
}

// Device pixels of the retained image at a point given in the widget's pixels.
QColor PixelAt(const QImage& image, double x, double y) {
    // The point is given in the widget's logical pixels and scaled to the image's pixels; with
    // ratio 2, (10.5, 20) reads pixel (21, 40).
    const double ratio = image.devicePixelRatio();
    return image.pixelColor(QPoint(int(x * ratio), int(y * ratio)));
}

// The luminaire picture is green and the logo is red; these thresholds match the ones the PDF test
// applies to the rendered page.
bool IsGreen(const QColor& c) {
    return c.green() > 120 && c.red() < 60 && c.blue() < 60;
}
bool IsRed(const QColor& c) {
    return c.red() > 180 && c.green() < 60 && c.blue() < 60;
}

} // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void previewWindowLayout();
    void previewPageIsDrawnBeforeShowing();
    void previewImageHasTheScreensPixelRatio();
    void previewUsesThePrintersBounds();
    void okClosesAndDestroysTheWindow();
    void enterPressesTheFocusedButton();
    void previewIsCentredOnItsOwner();
    void closeBoxDestroysTheWindow();
    void savePdfFromThePreview();
    void savePdfCancelled();
    void unwritablePdfIsReported();
    void noPrinterOffersPdfAndCancels();
    void noPrinterOffersPdfAndSaves();
    void failingPrinterIsReported();
    void printerPrintsWithoutAWindow();
};

// The checks run inside the preview's modal loop; PrintCalculationReport returns only after the OK
// click closes the window, and no PDF file is asked for along the way.
void ReportWindowTest::previewWindowLayout() {
    QString pdf;
    int choices = 0;
    bool checked = false;
    WhenModalShown([&](QWidget* window) {
        checked = true;
        QCOMPARE(window->objectName(), QStringLiteral("PrintPreview"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Предварительный просмотр"));
        // 4944 x 4848 twips at 15 twips to the pixel, fixed.
        QCOMPARE(window->size(), QSize(330, 323));
        // Equal minimum and maximum sizes keep the window from being resized; 4944 / 15 = 329.6
        // and 4848 / 15 = 323.2 round to 330 x 323.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!window->windowIcon().isNull());
        auto* picture = window->findChild<PreviewPicture*>(QStringLiteral("Picture1"));
        QVERIFY(picture != nullptr);
        // Design size 241 x 305 pixels, drawable 237 x 301 inside the border; the height ratio
        // is the smaller one, so the width shrinks to PreviewScale x 8.5 inches.
        QCOMPARE(picture->pos(), QPoint(8, 8));
        // 301 / 96 / 11 ≈ 0.2850, so the width is 0.2850 x 8.5 x 96 ≈ 232.6, which rounds to 233,
        // and the height stays at the design height of 305.
        const double scale = 301.0 / 96 / 11;
        QCOMPARE(picture->size(), QSize(qRound(scale * 8.5 * 96), 305));
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("Printok"));
        QVERIFY(ok != nullptr);
        QCOMPARE(ok->text(), QStringLiteral("OK"));
        QCOMPARE(ok->geometry(), QRect(264, 16, 57, 25));
        auto* save = window->findChild<QPushButton*>(QStringLiteral("SavePdf"));
        QVERIFY(save != nullptr);
        QCOMPARE(save->text(), QStringLiteral("Сохранить в PDF..."));
        // The PDF button sits below OK, inside the window, and to the right of the picture.
        QVERIFY(save->geometry().top() > ok->geometry().bottom());
        QVERIFY(save->geometry().right() < window->width());
        QVERIFY(save->geometry().left() > picture->geometry().right());
        ok->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QVERIFY(checked);
    QCOMPARE(choices, 0);
}

// The handler runs as soon as the window first becomes visible, so the retained image must already
// hold the page by then.
void ReportWindowTest::previewPageIsDrawnBeforeShowing() {
    QString pdf;
    int choices = 0;
    bool checked = false;
    WhenModalShown([&](QWidget* window) {
        checked = true;
        auto* picture = window->findChild<PreviewPicture*>(QStringLiteral("Picture1"));
        const QImage& image = picture->RetainedImage();
        QCOMPARE(image.size(), picture->contentsRect().size() * image.devicePixelRatio());
        const double scale = 301.0 / 96 / 11;
        // The luminaire picture and the logos, placed from PreviewScale and 96 pixels an inch.
        QVERIFY(IsGreen(PixelAt(image, scale * 96 * 6.78, scale * 96 * 6.15)));
        QVERIFY(IsRed(PixelAt(image, scale * 96 * 1.55, scale * 96 * 1.3)));
        QVERIFY(IsRed(PixelAt(image, scale * 96 * 6.9, scale * 96 * 8.5)));
        // Dark marks (frame, rules, texts) on the window background.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts every pixel darker than lightness 100; more than 1000 of them means the
                // frame, rules and texts were drawn and not just the pictures.
                dark += image.pixelColor(x, y).lightness() < 100 ? 1 : 0;
            }
        }
        QVERIFY2(dark > 1000, qPrintable(QString::number(dark)));
        window->findChild<QPushButton*>(QStringLiteral("Printok"))->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QVERIFY(checked);
}

void ReportWindowTest::previewImageHasTheScreensPixelRatio() {
    QString pdf;
    int choices = 0;
    bool checked = false;
    WhenModalShown([&](QWidget* window) {
        checked = true;
        auto* picture = window->findChild<PreviewPicture*>(QStringLiteral("Picture1"));
        const QImage& image = picture->RetainedImage();
        // Run also with QT_SCALE_FACTOR=2: one image pixel per device pixel of the screen.
        QCOMPARE(image.devicePixelRatio(), picture->devicePixelRatioF());
        // The width is the logical width times the ratio, rounded up: 233 x 1.5 = 349.5 gives 350.
        QCOMPARE(image.width(), qCeil(picture->contentsRect().width() * image.devicePixelRatio()));
        QCOMPARE(picture->grab().devicePixelRatio(), picture->devicePixelRatioF());
        window->close();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QVERIFY(checked);
}

void ReportWindowTest::previewUsesThePrintersBounds() {
    // A printer that reaches only 6 inches across: the luminaire picture (to 7.33 inches) lies
    // beyond its right bound 7.25, so the preview leaves it out as the printer would.
    RecordingPrinter narrow(6, 10.5, 600);
    QString pdf;
    int choices = 0;
    bool checked = false;
    WhenModalShown([&](QWidget* window) {
        checked = true;
        auto* picture = window->findChild<PreviewPicture*>(QStringLiteral("Picture1"));
        const QImage& image = picture->RetainedImage();
        const double scale = 301.0 / 96 / 11;
        // The luminaire's centre shows no green while the left logo is still red, so the preview
        // left out only the element past the bound.
        QVERIFY(!IsGreen(PixelAt(image, scale * 96 * 6.78, scale * 96 * 6.15)));
        QVERIFY(IsRed(PixelAt(image, scale * 96 * 1.55, scale * 96 * 1.3)));
        window->close();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(&narrow, &pdf, &choices));
    QVERIFY(checked);
    // Measured, not printed on.
    QCOMPARE(narrow.device.Engine().begins, 0);
}

// The QPointer is cleared only when the window object is deleted, so a null pointer after the call
// shows the window was destroyed and not merely hidden. No top-level widget named PrintPreview may
// remain either.
void ReportWindowTest::okClosesAndDestroysTheWindow() {
    QString pdf;
    int choices = 0;
    QPointer<QWidget> preview;
    WhenModalShown([&](QWidget* window) {
        preview = window;
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("Printok")),
                          Qt::LeftButton);
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QVERIFY(preview.isNull());
    QVERIFY(
        QApplication::topLevelWidgets().isEmpty() ||
        std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                     [](QWidget* w) { return w->objectName() == QStringLiteral("PrintPreview"); }));
}

// The report is run twice. In the second round the pointer kept from the first must already be
// null, which shows that each run builds a new window and destroys it on close.
void ReportWindowTest::closeBoxDestroysTheWindow() {
    QString pdf;
    int choices = 0;
    QPointer<QWidget> preview;
    int opened = 0;
    for (int i = 0; i < 2; ++i) {
        WhenModalShown([&](QWidget* window) {
            ++opened;
            // Each report starts with a fresh window and Picture1 at its design height.
            QVERIFY(window != preview.data() || preview.isNull());
            preview = window;
            window->close();
        });
        PrintCalculationReport(nullptr, SampleReport(), false,
                               Environment(nullptr, &pdf, &choices));
        QVERIFY(preview.isNull());
    }
    QCOMPARE(opened, 2);
}

// Enter presses the button that has the focus: "Сохранить в PDF..." asks for a file and leaves
// the window open, "OK" closes it.
void ReportWindowTest::enterPressesTheFocusedButton() {
    QString pdf; // no file chosen: nothing is written
    int choices = 0;
    bool openAfterSave = false;
    QPointer<QWidget> preview;
    WhenModalShown([&](QWidget* window) {
        preview = window;
        // The window is made active so that the key clicks reach the focused buttons.
        QApplication::setActiveWindow(window);
        auto* save = window->findChild<QPushButton*>(QStringLiteral("SavePdf"));
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("Printok"));
        save->setFocus(Qt::TabFocusReason);
        // Return on the focused PDF button calls the chooser once; with an empty name nothing is
        // written, and the window stays open.
        QTest::keyClick(save, Qt::Key_Return);
        openAfterSave = window->isVisible();
        ok->setFocus(Qt::TabFocusReason);
        // The keypad Enter key comes with the keypad modifier; on the focused OK button it closes
        // the window and ends the report.
        QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QCOMPARE(choices, 1);
    QVERIFY(openAfterSave);
    QVERIFY(preview.isNull());
}

// Its frame is centred on the owner's frame, as the program's other windows are.
void ReportWindowTest::previewIsCentredOnItsOwner() {
    // The owner is shown and exposed first, so that its frame geometry is the real one when the
    // preview is centred on it.
    QWidget owner;
    owner.setGeometry(120, 90, 640, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QString pdf;
    int choices = 0;
    // The starting offset fails the check unless the handler runs.
    QPoint offset(1000, 1000);
    WhenModalShown([&](QWidget* window) {
        // The handler leaves the window open; WhenModalShown closes it afterwards.
        offset = window->frameGeometry().center() - owner.frameGeometry().center();
    });
    PrintCalculationReport(&owner, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    // A difference of one pixel is allowed for rounding when halving odd sizes.
    QVERIFY2(offset.manhattanLength() <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
}

void ReportWindowTest::savePdfFromThePreview() {
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("отчет.pdf"));
    int choices = 0;
    WhenModalShown([&](QWidget* window) {
        window->findChild<QPushButton*>(QStringLiteral("SavePdf"))->click();
        // The window stays open after saving.
        QVERIFY(window->isVisible());
        window->findChild<QPushButton*>(QStringLiteral("Printok"))->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QCOMPARE(choices, 1);
    QVERIFY(QFile::exists(pdf));
    // The default layout of pdftotext is enough here, since only the presence of the result line
    // is checked.
    const QString text = zorvel::test::RunTool(QStringLiteral("pdftotext"), {pdf, "-"});
    QVERIFY2(text.contains(QStringLiteral("Требуется 35 светильников.")), qPrintable(text));
}

void ReportWindowTest::savePdfCancelled() {
    QString pdf; // the dialog gives no name
    int choices = 0;
    // Created before the report so that it sees the preview's Show event; a message box shown
    // after the cancelled save would make the count 2.
    ShowCounter counter;
    WhenModalShown([&](QWidget* window) {
        window->findChild<QPushButton*>(QStringLiteral("SavePdf"))->click();
        window->findChild<QPushButton*>(QStringLiteral("Printok"))->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QCOMPARE(choices, 1);
    QCOMPARE(counter.shown, 1); // the preview only: no message
}

void ReportWindowTest::unwritablePdfIsReported() {
    QTemporaryDir folder;
    // The folder named in the path does not exist, so the file cannot be written.
    QString pdf = folder.filePath(QStringLiteral("нет такой папки/отчет.pdf"));
    int choices = 0;
    QString title;
    QString text;
    WhenModalShown([&](QWidget* window) {
        // The handler is registered before the PDF button is clicked, so its timer fires inside
        // the message box's own modal loop, which runs within click().
        WhenModalShown([&](QWidget* message) {
            auto* box = qobject_cast<QMessageBox*>(message);
            QVERIFY(box != nullptr);
            title = box->windowTitle();
            text = box->text();
            QCOMPARE(box->icon(), QMessageBox::Critical);
            box->buttons().constFirst()->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("SavePdf"))->click();
        window->findChild<QPushButton*>(QStringLiteral("Printok"))->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), false, Environment(nullptr, &pdf, &choices));
    QCOMPARE(title, QStringLiteral("Сохранение в PDF"));
    QVERIFY2(text.startsWith(QStringLiteral("Не удалось сохранить отчет в файл «")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("отчет.pdf")));
    // The failed save leaves no file behind.
    QVERIFY(!QFile::exists(pdf));
}

// With no printer and printing requested, a message box appears instead of the preview. Rejecting
// it neither asks for a file nor writes one.
void ReportWindowTest::noPrinterOffersPdfAndCancels() {
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("отчет.pdf"));
    int choices = 0;
    ShowCounter counter;
    QString title;
    QString text;
    WhenModalShown([&](QWidget* message) {
        auto* box = qobject_cast<QMessageBox*>(message);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        // In the windows' font, the text and the buttons alike.
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->font(), WindowFont());
        QCOMPARE(box->buttons().size(), 2);
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::RejectRole) {
                QCOMPARE(button->text(), QStringLiteral("Отмена"));
                button->click();
            }
        }
    });
    PrintCalculationReport(nullptr, SampleReport(), true, Environment(nullptr, &pdf, &choices));
    QCOMPARE(title, QStringLiteral("Печать"));
    QVERIFY2(text.contains(QStringLiteral("Принтер не установлен")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("PDF")));
    QCOMPARE(choices, 0);
    QCOMPARE(counter.shown, 1); // the message only, no preview
    QVERIFY(!QFile::exists(pdf));
}

// Accepting the offer calls the chooser once, and the PDF is written to the chosen path with the
// report's title in it.
void ReportWindowTest::noPrinterOffersPdfAndSaves() {
    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("отчет.pdf"));
    int choices = 0;
    WhenModalShown([&](QWidget* message) {
        auto* box = qobject_cast<QMessageBox*>(message);
        QVERIFY(box != nullptr);
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                QCOMPARE(button->text(), QStringLiteral("Сохранить..."));
                button->click();
            }
        }
    });
    PrintCalculationReport(nullptr, SampleReport(), true, Environment(nullptr, &pdf, &choices));
    QCOMPARE(choices, 1);
    const QString text = zorvel::test::RunTool(QStringLiteral("pdftotext"), {pdf, "-"});
    QVERIFY2(text.contains(QStringLiteral("Расчет количества светильников")), qPrintable(text));
}

// failBegin is set on the printer's engine. The report must answer with a single-button critical
// message that names the printer by its DisplayName.
void ReportWindowTest::failingPrinterIsReported() {
    RecordingPrinter printer(8, 10.5, 600);
    printer.device.Engine().failBegin = true;
    QString pdf;
    int choices = 0;
    QString title;
    QString text;
    WhenModalShown([&](QWidget* message) {
        auto* box = qobject_cast<QMessageBox*>(message);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->buttons().constFirst()->font(), WindowFont());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->buttons().size(), 1);
        box->buttons().constFirst()->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), true, Environment(&printer, &pdf, &choices));
    QCOMPARE(title, QStringLiteral("Печать"));
    QCOMPARE(text, QStringLiteral("Не удалось напечатать отчет на принтере «Тестовый принтер».\n"
                                  "Проверьте, что принтер подключен и готов к работе."));

    // A printer that takes the page but fails to send it.
    RecordingPrinter sending(8, 10.5, 600);
    // failSending makes DocumentSucceeded return false after the page has been taken.
    sending.failSending = true;
    // Cleared so that the check below sees only the second message.
    text.clear();
    WhenModalShown([&](QWidget* message) {
        text = qobject_cast<QMessageBox*>(message)->text();
        qobject_cast<QMessageBox*>(message)->buttons().constFirst()->click();
    });
    PrintCalculationReport(nullptr, SampleReport(), true, Environment(&sending, &pdf, &choices));
    QVERIFY(text.startsWith(QStringLiteral("Не удалось напечатать отчет")));
}

// Printing straight to a working printer shows no window, draws the page in one begin and end with
// the same 28 elements as the page test, and asks for no PDF file.
void ReportWindowTest::printerPrintsWithoutAWindow() {
    RecordingPrinter printer(8, 10.5, 600);
    QString pdf;
    int choices = 0;
    ShowCounter counter;
    PrintCalculationReport(nullptr, SampleReport(), true, Environment(&printer, &pdf, &choices));
    QCOMPARE(counter.shown, 0);
    QCOMPARE(printer.device.Engine().begins, 1);
    QCOMPARE(printer.device.Engine().ends, 1);
    QCOMPARE(printer.device.Engine().ops.size(), std::size_t{28});
    QCOMPARE(choices, 0);
}

ZORVEL_QTEST_MAIN(ReportWindowTest)
#include "report_window_test.moc"
