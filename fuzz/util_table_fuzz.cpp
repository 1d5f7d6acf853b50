// Fuzzes ReadUtilTable: any input gives a complete table of finite factors 0 or more with the
// room indices in column 7, or DatabaseError.
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "fuzz/fuzz_input_file.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::InputFile input;
    const auto& path = input.write(data, size);
    try {
        const zorvel::UtilTable table = zorvel::ReadUtilTable(path);
        for (int row = 0; row < zorvel::UtilTableRows; ++row) {
            for (int column = 0; column < zorvel::UtilFactorColumns; ++column) {
                const double factor = table.at(column, row);
                if (!std::isfinite(factor) || factor < 0) {
                    std::abort();
                }
            }
            if (table.at(7, row) != zorvel::RowRoomIndex[row]) {
                std::abort();
            }
        }
    } catch (const zorvel::DatabaseError&) {
    }
    return 0;
}
