// The command connections of units only found (not linked) share one thread
// and a bounded number of open connections: many such units cost neither a
// thread nor a socket each, and every command still gets its answer, in the
// order it was sent. A linked unit's connection gets a thread of its own and
// keeps its queue on the way.

#include "common/runtimeenvironment.h"
#include "common/threadhandoff.h"
#include "communicationmanager.h"
#include "tcpchannel.h"
#include "tests/support/testnetwork.h"
#include "tests/support/threadnice.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Units that answer every command line with the line itself.
class EchoUnits : public QObject
{
public:
    bool listen(int count)
    {
        for (int n = 1; n <= count; ++n) {
            auto server = std::make_unique<QTcpServer>();
            if (!server->listen(QHostAddress(TestNetwork::unitAddress(n)), TcpChannel::DefaultPort))
                return false;
            connect(server.get(), &QTcpServer::newConnection, this, [this, s = server.get()] { accept(s); });
            m_servers.push_back(std::move(server));
        }
        return true;
    }

private:
    void accept(QTcpServer *server)
    {
        while (QTcpSocket *socket = server->nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                while (socket->canReadLine() || socket->bytesAvailable() > 0) {
                    QByteArray data = socket->readAll();
                    data.replace('\r', "\r\n");
                    socket->write(data);
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    std::vector<std::unique_ptr<QTcpServer>> m_servers;
};

// The sockets this process holds open that are connected, or connecting, to
// a unit's command port: the client side of the command connections (from
// /proc/net/tcp, matched by inode with this process's descriptors).
int openConnectionsToUnits()
{
    QSet<QByteArray> ours;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // "socket:[inode]", made absolute by symLinkTarget.
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        const int open = target.indexOf(QLatin1String("socket:["));
        if (open >= 0 && target.endsWith(QLatin1Char(']')))
            ours.insert(target.mid(open + 8, target.size() - open - 9).toLatin1());
    }
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray port = QByteArray::number(TcpChannel::DefaultPort, 16).toUpper().rightJustified(4, '0');
    // Counted by inode, not by line: the table is read in several pieces,
    // and a socket opened or closed between two of them can make the system
    // list another one twice (a busy machine: up to 75 lines for 64 sockets).
    QSet<QByteArray> connections;
    for (const QByteArray &line : table.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // sl local remote state ... inode (the tenth field)
        if (fields.size() > 9 && fields.at(2).endsWith(":" + port) && ours.contains(fields.at(9)))
            connections.insert(fields.at(9));
    }
    return int(connections.size());
}

// The timers of the channel and of its sockets whose registration with the
// event loop of the channel's thread differs from what they are: a running
// timer is registered once under its own id, a stopped one not at all. A
// registration left behind fires at an object that may be gone. Runs in the
// channel's thread.
QStringList strayTimers(QObject *channel)
{
    QStringList stray;
    QMetaObject::invokeMethod(
        channel,
        [channel, &stray] {
            QAbstractEventDispatcher *loop = QAbstractEventDispatcher::instance(QThread::currentThread());
            for (QTimer *timer : channel->findChildren<QTimer *>()) {
                const auto registered = loop->registeredTimers(timer);
                const bool right = timer->isActive() ? registered.size() == 1 &&
                                                           registered.first().timerId == timer->timerId()
                                                     : registered.isEmpty();
                if (right)
                    continue;
                QStringList ids;
                for (const auto &info : registered)
                    ids << QString::number(info.timerId);
                stray << QStringLiteral("a timer of a %1, id %2, registered as %3")
                             .arg(QLatin1String(timer->parent()->metaObject()->className()))
                             .arg(timer->timerId())
                             .arg(ids.isEmpty() ? QStringLiteral("none") : ids.join(QLatin1Char(',')));
            }
            ThreadHandOff::release(&stray);
        },
        Qt::BlockingQueuedConnection);
    ThreadHandOff::acquire(&stray);
    return stray;
}

int threadsOfThisProcess()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestSharedConnections : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void foundUnitsShareAThreadAndABoundedNumberOfConnections();
    void aLinkedUnitGetsItsOwnThreadAndKeepsItsQueue_data();
    void aLinkedUnitGetsItsOwnThreadAndKeepsItsQueue();
    void aChannelMovedToItsOwnThreadLeavesNoTimerBehind_data();
    void aChannelMovedToItsOwnThreadLeavesNoTimerBehind();
    void foundUnitsYieldTheCoresToTheWindowALinkedUnitDoesNot();
};

void TestSharedConnections::initTestCase()
{
    RuntimeEnvironment::setLoopbackOnly(true);
    TcpChannel::setIdleTimeoutMs(3000);
}

void TestSharedConnections::foundUnitsShareAThreadAndABoundedNumberOfConnections()
{
    // More units than the shared connections allow at once.
    const int units = CommunicationManager::SharedConnectionLimit * 2 + 20;
    EchoUnits echo;
    QVERIFY(echo.listen(units));
    const int threadsBefore = threadsOfThisProcess();

    CommunicationManager manager;
    int mostOpen = 0;
    QTimer sample;
    connect(&sample, &QTimer::timeout, this,
            [&mostOpen] { mostOpen = qMax(mostOpen, openConnectionsToUnits()); });
    sample.start(10);
    QHash<QString, QStringList> answers;
    connect(&manager, &CommunicationManager::lineReceived, this,
            [&answers](const QString &ip, const QString &word, const QByteArray &, bool) {
                answers[ip] << word;
            });
    QSignalSpy timeouts(&manager, &CommunicationManager::responseTimeout);
    for (int n = 1; n <= units; ++n) {
        const QString ip = TestNetwork::unitAddress(n);
        QVERIFY(manager.sendCommand(ip, QStringLiteral("gilog"), {}));
        QVERIFY(manager.sendCommand(ip, QStringLiteral("gnetw"), {}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), units, 60000);
    for (int n = 1; n <= units; ++n) {
        const QString ip = TestNetwork::unitAddress(n);
        QTRY_COMPARE_WITH_TIMEOUT(answers.value(ip), (QStringList{"gilog", "gnetw"}), 30000);
        QVERIFY(!manager.hasOwnThread(ip));
    }
    QVERIFY(timeouts.isEmpty());
    QVERIFY2(mostOpen > 0 && mostOpen <= CommunicationManager::SharedConnectionLimit,
             qPrintable(QString::number(mostOpen)));
    QVERIFY2(threadsOfThisProcess() <= threadsBefore + 2,
             qPrintable(QString::number(threadsOfThisProcess())));

    QElapsedTimer shutdown;
    shutdown.start();
    manager.shutdown();
    QVERIFY(shutdown.elapsed() < CommunicationManager::ShutdownLimitMs);
}

void TestSharedConnections::aLinkedUnitGetsItsOwnThreadAndKeepsItsQueue_data()
{
    QTest::addColumn<bool>("linkedFirst");
    QTest::newRow("linked before its first command") << true;
    QTest::newRow("linked while its commands are under way") << false;
}

void TestSharedConnections::aLinkedUnitGetsItsOwnThreadAndKeepsItsQueue()
{
    QFETCH(bool, linkedFirst);
    EchoUnits echo;
    QVERIFY(echo.listen(3));
    CommunicationManager manager;
    QStringList answers;
    const QString ip = TestNetwork::unitAddress(2);
    connect(&manager, &CommunicationManager::lineReceived, this,
            [&answers, ip](const QString &from, const QString &word, const QByteArray &, bool) {
                if (from == ip)
                    answers << word;
            });
    QSignalSpy timeouts(&manager, &CommunicationManager::responseTimeout);
    const QStringList words = {"gilog", "gnetw", "gprcm", "gilog", "gnetw"};
    if (linkedFirst)
        manager.giveOwnThread(ip);
    for (int i = 0; i < words.size(); ++i) {
        QVERIFY(manager.sendCommand(ip, words.at(i), {}));
        if (!linkedFirst && i == 1)
            manager.giveOwnThread(ip);
    }
    QVERIFY(manager.hasOwnThread(ip));
    QTRY_COMPARE_WITH_TIMEOUT(answers, words, 20000);
    QVERIFY(timeouts.isEmpty());
    // The unit unlinked (removed) and found again shares the thread again.
    manager.removeDevice(ip);
    QVERIFY(manager.sendCommand(ip, QStringLiteral("gilog"), {}));
    QVERIFY(!manager.hasOwnThread(ip));
    QTRY_COMPARE_WITH_TIMEOUT(answers.size(), words.size() + 1, 20000);
    manager.shutdown();
}

void TestSharedConnections::aChannelMovedToItsOwnThreadLeavesNoTimerBehind_data()
{
    QTest::addColumn<bool>("idleAtTheMove");
    QTest::newRow("idle connection, a command right after the link") << true;
    QTest::newRow("a command still connecting at the link") << false;
}

void TestSharedConnections::aChannelMovedToItsOwnThreadLeavesNoTimerBehind()
{
    QFETCH(bool, idleAtTheMove);
    EchoUnits echo;
    QVERIFY(echo.listen(1));
    const QString ip = TestNetwork::unitAddress(1);
    const TcpChannel::Command command{
        QStringLiteral("gilog"), {}, QByteArrayLiteral("gilog\r"), QByteArray()};

    for (int round = 0; round < 20; ++round) {
        QThread shared;
        QThread own;
        const auto ends = qScopeGuard([&shared, &own] {
            own.quit();
            shared.quit();
            own.wait();
            shared.wait();
        });
        shared.start();
        own.start();
        auto *channel = new TcpChannel(round + 1, ip);
        channel->setSharesThread(true);
        channel->moveToThread(&shared);
        connect(&own, &QThread::finished, channel, &QObject::deleteLater);
        // Counted in this thread: the channel emits from the threads it
        // lives in, and a spy there would be written while it is read here.
        int answers = 0;
        int timeouts = 0;
        QObject counter;
        connect(channel, &TcpChannel::lineReceived, &counter, [&answers] { ++answers; });
        connect(channel, &TcpChannel::timedOut, &counter, [&timeouts] { ++timeouts; });
        QMetaObject::invokeMethod(channel, ThreadHandOff::handedOver([channel] { channel->start(); }),
                                  Qt::QueuedConnection);
        // The first command is answered (the connection idles) or still
        // connecting when the link comes; the next is queued right behind
        // the link, while the channel moves.
        channel->enqueue(command);
        if (idleAtTheMove)
            QTRY_COMPARE_WITH_TIMEOUT(answers, 1, 10000);
        QMetaObject::invokeMethod(
            channel, ThreadHandOff::handedOver([channel, &own] { channel->moveToOwnThread(&own); }),
            Qt::QueuedConnection);
        channel->enqueue(command);
        QTRY_COMPARE_WITH_TIMEOUT(answers, 2, 10000);
        QCOMPARE(timeouts, 0);
        QTRY_COMPARE_WITH_TIMEOUT(channel->thread(), &own, 5000);
        const QStringList stray = strayTimers(channel);
        QVERIFY2(stray.isEmpty(),
                 qPrintable(QStringLiteral("round %1: ").arg(round) + stray.join(QLatin1String("; "))));

        QMetaObject::invokeMethod(channel, ThreadHandOff::handedOver([channel] { channel->shutdown(); }),
                                  Qt::QueuedConnection);
        QVERIFY(own.wait(5000));
        shared.quit();
        QVERIFY(shared.wait(5000));
    }
}

void TestSharedConnections::foundUnitsYieldTheCoresToTheWindowALinkedUnitDoesNot()
{
#ifndef Q_OS_LINUX
    QSKIP("reads the threads' nice values from /proc");
#endif
    EchoUnits echo;
    QVERIFY(echo.listen(2));
    CommunicationManager manager;
    QSet<QString> answered;
    connect(&manager, &CommunicationManager::lineReceived, this,
            [&answered](const QString &ip, const QString &, const QByteArray &, bool) { answered << ip; });
    const QString found = TestNetwork::unitAddress(1);
    const QString linked = TestNetwork::unitAddress(2);
    manager.giveOwnThread(linked);
    QVERIFY(manager.sendCommand(found, QStringLiteral("gilog"), {}));
    QVERIFY(manager.sendCommand(linked, QStringLiteral("gilog"), {}));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 2, 20000);

    const QList<int> window = ThreadNice::ofThread(QCoreApplication::applicationPid());
    const QList<int> foundUnits = ThreadNice::ofThreadsNamed(QStringLiteral("tcp found units"));
    const QList<int> linkedUnit = ThreadNice::ofThreadsNamed(QStringLiteral("tcp ") + linked);
    QCOMPARE(window.size(), 1);
    QCOMPARE(foundUnits.size(), 1);
    QCOMPARE(linkedUnit.size(), 1);
    QVERIFY2(foundUnits.first() > window.first(),
             qPrintable(QStringLiteral("found units' thread at nice %1, the main thread at %2")
                            .arg(foundUnits.first())
                            .arg(window.first())));
    QCOMPARE(linkedUnit.first(), window.first());
    manager.shutdown();
}

QTEST_GUILESS_MAIN(TestSharedConnections)
#include "tst_sharedconnections.moc"
