#pragma once

#include <string_view>

namespace zorvel {

// Titles and texts (UTF-8) that the calculations hand to their ErrorReporter.
inline constexpr std::string_view ErrorTitle = "Ошибка";
inline constexpr std::string_view NonZeroDimensionsText = "Введите ненулевые параметры!";
inline constexpr std::string_view PlaneHeightText = "Задайте правильную высоту плоскости!";
// Length + width = 0 (only with a negative dimension): the room index has no value.
inline constexpr std::string_view ZeroLengthPlusWidthText =
    "Сумма длины и ширины помещения не может быть равна нулю!";
// Dimensions so large (or so nearly cancelling) that the room index is not a finite number.
inline constexpr std::string_view RoomIndexOutOfRangeText =
    "Размеры помещения не позволяют рассчитать индекс помещения!";
// Lamp flux 0, utilization factor 0 or a non-finite result from the luminaire's files.
inline constexpr std::string_view NoUsableCountText =
    "Данные светильника из базы данных не позволяют рассчитать количество светильников!";
// AvgToMinRatio 0 under Russian norms or a non-finite result from the luminaire's files.
inline constexpr std::string_view NoUsableIlluminanceText =
    "Данные светильника из базы данных не позволяют рассчитать освещенность!";

} // namespace zorvel
