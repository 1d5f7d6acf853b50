#include "db/check/database_problem.h"

namespace zorvel {

std::string DatabaseProblem::Text() const {
    std::string text = file + ": ";
    if (field != 0) {
        text += "field " + std::to_string(field) + ": ";
    } else if (line != 0) {
        text += "line " + std::to_string(line) + ": ";
    }
    return text + reason;
}

} // namespace zorvel
