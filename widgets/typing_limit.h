#pragma once

class QLineEdit;

namespace zorvel {

// At most `limit` characters can be typed into `box`; text that the program writes is shown in
// full, whatever its length.
void SetTypingLimit(QLineEdit* box, int limit);

} // namespace zorvel
