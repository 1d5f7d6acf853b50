// Fuzzes ReadIes: any bytes give either a distribution that keeps the reader's promises (and
// finite tables) or PhotometryError.
#include "fuzz/photometry_fuzz_checks.h"
#include "photometry/formats/ies_reader.h"
#include "photometry/formats/photometry_error.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const zorvel::photometry::PhotometricData read = zorvel::photometry::ReadIes(
            std::string_view(reinterpret_cast<const char*>(data), size), "input.ies");
        zorvel::fuzz::CheckAcceptedDistribution(read);
    } catch (const zorvel::photometry::PhotometryError&) {
    }
    return 0;
}
