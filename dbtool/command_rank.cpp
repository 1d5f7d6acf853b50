#include "calc/number_text.h"
#include "db/files/catalogue.h"
#include "dbtool/commands.h"
#include "dbtool/terminal_text.h"
#include "ranking/ranking_order.h"
#include "ranking/ranking_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

namespace zorvel::dbtool {

namespace {

// The words of a value of several numbers, separated by blanks or commas.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(" ,", start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) {
            words.push_back(text.substr(start, stop - start));
        }
        start = stop + 1;
    }
    return words;
}

// One of the steps the main window offers for a surface.
template <std::size_t N>
double StepOf(std::string_view surface, std::string_view text, const std::array<double, N>& steps) {
    const double value = NumberOption("--reflect", text, 0, 1);
    for (const double step : steps) {
        if (std::fabs(value - step) < 1e-9) {
            return step;
        }
    }
    std::string offered;
    for (const double step : steps) {
        offered += (offered.empty() ? "" : ", ") + FormatNumberExact(step);
    }
    throw UsageError("--reflect: the " + std::string(surface) + " reflectance " + Quoted(text) +
                     " is not one of " + offered);
}

const Option RankOptions[] = {
    {"--size", "L W H", "the room's length, width and height, m (required)",
     [](Arguments& arguments, std::string_view value) {
         const std::vector<std::string_view> words = Words(value);
         if (words.size() != 3) {
             throw UsageError("--size: " + Quoted(value) + " is not three numbers L W H");
         }
         arguments.rank.size = {NumberOption("--size", words[0], 0.1, 10000),
                                NumberOption("--size", words[1], 0.1, 10000),
                                NumberOption("--size", words[2], 0.6, 1000)};
     }},
    {"--plane", "M", "the working plane above the floor, m (default 0.8)",
     [](Arguments& arguments, std::string_view value) {
         arguments.rank.plane = NumberOption("--plane", value, 0, 1000);
     }},
    {"--reflect", "C,W,F",
     "ceiling, walls and floor reflectances as the program offers\n"
     "them: 0.3|0.5|0.7, 0.1|0.3|0.5, 0.1|0.3 (default 0.7,0.5,0.3)",
     [](Arguments& arguments, std::string_view value) {
         const std::vector<std::string_view> words = Words(value);
         if (words.size() != 3) {
             throw UsageError("--reflect: " + Quoted(value) + " is not three reflectances C,W,F");
         }
         arguments.rank.reflectances = {StepOf("ceiling", words[0], CeilingSteps),
                                        StepOf("wall", words[1], WallSteps),
                                        StepOf("floor", words[2], FloorSteps)};
     }},
    {"--lux", "E", "the required illuminance, lx (default: the room type's, else 500)",
     [](Arguments& arguments, std::string_view value) {
         arguments.rank.lux = NumberOption("--lux", value, 1, 100000);
     }},
    {"--norms", "ru|en", "Russian (minimum) or European (average) norms (default ru)",
     [](Arguments& arguments, std::string_view value) {
         if (value != "ru" && value != "en") {
             throw UsageError("--norms: " + Quoted(value) + " is neither ru nor en");
         }
         arguments.rank.european = value == "en";
     }},
    {"--room-type", "N", "the room type's position in the program's list, 1 to 14",
     [](Arguments& arguments, std::string_view value) {
         arguments.rank.roomTypePosition =
             static_cast<int>(
                 NumberOption("--room-type", value, 1, static_cast<double>(RoomTypeNorms.size()))) -
             1;
         if (std::to_string(arguments.rank.roomTypePosition + 1) != value) {
             throw UsageError("--room-type: " + Quoted(value) + " is not a whole number");
         }
     }},
    {"--kz", "K", "the safety factor: 1|1.1|1.25|1.4|1.5 (default: the norms')",
     [](Arguments& arguments, std::string_view value) {
         if (std::find(SafetyFactorChoices.begin(), SafetyFactorChoices.end(), value) ==
             SafetyFactorChoices.end()) {
             throw UsageError("--kz: " + Quoted(value) + " is not one of 1, 1.1, 1.25, 1.4, 1.5");
         }
         arguments.rank.safetyFactor = ParseNumber(value);
     }},
    {"--csv", "", "comma-separated: a header line, then one line per row",
     [](Arguments& arguments, std::string_view) { arguments.csv = true; }},
};

