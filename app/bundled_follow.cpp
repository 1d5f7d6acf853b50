#include "app/bundled_follow.h"

#include "db/bundled_sync.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#ifndef ZORVEL_INSTALLED_DATABASE
#error "ZORVEL_INSTALLED_DATABASE must name the installed data folder"
#endif

namespace zorvel {

namespace {

// A start never waits long for a change that zorvel-db is making.
constexpr std::chrono::milliseconds StartLockWait{1'000};

std::filesystem::path BundledFolder() {
    const char* variable = std::getenv("ZORVEL_BUNDLED_DATABASE");
    const std::string utf8 =
        variable != nullptr && *variable != '\0' ? variable : ZORVEL_INSTALLED_DATABASE;
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

} // namespace

void FollowBundledDatabase() noexcept {
    try {
        const std::filesystem::path here = ".";
        if (FollowsBundled(here)) {
            SyncWithBundled(here, BundledFolder(), StartLockWait);
        }
    } catch (const std::exception&) {
        // Started as it is; see above.
    }
}

} // namespace zorvel
