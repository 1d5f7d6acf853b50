#include "photometry/formats/ies_reader.h"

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
#include <optional>
#include <vector>

namespace zorvel::photometry {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// The numbers after the TILT line: separated by spaces, tabs or commas, wrapped over any
// number of lines.
class IesNumbers {
public:
    IesNumbers(const std::vector<std::string_view>& lines, std::size_t firstLine,
               const std::string& fileName)
        : lines_(lines), fileName_(fileName), line_(firstLine) {}

    // Line number of the number read last.
    int line() const { return static_cast<int>(line_) + 1; }

    [[noreturn]] void Fail(const text::Bilingual& reason) const {
        throw PhotometryError(fileName_, line(), reason);
    }

    double Next(const text::Bilingual& what) {
        for (; line_ < lines_.size(); ++line_, column_ = 0) {
            const std::string_view text = lines_[line_];
            const std::size_t begin = text.find_first_not_of(Separators, column_);
            if (begin == std::string_view::npos) {
                continue;
            }
            std::size_t end = text.find_first_of(Separators, begin);
            if (end == std::string_view::npos) {
                end = text.size();
            }
            column_ = end;
            const std::string_view token = text.substr(begin, end - begin);
            const std::optional<double> value = ParseFileNumber(token);
            if (!value) {
                Fail(NotANumber(what, token));
            }
            return *value;
        }
        throw PhotometryError(fileName_, static_cast<int>(lines_.size()) + 1, FileEndsBefore(what));
    }

    int Integer(const text::Bilingual& what, int min, int max) {
        const double value = Next(what);
        if (value != std::floor(value) || value < min || value > max) {
            Fail(NotAWholeNumberIn(what, min, max));
        }
        return static_cast<int>(value);
    }

    // A factor above 0 and at most `max`.
    double Factor(const text::Bilingual& what, double max) {
        const double value = Next(what);
        if (value <= 0 || value > max) {
            const std::string most = std::to_string(static_cast<int>(max));
            Fail({what.english + " must be above 0 and at most " + most,
                  what.russian + ": нужно число больше 0 и не больше " + most});
        }
        return value;
    }

private:
    static constexpr std::string_view Separators = " \t,";
    const std::vector<std::string_view>& lines_;
    const std::string& fileName_;
    std::size_t line_;
    std::size_t column_ = 0;
};

struct Header {
    std::string manufacturer;
    std::string luminaire;
    std::string catalogueNumber;
    std::string lamp;
    std::size_t tiltLine = 0; // index of the TILT= line
};

void AppendCapped(std::string& text, std::string_view more) {
    if (!text.empty()) {
        more = TrimSpaces(more);
        if (!more.empty()) {
            text += ' ';
        }
    }
    text.append(more.substr(0, MaxHeaderTextBytes - std::min(text.size(), MaxHeaderTextBytes)));
}

Header ReadHeader(const std::vector<std::string_view>& lines, const std::string& fileName) {
    Header header;
    std::string* current = nullptr; // the keyword a [MORE] line continues
    std::size_t i = 0;
    if (!lines.empty() && (StartsWith(lines[0], "IESNA") || StartsWith(lines[0], "IES:"))) {
        i = 1; // the edition line; older files start with their text at once
    }
    for (; i < lines.size(); ++i) {
        const std::string_view line = TrimSpaces(lines[i]);
        if (StartsWith(line, "TILT=") || StartsWith(line, "TILT =")) {
            header.tiltLine = i;
            return header;
        }
        const std::size_t close = line.find(']');
        if (!StartsWith(line, "[") || close == std::string_view::npos) {
            continue; // free text of the 1986 edition
        }
        const std::string_view key = line.substr(1, close - 1);
        const std::string_view value = line.substr(close + 1);
        if (key == "MORE") {
            if (current != nullptr) {
                AppendCapped(*current, value);
            }
            continue;
        }
        current = nullptr;
        if (key == "MANUFAC") {
            current = &header.manufacturer;
        } else if (key == "LUMINAIRE") {
            current = &header.luminaire;
        } else if (key == "LUMCAT") {
            current = &header.catalogueNumber;
        } else if (key == "LAMP") {
            current = &header.lamp;
        }
        if (current != nullptr) {
            AppendCapped(*current, value);
        }
    }
    throw PhotometryError(fileName, 0,
                          {"no TILT= line before the photometric data",
                           "перед фотометрическими данными нет строки TILT="});
}

void ReadTilt(std::string_view line, IesNumbers& numbers, const std::string& fileName,
              int lineNumber) {
    const std::string_view value = TrimSpaces(line.substr(line.find('=') + 1));
    if (value == "NONE") {
        return;
    }
    if (value != "INCLUDE") {
        throw PhotometryError(fileName, lineNumber,
                              {"tilt data in a separate file (TILT=<file>) is not supported; "
                               "only TILT=NONE and TILT=INCLUDE",
                               "данные наклона в отдельном файле (TILT=<файл>) не "
                               "поддерживаются; возможны только TILT=NONE и TILT=INCLUDE"});
    }
    numbers.Integer({"lamp-to-luminaire geometry", "положение лампы в светильнике"}, 1, 3);
    const int pairs =
        numbers.Integer({"number of tilt angles", "число углов наклона"}, 1, MaxTiltAngles);
    const text::Bilingual angle{"tilt angle", "угол наклона"};
    const text::Bilingual factor{"tilt factor", "коэффициент наклона"};
    for (int i = 0; i < 2 * pairs; ++i) {
        numbers.Next(i < pairs ? angle : factor);
    }
}

std::vector<double> ReadAngles(IesNumbers& numbers, int count, double max,
                               const text::Bilingual& what) {
    std::vector<double> angles;
    angles.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double angle = numbers.Next(what);
        if (angle < 0 || angle > max) {
            numbers.Fail(OutsideZeroTo(what, std::to_string(static_cast<int>(max)), Degrees));
        }
        if (!angles.empty() && angle <= angles.back()) {
            numbers.Fail(NotAscending(what));
        }
        angles.push_back(angle);
    }
    return angles;
}

