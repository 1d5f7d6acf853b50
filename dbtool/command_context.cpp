#include "db/bundled/database_choice.h"
#include "dbtool/commands.h"
#include "dbtool/message_text.h"
#include "dbtool/terminal_text.h"
#include "text/path_text.h"

#include <stdexcept>
#include <system_error>

namespace zorvel::dbtool {

namespace {

std::string FolderText(const std::filesystem::path& folder) {
    return TerminalText(text::PathText(folder));
}

std::filesystem::path StartFolder(const CommandContext& context) {
    if (!context.startFolder.empty()) {
        return context.startFolder;
    }
    std::error_code error;
    auto folder = std::filesystem::current_path(error);
    return error ? std::filesystem::path(".") : folder;
}

// Whether `folder` is the bundled database itself (by the file system, so that another
// spelling of its path or a link to it counts too).
bool IsBundledDatabase(const std::filesystem::path& folder, const Environment& environment) {
    std::error_code error;
    return std::filesystem::equivalent(folder, BundledDatabaseFolder(environment), error) && !error;
}

} // namespace

std::filesystem::path DatabaseFolder(const CommandContext& context) {
    if (context.arguments.folder) {
        return *context.arguments.folder;
    }
    const DatabasePlaces places = DatabasePlacesFor(context.environment, StartFolder(context));
    const DatabaseChoice choice = ChooseDatabaseFolder(places);
    if (!choice.folder) {
        std::string looked;
        for (std::size_t i = 0; i < choice.looked.size(); ++i) {
            looked += (i == 0                          ? ""
                       : i + 1 == choice.looked.size() ? Tr(" or ")
                                                       : ", ") +
                      FolderText(choice.looked[i]);
        }
        throw std::runtime_error(
            Fill(Tr("there is no luminaire database (zorvel.ini) in %1: give its folder DIR"),
                 {looked}));
    }
    if (context.notes != nullptr) {
        const bool bundled = *choice.folder == places.bundledFolder;
        *context.notes << "zorvel-db: "
                       << Fill(bundled ? Tr("reading the bundled database %1 (read-only)")
                                       : Tr("reading the database %1"),
                               {FolderText(*choice.folder)})
                       << '\n';
    }
    return *choice.folder;
}

std::filesystem::path DatabaseToChange(const CommandContext& context, ChangeTarget target) {
    const bool given = context.arguments.folder.has_value();
    const std::filesystem::path folder =
        given ? *context.arguments.folder : UserDatabaseFolder(context.environment);
    if (IsBundledDatabase(folder, context.environment)) {
        throw std::runtime_error(
            Fill(Tr("%1 is the bundled database, which belongs to the package and is read-only: "
                    "changes go to your own database (leave out DIR), which the first import "
                    "makes from it"),
                 {FolderText(folder)}));
    }
    if (target == ChangeTarget::Existing && !HoldsDatabase(folder)) {
        throw std::runtime_error(
            given ? Fill(Tr("there is no luminaire database in %1 (no zorvel.ini)"),
                         {FolderText(folder)})
                  : Fill(Tr("you have no database of your own yet (%1 holds no zorvel.ini): "
                            "\"zorvel-db import FILE\" makes it from the bundled one"),
                         {FolderText(folder)}));
    }
    return folder;
}

} // namespace zorvel::dbtool
