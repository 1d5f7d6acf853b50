// Which database the program runs in: the start folder's, the user's or the bundled one.

#include "db/bundled/database_choice.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using zorvel::ChooseDatabaseFolder;
using zorvel::DatabaseChoice;
using zorvel::DatabasePlaces;
using zorvel::test::TempFolder;

enum class Holds { Database, Nothing, CatalogueFolder, DbaseOnly, Missing };

// Makes `folder` hold what `holds` says.
void Prepare(const TempFolder& root, const std::filesystem::path& folder, Holds holds) {
    const auto name = folder.lexically_relative(root.path());
    switch (holds) {
    case Holds::Database:
        root.write(name / "zorvel.ini", "0\n");
        break;
    case Holds::Nothing:
        std::filesystem::create_directories(folder);
        break;
    case Holds::CatalogueFolder: // a folder named like the catalogue is no catalogue
        std::filesystem::create_directories(folder / "zorvel.ini");
        break;
    case Holds::DbaseOnly: // the user's folder begun but without a catalogue
        std::filesystem::create_directories(folder / "Dbase");
        break;
    case Holds::Missing:
        break;
    }
}

enum class Chosen { Start, User, Bundled, None };

TEST(ChooseDatabaseFolder, TakesTheFirstFolderThatHoldsACatalogue) {
    const struct {
        const char* what;
        Holds start, user, bundled;
        Chosen chosen;
        std::size_t looked;
    } cases[] = {
        {"started in a database", Holds::Database, Holds::Database, Holds::Database, Chosen::Start,
         1},
        {"elsewhere, with a database of the user's", Holds::Nothing, Holds::Database,
         Holds::Database, Chosen::User, 2},
        {"elsewhere, no user's database yet", Holds::Nothing, Holds::Missing, Holds::Database,
         Chosen::Bundled, 3},
        {"the user's folder without a catalogue", Holds::Nothing, Holds::DbaseOnly, Holds::Database,
         Chosen::Bundled, 3},
        {"a folder named zorvel.ini", Holds::CatalogueFolder, Holds::Nothing, Holds::Database,
         Chosen::Bundled, 3},
        {"no database anywhere", Holds::Nothing, Holds::Missing, Holds::Missing, Chosen::None, 3},
        {"only the user's", Holds::Nothing, Holds::Database, Holds::Missing, Chosen::User, 2},
    };
    for (const auto& c : cases) {
        const TempFolder root;
        const DatabasePlaces places{root.path() / "project", root.path() / "data home/zorvel",
                                    root.path() / "usr/share/zorvel"};
        Prepare(root, places.startFolder, c.start);
        Prepare(root, *places.userFolder, c.user);
        Prepare(root, places.bundledFolder, c.bundled);

        const DatabaseChoice choice = ChooseDatabaseFolder(places);
        const std::vector<std::filesystem::path> order{places.startFolder, *places.userFolder,
                                                       places.bundledFolder};
        switch (c.chosen) {
        case Chosen::Start:
            EXPECT_EQ(choice.folder, places.startFolder) << c.what;
            break;
        case Chosen::User:
            EXPECT_EQ(choice.folder, places.userFolder) << c.what;
            break;
        case Chosen::Bundled:
            EXPECT_EQ(choice.folder, places.bundledFolder) << c.what;
            break;
        case Chosen::None:
            EXPECT_FALSE(choice.folder.has_value()) << c.what;
            break;
        }
        EXPECT_EQ(choice.looked, std::vector(order.begin(), order.begin() + long(c.looked)))
            << c.what;
    }
}

// Without XDG_DATA_HOME or HOME there is no user's folder to look in.
TEST(ChooseDatabaseFolder, WithoutAUserFolderGoesToTheBundledOne) {
    const TempFolder root;
    const DatabasePlaces places{root.path() / "project", std::nullopt, root.path() / "bundled"};
    Prepare(root, places.startFolder, Holds::Nothing);
    Prepare(root, places.bundledFolder, Holds::Database);
    const DatabaseChoice choice = ChooseDatabaseFolder(places);
    EXPECT_EQ(choice.folder, places.bundledFolder);
    EXPECT_EQ(choice.looked,
              (std::vector<std::filesystem::path>{places.startFolder, places.bundledFolder}));
}

TEST(NoDatabaseText, SaysEachFolderOnALineOfItsOwn) {
    EXPECT_EQ(zorvel::NoDatabaseText(
                  {"/home/me/work", "/home/me/.local/share/zorvel", "/usr/share/zorvel"}),
              "zorvel: no luminaire database (zorvel.ini) in /home/me/work\n"
              "zorvel: no luminaire database (zorvel.ini) in /home/me/.local/share/zorvel\n"
              "zorvel: no luminaire database (zorvel.ini) in /usr/share/zorvel\n");
}

} // namespace
