#include "dbtool/arguments.h"

#include "dbtool/commands.h"
#include "text/path_text.h"
#include "text/strict_number.h"

#include <algorithm>
#include <cctype>
#include <span>
#include <sstream>

namespace zorvel::dbtool {

namespace {

// A bound as a person writes it: 1, 10, 0.9.
std::string BoundText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The command named by the first argument; the program's options are not commands to type.
const Command& CommandNamed(const std::string& word) {
    const Command* command = word.starts_with('-') ? nullptr : FindCommand(word);
    if (command == nullptr) {
        throw UsageError("unknown command " + Quoted(word), true);
    }
    return *command;
}

const Option& OptionOf(const Command& command, std::string_view name) {
    const auto option = std::find_if(command.options.begin(), command.options.end(),
                                     [&](const Option& o) { return o.name == name; });
    if (option == command.options.end()) {
        throw UsageError("unknown option " + Quoted(name) + " for " + std::string(command.name),
                         true);
    }
    return *option;
}

// How many words an option's value is: one per word of its name in the usage ("L W H": 3).
std::size_t ValueWords(const Option& option) {
    return 1 + static_cast<std::size_t>(std::count(option.value.begin(), option.value.end(), ' '));
}

int PositionOperand(const Command& command, std::string_view word) {
    const auto position = text::ParsePositiveWhole(word);
    if (!position) {
        throw UsageError(std::string(command.name) + ": " + Quoted(word) +
                         " is not a position (a whole number from 1)");
    }
    return *position;
}

bool NamesPhotometricFile(std::string_view word) {
    if (word.size() < 4) {
        return false;
    }
    std::string extension(word.substr(word.size() - 4));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ldt" || extension == ".ies";
}

// How many of the positional arguments are the command's operands; the rest, at most one, is
// DIR.
std::size_t OperandCount(const Command& command, const std::vector<std::string_view>& positional) {
    switch (command.operand) {
    case Operand::None:
        return 0;
    case Operand::Position:
    case Operand::PhotometricFile:
        return 1;
    case Operand::PositionAndText:
        return 2;
    case Operand::PhotometricFiles:
        return positional.size() >= 2 && !NamesPhotometricFile(positional.back())
                   ? positional.size() - 1
                   : positional.size();
    }
    return 0;
}

std::string MissingOperand(const Command& command) {
    switch (command.operand) {
    case Operand::Position:
        return " needs the type's position";
    case Operand::PositionAndText:
        return " needs the type's position and the new name";
    default:
        return " needs a photometric file";
    }
}

// The operands before DIR.
void ApplyOperands(Arguments& result, const Command& command,
                   std::span<const std::string_view> operands) {
    switch (command.operand) {
    case Operand::None:
        break;
    case Operand::Position:
        result.position = PositionOperand(command, operands[0]);
        break;
    case Operand::PositionAndText:
        result.position = PositionOperand(command, operands[0]);
        result.text = std::string(operands[1]);
        break;
    case Operand::PhotometricFile:
        result.photometricFile = text::PathFrom(operands[0]);
        break;
    case Operand::PhotometricFiles:
        for (const std::string_view file : operands) {
            result.photometricFiles.push_back(text::PathFrom(file));
        }
        break;
    }
}

} // namespace

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

double NumberOption(std::string_view option, std::string_view text, double low, double high) {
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

Arguments ParseArguments(const std::vector<std::string>& args) {
    for (const auto& arg : args) {
        if (arg == "--") {
            break;
        }
        const Command* programOption = FindCommand(arg == "-h" ? "--help" : arg);
        if (programOption != nullptr && arg.starts_with('-')) {
            Arguments result;
            result.command = programOption;
            return result;
        }
    }
    if (args.empty()) {
        throw UsageError("no command given", true);
    }
    const Command& command = CommandNamed(args[0]);

    Arguments result;
    result.command = &command;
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
        const Option& option = OptionOf(command, arg.substr(0, equals));
        std::string_view value;
        std::string joined;
        if (option.value.empty()) {
            if (equals != std::string_view::npos) {
                throw UsageError(std::string(option.name) + " takes no value");
            }
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
        } else if (i + ValueWords(option) < args.size()) {
            // An option of several values ("--size L W H") takes that many words, joined.
            joined = args[++i];
            for (std::size_t word = 1; word < ValueWords(option); ++word) {
                joined += ' ' + args[++i];
            }
            value = joined;
        } else {
            throw UsageError(std::string(option.name) + " needs " +
                             (ValueWords(option) > 1
                                  ? std::to_string(ValueWords(option)) + " values"
                                  : std::string("a value")));
        }
        option.apply(result, value);
    }

    const std::size_t needed = command.operand == Operand::None              ? 0
                               : command.operand == Operand::PositionAndText ? 2
                                                                             : 1;
    if (positional.size() < needed) {
        throw UsageError(args[0] + MissingOperand(command));
    }
    const std::size_t operands = OperandCount(command, positional);
    if (command.operand == Operand::PhotometricFiles && operands > 1) {
        for (std::size_t i = 0; i < operands; ++i) {
            if (!NamesPhotometricFile(positional[i])) {
                throw UsageError("too many arguments for " + args[0] + ": " +
                                 Quoted(positional[i]) +
                                 " is no .ldt or .ies file, and only the last argument may be DIR");
            }
        }
    }
    const std::size_t most = operands + (command.takesFolder ? 1 : 0);
    if (positional.size() > most) {
        throw UsageError("too many arguments for " + args[0] + ": " + Quoted(positional[most]));
    }
    ApplyOperands(result, command, std::span(positional).first(operands));
    if (positional.size() > operands) {
        result.folder = text::PathFrom(positional[operands]);
    }
    return result;
}

} // namespace zorvel::dbtool
