#include "calc/lighting_design.h"
#include "calc/util_table.h"
#include "dbtool/commands.h"
#include "design/room_design.h"
#include "photometry/factor_table.h"
#include "photometry/formats/photometric_file.h"
#include "photometry/light_distribution.h"
#include "photometry/ugr_table.h"
#include "text/path_text.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvel::dbtool {

namespace {

// The largest room side, m, and the largest count the command takes.
constexpr double MaxRoomSide = 1000;

// The numbers of `value`, `count` of them, separated by blanks or commas.
std::vector<double> NumbersIn(std::string_view option, std::string_view value, int count,
                              double low, double high) {
    std::vector<double> numbers;
    std::string word;
    const auto take = [&] {
        if (!word.empty()) {
            numbers.push_back(NumberOption(option, word, low, high));
            word.clear();
        }
    };
    for (const char c : value) {
        if (c == ' ' || c == ',') {
            take();
        } else {
            word += c;
        }
    }
    take();
    if (static_cast<int>(numbers.size()) != count) {
        throw UsageError(std::string(option) + " takes " + std::to_string(count) +
                         " numbers, not " + Quoted(value));
    }
    return numbers;
}

int WholeOption(std::string_view option, std::string_view value, int low, int high) {
    const double number = NumberOption(option, value, low, high);
    if (number != std::floor(number)) {
        throw UsageError(std::string(option) + ": " + Quoted(value) + " is not a whole number");
    }
    return static_cast<int>(number);
}

const Option RoomOptions[] = {
    {"--size", "L W H", "the room's length, width and height, m (required)",
     [](Arguments& arguments, std::string_view value) {
         const auto sides = NumbersIn("--size", value, 3, 0.01, MaxRoomSide);
         arguments.room.length = sides[0];
         arguments.room.width = sides[1];
         arguments.room.height = sides[2];
     }},
    {"--plane", "P", "the working plane's height, m (default 0.8)",
     [](Arguments& arguments, std::string_view value) {
         arguments.room.plane = NumberOption("--plane", value, 0, MaxRoomSide);
     }},
    {"--reflect", "C,W,F",
     "ceiling, walls and floor reflectances, 0 to 0.95\n"
     "(default 0.7,0.5,0.3; the floor's own)",
     [](Arguments& arguments, std::string_view value) {
         const auto r = NumbersIn("--reflect", value, 3, 0, 0.95);
         arguments.room.ceiling = r[0];
         arguments.room.walls = r[1];
         arguments.room.floor = r[2];
     }},
    {"--count", "N", "luminaires, 1 to 10000 (required)",
     [](Arguments& arguments, std::string_view value) {
         arguments.room.count = WholeOption("--count", value, 1, design::MaxDesignLuminaires);
     }},
    {"--rows", "R", "rows along the room's length (default: as the design\nwindow chooses)",
     [](Arguments& arguments, std::string_view value) {
         arguments.room.rows = WholeOption("--rows", value, 1, design::MaxDesignLuminaires);
     }},
    {"--kz", "K", "safety factor, 1 to 2 (default 1.4)",
     [](Arguments& arguments, std::string_view value) {
         arguments.room.safetyFactor = NumberOption("--kz", value, 1, 2);
     }},
    {"--type", "T",
     "room type by its place in the design's list, 1 to 14:\n"
     "its required illuminance and limits (default none)",
     [](Arguments& arguments, std::string_view value) {
         arguments.room.roomType =
             WholeOption("--type", value, 1, static_cast<int>(RoomTypeNorms.size()));
     }},
    {"--across", "",
     "the luminaires' length across the room's length\n"
     "(default: along it, end to end in their rows)",
     [](Arguments& arguments, std::string_view) { arguments.room.across = true; }},
    {"--csv", "",
     "comma-separated: every grid point, then the walls',\n"
     "ceiling's and cylindrical figures",
     [](Arguments& arguments, std::string_view) { arguments.csv = true; }},
};

std::string Fixed(double value, int decimals) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value;
    return text.str();
}

std::string VerdictText(design::NormVerdict verdict) {
    switch (verdict) {
    case design::NormVerdict::NotRated:
        return "not rated";
    case design::NormVerdict::NoLimit:
        return "no limit";
    case design::NormVerdict::Met:
        return "met";
    case design::NormVerdict::NotMet:
        return "NOT met";
    }
    return "";
}

