/*
 * Turns luminaire data into the text of database files: catalogue rows, lamp lists and factor
 * tables, with commas between fields. Each value is checked before it is written: texts by
 * CheckFieldText, numbers by CheckNonNegative and NumberText, and file names by
 * UnsafeFileNameReason. A rejected value throws DatabaseError, so none of these functions returns
 * partial text.
 */
#include "db/files/database_text.h"

#include "db/files/database_error.h"
#include "db/files/field_reader.h"
#include "db/files/file_names.h"
#include "db/files/luminaire_files.h"
#include "text/utf8.h"
#include "text/windows1251.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace zorvel {

namespace {

// C0 controls below 0x20, DEL and the C1 range 0x80 to 0x9F.
bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// The order matters: valid UTF-8 comes first because the decoding loop relies on it; then quotes,
// which would end a quoted field early; then control characters; then length.
void CheckFieldText(std::string_view utf8) {
    if (!text::IsValidUtf8(utf8)) {
        throw DatabaseError(
            text::Bilingual{"the text is not valid UTF-8", "текст не в кодировке UTF-8"});
    }
    if (utf8.find('"') != std::string_view::npos) {
        throw DatabaseError(text::Bilingual{
            "\"" + std::string(utf8) + "\": a database text cannot hold a double quote",
            "«" + std::string(utf8) + "»: в тексте базы не может быть двойной кавычки"});
    }
    for (std::string_view rest = utf8; !rest.empty();) {
        const text::DecodedUtf8 decoded = text::DecodeUtf8(rest);
        if (IsControl(decoded.codePoint)) {
            throw DatabaseError(text::Bilingual{
                "\"" + std::string(utf8) + "\": a database text cannot hold a control character",
                "«" + std::string(utf8) + "»: в тексте базы не может быть управляющего символа"});
        }
        rest.remove_prefix(decoded.length);
    }
    // The length is counted in UTF-8 bytes, before any conversion to windows-1251.
    if (utf8.size() > FieldReader::MaxFieldBytes) {
        const std::string most = std::to_string(FieldReader::MaxFieldBytes);
        throw DatabaseError(
            text::Bilingual{"a database text may be at most " + most + " bytes long",
                            "текст базы может быть не длиннее " + most + " байт"});
    }
}

void CheckNonNegative(double value, const std::string& what) {
    // NaN fails isfinite, so it is rejected here although NaN < 0 is false.
    if (!std::isfinite(value) || value < 0) {
        throw DatabaseError(what + " must be a finite number 0 or more, not " +
                            std::to_string(value));
    }
}

} // namespace

int EncodeFactor(double factor) {
    CheckNonNegative(factor, "a utilization factor");
    // The value is scaled, rounded and offset, and then checked against the int range, because
    // casting a double too large for int is undefined.
    const double stored = std::round(factor * TableScale) + TableOffset;
    if (stored > std::numeric_limits<int>::max()) {
        throw DatabaseError("the utilization factor " + std::to_string(factor) +
                            " is too large to be stored");
    }
    return static_cast<int>(stored);
}

std::string NumberText(double value) {
    if (!std::isfinite(value)) {
        throw DatabaseError("a number in the database must be finite");
    }
    char buffer[64];
    // to_chars without a format writes the shortest text that reads back as the same double: 0.1
    // gives "0.1" and 2.0 gives "2".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) {
        throw DatabaseError("the number cannot be written");
    }
    return std::string(buffer, result.ptr);
}

std::string QuotedText(std::string_view utf8, TextCoding coding) {
    CheckFieldText(utf8);
    try {
        const std::string bytes =
            coding == TextCoding::Utf8 ? std::string(utf8) : text::EncodeWindows1251(utf8);
        return '"' + bytes + '"';
    } catch (const std::invalid_argument& error) { // the character the code page lacks
        throw DatabaseError(
            text::Bilingual{"\"" + std::string(utf8) + "\": " + error.what(),
                            "«" + std::string(utf8) +
                                "»: в нём есть символ, которого нет в кодовой странице "
                                "windows-1251"});
    }
}

std::string LampListFileText(const LampList& lamps) {
    // An empty list is rejected rather than written with a count of 0.
    if (lamps.empty() || lamps.size() > MaxLampsPerType) {
        throw DatabaseError("a luminaire type has 1 to " + std::to_string(MaxLampsPerType) +
                            " lamps, not " + std::to_string(lamps.size()));
    }
    std::string text = std::to_string(lamps.size());
    text += CrLf;
    for (const Lamp& lamp : lamps) {
        CheckNonNegative(lamp.LampFlux, "the flux of lamp \"" + lamp.LampName + "\"");
        text +=
            QuotedText(lamp.LampName, TextCoding::Windows1251) + ',' + NumberText(lamp.LampFlux);
        text += CrLf;
    }
    return text;
}

std::string TableFileText(const FactorRows& factors) {
    std::string text;
    // Each row becomes one line of encoded factors; rows may differ in length, and no rows give
    // empty text.
    for (const auto& row : factors) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (column > 0) {
                text += ',';
            }
            text += std::to_string(EncodeFactor(row[column]));
        }
        text += CrLf;
    }
    return text;
}

std::string CatalogueRowText(const CatalogueRow& row, TextCoding coding) {
    // File names are checked before the ratio and before any quoting, so an unsafe name is
    // reported first.
    for (const std::string* name : {&row.TableFile, &row.LampFile, &row.PictureFile}) {
        if (const std::string problem = UnsafeFileNameReason(*name); !problem.empty()) {
            throw DatabaseError("\"" + *name + "\" is not a plain file name: " + problem);
        }
    }
    CheckNonNegative(row.AvgToMinRatio, "the ratio of average to minimum illuminance");
    // Five fields in the order ReadRows reads them: name, table, lamp, picture, ratio.
    return QuotedText(row.DisplayName, coding) + ',' + QuotedText(row.TableFile, coding) + ',' +
           QuotedText(row.LampFile, coding) + ',' + QuotedText(row.PictureFile, coding) + ',' +
           NumberText(row.AvgToMinRatio);
}

std::string CatalogueFileText(const LuminaireCatalogue& rows) {
    // The limit matches the reader's, so a written catalogue can be read back.
    if (rows.size() > MaxCatalogueTypes) {
        throw DatabaseError("a catalogue holds at most " + std::to_string(MaxCatalogueTypes) +
                            " types");
    }
    // A new catalogue is windows-1251 with CR LF: the count, then one row per line.
    std::string text = std::to_string(rows.size());
    text += CrLf;
    for (const CatalogueRow& row : rows) {
        text += CatalogueRowText(row, TextCoding::Windows1251);
        text += CrLf;
    }
    return text;
}

} // namespace zorvel
