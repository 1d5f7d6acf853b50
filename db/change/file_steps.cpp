#include "db/change/file_steps.h"

#include "db/files/database_error.h"
#include "text/path_text.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace zorvel {

namespace {

std::atomic<long> stepsTaken{0};
std::atomic<long> failAt{0};
std::atomic<long> killAt{0};

} // namespace

void PassFileStep(const std::filesystem::path& file) {
    const long step = ++stepsTaken;
    if (step == killAt) {
        std::_Exit(FileStepKillStatus);
    }
    if (step == failAt) {
        throw DatabaseError(
            text::PathText(file), 0,
            text::SystemErrorText(std::make_error_code(std::errc::no_space_on_device)));
    }
}

void SetFileStepTrap(FileStepTrap trap) {
    failAt = trap.failAt;
    killAt = trap.killAt;
    stepsTaken = 0;
}

long FileStepsTaken() {
    return stepsTaken;
}

} // namespace zorvel
