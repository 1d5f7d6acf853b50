#include "dbtool/error_text.h"

#include "db/files/database_error.h"
#include "dbtool/message_text.h"
#include "text/file_error.h"

namespace zorvel::dbtool {

std::string ErrorText(const std::exception& error) {
    if (!RussianMessages()) {
        return error.what();
    }
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) {
        return database->russianMessage();
    }
    const auto* file = dynamic_cast<const text::FileError*>(&error);
    if (file == nullptr || file->russianReason().empty()) {
        return error.what();
    }
    if (file->file().empty()) {
        return file->russianReason();
    }
    if (file->line() > 0) {
        return Fill(Tr("%1: line %2: %3"),
                    {file->file(), std::to_string(file->line()), file->russianReason()});
    }
    return file->file() + ": " + file->russianReason();
}

} // namespace zorvel::dbtool
