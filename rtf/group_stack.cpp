/*
 * Keeps a vector of per-group states up to kMaxGroupDepth and only counts groups past it in
 * excess_, with excessSkipLevel_ recording the excess level at which a skipped destination began.
 */
#include "rtf/group_stack.h"

#include "rtf/rtf_reader.h"

namespace zorvel::rtf::detail {

GroupStack::GroupStack() {
    // Room for the outer state plus kMaxGroupDepth groups, the most Open ever pushes.
    stack_.reserve(kMaxGroupDepth + 1);
    stack_.emplace_back();
}

void GroupStack::Open() {
    if (excess_ > 0 || stack_.size() > static_cast<std::size_t>(kMaxGroupDepth)) {
        ++excess_;
        return;
    }
    const GroupState copy = stack_.back();
    stack_.push_back(copy);
}

std::optional<Destination> GroupStack::Close() {
    if (excess_ > 0) {
        // Closing the excess group that started the skip ends it; for example, a skip set at
        // excess 2 lasts until excess falls from 2 to 1.
        if (excessSkipLevel_ == excess_) {
            excessSkipLevel_ = 0;
        }
        --excess_;
        return std::nullopt;
    }
    if (stack_.size() <= 1) {
        return std::nullopt;
    }
    const Destination closing = stack_.back().destination;
    stack_.pop_back();
    return closing;
}

void GroupStack::SetDestination(Destination destination) {
    if (excess_ > 0) {
        // Beyond the tracked depth every destination is skipped from its group on.
        if (excessSkipLevel_ == 0) {
            excessSkipLevel_ = excess_;
        }
        return;
    }
    if (Top().destination == Destination::Skip) {
        return;
    }
    // For example, \pntext inside a font table group becomes Skip.
    if (destination == Destination::ListText && Top().destination != Destination::Body &&
        Top().destination != Destination::ListText) {
        destination = Destination::Skip;
    }
    Top().destination = destination;
}

bool GroupStack::TextDropped() const {
    const GroupState& top = stack_.back();
    return top.destination == Destination::Skip || InExcessSkip() ||
           ((top.destination == Destination::Body || top.destination == Destination::ListText) &&
            top.chars.hidden);
}

} // namespace zorvel::rtf::detail
