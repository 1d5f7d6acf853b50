#pragma once

#include "db/check/database_problem.h"

#include <filesystem>
#include <vector>

namespace zorvel::dbtool {

// Decodes the picture of every type of the catalogue in `folder` as the program loads it (Qt's
// image reader) and returns a problem for each that exists but cannot be decoded, its file
// named as the database check names it ("Dbase/NAME.JPG"). A missing picture, or a catalogue that
// cannot be read, is the database check's to report, not this one's. Needs a QGuiApplication (image
// format plug-ins).
std::vector<DatabaseProblem> UndecodablePictures(const std::filesystem::path& folder);

} // namespace zorvel::dbtool
