// Fuzzes the message a later start hands to the running window, as any local client may send
// it: any bytes are read as a whole message only when writing its files back gives exactly
// those bytes (absolute paths, within the bounds), and every part of it that arrives first waits
// for more. The input's lines, taken as a start's files, are written and read back unchanged.
#include "app/hand_off_message.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

using State = zorvel::ReceivedHandOff::State;

void CheckReceived(std::string_view input) {
    const zorvel::ReceivedHandOff read = zorvel::ReadHandOffMessage(input);
    switch (read.state) {
    case State::Complete:
        Check(!read.files.empty() &&
              read.files.size() <= static_cast<std::size_t>(zorvel::MaxHandedFiles));
        for (const std::string& file : read.files) {
            Check(file.starts_with('/'));
        }
        Check(zorvel::HandOffMessage(read.files) == input);
        // The same message arriving short of its last byte is not yet whole.
        Check(zorvel::ReadHandOffMessage(input.substr(0, input.size() - 1)).state ==
              State::Incomplete);
        break;
    case State::Incomplete:
        Check(read.files.empty() && input.find("\n\n") == std::string_view::npos &&
              input.size() <= static_cast<std::size_t>(zorvel::MaxHandOffBytes));
        break;
    case State::Refused:
        Check(read.files.empty());
        break;
    }
}

void CheckWritten(std::string_view input) {
    std::vector<std::string> files;
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\x01', start), input.size());
        files.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    const std::string message = zorvel::HandOffMessage(files);
    if (message.empty()) {
        return; // files that cannot be handed over
    }
    const zorvel::ReceivedHandOff read = zorvel::ReadHandOffMessage(message);
    Check(read.state == State::Complete && read.files == files);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    CheckReceived(input);
    CheckWritten(input);
    return 0;
}
