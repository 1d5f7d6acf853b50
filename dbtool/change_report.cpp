#include "dbtool/change_report.h"

#include "dbtool/terminal_text.h"
#include "text/path_text.h"

namespace zorvel::dbtool {

void PrintBundledUpdated(const CommandContext& context, const Database& database,
                         const FollowedPlace& place) {
    if (place.bundledUpdated) {
        context.out << "brought the bundled types of "
                    << TerminalText(text::PathText(database.folder)) << " up to date\n";
    }
}

void PrintNotices(const CommandContext& context, const std::vector<text::Bilingual>& notices) {
    for (const text::Bilingual& notice : notices) {
        context.out << "note: " << TerminalText(notice.english) << '\n';
    }
}

} // namespace zorvel::dbtool
