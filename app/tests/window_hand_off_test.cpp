// Files opened while a window of the program runs go to that window: the hand-over over the
// user's local socket, a socket left by a window that ended, a second window beside the first,
// and what a stray client may send.

#include "app/window_hand_off.h"
#include "testsupport/qt_test_main.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace zorvel;

namespace {

// A later start, in a thread of its own as in a process of its own, while this thread runs the
// window's event loop.
class LaterStart {
public:
    LaterStart(QStringList files, QString socket)
        : thread_([this, files, socket] {
              taken_ = HandFilesToRunningWindow(files, socket);
              done_ = true;
          }) {}
    ~LaterStart() { thread_.join(); }
    bool done() const { return done_; }
    bool taken() const { return taken_; }

private:
    std::atomic<bool> done_ = false;
    std::atomic<bool> taken_ = false;
    std::thread thread_;
};

// What a client that is no start of the program sends; whether the window answered it.
bool StrayClientAnswered(const QString& socket, const QByteArray& message) {
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(1000)) {
        return false;
    }
    connection.write(message);
    connection.waitForBytesWritten(1000);
    for (int i = 0; i < 20 && connection.state() == QLocalSocket::ConnectedState; ++i) {
        QCoreApplication::processEvents();
        if (connection.waitForReadyRead(50)) {
            return true;
        }
    }
    return false;
}

} // namespace

class WindowHandOffTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(runtime_.isValid()); }

    void socketInTheUsersRuntimeFolderOnly_data() {
        QTest::addColumn<QByteArray>("runtime");
        QTest::addColumn<bool>("handOff");
        QTest::newRow("a runtime folder") << QByteArray("folder") << true;
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("relative") << QByteArray("run/user/1000") << false;
        QTest::newRow("no such folder") << QByteArray("/nonexistent/zorvel") << false;
    }
    void socketInTheUsersRuntimeFolderOnly() {
        QFETCH(QByteArray, runtime);
        QFETCH(bool, handOff);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        if (runtime == "folder") {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        } else if (runtime.isEmpty()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", runtime);
        }
        const QString socket = HandOffSocketPath();
        qputenv("XDG_RUNTIME_DIR", saved);
        QCOMPARE(!socket.isEmpty(), handOff);
        if (handOff) {
            QCOMPARE(socket, runtime_.filePath(QStringLiteral("zorvel.hand-off")));
        }
    }

    void laterStartHandsItsFilesOver() {
        QStringList taken;
        FileHandOffServer window(Socket(), [&taken](const QStringList& files) { taken = files; });
        QVERIFY(window.listening());
        const QStringList files = {QStringLiteral("/home/ольга/Загрузки/DL226.ldt"),
                                   QStringLiteral("/tmp/a b.ies")};
        LaterStart start(files, Socket());
        QTRY_VERIFY(start.done());
        QVERIFY(start.taken());
        QCOMPARE(taken, files);
    }

    void withoutAWindowTheStartOpensItsOwn() {
        LaterStart start({QStringLiteral("/tmp/a.ldt")}, Socket());
        QTRY_VERIFY(start.done());
        QVERIFY(!start.taken());
    }

    // The socket of a window that was killed stays behind: the next window takes its place.
    void aDeadWindowsSocketIsReplaced() {
        QFile leftover(Socket());
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QStringList taken;
        FileHandOffServer window(Socket(), [&taken](const QStringList& files) { taken = files; });
        QVERIFY(window.listening());
        LaterStart start({QStringLiteral("/tmp/a.ldt")}, Socket());
        QTRY_VERIFY(start.done());
        QVERIFY(start.taken());
        QCOMPARE(taken, QStringList{QStringLiteral("/tmp/a.ldt")});
    }

    // A second window leaves the socket to the first, which keeps taking the files.
    void theFirstWindowKeepsTheSocket() {
        int firstTook = 0;
        int secondTook = 0;
        FileHandOffServer first(Socket(), [&](const QStringList&) { ++firstTook; });
        FileHandOffServer second(Socket(), [&](const QStringList&) { ++secondTook; });
        QVERIFY(first.listening());
        QVERIFY(!second.listening());
        LaterStart start({QStringLiteral("/tmp/a.ldt")}, Socket());
        QTRY_VERIFY(start.done());
        QVERIFY(start.taken());
        QCOMPARE(firstTook, 1);
        QCOMPARE(secondTook, 0);
    }

    void strayMessagesAreNotTaken_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("no file") << QByteArray("\n");
        QTest::newRow("a relative path") << QByteArray("lamps/a.ldt\n\n");
        QTest::newRow("more after the end") << QByteArray("/tmp/a.ldt\n\nextra");
        QTest::newRow("an empty line between paths") << QByteArray("/tmp/a.ldt\n\n/tmp/b.ldt\n\n");
        QTest::newRow("too many files")
            << QByteArray("/tmp/a.ldt\n").repeated(MaxHandedFiles + 1) + '\n';
        QTest::newRow("too long") << QByteArray(MaxHandOffBytes + 10, 'a');
    }
    void strayMessagesAreNotTaken() {
        QFETCH(QByteArray, message);
        int took = 0;
        FileHandOffServer window(Socket(), [&took](const QStringList&) { ++took; });
        QVERIFY(window.listening());
        QVERIFY(!StrayClientAnswered(Socket(), message));
        QCOMPARE(took, 0);
        // The window still takes a start's files afterwards.
        LaterStart start({QStringLiteral("/tmp/a.ldt")}, Socket());
        QTRY_VERIFY(start.done());
        QVERIFY(start.taken());
        QCOMPARE(took, 1);
    }

private:
    QString Socket() const { return runtime_.filePath(QStringLiteral("zorvel.hand-off")); }

    QTemporaryDir runtime_;
};

ZORVEL_QTEST_MAIN(WindowHandOffTest)
#include "window_hand_off_test.moc"
