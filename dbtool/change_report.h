#pragma once

#include "db/bundled/follow_before_change.h"
#include "db/database.h"
#include "dbtool/commands.h"
#include "text/bilingual.h"

#include <vector>

namespace zorvel::dbtool {

// What a change did before its own work, as the command line tells it: the bundled types
// brought up to date first, and what the change found and set aside (a journal that could not
// be completed), one line each, naming the file.
void PrintBundledUpdated(const CommandContext& context, const Database& database,
                         const FollowedPlace& place);
void PrintNotices(const CommandContext& context, const std::vector<text::Bilingual>& notices);

} // namespace zorvel::dbtool
