#pragma once

// The message a later start of the program hands to the running window (see window_hand_off.h),
// in standard C++ so that it can be tested and fuzzed on its own: each file's absolute path in
// UTF-8 on a line of its own, then an empty line; the window answers HandOffReply once it has
// the files.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel {

// The most a start may hand over, so that a stray client cannot make the window hold
// unbounded data: files per start, and bytes of the whole message.
inline constexpr int MaxHandedFiles = 1000;
inline constexpr std::ptrdiff_t MaxHandOffBytes = 1 << 20;

// The window's answer once it has taken the files.
inline constexpr std::string_view HandOffReply = "ok\n";

// The message that hands over `files`. Empty when they cannot be handed over: no file, more
// than MaxHandedFiles, a path that is not absolute or holds a line feed or a NUL byte, or a
// message longer than MaxHandOffBytes.
std::string HandOffMessage(const std::vector<std::string>& files);

// What the bytes received so far make of a message.
struct ReceivedHandOff {
    enum class State {
        Incomplete, // no end yet, and nothing wrong so far: wait for more
        Refused,    // no message of a start of the program: close the connection
        Complete,   // `files` holds the paths
    };
    State state = State::Incomplete;
    std::vector<std::string> files;
};

// Reads the bytes received so far on a connection. A message is refused when it names no file
// or more than MaxHandedFiles, a path that is not absolute or holds a NUL byte, when more follows
// its end, or when it grows beyond MaxHandOffBytes.
ReceivedHandOff ReadHandOffMessage(std::string_view received);

} // namespace zorvel
