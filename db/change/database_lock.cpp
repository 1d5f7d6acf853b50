#include "db/change/database_lock.h"

#include "db/files/database_error.h"
#include "db/files/database_text.h"
#include "text/path_text.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorvel {

namespace {

constexpr std::chrono::milliseconds PollInterval{50};

// Whether the open file `descriptor` is still the file at `path`: the holder before may have
// removed it between our open and our lock.
bool IsFileAt(int descriptor, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The lock file `file` cannot be used: `what` failed, for the system's `error`.
DatabaseError LockFileError(const std::filesystem::path& file, const text::Bilingual& what,
                            int error) {
    const text::Bilingual cause = text::SystemErrorText({error, std::generic_category()});
    const std::string name = text::PathText(file);
    return DatabaseError(text::Bilingual{name + ": " + what.english + " (" + cause.english + ")",
                                         "«" + name + "»: " + what.russian + ": " + cause.russian});
}

} // namespace

DatabaseLock::DatabaseLock(const std::filesystem::path& databaseFolder,
                           std::chrono::milliseconds wait)
    : file_(databaseFolder / LockFileName) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) {
            const int error = errno;
            throw LockFileError(
                file_, {"the lock file cannot be created", "файл блокировки не удаётся создать"},
                error);
        }
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            if (IsFileAt(descriptor, file_)) {
                descriptor_ = descriptor;
                return;
            }
            close(descriptor); // a removed file: lock the one there now
            continue;
        }
        const int error = errno;
        close(descriptor);
        if (error != EWOULDBLOCK && error != EINTR) {
            throw LockFileError(
                file_, {"the lock file cannot be locked", "файл блокировки не удаётся занять"},
                error);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            const double seconds = std::chrono::duration<double>(wait).count();
            const std::string folder = text::PathText(databaseFolder);
            const std::string english = NumberText(seconds);
            std::string russian = english; // with the decimal comma
            std::replace(russian.begin(), russian.end(), '.', ',');
            throw DatabaseError(text::Bilingual{
                "the database in " + folder +
                    " is busy: another change to it is still running after " + english +
                    " s; try again when it is done",
                "база светильников в папке «" + folder + "» занята: другое её изменение идёт уже " +
                    russian + " с; повторите, когда оно закончится"});
        }
        std::this_thread::sleep_for(PollInterval);
    }
}

DatabaseLock::~DatabaseLock() {
    unlink(file_.c_str()); // while still locked: a waiter then sees the file gone and retries
    close(descriptor_);
}

} // namespace zorvel
