/*
 * Builds the messages of DatabaseError: the English what() from file, field and reason, and a
 * Russian counterpart on demand. Constructors given only a message pass FileError an empty file
 * and field 0.
 */
#include "db/files/database_error.h"

#include <utility>

namespace zorvel {

namespace {

std::string Describe(const std::string& file, int field, const std::string& reason) {
    std::string text = file;
    // Field 0 is left out: ("zorvel.ini", 0, "x") gives "zorvel.ini: x", and ("lamps.txt", 3, "x")
    // gives "lamps.txt, field 3: x".
    if (field > 0) {
        text += ", field " + std::to_string(field);
    }
    return text + ": " + reason;
}

} // namespace

DatabaseError::DatabaseError(std::string file, int field, std::string reason)
    : DatabaseError(std::move(file), field, text::Bilingual{std::move(reason), {}}) {}

DatabaseError::DatabaseError(std::string file, int field, text::Bilingual reason)
    : text::FileError(file, field, reason, Describe(file, field, reason.english)) {}

DatabaseError::DatabaseError(const std::string& message)
    : DatabaseError(text::Bilingual{message, {}}) {}

DatabaseError::DatabaseError(const text::Bilingual& message)
    : text::FileError({}, 0, message, message.english) {}

std::string DatabaseError::russianMessage() const {
    // A reason with no Russian wording falls back to the English what() behind a Russian prefix.
    if (russianReason().empty()) {
        return std::string("ошибка базы светильников: ") + what();
    }
    // With no file, only the reason is shown, as the message-only constructors leave it.
    if (file().empty()) {
        return russianReason();
    }
    std::string text = "«" + file() + "»";
    if (field() > 0) {
        text += ", поле " + std::to_string(field());
    }
    return text + ": " + russianReason();
}

} // namespace zorvel
