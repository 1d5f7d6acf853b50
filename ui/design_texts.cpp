#include "ui/design_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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

namespace {

// A value rounded to `decimals` digits, as it is printed: verdicts compare what the user reads.
double Rounded(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

std::string Metres(double value) {
    return ShortWithComma(value, 2) + " м";
}

// Whole lux; below 10 lx to tenths.
std::string Lux(double value) {
    return ShortWithComma(value, std::fabs(value) < 10 ? 1 : 0) + " лк";
}

std::string Count(double count) {
    return ShortWithComma(count, 2);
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

FigureLine Layout(const RoomDesign& room, const DesignFacts& facts) {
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
    } else {
        line.verdict = {"В расчете " + Count(facts.calculatedCount) +
                            " шт.: ряды дополнены до ровных",
                        VerdictKind::Info};
    }
    return line;
}

FigureLine PlacedIlluminance(const RoomDesign& room, const DesignFacts& facts) {
    const int placed = room.arrangement.Count();
    return {"Освещенность при " + std::to_string(placed) + " " +
                PluralForm(placed, "светильнике", "светильниках", "светильниках"),
            std::string(LuxKind(facts.norms)) + " " + Lux(room.placedIlluminance),
            IlluminanceVerdict(room.verdicts.illuminance, room.placedIlluminance,
                               room.requiredIlluminance, facts.norms)};
}

FigureLine SpacingLine(const RoomDesign& room) {
    std::string value = Metres(room.spacings.alongRows) + " / " + Metres(room.spacings.acrossRows);
    if (room.spacingLimits) {
        value += "; допустимо " + Metres(room.spacingLimits->alongRows) + " / " +
                 Metres(room.spacingLimits->acrossRows) + " (SC × h)";
    }
    return {"Шаг вдоль рядов / между рядами", value, SpacingVerdictText(room)};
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

FigureLine ProposalLine(const RoomDesign& room, const DesignFacts& facts) {
    std::string value = ArrangementText(*room.proposal);
    if (room.proposalIlluminance) {
        value += ", " + std::string(LuxKind(facts.norms)) + " " + Lux(*room.proposalIlluminance);
    }
    return {"Предложение", value, {SpacingReason(room.spacingVerdict), VerdictKind::Info}};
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

void AddPointFigures(const RoomDesign& room, std::vector<FigureLine>& lines) {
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
               std::to_string(room.grid->ys.size()) + " точек, шаг " + Metres(room.grid->spacing);
    }
    lines.push_back({"Eмин / Eср / Eмакс",
                     ShortWithComma(check.minimum, 0) + " / " + ShortWithComma(check.average, 0) +
                         " / " + Lux(check.maximum),
                     {grid, VerdictKind::Info}});
    lines.push_back(
        {"Равномерность U₀", WithComma(check.uniformity, 2),
         UniformityVerdict(room.verdicts.uniformity, check.uniformity, room.limits.minUniformity)});
    lines.push_back(
        {"z = Eср / Eмин: расчет / база",
         WithComma(check.avgToMinRatio, 2) + " / " + ShortWithComma(room.storedAvgToMinRatio, 2),
         AvgToMinVerdict(room.verdicts.avgToMin, check.avgToMinRatio, room.storedAvgToMinRatio)});
}

FigureLine GlareLine(const RoomDesign& room) {
    std::string value = "не рассчитан";
    if (room.glare) {
        value = "вдоль " + WithComma(room.glare->alongLength, 1) + " / поперек " +
                WithComma(room.glare->acrossLength, 1);
    }
    return {"UGR", value,
            GlareVerdict(room.verdicts.glare, room.glare, room.limits.maxGlareRating)};
}

FigureLine PowerLine(const RoomDesign& room) {
    if (!room.power) {
        return {"Мощность", "нет данных", {"Мощность ламп не указана", VerdictKind::Info}};
    }
    const design::PowerFigures& power = *room.power;
    std::string value = ShortWithComma(power.watts, 0) + " Вт; " +
                        WithComma(power.wattsPerSquareMetre, 1) + " Вт/м²";
    if (power.wattsPerSquareMetrePer100Lux) {
        value += "; " + WithComma(*power.wattsPerSquareMetrePer100Lux, 2) + " Вт/м² на 100 лк";
    }
    return {"Мощность", value, {}};
}

} // namespace

std::string WithComma(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "0";
    }
    const double rounded = Rounded(value, decimals);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded == 0 ? 0.0 : rounded);
    std::string text(buffer);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string ShortWithComma(double value, int decimals) {
    std::string text = WithComma(value, decimals);
    if (text.find(',') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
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

Verdict SpacingVerdictText(const RoomDesign& room) {
    const auto along = [&] {
        return "Шаг вдоль рядов " + Metres(room.spacings.alongRows) + " больше допустимого " +
               Metres(room.spacingLimits->alongRows);
    };
    const auto across = [&](const char* opening) {
        return opening + (" между рядами " + Metres(room.spacings.acrossRows)) +
               " больше допустимого " + Metres(room.spacingLimits->acrossRows);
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
                          std::optional<double> minUniformity) {
    switch (judged) {
    case NormVerdict::NotRated: // worded only after a point check, which judges it
    case NormVerdict::NoLimit:
        return {"Предел для помещения не задан", KindOf(judged)};
    case NormVerdict::Met:
        return {NormMetText, KindOf(judged)};
    case NormVerdict::NotMet:
        break;
    }
    return {"U₀ " + WithComma(uniformity, 2) + " ниже допустимого " +
                ShortWithComma(minUniformity.value_or(0), 2),
            KindOf(judged)};
}

Verdict GlareVerdict(NormVerdict judged, const std::optional<photometry::RoomUgrRating>& glare,
                     std::optional<double> maxGlareRating) {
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
    return {"UGR " + WithComma(worst, 1) + " выше допустимого " +
                ShortWithComma(maxGlareRating.value_or(0), 1),
            KindOf(judged)};
}

Verdict IlluminanceVerdict(NormVerdict judged, double placedLux, double requiredLux,
                           NormSystemKind norms) {
    if (judged == NormVerdict::Met) {
        return {NormMetText, KindOf(judged)};
    }
    return {CapitalisedLuxKind(norms) + " освещенность " + Lux(placedLux) + " ниже нормы " +
                Lux(requiredLux),
            KindOf(judged)};
}

Verdict AvgToMinVerdict(NormVerdict judged, double computed, double stored) {
    if (judged == NormVerdict::Met) {
        return {"Не больше принятого в расчете: минимум обеспечен", KindOf(judged)};
    }
    return {"z " + WithComma(computed, 2) + " больше принятого " + ShortWithComma(stored, 2) +
                ": минимум ниже расчетного",
            KindOf(judged)};
}

std::string LimitsSourceText(NormSystemKind norms) {
    if (norms == EuropeanNorms) {
        return "Пределы UGR и U₀ — по EN 12464-1:2021.";
    }
    return "Расчет по российским нормам; пределы UGR и U₀ взяты из EN 12464-1:2021.";
}

std::vector<FigureLine> ComposeDesignFigures(const RoomDesign& room, const DesignFacts& facts) {
    std::vector<FigureLine> lines;
    lines.push_back(Layout(room, facts));
    if (room.layoutStatus != design::LayoutStatus::LaidOut) {
        return lines;
    }
    lines.push_back(PlacedIlluminance(room, facts));
    lines.push_back(SpacingLine(room));
    if (room.proposal) {
        lines.push_back(ProposalLine(room, facts));
    }
    if (facts.hasPhotometry) {
        AddPointFigures(room, lines);
        lines.push_back(GlareLine(room));
    }
    lines.push_back(PowerLine(room));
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
    if (!room.limits.maxGlareRating && !room.limits.minUniformity) {
        notes.emplace_back(facts.roomTypeChosen
                               ? "Для этого типа помещения пределы UGR и U₀ не установлены."
                               : "Тип помещения не выбран: пределы UGR и U₀ не заданы.");
    }
    notes.push_back(LimitsSourceText(facts.norms));
    return notes;
}

} // namespace zorvel
