#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace zorvel::test {

// The lines of a command's output, without their line breaks.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The cells of a line split at `separator`. Blanks as the separator come in runs, as in aligned
// columns, and leave no empty cells; any other separator keeps them.
inline std::vector<std::string> Cells(const std::string& line, char separator) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char c : line + separator) {
        if (c == separator) {
            if (separator != ' ' || !cell.empty()) {
                cells.push_back(cell);
            }
            cell.clear();
        } else {
            cell += c;
        }
    }
    return cells;
}

// A table's text as the cells of each of its lines.
inline std::vector<std::vector<std::string>> Rows(const std::string& text, char separator) {
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : Lines(text)) {
        rows.push_back(Cells(line, separator));
    }
    return rows;
}

} // namespace zorvel::test
