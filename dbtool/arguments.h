#pragma once

#include "dbtool/rank_arguments.h"
#include "photometry/direct_ratio_method.h"

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zorvel::dbtool {

struct Command;

// The room of `zorvel-db room`: m, fractions, a count.
struct RoomArguments {
    double length = 0; // --size L W H; 0: not given
    double width = 0;
    double height = 0;
    double plane = 0.8;   // --plane, the working plane's height
    double ceiling = 0.7; // --reflect C,W,F
    double walls = 0.5;
    double floor = 0.3;
    int count = 0;             // --count; 0: not given
    int rows = 0;              // --rows; 0: as the design chooses
    double safetyFactor = 1.4; // --kz
    int roomType = 0;          // --type, from 1; 0: none
    bool across = false;       // --across: the luminaires' length across the room
};

// What the command line asks for. Options that a command does not take are refused while
// parsing, so every field here is either meaningful for `command` or at its default.
struct Arguments {
    const Command* command = nullptr;            // one of CommandTable once parsed
    std::optional<std::filesystem::path> folder; // DIR; the user's database when absent
    int position = 0;                      // show, remove, rename: the type's position, from 1
    std::string text;                      // rename: the new name (UTF-8)
    std::filesystem::path photometricFile; // cu
    std::vector<std::filesystem::path> photometricFiles; // import
    std::optional<std::string> name;                     // import --name (UTF-8)
    std::optional<std::string> lampName;                 // import --lamp (UTF-8)
    bool again = false;                                  // import --again
    std::optional<std::string> expectedName;             // remove --expect (UTF-8)
    double avgToMinRatio = 1.15;                         // import --ratio
    photometry::DirectRatioMethod method = photometry::DirectRatioMethod::FluxCode; // --method
    double floorReflectance = 0.2; // cu --floor, effective floor cavity
    bool csv = false;              // cu, ugr --csv
    double ugrSpacing = 0.25;      // ugr --spacing, luminaire spacing over H
    RoomArguments room;            // room
    RankArguments rank;            // rank: the room
};

// The range accepted for --ratio: average to minimum illuminance, never below 1.
inline constexpr double MinAvgToMinRatio = 1.0;
inline constexpr double MaxAvgToMinRatio = 10.0;
// The range accepted for --floor.
inline constexpr double MinFloorReflectance = 0.0;
inline constexpr double MaxFloorReflectance = 0.9;

// A command line that does not fit: unknown command or option, a missing or extra argument,
// a value that is not a number or out of range. The message says which, in one sentence.
class UsageError : public std::runtime_error {
public:
    // `wrongWord`: an unknown command or option, or none at all, after which the whole usage
    // helps; a bad value needs only its message.
    UsageError(const std::string& message, bool wrongWord = false)
        : std::runtime_error(message), wrongWord_(wrongWord) {}

    bool wrongWord() const { return wrongWord_; }

private:
    bool wrongWord_;
};

// Parses the arguments after the program's name by what CommandTable says each command takes.
// "--help" or "-h" anywhere asks for the usage, "--version" for the version. Options take their
// value as the next argument or after "=" ("--ratio 1.2", "--ratio=1.2"); "--" ends the
// options, so that a file may start with "-". Throws UsageError.
Arguments ParseArguments(const std::vector<std::string>& args);

// The number `text` given to `option`, checked to lie in [low, high]; throws UsageError.
double NumberOption(std::string_view option, std::string_view text, double low, double high);

// `text` in double quotes, as messages quote what was typed.
std::string Quoted(std::string_view text);

} // namespace zorvel::dbtool
