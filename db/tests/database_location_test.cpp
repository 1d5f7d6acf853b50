// Where the user's and the bundled database lie, by the environment.

#include "db/bundled/database_location.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zorvel;

namespace {

TEST(UserDatabaseFolder, FollowsTheXdgRules) {
    const struct {
        std::optional<std::string> xdgDataHome;
        std::optional<std::string> home;
        const char* expected;
    } cases[] = {
        {"/data/me", "/home/me", "/data/me/zorvel"},
        {std::nullopt, "/home/me", "/home/me/.local/share/zorvel"},
        {"", "/home/me", "/home/me/.local/share/zorvel"},
        {"relative/data", "/home/me", "/home/me/.local/share/zorvel"},
        {"/data/me", std::nullopt, "/data/me/zorvel"},
    };
    for (const auto& c : cases) {
        const Environment environment{c.xdgDataHome, c.home, std::nullopt};
        EXPECT_EQ(UserDatabaseFolder(environment).generic_string(), c.expected)
            << "XDG_DATA_HOME=" << c.xdgDataHome.value_or("(unset)");
    }
}

TEST(UserDatabaseFolder, NoHomeAndNoXdgIsAnError) {
    for (const auto& home : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const Environment environment{std::nullopt, home, std::nullopt};
        EXPECT_THROW(UserDatabaseFolder(environment), std::runtime_error);
    }
}

TEST(BundledDatabaseFolder, OverriddenByTheEnvironment) {
    EXPECT_EQ(BundledDatabaseFolder({std::nullopt, "/h", "/src/data"}).generic_string(),
              "/src/data");
    // Unset or empty: the installed data folder beside the program, which ends in zorvel.
    for (const auto& unset : {std::optional<std::string>(), std::optional<std::string>("")}) {
        const auto installed = BundledDatabaseFolder({std::nullopt, "/h", unset});
        EXPECT_TRUE(installed.is_absolute()) << installed;
        EXPECT_EQ(installed.filename(), "zorvel");
    }
}

} // namespace
