#pragma once

// The sample report of the tests and the benchmark.

#include "report/report_data.h"

#include <QColor>
#include <QPixmap>
#include <QString>

namespace zorvel::test {

// The room of the worked example: 6.5 x 9.5 x 3 m, working plane 0.8 m, room index 1.75,
// reflectances 0.7 / 0.5 / 0.3, Russian norms, offices.
inline ReportData SampleReport() {
    ReportData data;
    data.design.RoomLength = 6.5;
    data.design.RoomWidth = 9.5;
    data.design.RoomHeight = 3;
    data.design.PlaneHeight = 0.8;
    data.design.RoomIndex = 1.75;
    data.design.Surfaces.ceiling = 0.7;
    data.design.Surfaces.walls = 0.5;
    data.design.Surfaces.floor = 0.3;
    data.design.NormLux = {300, 500};
    data.design.SafetyFactor = 1.4;
    data.design.LampsPerLuminaire = 2;
    data.roomTypeText = QStringLiteral("Рабочие кабинеты, офисы");
    data.luminaireText = QStringLiteral("ЛПО 2x36 открытый");
    data.lampText = QStringLiteral("ЛБ 36");
    data.lampFlux = 2800;
    data.countText = QStringLiteral("35");
    data.logo = QPixmap(32, 32);
    data.logo.fill(QColor(220, 0, 0));
    data.luminairePicture = QPixmap(64, 48);
    data.luminairePicture.fill(QColor(0, 160, 0));
    return data;
}

} // namespace zorvel::test
