#include "app/program_start.h"

#include "app/bundled_follow.h"
#include "app/window_hand_off.h"
#include "db/bundled/database_choice.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

#include <QFile>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace zorvel {

bool StartProgram(Zorvel& window, const CommandLine& commandLine, const Environment& environment,
                  std::ostream& errors) {
    std::error_code error;
    const std::filesystem::path startFolder = std::filesystem::current_path(error);
    const DatabaseChoice choice = ChooseDatabaseFolder(DatabasePlacesFor(environment, startFolder));
    if (choice.folder) {
        window.SetDatabase(Database{*choice.folder, BundledDatabaseFolder(environment)});
        FollowBundledDatabase(window.database()); // a package update reaches the user's database
    } else {
        errors << NoDatabaseText(choice.looked) << std::flush;
    }

    return StartUp(window, CommandLineFiles(commandLine, startFolder));
}

QStringList CommandLineFiles(const CommandLine& commandLine,
                             const std::filesystem::path& startFolder) {
    QStringList files;
    for (const std::string& file : commandLine.files) {
        files << QFile::decodeName((startFolder / file).lexically_normal().c_str());
    }
    return files;
}

bool HandedToRunningWindow(const CommandLine& commandLine) {
    std::error_code error;
    const std::filesystem::path startFolder = std::filesystem::current_path(error);
    return !commandLine.files.empty() && !error &&
           HandFilesToRunningWindow(CommandLineFiles(commandLine, startFolder),
                                    HandOffSocketPath());
}

std::unique_ptr<FileHandOffServer> TakeFilesOpenedLater(Zorvel& window) {
    return std::make_unique<FileHandOffServer>(HandOffSocketPath(),
                                               [&window](const QStringList& files) {
                                                   window.ImportPhotometricFiles(files);
                                                   window.raise();
                                                   window.activateWindow();
                                               });
}

} // namespace zorvel
