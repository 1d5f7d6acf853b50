#pragma once

// What the tests of interrupted database changes share: a child process killed at a given file
// step, and what the check finds afterwards.

#include "db/change/file_steps.h"
#include "db/check/database_check.h"
#include "db/check/unused_files.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zorvel::test {

// Problems of the check and files no type uses, one line each; empty for a clean database.
inline std::string Findings(const std::filesystem::path& folder) {
    std::string text;
    for (const auto& found : CheckDatabase(folder)) {
        text += found.Text() + "\n";
    }
    for (const auto& found : UnusedFiles(folder)) {
        text += found.Text() + "\n";
    }
    return text;
}

// Runs `change` in a child process that the step seam kills at file step `step`, as a kill or
// a power cut would stop it there. The child's exit status: FileStepKillStatus when it was
// killed at that step, 0 when the change ended first, 1 when it threw; -1 when the child could
// not be started or did not exit.
inline int ExitStatusKilledAtStep(long step, const std::function<void()>& change) {
    const pid_t child = fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        SetFileStepTrap({.killAt = step});
        try {
            change();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

} // namespace zorvel::test