// Units type (1 feet, 2 metres), then width, length and height of the luminous opening.
LuminousArea ReadLuminousOpening(IesNumbers& numbers) {
    const int units = numbers.Integer({"units type", "единицы длины"}, 1, 2);
    const double metresPerUnit = units == 1 ? 0.3048 : 1.0;
    double sizes[3] = {};
    const text::Bilingual names[3] = {{"luminous width", "ширина светящей части"},
                                      {"luminous length", "длина светящей части"},
                                      {"luminous height", "высота светящей части"}};
    const std::string most = std::to_string(static_cast<int>(MaxLuminousDimension));
    for (int i = 0; i < 3; ++i) {
        sizes[i] = numbers.Next(names[i]) * metresPerUnit;
        if (std::abs(sizes[i]) > MaxLuminousDimension) {
            numbers.Fail(names[i] + text::Bilingual{" beyond " + most, ": больше " + most} +
                         Metres);
        }
    }
    const auto [fileWidth, fileLength, fileHeight] = sizes;
    LuminousArea area;
    if (fileWidth < 0 || fileLength < 0) {
        area.length = std::max(std::abs(fileWidth), std::abs(fileLength));
    } else {
        area.length = fileWidth; // along 90-270
        area.width = fileLength; // along 0-180
    }
    const double height = std::abs(fileHeight);
    area.heightC0 = area.heightC90 = area.heightC180 = area.heightC270 = height;
    return area;
}

PlaneSymmetry HorizontalSymmetry(const std::vector<double>& h, IesNumbers& numbers) {
    const double first = h.front();
    const double last = h.back();
    if (h.size() == 1 && first == 0) {
        return PlaneSymmetry::Rotational;
    }
    if (first == 0 && last == 90) {
        return PlaneSymmetry::Quadrant;
    }
    if (first == 0 && last == 180) {
        return PlaneSymmetry::AboutC0C180;
    }
    if (first == 0 && last > 180) {
        return PlaneSymmetry::None;
    }
    if (first == 90 && last == 270) {
        return PlaneSymmetry::AboutC90C270;
    }
    numbers.Fail({"horizontal angles must be 0 alone, or run 0-90, 0-180, 90-270 or 0-360",
                  "горизонтальные углы (углы C): нужен один угол 0 или ряд 0–90, 0–180, 90–270 "
                  "или 0–360"});
}

} // namespace

