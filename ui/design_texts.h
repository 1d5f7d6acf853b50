#pragma once

// The words of the design window and its printed sheet: every figure of a room's lighting
// design as a caption, a value and a verdict in plain Russian. Numbers are written with the
// regional decimal separator, as the report writes its numbers: `decimalSeparator` (UTF-8),
// a comma in Russia ("UGR 22,4 выше допустимого 19"). Standard C++ only, so that the texts are
// checked apart from any window.

#include "calc/lighting_design.h"
#include "design/design_view.h"
#include "design/room_design.h"
#include "design/verdicts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

// How a figure stands against its norm.
enum class VerdictKind {
    Info,   // nothing to judge
    Met,    // within the norm
    NotMet, // outside it
};

struct Verdict {
    std::string text; // UTF-8
    VerdictKind kind = VerdictKind::Info;
};

// The text of a met norm.
extern const char* const NormMetText;

// `value` rounded half away from zero to `decimals` digits, with exactly that many after the
// separator ("2,40"); "0" for NaN/infinity.
std::string FixedDecimals(double value, int decimals, std::string_view decimalSeparator);
// The same in its shortest form, at most `decimals` digits after the separator ("19", "0,4").
std::string ShortDecimals(double value, int decimals, std::string_view decimalSeparator);
// `value` rounded half away from zero to a whole number ("452"); "0" for NaN/infinity.
std::string WholeNumberText(double value);

// The Russian noun form after a whole number: `one` for 1, 21, ...; `few` for 2-4, 22-24,
// ...; `many` for 0, 5-20, 25-30, ... ("1 светильник", "3 светильника", "12 светильников").
const char* PluralForm(long long number, const char* one, const char* few, const char* many);

// "5 рядов по 5 светильников (25 шт.)".
std::string ArrangementText(const design::Arrangement& arrangement);

// The spacings against SC x h: within, or which one is too wide and by how much.
Verdict SpacingVerdictText(const design::RoomDesign& room, std::string_view decimalSeparator);

// The words of the design's verdict `judged` (see design/verdicts.h) on each figure.

// U0 against the room type's lowest uniformity (none: the norm sets none).
Verdict UniformityVerdict(design::NormVerdict judged, double uniformity,
                          std::optional<double> minUniformity, std::string_view decimalSeparator);

// The worse of the two UGR views against the room type's highest rating.
Verdict GlareVerdict(design::NormVerdict judged,
                     const std::optional<photometry::RoomUgrRating>& glare,
                     std::optional<double> maxGlareRating, std::string_view decimalSeparator);

// The placed count's illuminance (the minimum under Russian norms, the average under European
// ones) against the required one.
Verdict IlluminanceVerdict(design::NormVerdict judged, double placedLux, double requiredLux,
                           NormSystemKind norms, std::string_view decimalSeparator);

// The point check's z = Eavg / Emin against the type's stored z; NotRated (European norms,
// which judge the average): shown without a verdict.
Verdict AvgToMinVerdict(design::NormVerdict judged, double computed, double stored,
                        std::string_view decimalSeparator);

// The average and U0 of the walls, the ceiling or the cylindrical illuminance against their
// limit: what falls short, and by how much.
Verdict SurfaceVerdict(design::NormVerdict judged, const design::SurfaceFigures& figures,
                       std::optional<design::IlluminanceLimit> limit,
                       std::string_view decimalSeparator);

// The modelling ratio Ez / Eh against its recommended range: an indication, so a ratio
// outside the range is information rather than a failed norm.
Verdict ModellingVerdict(design::NormVerdict judged, double ratio,
                         std::optional<design::RatioRange> range,
                         std::string_view decimalSeparator);

// The wall of `index` (RoomSurfaceFigures::worstWallIndex) by its place on the plan, x along
// the room's length and y across it: "стена y = 0 м", "стена x = 6 м".
std::string WallName(int index, double length, double width, std::string_view decimalSeparator);

// Where the limits come from: EN 12464-1:2021 under European norms; under Russian norms, that
// the limits of SP 52.13330.2016 beyond the illuminance are not entered, so those figures are
// shown without a verdict.
std::string LimitsSourceText(NormSystemKind norms);

// The line that names the calculation the illuminance verdict comes from.
std::string IlluminanceJudgeText(design::IlluminanceJudge judge);

// The line shown for a type without a photometric file.
extern const char* const NoPhotometryText;

// The hint shown before any Calculate.
extern const char* const CalculateFirstText;

// Where the plan and figures will be, while the design is computed.
extern const char* const ComputingDesignText;
// In their place when the design could not be computed.
extern const char* const DesignFailedText;

// One line of the figures: "Равномерность U₀" | "0,72" | "Норма выполнена".
struct FigureLine {
    std::string caption;
    std::string value;
    Verdict verdict;
};

// Every figure of `room`, in the order the window and the sheet show them. The walls, the
// ceiling, the cylindrical illuminance and the modelling ratio have lines only when the point
// calculation computed them.
std::vector<FigureLine> ComposeDesignFigures(const design::RoomDesign& room,
                                             const design::DesignFacts& facts,
                                             std::string_view decimalSeparator);

// The notes under the figures: which calculation judged the illuminance, the source of the
// limits, and the photometry line when the type has none.
std::vector<std::string> ComposeDesignNotes(const design::RoomDesign& room,
                                            const design::DesignFacts& facts);

} // namespace zorvel
