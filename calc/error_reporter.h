#pragma once

#include <functional>
#include <string>

namespace zorvel {

// Shows a title and a message (UTF-8) modally and returns when the user has dismissed it.
// The calculations report their errors through one of these; the caller decides how it looks.
using ErrorReporter = std::function<void(const std::string& title, const std::string& text)>;

} // namespace zorvel
