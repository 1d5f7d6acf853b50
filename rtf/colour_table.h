#pragma once

#include "rtf/document.h"
#include "rtf/keywords.h"

#include <optional>
#include <vector>

namespace zorvel::rtf::detail {

// The colour table (\colortbl): entries of \redN\greenN\blueN ended by ';'. An entry
// without components is the automatic colour.
class ColourTable {
public:
    // A \colortbl starts: components read before it do not count.
    void Begin();
    // Applies \redN, \greenN or \blueN (0..255) to the entry being read. Other words
    // change nothing.
    void ApplyWord(const ControlWord& word);
    // Adds a byte of the table's text: ';' ends an entry, other bytes mean nothing.
    void AddByte(unsigned char byte);
    // The table's group is closed: a last entry without its ';' still counts.
    void End();

    // The colour of \cfN; nullopt for the automatic colour. Entry 0 is always automatic.
    std::optional<Colour> Find(int index) const;

private:
    void EndEntry();

    std::vector<std::optional<Colour>> entries_; // nullopt: the automatic colour
    Colour pending_;
    bool componentSeen_ = false;
};

} // namespace zorvel::rtf::detail