PhotometricData ReadIes(std::string_view bytes, const std::string& fileName) {
    const std::string text = FileText(bytes);
    const std::vector<std::string_view> lines = SplitLines(text, fileName);
    const Header header = ReadHeader(lines, fileName);
    PhotometricData data;
    data.luminaireName = DecodeHeaderText(header.luminaire);
    data.luminaireNumber = DecodeHeaderText(header.catalogueNumber);
    data.manufacturer = DecodeHeaderText(header.manufacturer);

    IesNumbers numbers(lines, header.tiltLine + 1, fileName);
    ReadTilt(lines[header.tiltLine], numbers, fileName, static_cast<int>(header.tiltLine) + 1);

    LampSet lamps;
    lamps.type = DecodeHeaderText(header.lamp);
    lamps.count = numbers.Integer({"number of lamps", "число ламп"}, 1, MaxLampCount);
    const double lumensPerLamp = numbers.Next({"lumens per lamp", "световой поток лампы"});
    data.absolute = lumensPerLamp == -1;
    if (!data.absolute && lumensPerLamp <= 0) {
        numbers.Fail({"lumens per lamp must be above 0, or -1 for absolute photometry",
                      "световой поток лампы должен быть больше 0 (или -1 при абсолютной "
                      "фотометрии)"});
    }
    lamps.flux = data.absolute ? 0 : lamps.count * lumensPerLamp;
    if (lamps.flux > MaxFlux) {
        const std::string most = std::to_string(static_cast<long long>(MaxFlux));
        numbers.Fail(
            {"lamp flux above " + most + " lm", "световой поток ламп больше " + most + " лм"});
    }
    data.lampSets.push_back(lamps);
    const double multiplier = numbers.Factor({"candela multiplier", "множитель сил света"}, 1e6);
    const int verticalCount =
        numbers.Integer({"number of vertical angles", "число вертикальных углов γ"}, 2, MaxGammas);
    const int horizontalCount = numbers.Integer(
        {"number of horizontal angles", "число горизонтальных углов C"}, 1, MaxPlanes);
    const int type = numbers.Integer({"photometric type", "фотометрический тип"}, 1, 3);
    if (type != 1) {
        const std::string letter = type == 2 ? "B" : "A";
        numbers.Fail({"photometric type " + letter + " is not supported; only type C",
                      "фотометрический тип " + letter + " не поддерживается, только тип C"});
    }
    data.luminousArea = ReadLuminousOpening(numbers);
    const double ballastFactor = numbers.Factor({"ballast factor", "коэффициент ПРА"}, 10);
    numbers.Next({"file generation type", "способ получения файла"});
    const text::Bilingual inputWatts{"input watts", "потребляемая мощность"};
    const double watts = numbers.Next(inputWatts);
    if (watts < 0 || watts > MaxWatts) {
        numbers.Fail(
            OutsideZeroTo(inputWatts, std::to_string(static_cast<long long>(MaxWatts)), Watts));
    }
    data.lampSets.front().watts = watts;

    data.gammas =
        ReadAngles(numbers, verticalCount, 180, {"vertical angle", "вертикальный угол γ"});
    if (!(data.gammas.front() == 0 || data.gammas.front() == 90) ||
        !(data.gammas.back() == 90 || data.gammas.back() == 180)) {
        numbers.Fail({"vertical angles must run 0-90, 90-180 or 0-180",
                      "вертикальные углы γ: нужен ряд 0–90, 90–180 или 0–180"});
    }
    const std::vector<double> horizontal =
        ReadAngles(numbers, horizontalCount, 360, {"horizontal angle", "горизонтальный угол C"});
    const PlaneSymmetry symmetry = HorizontalSymmetry(horizontal, numbers);

    const double scale = multiplier * ballastFactor;
    std::vector<std::vector<double>> rows;
    rows.reserve(horizontal.size());
    bool anyLight = false;
    for (int h = 0; h < horizontalCount; ++h) {
        std::vector<double> row;
        row.reserve(data.gammas.size());
        for (int v = 0; v < verticalCount; ++v) {
            const double value = numbers.Next({"candela value", "сила света"});
            if (value < 0) {
                numbers.Fail({"candela value is negative", "сила света отрицательна"});
            }
            if (value * scale > MaxIntensity) {
                numbers.Fail({"candela value above 1e10 cd", "сила света больше 1e10 кд"});
            }
            anyLight = anyLight || value > 0;
            row.push_back(value * scale);
        }
        rows.push_back(std::move(row));
    }
    if (!anyLight) {
        throw PhotometryError(fileName, 0, {"every candela value is 0", "все силы света равны 0"});
    }
    ExpandToFullCircle(symmetry, horizontal, rows, data);
    RefuseImplausibleOutput(data, fileName);
    return data;
}

} // namespace zorvel::photometry
