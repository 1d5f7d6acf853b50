#pragma once

namespace zorvel {

class Zorvel;

// What the program does from its launch until the user can work: read the show-tips setting,
// give the design its start values, select the default list entries, read the catalogue from
// the window's database, show `window` and, when the setting is on, open the tip window modal
// over it (returning when the user closes it).
//
// When the catalogue cannot be read the user is asked to reinstall the database, the window is
// closed without having been shown, and false is returned: the program then ends.
bool StartUp(Zorvel& window);

} // namespace zorvel
