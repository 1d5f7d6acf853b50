#pragma once

// Files opened with the program while one of its windows runs go to that window: a file
// manager's "open with" then adds the luminaires where the user is working, instead of starting
// a second window over the first. The window listens on a local socket in the user's runtime
// folder (XDG_RUNTIME_DIR, which only the user may enter); a later start with files connects,
// hands over their paths and ends. Without that folder, or without a window answering, every
// start opens its own window, as the program always did.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace zorvel {

// The socket's path, "$XDG_RUNTIME_DIR/zorvel.hand-off"; empty when the environment names no
// runtime folder (unset, not absolute, or no folder there).
QString HandOffSocketPath();

// A later start's side: hands `files` (absolute paths) to the window listening at `socket` and
// waits, at most `waitMs` in all, for it to take them. True when it did; then this start ends.
bool HandFilesToRunningWindow(const QStringList& files, const QString& socket, int waitMs = 3000);

// The running window's side: takes the files that later starts hand over, calling `take` with
// each start's list. A socket left by a window that ended is replaced; a socket another living
// window listens on is left to it.
class FileHandOffServer : public QObject {
    Q_OBJECT
public:
    FileHandOffServer(const QString& socket, std::function<void(const QStringList&)> take,
                      QObject* parent = nullptr);

    bool listening() const { return server_.isListening(); }

private:
    void Accept();

    QLocalServer server_;
    std::function<void(const QStringList&)> take_;
};

// The most a start may hand over, so that a stray client cannot make the window hold
// unbounded data: files per start, and bytes of their paths in all.
inline constexpr int MaxHandedFiles = 1000;
inline constexpr qint64 MaxHandOffBytes = 1 << 20;

} // namespace zorvel
