// Speed of the choice of a luminaire: a catalogue of 1,000 imported types with two lamps each
// ranked for a 12 x 8 x 3.2 m room (1, 2 and 4 lamps per luminaire: about 6,000 rows): the whole
// table, cold (every type's photometry read and prepared) and warm (kept from the last ranking, as
// when the window is opened again), on all processors and, as the baseline, on one; and the time
// until the first type's rows are ready.
//
// The catalogue is made at start in a temporary folder by `zorvel-db import --again` of the
// photometric files in the folder given as the first argument (default: the bundled
// database's), each type under a generated name and given a second, brighter lamp; nothing of it
// is kept.
//
//     ranking_bench [SAMPLES-FOLDER] [--benchmark_...]

#include "db/files/catalogue.h"
#include "db/files/database_text.h"
#include "db/files/luminaire_files.h"
#include "dbtool/run.h"
#include "design/room_design.h"
#include "ranking/ranking_run.h"
#include "ui/ranking_model.h"
#include "ui/ranking_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace zorvel;

constexpr int GeneratedTypes = 1000;

std::filesystem::path& DatabaseFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Imports the photometric files of `samples` round and round until the database holds
// GeneratedTypes new types, each named "Тип NNNN".
void MakeCatalogue(const std::filesystem::path& samples, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(samples)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        if (extension == ".ldt" || extension == ".ies") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        throw std::runtime_error("no .ldt or .ies file in " + samples.string());
    }
    Environment environment;
    environment.bundledDatabase = std::string(ZORVEL_SOURCE_DIR) + "/data";
    for (int k = 0; k < GeneratedTypes; ++k) {
        char name[32];
        std::snprintf(name, sizeof name, "Тип %04d", k + 1);
        std::ostringstream out, err;
        const int status =
            dbtool::RunZorvelDb({"import", "--again", "--name", name,
                                 files[std::size_t(k) % files.size()].string(), folder.string()},
                                environment, out, err);
        if (status != 0) {
            throw std::runtime_error("zorvel-db import: " + err.str());
        }
    }
}

