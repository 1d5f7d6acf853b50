#include "dbtool/database_location.h"

#include "text/path_text.h"

#include <cstdlib>
#include <stdexcept>

#ifndef ZORVEL_INSTALLED_DATABASE
#error "ZORVEL_INSTALLED_DATABASE must name the installed data folder"
#endif

namespace zorvel::dbtool {

namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return std::nullopt;
    }
    return std::string(value);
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
    return text::PathFrom(ZORVEL_INSTALLED_DATABASE);
}

} // namespace zorvel::dbtool
