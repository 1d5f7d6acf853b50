#include "db/change/database_rename.h"
#include "db/files/catalogue.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"

namespace zorvel::dbtool {

namespace {

// The new name is stored as typed; the database refuses what its catalogue cannot hold.
int RunRename(const CommandContext& context) {
    const Arguments& arguments = context.arguments;
    if (arguments.text.empty()) {
        throw UsageError(Tr("rename: the new name is empty"));
    }
    const auto folder = DatabaseToChange(context, ChangeTarget::Existing);
    const auto position = static_cast<std::size_t>(arguments.position);
    RenameLuminaireType(folder, position - 1, arguments.text);
    context.out << Fill(Tr("renamed type %1: %2"),
                        {std::to_string(position), TerminalText(arguments.text)})
                << '\n';
    return 0;
}

} // namespace

const Command RenameCommand{
    .name = "rename",
    .operand = Operand::PositionAndText,
    .takesFolder = true,
    .help = Marked("give type N (from 1) the name TEXT"),
    .options = {},
    .run = RunRename,
};

} // namespace zorvel::dbtool
