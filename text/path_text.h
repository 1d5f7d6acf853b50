#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorvel::text {

// A path as UTF-8 text for messages, with the platform's own separators.
std::string PathText(const std::filesystem::path& path);

// The path that UTF-8 text names: a command-line argument, an environment variable.
std::filesystem::path PathFrom(std::string_view utf8);

} // namespace zorvel::text
