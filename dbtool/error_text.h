#pragma once

#include <exception>
#include <string>

namespace zorvel::dbtool {

// An error as zorvel-db prints it: what() in English; where messages are in Russian
// (RussianMessages), the Russian wording that the database's, the photometric readers' and the
// import's errors carry ("«Dbase/lamps.txt», поле 3: ...", "lux.ies: строка 3: ..."), and
// what() where an error has none. Not yet made safe for a terminal (TerminalText).
std::string ErrorText(const std::exception& error);

} // namespace zorvel::dbtool
