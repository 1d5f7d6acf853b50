#include "rtf/colour_table.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zorvel::rtf::detail {

void ColourTable::Begin() {
    componentSeen_ = false;
    pending_ = {};
}

void ColourTable::ApplyWord(const ControlWord& word) {
    const auto component = [&](std::uint8_t& target) {
        target =
            static_cast<std::uint8_t>(std::clamp(word.hasParameter ? word.parameter : 0, 0, 255));
        componentSeen_ = true;
    };
    switch (word.info.keyword) {
    case Keyword::Red:
        component(pending_.red);
        return;
    case Keyword::Green:
        component(pending_.green);
        return;
    case Keyword::Blue:
        component(pending_.blue);
        return;
    default:
        return;
    }
}

void ColourTable::AddByte(unsigned char byte) {
    if (byte == ';') {
        EndEntry();
    }
}

void ColourTable::End() {
    if (componentSeen_) {
        EndEntry();
    }
}

void ColourTable::EndEntry() {
    entries_.push_back(componentSeen_ ? std::optional<Colour>(pending_) : std::nullopt);
    pending_ = {};
    componentSeen_ = false;
}

std::optional<Colour> ColourTable::Find(int index) const {
    if (index > 0 && static_cast<std::size_t>(index) < entries_.size()) {
        return entries_[index];
    }
    return std::nullopt;
}

} // namespace zorvel::rtf::detail
