#pragma once

#include "calc/error_reporter.h"

#include <ostream>
#include <string>
#include <vector>

namespace zorvel::test {

struct Message {
    std::string title;
    std::string text;
    bool operator==(const Message&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Message& m) {
    return out << '{' << m.title << ", " << m.text << '}';
}

// An ErrorReporter that keeps every message, in the order it was reported.
class RecordingReporter {
public:
    ErrorReporter Reporter() {
        return [this](const std::string& title, const std::string& text) {
            messages.push_back({title, text});
        };
    }

    std::vector<Message> messages;
};

} // namespace zorvel::test
