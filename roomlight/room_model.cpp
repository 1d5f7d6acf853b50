#include "roomlight/room_model.h"

#include "roomlight/exchange_solution.h"
#include "roomlight/room_mirrors.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numbers>
#include <thread>
#include <utility>

namespace zorvel::roomlight {

namespace {

constexpr double Pi = std::numbers::pi;

// An evaluation point nearer to a patch's centre than ExactWithin of its diagonals takes the
// exact factor, one nearer than QuarteredWithin sums the patch's four quarters as points, one
// further away takes the patch as a point: each way errs by about 1 % at most for that patch.
constexpr double ExactWithin = 2;
constexpr double QuarteredWithin = 5;
// A small cylinder sees a patch cut into pieces no larger than this share of their distance.
constexpr double CylinderPieceShare = 0.4;
constexpr double MaxCylinderPieces = 6;
// The room's response is solved in tasks of this many rows, on up to this many threads.
constexpr std::size_t ResponseRowsPerTask = 32;
constexpr unsigned MaxResponseThreads = 8;
// The exchange is balanced until no patch's light leaving it differs from that arriving
// elsewhere by more than this share.
constexpr double BalanceTolerance = 1e-8;

// A surface of the box: its corner, the two axes it extends along and its inward normal.
struct SurfaceFrame {
    Vec3 origin;
    int uAxis = 0;
    int vAxis = 1;
    Vec3 normal;
};

Vec3 Unit(int axis, double length) {
    Vec3 v;
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = length;
    return v;
}

SurfaceFrame FrameOf(Surface surface, const RoomBox& box) {
    switch (surface) {
    case Surface::Floor:
        return {{0, 0, 0}, 0, 1, {0, 0, 1}};
    case Surface::Ceiling:
        return {{0, 0, box.height}, 0, 1, {0, 0, -1}};
    case Surface::WallAtY0:
        return {{0, 0, 0}, 0, 2, {0, 1, 0}};
    case Surface::WallAtLength:
        return {{box.length, 0, 0}, 1, 2, {-1, 0, 0}};
    case Surface::WallAtWidth:
        return {{0, box.width, 0}, 0, 2, {0, -1, 0}};
    case Surface::WallAtX0:
        return {{0, 0, 0}, 1, 2, {1, 0, 0}};
    }
    return {};
}

double ReflectanceOf(Surface surface, const Reflectances& r) {
    switch (surface) {
    case Surface::Floor:
        return r.floor;
    case Surface::Ceiling:
        return r.ceiling;
    default:
        return r.walls;
    }
}

// The factor as if the patch were a point source of its area: A cos(receiver) cos(patch) /
// (pi d^2); 0 when either faces away.
double PointFactor(Vec3 point, Vec3 normal, const Patch& patch) {
    const Vec3 d = patch.centre - point;
    const double d2 = Dot(d, d);
    const double cosReceiver = Dot(d, normal);
    const double cosPatch = -Dot(d, patch.normal);
    if (cosReceiver <= 0 || cosPatch <= 0 || d2 <= 0) {
        return 0;
    }
    return patch.area * cosReceiver * cosPatch / (Pi * d2 * d2);
}

// The same summed over the patch's four quarters.
double QuarteredFactor(Vec3 point, Vec3 normal, const Patch& patch) {
    const Vec3 du = 0.5 * (patch.corners[1] - patch.corners[0]);
    const Vec3 dv = 0.5 * (patch.corners[3] - patch.corners[0]);
    Patch quarter = patch;
    quarter.area = patch.area / 4;
    double sum = 0;
    for (const double u : {0.5, 1.5}) {
        for (const double v : {0.5, 1.5}) {
            quarter.centre = patch.corners[0] + u * du + v * dv;
            sum += PointFactor(point, normal, quarter);
        }
    }
    return sum;
}

bool Straddles(Vec3 point, Vec3 normal, const Patch& patch) {
    bool front = false;
    bool behind = false;
    for (const Vec3& corner : patch.corners) {
        const double side = Dot(corner - point, normal);
        front = front || side > 0;
        behind = behind || side < 0;
    }
    return front && behind;
}

// The factor from a small surface at `point` facing `normal` to `patch`, exact where the patch
// is near or partly behind the surface, approximated further away.
double FactorTo(Vec3 point, Vec3 normal, const Patch& patch) {
    const double distance = Length(patch.centre - point);
    if (distance < ExactWithin * patch.diagonal || Straddles(point, normal, patch)) {
        return PointToRectangleFactor(point, normal, patch.corners);
    }
    if (distance < QuarteredWithin * patch.diagonal) {
        return QuarteredFactor(point, normal, patch);
    }
    return PointFactor(point, normal, patch);
}

} // namespace

RoomModel::RoomModel(const RoomBox& box, double planeHeight, std::vector<PlanPoint> planePoints,
                     double cylinderHeight, std::vector<PlanPoint> cylinderPoints,
                     Resolution resolution, Solution solution)
    : box_(box), planeHeight_(planeHeight), cylinderHeight_(cylinderHeight),
      planePoints_(std::move(planePoints)), cylinderPoints_(std::move(cylinderPoints)) {
    MakePatches(resolution);
    patchMirrors_ = PatchImages(*this);
    planeMirrors_ = PointImages(box_, planePoints_);
    cylinderMirrors_ = PointImages(box_, cylinderPoints_);
    MakeExchange();
    const std::size_t n = patches_.size();
    planeFactors_.reserve(planePoints_.size() * n);
    for (const PlanPoint& p : planePoints_) {
        const std::vector<double> row = FactorsTo({p.x, p.y, planeHeight_}, {0, 0, 1});
        planeFactors_.insert(planeFactors_.end(), row.begin(), row.end());
    }
    cylinderFactors_.reserve(cylinderPoints_.size() * n);
    horizontalFactors_.reserve(cylinderPoints_.size() * n);
    for (const PlanPoint& p : cylinderPoints_) {
        const Vec3 point{p.x, p.y, cylinderHeight_};
        const std::vector<double> cylinder = CylinderFactorsTo(point);
        cylinderFactors_.insert(cylinderFactors_.end(), cylinder.begin(), cylinder.end());
        const std::vector<double> horizontal = FactorsTo(point, {0, 0, 1});
        horizontalFactors_.insert(horizontalFactors_.end(), horizontal.begin(), horizontal.end());
    }
    if (solution == Solution::Precomputed) {
        PrecomputeResponse();
    }
}

void RoomModel::PrecomputeResponse() {
    std::vector<double> reflectances;
    reflectances.reserve(patches_.size());
    for (const Patch& patch : patches_) {
        reflectances.push_back(patch.reflectance);
    }
    const ExchangeSolution solution(exchange_, reflectances);
    if (!solution.Solved()) {
        return; // the exchange is iterated for each layout instead
    }
    // Every way the returned light is read from the exitances becomes a way of reading it from
    // the direct light.
    const std::size_t n = patches_.size();
    std::vector<double> rows = exchange_;
    for (const std::vector<double>* factors :
         {&planeFactors_, &cylinderFactors_, &horizontalFactors_}) {
        rows.insert(rows.end(), factors->begin(), factors->end());
    }
    // Each row is solved on its own: the rows are shared out among the processors.
    const std::size_t count = rows.size() / n;
    std::vector<std::pair<double*, std::size_t>> blocks; // first row, rows
    for (std::size_t first = 0; first < count; first += ResponseRowsPerTask) {
        blocks.emplace_back(rows.data() + first * n, std::min(ResponseRowsPerTask, count - first));
    }
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t b = next++; b < blocks.size(); b = next++) {
            solution.RespondInPlace(blocks[b].first, blocks[b].second);
        }
    };
    {
        const unsigned helpers =
            std::clamp(std::thread::hardware_concurrency(), 1u, MaxResponseThreads) - 1;
        std::vector<std::jthread> threads;
        for (unsigned t = 0; t < helpers && t + 1 < blocks.size(); ++t) {
            threads.emplace_back(work);
        }
        work();
    }
    response_.resize(rows.size());
    for (std::size_t row = 0; row < count; ++row) {
        for (std::size_t k = 0; k < n; ++k) {
            response_[k * count + row] = rows[row * n + k];
        }
    }
}

