// Opening the design window to its first paint, against a plain Qt dialog of the same widget
// kinds (a heading, a painted area, a grid of labels, three buttons) that computes nothing: the
// window paints first its heading and a line where the figures will be, while the design
// (point check, proposal, plan) is computed on a thread of its own; then until its figures are
// painted. In process on the offscreen platform, with the sample database and a typical
// EULUMDAT file as the first type's photometry.

#include "bench/bench_files.h"
#include "db/files/luminaire_files.h"
#include "ui/design_texts.h"
#include "ui/design_window.h"
#include "widgets/window_font.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

using namespace zorvel;

std::optional<design::LastCalculation> calculation;

// A widget that paints a filled area, as the plan does, without the plan.
class PaintedArea : public QWidget {
public:
    QSize sizeHint() const override { return {460, 380}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.drawRect(rect().adjusted(40, 40, -40, -60));
    }
};

// The same labels with the same texts (composed before the timing), word-wrapped in the same
// grid, the same fixed-size painted area and buttons: the floor of any window showing them.
void PlainDialog(benchmark::State& state) {
    const design::DesignView view = design::ComputeDesignView(
        *calculation, std::make_shared<const design::TypePhotometry>(
                          design::LoadTypePhotometry(std::filesystem::path{}, calculation->type)));
    const std::vector<FigureLine> figures = ComposeDesignFigures(view.room, view.facts, ",");
    const std::vector<std::string> notes = ComposeDesignNotes(view.room, view.facts);
    for (auto _ : state) {
        QDialog dialog;
        dialog.setFont(WindowFont()); // the program's own, which the design window uses too
        auto* column = new QVBoxLayout(&dialog);
        auto* heading = new QLabel(QStringLiteral("<b>Встраиваемый растровый, 4x18</b>, 4 × Т8 "
                                                  "18 Вт/840<br>Помещение 12 × 8 м, высота 3 м"),
                                   &dialog);
        heading->setWordWrap(true);
        column->addWidget(heading);
        auto* body = new QHBoxLayout;
        auto* area = new PaintedArea;
        area->setFixedSize(area->sizeHint());
        body->addWidget(area, 0, Qt::AlignTop);
        auto* panel = new QWidget;
        panel->setFixedWidth(440);
        auto* panelColumn = new QVBoxLayout(panel);
        auto* grid = new QGridLayout;
        panelColumn->addLayout(grid);
        int row = 0;
        for (const FigureLine& line : figures) {
            for (const std::string& text : {line.caption, line.value, line.verdict.text}) {
                auto* label = new QLabel(QString::fromStdString(text), panel);
                label->setWordWrap(true);
                grid->addWidget(label, row++, 1);
            }
        }
        for (const std::string& note : notes) {
            auto* label = new QLabel(QString::fromStdString(note), panel);
            label->setWordWrap(true);
            panelColumn->addWidget(label);
        }
        body->addWidget(panel, 0, Qt::AlignTop);
        column->addLayout(body);
        auto* buttons = new QHBoxLayout;
        for (const char* caption : {"&Печать", "Сохранить в &PDF...", "&Закрыть"}) {
            buttons->addWidget(new QPushButton(QString::fromUtf8(caption), &dialog));
        }
        column->addLayout(buttons);
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
        dialog.show();
        dialog.repaint();
    }
}
BENCHMARK(PlainDialog)->Unit(benchmark::kMillisecond);

// Runs the event loop until `window` shows its design (at most a minute); true when it does.
bool WaitForTheDesign(DesignWindow& window) {
    if (window.View() != nullptr) {
        return true;
    }
    QEventLoop loop;
    QObject::connect(&window, &DesignWindow::designReady, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return window.View() != nullptr;
}

// Waits, untimed, until the window shows its design: its computation no longer competes with
// the next opening, and the window is destroyed (timed, as the plain dialog is) with nothing
// left to stop.
void WaitUntimedForTheDesign(benchmark::State& state, DesignWindow& window) {
    state.PauseTiming();
    if (!WaitForTheDesign(window)) {
        state.SkipWithError("the design never came");
    }
    state.ResumeTiming();
}

// The first opening for a type to the window's first paint, with its heading and the line
// where the figures will be: the photometric file is read and prepared, the design's
// computation started on its own thread.
void DesignWindowFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        design::TypePhotometryCache photometry;
        DesignWindow window(nullptr, calculation, photometry, ".");
        window.show();
        window.repaint();
        WaitUntimedForTheDesign(state, window);
    }
}
BENCHMARK(DesignWindowFirstOpening)->Unit(benchmark::kMillisecond);