// The room as the main window would have it after the same choices, in the order it makes
// them: the dimensions, the reflectances, the norms with their safety factor, the room type,
// the illuminance typed, the safety factor chosen.
ranking::RankingRoom RoomOf(const RankArguments& rank) {
    if (!rank.size) {
        throw std::runtime_error("rank needs the room's size: --size L W H");
    }
    const auto [length, width, height] = *rank.size;
    if (rank.plane > height - 0.5) {
        throw std::runtime_error("rank: the working plane must lie at least 0.5 m below the "
                                 "ceiling");
    }
    ranking::RankingRoom room;
    LightingDesign& design = room.design;
    std::string refused;
    design.ComputeRoomIndex(length, width, height, rank.plane,
                            [&](const std::string&, const std::string& text) { refused = text; });
    if (!design.RoomIndex) {
        throw std::runtime_error("rank: the room has no room index");
    }
    design.SetReflectances({rank.reflectances[0], rank.reflectances[1], rank.reflectances[2]});
    const NormChoice norms = design.ChooseNormSystem(rank.european ? EuropeanNorms : RussianNorms);
    design.SetSafetyFactor(
        ParseNumber(SafetyFactorChoices[static_cast<std::size_t>(norms.safetyFactorPosition)]));
    room.roomTypePosition = rank.roomTypePosition;
    design.ChooseRoomType(rank.roomTypePosition);
    if (rank.lux) {
        design.SetIlluminance(*rank.lux);
    }
    if (rank.safetyFactor) {
        design.SetSafetyFactor(*rank.safetyFactor);
    }
    return room;
}

// `value` rounded half away from zero to `decimals` digits, with a period, as the design
// window rounds its figures.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return FormatNumberFixed(std::round(value * scale) / scale + 0.0, decimals, ".");
}

struct RowFigures {
    std::string count, rows, perRow, lux, uniformity, glare, watts, perArea, per100;
};

RowFigures FiguresOf(const ranking::RankingRow& row) {
    RowFigures f;
    if (row.count > 0) {
        f.count = FormatNumberExact(row.count);
    }
    if (!row.design) {
        return f;
    }
    const design::RoomDesign& d = *row.design;
    if (d.layoutStatus == design::LayoutStatus::LaidOut) {
        f.rows = std::to_string(d.arrangement.rows);
        f.perRow = std::to_string(d.arrangement.perRow);
        f.lux = Fixed(d.placedIlluminance, std::fabs(d.placedIlluminance) < 10 ? 1 : 0);
    }
    if (d.pointCheck) {
        f.uniformity = Fixed(d.pointCheck->uniformity, 2);
    }
    if (d.glare) {
        f.glare = Fixed(std::max(d.glare->alongLength, d.glare->acrossLength), 1);
    }
    if (d.power) {
        f.watts = Fixed(d.power->watts, 0);
        f.perArea = Fixed(d.power->wattsPerSquareMetre, 1);
        if (d.power->wattsPerSquareMetrePer100Lux) {
            f.per100 = Fixed(*d.power->wattsPerSquareMetrePer100Lux, 2);
        }
    }
    return f;
}

std::string Joined(const std::vector<text::Bilingual>& names) {
    std::string text;
    for (const text::Bilingual& name : names) {
        text += (text.empty() ? "" : ", ") + name.english;
    }
    return text;
}

const char* MarkWord(ranking::Mark mark) {
    switch (mark) {
    case ranking::Mark::Meets:
        return "meets";
    case ranking::Mark::Unchecked:
        return "unchecked";
    case ranking::Mark::Fails:
        return "fails";
    case ranking::Mark::Broken:
        return "broken";
    }
    return "";
}

// What the mark stands on: the figures that fail, those not computed, and any problem.
std::string DetailOf(const ranking::RankingRow& row) {
    std::string detail;
    const auto add = [&](const std::string& part) {
        if (!part.empty()) {
            detail += (detail.empty() ? "" : "; ") + part;
        }
    };
    if (!row.failing.empty()) {
        add("fails: " + Joined(row.failing));
    }
    if (!row.unchecked.empty()) {
        add("not checked: " + Joined(row.unchecked) +
            (row.hasPhotometry ? "" : " (no photometric file)"));
    }
    add(row.problem.english);
    return detail;
}

