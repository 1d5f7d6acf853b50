#include "app/database_folder.h"

#include <system_error>

namespace zorvel {

bool HoldsDatabase(const std::filesystem::path& folder) {
    std::error_code error; // an unreadable folder holds no database the program could read
    return std::filesystem::is_regular_file(folder / "zorvel.ini", error);
}

DatabaseChoice ChooseDatabaseFolder(const DatabasePlaces& places) {
    std::vector<std::filesystem::path> candidates{places.startFolder};
    if (places.userFolder) {
        candidates.push_back(*places.userFolder);
    }
    candidates.push_back(places.bundledFolder);

    DatabaseChoice choice;
    for (const std::filesystem::path& folder : candidates) {
        choice.looked.push_back(folder);
        if (HoldsDatabase(folder)) {
            choice.folder = folder;
            break;
        }
    }
    return choice;
}

std::string NoDatabaseText(const std::vector<std::filesystem::path>& looked) {
    std::string text;
    for (const std::filesystem::path& folder : looked) {
        text += "zorvel: no luminaire database (zorvel.ini) in " + folder.string() + "\n";
    }
    return text;
}

} // namespace zorvel
