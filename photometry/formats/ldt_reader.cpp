#include "photometry/formats/ldt_reader.h"

#include "photometry/formats/header_text.h"
#include "photometry/formats/output_check.h"
#include "photometry/formats/photometry_error.h"
#include "photometry/formats/plane_symmetry.h"
#include "photometry/formats/reader_limits.h"
#include "photometry/formats/reader_reasons.h"
#include "photometry/formats/text_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>

namespace zorvel::photometry {

namespace {

constexpr int DirectRatioLines = 10;
constexpr int LuminaireDimensionLines = 3; // the housing's length, width, height, lines 13 to 15

// The file's lines read one after another, each a field.
class LdtFields {
public:
    LdtFields(std::string_view bytes, const std::string& fileName)
        : fileName_(fileName), lines_(SplitLines(bytes, fileName)) {}

    // Line number of the field read last.
    int line() const { return static_cast<int>(next_); }

    [[noreturn]] void Fail(const text::Bilingual& reason) const {
        throw PhotometryError(fileName_, line(), reason);
    }

    std::string_view Text(const text::Bilingual& what) {
        if (next_ >= lines_.size()) {
            throw PhotometryError(fileName_, static_cast<int>(next_) + 1, FileEndsBefore(what));
        }
        return lines_[next_++];
    }

    void Skip(int count, const text::Bilingual& what) {
        for (int i = 0; i < count; ++i) {
            Text(what);
        }
    }

    // A number; some files write a decimal comma, read as a point.
    double Number(const text::Bilingual& what) {
        const std::string_view field = TrimSpaces(Text(what));
        if (const std::optional<double> value = ParseFileNumber(field)) {
            return *value; // nearly every field: no comma to look for
        }
        std::string text(field);
        std::replace(text.begin(), text.end(), ',', '.');
        const std::optional<double> value = ParseFileNumber(text);
        if (!value) {
            Fail(NotANumber(what, text));
        }
        return *value;
    }

