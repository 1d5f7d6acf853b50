#pragma once

#include "photometry/cu_table.h"
#include "photometry/factor_table.h"
#include "photometry/light_distribution.h"
#include "photometry/photometric_data.h"

#include <cmath>
#include <cstdlib>

namespace zorvel::fuzz {

// What every photometric reader promises of a distribution it accepts: the full circle of
// planes ascending in [0, 360), ascending gammas in [0, 180], one finite non-negative intensity
// per plane and gamma, at least one lamp set, and finite tables computed from it.
inline void CheckAcceptedDistribution(const photometry::PhotometricData& data) {
    using namespace photometry;
    const auto fail = [] { std::abort(); };
    if (data.planes.empty() || data.gammas.empty() || data.lampSets.empty() ||
        data.intensity.size() != data.planes.size()) {
        fail();
    }
    for (std::size_t i = 0; i < data.planes.size(); ++i) {
        if (data.planes[i] < 0 || data.planes[i] >= 360 ||
            (i > 0 && data.planes[i] <= data.planes[i - 1])) {
            fail();
        }
        if (data.intensity[i].size() != data.gammas.size()) {
            fail();
        }
        for (const double value : data.intensity[i]) {
            if (!std::isfinite(value) || value < 0) {
                fail();
            }
        }
    }
    for (std::size_t j = 0; j < data.gammas.size(); ++j) {
        if (data.gammas[j] < 0 || data.gammas[j] > 180 ||
            (j > 0 && data.gammas[j] <= data.gammas[j - 1])) {
            fail();
        }
    }
    const LightOutput output = LightOutputRatios(data);
    if (!std::isfinite(output.downward) || !std::isfinite(output.upward) || output.downward < 0 ||
        output.upward < 0) {
        fail();
    }
    const DistributionSummary summary = SummariseDistribution(data);
    for (const DirectRatioMethod method : {DirectRatioMethod::FluxCode, DirectRatioMethod::Lm57}) {
        for (const auto& row : ComputeFactorTable(summary, method)) {
            for (const double factor : row) {
                if (!std::isfinite(factor)) {
                    fail();
                }
            }
        }
    }
    for (const auto& row : ComputeCuTable(summary, 0.2)) {
        for (const double factor : row) {
            if (!std::isfinite(factor)) {
                fail();
            }
        }
    }
}

} // namespace zorvel::fuzz
