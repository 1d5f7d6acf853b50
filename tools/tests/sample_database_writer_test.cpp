#include "tools/sample_database/sample_database.h"

#include "db/files/luminaire_files.h"
#include "testsupport/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>

namespace zorvel::tools {
namespace {

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file of a folder (names only), with its bytes.
std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

// The committed sample database is exactly what the generator writes today.
TEST(SampleDatabase, CommittedFilesMatchTheGenerator) {
    const std::filesystem::path committed = ZORVEL_SOURCE_DIR "/data";
    test::TempFolder generated;
    WriteSampleDatabase(generated.path());

    EXPECT_EQ(ReadBytes(generated.path() / "zorvel.ini"), ReadBytes(committed / "zorvel.ini"));

    const auto expected = FilesIn(generated.path() / "Dbase");
    ASSERT_EQ(expected.size(), 24u); // a lamp list, a table and an EULUMDAT file per type
    auto actual = FilesIn(committed / "Dbase");
    std::set<std::string> pictures;
    for (auto it = actual.begin(); it != actual.end();) {
        if (it->first.ends_with(".JPG")) {
            pictures.insert(it->first);
            it = actual.erase(it);
        } else {
            ++it;
        }
    }
    EXPECT_EQ(pictures.size(), 8u);
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(actual.contains(name)) << name << " is not committed";
        EXPECT_EQ(actual.at(name), bytes) << name << " differs from the generator's output";
    }
}

} // namespace
} // namespace zorvel::tools
