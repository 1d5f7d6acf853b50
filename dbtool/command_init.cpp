#include "db/database_copy.h"
#include "db/database_error.h"
#include "dbtool/commands.h"
#include "dbtool/terminal_text.h"

namespace zorvel::dbtool {

// Makes DIR a database of the user's own from the bundled one: its catalogue copied, links to
// the bundled files and help.
int RunInit(const CommandContext& context) {
    const auto folder = DatabaseFolder(context);
    const auto bundled = BundledDatabaseFolder(context.environment);
    CopyBundledDatabase(bundled, folder);
    context.out << "made the database " << TerminalText(PathText(folder))
                << " from the bundled one " << TerminalText(PathText(bundled)) << '\n';
    return 0;
}

} // namespace zorvel::dbtool
