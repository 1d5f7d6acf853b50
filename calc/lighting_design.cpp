#include "calc/lighting_design.h"

#include "calc/calc_messages.h"

#include <cmath>
#include <string>

namespace zorvel {

const std::array<RoomTypeNorm, 14> RoomTypeNorms{{
    {"Рабочие кабинеты, офисы", 300, 500},
    {"Помещения для работы с ЭВМ", 400, 500},
    {"Жилые комнаты", 100, 100},
    {"Кухни", 100, 300},
    {"Конференц-залы", 200, 300},
    {"Обеденные залы и буфеты", 200, 200},
    {"Торговые залы магазинов", 300, 300},
    {"Вестибюли", 150, 100},
    {"Гардеробы", 75, 150},
    {"Коридоры", 75, 100},
    {"Лестницы", 100, 150},
    {"Санузлы", 75, 100},
    {"Душевые", 50, 100},
    {"Склады", 50, 100},
}};

namespace {

// Index into NormLux; anything but European norms counts as Russian norms.
std::size_t NormIndex(NormSystemKind system) {
    return system == EuropeanNorms ? 1 : 0;
}

void Report(const ErrorReporter& report, std::string_view text) {
    if (report) {
        report(std::string(ErrorTitle), std::string(text));
    }
}

} // namespace

void LightingDesign::ResetDesign() {
    *this = LightingDesign{};
}

RoomGeometry LightingDesign::ComputeRoomIndex(double length, double width, double height,
                                              double planeHeight, const ErrorReporter& report) {
    RoomLength = length;
    RoomWidth = width;
    RoomHeight = height;
    PlaneHeight = planeHeight;

    // One message per zero dimension, in this order, each dismissed before the next check.
    if (RoomLength == 0) {
        Report(report, NonZeroDimensionsText);
        RoomLength = 6;
    }
    if (RoomWidth == 0) {
        Report(report, NonZeroDimensionsText);
        RoomWidth = 9;
    }
    if (RoomHeight == 0) {
        Report(report, NonZeroDimensionsText);
        RoomHeight = 3;
    }
    // The working plane stays at least 0.5 m below the ceiling.
    if (PlaneHeight > RoomHeight - 0.5) {
        Report(report, PlaneHeightText);
        PlaneHeight = RoomHeight - 0.5;
    }

    // Only a negative dimension can make length + width zero; the room index then keeps its
    // previous value, as it does when the dimensions are too large for a finite index.
    if (RoomWidth + RoomLength == 0) {
        Report(report, ZeroLengthPlusWidthText);
    } else {
        const double x =
            (RoomLength * RoomWidth) / ((RoomWidth + RoomLength) * (RoomHeight - PlaneHeight));
        const double index = 0.01 * std::floor(100 * x); // cut, not rounded, to two decimals
        if (std::isfinite(index)) {
            RoomIndex = index;
        } else {
            Report(report, RoomIndexOutOfRangeText);
        }
    }
    return {RoomLength, RoomWidth, RoomHeight, PlaneHeight, RoomIndex};
}

void LightingDesign::SetReflectances(const Reflectances& surfaces) {
    Surfaces = surfaces;
}

NormChoice LightingDesign::ChooseNormSystem(NormSystemKind system) {
    NormSystem = system == EuropeanNorms ? EuropeanNorms : RussianNorms;
    // Safety-factor entry to select: "1.4" for Russian norms, "1.25" for European norms.
    return {NormSystem == EuropeanNorms ? 2 : 3, RequiredIlluminance()};
}

double LightingDesign::ChooseRoomType(int position) {
    // -1 (no selection), and any position outside the table, changes nothing.
    if (position >= 0 && position < static_cast<int>(RoomTypeNorms.size())) {
        const RoomTypeNorm& norm = RoomTypeNorms[static_cast<std::size_t>(position)];
        NormLux[NormIndex(RussianNorms)] = norm.russianLux;
        NormLux[NormIndex(EuropeanNorms)] = norm.europeanLux;
    }
    return RequiredIlluminance();
}

double LightingDesign::SetIlluminance(double lux) {
    NormLux[NormIndex(NormSystem)] = lux;
    return RequiredIlluminance();
}

void LightingDesign::SetSafetyFactor(double factor) {
    SafetyFactor = factor;
}

void LightingDesign::SetLampsPerLuminaire(double count) {
    LampsPerLuminaire = count;
}

void LightingDesign::EnterInverseMode() {
    InverseMode = true;
}

} // namespace zorvel
