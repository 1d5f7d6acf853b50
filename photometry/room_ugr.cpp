#include "photometry/room_ugr.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace zorvel::photometry {

namespace {

// A reflectance in whole percent, as the table's columns are set.
double Percent(double fraction) {
    return std::round(fraction * 100.0);
}

// The reflectance column nearest to the room's ceiling and walls (distances in percent), ties
// going to the later (darker) one.
int NearestReflectanceColumn(const Reflectances& room) {
    int best = 0;
    double bestDistance = 0;
    for (int column = 0; column < UgrReflectanceCount; ++column) {
        const Reflectances& r = UgrReflectanceColumns[static_cast<std::size_t>(column)];
        const double distance = std::hypot(room.ceiling * 100.0 - Percent(r.ceiling),
                                           room.walls * 100.0 - Percent(r.walls));
        if (column == 0 || distance <= bestDistance + 1e-9) {
            best = column;
            bestDistance = distance;
        }
    }
    return best;
}

// Linear interpolation through (xs[i], ys[i]), xs ascending, held at the ends.
double Linear(const std::vector<double>& xs, const std::vector<double>& ys, double x) {
    if (x <= xs.front()) {
        return ys.front();
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (x <= xs[i]) {
            const double t = (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
            return ys[i - 1] + t * (ys[i] - ys[i - 1]);
        }
    }
    return ys.back();
}

// The table's value in `column` for a room `across` × `along` (multiples of H).
double TableValue(const UgrTable& table, int column, double across, double along) {
    std::vector<double> widths;
    std::vector<double> valuesAtWidth;
    std::size_t room = 0;
    while (room < UgrRoomSizes.size()) {
        const int x = UgrRoomSizes[room].x;
        std::vector<double> lengths;
        std::vector<double> values;
        for (; room < UgrRoomSizes.size() && UgrRoomSizes[room].x == x; ++room) {
            lengths.push_back(UgrRoomSizes[room].y);
            values.push_back(table.values[room][static_cast<std::size_t>(column)]);
        }
        widths.push_back(x);
        valuesAtWidth.push_back(Linear(lengths, values, along));
    }
    return Linear(widths, valuesAtWidth, across);
}

} // namespace

std::optional<RoomUgrRating> RoomUgr(const UgrTable& table, const UgrRoom& room, double flux) {
    const double above = room.luminaireHeight - SeatedEyeHeight;
    if (!(room.length > 0) || !(room.width > 0) || !(above > 0) || !(flux > 0) ||
        !(table.flux > 0)) {
        return std::nullopt;
    }
    const int column = NearestReflectanceColumn(room.surfaces);
    const int crosswise = column;
    const int endwise = column + UgrReflectanceCount;
    const bool lengthwise = room.axis == LuminaireAxis::AlongRoomLength;
    const double correction = 8.0 * std::log10(flux / table.flux);

    RoomUgrRating rating;
    // Looking along the length the luminaires lie endwise when they run along the room.
    rating.alongLength = TableValue(table, lengthwise ? endwise : crosswise, room.width / above,
                                    room.length / above) +
                         correction;
    rating.acrossLength = TableValue(table, lengthwise ? crosswise : endwise, room.length / above,
                                     room.width / above) +
                          correction;
    rating.rating = std::max(rating.alongLength, rating.acrossLength);
    return rating;
}

} // namespace zorvel::photometry
