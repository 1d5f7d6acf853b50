#pragma once

// The main of a benchmark that draws a type's picture: fonts need a QGuiApplication, which
// runs off screen here.

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace zorvel::bench {

inline int RunWithGuiApplication(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace zorvel::bench
