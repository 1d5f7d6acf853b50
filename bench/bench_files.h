#pragma once

// What the benchmarks share: the floor of reading a file's bytes, and a typical photometric file.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <system_error>

namespace zorvel::bench {

// The floor: open the file, fread all its bytes in blocks of the reader's size, close it.
inline void FreadWholeFile(benchmark::State& state, const std::filesystem::path& path) {
    char buffer[16 * 1024];
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::size_t total = 0;
        for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            total += got;
            benchmark::DoNotOptimize(buffer);
        }
        std::fclose(file);
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// An interior luminaire as its maker would publish it: 24 C planes every 15 degrees, gamma
// every 5 degrees, a batwing-free downlight with a little uplight, CR LF line ends.
inline std::string TypicalLdt() {
    std::string text;
    const auto line = [&](const std::string& field) { text += field + "\r\n"; };
    for (const char* field : {"Zorvel benchmark", "1", "0", "24", "15", "37", "5", "R-1",
                              "Recessed louvre 4x14W", "ZB-414", "zb414.ldt", "2026-12-13"}) {
        line(field);
    }
    for (const char* field :
         {"597", "597",  "80", "560", "560", "0",          "0",    "0",   "0",  "91",
          "72",  "1.00", "0",  "1",   "4",   "T5 14W/840", "4800", "840", "80", "64"}) {
        line(field);
    }
    for (int i = 0; i < 10; ++i) {
        line("0.5");
    }
    for (int c = 0; c < 24; ++c) {
        line(std::to_string(15 * c));
    }
    for (int g = 0; g < 37; ++g) {
        line(std::to_string(5 * g));
    }
    for (int c = 0; c < 24; ++c) {
        const double shape = 1 + 0.2 * std::cos(2 * c * 15 * std::numbers::pi / 180);
        for (int g = 0; g < 37; ++g) {
            const double cosine = std::cos(g * 5 * std::numbers::pi / 180);
            const double value = cosine > 0 ? 280 * std::pow(cosine, 1.8) * shape : -12 * cosine;
            char number[32];
            std::snprintf(number, sizeof number, "%.1f", value);
            line(number);
        }
    }
    return text;
}

// A scratch folder of a benchmark's own, removed at the end, in which each round of an import
// gets a fresh copy of the bundled database.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        std::random_device random;
        folder_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(random()));
        std::filesystem::create_directories(folder_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder_; }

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

} // namespace zorvel::bench
