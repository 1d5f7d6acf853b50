#pragma once

#include "roomlight/room_model.h"

#include <cstddef>
#include <vector>

namespace zorvel::roomlight {

// The images of the patches of `model` (its patches and cells made) and of a set of points;
// see MirrorImages.
MirrorImages PatchImages(const RoomModel& model);
MirrorImages PointImages(const RoomBox& box, const std::vector<PlanPoint>& points);

} // namespace zorvel::roomlight
