// Which request a device's reply belongs to: the commands queued in one turn
// of the event loop are one request, whose first failure alone is told.

#include "commandrequests.h"

#include <QtTest>

class TestCommandRequests : public QObject
{
    Q_OBJECT

private slots:
    void failuresToldOncePerRequest_data();
    void failuresToldOncePerRequest();
    void ownCommandsFailNoRequest_data();
    void ownCommandsFailNoRequest();
};

namespace {
// Runs a script (see below) on requests; the results of its "nak" steps go
// to naks, those of its "drop" steps to drops.
void runScript(CommandRequests &requests, const QStringList &script, QList<bool> *naks, QList<bool> *drops)
{
    for (const QString &step : script) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const QString address = parts.value(1);
        const QString word = parts.value(2);
        if (parts.first() == QLatin1String("send"))
            requests.noteSent(address, word);
        else if (parts.first() == QLatin1String("own"))
            requests.noteSent(address, word, true);
        else if (parts.first() == QLatin1String("turn"))
            QCoreApplication::processEvents();
        else if (parts.first() == QLatin1String("ok"))
            QVERIFY(!requests.noteReply(address, word, false));
        else if (parts.first() == QLatin1String("nak"))
            naks->append(requests.noteReply(address, word, true));
        else if (parts.first() == QLatin1String("at")) {
            QCOMPARE(requests.nextNumber(address), parts.value(2).toULongLong());
            QCOMPARE(requests.firstPendingNumber(address), parts.value(3).toULongLong());
        } else if (parts.first() == QLatin1String("drop"))
            drops->append(parts.size() > 2 ? requests.dropAddress(address, parts.at(2).toInt())
                                           : requests.dropAddress(address));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}
} // namespace

// A script of events, one a step:
//   "send ADDRESS WORD"   a command queued now
//   "own ADDRESS WORD"    a command the program queues on its own now
//   "turn"                the event loop turns (the request of this turn closes)
//   "ok ADDRESS WORD"     its reply, accepted
//   "nak ADDRESS WORD"    its reply, refused: told or not (the expected column)
//   "drop ADDRESS"        a closed connection of the address: a request failed
//                         by it or not (ownCommandsFailNoRequest)
//   "drop ADDRESS N"      a time-out that dropped the address's oldest N commands
//   "at ADDRESS NEXT FIRST" the number the address's next command gets, and
//                         that of its oldest command still pending
void TestCommandRequests::failuresToldOncePerRequest_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<bool>>("told"); // for each "nak", in order
    QTest::addColumn<int>("pending");      // commands left at the end

    QTest::newRow("two refusals of one turn")
        << QStringList{"send a sprrx", "send a sprch", "turn", "nak a sprrx", "nak a sprch"}
        << QList<bool>{true, false} << 0;
    QTest::newRow("one refusal in each of two turns")
        << QStringList{"send a sprrx", "turn", "send a sprrx", "turn", "nak a sprrx", "nak a sprrx"}
        << QList<bool>{true, true} << 0;
    QTest::newRow("two units of one turn")
        << QStringList{"send a sprrx", "send b sprrx", "turn", "nak b sprrx", "nak a sprrx"}
        << QList<bool>{true, false} << 0;
    QTest::newRow("a late refusal after an accepted write")
        << QStringList{"send a sprrx", "send a sprch", "send a sprad", "turn",
                       "ok a sprrx",   "nak a sprch",  "nak a sprad"}
        << QList<bool>{true, false} << 0;
    QTest::newRow("a reply to no command noted") << QStringList{"nak a sprrx"} << QList<bool>{true} << 0;
    QTest::newRow("a time-out forgets the address")
        << QStringList{"send a sprrx", "send a sprch", "turn", "drop a", "nak a sprch"} << QList<bool>{true}
        << 0;
    QTest::newRow("the request after a time-out is told")
        << QStringList{"send a sprrx", "turn", "nak a sprrx", "drop a", "send a sprrx", "turn", "nak a sprrx"}
        << QList<bool>{true, true} << 0;
    QTest::newRow("a reply passes over the commands before it")
        << QStringList{"send a sprrx", "turn",        "send a sprch", "send a sprad",
                       "turn",         "nak a sprch", "nak a sprad"}
        << QList<bool>{true, false} << 0;
    QTest::newRow("unanswered commands stay until answered")
        << QStringList{"send a sprrx", "send a sprch", "turn", "nak a sprrx"} << QList<bool>{true} << 1;
    // The numbers of an address only grow: a reply router that kept an entry
    // through a time-out tells by them whether its command was dropped.
    QTest::newRow("numbering goes on after a time-out of every command")
        << QStringList{"at a 0 0", "send a sprrx", "send a sprch", "turn", "at a 2 0",
                       "drop a",   "at a 2 2",     "send a sprrx", "turn", "at a 3 2"}
        << QList<bool>{} << 1;
    QTest::newRow("numbering after a time-out of the oldest")
        << QStringList{"send a sprrx", "send a sprch", "send a sprad", "turn", "drop a 2", "at a 3 2"}
        << QList<bool>{} << 1;
    QTest::newRow("numbering after a reply passes over commands")
        << QStringList{"send a sprrx", "send a sprch", "send a sprad", "turn",
                       "nak a sprch",  "at a 3 2",     "ok a sprad",   "at a 3 3"}
        << QList<bool>{true} << 0;
    QTest::newRow("each address numbered on its own")
        << QStringList{"send a sprrx", "send b sprrx", "send a sprch", "turn",    "at a 2 0",
                       "at b 1 0",     "drop b",       "at b 1 1",     "at a 2 0"}
        << QList<bool>{} << 2;
}

