#include "report/report_lines.h"

#include "calc/number_text.h"
#include "report/report_data.h"

namespace zorvel {

QString ReportNumber(double value, const QLocale& locale) {
    const std::string separator = locale.decimalPoint().toStdString();
    return QString::fromStdString(FormatNumberLocal(value, separator));
}

ReportLines ComposeReportLines(const ReportData& data, const QLocale& locale) {
    const LightingDesign& design = data.design;
    const auto n = [&locale](double value) { return ReportNumber(value, locale); };
    ReportLines lines;
    lines.roomSize =
        QStringLiteral("Размеры помещения: ") + n(design.RoomLength) + QStringLiteral("x") +
        n(design.RoomWidth) + QStringLiteral("x") + n(design.RoomHeight) + QStringLiteral(" м") +
        QStringLiteral(" (индекс помещения ") + n(design.RoomIndexOrZero()) + QStringLiteral(")");
    lines.workingPlane = QStringLiteral("Высота рабочей поверхности над уровнем пола: ") +
                         n(design.PlaneHeight) + QStringLiteral(" м");
    lines.reflectance = QStringLiteral("Коэффициенты отражения: ") + n(design.Surfaces.ceiling) +
                        QStringLiteral(" (потолок), ") + n(design.Surfaces.walls) +
                        QStringLiteral(" (стены), ") + n(design.Surfaces.floor) +
                        QStringLiteral(" (пол)");
    lines.norms =
        (design.NormSystem == EuropeanNorms ? QStringLiteral("Нормы освещения: европейские (")
                                            : QStringLiteral("Нормы освещения: российские (")) +
        data.roomTypeText + QStringLiteral(")");
    lines.illuminance = QStringLiteral("Создаваемая освещенность: ") +
                        n(design.RequiredIlluminance()) + QStringLiteral(" лк");
    lines.safetyFactor = QStringLiteral("Коэффициент запаса: ") + n(design.SafetyFactor);
    lines.luminaire = QStringLiteral("Тип светильника: ") + data.luminaireText;
    lines.lamp = n(design.LampsPerLuminaire) +
                 (design.LampsPerLuminaire == 1 ? QStringLiteral(" лампа типа ")
                                                : QStringLiteral(" лампы типа ")) +
                 data.lampText;
    lines.flux =
        QStringLiteral("Световой поток лампы: ") + n(data.lampFlux) + QStringLiteral(" лм");
    lines.result = QStringLiteral("Требуется ") + data.countText + QStringLiteral(" светильников.");
    return lines;
}

} // namespace zorvel
