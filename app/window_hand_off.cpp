#include "app/window_hand_off.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>

#include <algorithm>
#include <memory>
#include <optional>

namespace zorvel {

namespace {

// The hand-over: each path in UTF-8 on a line of its own, then an empty line; the window
// answers "ok" once it has the files.
constexpr char Reply[] = "ok\n";

QByteArray Message(const QStringList& files) {
    QByteArray message;
    for (const QString& file : files) {
        message += file.toUtf8() + '\n';
    }
    return message + '\n';
}

// The paths of a whole message, or nothing while it is incomplete; an empty list for one that
// breaks the rules: a start hands over at least one file, each by its absolute path.
std::optional<QStringList> FilesOf(const QByteArray& received) {
    if (received.startsWith('\n')) {
        return QStringList();
    }
    const qsizetype end = received.indexOf("\n\n");
    if (end < 0) {
        return std::nullopt;
    }
    if (end + 2 != received.size()) {
        return QStringList(); // more after the end
    }
    QStringList files;
    for (const QByteArray& line : received.left(end).split('\n')) {
        const QString file = QString::fromUtf8(line);
        if (!QDir::isAbsolutePath(file) || files.size() == MaxHandedFiles) {
            return QStringList();
        }
        files << file;
    }
    return files;
}

int Remaining(const QElapsedTimer& timer, int waitMs) {
    return std::max(0, waitMs - static_cast<int>(timer.elapsed()));
}

} // namespace

QString HandOffSocketPath() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime) || !QFileInfo(runtime).isDir()) {
        return {};
    }
    return QDir(runtime).filePath(QStringLiteral("zorvel.hand-off"));
}

bool HandFilesToRunningWindow(const QStringList& files, const QString& socket, int waitMs) {
    if (socket.isEmpty() || files.isEmpty() || files.size() > MaxHandedFiles) {
        return false;
    }
    const QByteArray message = Message(files);
    if (message.size() > MaxHandOffBytes) {
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(Remaining(timer, waitMs))) {
        return false; // no window listens: this start opens its own
    }
    connection.write(message);
    while (connection.bytesToWrite() > 0) {
        if (!connection.waitForBytesWritten(Remaining(timer, waitMs))) {
            return false;
        }
    }
    QByteArray reply;
    while (reply.size() < qsizetype(sizeof(Reply) - 1)) {
        if (!connection.waitForReadyRead(Remaining(timer, waitMs))) {
            return false;
        }
        reply += connection.readAll();
    }
    return reply == Reply;
}

FileHandOffServer::FileHandOffServer(const QString& socket,
                                     std::function<void(const QStringList&)> take, QObject* parent)
    : QObject(parent), take_(std::move(take)) {
    connect(&server_, &QLocalServer::newConnection, this, &FileHandOffServer::Accept);
    if (socket.isEmpty()) {
        return;
    }
    // A living window answers on the socket: it keeps it. Else the socket is a leftover of a
    // window that ended, or none. The runtime folder is the user's alone, which keeps the
    // socket from other users.
    QLocalSocket probe;
    probe.connectToServer(socket);
    if (probe.waitForConnected(200)) {
        return; // files opened later go to that window
    }
    QLocalServer::removeServer(socket);
    server_.listen(socket); // when even this fails, later starts open their own windows
}

void FileHandOffServer::Accept() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        auto received = std::make_shared<QByteArray>();
        connect(connection, &QLocalSocket::readyRead, this, [this, connection, received] {
            *received += connection->readAll();
            if (received->size() > MaxHandOffBytes) {
                connection->abort(); // not a start of the program
                return;
            }
            const std::optional<QStringList> files = FilesOf(*received);
            if (!files) {
                return; // more to come
            }
            if (files->isEmpty()) {
                connection->abort();
                return;
            }
            connection->write(Reply);
            connection->flush();
            take_(*files);
        });
    }
}

} // namespace zorvel
