#include "tools/sample_photometry/ldt_writer.h"

#include "photometry/direct_ratio.h"
#include "photometry/formats/reader_limits.h"
#include "photometry/light_distribution.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace zorvel::photometry {

namespace {

// Printed precision: angles to a millionth of a degree (uneven steps survive), intensities to
// a thousandth of a cd/klm (below any measurement's uncertainty, enough for the utilization
// factors to come back to their last stored digit), sizes to 0.1 mm, fluxes and powers to
// 0.01 lm and W, ratios to 0.01 % and direct ratios to the format's usual three decimals.
constexpr int AngleDecimals = 6;
constexpr int IntensityDecimals = 3;
constexpr int MillimetreDecimals = 1;
constexpr int FluxDecimals = 2;
constexpr int PercentDecimals = 2;
constexpr int DirectRatioDecimals = 3;

// `value` rounded to `decimals` places, without trailing zeros ("2.5", "1350", "0").
std::string Decimal(double value, int decimals) {
    char buffer[512]; // fixed notation of the largest double needs 309 digits before the point
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string MillimetreText(double metres) {
    return Decimal(metres * 1000.0, MillimetreDecimals);
}

[[noreturn]] void Refuse(const std::string& reason) {
    throw std::invalid_argument("cannot write an EULUMDAT file: " + reason);
}

bool Ascending(const std::vector<double>& angles, double max, bool maxIncluded) {
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const double angle = angles[i];
        if (!std::isfinite(angle) || angle < 0 || angle > max || (!maxIncluded && angle == max) ||
            (i > 0 && angle <= angles[i - 1])) {
            return false;
        }
    }
    return true;
}

void RefuseUnwritable(const PhotometricData& data) {
    if (data.lampSets.empty() || data.lampSets.size() > static_cast<std::size_t>(MaxLampSets)) {
        Refuse("the number of lamp sets must be 1 to " + std::to_string(MaxLampSets));
    }
    for (const LampSet& set : data.lampSets) {
        if (set.count < 1 || set.count > MaxLampCount) {
            Refuse("a lamp count must be 1 to " + std::to_string(MaxLampCount));
        }
        if (!(set.flux >= 0 && set.flux <= MaxFlux) || !(set.watts >= 0 && set.watts <= MaxWatts)) {
            Refuse("a lamp flux or power is negative or too large");
        }
    }
    if (!data.absolute && data.lampSets.front().flux <= 0) {
        Refuse("relative photometry needs the flux of lamp set 1");
    }
    if (data.planes.empty() || data.planes.size() > static_cast<std::size_t>(MaxPlanes) ||
        !Ascending(data.planes, 360, false)) {
        Refuse("the C planes must be 1 to " + std::to_string(MaxPlanes) +
               " angles ascending from 0 to below 360 degrees");
    }
    if (data.gammas.empty() || data.gammas.size() > static_cast<std::size_t>(MaxGammas) ||
        !Ascending(data.gammas, 180, true)) {
        Refuse("the gamma angles must be 1 to " + std::to_string(MaxGammas) +
               " angles ascending from 0 to 180 degrees");
    }
    if (data.intensity.size() != data.planes.size()) {
        Refuse("there must be one row of intensities per C plane");
    }
    bool anyLight = false;
    for (const auto& row : data.intensity) {
        if (row.size() != data.gammas.size()) {
            Refuse("each row of intensities must have one value per gamma angle");
        }
        for (const double value : row) {
            if (!(value >= 0 && value <= MaxIntensity)) {
                Refuse("an intensity is negative, not finite or above 1e10 cd");
            }
            anyLight = anyLight || value > 0;
        }
    }
    if (!anyLight) {
        Refuse("every intensity is 0");
    }
}

void RefuseBadText(std::string_view text) {
    if (text.find_first_of("\r\n") != std::string_view::npos) {
        Refuse("a text holds a line break");
    }
    if (text.size() > MaxLineBytes) {
        Refuse("a text is longer than " + std::to_string(MaxLineBytes) + " bytes");
    }
}

void RefuseBadSize(double metres) {
    if (!(metres >= 0 && metres <= MaxLuminousDimension)) {
        Refuse("a size is negative or above " +
               std::to_string(static_cast<int>(MaxLuminousDimension)) + " m");
    }
}

bool SameAngleOnCircle(double a, double b) {
    const double difference = std::fmod(std::abs(a - b), 360.0);
    return std::min(difference, 360.0 - difference) < 1e-9;
}

// Whether every plane has its mirror image about the plane `axis` (degrees) among the planes,
// with the very same intensities.
bool MirroredAbout(const PhotometricData& data, double axis) {
    for (std::size_t i = 0; i < data.planes.size(); ++i) {
        const double mirror = 2 * axis - data.planes[i];
        bool found = false;
        for (std::size_t j = 0; j < data.planes.size() && !found; ++j) {
            found =
                SameAngleOnCircle(data.planes[j], mirror) && data.intensity[j] == data.intensity[i];
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// The symmetry indicator and the planes it stores: `count` planes from index `first`.
struct Storage {
    int isym = 0;
    std::size_t first = 0;
    std::size_t count = 0;
};

// The stored range the reader expects for `isym`, when the planes fit it.
bool Fits(const std::vector<double>& planes, const Storage& storage, double from, double to) {
    return storage.count >= 2 && storage.first + storage.count <= planes.size() &&
           SameAngleOnCircle(planes[storage.first], from) &&
           SameAngleOnCircle(planes[storage.first + storage.count - 1], to);
}

Storage ChooseStorage(const PhotometricData& data) {
    const std::size_t mc = data.planes.size();
    if (mc == 1) {
        return {1, 0, 1};
    }
    const bool aboutC0 = MirroredAbout(data, 0);
    const bool aboutC90 = MirroredAbout(data, 90);
    const Storage quadrant{4, 0, mc / 4 + 1};
    if (aboutC0 && aboutC90 && mc % 4 == 0 && Fits(data.planes, quadrant, 0, 90)) {
        return quadrant;
    }
    const Storage halfFromC0{2, 0, mc / 2 + 1};
    if (aboutC0 && mc % 2 == 0 && Fits(data.planes, halfFromC0, 0, 180)) {
        return halfFromC0;
    }
    std::size_t at90 = 0;
    while (at90 < mc && data.planes[at90] < 90) {
        ++at90;
    }
    const Storage halfFromC90{3, at90, mc / 2 + 1};
    if (aboutC90 && mc % 2 == 0 && Fits(data.planes, halfFromC90, 90, 270)) {
        return halfFromC90;
    }
    return {0, 0, mc};
}

// The common step of evenly spaced angles, 0 when they are uneven. `period` closes the
// circle of C planes (the step from the last plane round to the first); 0 for gamma angles.
double EvenStep(const std::vector<double>& angles, double period) {
    if (angles.size() < 2) {
        return 0;
    }
    const double step = angles[1] - angles[0];
    for (std::size_t i = 1; i < angles.size(); ++i) {
        if (std::abs(angles[i] - angles[i - 1] - step) > 1e-9) {
            return 0;
        }
    }
    if (period > 0 && std::abs(angles.front() + period - angles.back() - step) > 1e-9) {
        return 0;
    }
    return step;
}

// Type indicator: 1 point source symmetric about the vertical axis, 2 linear luminaire (the
// opening at least twice as long as wide), 3 any other point source.
int TypeIndicator(const PhotometricData& data, int isym) {
    if (isym == 1) {
        return 1;
    }
    const LuminousArea& area = data.luminousArea;
    return area.width > 0 && area.length >= 2 * area.width ? 2 : 3;
}

class Lines {
public:
    void Add(std::string_view text) {
        text_ += text;
        text_ += "\r\n";
    }
    void Add(double value, int decimals) { Add(Decimal(value, decimals)); }
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};

} // namespace

std::string WriteLdt(const PhotometricData& data, const LdtDetails& details) {
    RefuseUnwritable(data);
    for (const std::string* text :
         {&details.company, &details.reportNumber, &details.fileName, &details.dateAndUser,
          &data.luminaireName, &data.luminaireNumber}) {
        RefuseBadText(*text);
    }
    for (const LampSet& set : data.lampSets) {
        RefuseBadText(set.type);
    }
    for (const LampColour& colour : details.lampColours) {
        RefuseBadText(colour.appearance);
        RefuseBadText(colour.rendering);
    }
    const LuminousArea& area = data.luminousArea;
    for (const double size :
         {details.length, details.width, details.height, area.length, area.width, area.heightC0,
          area.heightC90, area.heightC180, area.heightC270}) {
        RefuseBadSize(size);
    }

    const Storage storage = ChooseStorage(data);
    const DistributionSummary summary = SummariseDistribution(data);
    const double referenceFlux = summary.referenceFlux;
    if (!(referenceFlux > 0)) {
        Refuse("the luminaire emits no flux to take the intensities against");
    }
    const LightOutput& output = summary.output;
    const double lightOutput = output.downward + output.upward;
    const bool oneListedPlane = storage.isym == 1;

    Lines lines;
    lines.Add(details.company);
    lines.Add(std::to_string(TypeIndicator(data, storage.isym)));
    lines.Add(std::to_string(storage.isym));
    lines.Add(oneListedPlane ? "1" : std::to_string(data.planes.size()));
    lines.Add(oneListedPlane ? 0 : EvenStep(data.planes, 360), AngleDecimals);
    lines.Add(std::to_string(data.gammas.size()));
    lines.Add(EvenStep(data.gammas, 0), AngleDecimals);
    lines.Add(details.reportNumber);
    lines.Add(data.luminaireName);
    lines.Add(data.luminaireNumber);
    lines.Add(details.fileName);
    lines.Add(details.dateAndUser);
    lines.Add(MillimetreText(details.length));
    lines.Add(MillimetreText(details.width));
    lines.Add(MillimetreText(details.height));
    lines.Add(MillimetreText(area.length));
    lines.Add(MillimetreText(area.width));
    lines.Add(MillimetreText(area.heightC0));
    lines.Add(MillimetreText(area.heightC90));
    lines.Add(MillimetreText(area.heightC180));
    lines.Add(MillimetreText(area.heightC270));
    lines.Add(lightOutput > 0 ? 100.0 * output.downward / lightOutput : 0, PercentDecimals);
    lines.Add(100.0 * lightOutput, PercentDecimals);
    lines.Add("1"); // conversion factor: the intensities below are in cd/klm as they stand
    lines.Add("0"); // tilt during measurement, degrees

    lines.Add(std::to_string(data.lampSets.size()));
    for (std::size_t i = 0; i < data.lampSets.size(); ++i) {
        const LampSet& set = data.lampSets[i];
        const bool absoluteSet = data.absolute && i == 0;
        const LampColour colour =
            i < details.lampColours.size() ? details.lampColours[i] : LampColour{};
        lines.Add(std::to_string(absoluteSet ? -set.count : set.count));
        lines.Add(set.type);
        lines.Add(absoluteSet ? referenceFlux : set.flux, FluxDecimals);
        lines.Add(colour.appearance);
        lines.Add(colour.rendering);
        lines.Add(set.watts, FluxDecimals);
    }
    for (const double ratio : DirectRatiosOf(summary, DirectRatioMethod::FluxCode)) {
        lines.Add(ratio, DirectRatioDecimals);
    }

    if (oneListedPlane) {
        lines.Add("0");
    } else {
        for (const double c : data.planes) {
            lines.Add(c, AngleDecimals);
        }
    }
    for (const double gamma : data.gammas) {
        lines.Add(gamma, AngleDecimals);
    }
    const double perKlm = 1000.0 / referenceFlux;
    for (std::size_t p = storage.first; p < storage.first + storage.count; ++p) {
        for (const double value : data.intensity[p]) {
            lines.Add(value * perKlm, IntensityDecimals);
        }
    }
    return lines.Take();
}

} // namespace zorvel::photometry
