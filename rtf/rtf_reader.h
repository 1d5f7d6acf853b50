#pragma once

#include "rtf/document.h"

#include <string_view>

namespace zorvel::rtf {

// Groups nested deeper than this take no formatting of their own: their text is kept
// with the formatting of the deepest tracked group, and destinations inside them are
// still skipped.
inline constexpr int kMaxGroupDepth = 256;

// Reads an RTF document into the document model. Never fails: malformed or truncated
// input gives whatever text could be read up to the fault or the end. Time and memory are
// linear in the size of the input, and nesting is handled without recursion.
Document ReadRtf(std::string_view rtf);

} // namespace zorvel::rtf