std::string Csv(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

void WriteCsv(std::ostream& out, const std::vector<ranking::RankingRow>& rows) {
    out << "rank,type,name,lamp,lamps_per_luminaire,count,rows,per_row,illuminance_lx,u0,ugr,"
           "watts,w_per_m2,w_per_m2_per_100_lx,mark,detail\n";
    int rank = 0;
    for (const ranking::RankingRow& row : rows) {
        const RowFigures f = FiguresOf(row);
        out << ++rank << ',' << row.typePosition + 1 << ',' << Csv(TerminalText(row.typeName))
            << ',' << Csv(TerminalText(row.lampName)) << ','
            << (row.lampsPerLuminaire > 0 ? std::to_string(row.lampsPerLuminaire) : "") << ','
            << f.count << ',' << f.rows << ',' << f.perRow << ',' << f.lux << ',' << f.uniformity
            << ',' << f.glare << ',' << f.watts << ',' << f.perArea << ',' << f.per100 << ','
            << MarkWord(row.mark) << ',' << Csv(TerminalText(DetailOf(row))) << '\n';
    }
}

// "1. meets | 6. Светодиодная панель 600x600 | 2 x Светодиодный модуль 36 Вт | 15 = 3 x 5 |
// Emin 312 lx | U0 0.62 | UGR 18.3 | 1080 W, 11.3 W/m2, 3.62 W/m2/100 lx".
void WriteText(std::ostream& out, const std::vector<ranking::RankingRow>& rows, bool european) {
    int rank = 0;
    for (const ranking::RankingRow& row : rows) {
        const RowFigures f = FiguresOf(row);
        std::string line = std::to_string(++rank) + ". " + MarkWord(row.mark) + " | " +
                           std::to_string(row.typePosition + 1) + ". " + TerminalText(row.typeName);
        if (row.lampsPerLuminaire > 0) {
            line +=
                " | " + std::to_string(row.lampsPerLuminaire) + " x " + TerminalText(row.lampName);
        }
        if (!f.count.empty()) {
            line += " | " + f.count;
            if (!f.rows.empty()) {
                line += " = " + f.rows + " x " + f.perRow;
            }
        }
        if (!f.lux.empty()) {
            line += std::string(" | ") + (european ? "Eavg " : "Emin ") + f.lux + " lx";
        }
        if (!f.uniformity.empty()) {
            line += " | U0 " + f.uniformity;
        }
        if (!f.glare.empty()) {
            line += " | UGR " + f.glare;
        }
        if (!f.watts.empty()) {
            line += " | " + f.watts + " W, " + f.perArea + " W/m2";
            if (!f.per100.empty()) {
                line += ", " + f.per100 + " W/m2/100 lx";
            }
        }
        const std::string detail = DetailOf(row);
        if (!detail.empty()) {
            line += " | " + TerminalText(detail);
        }
        out << line << '\n';
    }
}

int RunRank(const CommandContext& context) {
    const RankArguments& rank = context.arguments.rank;
    const auto folder = DatabaseFolder(context);
    ranking::RankingRequest request{folder, LoadCatalogue(folder), RoomOf(rank)};
    const std::vector<ranking::RankingRow> rows =
        ranking::RankCatalogue(std::move(request), std::make_shared<ranking::PhotometryStore>());
    if (context.arguments.csv) {
        WriteCsv(context.out, rows);
    } else {
        WriteText(context.out, rows, rank.european);
    }
    return 0;
}

} // namespace

const Command RankCommand{
    .name = "rank",
    .operand = Operand::None,
    .takesFolder = true,
    .help = "every type of the database with each of its lamps and 1, 2 or 4\n"
            "lamps per luminaire designed for the room as the program does:\n"
            "the count, the arrangement, the illuminance, U0, UGR and the\n"
            "power, marked against the limits; those meeting every limit\n"
            "first, the least power first",
    .options = RankOptions,
    .run = RunRank,
};

} // namespace zorvel::dbtool
