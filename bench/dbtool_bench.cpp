// zorvel-db import: the whole import of a typical EULUMDAT file (read, compute the table, draw
// the picture, write the type into a database) beside the floor of reading the file's bytes
// alone. Reading and computing alone are measured in photometry_bench.
#include "bench/bench_files.h"
#include "dbtool/arguments.h"
#include "dbtool/run.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// A scratch folder holding the LDT file and, for each import, a fresh copy of the bundled
// database.
class BenchFolder {
public:
    BenchFolder() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvel-dbtool-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_);
        std::ofstream(ldt(), std::ios::binary) << zorvel::bench::TypicalLdt();
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    std::filesystem::path ldt() const { return folder_ / "bench.ldt"; }

    // A new copy of the bundled database, the previous one removed.
    std::filesystem::path freshDatabase() {
        const auto database = folder_ / "db";
        std::filesystem::remove_all(database);
        std::filesystem::copy(std::filesystem::path(ZORVEL_SOURCE_DIR) / "data", database,
                              std::filesystem::copy_options::recursive);
        return database;
    }

private:
    std::filesystem::path folder_;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

// The floor: open the file, fread all its bytes, close it.
void BM_FreadLdt(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, Folder().ldt());
}
BENCHMARK(BM_FreadLdt)->Unit(benchmark::kMicrosecond);

void BM_ImportLdtIntoDatabase(benchmark::State& state) {
    const auto ldt = Folder().ldt();
    const zorvel::Environment environment;
    for (auto _ : state) {
        state.PauseTiming();
        const auto database = Folder().freshDatabase();
        std::ostringstream out;
        std::ostringstream err;
        state.ResumeTiming();
        const int status = zorvel::dbtool::RunZorvelDb({"import", ldt.string(), database.string()},
                                                       environment, out, err);
        if (status != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ImportLdtIntoDatabase)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The import draws the type's picture: fonts need a QGuiApplication, off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
