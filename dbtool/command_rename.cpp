#include "db/bundled/database_location.h"
#include "db/bundled/follow_before_change.h"
#include "db/change/database_rename.h"
#include "db/files/catalogue.h"
#include "dbtool/change_report.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"

namespace zorvel::dbtool {

namespace {

// A database that follows the bundled one is brought up to date first, as every change does;
// type N is the one the list showed before. The new name is stored as typed (an empty one is
// refused with the command line); the database refuses what its catalogue cannot hold.
int RunRename(const CommandContext& context) {
    const Arguments& arguments = context.arguments;
    if (arguments.text.empty()) {
        throw UsageError(Tr("rename: the new name is empty"));
    }
    const Database database{DatabaseToChange(context, ChangeTarget::Existing),
                            BundledDatabaseFolder(context.environment)};
    const auto position = static_cast<std::size_t>(arguments.position);
    const FollowedPlace place = FollowBundledBeforeChange(database, position - 1);
    PrintNotices(context, place.notices);
    PrintBundledUpdated(context, database, place);
    PrintNotices(context, RenameLuminaireType(database.folder, place.position, arguments.text));
    context.out << Fill(Tr("renamed type %1: %2"),
                        {std::to_string(place.position + 1), TerminalText(arguments.text)})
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