void TestCommandRequests::failuresToldOncePerRequest()
{
    QFETCH(QStringList, script);
    QFETCH(QList<bool>, told);
    QFETCH(int, pending);

    CommandRequests requests;
    QList<bool> results;
    QList<bool> drops;
    runScript(requests, script, &results, &drops);
    QCOMPARE(results, told);
    QCOMPARE(requests.pendingCount(), pending);
}

// Commands the program sends on its own belong to no request: neither their
// refusal nor a time-out that drops only them is a failed request. A time-out
// that drops a command of a request not told yet is its failure.
void TestCommandRequests::ownCommandsFailNoRequest_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QList<bool>>("naks");  // for each "nak", in order
    QTest::addColumn<QList<bool>>("drops"); // for each "drop", in order
    QTest::addColumn<int>("pending");

    QTest::newRow("a time-out of own commands") << QStringList{"own a gnetw", "own a gstch", "turn", "drop a"}
                                                << QList<bool>{} << QList<bool>{false} << 0;
    QTest::newRow("a time-out of a write")
        << QStringList{"send a sprrx", "turn", "drop a"} << QList<bool>{} << QList<bool>{true} << 0;
    QTest::newRow("a write queued behind an own query")
        << QStringList{"own a gstch", "turn", "send a sprrx", "turn", "drop a"} << QList<bool>{}
        << QList<bool>{true} << 0;
    QTest::newRow("a write of the same turn as an own query, answered")
        << QStringList{"send a sprrx", "own a gprch", "turn", "ok a sprrx", "drop a"} << QList<bool>{}
        << QList<bool>{false} << 0;
    QTest::newRow("a time-out of a request already told")
        << QStringList{"send a sprrx", "send b sprrx", "turn", "nak b sprrx", "drop a"} << QList<bool>{true}
        << QList<bool>{false} << 0;
    QTest::newRow("a refusal after the time-out of its request")
        << QStringList{"send a sprrx", "send b sprrx", "turn", "drop a", "nak b sprrx"} << QList<bool>{false}
        << QList<bool>{true} << 0;
    QTest::newRow("a time-out of nothing noted")
        << QStringList{"drop a"} << QList<bool>{} << QList<bool>{true} << 0;
    QTest::newRow("own refusals, then a write's")
        << QStringList{"own a gprch", "own a gprch", "send a sprrx", "turn",
                       "nak a gprch", "nak a gprch", "nak a sprrx"}
        << QList<bool>{false, false, true} << QList<bool>{} << 0;
    QTest::newRow("an own refusal passes over a write")
        << QStringList{"send a sprrx", "turn", "own a gprch", "nak a gprch", "nak a sprrx"}
        << QList<bool>{false, true} << QList<bool>{} << 0;
    QTest::newRow("own commands stay until answered")
        << QStringList{"own a gnetw", "own a gstch", "turn", "ok a gnetw"} << QList<bool>{} << QList<bool>{}
        << 1;
    // Queued after the connection dropped what it held, before its time-out
    // was taken: still on its way, it fails on its own time-out.
    QTest::newRow("an own query queued behind a time-out")
        << QStringList{"own a gnetw", "turn", "own a gprmi", "drop a 1", "drop a 1"} << QList<bool>{}
        << QList<bool>{false, false} << 0;
    QTest::newRow("a write queued behind a time-out")
        << QStringList{"own a gnetw", "turn", "send a sprrx", "turn", "drop a 1", "drop a 1"} << QList<bool>{}
        << QList<bool>{false, true} << 0;
    QTest::newRow("a write queued behind a time-out, answered")
        << QStringList{"own a gnetw", "turn", "send a sprrx", "turn", "drop a 1", "nak a sprrx"}
        << QList<bool>{true} << QList<bool>{false} << 0;
    QTest::newRow("a time-out of a write and an own query behind it")
        << QStringList{"send a sprrx", "turn", "own a gnetw", "drop a 1", "drop a 1"} << QList<bool>{}
        << QList<bool>{true, false} << 0;
}

void TestCommandRequests::ownCommandsFailNoRequest()
{
    QFETCH(QStringList, script);
    QFETCH(QList<bool>, naks);
    QFETCH(QList<bool>, drops);
    QFETCH(int, pending);

    CommandRequests requests;
    QList<bool> naksTold;
    QList<bool> dropsTold;
    runScript(requests, script, &naksTold, &dropsTold);
    QCOMPARE(naksTold, naks);
    QCOMPARE(dropsTold, drops);
    QCOMPARE(requests.pendingCount(), pending);
}

QTEST_GUILESS_MAIN(TestCommandRequests)
#include "tst_commandrequests.moc"
