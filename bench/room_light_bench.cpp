// Speed of a room's light with its inter-reflections: the whole design of a 6 x 4 x 3 m room
// with 6 luminaires and of a 30 x 20 x 6 m hall with 620, each beside the calculation that
// spreads the returned light evenly (the lumen method's design and the direct sums on the
// grid), and the parts: the room's model alone, and a layout in a model made beforehand, with
// the exchange iterated for each layout (as the design window does) or the room's response
// solved once (as the choice of a luminaire does; in its 12 x 8 x 3.2 m room too).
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

LightingDesign Room(double length, double width, double height) {
    LightingDesign design;
    design.ChooseNormSystem(EuropeanNorms);
    design.SetSafetyFactor(1.25);
    design.ComputeRoomIndex(length, width, height, 0.8, nullptr);
    return design;
}

struct Scene {
    double length, width, height;
    int count;
};
constexpr Scene Office{6, 4, 3, 6};
constexpr Scene Hall{30, 20, 6, 620};
constexpr Scene Ranked{12, 8, 3.2, 24};

RoomDesignInput InputFor(const LightingDesign& design, const UtilTable& table, int count,
                         const LuminairePhotometry* photometry) {
    return RoomDesignInput{.design = design,
                           .count = static_cast<double>(count),
                           .utilTable = table,
                           .avgToMinRatio = 1.15,
                           .lampFlux = 1200,
                           .lampWatts = 14,
                           .roomTypePosition = 6,
                           .photometry = photometry,
                           .spacingCriterion = photometry::SpacingCriteria{1.2, 1.3}};
}

// The whole design: lumen method, plan, the working plane point by point with the returned
// light, the walls, the ceiling and the cylinders; the room's model made on the way.
void BM_DesignWithInterreflections(benchmark::State& state, Scene scene) {
    const LightingDesign design = Room(scene.length, scene.width, scene.height);
    const UtilTable table = bench::SampleUtilTable();
    const RoomDesignInput input = InputFor(design, table, scene.count, &bench::TypicalPhotometry());
    for (auto _ : state) {
        RoomDesign room = ComputeRoomDesign(input);
        benchmark::DoNotOptimize(room);
    }
}
BENCHMARK_CAPTURE(BM_DesignWithInterreflections, Office6x4, Office)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DesignWithInterreflections, Hall30x20, Hall)->Unit(benchmark::kMicrosecond);

// The calculation with the returned light spread evenly: the same design without the point
// calculation, and the direct sums on the grid to which a constant was added.
void BM_DesignSpreadEvenly(benchmark::State& state, Scene scene) {
    const LightingDesign design = Room(scene.length, scene.width, scene.height);
    const UtilTable table = bench::SampleUtilTable();
    const RoomDesignInput input = InputFor(design, table, scene.count, nullptr);
    const std::optional<CalculationGrid> grid = MakeCalculationGrid(scene.length, scene.width);
    const IntensitySource source(bench::TypicalPhotometry().data,
                                 bench::TypicalPhotometry().summary.referenceFlux, 1200);
    for (auto _ : state) {
        RoomDesign room = ComputeRoomDesign(input);
        const LuminaireLayout layout{room.luminairePositions, room.heightAbovePlane,
                                     photometry::LuminaireAxis::AlongRoomLength};
        std::vector<double> values = DirectIlluminanceOnGrid(source, layout, *grid);
        benchmark::DoNotOptimize(room);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK_CAPTURE(BM_DesignSpreadEvenly, Office6x4, Office)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DesignSpreadEvenly, Hall30x20, Hall)->Unit(benchmark::kMicrosecond);

// The room's model alone: patches, their exchange, the factors to the grid and cylinders.
void BM_RoomModel(benchmark::State& state, Scene scene, roomlight::Solution solution) {
    const LightingDesign design = Room(scene.length, scene.width, scene.height);
    for (auto _ : state) {
        std::optional<roomlight::RoomModel> model = RoomModelFor(design, solution);
        benchmark::DoNotOptimize(model);
    }
}
constexpr auto Iterated = roomlight::Solution::Iterated;
constexpr auto Precomputed = roomlight::Solution::Precomputed;
BENCHMARK_CAPTURE(BM_RoomModel, Office6x4, Office, Iterated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomModel, Hall30x20, Hall, Iterated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomModel, Ranked12x8, Ranked, Iterated)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoomModel, Ranked12x8Precomputed, Ranked, Precomputed)
    ->Unit(benchmark::kMicrosecond);

// One design in a room whose model was made beforehand, as a ranking of many types does.
void BM_DesignInPreparedRoom(benchmark::State& state, Scene scene, roomlight::Solution solution) {
    const LightingDesign design = Room(scene.length, scene.width, scene.height);
    const UtilTable table = bench::SampleUtilTable();
    const std::optional<roomlight::RoomModel> model = RoomModelFor(design, solution);
    RoomDesignInput input = InputFor(design, table, scene.count, &bench::TypicalPhotometry());
    input.roomModel = &*model;
    for (auto _ : state) {
        RoomDesign room = ComputeRoomDesign(input);
        benchmark::DoNotOptimize(room);
    }
}
BENCHMARK_CAPTURE(BM_DesignInPreparedRoom, Office6x4, Office, Iterated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DesignInPreparedRoom, Hall30x20, Hall, Iterated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DesignInPreparedRoom, Ranked12x8, Ranked, Iterated)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DesignInPreparedRoom, Ranked12x8Precomputed, Ranked, Precomputed)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
