#pragma once

// Shared by the report tests: a sample report, a printer the test keeps while the report owns a
// handle to it, the watcher of modal windows, and the poppler tools.

#include "report/report_data.h"
#include "report/tests/recording_device.h"
#include "report/tests/sample_report.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace zorvel::test {

// A locale whose decimal separator is the comma.
inline const QLocale Comma(QLocale::Russian, QLocale::Russia);

// A printer handle for the report that draws on a printer the test owns and inspects.
class BorrowedPrinter : public PrinterDevice {
public:
    explicit BorrowedPrinter(RecordingPrinter& printer) : printer_(printer) {}
    QSizeF PrintableSizeInches() const override { return printer_.PrintableSizeInches(); }
    double TwipsPerPixelX() const override { return printer_.TwipsPerPixelX(); }
    double TwipsPerPixelY() const override { return printer_.TwipsPerPixelY(); }
    QPaintDevice* PaintTarget() override { return printer_.PaintTarget(); }
    bool DocumentSucceeded() const override { return printer_.DocumentSucceeded(); }
    QString DisplayName() const override { return printer_.DisplayName(); }

private:
    RecordingPrinter& printer_;
};

// Runs `handler` once on the next modal window shown (a message box, the preview window), from
// within its event loop. The handler closes the window; a window it leaves open (a failed check
// returns early) is closed after it, so that a failing test does not hang.
inline void WhenModalShown(std::function<void(QWidget*)> handler) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, handler] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        timer->stop();
        timer->deleteLater();
        const QPointer<QWidget> window = modal;
        handler(modal);
        if (!window.isNull() && window->isVisible()) {
            window->close();
        }
    });
    timer->start();
}

// Output of a poppler tool (pdftotext, pdffonts, ...) run on `arguments`; empty when it fails.
inline QString RunTool(const QString& tool, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(tool);
    if (path.isEmpty()) {
        return QString();
    }
    QProcess process;
    process.start(path, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace zorvel::test
