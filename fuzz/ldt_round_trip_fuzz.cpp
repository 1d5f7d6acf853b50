// Fuzzes the EULUMDAT writer against the program's readers: any distribution that the EULUMDAT
// or IES reader accepts is either refused by the writer (std::invalid_argument, for data no file
// can carry) or written into a file that the EULUMDAT reader reads back as the same
// distribution: the same texts, lamps, symmetry-expanded angles and intensities, to the digits
// the writer prints.
#include "photometry/formats/ies_reader.h"
#include "photometry/formats/ldt_reader.h"
#include "photometry/formats/photometry_error.h"
#include "photometry/light_distribution.h"
#include "tools/sample_photometry/ldt_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

using namespace zorvel::photometry;

// Half a unit of the last printed digit: of an intensity in cd/klm, an angle in degrees, a flux
// in lm (and a power in W), a size in mm.
constexpr double IntensityStep = 0.0005;
constexpr double AngleStep = 0.5e-6;
constexpr double FluxStep = 0.005;
constexpr double MillimetreStep = 0.05;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool Near(double a, double b, double step) {
    // Rounding to the printed digit, plus the last bits of the numbers' own size.
    return std::abs(a - b) <= step + 1e-12 * std::max(std::abs(a), std::abs(b));
}

std::optional<PhotometricData> Read(std::string_view bytes) {
    try {
        return ReadLdt(bytes, "input.ldt");
    } catch (const PhotometryError&) {
    }
    try {
        return ReadIes(bytes, "input.ies");
    } catch (const PhotometryError&) {
    }
    return std::nullopt;
}

void CheckSame(const PhotometricData& back, const PhotometricData& original) {
    Check(back.luminaireName == original.luminaireName);
    Check(back.luminaireNumber == original.luminaireNumber);
    Check(back.absolute == original.absolute);
    Check(back.lampSets.size() == original.lampSets.size());
    for (std::size_t i = 0; i < back.lampSets.size(); ++i) {
        const LampSet& a = back.lampSets[i];
        const LampSet& b = original.lampSets[i];
        Check(a.count == b.count && a.type == b.type);
        Check(Near(a.flux, b.flux, FluxStep) && Near(a.watts, b.watts, FluxStep));
    }
    const LuminousArea& a = back.luminousArea;
    const LuminousArea& b = original.luminousArea;
    for (const auto& [got, wanted] :
         {std::pair{a.length, b.length}, std::pair{a.width, b.width},
          std::pair{a.heightC0, b.heightC0}, std::pair{a.heightC90, b.heightC90},
          std::pair{a.heightC180, b.heightC180}, std::pair{a.heightC270, b.heightC270}}) {
        Check(Near(got, wanted, MillimetreStep / 1000));
    }
    Check(back.gammas.size() == original.gammas.size());
    for (std::size_t g = 0; g < back.gammas.size(); ++g) {
        Check(Near(back.gammas[g], original.gammas[g], AngleStep));
    }
    Check(back.planes.size() == original.planes.size());
    // The file holds cd/klm of the reference flux, which the reader scales back by the printed
    // flux of lamp set 1 (or of the luminaire).
    const double reference = ReferenceFlux(original);
    for (std::size_t p = 0; p < back.planes.size(); ++p) {
        Check(Near(back.planes[p], original.planes[p], AngleStep));
        for (std::size_t g = 0; g < back.gammas.size(); ++g) {
            const double expected = original.intensity[p][g];
            const double step = IntensityStep * reference / 1000 + expected * FluxStep / reference;
            Check(Near(back.intensity[p][g], expected, step));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<PhotometricData> original =
        Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!original) {
        return 0;
    }
    std::string text;
    try {
        text = WriteLdt(*original, LdtDetails{});
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::optional<PhotometricData> back;
    try {
        back = ReadLdt(text, "written.ldt");
    } catch (const PhotometryError&) {
        std::abort(); // the writer wrote a file the reader refuses
    }
    CheckSame(*back, *original);
    return 0;
}
