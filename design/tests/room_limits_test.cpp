#include "design/room_limits.h"

#include "calc/lighting_design.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace zorvel::design {
namespace {

struct NamedLimits {
    std::string_view roomType; // as the room type list names it
    std::optional<double> ugr;
    std::optional<double> uniformity;
};

// EN 12464-1:2021 by the room type's name, so that a limit cannot slip to a neighbouring
// entry of the list.
TEST(RoomLimits, FollowTheRoomTypeList) {
    const NamedLimits expected[] = {
        {"Рабочие кабинеты, офисы", 19, 0.60},
        {"Помещения для работы с ЭВМ", 19, 0.60},
        {"Жилые комнаты", std::nullopt, std::nullopt},
        {"Кухни", std::nullopt, std::nullopt},
        {"Конференц-залы", 19, 0.60},
        {"Обеденные залы и буфеты", 22, 0.40},
        {"Торговые залы магазинов", 22, 0.40},
        {"Вестибюли", 22, 0.40},
        {"Гардеробы", 25, 0.40},
        {"Коридоры", 28, 0.40},
        {"Лестницы", 25, 0.40},
        {"Санузлы", 25, 0.40},
        {"Душевые", 25, 0.40},
        {"Склады", 25, 0.40},
    };
    ASSERT_EQ(std::size(expected), RoomTypeNorms.size());
    for (std::size_t i = 0; i < RoomTypeNorms.size(); ++i) {
        ASSERT_EQ(RoomTypeNorms[i].name, expected[i].roomType) << "position " << i;
        const RoomLimits limits = LimitsOfRoomType(static_cast<int>(i));
        EXPECT_EQ(limits.maxGlareRating, expected[i].ugr) << expected[i].roomType;
        EXPECT_EQ(limits.minUniformity, expected[i].uniformity) << expected[i].roomType;
    }
}

TEST(RoomLimits, NoneWithoutARoomType) {
    for (const int position : {-1, 14, 1000}) {
        const RoomLimits limits = LimitsOfRoomType(position);
        EXPECT_FALSE(limits.maxGlareRating.has_value()) << position;
        EXPECT_FALSE(limits.minUniformity.has_value()) << position;
    }
}

} // namespace
} // namespace zorvel::design
