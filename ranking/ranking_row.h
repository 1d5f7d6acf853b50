#pragma once

// One row of the choice of a luminaire: a luminaire type of the catalogue with one of its
// lamps and a number of lamps per luminaire, designed for the room exactly as the main window
// counts the luminaires and the design window lays them out, checks the points, rates the
// glare and adds up the power.

#include "calc/lighting_design.h"
#include "db/files/catalogue.h"
#include "design/room_design.h"
#include "text/bilingual.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvel::ranking {

class PhotometryStore;

// The room every row is designed for, as the main window has it set: the dimensions and the
// room index, the reflectances, the norm system with its required illuminance and the safety
// factor. The lamps per luminaire are set for each row, and each row is a count (never the
// illuminance of a typed count).
struct RankingRoom {
    LightingDesign design;
    int roomTypePosition = -1; // in the room type list; -1: none chosen
};

// What depends only on the room, made once for a whole ranking rather than once per row.
struct PreparedRoom {
    RankingRoom room;
    // The room's light model (its patches, grid, form factors and its response to light on each
    // patch), made once for every row: a row then costs its luminaires' direct light and a
    // product by the response. Unset when the room has none.
    std::optional<roomlight::RoomModel> model;
};

PreparedRoom PrepareRoom(const RankingRoom& room);

// How a row stands against the limits, in the order the ranking shows them.
enum class Mark {
    Meets,     // every figure that has a limit was computed and meets it
    Unchecked, // nothing fails, but a figure with a limit could not be computed
    Fails,     // a figure is outside its limit, or the type gives no usable design
    Broken,    // the type's files cannot be read: no design at all
};

struct RankingRow {
    int typePosition = 0;  // in the catalogue, from 0
    std::string typeName;  // UTF-8, the catalogue's DisplayName
    int lampPosition = -1; // in the type's lamp list, from 0; -1 for a broken type's row
    std::string lampName;
    double lampFlux = 0;       // lm
    int lampsPerLuminaire = 0; // 0 for a broken type's row
    Mark mark = Mark::Broken;
    double count = 0; // the lumen method's count, as the main window shows it; 0: none
    // The design of the count, without its point illuminances (the figures stay); none for a
    // broken type or when the lumen method gives no count.
    std::optional<design::RoomDesign> design;
    bool hasPhotometry = false;
    std::vector<text::Bilingual> failing;   // the figures outside their limits
    std::vector<text::Bilingual> unchecked; // the figures with a limit that were not computed
    // Why the type's files cannot be read, why there is no count, or why the photometric file
    // was not used; empty when nothing is wrong.
    text::Bilingual problem;
};

// The rows of catalogue type `typePosition` (`type`) of the database at `databaseFolder`: one
// for each lamp and each number of lamps per luminaire offered by the main window, lamp by
// lamp; a single Broken row when the type's lamp list or table cannot be read. Stops early,
// returning the rows made so far, once `stop` is set.
std::vector<RankingRow> RankType(const PreparedRoom& room,
                                 const std::filesystem::path& databaseFolder, int typePosition,
                                 const CatalogueRow& type, PhotometryStore& store,
                                 const std::atomic<bool>& stop);

// The lamps per luminaire of row `k` of a type's rows offered by the main window ("1", "2",
// "4"), as the main window reads them from its list.
double LampsPerLuminaireOffered(std::size_t k);

} // namespace zorvel::ranking