std::string FiguresText(const design::SurfaceFigures& f) {
    return "Emin " + Fixed(f.minimum, 0) + ", Eavg " + Fixed(f.average, 0) + ", Emax " +
           Fixed(f.maximum, 0) + " lx, U0 " + Fixed(f.uniformity, 2);
}

std::string FiguresCsv(const std::string& name, const design::SurfaceFigures& f) {
    return name + "," + Fixed(f.minimum, 2) + "," + Fixed(f.average, 2) + "," +
           Fixed(f.maximum, 2) + "," + Fixed(f.uniformity, 4) + "\n";
}

constexpr const char* WallNames[] = {"y = 0", "x = length", "y = width", "x = 0"};

void WriteText(std::ostream& out, const LightingDesign& d, const design::RoomDesign& room,
               const RoomArguments& a) {
    out << "Room " << a.length << " x " << a.width << " x " << a.height << " m, working plane "
        << a.plane << " m, reflectances " << a.ceiling << "/" << a.walls << "/" << a.floor
        << ", Kz " << a.safetyFactor << "\n";
    out << "Luminaires: " << room.arrangement.Count() << " in " << room.arrangement.rows
        << (room.arrangement.rows == 1 ? " row" : " rows") << " of " << room.arrangement.perRow
        << ", spacing " << Fixed(room.spacings.alongRows, 2) << " m along the rows, "
        << Fixed(room.spacings.acrossRows, 2) << " m across\n";
    out << "Plan (x, y in m):\n";
    for (int row = 0; row < room.arrangement.rows; ++row) {
        out << " ";
        for (int i = 0; i < room.arrangement.perRow; ++i) {
            const design::PlanPoint& p = room.luminairePositions[static_cast<std::size_t>(
                row * room.arrangement.perRow + i)];
            out << " (" << Fixed(p.x, 2) << ", " << Fixed(p.y, 2) << ")";
        }
        out << "\n";
    }
    out << "Required illuminance: " << Fixed(room.requiredIlluminance, 0) << " lx ("
        << (d.NormSystem == EuropeanNorms ? "average" : "minimum") << ")\n";
    out << "Lumen method: " << Fixed(room.placedIlluminance, 0) << " lx, average "
        << Fixed(room.lumenAverage, 0) << " lx; illuminance "
        << VerdictText(room.verdicts.illuminance) << "\n";
    if (!room.pointCheck) {
        out << "No point calculation: the room or the count is out of its range\n";
        return;
    }
    const design::PointCheck& check = *room.pointCheck;
    const design::CalculationGrid& grid = *room.grid;
    out << "Working plane, " << grid.xs.size() << " x " << grid.ys.size()
        << " points, direct and returned light: Emin " << Fixed(check.minimum, 0) << ", Eavg "
        << Fixed(check.average, 0) << ", Emax " << Fixed(check.maximum, 0) << " lx, U0 "
        << Fixed(check.uniformity, 2) << " (" << VerdictText(room.verdicts.uniformity)
        << "), Eavg/Emin " << Fixed(check.avgToMinRatio, 2) << "\n";
    if (room.surfaces) {
        out << "Walls: " << FiguresText(room.surfaces->walls) << "\n";
        out << "Worst wall (" << WallNames[room.surfaces->worstWallIndex % 4]
            << "): " << FiguresText(room.surfaces->worstWall) << "\n";
        out << "Ceiling: " << FiguresText(room.surfaces->ceiling) << "\n";
    }
    if (room.cylindrical) {
        out << "Cylindrical at " << design::CylinderHeight
            << " m: " << FiguresText(room.cylindrical->cylindrical) << ", modelling Ez/Eh "
            << Fixed(room.cylindrical->modellingRatio, 2) << "\n";
    }
    if (room.glare) {
        out << "UGR " << Fixed(room.glare->rating, 1) << " (" << VerdictText(room.verdicts.glare)
            << ")\n";
    }
}

