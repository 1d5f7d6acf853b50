#pragma once

#include <filesystem>

namespace zorvel {

// Every write, flush to the disk, rename and removal that a change to a user's database makes
// passes through PassFileStep first. The steps are numbered from 1 in the order a process
// takes them, so that a test can make step k fail as a full disk would, or end the process
// there as a kill or a power cut would, and then look at what the database holds.
// Counts the step; throws DatabaseError (naming `file`, for a full disk) when the trap is set to
// fail at this step, and ends the process at once with FileStepKillStatus when it is set to
// end there: nothing is flushed, closed or undone, as after a kill.
void PassFileStep(const std::filesystem::path& file);

// The exit status of a process ended by the trap.
inline constexpr int FileStepKillStatus = 86;

// The trap: at most one step fails and at most one ends the process; 0 sets neither. Setting
// it restarts the count.
struct FileStepTrap {
    long failAt = 0;
    long killAt = 0;
};
void SetFileStepTrap(FileStepTrap trap);

// The steps counted since the trap was last set (or since the process started).
long FileStepsTaken();

} // namespace zorvel
