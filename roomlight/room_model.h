#pragma once

#include "calc/factor_rows.h"
#include "roomlight/geometry.h"

#include <cstddef>
#include <vector>

namespace zorvel::roomlight {

// A point of the plan, m (x along the length, y across the width).
struct PlanPoint {
    double x = 0;
    double y = 0;
};

// The surfaces of the box, in the order of RoomModel's patches.
enum class Surface {
    Floor,
    Ceiling,
    WallAtY0,     // wall 0: y = 0
    WallAtLength, // wall 1: x = length
    WallAtWidth,  // wall 2: y = width
    WallAtX0,     // wall 3: x = 0
};
inline constexpr int SurfaceCount = 6;
inline constexpr int WallCount = 4;

// The closed empty room: floor at z = 0, ceiling at z = height, grey Lambertian surfaces.
// Every side in m, above 0; reflectances below 1 (the floor's is the floor's own, not that of
// a floor cavity).
struct RoomBox {
    double length = 0;
    double width = 0;
    double height = 0;
    Reflectances reflectances;
};

// A part of a surface taken as evenly lit.
struct Patch {
    Rectangle corners;
    Vec3 centre;
    Vec3 normal; // unit, into the room
    double area = 0;
    double diagonal = 0;
    double reflectance = 0;
    Surface surface = Surface::Floor;
    // Its cell along x, y and z; -1 along the axis the surface does not extend in.
    int cell[3] = {-1, -1, -1};
};

// Where each patch or point of a room lies mirrored across the room's middle lines: index i's
// image across x = length / 2 (`acrossX[i]`) and across y = width / 2 (`acrossY[i]`). The
// patches always have their images (the surfaces are cut evenly); a set of points without an
// image for every point has an empty list. A symmetric layout of a symmetric luminaire lights
// a patch or point and its image alike, so only one of them need be computed.
struct MirrorImages {
    std::vector<std::size_t> acrossX;
    std::vector<std::size_t> acrossY;
};

// How finely the surfaces are divided: about `targetPatches` patches of equal size in all.
// The default keeps the working plane's figures within 0.5 % of those of four times as many
// patches in rooms from 3 x 3 to 30 x 20 m (see the convergence test) and the whole room's
// preparation within a few milliseconds.
struct Resolution {
    int targetPatches = 300;
};

// The most patches along one side of the room, whatever the room's proportions.
inline constexpr int MaxCellsPerSide = 400;

// How a model finds the light its surfaces return for each layout of luminaires.
enum class Solution {
    // Iterated afresh for each layout: the cheapest for one layout or a few.
    Iterated,
    // Solved once for the room, as its response to light on each patch (a factorisation of the
    // exchange and one solution for each patch and point: some tens of ms), so that each layout
    // then costs products of a matrix by its direct light only: for many layouts in one room.
    // A room whose exchange cannot be factorised (a reflectance of 1) is iterated after all.
    Precomputed,
};

// The light the room's surfaces return for one layout, lx.
struct ReturnedLight {
    std::vector<double> onPatches;             // at each patch's centre, from the other patches
    std::vector<double> onPlane;               // at the plane points
    std::vector<double> cylindrical;           // Ez at the cylinder points
    std::vector<double> horizontalAtCylinders; // Eh there
    int iterations = 0;                        // of the iterated solution; 0 when precomputed
};

// The exitance of every patch found by solving the exchange of light between them, and the
// illuminance each receives from the others.
struct Radiosity {
    std::vector<double> exitance; // lm/m2, by patch
    std::vector<double> returned; // lx, the illuminance from the other patches, by patch
    int iterations = 0;
};

// Everything of a room's light that depends on the room alone: its patches, the exchange of
// light between them, and how the returned light reaches the evaluation points (the working
// plane's grid and the points of cylindrical illuminance). Built once, it serves any number of
// luminaire layouts in the same room. Immutable once built.
class RoomModel {
public:
    // `planePoints` lie on the working plane at `planeHeight` m, facing up; `cylinderPoints` at
    // `cylinderHeight` m, where both the cylindrical and the horizontal illuminance are found.
    RoomModel(const RoomBox& box, double planeHeight, std::vector<PlanPoint> planePoints,
              double cylinderHeight, std::vector<PlanPoint> cylinderPoints,
              Resolution resolution = {}, Solution solution = Solution::Iterated);