    int Integer(const text::Bilingual& what, int min, int max) {
        const double value = Number(what);
        if (value != std::floor(value) || value < min || value > max) {
            Fail(NotAWholeNumberIn(what, min, max));
        }
        return static_cast<int>(value);
    }

private:
    const std::string& fileName_;
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

struct LampSetField {
    LampSet set;
    bool absolute = false;
};

LampSetField ReadLampSet(LdtFields& fields, int index) {
    // "of lamp set N", in Russian the genitive after the field's noun
    const text::Bilingual ofSet{" of lamp set " + std::to_string(index),
                                " набора ламп " + std::to_string(index)};
    const text::Bilingual lampCount = text::Bilingual{"number of lamps", "число ламп"} + ofSet;
    const text::Bilingual flux = text::Bilingual{"luminous flux", "световой поток"} + ofSet;
    const text::Bilingual watts = text::Bilingual{"wattage", "мощность"} + ofSet;
    LampSetField result;
    const int count = fields.Integer(lampCount, -MaxLampCount, MaxLampCount);
    if (count == 0) {
        fields.Fail(lampCount + text::Bilingual{" is 0", " равно 0"});
    }
    result.absolute = count < 0;
    result.set.count = std::abs(count);
    result.set.type =
        DecodeHeaderText(fields.Text(text::Bilingual{"lamp type", "тип ламп"} + ofSet));
    result.set.flux = fields.Number(flux);
    if (result.set.flux < 0 || result.set.flux > MaxFlux) {
        fields.Fail(OutsideZeroTo(flux, std::to_string(static_cast<long long>(MaxFlux)), Lumens));
    }
    if (index == 1 && result.set.flux <= 0) {
        fields.Fail({"luminous flux of lamp set 1 must be above 0",
                     "световой поток набора ламп 1 должен быть больше 0"});
    }
    fields.Skip(2, text::Bilingual{"colour and colour rendering", "цветность и цветопередача"} +
                       ofSet);
    result.set.watts = fields.Number(watts);
    if (result.set.watts < 0 || result.set.watts > MaxWatts) {
        fields.Fail(OutsideZeroTo(watts, std::to_string(static_cast<long long>(MaxWatts)), Watts));
    }
    return result;
}

// Reads `count` angles, ascending, within [0, max].
std::vector<double> ReadAngles(LdtFields& fields, int count, double max,
                               const text::Bilingual& what) {
    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double angle = fields.Number(what);
        if (angle < 0 || angle > max) {
            fields.Fail(OutsideZeroTo(what, std::to_string(static_cast<int>(max)), Degrees));
        }
        if (!angles.empty() && angle <= angles.back()) {
            fields.Fail(NotAscending(what));
        }
        angles.push_back(angle);
    }
    return angles;
}

// One luminous-area size in mm (lines 16 to 21), returned in metres.
double LuminousDimension(LdtFields& fields, const text::Bilingual& what) {
    const double millimetres = fields.Number(what);
    if (millimetres < 0 || millimetres > MaxLuminousDimension * 1000) {
        fields.Fail(
            OutsideZeroTo(what, std::to_string(static_cast<long long>(MaxLuminousDimension * 1000)),
                          Millimetres));
    }
    return millimetres / 1000.0;
}

// Lines 16 to 21: length (or diameter) and width of the luminous area, then the heights of its
// side faces in the C0, C90, C180 and C270 planes.
LuminousArea ReadLuminousArea(LdtFields& fields) {
    LuminousArea area;
    area.length =
        LuminousDimension(fields, {"length of the luminous area", "длина светящей части"});
    area.width = LuminousDimension(fields, {"width of the luminous area", "ширина светящей части"});
    const auto height = [&fields](const std::string& plane) {
        return LuminousDimension(fields, {"height of the luminous area in " + plane,
                                          "высота светящей части в плоскости " + plane});
    };
    area.heightC0 = height("C0");
    area.heightC90 = height("C90");
    area.heightC180 = height("C180");
    area.heightC270 = height("C270");
    return area;
}

bool SameAngle(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

struct StoredRange {
    PlaneSymmetry symmetry = PlaneSymmetry::None;
    std::size_t first = 0;
    std::size_t count = 0;
};

// Which of the Mc listed C angles hold intensities, by the symmetry indicator. The C-angle
// lines start at `firstAngleLine`.
StoredRange StoredPlanes(int isym, const std::vector<double>& c, const std::string& fileName,
                         int firstAngleLine) {
    const std::size_t mc = c.size();
    StoredRange range;
    double expectFirst = 0;
    double expectLast = 0;
    switch (isym) {
    case 0:
        return {PlaneSymmetry::None, 0, mc};
    case 1:
        return {PlaneSymmetry::Rotational, 0, 1};
    case 2:
        range = {PlaneSymmetry::AboutC0C180, 0, mc / 2 + 1};
        expectFirst = 0;
        expectLast = 180;
        break;
    case 3: {
        const auto at90 = std::find_if(c.begin(), c.end(), [](double a) { return a >= 90 - 1e-6; });
        range = {PlaneSymmetry::AboutC90C270, static_cast<std::size_t>(at90 - c.begin()),
                 mc / 2 + 1};
        expectFirst = 90;
        expectLast = 270;
        break;
    }
    default:
        range = {PlaneSymmetry::Quadrant, 0, mc / 4 + 1};
        expectFirst = 0;
        expectLast = 90;
        break;
    }
    const bool fits = range.first + range.count <= mc && SameAngle(c[range.first], expectFirst) &&
                      SameAngle(c[range.first + range.count - 1], expectLast);
    if (!fits) {
        const std::string indicator = std::to_string(isym);
        const std::string stored = std::to_string(range.count);
        const std::string first = "C" + std::to_string(static_cast<int>(expectFirst));
        const std::string last = "C" + std::to_string(static_cast<int>(expectLast));
        throw PhotometryError(
            fileName, firstAngleLine,
            {"symmetry indicator " + indicator + " needs its stored planes, " + stored +
                 " of the C angles, to run from " + first + " to " + last,
             "при индикаторе симметрии " + indicator + " хранимые плоскости (" + stored +
                 " из углов C) должны идти от " + first + " до " + last});
    }
    return range;
}

} // namespace

PhotometricData ReadLdt(std::string_view bytes, const std::string& fileName) {
    const std::string text = FileText(bytes);
    LdtFields fields(text, fileName);
    PhotometricData data;

    data.manufacturer = DecodeHeaderText(fields.Text({"company line", "изготовитель"}));
    fields.Text({"type indicator", "индикатор типа"});
    const int isym = fields.Integer({"symmetry indicator", "индикатор симметрии"}, 0, 4);
    const int mc = fields.Integer({"number of C planes", "число плоскостей C"}, 1, MaxPlanes);
    fields.Text({"distance between C planes", "шаг плоскостей C"});
    const int ng = fields.Integer({"number of gamma angles", "число углов γ"}, 1, MaxGammas);
    fields.Text({"distance between gamma angles", "шаг углов γ"});
    fields.Text({"measurement report number", "номер протокола измерений"});
    data.luminaireName = DecodeHeaderText(fields.Text({"luminaire name", "название светильника"}));
    data.luminaireNumber = DecodeHeaderText(fields.Text({"luminaire number", "номер светильника"}));
    fields.Text({"file name", "имя файла"});
    fields.Text({"date and user", "дата и автор"});
    fields.Skip(LuminaireDimensionLines, {"luminaire dimensions", "размеры светильника"});
    data.luminousArea = ReadLuminousArea(fields);
    fields.Text({"downward flux fraction", "доля потока в нижнюю полусферу"});
    fields.Text({"light output ratio", "КПД светильника"});
    const text::Bilingual conversionName{"conversion factor for luminous intensities",
                                         "коэффициент пересчёта сил света"};
    double conversion = fields.Number(conversionName);
    if (conversion < 0 || conversion > 1000) {
        fields.Fail(OutsideZeroTo(conversionName, "1000", {}));
    }
    if (conversion == 0) {
        conversion = 1;
    }
    fields.Text({"tilt during measurement", "наклон при измерении"});

    const int lampSets =
        fields.Integer({"number of lamp sets", "число наборов ламп"}, 1, MaxLampSets);
    for (int i = 1; i <= lampSets; ++i) {
        LampSetField field = ReadLampSet(fields, i);
        if (i == 1) {
            data.absolute = field.absolute;
        }
        data.lampSets.push_back(std::move(field.set));
    }
    const double perKlm = data.lampSets.front().flux * conversion / 1000.0;
    if (data.absolute) {
        for (LampSet& set : data.lampSets) {
            set.flux = 0;
        }
    }
    fields.Skip(DirectRatioLines, {"direct ratios", "доли прямого потока"});

    const int firstAngleLine = fields.line() + 1;
    const std::vector<double> c = ReadAngles(fields, mc, 360, {"C angle", "угол C"});
    data.gammas = ReadAngles(fields, ng, 180, {"gamma angle", "угол γ"});
    const StoredRange stored = StoredPlanes(isym, c, fileName, firstAngleLine);

    std::vector<double> storedAngles(c.begin() + static_cast<std::ptrdiff_t>(stored.first),
                                     c.begin() +
                                         static_cast<std::ptrdiff_t>(stored.first + stored.count));
    std::vector<std::vector<double>> rows;
    rows.reserve(stored.count);
    bool anyLight = false;
    const text::Bilingual intensityName{"luminous intensity", "сила света"}; // once, not per value
    for (std::size_t p = 0; p < stored.count; ++p) {
        std::vector<double> row;
        row.reserve(static_cast<std::size_t>(ng));
        for (int g = 0; g < ng; ++g) {
            const double value = fields.Number(intensityName);
            if (value < 0) {
                fields.Fail({"luminous intensity is negative", "сила света отрицательна"});
            }
            if (value * perKlm > MaxIntensity) {
                fields.Fail({"luminous intensity above 1e10 cd", "сила света больше 1e10 кд"});
            }
            anyLight = anyLight || value > 0;
            row.push_back(value * perKlm);
        }
        rows.push_back(std::move(row));
    }
    if (!anyLight) {
        throw PhotometryError(fileName, 0,
                              {"every luminous intensity is 0", "все силы света равны 0"});
    }
    ExpandToFullCircle(stored.symmetry, storedAngles, rows, data);
    RefuseImplausibleOutput(data, fileName);
    return data;
}

} // namespace zorvel::photometry
