#pragma once

#include <QString>

namespace zorvel {

// The one setting the program keeps between runs: whether the tip window opens at start-up.
// Per-user QSettings (an INI file under the user's configuration folder), application
// SettingsAppName, section "Zorvel2demo", key "Show Tips at Startup".
inline constexpr const char* SettingsAppName = "Zorvel";
inline constexpr const char* SettingsSection = "Zorvel2demo";
inline constexpr const char* ShowTipsKey = "Show Tips at Startup";

// The stored text, or "1" when nothing is stored. Writes nothing.
QString ReadShowTips();

// Stores the state of a show-tips check box: "0" for 0 (clear), "1" otherwise. A store that
// cannot be written is left as it is, silently.
void WriteShowTips(int state);

// The program itself stores only "0" and "1"; a text edited by hand is read as a number and
// the two readers differ on fractions:
// - start-up compares the number exactly with 1 ("1.0" is on, "1.5" is off);
// - the tip and help windows compare its whole part with 1 ("1.5" is on, ".9" is off).
// A text that is no number reads as 0, that is off, in both.
bool IsShowTipsOn(const QString& text);      // start-up
bool IsShowTipsOnWhole(const QString& text); // the tip window and the help window

} // namespace zorvel
