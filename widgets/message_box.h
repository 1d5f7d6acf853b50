#pragma once

#include <QString>

class QWidget;

namespace zorvel {

enum class MessageIcon { Stop, None };

// The program's message boxes: modal to the whole program, with the program's icon and in the
// font of its windows (a box is a window of its own and does not take its owner's font). Each
// returns when the user has dismissed the box.

// A title, a text, the stop icon or none and a single OK button.
void ShowMessage(QWidget* parent, const QString& title, const QString& text, MessageIcon icon);

// A question with the stop icon and two buttons: `accept` (the default button) and `reject`
// (also Escape). True when the user chose `accept`.
bool AskWithStop(QWidget* parent, const QString& title, const QString& text, const QString& accept,
                 const QString& reject);

} // namespace zorvel
