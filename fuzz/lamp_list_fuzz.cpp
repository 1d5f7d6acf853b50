// Fuzzes ReadLampList: any input gives a complete list of at least one lamp or DatabaseError.
#include "db/files/database_error.h"
#include "db/files/luminaire_files.h"
#include "fuzz/fuzz_input_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const zorvel::fuzz::InputFile input;
    const auto& path = input.write(data, size);
    try {
        const zorvel::LampList lamps = zorvel::ReadLampList(path);
        if (lamps.empty()) {
            std::abort();
        }
        for (const zorvel::Lamp& lamp : lamps) {
            if (!(lamp.LampFlux >= 0)) {
                std::abort();
            }
        }
    } catch (const zorvel::DatabaseError&) {
    }
    return 0;
}
