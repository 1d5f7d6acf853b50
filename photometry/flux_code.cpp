#include "photometry/flux_code.h"

#include <cmath>

namespace zorvel::photometry {

namespace {

// Flux-code coefficients e, f, g, h for spacing-to-height ratio 1.0, one per standard room index
// (0.6 ... 5). DR = (a e + b f + c g + d h) / 100000 with a..d in percent.
constexpr std::array<int, UtilTableRows> CoefE{943, 752, 636, 510, 429, 354, 286, 258, 236, 231};
constexpr std::array<int, UtilTableRows> CoefF{-317, -33, 121, 238, 275, 248, 190, 118, -6, -99};
constexpr std::array<int, UtilTableRows> CoefG{145, 81, 88, 131, 202, 350, 470, 563, 684, 748};
constexpr std::array<int, UtilTableRows> CoefH{-27, -16, -15, -16, -18, -15, -3, 16, 60, 107};

double ShareWithin(double cosGamma, double n) {
    return 100.0 * (1.0 - std::pow(cosGamma, n + 1));
}

} // namespace

FluxCode CosinePowerFluxCode(double n) {
    return FluxCode{ShareWithin(0.75, n), ShareWithin(0.5, n), ShareWithin(0.25, n), 100.0};
}

PerRoomIndex DirectRatios(const FluxCode& code) {
    PerRoomIndex ratios{};
    for (int i = 0; i < UtilTableRows; ++i) {
        ratios[i] =
            (code.a * CoefE[i] + code.b * CoefF[i] + code.c * CoefG[i] + code.d * CoefH[i]) /
            100000.0;
    }
    return ratios;
}

} // namespace zorvel::photometry
