#include "ui/design_texts.h"

#include "calc/number_text.h"
#include "design/room_judgement.h"

#include <algorithm>
#include <cmath>

namespace zorvel {

using design::Arrangement;
using design::DesignFacts;
using design::NormVerdict;
using design::RoomDesign;
using design::SpacingVerdict;

const char* const NormMetText = "Норма выполнена";

const char* const NoPhotometryText =
    "Равномерность и блескость можно проверить только по фотометрическому файлу светильника "
    "(.LDT или .IES в папке Dbase).";

const char* const CalculateFirstText =
    "Проект строится по последнему расчету: нажмите «Расчет» в главном окне.";

const char* const ComputingDesignText = "Расчет освещения...";

const char* const DesignFailedText = "Не удалось рассчитать проект: не хватило памяти.";

namespace {

// A value rounded to `decimals` digits, as it is printed: verdicts compare what the user reads.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

constexpr const char* NoBreakSpace = "\u00A0";

std::string Metres(double value, std::string_view decimalSeparator) {
    return ShortDecimals(value, 2, decimalSeparator) + " м";
}

// Whole lux; below 10 lx to tenths.
std::string Lux(double value, std::string_view decimalSeparator) {
    return ShortDecimals(value, std::fabs(value) < 10 ? 1 : 0, decimalSeparator) + " лк";
}

const char* LuxKind(NormSystemKind norms) {
    return norms == EuropeanNorms ? "средняя" : "минимальная";
}

std::string CapitalisedLuxKind(NormSystemKind norms) {
    return norms == EuropeanNorms ? "Средняя" : "Минимальная";
}

// How a judged figure is marked: a figure without a limit is only information.
VerdictKind KindOf(NormVerdict judged) {
    switch (judged) {
    case NormVerdict::Met:
        return VerdictKind::Met;
    case NormVerdict::NotMet:
        return VerdictKind::NotMet;
    case NormVerdict::NotRated:
    case NormVerdict::NoLimit:
        break;
    }
    return VerdictKind::Info;
}

FigureLine Layout(const RoomDesign& room, const DesignFacts& facts,
                  std::string_view decimalSeparator) {
    FigureLine line{"Размещение", "", {}};
    if (room.layoutStatus == design::LayoutStatus::NoCount) {
        line.value = "не построено";
        line.verdict = {"Количество светильников должно быть целым, от 1 до " +
                            std::to_string(design::MaxDesignLuminaires),
                        VerdictKind::NotMet};
        return line;
    }
    if (room.layoutStatus == design::LayoutStatus::UnusableRoom) {
        line.value = "не построено";
        line.verdict = {"Нет помещения: проверьте размеры и высоту рабочей плоскости",
                        VerdictKind::NotMet};
        return line;
    }
    line.value = ArrangementText(room.arrangement);
    const int placed = room.arrangement.Count();
    if (placed == facts.calculatedCount) {
        line.verdict = {"Как в расчете", VerdictKind::Info};
    } else if (facts.calculatedCount == 0 && placed == 1) {
        line.verdict = {"В расчете 0 шт. (нужно меньше одного светильника): показан один",
                        VerdictKind::Info};
    } else {
        line.verdict = {"В расчете " + ShortDecimals(facts.calculatedCount, 2, decimalSeparator) +
                            " шт.: ряды дополнены до ровных",
                        VerdictKind::Info};
    }
    return line;
}

// The one illuminance verdict: the grid's minimum or average when the point calculation ran,
// else the lumen method's figure, which the value then names.
FigureLine PlacedIlluminance(const RoomDesign& room, const DesignFacts& facts,
                             std::string_view decimalSeparator) {
    const int placed = room.arrangement.Count();
    const double judged = design::JudgedIlluminance(room, facts.norms);
    std::string value = std::string(LuxKind(facts.norms)) + " " + Lux(judged, decimalSeparator);
    if (room.verdicts.illuminanceJudge == design::IlluminanceJudge::LumenMethod) {
        value += " по методу коэффициента использования";
    } else {
        value += " по расчету в точках";
    }
    return {"Освещенность при " + std::to_string(placed) + " " +
                PluralForm(placed, "светильнике", "светильниках", "светильниках"),
            value,
            IlluminanceVerdict(room.verdicts.illuminance, judged, room.requiredIlluminance,
                               facts.norms, decimalSeparator)};
}

// The lumen method's figure beside the point calculation's, for comparison with the main
// window's.
FigureLine LumenMethodIlluminance(const RoomDesign& room, const DesignFacts& facts,
                                  std::string_view decimalSeparator) {
    return {"Для сравнения",
            std::string(LuxKind(facts.norms)) + " " +
                Lux(room.placedIlluminance, decimalSeparator) +
                " по методу коэффициента использования",
            {"Как в главном окне; норму проверяет расчет в точках", VerdictKind::Info}};
}

FigureLine SpacingLine(const RoomDesign& room, std::string_view decimalSeparator) {
    std::string value = Metres(room.spacings.alongRows, decimalSeparator) + " / " +
                        Metres(room.spacings.acrossRows, decimalSeparator);
    if (room.spacingLimits) {
        // No-break spaces keep the last limit and its origin together: "(SC × h)" is never
        // broken over two lines, in the window or on the sheet.
        value += "; допустимо " + Metres(room.spacingLimits->alongRows, decimalSeparator) + " / " +
                 ShortDecimals(room.spacingLimits->acrossRows, 2, decimalSeparator) + NoBreakSpace +
                 "м" + NoBreakSpace + "(SC" + NoBreakSpace + "×" + NoBreakSpace + "h)";
    }
    return {"Шаг вдоль рядов / между рядами", value, SpacingVerdictText(room, decimalSeparator)};
}

std::string SpacingReason(SpacingVerdict verdict) {
    switch (verdict) {
    case SpacingVerdict::AlongRowsTooWide:
        return "Шаг вдоль рядов больше допустимого";
    case SpacingVerdict::AcrossRowsTooWide:
        return "Расстояние между рядами больше допустимого";
    case SpacingVerdict::BothTooWide:
        return "Шаг вдоль рядов и расстояние между рядами больше допустимых";
    case SpacingVerdict::NoCriterion:
    case SpacingVerdict::WithinLimits:
        break;
    }
    return {};
}

FigureLine ProposalLine(const RoomDesign& room, const DesignFacts& facts,
                        std::string_view decimalSeparator) {
    std::string value = ArrangementText(*room.proposal);
    if (room.proposalIlluminance) {
        value += ", " + std::string(LuxKind(facts.norms)) + " " +
                 Lux(*room.proposalIlluminance, decimalSeparator);
    }
    const bool fewer = room.proposal->Count() < room.arrangement.Count();
    std::string reason = fewer ? "Меньше светильников, все нормы выполнены"
                               : "Наименьшее количество, при котором выполнены все нормы";
    const std::string spacing = SpacingReason(room.spacingVerdict);
    if (!fewer && !spacing.empty()) {
        reason += ". " + spacing; // what the placed arrangement lacks
    }
    return {"Предложение", value, {reason, VerdictKind::Info}};
}

std::string PointCheckProblem(design::PointCheckStatus status) {
    switch (status) {
    case design::PointCheckStatus::NoGrid:
        return "Помещение слишком велико для сетки точек";
    case design::PointCheckStatus::TooLarge:
        return "Слишком много точек и светильников для расчета";
    case design::PointCheckStatus::NoLayout:
        return "Нет размещения светильников";
    case design::PointCheckStatus::NoPhotometry:
    case design::PointCheckStatus::Done:
        break;
    }
    return {};
}

void AddPointFigures(const RoomDesign& room, std::string_view decimalSeparator,
                     std::vector<FigureLine>& lines) {
    if (!room.pointCheck) {
        lines.push_back({"Освещенность в точках",
                         "не рассчитана",
                         {PointCheckProblem(room.pointCheckStatus), VerdictKind::Info}});
        return;
    }
    const design::PointCheck& check = *room.pointCheck;
    std::string grid;
    if (room.grid) {
        grid = "Сетка " + std::to_string(room.grid->xs.size()) + " × " +
               std::to_string(room.grid->ys.size()) + " точек, шаг " +
               Metres(room.grid->spacing, decimalSeparator);
    }
    lines.push_back({"Eмин / Eср / Eмакс",
                     WholeNumberText(check.minimum) + " / " + WholeNumberText(check.average) +
                         " / " + Lux(check.maximum, decimalSeparator),
                     {grid, VerdictKind::Info}});
    lines.push_back({"Равномерность U₀", FixedDecimals(check.uniformity, 2, decimalSeparator),
                     UniformityVerdict(room.verdicts.uniformity, check.uniformity,
                                       room.limits.minUniformity, decimalSeparator)});
    lines.push_back({"z = Eср / Eмин: расчет / база",
                     FixedDecimals(check.avgToMinRatio, 2, decimalSeparator) + " / " +
                         ShortDecimals(room.storedAvgToMinRatio, 2, decimalSeparator),
                     AvgToMinVerdict(room.verdicts.avgToMin, check.avgToMinRatio,
                                     room.storedAvgToMinRatio, decimalSeparator)});
}

// "85 лк, U₀ 0,42".
std::string AverageAndUniformity(const design::SurfaceFigures& figures,
                                 std::string_view decimalSeparator) {
    return Lux(figures.average, decimalSeparator) + ", U₀ " +
           FixedDecimals(figures.uniformity, 2, decimalSeparator);
}

void AddRoomSurfaceFigures(const RoomDesign& room, const DesignFacts& facts,
                           std::string_view decimalSeparator, std::vector<FigureLine>& lines) {
    if (room.surfaces) {
        const design::RoomSurfaceFigures& surfaces = *room.surfaces;
        lines.push_back({"Стены: Eср, U₀", AverageAndUniformity(surfaces.walls, decimalSeparator),
                         SurfaceVerdict(room.verdicts.walls, surfaces.walls, room.limits.walls,
                                        decimalSeparator)});
        lines.push_back({"Худшая стена",
                         WallName(surfaces.worstWallIndex, facts.roomLength, facts.roomWidth,
                                  decimalSeparator) +
                             ": " + AverageAndUniformity(surfaces.worstWall, decimalSeparator),
                         SurfaceVerdict(room.verdicts.worstWall, surfaces.worstWall,
                                        room.limits.walls, decimalSeparator)});
        lines.push_back({"Потолок: Eср, U₀",
                         AverageAndUniformity(surfaces.ceiling, decimalSeparator),
                         SurfaceVerdict(room.verdicts.ceiling, surfaces.ceiling,
                                        room.limits.ceiling, decimalSeparator)});
    }
    if (room.cylindrical) {
        const design::CylindricalFigures& cylindrical = *room.cylindrical;
        lines.push_back({"Цилиндрическая Ēz на " + ShortDecimals(1.2, 1, decimalSeparator) + " м",
                         AverageAndUniformity(cylindrical.cylindrical, decimalSeparator),
                         SurfaceVerdict(room.verdicts.cylindrical, cylindrical.cylindrical,
                                        room.limits.cylindrical, decimalSeparator)});
        lines.push_back({"Моделирование Ēz / Ēh",
                         FixedDecimals(cylindrical.modellingRatio, 2, decimalSeparator),
                         ModellingVerdict(room.verdicts.modelling, cylindrical.modellingRatio,
                                          room.limits.modelling, decimalSeparator)});
    }
}

FigureLine GlareLine(const RoomDesign& room, std::string_view decimalSeparator) {
    std::string value = "не рассчитан";
    if (room.glare) {
        value = "вдоль " + FixedDecimals(room.glare->alongLength, 1, decimalSeparator) +
                " / поперек " + FixedDecimals(room.glare->acrossLength, 1, decimalSeparator);
    }
    return {"UGR", value,
            GlareVerdict(room.verdicts.glare, room.glare, room.limits.maxGlareRating,
                         decimalSeparator)};
}

FigureLine PowerLine(const RoomDesign& room, std::string_view decimalSeparator) {
    if (!room.power) {
        return {"Мощность", "нет данных", {"Мощность ламп не указана", VerdictKind::Info}};
    }
    const design::PowerFigures& power = *room.power;
    std::string value = WholeNumberText(power.watts) + " Вт; " +
                        FixedDecimals(power.wattsPerSquareMetre, 1, decimalSeparator) + " Вт/м²";
    if (power.wattsPerSquareMetrePer100Lux) {
        value += "; " + FixedDecimals(*power.wattsPerSquareMetrePer100Lux, 2, decimalSeparator) +
                 " Вт/м² на 100 лк";
    }
    return {"Мощность", value, {}};
}

} // namespace

std::string FixedDecimals(double value, int decimals, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // + 0.0: a value that rounds to zero is written without a minus.
    return FormatNumberFixed(Rounded(value, decimals) + 0.0, decimals, decimalSeparator);
}

std::string ShortDecimals(double value, int decimals, std::string_view decimalSeparator) {
    // The rounded value has at most 15 significant digits at the magnitudes of a room's figures,
    // so the shortest form gives back exactly its digits, trailing zeros dropped.
    return FormatNumberLocal(Rounded(value, decimals), decimalSeparator);
}

std::string WholeNumberText(double value) {
    return FixedDecimals(value, 0, {});
}

const char* PluralForm(long long number, const char* one, const char* few, const char* many) {
    const long long n = number < 0 ? -number : number;
    if (n % 100 >= 11 && n % 100 <= 14) {
        return many;
    }
    switch (n % 10) {
    case 1:
        return one;
    case 2:
    case 3:
    case 4:
        return few;
    default:
        return many;
    }
}

std::string ArrangementText(const Arrangement& arrangement) {
    return std::to_string(arrangement.rows) + " " +
           PluralForm(arrangement.rows, "ряд", "ряда", "рядов") + " по " +
           std::to_string(arrangement.perRow) + " " +
           PluralForm(arrangement.perRow, "светильнику", "светильника", "светильников") + " (" +
           std::to_string(arrangement.Count()) + " шт.)";
}

Verdict SpacingVerdictText(const RoomDesign& room, std::string_view decimalSeparator) {
    const auto along = [&] {
        return "Шаг вдоль рядов " + Metres(room.spacings.alongRows, decimalSeparator) +
               " больше допустимого " + Metres(room.spacingLimits->alongRows, decimalSeparator);
    };
    const auto across = [&](const char* opening) {
        return opening + (" между рядами " + Metres(room.spacings.acrossRows, decimalSeparator)) +
               " больше допустимого " + Metres(room.spacingLimits->acrossRows, decimalSeparator);
    };
    switch (room.spacingVerdict) {
    case SpacingVerdict::NoCriterion:
        return {"Не проверен: нет критерия SC светильника", VerdictKind::Info};
    case SpacingVerdict::WithinLimits:
        return {NormMetText, VerdictKind::Met};
    case SpacingVerdict::AlongRowsTooWide:
        return {along(), VerdictKind::NotMet};
    case SpacingVerdict::AcrossRowsTooWide:
        return {across("Расстояние"), VerdictKind::NotMet};
    case SpacingVerdict::BothTooWide:
        return {along() + "; " + across("расстояние"), VerdictKind::NotMet};
    }
    return {};
}

Verdict UniformityVerdict(NormVerdict judged, double uniformity,
                          std::optional<double> minUniformity, std::string_view decimalSeparator) {
    switch (judged) {
    case NormVerdict::NotRated: // worded only after a point check, which judges it
    case NormVerdict::NoLimit:
        return {"Предел для помещения не задан", KindOf(judged)};
    case NormVerdict::Met:
        return {NormMetText, KindOf(judged)};
    case NormVerdict::NotMet:
        break;
    }
    return {"U₀ " + FixedDecimals(uniformity, 2, decimalSeparator) + " ниже допустимого " +
                ShortDecimals(minUniformity.value_or(0), 2, decimalSeparator),
            KindOf(judged)};
}

Verdict GlareVerdict(NormVerdict judged, const std::optional<photometry::RoomUgrRating>& glare,
                     std::optional<double> maxGlareRating, std::string_view decimalSeparator) {
    switch (judged) {
    case NormVerdict::NotRated:
        return {"Блескость не оценена", KindOf(judged)};
    case NormVerdict::NoLimit:
        return {"Предел для помещения не задан", KindOf(judged)};
    case NormVerdict::Met:
        return {NormMetText, KindOf(judged)};
    case NormVerdict::NotMet:
        break;
    }
    const double worst = glare ? Rounded(std::max(glare->alongLength, glare->acrossLength), 1) : 0;
    return {"UGR " + FixedDecimals(worst, 1, decimalSeparator) + " выше допустимого " +
                ShortDecimals(maxGlareRating.value_or(0), 1, decimalSeparator),
            KindOf(judged)};
}

Verdict IlluminanceVerdict(NormVerdict judged, double placedLux, double requiredLux,
                           NormSystemKind norms, std::string_view decimalSeparator) {
    if (judged == NormVerdict::Met) {
        return {NormMetText, KindOf(judged)};
    }
    return {CapitalisedLuxKind(norms) + " освещенность " + Lux(placedLux, decimalSeparator) +
                " ниже нормы " + Lux(requiredLux, decimalSeparator),
            KindOf(judged)};
}

Verdict AvgToMinVerdict(NormVerdict judged, double computed, double stored,
                        std::string_view decimalSeparator) {
    if (judged == NormVerdict::NotRated || judged == NormVerdict::NoLimit) {
        return {"Не оценивается: европейские нормы задают среднюю освещенность", VerdictKind::Info};
    }
    if (judged == NormVerdict::Met) {
        return {"Не больше принятого в расчете: минимум обеспечен", KindOf(judged)};
    }
    return {"z " + FixedDecimals(computed, 2, decimalSeparator) + " больше принятого " +
                ShortDecimals(stored, 2, decimalSeparator) + ": минимум ниже расчетного",
            KindOf(judged)};
}

Verdict SurfaceVerdict(NormVerdict judged, const design::SurfaceFigures& figures,
                       std::optional<design::IlluminanceLimit> limit,
                       std::string_view decimalSeparator) {
    switch (judged) {
    case NormVerdict::NotRated:
    case NormVerdict::NoLimit:
        return {"Предел для помещения не задан", VerdictKind::Info};
    case NormVerdict::Met:
        return {NormMetText, VerdictKind::Met};
    case NormVerdict::NotMet:
        break;
    }
    const design::IlluminanceLimit l = limit.value_or(design::IlluminanceLimit{});
    std::string text;
    if (design::JudgeIlluminance(figures.average, l.minAverage) == NormVerdict::NotMet) {
        text = "Eср " + Lux(figures.average, decimalSeparator) + " ниже " +
               Lux(l.minAverage, decimalSeparator);
    }
    if (design::JudgeUniformity(figures.uniformity, l.minUniformity) == NormVerdict::NotMet) {
        text += (text.empty() ? "" : "; ") + std::string("U₀ ") +
                FixedDecimals(figures.uniformity, 2, decimalSeparator) + " ниже " +
                FixedDecimals(l.minUniformity, 2, decimalSeparator);
    }
    return {text, VerdictKind::NotMet};
}

Verdict ModellingVerdict(NormVerdict judged, double ratio, std::optional<design::RatioRange> range,
                         std::string_view decimalSeparator) {
    if (!range || judged == NormVerdict::NotRated || judged == NormVerdict::NoLimit) {
        return {"Рекомендация для помещения не задана", VerdictKind::Info};
    }
    const std::string span = FixedDecimals(range->lowest, 2, decimalSeparator) + "–" +
                             FixedDecimals(range->highest, 2, decimalSeparator);
    if (judged == NormVerdict::Met) {
        return {"В рекомендуемых пределах " + span, VerdictKind::Met};
    }
    const char* const side = Rounded(ratio, 2) < range->lowest ? "Ниже" : "Выше";
    return {std::string(side) + " рекомендуемых пределов " + span + " (рекомендация, не норма)",
            VerdictKind::Info};
}

std::string WallName(int index, double length, double width, std::string_view decimalSeparator) {
    switch (index) {
    case 0:
        return "стена y = 0 м";
    case 1:
        return "стена x = " + Metres(length, decimalSeparator);
    case 2:
        return "стена y = " + Metres(width, decimalSeparator);
    default:
        return "стена x = 0 м";
    }
}

std::string LimitsSourceText(NormSystemKind norms) {
    if (norms == EuropeanNorms) {
        return "Пределы UGR, U₀, освещенности стен и потолка и цилиндрической освещенности — по "
               "EN 12464-1:2021; Ēz / Ēh — рекомендация того же стандарта.";
    }
    return "Расчет по российским нормам (СП 52.13330.2016): освещенность проверена по "
           "минимальной. Пределы UGR, U₀, стен, потолка и цилиндрической освещенности по СП "
           "52.13330.2016 в программу не внесены: эти показатели даны без оценки.";
}

std::string IlluminanceJudgeText(design::IlluminanceJudge judge) {
    switch (judge) {
    case design::IlluminanceJudge::PointCalculation:
        return "Освещенность проверена расчетом в точках с учетом света, отраженного "
               "поверхностями помещения; метод коэффициента использования показан для сравнения.";
    case design::IlluminanceJudge::LumenMethod:
        return "Фотометрического файла нет: освещенность проверена по методу коэффициента "
               "использования.";
    case design::IlluminanceJudge::None:
        break;
    }
    return {};
}

std::vector<FigureLine> ComposeDesignFigures(const RoomDesign& room, const DesignFacts& facts,
                                             std::string_view decimalSeparator) {
    std::vector<FigureLine> lines;
    lines.push_back(Layout(room, facts, decimalSeparator));
    if (room.layoutStatus != design::LayoutStatus::LaidOut) {
        return lines;
    }
    lines.push_back(PlacedIlluminance(room, facts, decimalSeparator));
    if (room.verdicts.illuminanceJudge == design::IlluminanceJudge::PointCalculation) {
        lines.push_back(LumenMethodIlluminance(room, facts, decimalSeparator));
    }
    lines.push_back(SpacingLine(room, decimalSeparator));
    if (room.proposal) {
        lines.push_back(ProposalLine(room, facts, decimalSeparator));
    }
    if (facts.hasPhotometry) {
        AddPointFigures(room, decimalSeparator, lines);
        AddRoomSurfaceFigures(room, facts, decimalSeparator, lines);
        lines.push_back(GlareLine(room, decimalSeparator));
    }
    lines.push_back(PowerLine(room, decimalSeparator));
    return lines;
}

std::vector<std::string> ComposeDesignNotes(const RoomDesign& room, const DesignFacts& facts) {
    std::vector<std::string> notes;
    if (!facts.hasPhotometry) {
        notes.emplace_back(NoPhotometryText);
    }
    if (!facts.photometryProblem.empty()) {
        notes.push_back(facts.photometryProblem);
    }
    const std::string judge = IlluminanceJudgeText(room.verdicts.illuminanceJudge);
    if (!judge.empty()) {
        notes.push_back(judge);
    }
    if (!facts.roomTypeChosen) {
        notes.emplace_back("Тип помещения не выбран: пределы UGR, U₀, стен, потолка и "
                           "цилиндрической освещенности не заданы.");
    } else if (facts.norms == EuropeanNorms && !room.limits.maxGlareRating &&
               !room.limits.minUniformity) {
        notes.emplace_back("Для этого типа помещения EN 12464-1:2021 пределов не устанавливает.");
    }
    notes.push_back(LimitsSourceText(facts.norms));
    return notes;
}

} // namespace zorvel
