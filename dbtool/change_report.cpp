#include "dbtool/change_report.h"

#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

namespace zorvel::dbtool {

void PrintBundledUpdated(const CommandContext& context, const Database& database,
                         const FollowedPlace& place) {
    if (place.bundledUpdated) {
        context.out << Fill(Tr("brought the bundled types of %1 up to date"),
                            {TerminalText(text::PathText(database.folder))})
                    << '\n';
    }
}

void PrintNotices(const CommandContext& context, const std::vector<text::Bilingual>& notices) {
    for (const text::Bilingual& notice : notices) {
        context.out << Tr("note:") << ' '
                    << TerminalText(RussianMessages() ? notice.russian : notice.english) << '\n';
    }
}

} // namespace zorvel::dbtool
