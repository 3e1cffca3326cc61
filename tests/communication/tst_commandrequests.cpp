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
};

// A script of events, one a step:
//   "send ADDRESS WORD"   a command queued now
//   "turn"                the event loop turns (the request of this turn closes)
//   "ok ADDRESS WORD"     its reply, accepted
//   "nak ADDRESS WORD"    its reply, refused: told or not (the expected column)
//   "drop ADDRESS"        a time-out or a closed connection of the address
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
}

void TestCommandRequests::failuresToldOncePerRequest()
{
    QFETCH(QStringList, script);
    QFETCH(QList<bool>, told);
    QFETCH(int, pending);

    CommandRequests requests;
    QList<bool> results;
    for (const QString &step : qAsConst(script)) {
        const QStringList parts = step.split(QLatin1Char(' '));
        const QString address = parts.value(1);
        const QString word = parts.value(2);
        if (parts.first() == QLatin1String("send"))
            requests.noteSent(address, word);
        else if (parts.first() == QLatin1String("turn"))
            QCoreApplication::processEvents();
        else if (parts.first() == QLatin1String("ok"))
            QVERIFY(!requests.noteReply(address, word, false));
        else if (parts.first() == QLatin1String("nak"))
            results.append(requests.noteReply(address, word, true));
        else if (parts.first() == QLatin1String("drop"))
            requests.dropAddress(address);
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
    QCOMPARE(results, told);
    QCOMPARE(requests.pendingCount(), pending);
}

QTEST_GUILESS_MAIN(TestCommandRequests)
#include "tst_commandrequests.moc"
