// Speed of the lighting calculation: the utilization lookup, the two calculations and the
// number texts, against a baseline that evaluates the bare count formula inline.
#include "calc/illuminance.h"
#include "calc/lighting_design.h"
#include "calc/luminaire_count.h"
#include "calc/number_text.h"
#include "calc/util_table.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

namespace {

using namespace zorvel;

// A plausible table: factors fall from the brightest to the darkest column and rise with the
// room index.
UtilTable BenchTable() {
    UtilTable t;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            t.at(column, row) = 0.30 + 0.045 * row - 0.025 * column;
        }
    }
    t.FillRoomIndexColumn();
    return t;
}

struct Case {
    LightingDesign design;
    double avgToMinRatio;
    double lampFlux;
    double factor; // LookupUtilization of this case, for the baseline
    std::string countText;
};

// 64 designs covering every reflectance combination, every room-index band, both norm
// systems and every lamp count.
std::vector<Case> BenchCases(const UtilTable& table) {
    const double roomIndices[] = {0.45, 0.7, 0.9, 1.1, 1.4, 1.75, 2.2, 2.8, 3.5, 4.6, 5.5};
    const double fluxes[] = {900, 1350, 2850, 3350, 5200};
    std::vector<Case> cases;
    for (std::size_t k = 0; k < 64; ++k) {
        Case c;
        LightingDesign& d = c.design;
        d.SetReflectances({CeilingSteps[k % 3], WallSteps[(k / 3) % 3], FloorSteps[(k / 9) % 2]});
        d.RoomIndex = roomIndices[k % 11];
        d.ChooseNormSystem(k % 2 == 0 ? RussianNorms : EuropeanNorms);
        d.ChooseRoomType(static_cast<int>(k % RoomTypeNorms.size()));
        d.SetSafetyFactor(k % 2 == 0 ? 1.4 : 1.25);
        d.SetLampsPerLuminaire(ParseNumber(LampsPerLuminaireChoices[k % 3]));
        d.RoomLength = 4 + 0.5 * static_cast<double>(k % 13);
        d.RoomWidth = 3 + 0.5 * static_cast<double>(k % 17);
        c.avgToMinRatio = 1.1 + 0.05 * static_cast<double>(k % 5);
        c.lampFlux = fluxes[k % 5];
        c.factor = LookupUtilization(table, d);
        c.countText = std::to_string(1 + k % 97);
        cases.push_back(c);
    }
    return cases;
}

const UtilTable& Table() {
    static const UtilTable table = BenchTable();
    return table;
}

std::vector<Case>& Cases() {
    static std::vector<Case> cases = BenchCases(Table());
    return cases;
}

const ErrorReporter& SilentReporter() {
    static const ErrorReporter reporter = [](const std::string&, const std::string&) {};
    return reporter;
}

void BM_CountFormulaBaseline(benchmark::State& state) {
    const std::vector<Case>& cases = Cases();
    std::size_t k = 0;
    for (auto _ : state) {
        const Case& c = cases[k++ & 63];
        const LightingDesign& d = c.design;
        const double e = d.NormLux[d.NormSystem];
        double n = d.NormSystem == RussianNorms
                       ? d.SafetyFactor * e * c.avgToMinRatio * d.RoomLength * d.RoomWidth /
                             d.LampsPerLuminaire / c.lampFlux / c.factor
                       : d.SafetyFactor * e * d.RoomLength * d.RoomWidth / d.LampsPerLuminaire /
                             c.lampFlux / c.factor;
        if (n - std::floor(n) > 0.5) {
            n = n + 1;
        }
        double count = std::floor(n);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CountFormulaBaseline);

void BM_LookupUtilization(benchmark::State& state) {
    const std::vector<Case>& cases = Cases();
    const UtilTable& table = Table();
    std::size_t k = 0;
    for (auto _ : state) {
        double u = LookupUtilization(table, cases[k++ & 63].design);
        benchmark::DoNotOptimize(u);
    }
}
BENCHMARK(BM_LookupUtilization);

void BM_CalcLuminaireCount(benchmark::State& state) {
    const std::vector<Case>& cases = Cases();
    const UtilTable& table = Table();
    std::size_t k = 0;
    for (auto _ : state) {
        const Case& c = cases[k++ & 63];
        auto result =
            CalcLuminaireCount(c.design, table, c.avgToMinRatio, c.lampFlux, SilentReporter());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CalcLuminaireCount);

void BM_CalcIlluminance(benchmark::State& state) {
    std::vector<Case>& cases = Cases();
    const UtilTable& table = Table();
    std::size_t k = 0;
    for (auto _ : state) {
        Case& c = cases[k++ & 63];
        auto result = CalcIlluminance(c.design, table, c.avgToMinRatio, c.lampFlux, c.countText,
                                      ",", SilentReporter());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CalcIlluminance);

void BM_ParseNumber(benchmark::State& state) {
    const std::vector<std::string> texts{"6.5", "9.5", "3",    "0.8",    " 12abc", "1.25",
                                         "",    "6,5", "1e3",  "402.5",  "-.8",    "1234",
                                         "abc", "0",   "1.4 ", "\t2.5\n"};
    std::size_t k = 0;
    for (auto _ : state) {
        double value = ParseNumber(texts[k++ & 15]);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ParseNumber);

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<double> values{6.5,   9.5,  3,    0.8, 0.01 * 175, 1.25, 35,   1234,
                                     402.5, 0.05, -0.8, 1e6, 0.1 + 0.2,  48,   7.71, 500};
    std::size_t k = 0;
    for (auto _ : state) {
        std::string text = FormatNumber(values[k++ & 15]);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_FormatNumber);

} // namespace

BENCHMARK_MAIN();
