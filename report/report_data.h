#pragma once

#include "calc/lighting_design.h"

#include <QPixmap>
#include <QString>

namespace zorvel {

// Everything the one-page calculation report prints, gathered by the main window at the moment
// of the Print click, after the count has been recomputed.
struct ReportData {
    LightingDesign design;    // room, reflectances, norms, safety factor, lamps per luminaire
    QString roomTypeText;     // text shown by the room type list (empty when none is chosen)
    QString luminaireText;    // text shown by the luminaire list
    QString lampText;         // text shown by the lamp list
    double lampFlux = 0;      // lm, of the selected lamp
    QString countText;        // text of the count box
    QPixmap logo;             // the program's 32 x 32 icon image
    QPixmap luminairePicture; // the selected luminaire's picture; may be null
};

} // namespace zorvel
