#include "dbtool/usage_text.h"

#ifndef ZORVEL_VERSION
#error "ZORVEL_VERSION must be the project's version"
#endif

namespace zorvel::dbtool {

std::string UsageText() {
    return R"(Usage: zorvel-db COMMAND [ARGUMENTS] [DIR]

Keeps a Zorvel luminaire database: checks it, lists and shows its types, and adds types
computed from manufacturers' photometric files (EULUMDAT .ldt, IESNA LM-63 .ies).

Commands:
  check [DIR]                   report every problem of the database, one per line as
                                FILE: field N: reason; exit status 1 when there is any
  list [DIR]                    one line per luminaire type: position, name, files,
                                average to minimum ratio, lamps with their flux
  show N [DIR]                  the utilization factors of type N (from 1): room index
                                0.6 to 5 by the seven ceiling/walls/floor reflectances
  import FILE [DIR]             add the luminaire of FILE (.ldt or .ies) as a new type
      --name TEXT               the name shown in the program (default: the file's
                                luminaire name and number)
      --ratio Z                 average to minimum illuminance, 1 to 10 (default 1.15)
      --method fluxcode|lm57    direct ratios by the flux code (default) or by the
                                zonal-cavity method
  cu FILE                       coefficients of utilization of FILE in percent, room
                                cavity ratio 0 to 10 by 18 ceiling/wall reflectances
      --floor R                 effective floor cavity reflectance, 0 to 0.9 (default 0.2)
      --csv                     comma-separated: a header line, then one line per ratio
  ugr FILE                      the UGR table of FILE as catalogues print it: 19 rooms
                                (X across, Y along the line of sight, in multiples of the
                                height H above the eye) by ceiling/walls/floor reflectances,
                                crosswise and endwise, for the luminaire's flux
      --spacing 0.25|1          luminaire spacing over H (default 0.25; CIE 190 uses 1)
      --csv                     comma-separated: a header line, then one line per room
  init [DIR]                    make DIR a database of the bundled types (linked, so
                                they follow the package) to extend it

  --help                        this text
  --version                     the program's version

DIR is the database folder (the one holding zorvel.ini and Dbase). By default it is the
user's database, $XDG_DATA_HOME/zorvel (~/.local/share/zorvel); import creates it from the
bundled database when it does not exist yet.

Environment:
  ZORVEL_BUNDLED_DATABASE       the folder of the bundled database, for init and for the
                                first import (default: the installed one)

Exit status: 0 done, 1 failed or problems found, 2 wrong command line.
)";
}

std::string VersionText() {
    return std::string("zorvel-db ") + ZORVEL_VERSION;
}

} // namespace zorvel::dbtool
