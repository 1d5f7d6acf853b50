#pragma once

// The main window's side of the window "Подбор светильника": F3 opens it for the room the main
// window has set, and a row chosen there becomes the main window's own choice.

#include "ranking/ranking_row.h"

class QWidget;

namespace zorvel {

class Zorvel;

// F3 in `window` opens the ranking window over it.
void BindRankingWindow(Zorvel& window);

// Opens the ranking window for the room, reflectances, norms, room type and safety factor
// set in `window`, modal over `owner` (the main window when null); returns when it is closed.
void OpenRankingWindow(Zorvel& window, QWidget* owner = nullptr);

// Sets the type, the lamp and the lamps per luminaire of `row` in the main window through its
// own lists, so that their events run as for the user's choice, then calculates and opens the
// design window. A row whose type is no longer where it was in the catalogue changes nothing.
// Returns whether the choice was made and calculated.
bool ChooseRankedRow(Zorvel& window, const ranking::RankingRow& row);

} // namespace zorvel
