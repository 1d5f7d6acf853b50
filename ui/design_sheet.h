#pragma once

// The design on A4 sheets, drawn through the report's print surface: a heading with the
// luminaire and the room, the plan as a picture and the figures with their verdicts (going on
// to a second sheet when they do not fit), then the luminaire's polar diagram on a sheet of its
// own when the type has photometry.

class QWidget;

namespace zorvel {

class PrintSurface;
namespace design {
struct DesignView;
} // namespace design
struct ReportEnvironment;

// A4 in inches.
inline constexpr double SheetWidth = 8.27;
inline constexpr double SheetHeight = 11.69;

// The whole document: BeginPage on the printer, the sheets, FinishPage.
void DrawDesignSheet(PrintSurface& surface, const design::DesignView& view);

// On the default printer on A4 paper. Without a printer the user is offered to save the sheet
// as PDF instead, as the report offers it; a failing printer is told to the user.
void PrintDesignSheet(QWidget* owner, const design::DesignView& view,
                      const ReportEnvironment& environment);

// Asks for a file name and writes the sheet there as an A4 PDF file.
void SaveDesignSheetAsPdf(QWidget* owner, const design::DesignView& view,
                          const ReportEnvironment& environment);

} // namespace zorvel
