#pragma once

#include <QStringList>

namespace zorvel {

class Zorvel;

// What the program does from its launch until the user can work: read the show-tips setting,
// give the design its start values, select the default list entries, read the catalogue from
// the window's database, show `window` and, when the setting is on, open the tip window modal
// over it (returning when the user closes it).
//
// The photometric files in `filesToImport` (absolute paths; the files the program was opened
// with) start to be imported as soon as the window is shown, before the tip window opens; the
// import's message waits until the tip window has closed (see Zorvel::HoldImportReports). With
// no files, start-up does exactly the steps above.
//
// When the catalogue cannot be read the user is asked to reinstall the database, the window is
// closed without having been shown, and false is returned: the program then ends.
bool StartUp(Zorvel& window, const QStringList& filesToImport = {});

} // namespace zorvel
