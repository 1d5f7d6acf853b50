#pragma once

// The figures of a room's light computed point by point with its inter-reflections: the
// walls, the ceiling and the cylindrical illuminance. All illuminances are maintained (divided
// by the safety factor), lx.

namespace zorvel::design {

// Illuminance over one surface or a set of points.
struct SurfaceFigures {
    double average = 0;
    double minimum = 0;
    double maximum = 0;
    double uniformity = 0; // U0 = minimum / average; 0 when the average is 0
};

// The room's four walls and its ceiling.
struct RoomSurfaceFigures {
    SurfaceFigures walls;     // the four walls together, area weighted
    SurfaceFigures worstWall; // the wall with the lowest average
    int worstWallIndex = 0;   // 0: y = 0, 1: x = length, 2: y = width, 3: x = 0
    SurfaceFigures ceiling;
};

// Cylindrical illuminance Ez at 1.2 m above the floor over the calculation area: the mean
// illuminance on the surface of a small vertical cylinder.
struct CylindricalFigures {
    SurfaceFigures cylindrical;
    // Modelling: Ez / Eh at the same points and height, averaged over the points; a
    // well-modelled room lies between 0.30 and 0.60.
    double modellingRatio = 0;
};

} // namespace zorvel::design