    const RoomBox& Box() const { return box_; }
    double PlaneHeight() const { return planeHeight_; }
    double CylinderHeight() const { return cylinderHeight_; }
    const std::vector<PlanPoint>& PlanePoints() const { return planePoints_; }
    const std::vector<PlanPoint>& CylinderPoints() const { return cylinderPoints_; }
    const std::vector<Patch>& Patches() const { return patches_; }
    // The cells along x, y and z.
    int Cells(int axis) const { return cells_[static_cast<std::size_t>(axis)]; }
    // The mirror images of the patches, the plane points and the cylinder points.
    const MirrorImages& PatchMirrors() const { return patchMirrors_; }
    const MirrorImages& PlaneMirrors() const { return planeMirrors_; }
    const MirrorImages& CylinderMirrors() const { return cylinderMirrors_; }

    // The exitances that follow from `directOnPatches` (lx, the light straight from the
    // luminaires on each patch), iterated until no exitance changes by more than
    // `SolveTolerance` of the largest; deterministic.
    Radiosity Solve(const std::vector<double>& directOnPatches) const;

    // The light returned by the room's surfaces everywhere for `directOnPatches` (lx, the light
    // straight from the luminaires on each patch), by the model's Solution. The two solutions
    // agree within SolveTolerance.
    ReturnedLight Returned(const std::vector<double>& directOnPatches) const;
    bool ResponsePrecomputed() const { return !response_.empty(); }

    // The illuminance returned by the room's surfaces at each point, lx, for `exitance`.
    std::vector<double> ReturnedOnPlane(const std::vector<double>& exitance) const;
    std::vector<double> ReturnedCylindrical(const std::vector<double>& exitance) const;
    std::vector<double> ReturnedHorizontalAtCylinders(const std::vector<double>& exitance) const;

private:
    void MakePatches(Resolution resolution);
    void MakeExchange();
    void PrecomputeResponse();
    std::vector<double> FactorsTo(Vec3 point, Vec3 normal) const;
    std::vector<double> CylinderFactorsTo(Vec3 point) const;
    static std::vector<double> Apply(const std::vector<double>& factors, std::size_t rows,
                                     const std::vector<double>& exitance);

    RoomBox box_;
    double planeHeight_ = 0;
    double cylinderHeight_ = 0;
    std::vector<PlanPoint> planePoints_;
    std::vector<PlanPoint> cylinderPoints_;
    std::array<int, 3> cells_{1, 1, 1};
    std::vector<Patch> patches_;
    MirrorImages patchMirrors_;
    MirrorImages planeMirrors_;
    MirrorImages cylinderMirrors_;
    // [j * n + k]: the illuminance on patch j per unit exitance of patch k.
    std::vector<double> exchange_;
    std::vector<double> planeFactors_;      // [point * n + k]
    std::vector<double> cylinderFactors_;   // [point * n + k], cylindrical
    std::vector<double> horizontalFactors_; // [point * n + k], horizontal at the cylinders
    // With Solution::Precomputed, [k * ResponseRows() + row]: the light returned at each patch,
    // plane point, cylinder (cylindrical) and cylinder (horizontal), in that order, per lx of
    // direct light on patch k, the exchange solved; empty otherwise. By patch, so that a patch
    // without direct light (the ceiling, under most luminaires) is passed over.
    std::vector<double> response_;
    std::size_t ResponseRows() const;
};

// Iterations stop when no exitance changes by more than this share of the largest.
inline constexpr double SolveTolerance = 1e-6;
// And after this many in any case (reflectances near 1 converge slowest).
inline constexpr int MaxSolveIterations = 2000;

} // namespace zorvel::roomlight
