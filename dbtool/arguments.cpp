#include "dbtool/arguments.h"

#include "text/path_text.h"
#include "text/strict_number.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

namespace zorvel::dbtool {

namespace {

struct CommandShape {
    std::string_view word;
    Command command;
    int minPositional; // positional arguments besides options
    int maxPositional;
    std::vector<std::string_view> options;
};

const std::array<CommandShape, 7>& CommandShapes() {
    static const std::array<CommandShape, 7> shapes{{
        {"check", Command::Check, 0, 1, {}},
        {"list", Command::List, 0, 1, {}},
        {"show", Command::Show, 1, 2, {}},
        {"import", Command::Import, 1, 2, {"--name", "--ratio", "--method"}},
        {"cu", Command::Cu, 1, 1, {"--floor", "--csv"}},
        {"init", Command::Init, 0, 1, {}},
        {"ugr", Command::Ugr, 1, 1, {"--spacing", "--csv"}},
    }};
    return shapes;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A bound as a person writes it: 1, 10, 0.9.
std::string BoundText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

double NumberIn(std::string_view option, std::string_view text, double low, double high) {
    const auto value = text::ParseStrictNumber(text);
    if (!value) {
        const bool comma = text.find(',') != std::string_view::npos;
        throw UsageError(std::string(option) + ": " + Quoted(text) + " is not a number" +
                         (comma ? " (write the decimal point as a period)" : ""));
    }
    if (*value < low || *value > high) {
        throw UsageError(std::string(option) + ": " + Quoted(text) + " is outside " +
                         BoundText(low) + " to " + BoundText(high));
    }
    return *value;
}

photometry::DirectRatioMethod MethodFrom(std::string_view text) {
    if (text == "fluxcode") {
        return photometry::DirectRatioMethod::FluxCode;
    }
    if (text == "lm57") {
        return photometry::DirectRatioMethod::Lm57;
    }
    throw UsageError("--method: " + Quoted(text) + " is neither fluxcode nor lm57");
}

// The UGR table's luminaire spacing over H: catalogues' 0.25 or CIE 190's 1.
double SpacingFrom(std::string_view text) {
    if (text == "0.25") {
        return 0.25;
    }
    if (text == "1") {
        return 1.0;
    }
    throw UsageError("--spacing: " + Quoted(text) + " is neither 0.25 nor 1");
}

void ApplyOption(Arguments& result, std::string_view option, std::string_view value) {
    if (option == "--name") {
        if (value.empty()) {
            throw UsageError("--name: the name is empty");
        }
        result.name = std::string(value);
    } else if (option == "--ratio") {
        result.avgToMinRatio = NumberIn(option, value, MinAvgToMinRatio, MaxAvgToMinRatio);
    } else if (option == "--method") {
        result.method = MethodFrom(value);
    } else if (option == "--spacing") {
        result.ugrSpacing = SpacingFrom(value);
    } else if (option == "--floor") {
        result.floorReflectance = NumberIn(option, value, MinFloorReflectance, MaxFloorReflectance);
    }
}

} // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            break;
        }
        if (arg == "--help" || arg == "-h") {
            return Arguments{};
        }
        if (arg == "--version") {
            Arguments version;
            version.command = Command::Version;
            return version;
        }
    }
    if (args.empty()) {
        throw UsageError("no command given", true);
    }
    const auto& shapes = CommandShapes();
    const auto shape = std::find_if(shapes.begin(), shapes.end(),
                                    [&](const CommandShape& s) { return s.word == args[0]; });
    if (shape == shapes.end()) {
        throw UsageError("unknown command " + Quoted(args[0]), true);
    }

    Arguments result;
    result.command = shape->command;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const auto equals = arg.find('=');
        const std::string_view option = arg.substr(0, equals);
        if (std::find(shape->options.begin(), shape->options.end(), option) ==
            shape->options.end()) {
            throw UsageError("unknown option " + Quoted(option) + " for " + args[0], true);
        }
        if (option == "--csv") {
            if (equals != std::string_view::npos) {
                throw UsageError("--csv takes no value");
            }
            result.csv = true;
            continue;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            throw UsageError(std::string(option) + " needs a value");
        }
        ApplyOption(result, option, value);
    }

    const int count = static_cast<int>(positional.size());
    if (count < shape->minPositional) {
        throw UsageError(args[0] + (result.command == Command::Show
                                        ? std::string(" needs the type's position")
                                        : std::string(" needs a photometric file")));
    }
    if (count > shape->maxPositional) {
        throw UsageError("too many arguments for " + args[0] + ": " +
                         Quoted(positional[static_cast<std::size_t>(shape->maxPositional)]));
    }
    std::size_t next = 0;
    if (result.command == Command::Show) {
        const auto position = text::ParsePositiveWhole(positional[next]);
        if (!position) {
            throw UsageError("show: " + Quoted(positional[next]) +
                             " is not a position (a whole number from 1)");
        }
        result.position = *position;
        ++next;
    } else if (result.command == Command::Import || result.command == Command::Cu ||
               result.command == Command::Ugr) {
        result.photometricFile = text::PathFrom(positional[next]);
        ++next;
    }
    if (next < positional.size()) {
        result.folder = text::PathFrom(positional[next]);
    }
    return result;
}

} // namespace zorvel::dbtool
