#pragma once

// The ranking's table on A4 sheets in the style of the design's sheet, and as a CSV file for a
// spreadsheet.

#include "calc/lighting_design.h"
#include "ranking/ranking_row.h"

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace zorvel {

class PrinterDevice;
struct ReportEnvironment;

// What the sheets are about: the room as ranked.
struct RankingSheetFacts {
    ranking::RankingRoom room;
    std::string decimalSeparator;
};

// Draws the rows on as many A4 sheets as they need, on `printer` (paper chosen here). False
// when the device could not print.
bool DrawRankingSheets(PrinterDevice& printer, const RankingSheetFacts& facts,
                       const std::vector<const ranking::RankingRow*>& rows);

void PrintRankingSheets(QWidget* owner, const RankingSheetFacts& facts,
                        const std::vector<const ranking::RankingRow*>& rows,
                        const ReportEnvironment& environment);
void SaveRankingSheetsAsPdf(QWidget* owner, const RankingSheetFacts& facts,
                            const std::vector<const ranking::RankingRow*>& rows,
                            const ReportEnvironment& environment);

// The rows as CSV for a spreadsheet: UTF-8 with a byte order mark, a heading line, the numbers
// with `decimalSeparator`, the fields separated by a semicolon where the decimal separator is a
// comma, else by a comma; every text quoted.
std::string RankingCsv(const RankingSheetFacts& facts,
                       const std::vector<const ranking::RankingRow*>& rows);

// Writes the CSV to `fileName`; tells the user when it cannot.
void SaveRankingCsv(QWidget* owner, const QString& fileName, const RankingSheetFacts& facts,
                    const std::vector<const ranking::RankingRow*>& rows);

} // namespace zorvel
