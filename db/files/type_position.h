#pragma once

#include <cstddef>

namespace zorvel {

// A luminaire type's place in the catalogue. The program counts from 0, as its list of types
// does (list position k is the catalogue's row k + 1); what the user reads and types (the
// import's messages, zorvel-db's numbers) counts from 1 and is the type's number.
struct TypePosition {
    std::size_t index = 0; // from 0

    std::size_t Number() const { return index + 1; }
    // `number` from 1.
    static constexpr TypePosition FromNumber(std::size_t number) { return {number - 1}; }

    bool operator==(const TypePosition&) const = default;
};

} // namespace zorvel
