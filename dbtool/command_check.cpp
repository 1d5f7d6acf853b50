#include "db/check/database_check.h"
#include "db/check/unused_files.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/photometric_file_reader.h"
#include "dbtool/picture_check.h"
#include "dbtool/terminal_text.h"

#include <algorithm>

namespace zorvel::dbtool {

namespace {

// Every problem of the database, one line each on the standard output ("FILE: field N:
// reason", "FILE: line N: reason" for a kept photometric file, or "FILE: reason" for a whole
// file); nothing at all for a sound database. Kept photometric files are read with the
// photometry library. Pictures are also decoded as the program loads them, beyond the
// database check's look at their first bytes; a picture that check has already named is not
// named twice. The status says whether there was any problem. Files in Dbase that no type
// uses follow, one line each, but leave the status alone: they do no harm.
int RunCheck(const CommandContext& context) {
    const auto folder = DatabaseFolder(context);
    std::vector<DatabaseProblem> problems = CheckDatabase(folder, ReadKeptPhotometricFile);
    const std::size_t checked = problems.size();
    for (auto& picture : UndecodablePictures(folder)) {
        const bool named = std::any_of(
            problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(checked),
            [&](const DatabaseProblem& problem) { return problem.file == picture.file; });
        if (!named) {
            problems.push_back(std::move(picture));
        }
    }
    for (const auto& problem : problems) {
        context.out << TerminalText(problem.Text()) << '\n';
    }
    for (const auto& unused : UnusedFiles(folder)) {
        context.out << TerminalText(unused.Text()) << '\n';
    }
    return problems.empty() ? 0 : 1;
}

} // namespace

const Command CheckCommand{
    .name = "check",
    .operand = Operand::None,
    .takesFolder = true,
    .help = Marked("report every problem of the database, one per line as\n"
                   "FILE: field N: reason; exit status 1 when there is any"),
    .options = {},
    .run = RunCheck,
};

} // namespace zorvel::dbtool
