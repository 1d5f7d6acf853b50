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
    std::optional<IlluminanceLimit> walls;
    std::optional<IlluminanceLimit> ceiling;
    std::optional<IlluminanceLimit> cylindrical;
};

constexpr IlluminanceLimit Walls{50, 0.10};
constexpr IlluminanceLimit Ceiling{30, 0.10};
constexpr IlluminanceLimit OfficeWalls{75, 0.10};
constexpr IlluminanceLimit OfficeCeiling{50, 0.10};
constexpr IlluminanceLimit Cylindrical{50, 0.10};
constexpr IlluminanceLimit OfficeCylindrical{150, 0.10};

// EN 12464-1:2021 by the room type's name, so that a limit cannot slip to a neighbouring
// entry of the list: glare and U0 from the standard's tables, the walls, ceiling and cylindrical
// illuminance from its general requirements, higher where people work at desks and talk.
TEST(RoomLimits, EuropeanFollowTheRoomTypeList) {
    const NamedLimits expected[] = {
        {"Рабочие кабинеты, офисы", 19, 0.60, OfficeWalls, OfficeCeiling, OfficeCylindrical},
        {"Помещения для работы с ЭВМ", 19, 0.60, OfficeWalls, OfficeCeiling, OfficeCylindrical},
        {"Жилые комнаты", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"Кухни", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"Конференц-залы", 19, 0.60, OfficeWalls, OfficeCeiling, OfficeCylindrical},
        {"Обеденные залы и буфеты", 22, 0.40, Walls, Ceiling, Cylindrical},
        {"Торговые залы магазинов", 22, 0.40, Walls, Ceiling, Cylindrical},
        {"Вестибюли", 22, 0.40, Walls, Ceiling, Cylindrical},
        {"Гардеробы", 25, 0.40, Walls, Ceiling, Cylindrical},
        {"Коридоры", 28, 0.40, Walls, Ceiling, Cylindrical},
        {"Лестницы", 25, 0.40, Walls, Ceiling, Cylindrical},
        {"Санузлы", 25, 0.40, Walls, Ceiling, Cylindrical},
        {"Душевые", 25, 0.40, Walls, Ceiling, Cylindrical},
        {"Склады", 25, 0.40, Walls, Ceiling, Cylindrical},
    };
    ASSERT_EQ(std::size(expected), RoomTypeNorms.size());
    for (std::size_t i = 0; i < RoomTypeNorms.size(); ++i) {
        const NamedLimits& e = expected[i];
        ASSERT_EQ(RoomTypeNorms[i].name, e.roomType) << "position " << i;
        const RoomLimits limits = LimitsOfRoomType(static_cast<int>(i), EuropeanNorms);
        EXPECT_EQ(limits.maxGlareRating, e.ugr) << e.roomType;
        EXPECT_EQ(limits.minUniformity, e.uniformity) << e.roomType;
        EXPECT_EQ(limits.walls, e.walls) << e.roomType;
        EXPECT_EQ(limits.ceiling, e.ceiling) << e.roomType;
        EXPECT_EQ(limits.cylindrical, e.cylindrical) << e.roomType;
        // The modelling range goes with the other limits of a work place.
        if (e.ugr) {
            EXPECT_EQ(limits.modelling, (RatioRange{0.30, 0.60})) << e.roomType;
        } else {
            EXPECT_FALSE(limits.modelling.has_value()) << e.roomType;
        }
    }
}

// Russian norms judge the minimum illuminance; no other limit of theirs is entered, and none
// of the European standard's stands in for it.
TEST(RoomLimits, RussianBorrowNothingFromTheEuropeanStandard) {
    for (std::size_t i = 0; i < RoomTypeNorms.size(); ++i) {
        const RoomLimits limits = LimitsOfRoomType(static_cast<int>(i), RussianNorms);
        EXPECT_FALSE(limits.maxGlareRating.has_value()) << RoomTypeNorms[i].name;
        EXPECT_FALSE(limits.minUniformity.has_value()) << RoomTypeNorms[i].name;
        EXPECT_FALSE(limits.walls.has_value()) << RoomTypeNorms[i].name;
        EXPECT_FALSE(limits.ceiling.has_value()) << RoomTypeNorms[i].name;
        EXPECT_FALSE(limits.cylindrical.has_value()) << RoomTypeNorms[i].name;
        EXPECT_FALSE(limits.modelling.has_value()) << RoomTypeNorms[i].name;
    }
}

TEST(RoomLimits, NoneWithoutARoomType) {
    for (const NormSystemKind norms : {RussianNorms, EuropeanNorms}) {
        for (const int position : {-1, 14, 1000}) {
            const RoomLimits limits = LimitsOfRoomType(position, norms);
            EXPECT_FALSE(limits.maxGlareRating.has_value()) << position;
            EXPECT_FALSE(limits.minUniformity.has_value()) << position;
            EXPECT_FALSE(limits.walls.has_value()) << position;
            EXPECT_FALSE(limits.cylindrical.has_value()) << position;
        }
    }
}

} // namespace
} // namespace zorvel::design
