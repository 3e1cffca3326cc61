/*
 * Runs a ProjectHandOver server on the test's thread and lets a second thread play the later
 * start. The split is needed because the server works through this thread's event loop, which must
 * keep turning while the other side waits for its reply. Before each row, init supplies new
 * runtime and data folders, and the socket's path follows from them, so rows do not meet each
 * other's sockets. Well-formed requests go through handOver, while malformed ones are written
 * straight to the socket by rawAnswer.
 */
#include "app/projecthandover.h"
#include "tests/support/expectedwarning.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <future>
#include <sys/stat.h>

// The channel by which a second start hands its project to the Spectrall
// running on the same data folder: only its user reaches it, and it takes
// one line naming an absolute path (or asking for the window), nothing else.
class TestProjectHandOver : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void socketInAFolderOfTheUserAlone_data();
    void socketInAFolderOfTheUserAlone();
    void pathHandedToTheRunningOne_data();
    void pathHandedToTheRunningOne();
    void otherMessagesAreRefused_data();
    void otherMessagesAreRefused();
    void nobodyListening();

private:
    // The answer of handOver, asked from a thread of its own while this one
    // serves.
    static std::future<ProjectHandOver::Result> handOverAside(const QString &folder, const QString &path);
    // What the server answers to the raw bytes (its first line), or "" when
    // it closes without an answer.
    static QByteArray rawAnswer(const QString &socketPath, const QByteArray &bytes);

    // Held by pointer so that init can replace them; the old folder is removed from disk when its
    // object is destroyed.
    std::unique_ptr<QTemporaryDir> m_runtime;
    std::unique_ptr<QTemporaryDir> m_data;
};

void TestProjectHandOver::init()
{
    m_runtime = std::make_unique<QTemporaryDir>();
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_runtime->isValid() && m_data->isValid());
    // Only the owner may enter, because a runtime folder open to others is passed over for the
    // data folder, as socketInAFolderOfTheUserAlone checks.
    QVERIFY(QFile::setPermissions(m_runtime->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    // The variable belongs to the whole process. Setting it before each row also undoes the
    // qunsetenv of the "unset" row.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime->path()));
}

std::future<ProjectHandOver::Result> TestProjectHandOver::handOverAside(const QString &folder,
                                                                        const QString &path)
{
    // std::launch::async forces a real thread; a deferred call would run inside get() on the
    // serving thread and wait for a server that cannot run. The strings are captured by value
    // because the thread can outlive this function's arguments.
    return std::async(std::launch::async, [folder, path] { return ProjectHandOver::handOver(folder, path); });
}

QByteArray TestProjectHandOver::rawAnswer(const QString &socketPath, const QByteArray &bytes)
{
    auto answer = std::async(std::launch::async, [socketPath, bytes] {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        // The marker differs from the answers the rows expect, so a failed connection cannot pass
        // for a server that closed in silence.
        if (!socket.waitForConnected(5000))
            return QByteArray("<no connection>");
        socket.write(bytes);
        socket.waitForBytesWritten(5000);
        QByteArray read;
        // Ends with the first newline, when the server closes the connection, or after 10 seconds
        // without data. The last two leave the result empty if nothing was received.
        while (!read.contains('\n') && socket.waitForReadyRead(10000))
            read += socket.readAll();
        return read;
    });
    // This thread serves meanwhile.
    QTest::qWaitFor(
        [&answer] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 20000);
    return answer.get();
}

void TestProjectHandOver::socketInAFolderOfTheUserAlone_data()
{
    QTest::addColumn<QString>("runtime"); // "private", "open to others", "unset"
    QTest::addColumn<bool>("inRuntime");
    QTest::newRow("the user's runtime folder") << "private" << true;
    QTest::newRow("a runtime folder others may read") << "open to others" << false;
    QTest::newRow("no runtime folder") << "unset" << false;
}

void TestProjectHandOver::socketInAFolderOfTheUserAlone()
{
    QFETCH(QString, runtime);
    QFETCH(bool, inRuntime);
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else if (runtime == QLatin1String("open to others"))
        QVERIFY(QFile::setPermissions(m_runtime->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                             QFileDevice::ExeOther));
    const QString path = ProjectHandOver::socketPath(m_data->path());
    QVERIFY(!path.isEmpty());
    // The runtime folder is used only when it is private; in the other two rows the socket falls
    // back to the data folder.
    QCOMPARE(QFileInfo(path).absolutePath(), inRuntime ? m_runtime->path() : m_data->path());
    // One data folder, one socket; another folder, another.
    QCOMPARE(ProjectHandOver::socketPath(m_data->path() + QStringLiteral("/")), path);
    QTemporaryDir other;
    QVERIFY(ProjectHandOver::socketPath(other.path()) != path);

    // A socket left by a run that ended is replaced; the new one is its user's alone.
    QFile stale(path);
    // A plain file takes the place of the leftover socket. The S_ISSOCK check below therefore
    // shows that listen replaced it and did not merely leave it there.
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    ProjectHandOver server;
    QVERIFY(server.listen(m_data->path()));
    QCOMPARE(server.listeningPath(), path);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
    // The mask 077 keeps the bits of group and others: a mode of 0700 gives 0, while 0755 would
    // give 055 and fail.
    QCOMPARE(int(info.st_mode & 077), 0);
}

void TestProjectHandOver::pathHandedToTheRunningOne_data()
{
    QTest::addColumn<QString>("project");
    QTest::newRow("a project") << "/home/sound/Tour Nord.splproj";
    QTest::newRow("a name with UTF-8") << QString::fromUtf8("/home/sound/Bühne Süd.splproj");
    // Arrives as /home/sound/Tour.splproj, since the test compares the signal's path with
    // QDir::cleanPath of the one sent.
    QTest::newRow("a name to clean") << "/home/sound/./shows/../Tour.splproj";
    QTest::newRow("no project: the window") << "";
}

void TestProjectHandOver::pathHandedToTheRunningOne()
{
    QFETCH(QString, project);
    ProjectHandOver server;
    QVERIFY(server.listen(m_data->path()));
    QSignalSpy opened(&server, &ProjectHandOver::openRequested);
    QSignalSpy shown(&server, &ProjectHandOver::showRequested);
    // The server listens and both spies are in place before the thread starts, so no signal can
    // slip by.
    auto result = handOverAside(m_data->path(), project);
    // The QTRY macro keeps processing events while it polls, which lets the server reply. Calling
    // get() straight away would block this thread and the server with it.
    QTRY_VERIFY_WITH_TIMEOUT(result.wait_for(std::chrono::seconds(0)) == std::future_status::ready, 20000);
    QCOMPARE(int(result.get()), int(ProjectHandOver::Result::Handed));
    // One request raises exactly one of the two signals: an empty path asks for the window, any
    // other for the project.
    if (project.isEmpty()) {
        QCOMPARE(shown.count(), 1);
        QCOMPARE(opened.count(), 0);
    } else {
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toString(), QDir::cleanPath(project));
        QCOMPARE(shown.count(), 0);
    }
}

