// The main window's work on a user's action, in process on the offscreen platform: loading a
// luminaire type of the sample database (lamp list, table and JPEG picture) and one Calculate.
// Run from anywhere: it reads the sample database in the source tree's data folder.

#include "db/files/catalogue.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPixmapCache>

#include <benchmark/benchmark.h>

namespace {

zorvel::Zorvel* window = nullptr;

void LoadLuminaire(benchmark::State& state) {
    for (auto _ : state) {
        window->LoadLuminaire(1);
    }
}
BENCHMARK(LoadLuminaire)->Unit(benchmark::kMicrosecond);

// The first load of a type: its picture not yet in Qt's pixmap cache, so the JPEG is decoded.
void LoadLuminaireFirstTime(benchmark::State& state) {
    for (auto _ : state) {
        QPixmapCache::clear();
        window->LoadLuminaire(1);
    }
}
BENCHMARK(LoadLuminaireFirstTime)->Unit(benchmark::kMicrosecond);

void Calculate(benchmark::State& state) {
    window->controls().Luminame->setCurrentIndex(0); // loads the first type
    for (auto _ : state) {
        window->Calculate();
    }
}
BENCHMARK(Calculate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QStringLiteral(ZORVEL_SOURCE_DIR "/data"));
    zorvel::Zorvel main;
    main.SetCatalogue(zorvel::LoadCatalogue("."));
    window = &main;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
