#include "design/room_design.h"

#include <gtest/gtest.h>

namespace zorvel::design {
namespace {
TEST(RoomDesign, Placeholder) {}
} // namespace
} // namespace zorvel::design
