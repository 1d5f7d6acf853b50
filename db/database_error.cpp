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
    : DatabaseError(std::move(file), field, text::Bilingual{std::move(reason), {}}) {}

DatabaseError::DatabaseError(std::string file, int field, text::Bilingual reason)
    : std::runtime_error(Describe(file, field, reason.english)), file_(std::move(file)),
      field_(field), reason_(std::move(reason)) {}

DatabaseError::DatabaseError(const std::string& message)
    : DatabaseError(text::Bilingual{message, {}}) {}

DatabaseError::DatabaseError(const text::Bilingual& message)
    : std::runtime_error(message.english), reason_(message) {}

std::string DatabaseError::russianMessage() const {
    if (reason_.russian.empty()) {
        return std::string("ошибка базы светильников: ") + what();
    }
    if (file_.empty()) {
        return reason_.russian;
    }
    std::string text = "«" + file_ + "»";
    if (field_ > 0) {
        text += ", поле " + std::to_string(field_);
    }
    return text + ": " + reason_.russian;
}

} // namespace zorvel
