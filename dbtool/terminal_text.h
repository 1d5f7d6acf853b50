#pragma once

#include "calc/lamp.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvel::dbtool {

// Text from a database or a photometric file made safe to print on a terminal: control
// characters (C0, DEL and C1, which could move the cursor or change the terminal's state)
// become "?", and bytes that are not UTF-8 become U+FFFD.
std::string TerminalText(std::string_view utf8);

// `text` padded with blanks on the left (PadLeft) or the right (PadRight) to `width`
// characters, counted as UTF-8 characters, so that translated headings line up as the English
// ones do; a longer text stays as it is.
std::string PadLeft(const std::string& text, std::size_t width);
std::string PadRight(const std::string& text, std::size_t width);

// A type's lamps on one line, each with its flux: "A 1350 lm; B 1050 lm".
std::string LampsText(const LampList& lamps);

} // namespace zorvel::dbtool
