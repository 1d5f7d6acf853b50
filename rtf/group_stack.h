#pragma once

#include "rtf/document.h"
#include "rtf/formatting.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zorvel::rtf::detail {

// Where the text of a group goes.
enum class Destination : std::uint8_t {
    Body,        // the document's paragraphs
    FontTable,   // font names
    ColourTable, // colour entries
    ListText,    // the bullet or number of the paragraph being read
    Skip,        // nowhere: a destination the reader does not show
};

// What a group sets; an inner group starts with a copy of its outer group's state.
struct GroupState {
    Destination destination = Destination::Body;
    CharState chars;
    ParagraphFormat paragraph;
    int unicodeSkip = 1; // \ucN: fallback characters that follow each \uN
};

// The open groups. Up to kMaxGroupDepth of them keep a state of their own; deeper ones are
// only counted, take the state of the deepest tracked group, and remember whether one of
// them is a skipped destination.
class GroupStack {
public:
    GroupStack();

    // The state of the innermost tracked group (outside every group at first).
    GroupState& Top() { return stack_.back(); }
    const GroupState& Top() const { return stack_.back(); }
    // True while groups beyond the tracked depth are open.
    bool BeyondDepth() const { return excess_ > 0; }

    void Open();
    // True when the next closing brace closes the document's outermost group.
    bool ClosingOutermost() const { return excess_ == 0 && stack_.size() == 2; }
    // Closes the innermost group and gives the destination of the tracked group it closed;
    // nullopt for a group beyond the tracked depth or a closing brace without an opening one.
    std::optional<Destination> Close();

    // Sends the text of the innermost group to `destination`. A skipped group stays
    // skipped, and list text outside the body is skipped.
    void SetDestination(Destination destination);
    // True when text here goes nowhere: a skipped destination, or hidden text (\v).
    bool TextDropped() const;

private:
    bool InExcessSkip() const { return excess_ > 0 && excessSkipLevel_ != 0; }

    std::vector<GroupState> stack_; // stack_[0] is the state outside every group
    int excess_ = 0;                // open groups beyond kMaxGroupDepth
    int excessSkipLevel_ = 0;       // excess level whose group is a skipped destination
};

} // namespace zorvel::rtf::detail
