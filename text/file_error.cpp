#include "text/file_error.h"

#include <utility>

namespace zorvel::text {

FileError::FileError(std::string file, int line, Bilingual reason, const std::string& message)
    : std::runtime_error(message), file_(std::move(file)), line_(line), reason_(std::move(reason)) {
}

} // namespace zorvel::text
