#pragma once

// Where the window keeps the tip of the day's check box "Показывать советы при запуске": the
// user's settings file of the program, under the key the program has always used.

#include <QSettings>
#include <QString>

namespace zorvel::test {

inline QSettings Store() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zorvel"),
                     QStringLiteral("Zorvel"));
}

inline const QString Key = QStringLiteral("Zorvel2demo/Show Tips at Startup");

} // namespace zorvel::test
