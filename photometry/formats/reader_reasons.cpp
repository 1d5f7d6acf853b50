#include "photometry/formats/reader_reasons.h"

#include "photometry/formats/header_text.h"

namespace zorvel::photometry {

text::Bilingual NotANumber(const text::Bilingual& what, std::string_view token) {
    const std::string shown = DecodeHeaderText(token);
    return {what.english + " is not a number: \"" + shown + "\"",
            what.russian + ": не число «" + shown + "»"};
}

text::Bilingual NotAWholeNumberIn(const text::Bilingual& what, int min, int max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    return {what.english + " must be a whole number from " + range,
            what.russian + ": нужно целое число от " + std::to_string(min) + " до " +
                std::to_string(max)};
}

text::Bilingual OutsideZeroTo(const text::Bilingual& what, const std::string& max,
                              const text::Bilingual& unit) {
    return {what.english + " outside 0 to " + max + unit.english,
            what.russian + ": вне диапазона от 0 до " + max + unit.russian};
}

text::Bilingual NotAscending(const text::Bilingual& angle) {
    return {angle.english + "s must ascend",
            angle.russian + ": не больше предыдущего, а углы должны возрастать"};
}

text::Bilingual FileEndsBefore(const text::Bilingual& what) {
    return {"file ends before the " + what.english,
            "файл обрывается до поля «" + what.russian + "»"};
}

} // namespace zorvel::photometry
