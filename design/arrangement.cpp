#include "design/arrangement.h"

#include <algorithm>
#include <cmath>

namespace zorvel::design {

namespace {

// Mismatches closer than this are rounding noise: ln 2 and |ln 0.5| must tie.
constexpr double SameMismatch = 1e-12;

bool UsableRoom(double length, double width) {
    return std::isfinite(length) && std::isfinite(width) && length > 0 && width > 0 &&
           std::isfinite(length / width) && length / width > 0;
}

// Whether `candidate` beats `best` by proportion, then count, then rows.
bool FitsBetter(const Arrangement& candidate, const Arrangement& best, double length,
                double width) {
    const double c = ProportionMismatch(candidate, length, width);
    const double b = ProportionMismatch(best, length, width);
    if (c < b - SameMismatch) {
        return true;
    }
    if (c > b + SameMismatch) {
        return false;
    }
    if (candidate.Count() != best.Count()) {
        return candidate.Count() < best.Count();
    }
    return candidate.rows < best.rows;
}

// The smallest whole number of equal steps that keeps each step of `side` within `limit`.
double StepsWithin(double side, double limit) {
    return std::max(1.0, std::ceil(side / limit));
}

} // namespace

double ProportionMismatch(const Arrangement& arrangement, double length, double width) {
    const double pairProportion =
        static_cast<double>(arrangement.perRow) / static_cast<double>(arrangement.rows);
    return std::fabs(std::log(pairProportion / (length / width)));
}

std::optional<Arrangement> ChooseArrangement(double length, double width, int count) {
    if (!UsableRoom(length, width) || count < 1 || count > MaxDesignLuminaires) {
        return std::nullopt;
    }
    std::optional<Arrangement> best;
    for (int total = count; total <= count + 2; ++total) {
        for (int rows = 1; rows <= total; ++rows) {
            if (total % rows != 0) {
                continue;
            }
            const Arrangement candidate{rows, total / rows};
            if (!best || FitsBetter(candidate, *best, length, width)) {
                best = candidate;
            }
        }
    }
    return best;
}

Spacings SpacingsOf(const Arrangement& arrangement, double length, double width) {
    return {length / arrangement.perRow, width / arrangement.rows};
}

Spacings SpacingLimits(const photometry::SpacingCriteria& criterion,
                       photometry::LuminaireAxis orientation, double heightAbovePlane) {
    const double c0 = criterion.planeC0 * heightAbovePlane;
    const double c90 = criterion.planeC90 * heightAbovePlane;
    if (orientation == photometry::LuminaireAxis::AcrossRoomLength) { // C0 along the rows
        return {c0, c90};
    }
    return {c90, c0};
}

SpacingVerdict CheckSpacings(const Spacings& spacings, const std::optional<Spacings>& limits) {
    if (!limits) {
        return SpacingVerdict::NoCriterion;
    }
    const bool along = spacings.alongRows > limits->alongRows;
    const bool across = spacings.acrossRows > limits->acrossRows;
    if (along && across) {
        return SpacingVerdict::BothTooWide;
    }
    if (along) {
        return SpacingVerdict::AlongRowsTooWide;
    }
    if (across) {
        return SpacingVerdict::AcrossRowsTooWide;
    }
    return SpacingVerdict::WithinLimits;
}

std::optional<Arrangement> ProposeArrangement(const Arrangement& current, double length,
                                              double width, const Spacings& limits) {
    if (!UsableRoom(length, width) || !(limits.alongRows > 0) || !(limits.acrossRows > 0)) {
        return std::nullopt;
    }
    const double fewestRows = StepsWithin(width, limits.acrossRows);
    const double fewestPerRow = StepsWithin(length, limits.alongRows);
    if (fewestRows * fewestPerRow > MaxDesignLuminaires) {
        return std::nullopt;
    }
    const int needed = current.Count() + 1;
    std::optional<Arrangement> best;
    // Beyond `needed` rows (or the fewest rows, when more) every arrangement has more
    // luminaires than one with fewer rows.
    const int lastRows = std::max(needed, static_cast<int>(fewestRows));
    for (int rows = static_cast<int>(fewestRows); rows <= lastRows; ++rows) {
        const int perRow = std::max(static_cast<int>(fewestPerRow), (needed + rows - 1) / rows);
        const Arrangement candidate{rows, perRow};
        if (candidate.Count() > MaxDesignLuminaires) {
            continue;
        }
        if (!best || candidate.Count() < best->Count() ||
            (candidate.Count() == best->Count() && FitsBetter(candidate, *best, length, width))) {
            best = candidate;
        }
    }
    return best;
}

} // namespace zorvel::design
