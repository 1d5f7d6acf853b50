#include "dbtool/message_text.h"

#include "text/path_text.h"

#include <clocale>
#include <libintl.h>
#include <system_error>

#if !defined(ZORVEL_INSTALLED_LOCALE) || !defined(ZORVEL_PROGRAM_TO_LOCALE)
#error "ZORVEL_INSTALLED_LOCALE and ZORVEL_PROGRAM_TO_LOCALE must name the installed catalogues"
#endif

namespace zorvel::dbtool {

void UseMessageCatalogue(const std::filesystem::path& localeFolder) {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(MessageDomain, text::PathText(localeFolder).c_str());
    bind_textdomain_codeset(MessageDomain, "UTF-8");
}

std::filesystem::path InstalledLocaleFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !program.is_absolute()) {
        return text::PathFrom(ZORVEL_INSTALLED_LOCALE);
    }
    return (program.parent_path() / ZORVEL_PROGRAM_TO_LOCALE).lexically_normal();
}

std::string Tr(const char* english) {
    return dgettext(MessageDomain, english);
}

std::string Tr(std::string_view english) {
    return Tr(std::string(english).c_str());
}

std::string Fill(std::string_view text, std::initializer_list<std::string> values) {
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                filled += values.begin()[index];
                ++i;
                continue;
            }
        }
        filled += text[i];
    }
    return filled;
}

bool RussianMessages() {
    // The catalogue's own language code: "ru" where the Russian catalogue is in use.
    return Tr("en") == "ru";
}

} // namespace zorvel::dbtool
