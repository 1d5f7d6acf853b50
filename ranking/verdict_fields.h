#pragma once

// Every verdict of a room's design, visited without naming the fields one by one, so that a
// verdict added to design::RoomVerdicts counts in the ranking's mark without a change here.

#include "design/verdicts.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace zorvel::ranking {

namespace detail {

// Stands for any field in an aggregate initialiser: counts how many fields a record has.
struct AnyField {
    template <class T> operator T() const; // never defined: used only where nothing is evaluated
};

template <class T, class... Fields> constexpr std::size_t FieldCount() {
    if constexpr (requires { T{Fields{}..., AnyField{}}; }) {
        return FieldCount<T, Fields..., AnyField>();
    } else {
        return sizeof...(Fields);
    }
}

template <class F, class Field> void VisitIfVerdict(F& visit, Field& field) {
    if constexpr (std::is_same_v<std::remove_cvref_t<Field>, design::NormVerdict>) {
        visit(field);
    }
}

} // namespace detail

// Calls `visit(const design::NormVerdict&)` for each verdict field of `verdicts` (a record of
// plain fields, as design::RoomVerdicts), in field order; fields of other kinds are passed
// over.
template <class Record, class F> void ForEachVerdict(const Record& verdicts, F&& visit) {
    constexpr std::size_t count = detail::FieldCount<Record>();
    static_assert(count >= 1 && count <= 16, "a record of 1 to 16 verdicts");
    const auto each = [&](const auto&... field) { (detail::VisitIfVerdict(visit, field), ...); };
    if constexpr (count == 1) {
        const auto& [a] = verdicts;
        each(a);
    } else if constexpr (count == 2) {
        const auto& [a, b] = verdicts;
        each(a, b);
    } else if constexpr (count == 3) {
        const auto& [a, b, c] = verdicts;
        each(a, b, c);
    } else if constexpr (count == 4) {
        const auto& [a, b, c, d] = verdicts;
        each(a, b, c, d);
    } else if constexpr (count == 5) {
        const auto& [a, b, c, d, e] = verdicts;
        each(a, b, c, d, e);
    } else if constexpr (count == 6) {
        const auto& [a, b, c, d, e, f] = verdicts;
        each(a, b, c, d, e, f);
    } else if constexpr (count == 7) {
        const auto& [a, b, c, d, e, f, g] = verdicts;
        each(a, b, c, d, e, f, g);
    } else if constexpr (count == 8) {
        const auto& [a, b, c, d, e, f, g, h] = verdicts;
        each(a, b, c, d, e, f, g, h);
    } else if constexpr (count == 9) {
        const auto& [a, b, c, d, e, f, g, h, i] = verdicts;
        each(a, b, c, d, e, f, g, h, i);
    } else if constexpr (count == 10) {
        const auto& [a, b, c, d, e, f, g, h, i, j] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j);
    } else if constexpr (count == 11) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k);
    } else if constexpr (count == 12) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k, l);
    } else if constexpr (count == 13) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m);
    } else if constexpr (count == 14) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m, n);
    } else if constexpr (count == 15) {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o);
    } else {
        const auto& [a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p] = verdicts;
        each(a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p);
    }
}

} // namespace zorvel::ranking
