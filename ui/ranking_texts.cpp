#include "ui/ranking_texts.h"

#include "ui/design_texts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvel {

namespace {

std::string Joined(const std::vector<text::Bilingual>& names) {
    std::string text;
    for (const text::Bilingual& name : names) {
        text += (text.empty() ? "" : ", ") + name.russian;
    }
    return text;
}

} // namespace

std::string RankingHeading(RankingColumn column, NormSystemKind norms) {
    switch (column) {
    case RankingColumn::Type:
        return "Светильник";
    case RankingColumn::Lamps:
        return "Лампы";
    case RankingColumn::Count:
        return "Кол-во";
    case RankingColumn::Arrangement:
        return "Ряды";
    case RankingColumn::Illuminance:
        return norms == EuropeanNorms ? "Eср, лк" : "Eмин, лк";
    case RankingColumn::Uniformity:
        return "U₀";
    case RankingColumn::Glare:
        return "UGR";
    case RankingColumn::Watts:
        return "Вт";
    case RankingColumn::WattsPerArea:
        return "Вт/м²";
    case RankingColumn::WattsPer100Lux:
        return "Вт/м² на 100 лк";
    case RankingColumn::Mark:
        return "Нормы";
    }
    return {};
}

std::string RankingCell(const ranking::RankingRow& row, RankingColumn column,
                        std::string_view decimalSeparator) {
    const design::RoomDesign* d = row.design ? &*row.design : nullptr;
    const bool laidOut = d != nullptr && d->layoutStatus == design::LayoutStatus::LaidOut;
    switch (column) {
    case RankingColumn::Type:
        return row.typeName;
    case RankingColumn::Lamps:
        return row.lampsPerLuminaire > 0
                   ? std::to_string(row.lampsPerLuminaire) + " × " + row.lampName
                   : std::string();
    case RankingColumn::Count:
        return row.count > 0 ? WholeNumberText(row.count) : std::string();
    case RankingColumn::Arrangement:
        return laidOut ? std::to_string(d->arrangement.rows) + " × " +
                             std::to_string(d->arrangement.perRow)
                       : std::string();
    case RankingColumn::Illuminance:
        return laidOut
                   ? ShortDecimals(d->placedIlluminance,
                                   std::fabs(d->placedIlluminance) < 10 ? 1 : 0, decimalSeparator)
                   : std::string();
    case RankingColumn::Uniformity:
        return d != nullptr && d->pointCheck
                   ? FixedDecimals(d->pointCheck->uniformity, 2, decimalSeparator)
                   : std::string();
    case RankingColumn::Glare:
        return d != nullptr && d->glare
                   ? FixedDecimals(std::max(d->glare->alongLength, d->glare->acrossLength), 1,
                                   decimalSeparator)
                   : std::string();
    case RankingColumn::Watts:
        return d != nullptr && d->power ? WholeNumberText(d->power->watts) : std::string();
    case RankingColumn::WattsPerArea:
        return d != nullptr && d->power
                   ? FixedDecimals(d->power->wattsPerSquareMetre, 1, decimalSeparator)
                   : std::string();
    case RankingColumn::WattsPer100Lux:
        return d != nullptr && d->power && d->power->wattsPerSquareMetrePer100Lux
                   ? FixedDecimals(*d->power->wattsPerSquareMetrePer100Lux, 2, decimalSeparator)
                   : std::string();
    case RankingColumn::Mark:
        switch (row.mark) {
        case ranking::Mark::Meets:
            return "✓ выполнены";
        case ranking::Mark::Unchecked:
            return "? не проверены";
        case ranking::Mark::Fails:
            return "✗ не выполнены";
        case ranking::Mark::Broken:
            return "✗ ошибка файлов";
        }
    }
    return {};
}

std::string RankingDetail(const ranking::RankingRow& row) {
    std::vector<std::string> parts;
    if (row.mark == ranking::Mark::Broken) {
        parts.push_back("Файлы типа не читаются: " + row.problem.russian);
    } else {
        if (!row.failing.empty()) {
            parts.push_back("Не выполнены: " + Joined(row.failing) + ".");
        }
        if (!row.unchecked.empty()) {
            parts.push_back("Не проверены: " + Joined(row.unchecked) +
                            (row.hasPhotometry ? "." : " (нет фотометрического файла)."));
        }
        if (!row.problem.russian.empty()) {
            parts.push_back(row.problem.russian);
        }
        if (parts.empty()) {
            parts.push_back("Все нормы выполнены.");
        }
    }
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : " ") + part;
    }
    return text;
}

} // namespace zorvel
