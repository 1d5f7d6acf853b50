#pragma once

#include "ui/photometric_import.h"

#include <QString>

#include <filesystem>

namespace zorvel {

// The message box that tells the user how an import of photometric files went.
struct ImportMessage {
    QString title;
    QString text;
    bool anyRefused = false; // shown with the stop icon
};

// In Russian: each added type with its number in the list and its name; the user's database in
// `userFolder` when the import created it or the window changed to it (`switched`); for each
// refused file a lead line naming it, then where (file, line) and why, in the import's Russian
// words.
ImportMessage DescribeImport(const ImportOutcome& outcome, const std::filesystem::path& userFolder,
                             bool switched);

} // namespace zorvel
