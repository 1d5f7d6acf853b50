#include "app/window_hand_off.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace zorvel {

namespace {

#ifndef _WIN32

int Remaining(const QElapsedTimer& timer, int waitMs) {
    return std::max(0, waitMs - static_cast<int>(timer.elapsed()));
}

// The socket's address; none when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QString& socket) {
    const QByteArray path = QFile::encodeName(socket);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

int NewSocket() {
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
}

// Waits at most `ms` for `events` on `descriptor`; true when they came.
bool WaitFor(int descriptor, short events, int ms) {
    pollfd entry{descriptor, events, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// One attempt to connect; errno tells why it failed.
bool ConnectOnce(int descriptor, const sockaddr_un& address) {
    return ::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
               0 ||
           errno == EISCONN; // an attempt cut short by a signal went through after all
}

// A connection to the window at `socket`, within `waitMs`; -1 when no window listens there.
int Connect(const QString& socket, int waitMs) {
    const std::optional<sockaddr_un> address = AddressOf(socket);
    if (!address) {
        return -1;
    }
    const int descriptor = NewSocket();
    if (descriptor < 0) {
        return -1;
    }
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (ConnectOnce(descriptor, *address)) {
            return descriptor;
        }
        // A window whose queue of connections is full: try again shortly, until the time is up.
        if ((errno != EAGAIN && errno != EINTR) || Remaining(timer, waitMs) == 0) {
            ::close(descriptor);
            return -1;
        }
        ::poll(nullptr, 0, std::min(5, Remaining(timer, waitMs)));
    }
}

// Sends all of `bytes` within the time left; false when the window did not take them.
bool SendAll(int descriptor, std::string_view bytes, const QElapsedTimer& timer, int waitMs) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && errno == EAGAIN) {
            if (!WaitFor(descriptor, POLLOUT, Remaining(timer, waitMs))) {
                return false;
            }
        } else {
            return false;
        }
    }
    return true;
}

// One start's connection on the window's side, until its message is whole or refused.
class HandOffConnection : public QObject {
public:
    HandOffConnection(int descriptor, std::function<void(const QStringList&)> take, QObject* parent)
        : QObject(parent), descriptor_(descriptor), take_(std::move(take)),
          notifier_(descriptor, QSocketNotifier::Read, this) {
        connect(&notifier_, &QSocketNotifier::activated, this, &HandOffConnection::Receive);
    }
    ~HandOffConnection() override {
        notifier_.setEnabled(false); // before its descriptor goes
        ::close(descriptor_);
    }
    HandOffConnection(const HandOffConnection&) = delete;
    HandOffConnection& operator=(const HandOffConnection&) = delete;

private:
    void Receive() {
        char buffer[65536];
        for (;;) {
            const ssize_t got = ::recv(descriptor_, buffer, sizeof buffer, 0);
            if (got > 0) {
                received_.append(buffer, static_cast<std::size_t>(got));
                if (received_.size() > static_cast<std::size_t>(MaxHandOffBytes)) {
                    break; // not a start of the program
                }
                continue;
            }
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0 && errno == EAGAIN) {
                break; // all there is for now
            }
            Finish(); // the other side closed the connection, or it failed
            return;
        }
        const ReceivedHandOff message = ReadHandOffMessage(received_);
        switch (message.state) {
        case ReceivedHandOff::State::Incomplete:
            return; // more to come
        case ReceivedHandOff::State::Refused:
            Finish();
            return;
        case ReceivedHandOff::State::Complete:
            break;
        }
        // The answer is a few bytes on an empty connection: the system takes it at once.
        ::send(descriptor_, HandOffReply.data(), HandOffReply.size(), MSG_NOSIGNAL);
        Finish();
        QStringList files;
        for (const std::string& file : message.files) {
            files << QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
        }
        const std::function<void(const QStringList&)> take = take_;
        take(files); // may open message boxes: this connection is done with before
    }

    void Finish() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    int descriptor_;
    std::function<void(const QStringList&)> take_;
    QSocketNotifier notifier_;
    std::string received_;
};

#endif

} // namespace

QString HandOffSocketPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir()) {
        return {};
    }
    return QDir(runtime).filePath(QStringLiteral("zorvel.hand-off"));
}

#ifndef _WIN32

bool HandFilesToRunningWindow(const QStringList& files, const QString& socket, int waitMs) {
    if (socket.isEmpty()) {
        return false;
    }
    std::vector<std::string> paths;
    for (const QString& file : files) {
        paths.push_back(file.toUtf8().toStdString());
    }
    const std::string message = HandOffMessage(paths);
    if (message.empty()) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    const int descriptor = Connect(socket, waitMs);
    if (descriptor < 0) {
        return false; // no window listens: this start opens its own
    }
    std::string reply;
    bool sent = SendAll(descriptor, message, timer, waitMs);
    while (sent && reply.size() < HandOffReply.size() &&
           WaitFor(descriptor, POLLIN, Remaining(timer, waitMs))) {
        char buffer[16];
        const ssize_t got = ::recv(descriptor, buffer, sizeof buffer, 0);
        if (got > 0) {
            reply.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            break; // the window closed the connection without taking the files
        }
    }
    ::close(descriptor);
    return reply == HandOffReply;
}

FileHandOffServer::FileHandOffServer(const QString& socket,
                                     std::function<void(const QStringList&)> take, QObject* parent)
    : QObject(parent), socket_(socket), take_(std::move(take)) {
    const std::optional<sockaddr_un> address = AddressOf(socket);
    if (!address) {
        return;
    }
    // A living window answers on the socket: it keeps it. Else the socket is a leftover of a
    // window that ended, or none. The runtime folder is the user's alone, which keeps the
    // socket from other users.
    const int probe = Connect(socket, 200);
    if (probe >= 0) {
        ::close(probe);
        return; // files opened later go to that window
    }
    QFile::remove(socket);
    const int listener = NewSocket();
    if (listener < 0) {
        return;
    }
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
        ::listen(listener, SOMAXCONN) != 0) {
        ::close(listener); // later starts open their own windows
        return;
    }
    listener_ = listener;
    acceptNotifier_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(acceptNotifier_, &QSocketNotifier::activated, this, &FileHandOffServer::Accept);
}

FileHandOffServer::~FileHandOffServer() {
    if (listener_ >= 0) {
        delete acceptNotifier_; // before its descriptor goes
        ::close(listener_);
        QFile::remove(socket_);
    }
}

void FileHandOffServer::Accept() {
    for (;;) {
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // none waiting, or out of descriptors until one closes
        }
        new HandOffConnection(connection, take_, this);
    }
}

#else // no local sockets of this kind: every start opens its own window

bool HandFilesToRunningWindow(const QStringList&, const QString&, int) {
    return false;
}

FileHandOffServer::FileHandOffServer(const QString& socket,
                                     std::function<void(const QStringList&)> take, QObject* parent)
    : QObject(parent), socket_(socket), take_(std::move(take)) {}

FileHandOffServer::~FileHandOffServer() = default;

void FileHandOffServer::Accept() {}

#endif

} // namespace zorvel
