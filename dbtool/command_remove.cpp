#include "db/bundled/database_location.h"
#include "db/bundled/follow_before_change.h"
#include "db/change/database_remove.h"
#include "db/files/catalogue.h"
#include "dbtool/change_report.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

namespace zorvel::dbtool {

namespace {

const Option RemoveOptions[] = {
    {"--expect", "TEXT",
     Marked("remove type N only when it is named TEXT: the numbers\nmove up after each removal, "
            "and another program\nmay have changed the list since you looked at it"),
     [](Arguments& arguments, std::string_view value) {
         arguments.expectedName = std::string(value);
     }},
};

// A database that follows the bundled one is brought up to date first, as every change does;
// type N is the one the list showed before. The removal reads the catalogue under the
// database's lock, checks the expected name there, and reports what went: the type's entry and
// the files that no other type uses.
int RunRemove(const CommandContext& context) {
    const Database database{DatabaseToChange(context, ChangeTarget::Existing),
                            BundledDatabaseFolder(context.environment)};
    const auto position = static_cast<std::size_t>(context.arguments.position);
    const FollowedPlace place = FollowBundledBeforeChange(database, position - 1);
    PrintNotices(context, place.notices);
    PrintBundledUpdated(context, database, place);
    const RemovedLuminaireType removed =
        RemoveLuminaireType(database.folder, place.position, context.arguments.expectedName);
    PrintNotices(context, removed.notices);
    context.out << Fill(Tr("removed type %1: %2"),
                        {std::to_string(place.position + 1), TerminalText(removed.row.DisplayName)})
                << '\n'
                << Tr("files deleted:");
    for (const std::string& file : removed.removedFiles) {
        context.out << ' ' << TerminalText(std::string(DatabaseFolderName) + "/" + file);
    }
    if (removed.removedFiles.empty()) {
        context.out << ' ' << Tr("none (other types use them)");
    }
    context.out << '\n' << Tr("the types after it are now numbered one less") << '\n';
    return 0;
}

} // namespace

const Command RemoveCommand{
    .name = "remove",
    .operand = Operand::Position,
    .takesFolder = true,
    .help = Marked("remove type N (from 1) and its files that no other\ntype uses"),
    .options = RemoveOptions,
    .run = RunRemove,
};

} // namespace zorvel::dbtool
