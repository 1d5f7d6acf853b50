#include "report/report_fonts.h"

#include <QFont>
#include <QStringList>

namespace zorvel {

void InstallReportFonts() {
    if (!QFont::substitutes(ReportFontFace).isEmpty()) {
        return;
    }
    QFont::insertSubstitutions(ReportFontFace,
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Noto Sans"), QStringLiteral("FreeSans")});
}

} // namespace zorvel
