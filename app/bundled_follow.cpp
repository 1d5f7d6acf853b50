#include "app/bundled_follow.h"

#include "db/bundled/bundled_sync.h"
#include "db/bundled/database_location.h"

#include <chrono>
#include <exception>
#include <filesystem>

namespace zorvel {

namespace {

// A start never waits long for a change that zorvel-db is making.
constexpr std::chrono::milliseconds StartLockWait{1'000};

} // namespace

void FollowBundledDatabase(Database database) noexcept {
    try {
        database.lockWait = StartLockWait;
        FollowBundled(database);
    } catch (const std::exception&) {
        // Started as it is; see above.
    }
}

} // namespace zorvel
