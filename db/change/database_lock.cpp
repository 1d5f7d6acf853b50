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
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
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

// The lock file `file` is something else than a plain file: `what` it is.
DatabaseError NoPlainLockFile(const std::filesystem::path& file, const text::Bilingual& what) {
    const std::string name = text::PathText(file);
    return DatabaseError(
        text::Bilingual{name + ": the lock file is " + what.english +
                            ", not a plain file; the program never follows or uses it: remove it",
                        "«" + name + "»: файл блокировки — " + what.russian +
                            ", а не обычный файл; программа его не использует: удалите его"});
}

// Opens (creating it when missing) the plain file `file` for the lock, never through a
// symbolic link: a link there may lead anywhere outside the database.
int OpenLockFile(const std::filesystem::path& file) {
    const int descriptor =
        open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ELOOP) {
            throw NoPlainLockFile(file, {"a symbolic link", "символическая ссылка"});
        }
        if (error == EISDIR) {
            throw NoPlainLockFile(file, {"a folder", "папка"});
        }
        throw LockFileError(
            file, {"the lock file cannot be created", "файл блокировки не удаётся создать"}, error);
    }
    struct stat opened {};
    if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        close(descriptor);
        throw NoPlainLockFile(file, {"a special file", "особый файл"});
    }
    return descriptor;
}

} // namespace

std::filesystem::path CreationLockFile(const std::filesystem::path& databaseFolder) {
    std::filesystem::path folder = databaseFolder;
    if (!folder.has_filename()) {
        folder = folder.parent_path(); // "folder/" names the folder
    }
    return folder.parent_path() / text::PathFrom("." + text::PathText(folder.filename()) + ".lock");
}

DatabaseLock::DatabaseLock(const std::filesystem::path& databaseFolder,
                           std::chrono::milliseconds wait, LockPlace place)
    : file_(place == LockPlace::Inside ? databaseFolder / LockFileName
                                       : CreationLockFile(databaseFolder)) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int descriptor = OpenLockFile(file_);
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
