#pragma once

// What the design benchmarks share: a plausible utilization table and a typical measured
// distribution (24 planes of 37 angles), prepared once as the window does when a type is chosen.

#include "bench/bench_files.h"
#include "calc/util_table.h"
#include "design/room_design.h"
#include "photometry/formats/ldt_reader.h"

namespace zorvel::bench {

inline UtilTable SampleUtilTable() {
    UtilTable t;
    for (int row = 0; row < UtilTableRows; ++row) {
        for (int column = 0; column < UtilFactorColumns; ++column) {
            t.at(column, row) = 0.40 + 0.04 * row - 0.03 * column;
        }
    }
    t.FillRoomIndexColumn();
    return t;
}

inline const design::LuminairePhotometry& TypicalPhotometry() {
    static const design::LuminairePhotometry prepared = design::PrepareLuminairePhotometry(
        photometry::ReadLdt(TypicalLdt(), "zb414.ldt"), photometry::DirectRatioMethod::FluxCode);
    return prepared;
}

} // namespace zorvel::bench