void WriteCsv(std::ostream& out, const design::RoomDesign& room) {
    out << "x,y,direct,total\n";
    if (!room.pointCheck) {
        return;
    }
    const design::PointCheck& check = *room.pointCheck;
    const design::CalculationGrid& grid = *room.grid;
    for (std::size_t iy = 0; iy < grid.ys.size(); ++iy) {
        for (std::size_t ix = 0; ix < grid.xs.size(); ++ix) {
            const std::size_t i = iy * grid.xs.size() + ix;
            out << Fixed(grid.xs[ix], 4) << "," << Fixed(grid.ys[iy], 4) << ","
                << Fixed(check.direct[i], 2) << "," << Fixed(check.illuminance[i], 2) << "\n";
        }
    }
    out << "\nsurface,minimum,average,maximum,uniformity\n";
    if (room.surfaces) {
        out << FiguresCsv("walls", room.surfaces->walls)
            << FiguresCsv("worst wall", room.surfaces->worstWall)
            << FiguresCsv("ceiling", room.surfaces->ceiling);
    }
    if (room.cylindrical) {
        out << FiguresCsv("cylindrical", room.cylindrical->cylindrical);
        out << "modelling ratio,," << Fixed(room.cylindrical->modellingRatio, 4) << ",,\n";
    }
}

// The design of a room lit by the luminaire of a photometric file, as the design window
// computes it: the lumen method from the file's own utilization table, the point calculation
// with the room's inter-reflections.
int RunRoom(const CommandContext& context) {
    const RoomArguments& a = context.arguments.room;
    const std::filesystem::path& file = context.arguments.photometricFile;
    if (a.length <= 0) {
        throw UsageError("room needs --size L W H");
    }
    if (a.count <= 0) {
        throw UsageError("room needs --count N");
    }
    if (a.plane >= a.height) {
        throw UsageError("--plane " + Fixed(a.plane, 2) + " is not below the room's height");
    }
    if (a.rows > 0 && a.count % a.rows != 0) {
        throw UsageError("--count " + std::to_string(a.count) + " does not divide into " +
                         std::to_string(a.rows) + " rows");
    }
    const photometry::PhotometricData data = photometry::ReadPhotometricFile(file);
    const photometry::DistributionSummary summary = photometry::SummariseDistribution(data);
    if (!(summary.referenceFlux > 0)) {
        throw std::runtime_error(text::PathText(file) + ": the file gives no luminous flux");
    }
    const UtilTable table = UtilTable::FromFactors(
        photometry::ComputeFactorTable(summary, photometry::DirectRatioMethod::FluxCode));
    photometry::UgrTable ugr;
    bool hasUgr = true;
    try {
        ugr = photometry::ComputeUgrTable(data, summary, 0.25);
    } catch (const std::invalid_argument&) {
        hasUgr = false;
    }

    LightingDesign d;
    d.ComputeRoomIndex(a.length, a.width, a.height, a.plane, nullptr);
    d.SetReflectances({a.ceiling, a.walls, a.floor});
    d.SetSafetyFactor(a.safetyFactor);
    d.ChooseRoomType(a.roomType - 1);
    const design::LuminairePhotometry photometry =
        design::PrepareLuminairePhotometry(data, photometry::DirectRatioMethod::FluxCode);
    design::RoomDesignInput input{.design = d,
                                  .count = static_cast<double>(a.count),
                                  .utilTable = table,
                                  .avgToMinRatio = 1.15,
                                  .lampFlux = summary.referenceFlux};
    input.roomTypePosition = a.roomType - 1;
    input.photometry = &photometry;
    input.ugrTable = hasUgr ? &ugr : nullptr;
    if (a.across) {
        input.orientation = photometry::LuminaireAxis::AcrossRoomLength;
    }
    if (a.rows > 0) {
        input.arrangement = design::Arrangement{a.rows, a.count / a.rows};
    }
    const design::RoomDesign room = design::ComputeRoomDesign(input);
    if (room.layoutStatus != design::LayoutStatus::LaidOut) {
        throw std::runtime_error(text::PathText(file) + ": the room cannot be laid out");
    }
    if (context.arguments.csv) {
        WriteCsv(context.out, room);
    } else {
        WriteText(context.out, d, room, a);
    }
    return 0;
}

} // namespace

const Command RoomCommand{
    .name = "room",
    .operand = Operand::PhotometricFile,
    .takesFolder = false,
    .help = "the design of an empty room lit by N luminaires of FILE\n"
            "at its ceiling: the plan, the lumen method's illuminance,\n"
            "the working plane point by point with the light the room\n"
            "returns, the walls, the ceiling and the cylindrical\n"
            "illuminance, maintained (divided by Kz)",
    .options = RoomOptions,
    .run = RunRoom,
};

} // namespace zorvel::dbtool
