#include "db/database_error.h"

#include <utility>

namespace zorvel {

namespace {

std::string Describe(const std::string& file, int field, const std::string& reason) {
    std::string text = file;
    if (field > 0) {
        text += ", field " + std::to_string(field);
    }
    return text + ": " + reason;
}

} // namespace

DatabaseError::DatabaseError(std::string file, int field, std::string reason)
    : std::runtime_error(Describe(file, field, reason)), file_(std::move(file)), field_(field),
      reason_(std::move(reason)) {}

DatabaseError::DatabaseError(const std::string& message)
    : std::runtime_error(message), reason_(message) {}

} // namespace zorvel