void TestProjectHandOver::otherMessagesAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("a relative path") << QByteArray("OPEN Tour.splproj\n") << QByteArray("NO\n");
    QTest::newRow("no path") << QByteArray("OPEN \n") << QByteArray("NO\n");
    QTest::newRow("a control character") << QByteArray("OPEN /tmp/a\x1b[2J.splproj\n") << QByteArray("NO\n");
    // The bytes ff and fe do not occur in valid UTF-8, so the path cannot be decoded.
    QTest::newRow("no UTF-8") << QByteArray("OPEN /tmp/\xff\xfe.splproj\n") << QByteArray("NO\n");
    QTest::newRow("another word") << QByteArray("RUN /bin/sh\n") << QByteArray("NO\n");
    // The OK belongs to SHOW. The OPEN line after it is well formed, yet it must not raise
    // openRequested.
    QTest::newRow("two lines: the first only")
        << QByteArray("SHOW\nOPEN /tmp/a.splproj\n") << QByteArray("OK\n");
    // With the six bytes of "OPEN /" the message is 16 bytes over the limit and has no newline, so
    // its length alone must end the connection, without an answer.
    QTest::newRow("a line too long") << QByteArray("OPEN /") +
                                            QByteArray(ProjectHandOver::MaxLineBytes + 10, 'a')
                                     << QByteArray();
    QTest::newRow("no end of line") << QByteArray("OPEN /tmp/a.splproj") << QByteArray();
}

void TestProjectHandOver::otherMessagesAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, answer);
    ProjectHandOver server;
    QVERIFY(server.listen(m_data->path()));
    QSignalSpy opened(&server, &ProjectHandOver::openRequested);
    QSignalSpy shown(&server, &ProjectHandOver::showRequested);
    // Refused messages leave a trace, with one exception: the short message without an end of
    // line, which is merely incomplete. The over-long row also lacks a newline and an answer, and
    // only its size tells the two apart.
    if (answer != "OK\n" && !(answer.isEmpty() && !bytes.endsWith('\n') && bytes.size() < 100))
        expectFailureTrace(QStringLiteral("hand-over message"));
    QCOMPARE(rawAnswer(server.listeningPath(), bytes), answer);
    QCOMPARE(opened.count(), 0);
    QCOMPARE(shown.count(), answer == "OK\n" ? 1 : 0);
}

void TestProjectHandOver::nobodyListening()
{
    // Called directly on this thread, as there is no server here that would need its event loop.
    QCOMPARE(int(ProjectHandOver::handOver(m_data->path(), QStringLiteral("/tmp/a.splproj"), 2000)),
             int(ProjectHandOver::Result::NoListener));
    // A socket file nobody serves (a run that ended).
    QFile stale(ProjectHandOver::socketPath(m_data->path()));
    // A file at the socket's path must not be taken for a running program: the result is the same
    // as with no file at all.
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    QCOMPARE(int(ProjectHandOver::handOver(m_data->path(), QStringLiteral("/tmp/a.splproj"), 2000)),
             int(ProjectHandOver::Result::NoListener));
}

// The guiless variant creates a QCoreApplication, which provides the event loop the local sockets
// need without requiring a display.
QTEST_GUILESS_MAIN(TestProjectHandOver)
#include "tst_projecthandover.moc"
