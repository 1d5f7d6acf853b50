#pragma once

// Files opened with the program while one of its windows runs go to that window: a file
// manager's "open with" then adds the luminaires where the user is working, instead of starting
// a second window over the first. The window listens on a local socket in the user's runtime
// folder (XDG_RUNTIME_DIR, which only the user may enter); a later start with files connects,
// hands over their paths (see hand_off_message.h) and ends. Without that folder, or without a
// window answering, every start opens its own window, as the program always did.
//
// The socket is the system's own local socket, watched by the window's event loop: the program
// needs no networking library for it, which keeps every start as small as a window without it.

#include "app/hand_off_message.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QSocketNotifier;

namespace zorvel {

// The socket's path, "$XDG_RUNTIME_DIR/zorvel.hand-off"; empty when the environment names no
// runtime folder (unset, not absolute, or no folder there).
QString HandOffSocketPath();

// A later start's side: hands `files` (absolute paths) to the window listening at `socket` and
// waits, at most `waitMs` in all, for it to take them. True when it did; then this start ends.
bool HandFilesToRunningWindow(const QStringList& files, const QString& socket, int waitMs = 3000);

// The running window's side: takes the files that later starts hand over, calling `take` with
// each start's list. A socket left by a window that ended is replaced; a socket another living
// window listens on is left to it. The socket goes with the server.
class FileHandOffServer : public QObject {
public:
    FileHandOffServer(const QString& socket, std::function<void(const QStringList&)> take,
                      QObject* parent = nullptr);
    ~FileHandOffServer() override;
    FileHandOffServer(const FileHandOffServer&) = delete;
    FileHandOffServer& operator=(const FileHandOffServer&) = delete;

    bool listening() const { return listener_ >= 0; }

private:
    void Accept();

    QString socket_;
    int listener_ = -1; // the listening socket's descriptor; -1 when not listening
    QSocketNotifier* acceptNotifier_ = nullptr; // a child: tells when a start connects
    std::function<void(const QStringList&)> take_;
};

} // namespace zorvel
