#include "db/files/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvel {
namespace {

TEST(FileNameCase, FoldsAsciiAndCyrillicCapitals) {
    const struct {
        std::string name;
        std::string folded;
    } cases[] = {
        {"LAMPS1.TXT", "lamps1.txt"},
        {"ЛАМПЫ-ЁЇЎҐ.Txt", "лампы-ёїўґ.txt"},
        {"лампы.txt", "лампы.txt"},
        {"ЂЃЉЊЌЋЏЅІЈЄ", "ђѓљњќћџѕіјє"},
        {"a\xFF"
         "B",
         "a\xFF"
         "b"},          // malformed bytes kept
        {"ÄÉ", "ÄÉ"},   // only ASCII and Cyrillic fold
        {"ΑΒΓ", "ΑΒΓ"}, // Greek capitals stay
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FoldFileNameCase(c.name), c.folded) << c.name;
    }
}

} // namespace
} // namespace zorvel