std::size_t RoomModel::ResponseRows() const {
    return patches_.size() + planePoints_.size() + 2 * cylinderPoints_.size();
}

ReturnedLight RoomModel::Returned(const std::vector<double>& directOnPatches) const {
    ReturnedLight light;
    if (ResponsePrecomputed()) {
        const std::size_t n = patches_.size();
        const std::size_t count = ResponseRows();
        std::vector<double> all(count, 0.0);
        if (directOnPatches.size() == n) {
            // Patch by patch, each adding to every row in the order a row's sum takes them.
            for (std::size_t k = 0; k < n; ++k) {
                const double direct = directOnPatches[k];
                if (direct == 0) {
                    continue;
                }
                const double* column = &response_[k * count];
                for (std::size_t row = 0; row < count; ++row) {
                    all[row] += column[row] * direct;
                }
            }
        }
        auto next = all.cbegin();
        const auto take = [&next](std::size_t rows) {
            const auto end = next + static_cast<std::ptrdiff_t>(rows);
            std::vector<double> part(next, end);
            next = end;
            return part;
        };
        light.onPatches = take(n);
        light.onPlane = take(planePoints_.size());
        light.cylindrical = take(cylinderPoints_.size());
        light.horizontalAtCylinders = take(cylinderPoints_.size());
        return light;
    }
    Radiosity radiosity = Solve(directOnPatches);
    light.onPatches = std::move(radiosity.returned);
    light.onPlane = ReturnedOnPlane(radiosity.exitance);
    light.cylindrical = ReturnedCylindrical(radiosity.exitance);
    light.horizontalAtCylinders = ReturnedHorizontalAtCylinders(radiosity.exitance);
    light.iterations = radiosity.iterations;
    return light;
}

