#pragma once

// What the tests of zorvel-db's commands share: a copy of the bundled database in a temporary
// folder, a run of the command line with an environment of the test's own, and a snapshot of
// every byte of a folder (testsupport/folder_snapshot.h).

#include "db/bundled/database_location.h"
#include "dbtool/run.h"
#include "testsupport/folder_snapshot.h"
#include "testsupport/temp_folder.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace zorvel::test {

inline const std::filesystem::path SourceDir = ZORVEL_SOURCE_DIR;
inline const std::filesystem::path BundledData = SourceDir / "data";

struct CliRun {
    int status = 0;
    std::string out;
    std::string err;
};

// A temporary folder with a copy of the bundled database in "db", and an environment whose
// user database is "xdg/zorvel" (not yet created) and whose bundled database is data/.
class CliFixture {
public:
    CliFixture() {
        std::filesystem::copy(BundledData / "zorvel.ini", database() / "zorvel.ini",
                              std::filesystem::copy_options::none);
        std::filesystem::copy(BundledData / "Dbase", database() / "Dbase",
                              std::filesystem::copy_options::recursive);
        environment_.xdgDataHome = (folder_.path() / "xdg").string();
        environment_.home = (folder_.path() / "home").string();
        environment_.bundledDatabase = BundledData.string();
    }

    std::filesystem::path database() const {
        const auto path = folder_.path() / "db";
        std::filesystem::create_directories(path);
        return path;
    }
    std::filesystem::path userDatabase() const { return folder_.path() / "xdg" / "zorvel"; }
    const TempFolder& folder() const { return folder_; }

    CliRun run(const std::vector<std::string>& args) const {
        std::ostringstream out;
        std::ostringstream err;
        CliRun result;
        result.status = dbtool::RunZorvelDb(args, environment_, out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

private:
    TempFolder folder_;
    Environment environment_;
};

} // namespace zorvel::test
