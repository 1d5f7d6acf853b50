// The report page: drawn into the preview (goal: within one frame, 16 ms), the preview window
// built and drawn as the Print button does before showing it, and the page written as PDF.

#include "report/preview_picture.h"
#include "report/print_preview.h"
#include "report/print_surface.h"
#include "report/printer_devices.h"
#include "report/report_data.h"
#include "report/report_page.h"
#include "report/tests/sample_report.h"
#include "widgets/twips.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QLocale Comma(QLocale::Russian, QLocale::Russia);

void BM_PreviewPage(benchmark::State& state) {
    const zorvel::ReportData data = zorvel::test::SampleReport();
    zorvel::StandInPrinterDevice printer;
    zorvel::PreviewPicture picture;
    zorvel::PrintSurface surface(printer);
    for (auto _ : state) {
        // Each report starts with Picture1 at its design size.
        zorvel::PlaceTwips(&picture, 120, 120, 3612, 4572);
        zorvel::PrintReportPage(surface, &picture, false, data, Comma);
        benchmark::DoNotOptimize(picture.RetainedImage().constBits());
    }
}
BENCHMARK(BM_PreviewPage)->Unit(benchmark::kMillisecond);

void BM_PreviewWindow(benchmark::State& state) {
    const zorvel::ReportData data = zorvel::test::SampleReport();
    zorvel::StandInPrinterDevice printer;
    for (auto _ : state) {
        zorvel::PrintPreview preview(nullptr);
        zorvel::PrintSurface surface(printer);
        zorvel::PrintReportPage(surface, preview.Picture1(), false, data, Comma);
        benchmark::DoNotOptimize(preview.Picture1()->RetainedImage().constBits());
    }
}
BENCHMARK(BM_PreviewWindow)->Unit(benchmark::kMillisecond);

void BM_PdfFile(benchmark::State& state) {
    const zorvel::ReportData data = zorvel::test::SampleReport();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        zorvel::PdfFileDevice pdf(file);
        zorvel::PrintSurface surface(pdf);
        zorvel::PrintReportPage(surface, nullptr, true, data, Comma);
        if (surface.PageFailed()) {
            state.SkipWithError("the PDF could not be written");
            break;
        }
    }
}
BENCHMARK(BM_PdfFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
