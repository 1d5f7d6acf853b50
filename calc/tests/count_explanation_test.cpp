// What the count box's tooltip says a count rests on, in either regional decimal separator.

#include "calc/count_explanation.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel {
namespace {

// `number`, written with a period, in the form with `separator`.
std::string WithSeparator(std::string number, const std::string& separator) {
    // Each search resumes after the separator just written, so a "." separator is not found again
    // in place and the loop ends; with "," each period is replaced once, "7.3" giving "7,3".
    for (std::size_t at = number.find('.'); at != std::string::npos;
         at = number.find('.', at + separator.size())) {
        number.replace(at, 1, separator);
    }
    return number;
}

// Every count goes through both separators. The noun after the count follows the Russian number
// forms: 1, 21 and 101 take the singular, 2, 4, 22, 1002 and the fraction 2.5 the second form, and
// 0, 5, 11 to 14 and 111 the plural. The index 2.5, the factor 0.4537 and the lux 7.25 show as
// 2.5, 0.45 and 7.3.
TEST(CountExplanation, AgreesWithTheCount) {
    const struct {
        double count;
        const char* words;
    } rows[] = {
        {0, "0 светильников дают"},      {1, "1 светильник дает"},
        {2, "2 светильника дают"},       {4, "4 светильника дают"},
        {5, "5 светильников дают"},      {11, "11 светильников дают"},
        {12, "12 светильников дают"},    {14, "14 светильников дают"},
        {21, "21 светильник дает"},      {22, "22 светильника дают"},
        {101, "101 светильник дает"},    {111, "111 светильников дают"},
        {1002, "1002 светильника дают"}, {2.5, "2.5 светильника дают"},
    };
    for (const std::string separator : {",", "."}) {
        for (const auto& r : rows) {
            CountFigures figures;
            figures.roomIndex = 2.5;
            figures.utilization = 0.4537;
            figures.count = r.count;
            figures.lux = 7.25;
            EXPECT_EQ(
                ExplainCount(figures, separator),
                WithSeparator("Индекс помещения 2.5; коэффициент использования 0.45; ", separator) +
                    WithSeparator(r.words, separator) + " минимальную освещенность " +
                    WithSeparator("7.3", separator) + " лк.")
                << r.words << ", separator " << separator;
        }
    }
}

// With no room index set and European norms, the tooltip says the index was not computed and names
// the average illuminance; 149.5 lx shows as 150.
TEST(CountExplanation, WithoutRoomIndex) {
    CountFigures figures;
    figures.count = 3;
    figures.lux = 149.5;
    figures.utilization = 0.5;
    figures.normSystem = EuropeanNorms;
    EXPECT_EQ(ExplainCount(figures, ","),
              "Индекс помещения не вычислен; коэффициент использования 0,5; "
              "3 светильника дают среднюю освещенность 150 лк.");
}

} // namespace
} // namespace zorvel
