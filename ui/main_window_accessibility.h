#pragma once

#include <QString>

namespace zorvel {

struct MainWindowControls;

// Gives every input control of the main window the name a screen reader speaks: the text of its
// label (without the colon), or of its frame where the control has no label of its own; and,
// from the same texts, a description and a short tooltip with its meaning and unit.
void NameMainWindowControls(const MainWindowControls& c);

// What the count box is, as a sentence: "Результат расчета, штук; ...".
QString NolumsDescription();

// The count box's tooltip `tip` with the key of the design window on a line of its own at the
// end: "... F2 — проект освещения".
QString WithDesignKeyHint(const QString& tip);

} // namespace zorvel
