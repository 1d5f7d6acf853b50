// The import of a real absolute IES file (an LED canopy luminaire with uplight, 1.IES of the
// photometry tests): the whole import into a database (read, factor table, picture, write),
// the same without the write, and the polar curves alone. The database is a fresh copy of the
// bundled one for each import, made outside the measured time.
#include "bench/bench_files.h"
#include "bench/gui_bench_main.h"
#include "importer/luminaire_import.h"
#include "photometry/factor_table.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/polar_curves.h"
#include "pictures/polar_picture.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

const std::filesystem::path IesFile =
    std::filesystem::path(ZORVEL_SOURCE_DIR) / "photometry/tests/testdata/real/1.IES";

// A scratch folder for the databases imported into.
zorvel::bench::ScratchFolder& Folder() {
    static zorvel::bench::ScratchFolder folder("zorvel-import-bench-");
    return folder;
}

zorvel::importer::ImportRequest Request() {
    zorvel::importer::ImportRequest request;
    request.photometricFile = IesFile;
    return request;
}

void BM_ImportIesIntoDatabase(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = Folder().freshDatabase();
        state.ResumeTiming();
        benchmark::DoNotOptimize(zorvel::importer::ImportLuminaireType(
            database, Request(), zorvel::pictures::PolarPictureJpeg));
    }
}
BENCHMARK(BM_ImportIesIntoDatabase)->Unit(benchmark::kMillisecond);

void BM_PrepareIesType(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            zorvel::importer::PrepareLuminaireType(Request(), zorvel::pictures::PolarPictureJpeg));
    }
}
BENCHMARK(BM_PrepareIesType)->Unit(benchmark::kMillisecond);

void BM_PolarCurvesOfIes(benchmark::State& state) {
    const auto data = zorvel::photometry::ReadPhotometricFile(IesFile);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::photometry::PolarCurvesOf(data));
    }
}
BENCHMARK(BM_PolarCurvesOfIes)->Unit(benchmark::kMillisecond);

void BM_DrawPolarPictureOfIes(benchmark::State& state) {
    const auto curves =
        zorvel::photometry::PolarCurvesOf(zorvel::photometry::ReadPhotometricFile(IesFile));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::pictures::DrawPolarPicture(curves));
    }
}
BENCHMARK(BM_DrawPolarPictureOfIes)->Unit(benchmark::kMillisecond);

void BM_JpegOfIesPicture(benchmark::State& state) {
    const QImage picture = zorvel::pictures::DrawPolarPicture(
        zorvel::photometry::PolarCurvesOf(zorvel::photometry::ReadPhotometricFile(IesFile)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::pictures::JpegBytes(picture));
    }
}
BENCHMARK(BM_JpegOfIesPicture)->Unit(benchmark::kMillisecond);

void BM_ReadIesAndFactorTable(benchmark::State& state) {
    using namespace zorvel::photometry;
    for (auto _ : state) {
        const PhotometricData data = ReadPhotometricFile(IesFile);
        benchmark::DoNotOptimize(
            ComputeFactorTable(SummariseDistribution(data), DirectRatioMethod::FluxCode));
    }
}
BENCHMARK(BM_ReadIesAndFactorTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zorvel::bench::RunWithGuiApplication(argc, argv);
}
