#pragma once

// zorvel-db's own texts in the user's language: the C library's gettext, text domain
// "zorvel-db", whose Russian catalogue (po/ru.po) the build compiles and the package installs
// as share/locale/ru/LC_MESSAGES/zorvel-db.mo. Under a locale with no catalogue (C, English,
// any other) the texts stay in English, as they are written in the code.

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zorvel::dbtool {

inline constexpr const char* MessageDomain = "zorvel-db";

// Takes the language of messages from the environment (LC_ALL, LC_MESSAGES, LANG) and binds
// the text domain to `localeFolder`, the folder that holds ru/LC_MESSAGES/zorvel-db.mo, with
// its texts in UTF-8 whatever the locale's coding. Touches no other locale category, so that
// numbers are read and written alike under every locale.
void UseMessageCatalogue(const std::filesystem::path& localeFolder);

// The installed locale folder, found from the running program's own folder (bin/../share/
// locale), so that an unpacked package works from any root; the configured one when the system
// does not tell where the program lies.
std::filesystem::path InstalledLocaleFolder();

// `english` in the language of messages when the catalogue has it, else `english` itself.
std::string Tr(const char* english);
std::string Tr(std::string_view english);

// Marks a text for the catalogue where it is defined apart from where it is shown (a command's
// description in the command table); Tr translates it where it is shown.
constexpr std::string_view Marked(std::string_view english) {
    return english;
}

// `text` with %1, %2, ... (up to %9) replaced by `values` in order; what a value brings in is
// not searched again.
std::string Fill(std::string_view text, std::initializer_list<std::string> values);

// Whether messages come out in Russian. Errors of the database, the photometric readers and the
// import are worded in both languages where they arise; zorvel-db then prints the Russian one.
bool RussianMessages();

} // namespace zorvel::dbtool
