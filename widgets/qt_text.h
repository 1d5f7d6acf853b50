#pragma once

// The program's texts are UTF-8, in its sources and in what its libraries return; Qt's strings
// are UTF-16. These two turn the one into the other where a window takes a text.

#include <QString>

#include <string>
#include <string_view>

namespace zorvel {

// A UTF-8 text of the sources, such as a caption: U("Расчет").
inline QString U(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// A UTF-8 text from a library, such as a type's name or a figure's wording.
inline QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

} // namespace zorvel
