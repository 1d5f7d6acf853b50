#include "dbtool/commands.h"

#include <array>

namespace zorvel::dbtool {

std::span<const Command* const> CommandTable() {
    static const auto table = std::to_array<const Command*>(
        {&CheckCommand, &ListCommand, &ShowCommand, &ImportCommand, &RemoveCommand, &RenameCommand,
         &CuCommand, &UgrCommand, &RoomCommand, &RankCommand, &InitCommand, &HelpCommand,
         &VersionCommand});
    return table;
}

const Command* FindCommand(std::string_view name) {
    for (const Command* command : CommandTable()) {
        if (command->name == name) {
            return command;
        }
    }
    return nullptr;
}

} // namespace zorvel::dbtool
