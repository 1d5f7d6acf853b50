#pragma once

#include "calc/lamp.h"

#include <string>
#include <string_view>

namespace zorvel::dbtool {

// Text from a database or a photometric file made safe to print on a terminal: control
// characters (C0, DEL and C1, which could move the cursor or change the terminal's state)
// become "?", and bytes that are not UTF-8 become U+FFFD.
std::string TerminalText(std::string_view utf8);

// A type's lamps on one line, each with its flux: "A 1350 lm; B 1050 lm".
std::string LampsText(const LampList& lamps);

} // namespace zorvel::dbtool
