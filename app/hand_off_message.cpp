#include "app/hand_off_message.h"

namespace zorvel {

namespace {

bool IsHandedPath(std::string_view path) {
    return path.starts_with('/') && path.find('\0') == std::string_view::npos &&
           path.find('\n') == std::string_view::npos;
}

ReceivedHandOff Refused() {
    return {ReceivedHandOff::State::Refused, {}};
}

} // namespace

std::string HandOffMessage(const std::vector<std::string>& files) {
    if (files.empty() || files.size() > static_cast<std::size_t>(MaxHandedFiles)) {
        return {};
    }
    std::string message;
    for (const std::string& file : files) {
        if (!IsHandedPath(file)) {
            return {};
        }
        message += file;
        message += '\n';
    }
    message += '\n';
    if (message.size() > static_cast<std::size_t>(MaxHandOffBytes)) {
        return {};
    }
    return message;
}

ReceivedHandOff ReadHandOffMessage(std::string_view received) {
    if (received.size() > static_cast<std::size_t>(MaxHandOffBytes) || received.starts_with('\n')) {
        return Refused();
    }
    const std::size_t end = received.find("\n\n");
    if (end == std::string_view::npos) {
        return {};
    }
    if (end + 2 != received.size()) {
        return Refused(); // more after the end
    }
    ReceivedHandOff result{ReceivedHandOff::State::Complete, {}};
    std::string_view rest = received.substr(0, end + 1); // each path with its line feed
    while (!rest.empty()) {
        const std::size_t lineEnd = rest.find('\n');
        const std::string_view path = rest.substr(0, lineEnd);
        if (!IsHandedPath(path) ||
            result.files.size() == static_cast<std::size_t>(MaxHandedFiles)) {
            return Refused();
        }
        result.files.emplace_back(path);
        rest.remove_prefix(lineEnd + 1);
    }
    return result;
}

} // namespace zorvel