void RoomModel::MakePatches(Resolution resolution) {
    const std::array<double, 3> sides{box_.length, box_.width, box_.height};
    const double area =
        2 * (box_.length * box_.width + box_.length * box_.height + box_.width * box_.height);
    const double target = std::max(resolution.targetPatches, 6);
    const double size = std::sqrt(area / target);
    for (std::size_t a = 0; a < 3; ++a) {
        const double cells = std::ceil(sides[a] / size - 1e-9);
        cells_[a] = static_cast<int>(std::clamp(cells, 1.0, double(MaxCellsPerSide)));
    }
    for (int s = 0; s < SurfaceCount; ++s) {
        const auto surface = static_cast<Surface>(s);
        const SurfaceFrame frame = FrameOf(surface, box_);
        const int nu = cells_[static_cast<std::size_t>(frame.uAxis)];
        const int nv = cells_[static_cast<std::size_t>(frame.vAxis)];
        const Vec3 du = Unit(frame.uAxis, sides[static_cast<std::size_t>(frame.uAxis)] / nu);
        const Vec3 dv = Unit(frame.vAxis, sides[static_cast<std::size_t>(frame.vAxis)] / nv);
        for (int iv = 0; iv < nv; ++iv) {
            for (int iu = 0; iu < nu; ++iu) {
                Patch patch;
                const Vec3 corner = frame.origin + double(iu) * du + double(iv) * dv;
                patch.corners = {corner, corner + du, corner + du + dv, corner + dv};
                patch.centre = corner + 0.5 * du + 0.5 * dv;
                patch.normal = frame.normal;
                patch.area = Length(du) * Length(dv);
                patch.diagonal = Length(du + dv);
                patch.reflectance = ReflectanceOf(surface, box_.reflectances);
                patch.surface = surface;
                patch.cell[frame.uAxis] = iu;
                patch.cell[frame.vAxis] = iv;
                patches_.push_back(patch);
            }
        }
    }
}

