#pragma once

#include <QLocale>
#include <QString>

namespace zorvel {

struct ReportData;

// The composed texts of the report page, each one line.
struct ReportLines {
    QString roomSize;
    QString workingPlane;
    QString reflectance;
    QString norms;
    QString illuminance;
    QString safetyFactor;
    QString luminaire;
    QString lamp;
    QString flux;
    QString result;
};

// A number as the report prints it: the decimal separator of `locale`, the shortest form of up
// to 15 significant digits, 0 before the separator below 1, no digit grouping.
QString ReportNumber(double value, const QLocale& locale);

// The lines of the page for `data`, numbers written by `locale`.
ReportLines ComposeReportLines(const ReportData& data, const QLocale& locale);

} // namespace zorvel
