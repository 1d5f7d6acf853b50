#pragma once

#include "text/bilingual.h"

#include <string>
#include <string_view>

namespace zorvel::photometry {

// The reasons both photometric readers give about one field, `what` naming the field in both
// languages (e.g. {"number of C planes", "число плоскостей C"}). The Russian texts put the
// field first and the fault after a colon, so that any field name fits them.

// The field's text `token` (as the file holds it) is no number.
text::Bilingual NotANumber(const text::Bilingual& what, std::string_view token);

// The field must be a whole number from `min` to `max`.
text::Bilingual NotAWholeNumberIn(const text::Bilingual& what, int min, int max);

// The field lies outside 0 to `max`, given in `unit` (with its leading space, e.g. " mm").
text::Bilingual OutsideZeroTo(const text::Bilingual& what, const std::string& max,
                              const text::Bilingual& unit);

// An angle of a list that must ascend is not above the one before it.
text::Bilingual NotAscending(const text::Bilingual& angle);

// The file ends where the field was due.
text::Bilingual FileEndsBefore(const text::Bilingual& what);

// Units the limits are given in, each with its leading space.
inline const text::Bilingual Degrees{" degrees", "°"};
inline const text::Bilingual Millimetres{" mm", " мм"};
inline const text::Bilingual Metres{" m", " м"};
inline const text::Bilingual Lumens{" lm", " лм"};
inline const text::Bilingual Watts{" W", " Вт"};

} // namespace zorvel::photometry
