#pragma once

namespace zorvel::photometry {

// Which way the luminaires of a rectangular room lie, all turned alike. A luminaire's length is
// the C90-C270 axis of its photometry; its C0 direction lies across that length. The rows of a
// lighting layout run along the room's length, so luminaires along the length stand end to end
// in their rows.
enum class LuminaireAxis {
    AlongRoomLength,  // the C90-C270 axis along the room's length: C0 points across it
    AcrossRoomLength, // the C90-C270 axis across the room's length: C0 points along it
};

} // namespace zorvel::photometry
