#include "db/bundled/database_copy.h"
#include "db/files/database_error.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

namespace zorvel::dbtool {

namespace {

// Makes DIR a database of the user's own from the bundled one: its catalogue copied, links to
// the bundled files and help.
int RunInit(const CommandContext& context) {
    const auto folder = DatabaseToChange(context, ChangeTarget::MayBeCreated);
    const auto bundled = BundledDatabaseFolder(context.environment);
    CopyBundledDatabase(bundled, folder);
    context.out << Fill(Tr("made the database %1 from the bundled one %2"),
                        {TerminalText(text::PathText(folder)),
                         TerminalText(text::PathText(bundled))})
                << '\n';
    return 0;
}

} // namespace

const Command InitCommand{
    .name = "init",
    .operand = Operand::None,
    .takesFolder = true,
    .help = Marked("make DIR a database of the bundled types (linked, so they follow the package) "
                   "to extend it"),
    .options = {},
    .run = RunInit,
};

} // namespace zorvel::dbtool
