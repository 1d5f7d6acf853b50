#include "roomlight/tests/reference_rooms.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvel::roomlight::testing {

namespace {

std::string Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The text after `"key":` in a scene (the scenes are small JSON objects of numbers, lists of
// number pairs and a few strings).
std::string After(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\"");
    if (at == std::string::npos) {
        throw std::runtime_error("no " + key + " in a scene");
    }
    return json.substr(json.find(':', at) + 1);
}

double NumberOf(const std::string& json, const std::string& key) {
    return std::stod(After(json, key));
}

// The numbers of the list after `key`, in order.
std::vector<double> NumbersOf(const std::string& json, const std::string& key) {
    const std::string text = After(json, key);
    std::vector<double> numbers;
    int depth = 0;
    std::size_t i = text.find('[');
    do {
        const char c = text[i];
        if (c == '[') {
            ++depth;
            ++i;
        } else if (c == ']') {
            --depth;
            ++i;
        } else if (c == '-' || c == '.' || (c >= '0' && c <= '9')) {
            std::size_t used = 0;
            numbers.push_back(std::stod(text.substr(i), &used));
            i += used;
        } else {
            ++i;
        }
    } while (depth > 0 && i < text.size());
    return numbers;
}

std::vector<PlanPoint> PairsOf(const std::string& json, const std::string& key) {
    const std::vector<double> numbers = NumbersOf(json, key);
    std::vector<PlanPoint> points;
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) {
        points.push_back({numbers[i], numbers[i + 1]});
    }
    return points;
}

} // namespace

std::filesystem::path TestDataPath(const std::string& name) {
    return std::filesystem::path(ZORVEL_SOURCE_DIR) / "roomlight" / "tests" / "testdata" / name;
}

std::vector<std::vector<std::string>> CsvRows(const std::string& name) {
    std::istringstream lines(Bytes(TestDataPath(name)));
    std::vector<std::vector<std::string>> rows;
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields;
        std::istringstream cells(line);
        std::string cell;
        while (std::getline(cells, cell, ',')) {
            fields.push_back(cell);
        }
        rows.push_back(fields);
    }
    return rows;
}

std::vector<TracedRoom> TracedRooms() {
    std::vector<TracedRoom> rooms;
    for (const char* size : {"r6x4", "r12x8"}) {
        for (const char* type : {"ies3", "ldt01"}) {
            for (const char* reflectances : {"rf752", "rf531"}) {
                TracedRoom room;
                room.name = std::string(size) + "_" + type + "_" + reflectances;
                const std::string json = Bytes(TestDataPath("radiance/" + room.name + ".json"));
                room.photometricFile = std::string(type) == "ies3" ? "3.IES" : "sample_01.ldt";
                room.length = NumberOf(json, "L");
                room.width = NumberOf(json, "W");
                room.height = NumberOf(json, "H");
                room.plane = NumberOf(json, "wp");
                const std::vector<double> refl = NumbersOf(json, "refl");
                room.reflectances = {refl.at(0), refl.at(1), refl.at(2)};
                room.lampFlux = NumberOf(json, "lamp_lm");
                room.luminaires = PairsOf(json, "luminaires");
                for (const auto& row : CsvRows("radiance/" + room.name + ".csv")) {
                    room.points.push_back({std::stod(row.at(0)), std::stod(row.at(1))});
                    room.direct.push_back(std::stod(row.at(2)));
                    room.total.push_back(std::stod(row.at(3)));
                }
                rooms.push_back(room);
            }
        }
    }
    return rooms;
}

} // namespace zorvel::roomlight::testing
