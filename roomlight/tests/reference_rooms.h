#pragma once

#include "roomlight/room_model.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvel::roomlight::testing {

// A file of roomlight/tests/testdata by its name there.
std::filesystem::path TestDataPath(const std::string& name);

// The rows of a reference table, comment lines (#) and the header line left out, each split at
// its commas.
std::vector<std::vector<std::string>> CsvRows(const std::string& name);

// One empty room traced with its inter-reflections: the scene and the light at its points.
struct TracedRoom {
    std::string name;
    std::string photometricFile; // in testdata
    double length = 0, width = 0, height = 0, plane = 0;
    Reflectances reflectances;
    double lampFlux = 0; // lm per luminaire
    std::vector<PlanPoint> luminaires;
    std::vector<PlanPoint> points;
    std::vector<double> direct; // lx at each point
    std::vector<double> total;
};

// The eight traced rooms of testdata/radiance.
std::vector<TracedRoom> TracedRooms();

} // namespace zorvel::roomlight::testing
