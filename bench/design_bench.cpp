// Speed of a room's lighting design: a 30 x 20 m hall with 100 luminaires of a typical measured
// distribution (24 planes of 37 angles), the whole design and its point check alone.
#include "bench/bench_files.h"
#include "bench/design_inputs.h"
#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "design/room_design.h"
#include "photometry/formats/ldt_reader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zorvel;
using namespace zorvel::design;

LightingDesign Hall() {
    LightingDesign design;
    design.ChooseNormSystem(EuropeanNorms);
    design.SetSafetyFactor(1.25);
    design.ComputeRoomIndex(30, 20, 4, 0.8, nullptr);
    return design;
}

// 100 luminaires: 10 rows of 10 (101 is prime, 102 has no pair nearer 3 : 2); 14 x 9 grid
// points.
void BM_ComputeRoomDesignHall(benchmark::State& state) {
    const LightingDesign design = Hall();
    const UtilTable table = bench::SampleUtilTable();
    RoomDesignInput input{.design = design,
                          .count = 100,
                          .utilTable = table,
                          .avgToMinRatio = 1.15,
                          .lampFlux = 1200,
                          .lampWatts = 14,
                          .roomTypePosition = 6,
                          .photometry = &bench::TypicalPhotometry(),
                          .spacingCriterion = photometry::SpacingCriteria{1.2, 1.3}};
    for (auto _ : state) {
        RoomDesign room = ComputeRoomDesign(input);
        benchmark::DoNotOptimize(room);
    }
}
BENCHMARK(BM_ComputeRoomDesignHall)->Unit(benchmark::kMicrosecond);

// The direct illuminance sums alone, on the same grid and luminaires.
void BM_DirectIlluminanceHall(benchmark::State& state) {
    const std::optional<Arrangement> arrangement = ChooseArrangement(30, 20, 100);
    const std::optional<CalculationGrid> grid = MakeCalculationGrid(30, 20);
    const IntensitySource source(bench::TypicalPhotometry().data, 4 * 1200);
    const LuminaireLayout layout{LuminairePositions(*arrangement, 30, 20), 3.2,
                                 photometry::LuminaireAxis::AlongRoomLength};
    for (auto _ : state) {
        std::vector<double> values = DirectIlluminanceOnGrid(source, layout, *grid);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_DirectIlluminanceHall)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
