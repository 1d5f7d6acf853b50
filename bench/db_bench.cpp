// Reading the luminaire database: a catalogue of 1,000 types, and one type's lamp list and
// utilization table, each beside the floor of reading the same file's bytes with fread alone.
#include "bench/bench_files.h"
#include "db/files/catalogue.h"
#include "db/files/luminaire_files.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using zorvel::TableOffset;

// The database of the benchmarks in a temporary folder, written once.
class BenchDatabase {
public:
    BenchDatabase() {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() /
                  ("zorvel-db-bench-" + std::to_string(random()));
        std::filesystem::create_directories(folder_ / zorvel::DatabaseFolderName);

        // windows-1251, CRLF: "Светильник" and a quoted name with a comma for every type.
        const std::string cyrillic = "\xD1\xE2\xE5\xF2\xE8\xEB\xFC\xED\xE8\xEA";
        std::string catalogue = "1000\r\n";
        for (int i = 1; i <= 1000; ++i) {
            const std::string n = std::to_string(i);
            catalogue += "\"" + cyrillic + " " + n + ", 2x36\",table" + n + ".tbl,lamps" + n +
                         ".lmp,picture" + n + ".jpg,1.15\r\n";
        }
        write(zorvel::CatalogueFileName, catalogue);

        std::string lamps = "6\r\n";
        for (int i = 1; i <= 6; ++i) {
            lamps += "\"\xCB\xCB " + std::to_string(18 * i) + " \xC2\xF2\"," +
                     std::to_string(1050 * i) + "\r\n";
        }
        write("Dbase/lamps1.lmp", lamps);

        std::string table;
        for (int row = 0; row < 10; ++row) {
            for (int column = 0; column < 7; ++column) {
                table += std::to_string(TableOffset + 300 + 40 * row - 25 * column);
                table += column < 6 ? "," : "\r\n";
            }
        }
        write("Dbase/table1.tbl", table);
    }
    ~BenchDatabase() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path catalogue() const { return folder_ / zorvel::CatalogueFileName; }
    std::filesystem::path lamps() const { return folder_ / "Dbase" / "lamps1.lmp"; }
    std::filesystem::path table() const { return folder_ / "Dbase" / "table1.tbl"; }

private:
    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

const BenchDatabase& Database() {
    static const BenchDatabase database;
    return database;
}

void BM_LoadCatalogue1000(benchmark::State& state) {
    const auto folder = Database().folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::LoadCatalogue(folder));
    }
    state.SetBytesProcessed(
        static_cast<std::int64_t>(state.iterations()) *
        static_cast<std::int64_t>(std::filesystem::file_size(Database().catalogue())));
}
BENCHMARK(BM_LoadCatalogue1000)->Unit(benchmark::kMicrosecond);

void BM_FreadCatalogue1000(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, Database().catalogue());
}
BENCHMARK(BM_FreadCatalogue1000)->Unit(benchmark::kMicrosecond);

void BM_ReadLampList(benchmark::State& state) {
    const auto path = Database().lamps();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::ReadLampList(path));
    }
}
BENCHMARK(BM_ReadLampList)->Unit(benchmark::kMicrosecond);

void BM_FreadLampList(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, Database().lamps());
}
BENCHMARK(BM_FreadLampList)->Unit(benchmark::kMicrosecond);

void BM_ReadUtilTable(benchmark::State& state) {
    const auto path = Database().table();
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::ReadUtilTable(path));
    }
}
BENCHMARK(BM_ReadUtilTable)->Unit(benchmark::kMicrosecond);

void BM_FreadUtilTable(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, Database().table());
}
BENCHMARK(BM_FreadUtilTable)->Unit(benchmark::kMicrosecond);

// What selecting a type costs the database: both paths looked up, both files read.
void BM_LoadOneLuminaireType(benchmark::State& state) {
    const auto folder = Database().folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            zorvel::ReadLampList(zorvel::LuminaireFilePath("lamps1.lmp", folder)));
        benchmark::DoNotOptimize(
            zorvel::ReadUtilTable(zorvel::LuminaireFilePath("table1.tbl", folder)));
    }
}
BENCHMARK(BM_LoadOneLuminaireType)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