// Opening it again for the same type: the main window keeps the prepared photometry.
void DesignWindowRepeatedOpening(benchmark::State& state) {
    design::TypePhotometryCache photometry;
    photometry.For(std::filesystem::path{}, calculation->type);
    for (auto _ : state) {
        DesignWindow window(nullptr, calculation, photometry, ".");
        window.show();
        window.repaint();
        WaitUntimedForTheDesign(state, window);
    }
}
BENCHMARK(DesignWindowRepeatedOpening)->Unit(benchmark::kMillisecond);

// The first opening until the plan and figures are painted: what the user waits for them.
// Wall time, as the design is computed on another thread.
void DesignWindowUntilFigures(benchmark::State& state) {
    for (auto _ : state) {
        design::TypePhotometryCache photometry;
        DesignWindow window(nullptr, calculation, photometry, ".");
        window.show();
        window.repaint();
        if (!WaitForTheDesign(window)) {
            state.SkipWithError("the design never came");
            break;
        }
        window.repaint();
    }
}
BENCHMARK(DesignWindowUntilFigures)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The sample database with the typical file as the first type's photometry.
    QTemporaryDir folder;
    const QDir source(QStringLiteral(ZORVEL_SOURCE_DIR "/data"));
    QDir(folder.path()).mkdir(QStringLiteral("Dbase"));
    for (const QString& name :
         QDir(source.filePath(QStringLiteral("Dbase"))).entryList(QDir::Files)) {
        QFile::copy(source.filePath(QStringLiteral("Dbase/") + name),
                    folder.filePath(QStringLiteral("Dbase/") + name));
    }
    QFile ldt(folder.filePath(QStringLiteral("Dbase/RASTR418.LDT")));
    ldt.open(QIODevice::WriteOnly);
    ldt.write(QByteArray::fromStdString(bench::TypicalLdt()));
    ldt.close();
    QDir::setCurrent(folder.path());

    // An office of 12 x 8 x 3 m under European norms, 20 luminaires of the first type.
    design::LastCalculation c;
    c.design.ChooseNormSystem(EuropeanNorms);
    c.design.ComputeRoomIndex(12, 8, 3, 0.8, nullptr);
    c.design.SetLampsPerLuminaire(4);
    c.utilTable = ReadUtilTable(LuminaireFilePath("RASTR418.TBL", "."));
    c.type = {"Встраиваемый растровый, 4x18", "RASTR418.TBL", "RASTR418.LMP", "RASTR418.JPG", 1.1};
    c.lamp = ReadLampList(LuminaireFilePath("RASTR418.LMP", ".")).front();
    c.roomTypePosition = 0;
    c.count = 20;
    calculation = c;

    // The main window, which the design window opens over, stays open meanwhile in the
    // program's font: the font is loaded once, not for each opening.
    QWidget mainWindow;
    mainWindow.setFont(WindowFont());
    new QLabel(QStringLiteral("Расчет"), &mainWindow);
    mainWindow.show();
    mainWindow.repaint();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace {

// The parts of the opening, for finding where its time goes.
void ReadAndPreparePhotometry(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            design::LoadTypePhotometry(std::filesystem::path{}, calculation->type));
    }
}
BENCHMARK(ReadAndPreparePhotometry)->Unit(benchmark::kMillisecond);

void ComputeTheDesign(benchmark::State& state) {
    const auto photometry = std::make_shared<const design::TypePhotometry>(
        design::LoadTypePhotometry(std::filesystem::path{}, calculation->type));
    for (auto _ : state) {
        benchmark::DoNotOptimize(design::ComputeDesignView(*calculation, photometry));
    }
}
BENCHMARK(ComputeTheDesign)->Unit(benchmark::kMillisecond);

} // namespace

#include "ui/design_plan.h"

#include <QImage>

namespace {

void PaintThePlan(benchmark::State& state) {
    const design::DesignView view = design::ComputeDesignView(
        *calculation, std::make_shared<const design::TypePhotometry>(
                          design::LoadTypePhotometry(std::filesystem::path{}, calculation->type)));
    QImage image(460, 380, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter painter(&image);
        PaintRoomPlan(painter, QRectF(image.rect()), view);
    }
}
BENCHMARK(PaintThePlan)->Unit(benchmark::kMillisecond);

} // namespace
