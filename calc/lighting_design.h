#pragma once

#include "calc/error_reporter.h"
#include "calc/factor_rows.h"

#include <array>
#include <optional>
#include <string_view>

namespace zorvel {

enum NormSystemKind : int {
    RussianNorms = 0,  // norms prescribe a minimum illuminance
    EuropeanNorms = 1, // norms prescribe an average illuminance
};

struct RoomTypeNorm {
    std::string_view name; // UTF-8, as listed in the room type list
    double russianLux;
    double europeanLux;
};

// The room types of the room type list, in list order.
extern const std::array<RoomTypeNorm, 14> RoomTypeNorms;

// The safety factors and the numbers of lamps per luminaire offered to choose from, as their
// texts, in the order offered.
inline constexpr std::array<std::string_view, 5> SafetyFactorChoices{"1", "1.1", "1.25", "1.4",
                                                                     "1.5"};
inline constexpr std::array<std::string_view, 3> LampsPerLuminaireChoices{"1", "2", "4"};

// Reflectance steps offered for each surface.
inline constexpr std::array<double, 3> CeilingSteps{0.3, 0.5, 0.7};
inline constexpr std::array<double, 3> WallSteps{0.1, 0.3, 0.5};
inline constexpr std::array<double, 2> FloorSteps{0.1, 0.3};

// What ComputeRoomIndex stored, for the main window to show.
struct RoomGeometry {
    double length;
    double width;
    double height;
    double planeHeight;
    std::optional<double> roomIndex;
};

// What ChooseNormSystem asks the main window to show.
struct NormChoice {
    int safetyFactorPosition; // in SafetyFactorChoices: 3 ("1.4") or 2 ("1.25")
    double requiredIlluminance;
};

// The record of one lighting design. Lengths in metres, illuminance in lux, reflectances and
// factors as plain fractions. The main window owns exactly one.
class LightingDesign {
public:
    double RoomLength = 6;
    double RoomWidth = 9;
    double RoomHeight = 3;
    double PlaneHeight = 0.8;
    Reflectances Surfaces{0.7, 0.5, 0.3};
    std::optional<double> RoomIndex; // unset until the first ComputeRoomIndex; unset counts as 0
    std::array<double, 2> NormLux{500, 500}; // [RussianNorms], [EuropeanNorms]
    double SafetyFactor = 1.25;
    double LampsPerLuminaire = 1;
    NormSystemKind NormSystem = RussianNorms;
    bool InverseMode = false;

    void ResetDesign();
    // Stores the four dimensions, corrects a zero length, width or height (6, 9, 3) and a
    // working plane less than 0.5 m below the ceiling, one message for each, and computes
    // RoomIndex cut to two decimals. When length + width is 0, or the dimensions are too large
    // for a finite index, it reports that and RoomIndex keeps its previous value.
    RoomGeometry ComputeRoomIndex(double length, double width, double height, double planeHeight,
                                  const ErrorReporter& report);
    void SetReflectances(const Reflectances& surfaces);
    NormChoice ChooseNormSystem(NormSystemKind system);
    double ChooseRoomType(int position); // -1 (no selection) or beyond the table: no change
    double SetIlluminance(double lux);
    void SetSafetyFactor(double factor);
    void SetLampsPerLuminaire(double count);
    void EnterInverseMode();
    // NormLux of the current norm system; anything but European norms counts as Russian.
    double RequiredIlluminance() const { return NormLux[NormSystem == EuropeanNorms ? 1 : 0]; }

    // The room index as the calculations use it: 0 while unset.
    double RoomIndexOrZero() const { return RoomIndex.value_or(0.0); }
};

} // namespace zorvel
