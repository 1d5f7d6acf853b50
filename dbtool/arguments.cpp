#include "dbtool/arguments.h"

#include "dbtool/commands.h"
#include "dbtool/message_text.h"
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
        throw UsageError(Fill(Tr("unknown command %1"), {Quoted(word)}), true);
    }
    return *command;
}

const Option& OptionOf(const Command& command, std::string_view name) {
    const auto option = std::find_if(command.options.begin(), command.options.end(),
                                     [&](const Option& o) { return o.name == name; });
    if (option == command.options.end()) {
        throw UsageError(
            Fill(Tr("unknown option %1 for %2"), {Quoted(name), std::string(command.name)}), true);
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
        throw UsageError(Fill(Tr("%1: %2 is not a position (a whole number from 1)"),
                              {std::string(command.name), Quoted(word)}));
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
        return Fill(Tr("%1 needs the type's position"), {std::string(command.name)});
    case Operand::PositionAndText:
        return Fill(Tr("%1 needs the type's position and the new name"),
                    {std::string(command.name)});
    default:
        return Fill(Tr("%1 needs a photometric file"), {std::string(command.name)});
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
        if (operands[1].empty()) {
            throw UsageError(std::string(command.name) + ": the new name is empty");
        }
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
        throw UsageError(
            Fill(comma ? Tr("%1: %2 is not a number (write the decimal point as a period)")
                       : Tr("%1: %2 is not a number"),
                 {std::string(option), Quoted(text)}));
    }
    if (*value < low || *value > high) {
        throw UsageError(Fill(Tr("%1: %2 is outside %3 to %4"), {std::string(option), Quoted(text),
                                                                 BoundText(low), BoundText(high)}));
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
        throw UsageError(Tr("no command given"), true);
    }
    const Command& command = CommandNamed(args[0]);

    Arguments result;
    result.command = &command;
    std::vector<std::string_view> positional;
    bool optionsEnded = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // "-1" is a (wrong) number, not an option: its operand's check words the error.
        const bool negativeNumber = arg.size() >= 2 && arg[0] == '-' &&
                                    std::isdigit(static_cast<unsigned char>(arg[1])) != 0;
        if (optionsEnded || arg.size() < 2 || arg[0] != '-' || negativeNumber) {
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
                throw UsageError(Fill(Tr("%1 takes no value"), {std::string(option.name)}));
            }
        } else if (equals != std::string_view::npos && ValueWords(option) > 1 &&
                   arg.find(',', equals) == std::string_view::npos) {
            // "--size=L W H": the first value after "=", the others as the next words.
            joined = arg.substr(equals + 1);
            for (std::size_t word = 1; word < ValueWords(option); ++word) {
                if (i + 1 >= args.size()) {
                    throw UsageError(
                        Fill(Tr("%1 needs %2 values"),
                             {std::string(option.name), std::to_string(ValueWords(option))}));
                }
                joined += ' ' + args[++i];
            }
            value = joined;
        } else if (equals != std::string_view::npos) {
            value = arg.substr(equals + 1); // one word, or "--size=12,8,3.2"
        } else if (i + ValueWords(option) < args.size()) {
            // An option of several values ("--size L W H") takes that many words, joined.
            joined = args[++i];
            for (std::size_t word = 1; word < ValueWords(option); ++word) {
                joined += ' ' + args[++i];
            }
            value = joined;
        } else {
            throw UsageError(
                ValueWords(option) > 1
                    ? Fill(Tr("%1 needs %2 values"),
                           {std::string(option.name), std::to_string(ValueWords(option))})
                    : Fill(Tr("%1 needs a value"), {std::string(option.name)}));
        }
        option.apply(result, value);
    }

    const std::size_t needed = command.operand == Operand::None              ? 0
                               : command.operand == Operand::PositionAndText ? 2
                                                                             : 1;
    if (positional.size() < needed) {
        throw UsageError(MissingOperand(command));
    }
    const std::size_t operands = OperandCount(command, positional);
    if (command.operand == Operand::PhotometricFiles && operands > 1) {
        for (std::size_t i = 0; i < operands; ++i) {
            if (!NamesPhotometricFile(positional[i])) {
                throw UsageError(Fill(Tr("too many arguments for %1: %2 is no .ldt or .ies file, "
                                         "and only the last argument may be DIR"),
                                      {args[0], Quoted(positional[i])}));
            }
        }
    }
    const std::size_t most = operands + (command.takesFolder ? 1 : 0);
    if (positional.size() > most) {
        throw UsageError(
            Fill(Tr("too many arguments for %1: %2"), {args[0], Quoted(positional[most])}));
    }
    ApplyOperands(result, command, std::span(positional).first(operands));
    if (positional.size() > operands) {
        result.folder = text::PathFrom(positional[operands]);
    }
    return result;
}

} // namespace zorvel::dbtool
