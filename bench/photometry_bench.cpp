// Photometric files: reading a typical EULUMDAT file (24 planes of 37 angles, no symmetry) and
// computing its factor table, beside the floor of reading the same file's bytes with fread.
#include "bench/bench_files.h"
#include "photometry/cu_table.h"
#include "photometry/factor_table.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometric_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

// The file, written once into the system's temporary folder.
class BenchFile {
public:
    BenchFile() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("zorvel-photometry-bench-" + std::to_string(random()) + ".ldt");
        bytes_ = zorvel::bench::TypicalLdt();
        std::ofstream(path_, std::ios::binary) << bytes_;
    }
    ~BenchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    BenchFile(const BenchFile&) = delete;
    BenchFile& operator=(const BenchFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::filesystem::path path_;
    std::string bytes_;
};

const BenchFile& File() {
    static const BenchFile file;
    return file;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(File().bytes().size()));
}

// The floor: open the file, fread all its bytes, close it.
void BM_FreadLdt(benchmark::State& state) {
    zorvel::bench::FreadWholeFile(state, File().path());
}
BENCHMARK(BM_FreadLdt)->Unit(benchmark::kMicrosecond);

void BM_ReadLdtFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(zorvel::photometry::ReadPhotometricFile(File().path()));
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadLdtFile)->Unit(benchmark::kMicrosecond);

void BM_ReadLdtFileAndFactorTable(benchmark::State& state) {
    using namespace zorvel::photometry;
    for (auto _ : state) {
        const PhotometricData data = ReadPhotometricFile(File().path());
        benchmark::DoNotOptimize(
            ComputeFactorTable(SummariseDistribution(data), DirectRatioMethod::FluxCode));
    }
    SetBytes(state);
}
BENCHMARK(BM_ReadLdtFileAndFactorTable)->Unit(benchmark::kMicrosecond);

void BM_FactorTableLm57(benchmark::State& state) {
    using namespace zorvel::photometry;
    const PhotometricData data = ReadLdt(File().bytes(), "bench.ldt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            ComputeFactorTable(SummariseDistribution(data), DirectRatioMethod::Lm57));
    }
}
BENCHMARK(BM_FactorTableLm57)->Unit(benchmark::kMicrosecond);

void BM_CuTable(benchmark::State& state) {
    using namespace zorvel::photometry;
    const PhotometricData data = ReadLdt(File().bytes(), "bench.ldt");
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeCuTable(SummariseDistribution(data), 0.2));
    }
}
BENCHMARK(BM_CuTable)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
