#include "db/bundled/database_choice.h"

#include <stdexcept>

namespace zorvel {

DatabasePlaces DatabasePlacesFor(const Environment& environment,
                                 const std::filesystem::path& startFolder) {
    DatabasePlaces places;
    places.startFolder = startFolder;
    try {
        places.userFolder = UserDatabaseFolder(environment);
    } catch (const std::runtime_error&) {
        // no home: there is no database of the user's to look for
    }
    places.bundledFolder = BundledDatabaseFolder(environment);
    return places;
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
