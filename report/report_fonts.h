#pragma once

#include <QString>

namespace zorvel {

// The font face of the report's texts.
inline const QString ReportFontFace = QStringLiteral("Arial Cyr");

// Makes "Arial Cyr" a face with Cyrillic letters: Liberation Sans, which has Arial's metrics,
// or Arial itself, else a common sans-serif face with Cyrillic. Safe to call more than once.
void InstallReportFonts();

} // namespace zorvel