void RoomModel::MakeExchange() {
    const std::size_t n = patches_.size();
    exchange_.assign(n * n, 0.0);
    // The patches of each surface lie together, in the order of Surface.
    std::array<std::size_t, SurfaceCount + 1> first{};
    for (std::size_t i = 0; i < n; ++i) {
        first[static_cast<std::size_t>(patches_[i].surface) + 1] = i + 1;
    }
    // The factor between two patches of two surfaces depends only on their offset along an
    // axis both surfaces extend in, and on each one's own cell along the others: one exact
    // factor serves every pair with the same relative placing.
    std::vector<double> cache;
    std::vector<std::size_t> emitterKeys;
    for (std::size_t rs = 0; rs < SurfaceCount; ++rs) {
        for (std::size_t es = 0; es < SurfaceCount; ++es) {
            if (rs == es) {
                continue; // a plane surface does not light itself
            }
            const Patch& r0 = patches_[first[rs]];
            const Patch& e0 = patches_[first[es]];
            std::array<std::size_t, 3> range{};
            for (std::size_t a = 0; a < 3; ++a) {
                const auto cells = static_cast<std::size_t>(cells_[a]);
                const bool r = r0.cell[a] >= 0;
                const bool e = e0.cell[a] >= 0;
                range[a] = r && e ? 2 * cells - 1 : (r || e ? cells : 1);
            }
            cache.assign(range[0] * range[1] * range[2], -1.0);
            // The key of a pair is a sum of a part of the receiver's and a part of the emitter's.
            std::array<std::size_t, 3> stride{range[1] * range[2], range[2], 1};
            const auto partKey = [&](const Patch& patch, bool receiver, const Patch& other) {
                std::size_t key = 0;
                for (std::size_t a = 0; a < 3; ++a) {
                    if (patch.cell[a] < 0) {
                        continue;
                    }
                    const auto cell = static_cast<std::size_t>(patch.cell[a]);
                    const auto last = static_cast<std::size_t>(cells_[a] - 1);
                    const bool both = other.cell[a] >= 0;
                    key += stride[a] * (receiver && both ? last - cell : cell);
                }
                return key;
            };
            emitterKeys.clear();
            for (std::size_t k = first[es]; k < first[es + 1]; ++k) {
                emitterKeys.push_back(partKey(patches_[k], false, r0));
            }
            for (std::size_t j = first[rs]; j < first[rs + 1]; ++j) {
                const Patch& r = patches_[j];
                const std::size_t receiverKey = partKey(r, true, e0);
                double* row = &exchange_[j * n];
                for (std::size_t k = first[es]; k < first[es + 1]; ++k) {
                    double& factor = cache[receiverKey + emitterKeys[k - first[es]]];
                    if (factor < 0) {
                        factor = FactorTo(r.centre, r.normal, patches_[k]);
                    }
                    row[k] = factor;
                }
            }
        }
    }
    // Each patch's factors are taken at its centre, so the exchange does not quite balance:
    // the flux from j to k, A_j F_jk, should equal that from k to j, and every row sum to 1 (the
    // closed box). Make the flux matrix symmetric, then scale it symmetrically until each row
    // sums to its patch's area: the light is then conserved.
    for (std::size_t j = 0; j < n; ++j) {
        for (std::size_t k = j + 1; k < n; ++k) {
            const double flux = 0.5 * (patches_[j].area * exchange_[j * n + k] +
                                       patches_[k].area * exchange_[k * n + j]);
            exchange_[j * n + k] = flux;
            exchange_[k * n + j] = flux;
        }
    }
    std::vector<double> scale(n, 1.0);
    for (int round = 0; round < 40; ++round) {
        double worst = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double* row = &exchange_[j * n];
            double sum = 0;
            for (std::size_t k = 0; k < n; ++k) {
                sum += row[k] * scale[k];
            }
            sum *= scale[j];
            if (sum > 0) {
                const double ratio = patches_[j].area / sum;
                worst = std::max(worst, std::abs(ratio - 1));
                scale[j] *= std::sqrt(ratio);
            }
        }
        if (worst < BalanceTolerance) {
            break;
        }
    }
    for (std::size_t j = 0; j < n; ++j) {
        double* row = &exchange_[j * n];
        const double rowScale = scale[j] / patches_[j].area;
        for (std::size_t k = 0; k < n; ++k) {
            row[k] *= rowScale * scale[k];
        }
    }
}

std::vector<double> RoomModel::FactorsTo(Vec3 point, Vec3 normal) const {
    std::vector<double> row(patches_.size());
    for (std::size_t k = 0; k < patches_.size(); ++k) {
        row[k] = FactorTo(point, normal, patches_[k]);
    }
    return row;
}

