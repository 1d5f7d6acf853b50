#include "db/bundled/database_location.h"

#include "text/path_text.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#if !defined(ZORVEL_INSTALLED_DATABASE) || !defined(ZORVEL_PROGRAM_TO_DATABASE)
#error "ZORVEL_INSTALLED_DATABASE and ZORVEL_PROGRAM_TO_DATABASE must name the installed data"
#endif

namespace zorvel {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
}

// The installed data folder beside the running program; the configured one when the system
// does not tell where the program lies.
std::filesystem::path InstalledDatabaseFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) {
        return text::PathFrom(ZORVEL_INSTALLED_DATABASE);
    }
    return (program.parent_path() / ZORVEL_PROGRAM_TO_DATABASE).lexically_normal();
}

} // namespace

Environment ProcessEnvironment() {
    return Environment{Variable("XDG_DATA_HOME"), Variable("HOME"),
                       Variable("ZORVEL_BUNDLED_DATABASE")};
}

std::filesystem::path UserDatabaseFolder(const Environment& environment) {
    if (environment.xdgDataHome && !environment.xdgDataHome->empty()) {
        const auto base = text::PathFrom(*environment.xdgDataHome);
        if (base.is_absolute()) {
            return base / "zorvel";
        }
    }
    if (!environment.home || environment.home->empty()) {
        throw std::runtime_error(
            "neither XDG_DATA_HOME nor HOME is set: give the database folder DIR");
    }
    return text::PathFrom(*environment.home) / ".local" / "share" / "zorvel";
}

std::filesystem::path BundledDatabaseFolder(const Environment& environment) {
    if (environment.bundledDatabase && !environment.bundledDatabase->empty()) {
        return text::PathFrom(*environment.bundledDatabase);
    }
    return InstalledDatabaseFolder();
}

Database UserDatabase(const Environment& environment) {
    return Database{UserDatabaseFolder(environment), BundledDatabaseFolder(environment)};
}

bool HoldsDatabase(const std::filesystem::path& folder) {
    std::error_code error; // an unreadable folder holds no database the program could read
    return std::filesystem::is_regular_file(folder / "zorvel.ini", error);
}

} // namespace zorvel
