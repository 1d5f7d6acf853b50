#pragma once

class QWidget;

namespace zorvel {

// Moves `window` so that its frame (caption and border included) is centred on the frame of
// `owner`, or on the screen's work area when there is no owner on the screen. A window that has
// not been shown yet has no frame of its own so far; it is taken to get the owner's, since the
// window manager decorates both alike.
void CentreOnOwner(QWidget* window, QWidget* owner);

// Waits (at most a second) until the window system has put `window` on the screen, so that a
// window opened over it can be centred on its real position. The wait sleeps in an event loop
// that the window's first expose ends; events meanwhile are handled as usual.
void WaitUntilOnScreen(QWidget* window);

} // namespace zorvel