std::vector<double> RoomModel::CylinderFactorsTo(Vec3 point) const {
    // A small vertical cylinder receives from a source of luminance L seen in a small solid
    // angle dw at an angle e from the vertical Ez = L sin(e) dw / pi; a patch of exitance M has
    // L = M / pi. The patch is cut into pieces no larger than CylinderPieceShare of their
    // distance.
    std::vector<double> row(patches_.size());
    for (std::size_t k = 0; k < patches_.size(); ++k) {
        const Patch& patch = patches_[k];
        const double distance = Length(patch.centre - point);
        const int pieces = static_cast<int>(std::clamp(
            std::ceil(patch.diagonal / (CylinderPieceShare * distance)), 1.0, MaxCylinderPieces));
        const Vec3 du = (1.0 / pieces) * (patch.corners[1] - patch.corners[0]);
        const Vec3 dv = (1.0 / pieces) * (patch.corners[3] - patch.corners[0]);
        const double pieceArea = patch.area / (pieces * pieces);
        double sum = 0;
        for (int iv = 0; iv < pieces; ++iv) {
            for (int iu = 0; iu < pieces; ++iu) {
                const Vec3 centre = patch.corners[0] + (iu + 0.5) * du + (iv + 0.5) * dv;
                const Vec3 d = point - centre;
                const double d2 = Dot(d, d);
                const double cosPatch = Dot(d, patch.normal);
                if (cosPatch <= 0 || d2 <= 0) {
                    continue;
                }
                const double horizontal = std::hypot(d.x, d.y);
                // cos(patch) / d, sin(e) = horizontal / d, solid angle = A cos / d^2.
                sum += pieceArea * cosPatch * horizontal / (d2 * d2);
            }
        }
        row[k] = sum / (Pi * Pi);
    }
    return row;
}

Radiosity RoomModel::Solve(const std::vector<double>& directOnPatches) const {
    const std::size_t n = patches_.size();
    Radiosity result;
    result.exitance.assign(n, 0.0);
    if (directOnPatches.size() != n) {
        result.returned.assign(n, 0.0);
        return result;
    }
    std::vector<double>& b = result.exitance;
    for (std::size_t j = 0; j < n; ++j) {
        b[j] = patches_[j].reflectance * directOnPatches[j];
    }
    // Gauss-Seidel: each patch takes the newest exitances of the others.
    for (int iteration = 1; iteration <= MaxSolveIterations; ++iteration) {
        double largest = 0;
        double change = 0;
        for (std::size_t j = 0; j < n; ++j) {
            const double* row = &exchange_[j * n];
            double gathered = 0;
            for (std::size_t k = 0; k < n; ++k) {
                gathered += row[k] * b[k];
            }
            const double next = patches_[j].reflectance * (directOnPatches[j] + gathered);
            change = std::max(change, std::abs(next - b[j]));
            largest = std::max(largest, next);
            b[j] = next;
        }
        result.iterations = iteration;
        if (change <= SolveTolerance * largest) {
            break;
        }
    }
    result.returned.assign(n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        const double* row = &exchange_[j * n];
        double gathered = 0;
        for (std::size_t k = 0; k < n; ++k) {
            gathered += row[k] * b[k];
        }
        result.returned[j] = gathered;
    }
    return result;
}

std::vector<double> RoomModel::Apply(const std::vector<double>& factors, std::size_t rows,
                                     const std::vector<double>& exitance) {
    std::vector<double> values(rows, 0.0);
    const std::size_t n = exitance.size();
    if (factors.size() != rows * n) {
        return values;
    }
    for (std::size_t i = 0; i < rows; ++i) {
        double sum = 0;
        for (std::size_t k = 0; k < n; ++k) {
            sum += factors[i * n + k] * exitance[k];
        }
        values[i] = sum;
    }
    return values;
}

std::vector<double> RoomModel::ReturnedOnPlane(const std::vector<double>& exitance) const {
    return Apply(planeFactors_, planePoints_.size(), exitance);
}

std::vector<double> RoomModel::ReturnedCylindrical(const std::vector<double>& exitance) const {
    return Apply(cylinderFactors_, cylinderPoints_.size(), exitance);
}

std::vector<double>
RoomModel::ReturnedHorizontalAtCylinders(const std::vector<double>& exitance) const {
    return Apply(horizontalFactors_, cylinderPoints_.size(), exitance);
}

} // namespace zorvel::roomlight
