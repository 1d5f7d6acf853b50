// zorvel-db import: the whole import of a typical EULUMDAT file (read, compute the table, draw
// the picture, write the type into a database) beside the floor of reading the file's bytes
// alone. Reading and computing alone are measured in photometry_bench.
#include "bench/bench_files.h"
#include "bench/gui_bench_main.h"
#include "dbtool/arguments.h"
#include "dbtool/run.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace {

// The scratch folder, holding the LDT file.
zorvel::bench::ScratchFolder& Folder() {
    static zorvel::bench::ScratchFolder folder("zorvel-dbtool-bench-");
    return folder;
}

std::filesystem::path Ldt() {
    const auto ldt = Folder().path() / "bench.ldt";
    if (!std::filesystem::exists(ldt)) {
        std::ofstream(ldt, std::ios::binary) << zorvel::bench::TypicalLdt();
    }
    return ldt;
}

// The floor: open the file, fread all its bytes, close it.
void BM_FreadLdt(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, Ldt());
}
BENCHMARK(BM_FreadLdt)->Unit(benchmark::kMicrosecond);

void BM_ImportLdtIntoDatabase(benchmark::State& state) {
    const auto ldt = Ldt();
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
    return zorvel::bench::RunWithGuiApplication(argc, argv);
}
