#include "tools/sample_database/sample_ldt.h"

#include "tools/sample_photometry/ldt_writer.h"
#include "tools/sample_photometry/sample_photometry.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace zorvel::tools {

namespace {

// Each lamp's input power with its control gear, W, and its colour as catalogues give it.
// Fluorescent lamps: T5 and T8 on electronic gear, the older ЛБ tubes on electromagnetic
// ballasts (their losses of 8 to 13 W are included); LED modules with a driver of about 90 %
// efficiency; discharge lamps of 250 W on electromagnetic ballasts.
//
//   Lamp                        Power  Colour    Ra group
//   Т8 18 Вт/840                20 W   4000 K    1B
//   Т8 18 Вт/765                20 W   6500 K    2A
//   ЛБ 20 Вт                    28 W   3500 K    2B
//   Т8 36 Вт/840                36 W   4000 K    1B
//   ЛБ 40 Вт                    50 W   3500 K    2B
//   Т5 28 Вт                    32 W   4000 K    1B
//   Т8 58 Вт/840                55 W   4000 K    1B
//   ЛБ 65 Вт                    78 W   3500 K    2B
//   Т5 54 Вт                    60 W   4000 K    1B
//   КЛЛ 18 Вт                   20 W   2700 K    1B
//   КЛЛ 26 Вт                   28 W   2700 K    1B
//   КЛЛ 32 Вт                   35 W   2700 K    1B
//   Светодиодный модуль 36 Вт   40 W   4000 K    1B
//   Светодиодный модуль 40 Вт   44 W   4000 K    1B
//   ДРЛ 250 Вт                 268 W   4000 K    3
//   ДРИ 250 Вт                 270 W   4200 K    1B
//   ДНаТ 250 Вт                275 W   2000 K    4
struct LampEquipment {
    std::string_view name;
    double watts;
    std::string_view colour;
    std::string_view rendering;
};

constexpr std::array<LampEquipment, 17> Lamps{{
    {"Т8 18 Вт/840", 20, "4000 K", "1B"},
    {"Т8 18 Вт/765", 20, "6500 K", "2A"},
    {"ЛБ 20 Вт", 28, "3500 K", "2B"},
    {"Т8 36 Вт/840", 36, "4000 K", "1B"},
    {"ЛБ 40 Вт", 50, "3500 K", "2B"},
    {"Т5 28 Вт", 32, "4000 K", "1B"},
    {"Т8 58 Вт/840", 55, "4000 K", "1B"},
    {"ЛБ 65 Вт", 78, "3500 K", "2B"},
    {"Т5 54 Вт", 60, "4000 K", "1B"},
    {"КЛЛ 18 Вт", 20, "2700 K", "1B"},
    {"КЛЛ 26 Вт", 28, "2700 K", "1B"},
    {"КЛЛ 32 Вт", 35, "2700 K", "1B"},
    {"Светодиодный модуль 36 Вт", 40, "4000 K", "1B"},
    {"Светодиодный модуль 40 Вт", 44, "4000 K", "1B"},
    {"ДРЛ 250 Вт", 268, "4000 K", "3"},
    {"ДРИ 250 Вт", 270, "4200 K", "1B"},
    {"ДНаТ 250 Вт", 275, "2000 K", "4"},
}};

// Sizes of each type in mm, as real luminaires of its kind have them: the body (length along
// the lamps, width, height; width 0 for a round body whose length is its diameter) and the
// luminous opening (same axes) with the heights of luminous side faces seen from C0, C90,
// C180 and C270.
//
//   Type       Body               Opening       Sides C0/C90/C180/C270
//   RASTR418   595 x 595 x 80     560 x 560     flat (recessed 4x18 louvre, 600 grid)
//   OPAL       1270 x 120 x 80    1230 x 100    40/0/40/0 (opal sides glow)
//   PROMOTKR   1600 x 180 x 110   1520 x 150    flat (open reflector, 1500 mm tubes)
//   PODVES     1200 x 150 x 60    1150 x 120    flat (pendant, T5 1149 mm)
//   DOWNKLL    diameter 220 x 120 diameter 180  flat
//   LED600     595 x 595 x 35     575 x 575     flat
//   PROMGLUB   diameter 430 x 520 diameter 410  flat (deep high-bay reflector)
//   PRIZMA     1270 x 170 x 90    1230 x 140    flat (prismatic cover, 1200 mm tubes)
struct TypeSizes {
    std::string_view stem;
    double length, width, height;
    double openingLength, openingWidth;
    double sideC0, sideC90, sideC180, sideC270;
};

constexpr std::array<TypeSizes, 8> Sizes{{
    {"RASTR418", 595, 595, 80, 560, 560, 0, 0, 0, 0},
    {"OPAL", 1270, 120, 80, 1230, 100, 40, 0, 40, 0},
    {"PROMOTKR", 1600, 180, 110, 1520, 150, 0, 0, 0, 0},
    {"PODVES", 1200, 150, 60, 1150, 120, 0, 0, 0, 0},
    {"DOWNKLL", 220, 0, 120, 180, 0, 0, 0, 0, 0},
    {"LED600", 595, 595, 35, 575, 575, 0, 0, 0, 0},
    {"PROMGLUB", 430, 0, 520, 410, 0, 0, 0, 0, 0},
    {"PRIZMA", 1270, 170, 90, 1230, 140, 0, 0, 0, 0},
}};

template <typename Row, std::size_t Count>
const Row& Find(const std::array<Row, Count>& rows, std::string_view key,
                std::string_view Row::*field, const std::string& what) {
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*field == key; });
    if (found == rows.end()) {
        throw std::logic_error("no equipment for " + what + " " + std::string(key));
    }
    return *found;
}

constexpr double Metres(double millimetres) {
    return millimetres / 1000.0;
}

} // namespace

std::string PhotometricFileName(const photometry::SampleLuminaire& luminaire) {
    return luminaire.fileStem + ".LDT";
}

std::string SampleLdtText(const photometry::SampleLuminaire& luminaire) {
    photometry::PhotometricData data = photometry::SamplePhotometry(luminaire);
    photometry::LdtDetails details;
    for (photometry::LampSet& set : data.lampSets) {
        const LampEquipment& lamp = Find(Lamps, set.type, &LampEquipment::name, "lamp");
        set.watts = lamp.watts;
        details.lampColours.push_back({std::string(lamp.colour), std::string(lamp.rendering)});
    }
    const TypeSizes& sizes = Find(Sizes, luminaire.fileStem, &TypeSizes::stem, "type");
    data.luminousArea = {Metres(sizes.openingLength), Metres(sizes.openingWidth),
                         Metres(sizes.sideC0),        Metres(sizes.sideC90),
                         Metres(sizes.sideC180),      Metres(sizes.sideC270)};
    details.length = Metres(sizes.length);
    details.width = Metres(sizes.width);
    details.height = Metres(sizes.height);
    details.company = "Zorvel sample database";
    std::ostringstream model;
    model << "calculated, not measured: I0 cos^n below the horizontal, n = "
          << luminaire.cosinePower;
    details.reportNumber = model.str();
    details.fileName = PhotometricFileName(luminaire);
    details.dateAndUser = "zorvel_gen_database";
    return photometry::WriteLdt(data, details);
}

} // namespace zorvel::tools
