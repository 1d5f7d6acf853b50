#pragma once

// The places of an import in a test: a user's data folder of its own (XDG_DATA_HOME), a copy of
// the program's database as the bundled one (ZORVEL_BUNDLED_DATABASE), the test's photometric
// files, and no tip window at start. The working directory is restored when it goes.

#include "db/bundled/database_copy.h"
#include "testsupport/temp_folder.h"
#include "ui/settings_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace zorvel::test {

inline const std::filesystem::path SourceDir = ZORVEL_SOURCE_DIR;

// Whether two paths name the same folder, however spelt.
inline bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

class ImportFixture {
public:
    ImportFixture() {
        CopyBundledDatabase(SourceDir / "data", bundled());
        qputenv("XDG_DATA_HOME", QFile::encodeName(Qt(root_.path() / "data home")));
        qputenv("ZORVEL_BUNDLED_DATABASE", QFile::encodeName(Qt(bundled())));
        WriteShowTips(0);
        previous_ = std::filesystem::current_path();
    }
    ~ImportFixture() {
        std::filesystem::current_path(previous_);
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("ZORVEL_BUNDLED_DATABASE");
    }

    std::filesystem::path root() const { return root_.path(); }
    std::filesystem::path bundled() const { return root_.path() / "usr/share/zorvel"; }
    std::filesystem::path userFolder() const { return root_.path() / "data home/zorvel"; }

    // The user's database as a copy of the bundled one, as a first import leaves it.
    void MakeUserDatabase() const { CopyBundledDatabase(bundled(), userFolder()); }
    // The user's database made, and the working directory, where a window started reads it.
    void WorkInUserDatabase() const {
        MakeUserDatabase();
        std::filesystem::current_path(userFolder());
    }

    // A photometric file of the tests.
    static std::filesystem::path SourceFile(const char* name) {
        return SourceDir / "dbtool/tests/testdata" / name;
    }
    // A good EULUMDAT file, and a good IES file of another luminaire.
    QString GoodFile() const { return Qt(SourceFile("downlight.ldt")); }
    QString OtherGoodFile() const { return Qt(SourceDir / "photometry/tests/testdata/real/1.IES"); }

    // The good file with the count of C planes (its line 4) not a number.
    QString BadFile() const {
        std::ifstream in(SourceFile("downlight.ldt"), std::ios::binary);
        std::stringstream lines;
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            lines << (number == 4 ? std::string("twenty\r") : line) << '\n';
        }
        return Qt(root_.write("files/broken lamp.ldt", lines.str()));
    }

    static QString Qt(const std::filesystem::path& path) { return QFile::decodeName(path.c_str()); }

private:
    TempFolder root_;
    std::filesystem::path previous_;
};

} // namespace zorvel::test
