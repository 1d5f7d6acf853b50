#pragma once

namespace zorvel {

struct MainWindowControls;

// Gives every input control of the main window the name a screen reader speaks: the text of its
// label (without the colon), or of its frame where the control has no label of its own.
void NameMainWindowControls(const MainWindowControls& c);

} // namespace zorvel
