// Glare: a luminaire's whole UGR table (19 rooms by 10 columns) for the catalogue spacing
// 0.25·H (up to 48 × 32 luminaires a room) and CIE 190's 1·H, from a real linear luminaire.
// The aim is a table within 5 ms, so that a design can rate rooms as the user types.
#include "photometry/formats/photometric_file.h"
#include "photometry/spacing_criterion.h"
#include "photometry/ugr_table.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const zorvel::photometry::PhotometricData& Luminaire() {
    static const auto data = zorvel::photometry::ReadPhotometricFile(
        std::filesystem::path(ZORVEL_SOURCE_DIR) / "photometry" / "tests" / "testdata" / "glare" /
        "sample_01.ldt");
    return data;
}

void BM_UgrTable(benchmark::State& state) {
    const double spacing = state.range(0) == 0 ? 0.25 : 1.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::photometry::ComputeUgrTable(
            Luminaire(), zorvel::photometry::SummariseDistribution(Luminaire()), spacing));
    }
}
BENCHMARK(BM_UgrTable)->Arg(0)->Arg(1)->ArgNames({"spacing_1H"})->Unit(benchmark::kMillisecond);

void BM_SpacingCriterion(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::photometry::SpacingCriterion(Luminaire()));
    }
}
BENCHMARK(BM_SpacingCriterion)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
