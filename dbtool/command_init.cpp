#include "db/database_copy.h"
#include "db/database_error.h"
#include "dbtool/commands.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

namespace zorvel::dbtool {

namespace {

// Copies the bundled database into DIR, which then holds a database of the user's own.
int RunInit(const CommandContext& context) {
    const auto folder = DatabaseFolder(context);
    const auto bundled = BundledDatabaseFolder(context.environment);
    CopyBundledDatabase(bundled, folder);
    context.out << "copied the bundled database " << TerminalText(text::PathText(bundled))
                << " into " << TerminalText(text::PathText(folder)) << '\n';
    return 0;
}

} // namespace

const Command InitCommand{
    .name = "init",
    .operand = Operand::None,
    .takesFolder = true,
    .help = "copy the bundled database into DIR to extend it",
    .options = {},
    .run = RunInit,
};

} // namespace zorvel::dbtool
