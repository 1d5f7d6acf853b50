#include "calc/count_explanation.h"

#include "calc/number_text.h"

#include <cmath>

namespace zorvel {

namespace {

// `value` to `decimals` decimal places, halves up.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

// "светильник дает", "светильника дают" or "светильников дают", agreeing with `count`.
std::string LuminairesGive(double count) {
    if (count != std::floor(count)) {
        return "светильника дают"; // a fraction takes the genitive singular
    }
    const double lastTwo = std::fmod(std::fabs(count), 100.0);
    const double last = std::fmod(lastTwo, 10.0);
    if (last == 1 && lastTwo != 11) {
        return "светильник дает";
    }
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) {
        return "светильника дают";
    }
    return "светильников дают";
}

} // namespace

std::string ExplainCount(const CountFigures& figures, std::string_view decimalSeparator) {
    const auto local = [decimalSeparator](double value) {
        return FormatNumberLocal(value, decimalSeparator);
    };
    std::string text = "Индекс помещения ";
    text += figures.roomIndex ? local(*figures.roomIndex) : std::string("не вычислен");
    text += "; коэффициент использования " + local(Rounded(figures.utilization, 2));
    text += "; " + local(figures.count) + " " + LuminairesGive(figures.count);
    text += figures.normSystem == EuropeanNorms ? " среднюю" : " минимальную";
    text += " освещенность ";
    text += local(Rounded(figures.lux, std::fabs(figures.lux) < 10 ? 1 : 0) + 0.0) + " лк.";
    return text;
}

} // namespace zorvel
