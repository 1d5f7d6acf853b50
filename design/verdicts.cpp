#include "design/verdicts.h"

#include <algorithm>
#include <cmath>

namespace zorvel::design {

namespace {

// `value` rounded to `decimals` digits, as the window prints it.
double RoundedAsShown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

NormVerdict MetWhen(bool met) {
    return met ? NormVerdict::Met : NormVerdict::NotMet;
}

} // namespace

NormVerdict JudgeIlluminance(double placedLux, double requiredLux) {
    const int decimals = std::fabs(placedLux) < 10 ? 1 : 0;
    return MetWhen(RoundedAsShown(placedLux, decimals) >= requiredLux);
}

NormVerdict JudgeUniformity(double uniformity, std::optional<double> minUniformity) {
    if (!minUniformity) {
        return NormVerdict::NoLimit;
    }
    return MetWhen(RoundedAsShown(uniformity, 2) >= *minUniformity);
}

NormVerdict JudgeAvgToMin(double computed, double stored) {
    return MetWhen(RoundedAsShown(computed, 2) <= stored);
}

NormVerdict JudgeGlare(const std::optional<photometry::RoomUgrRating>& glare,
                       std::optional<double> maxGlareRating) {
    if (!glare) {
        return NormVerdict::NotRated;
    }
    if (!maxGlareRating) {
        return NormVerdict::NoLimit;
    }
    const double worst = RoundedAsShown(std::max(glare->alongLength, glare->acrossLength), 1);
    return MetWhen(worst <= *maxGlareRating);
}

NormVerdict JudgeSurface(const SurfaceFigures& figures, std::optional<IlluminanceLimit> limit) {
    if (!limit) {
        return NormVerdict::NoLimit;
    }
    const bool average = JudgeIlluminance(figures.average, limit->minAverage) == NormVerdict::Met;
    const bool uniform =
        JudgeUniformity(figures.uniformity, limit->minUniformity) == NormVerdict::Met;
    return MetWhen(average && uniform);
}

NormVerdict JudgeModelling(double ratio, std::optional<RatioRange> range) {
    if (!range) {
        return NormVerdict::NoLimit;
    }
    const double shown = RoundedAsShown(ratio, 2);
    return MetWhen(shown >= range->lowest && shown <= range->highest);
}

bool RoomVerdicts::EveryLimitMet() const {
    for (const LimitVerdict& limit : LimitVerdicts(*this)) {
        if (limit.verdict == NormVerdict::NotMet) {
            return false;
        }
    }
    return true;
}

std::array<LimitVerdict, 7> LimitVerdicts(const RoomVerdicts& verdicts) {
    return {{{LimitedFigure::Illuminance, verdicts.illuminance},
             {LimitedFigure::Uniformity, verdicts.uniformity},
             {LimitedFigure::Glare, verdicts.glare},
             {LimitedFigure::Walls, verdicts.walls},
             {LimitedFigure::WorstWall, verdicts.worstWall},
             {LimitedFigure::Ceiling, verdicts.ceiling},
             {LimitedFigure::Cylindrical, verdicts.cylindrical}}};
}

} // namespace zorvel::design