// Gives every generated type a second lamp, a third brighter than its own, as catalogues offer
// a standard and a high-output version.
void AddSecondLamps(const std::filesystem::path& folder) {
    for (const CatalogueRow& type : LoadCatalogue(folder)) {
        if (type.DisplayName.rfind("Тип ", 0) != 0) {
            continue;
        }
        const std::filesystem::path file = LuminaireFilePath(type.LampFile, folder);
        LampList lamps = ReadLampList(file);
        if (lamps.size() != 1) {
            continue;
        }
        lamps.push_back({lamps.front().LampName + " HO", lamps.front().LampFlux * 4 / 3});
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << LampListFileText(lamps);
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

ranking::RankingRequest Request() {
    ranking::RankingRoom room;
    room.design.ChooseNormSystem(EuropeanNorms);
    room.design.SetSafetyFactor(1.25);
    room.design.SetIlluminance(500);
    room.design.ComputeRoomIndex(12, 8, 3.2, 0.8, nullptr);
    room.roomTypePosition = 6;
    return {DatabaseFolder(), LoadCatalogue(DatabaseFolder()), room};
}

void RankWhole(benchmark::State& state, bool warm, unsigned threads) {
    const ranking::RankingRequest request = Request();
    auto store = std::make_shared<ranking::PhotometryStore>();
    std::size_t rows = 0;
    if (warm) {
        ranking::RankingRun(request, store, threads).Wait();
    }
    for (auto _ : state) {
        if (!warm) {
            store = std::make_shared<ranking::PhotometryStore>();
        }
        ranking::RankingRun run(request, store, threads);
        run.Wait();
        rows = run.TakeRows().size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["types"] = static_cast<double>(request.catalogue.size());
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_RankCatalogueCold(benchmark::State& state) {
    RankWhole(state, false, 0);
}
void BM_RankCatalogueWarm(benchmark::State& state) {
    RankWhole(state, true, 0);
}
void BM_RankCatalogueColdOneThread(benchmark::State& state) {
    RankWhole(state, false, 1);
}
void BM_RankCatalogueWarmOneThread(benchmark::State& state) {
    RankWhole(state, true, 1);
}
BENCHMARK(BM_RankCatalogueCold)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankCatalogueWarm)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankCatalogueColdOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RankCatalogueWarmOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the start of a ranking (cold) until its first rows can be taken.
void BM_FirstRowsCold(benchmark::State& state) {
    const ranking::RankingRequest request = Request();
    for (auto _ : state) {
        ranking::RankingRun run(request, std::make_shared<ranking::PhotometryStore>());
        std::vector<ranking::RankingRow> rows;
        while ((rows = run.TakeRows()).empty() && !run.Finished()) {
            std::this_thread::yield();
        }
        state.PauseTiming();
        run.Stop(); // the rest is not measured
        run.Wait();
        state.ResumeTiming();
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FirstRowsCold)->Unit(benchmark::kMillisecond)->UseRealTime();

// The rows of the first RowsTypes types on one thread, warm, with the room's response solved
// once (as the ranking does) and, as the baseline, with the exchange iterated for each row (as
// the design window does for its one design): the cost of a row either way, in the same run.
constexpr int RowsTypes = 200;

void RankRows(benchmark::State& state, roomlight::Solution solution) {
    const ranking::RankingRequest request = Request();
    auto store = std::make_shared<ranking::PhotometryStore>();
    ranking::RankingRun(request, store).Wait();
    ranking::PreparedRoom room = ranking::PrepareRoom(request.room);
    room.model = design::RoomModelFor(room.room.design, solution);
    const std::atomic<bool> stop{false};
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int type = 0; type < RowsTypes; ++type) {
            rows += ranking::RankType(room, request.databaseFolder, type,
                                      request.catalogue[std::size_t(type)], *store, stop)
                        .size();
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["per_row_us"] = benchmark::Counter(
        static_cast<double>(rows),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_RowsResponseSolvedOnce(benchmark::State& state) {
    RankRows(state, roomlight::Solution::Precomputed);
}
void BM_RowsExchangeIterated(benchmark::State& state) {
    RankRows(state, roomlight::Solution::Iterated);
}
BENCHMARK(BM_RowsResponseSolvedOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowsExchangeIterated)->Unit(benchmark::kMillisecond);

// The window opened as F3 opens it, with the photometry read afresh (cold) or kept from the
// last opening (warm); timed until its table shows the first rows, or every row.
void WindowUntil(benchmark::State& state, bool warm, bool whole) {
    const ranking::RankingRequest request = Request();
    auto store = std::make_shared<ranking::PhotometryStore>();
    if (warm) {
        ranking::RankingRun(request, store).Wait();
    }
    for (auto _ : state) {
        if (!warm) {
            store = std::make_shared<ranking::PhotometryStore>();
        }
        QElapsedTimer timer;
        timer.start();
        RankingWindow window(nullptr, request, store, [](const ranking::RankingRow&) {});
        window.show();
        while (whole ? !window.WorkFinished() : window.Model().rowCount() == 0) {
            // Sleeps until the next event (the window's own timer), as the window's thread does.
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        state.counters["rows"] = window.Model().rowCount();
    }
}

void BM_WindowFirstRowsCold(benchmark::State& state) {
    WindowUntil(state, false, false);
}
void BM_WindowWholeTableWarm(benchmark::State& state) {
    WindowUntil(state, true, true);
}
BENCHMARK(BM_WindowFirstRowsCold)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(BM_WindowWholeTableWarm)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace

int main(int argc, char** argv) {
    // The import draws each type's picture and the window is shown: off screen here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path samples =
        argc > 1 ? std::filesystem::path(argv[1])
                 : std::filesystem::path(ZORVEL_SOURCE_DIR) / "data" / "Dbase";
    std::random_device random;
    const auto scratch = std::filesystem::temp_directory_path() /
                         ("zorvel-ranking-bench-" + std::to_string(random()));
    DatabaseFolder() = scratch / "database";
    try {
        const auto started = std::chrono::steady_clock::now();
        MakeCatalogue(samples, DatabaseFolder());
        AddSecondLamps(DatabaseFolder());
        std::cerr
            << "catalogue of " << GeneratedTypes << " imported types with two lamps made in "
            << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
            << " s\n";
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& error) {
        std::cerr << "ranking_bench: " << error.what() << '\n';
        std::filesystem::remove_all(scratch);
        return 1;
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);
    return 0;
}
