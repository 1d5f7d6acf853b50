#include "photometry/direct_ratio.h"
#include "photometry/flux_code.h"
#include "photometry/light_distribution.h"
#include "tools/sample_photometry/sample_luminaires.h"
#include "tools/sample_photometry/sample_photometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorvel::photometry {
namespace {

constexpr double Radian = std::numbers::pi / 180;

// Each type's distribution carries its description: the light output ratios, the flux code of
// I0 cos^n (1 - cos^(n+1) of the downward flux within each limit), and intensities that are
// those of the closed form, I0 = DLOR x lamp flux x (n + 1) / (2 pi), to a few parts in 10^4.
TEST(SamplePhotometry, CarriesEachTypesDescription) {
    for (const SampleLuminaire& sample : SampleLuminaires()) {
        SCOPED_TRACE(sample.displayName);
        const PhotometricData data = SamplePhotometry(sample);
        ASSERT_EQ(data.lampSets.size(), sample.lamps.size());
        for (std::size_t i = 0; i < sample.lamps.size(); ++i) {
            EXPECT_EQ(data.lampSets[i].type, sample.lamps[i].LampName);
            EXPECT_EQ(data.lampSets[i].flux, sample.lamps[i].LampFlux);
            EXPECT_EQ(data.lampSets[i].count, 1);
        }
        const LightOutput output = LightOutputRatios(data);
        EXPECT_NEAR(output.downward, sample.downward, 1e-12);
        EXPECT_NEAR(output.upward, sample.upward, 1e-12);

        const double n = sample.cosinePower;
        const FluxCode code = SummariseDistribution(data).fluxCode;
        const FluxCode closed = CosinePowerFluxCode(n);
        EXPECT_NEAR(code.a, closed.a, 1e-9);
        EXPECT_NEAR(code.b, closed.b, 1e-9);
        EXPECT_NEAR(code.c, closed.c, 1e-9);

        const double lampFlux = sample.lamps.front().LampFlux;
        const double peak = sample.downward * lampFlux * (n + 1) / (2 * std::numbers::pi);
        for (double gamma = 0; gamma < 90; gamma += 1) {
            const double expected = peak * std::pow(std::cos(gamma * Radian), n);
            EXPECT_NEAR(IntensityAt(data, 0, gamma), expected, 5e-4 * peak) << "gamma " << gamma;
        }
    }
}

} // namespace
} // namespace zorvel::photometry
