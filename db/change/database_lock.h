#pragma once

#include <chrono>
#include <filesystem>

namespace zorvel {

// The lock file in a database folder while a change to the database runs.
inline constexpr const char* LockFileName = "zorvel.lock";

// Where a lock lies: inside the database folder for a change to the database, or beside it
// for the making of the database, since the folder may not exist yet (see CreationLockFile).
enum class LockPlace { Inside, Beside };

// The lock file that the making of the database in `databaseFolder` takes: ".NAME.lock" in the
// folder above it, for the folder NAME.
std::filesystem::path CreationLockFile(const std::filesystem::path& databaseFolder);

// One change to a database at a time, among all processes: the holder has an exclusive lock
// (flock) on `databaseFolder`/zorvel.lock (or, with LockPlace::Beside, on its CreationLockFile).
// The system lets go of it when the process ends in whatever way, so a killed change never blocks
// the next one. The holder removes the file when it lets go; a waiter that then finds it has locked
// a removed file tries again, so no two holders ever hold two different files. Throws DatabaseError
// when the lock file cannot be made, or when another change still holds the lock after `wait` (the
// database is busy). The lock file is opened without following a symbolic link, so that a hostile
// link never makes the program create or lock a file outside the database: a lock file that is a
// link, a folder or anything but a plain file is refused, by name.
class DatabaseLock {
public:
    static constexpr std::chrono::milliseconds DefaultWait{10'000};

    explicit DatabaseLock(const std::filesystem::path& databaseFolder,
                          std::chrono::milliseconds wait = DefaultWait,
                          LockPlace place = LockPlace::Inside);
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock&) = delete;
    DatabaseLock& operator=(const DatabaseLock&) = delete;

private:
    std::filesystem::path file_;
    int descriptor_ = -1;
};

} // namespace zorvel
