/*
 * Tests alert lines from two sides: the list that addAlertLine and addAlert fill, and
 * setupAlertLog, which composes a MonitorLog and sends it out in two signals. The list tests add
 * lines and read back the alerts, their order and the line count; the builder tests catch the
 * signals and compare the formatted text. One data manager serves the whole run, so each test
 * relies on cleanup having emptied the list after the one before it.
 */
#include "datamanager/alert.h"
#include "datamanager/datamanager.h"
#include "datamanager/monitorlog.h"
#include "fixture_datamanager.h"

#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

// The alert builder with its three line formats, and the Alert window's list
// kept by the data manager.
class TestAlertList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Qt Test runs a slot once for each row that the slot of the same name with _data adds.
    void namesOfCodes_data();
    void namesOfCodes();
    void sameNameAccumulates();
    void everyKindIsKept();
    void unnamedCodesShareOneAlert();
    void capDropsTheOldestLines();
    void clearingReleasesTheAlerts();
    void listForTheWindow();

    void lineFormats();
    void builtAlerts_data();
    void builtAlerts();
    void builderEmitsLogThenWindow();
    void controlCharactersCannotSplitALine();

private:
    QStringList linesOf(const Alert *alert) const;

    // Declared before the manager, so that it is destroyed after it even if cleanupTestCase does
    // not run.
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

// QVERIFY returns from the function when it fails, so no data manager is made without a valid
// fixture.
void TestAlertList::initTestCase()
{
    m_fixture = std::make_unique<DataManagerFixture>();
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
}

// The reverse of the order of creation: the manager goes while its fixture still exists.
void TestAlertList::cleanupTestCase()
{
    m_manager.reset();
    m_fixture.reset();
}

// Clearing takes the alerts off the list but leaves their deletion to the event loop. Sending the
// deferred deletions here releases them at once, so that none is left over for the next test.
void TestAlertList::cleanup()
{
    m_manager->clearAllAlertList();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The text of a line is kept in the entry's modelName, so that is what the tests compare, oldest
// line first.
QStringList TestAlertList::linesOf(const Alert *alert) const
{
    QStringList lines;
    for (const AlertContent *entry : alert->contentList())
        lines << entry->modelName();
    return lines;
}

// Codes 9, 10 and 16 are valid but have no name, and the values just outside the codes, -1 and 17,
// have to give an empty name as well. unnamedCodesShareOneAlert builds on the empty names.
void TestAlertList::namesOfCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Low Battery";
    QTest::newRow("1") << 1 << "Low Rf Signal";
    QTest::newRow("2") << 2 << "Tx Mute";
    QTest::newRow("3") << 3 << "Rx Mute";
    QTest::newRow("4") << 4 << "Antenna Overcurrent";
    QTest::newRow("5") << 5 << "Rf Overload";
    QTest::newRow("6") << 6 << "Af Overload";
    QTest::newRow("7") << 7 << "Interference Alert";
    QTest::newRow("8") << 8 << "Switch Backup Frequence";
    QTest::newRow("9 reboot") << 9 << "";
    QTest::newRow("10 power") << 10 << "";
    QTest::newRow("11") << 11 << "Device Detection";
    QTest::newRow("12") << 12 << "Internal Process Error";
    QTest::newRow("13") << 13 << "Dante Connection Error";
    QTest::newRow("14") << 14 << "Change Frequency";
    QTest::newRow("15") << 15 << "Charging Status";
    QTest::newRow("16 temperature") << 16 << "";
    QTest::newRow("17 outside") << 17 << "";
    QTest::newRow("-1 outside") << -1 << "";
}

// The static lookup and an alert constructed from the code have to agree, for codes out of range
// too.
void TestAlertList::namesOfCodes()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QCOMPARE(Alert::alertCodeToName(code), name);
    QCOMPARE(Alert(code).alertName(), name);
}

void TestAlertList::sameNameAccumulates()
{
    // Shows that the list starts empty; the counts below would be wrong with lines left from
    // another test.
    QCOMPARE(m_manager->getCountAlertContent(), 0);
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "first");
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "second");
    const QList<Alert *> alerts = m_manager->getAlertListObj();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first()->alertName(), QStringLiteral("Low Battery"));
    QCOMPARE(linesOf(alerts.first()), QStringList({"first", "second"}));
    // The count is of lines, not of alerts: one alert with two lines gives 2.
    QCOMPARE(m_manager->getCountAlertContent(), 2);
}

void TestAlertList::everyKindIsKept()
{
    // A new kind of alert does not wipe the earlier ones.
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "battery 1");
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "battery 2");
    m_manager->addAlertLine(Alert::ALERT_TX_MUTE, "mute 1");
    // Comes after another kind and still has to join the first alert. Starting a new alert
    // whenever the kind changes would give three alerts here instead of two.
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "battery 3");
    const QList<Alert *> alerts = m_manager->getAlertListObj();
    QCOMPARE(alerts.size(), 2);
    // Alerts stand in the order in which their kinds first appeared; the third battery line does
    // not move its alert to the end.
    QCOMPARE(alerts.at(0)->alertName(), QStringLiteral("Low Battery"));
    QCOMPARE(linesOf(alerts.at(0)), QStringList({"battery 1", "battery 2", "battery 3"}));
    QCOMPARE(alerts.at(1)->alertName(), QStringLiteral("Tx Mute"));
    QCOMPARE(linesOf(alerts.at(1)), QStringList({"mute 1"}));
    QCOMPARE(m_manager->getCountAlertContent(), 4);
}

// Lines are grouped by the alert's name, not by its code. These three codes all have an empty
// name, so their lines end up in one alert with three lines.
void TestAlertList::unnamedCodesShareOneAlert()
{
    m_manager->addAlertLine(Alert::ALERT_REBOOT, "reboot");
    m_manager->addAlertLine(Alert::ALERT_POWER, "power");
    m_manager->addAlertLine(Alert::ALERT_TEMPERATURE, "temperature");
    const QList<Alert *> alerts = m_manager->getAlertListObj();
    QCOMPARE(alerts.size(), 1);
    QCOMPARE(alerts.first()->alertName(), QString());
    QCOMPARE(alerts.first()->contentCount(), 3);
}

void TestAlertList::capDropsTheOldestLines()
{
    m_manager->addAlertLine(Alert::ALERT_TX_MUTE, "mute 0");
    // Starts at 1 because the mute line is already there: one mute line and batteries 1 to 99 fill
    // the list to exactly 100 lines, with nothing dropped yet.
    for (int i = 1; i < DataManager::MaxAlertLines; ++i)
        m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, QStringLiteral("battery %1").arg(i));
    QCOMPARE(m_manager->getCountAlertContent(), 100);
    QCOMPARE(m_manager->getAlertListObj().size(), 2);

    // Line 101: the oldest line goes; it was the only "Tx Mute" line, so that
    // alert leaves the list.
    QPointer<Alert> mute = m_manager->getAlertListObj().first();
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "battery 100");
    QCOMPARE(m_manager->getCountAlertContent(), 100);
    QList<Alert *> alerts = m_manager->getAlertListObj();
    QCOMPARE(alerts.size(), 1);
    // With "mute 0" gone, the 100 lines left are batteries 1 to 100, so not one battery line was
    // lost.
    QCOMPARE(linesOf(alerts.first()).first(), QStringLiteral("battery 1"));
    QCOMPARE(linesOf(alerts.first()).last(), QStringLiteral("battery 100"));
    // Without an event loop running, the alert that was taken off would stay alive and the next
    // check would fail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(mute.isNull());

    // A new kind at the cap: still 100 lines, the new alert holds its line.
    m_manager->addAlertLine(Alert::ALERT_RX_MUTE, "rx mute");
    QCOMPARE(m_manager->getCountAlertContent(), 100);
    alerts = m_manager->getAlertListObj();
    QCOMPARE(alerts.size(), 2);
    // Room for the new line came from "battery 1", the oldest line of all, although it belongs to
    // another alert: 99 battery lines and one mute line remain.
    QCOMPARE(linesOf(alerts.first()).first(), QStringLiteral("battery 2"));
    QCOMPARE(linesOf(alerts.last()), QStringList({"rx mute"}));
}

void TestAlertList::clearingReleasesTheAlerts()
{
    m_manager->clearAllAlertList(); // empty list: nothing happens
    QCOMPARE(m_manager->getAlertListObj().size(), 0);

    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "a");
    m_manager->addAlertLine(Alert::ALERT_TX_MUTE, "b");
    // Watches one of the two alerts through the clearing, to tell being off the list from being
    // deleted.
    QPointer<Alert> first = m_manager->getAlertListObj().first();
    m_manager->clearAllAlertList();
    QCOMPARE(m_manager->getAlertListObj().size(), 0);
    QCOMPARE(m_manager->getCountAlertContent(), 0);
    QVERIFY(!first.isNull()); // released later, from the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // Alerts handed in whole are listed and counted too.
    auto *alert = new Alert(Alert::ALERT_AF_OVERLOAD);
    // The line is added before the alert is handed over, so addAlert has to count what the alert
    // already holds.
    alert->appendContent(new AlertContent("af"));
    m_manager->addAlert(alert);
    QCOMPARE(m_manager->getCountAlertContent(), 1);
    // The same name as the alert handed in, so the line joins that object: the list stays at one
    // alert, and the test's own pointer sees two lines.
    m_manager->addAlertLine(Alert::ALERT_AF_OVERLOAD, "af 2");
    QCOMPARE(m_manager->getAlertListObj().size(), 1);
    QCOMPARE(alert->contentCount(), 2);
}

// Reads the list as the window does, as a QVariant of QObject pointers whose values are fetched by
// property name. A renamed property would still compile but give an empty value, and these
// comparisons would catch it.
void TestAlertList::listForTheWindow()
{
    m_manager->addAlertLine(Alert::ALERT_LOW_BATTERY, "a");
    m_manager->addAlertLine(Alert::ALERT_TX_MUTE, "b");
    const QList<QObject *> objects = m_manager->getAlertList().value<QList<QObject *>>();
    QCOMPARE(objects.size(), 2);
    QCOMPARE(objects.first()->property("alertName").toString(), QStringLiteral("Low Battery"));
    const QList<QObject *> content = objects.first()->property("content").value<QList<QObject *>>();
    QCOMPARE(content.size(), 1);
    QCOMPARE(content.first()->property("modelName").toString(), QStringLiteral("a"));
}

// Fills a MonitorLog by hand, so that the three formats are tested without the builder and with a
// fixed date.
void TestAlertList::lineFormats()
{
    MonitorLog entry;
    entry.level = MonitorLog::LevelInfo;
    entry.dateText = "Mar 14 09:05:07";
    entry.modelName = "KLV-Q7740";
    entry.deviceIdText = "12";
    entry.rxNumber = "1";
    // The text brings its own leading ", ", and the expected lines show a single separator between
    // the receiver number and the text. A format that added another would fail.
    entry.alertText = ", Vocal 1 Remaining battery is 1 bar or less";
    entry.logText = entry.alertText;
    QCOMPARE(entry.toLogFileString(),
             QStringLiteral(
                 "Mar 14 09:05:07, KLV-Q7740, 12, 1, Vocal 1 Remaining battery is 1 bar or less, [INFO]"));
    // The two log forms are equal here because logText and alertText are the same.
    QCOMPARE(entry.toLogFileDetailString(), entry.toLogFileString());
    QCOMPARE(entry.toAlertInfoString(),
             QStringLiteral("KLV-Q7740, 12, 1, Vocal 1 Remaining battery is 1 bar or less, [INFO]"));

    entry.level = MonitorLog::LevelNotice;
    QVERIFY(entry.toAlertInfoString().endsWith(", [NOTICE]"));
    entry.level = MonitorLog::LevelFatal;
    QVERIFY(entry.toAlertInfoString().endsWith(", [FATAL]"));
    // A level without a label: the line then ends with the text, with no empty brackets behind it.
    entry.level = 7;
    QVERIFY(entry.toAlertInfoString().endsWith("or less"));

    // logText is still set, so this shows that the detail line depends on alertText: without it
    // the whole line is empty, not just the text.
    entry.alertText.clear();
    QCOMPARE(entry.toLogFileDetailString(), QString());
}

// The columns from model to textIndex are arguments of setupAlertLog in its order, and line is the
// window line expected. In the numbers 999999 stands for a field to leave out, as NoTextMarker
// does for the first text. The rows differ from one another in which fields are present and which
// substitution is used.
void TestAlertList::builtAlerts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("deviceId");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("charger");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("frequency");
    QTest::addColumn<QString>("battery");
    QTest::addColumn<QString>("rf");
    QTest::addColumn<QString>("single");
    QTest::addColumn<int>("textIndex");
    QTest::addColumn<QString>("line");

    const QString none = DataManager::NoTextMarker;
    QTest::newRow("tx mute") << "KLV-QD6630"
                             << "7" << 2 << 999999 << 999999 << "Vocal 1"
                             << ""
                             << ""
                             << ""
                             << "" << 2 << "KLV-QD6630, 7, 2, Vocal 1 Tx mute on, [INFO]";
    // With all three numbers and the first text left out, the line shrinks to model, device id and
    // text, without empty fields between commas.
    QTest::newRow("reboot") << "KLV-Q7740"
                            << "3" << 999999 << 999999 << 999999 << none << ""
                            << ""
                            << ""
                            << "" << 15 << "KLV-Q7740, 3, Reboot, [INFO]";
    QTest::newRow("detection") << "KLV-Q7740"
                               << "3" << 999999 << 999999 << 999999 << none << ""
                               << ""
                               << ""
                               << "" << 18 << "KLV-Q7740, 3, KLV-Q7740 detected, [INFO]";
    // The charger is written before the port, the reverse of the argument order: port 2 and
    // charger 1 give "1, 2".
    QTest::newRow("charge start") << "KLV-CH1"
                                  << "5" << 999999 << 2 << 1 << none << ""
                                  << ""
                                  << ""
                                  << "" << 19 << "KLV-CH1, 5, 1, 2, Charge start, [INFO]";
    // Both are 0, but a single 0 appears in the line. Together with the next row it fixes that 0
    // hides a port and a receiver but not a charger.
    QTest::newRow("charger 0 written, port 0 not") << "KLV-CH1"
                                                   << "5" << 999999 << 0 << 0 << none << ""
                                                   << ""
                                                   << ""
                                                   << "" << 20 << "KLV-CH1, 5, 0, Charge complete, [INFO]";
    QTest::newRow("rx 0 left out") << "KLV-Q7740"
                                   << "4" << 0 << 999999 << 999999 << "Vocal 2"
                                   << ""
                                   << ""
                                   << ""
                                   << "" << 3 << "KLV-Q7740, 4, Vocal 2 Tx unmute, [INFO]";
    // The "1" of the battery column lands inside the sentence, while the 1 in front of the name is
    // the receiver number.
    QTest::newRow("battery threshold")
        << "KLV-Q7740"
        << "12" << 1 << 999999 << 999999 << "Vocal 1"
        << ""
        << "1"
        << ""
        << "" << 0 << "KLV-Q7740, 12, 1, Vocal 1 Remaining battery is 1 bar or less, [INFO]";
    QTest::newRow("rf threshold") << "KLV-Q7740"
                                  << "12" << 1 << 999999 << 999999 << "Vocal 1"
                                  << ""
                                  << ""
                                  << "-80"
                                  << "" << 1 << "KLV-Q7740, 12, 1, Vocal 1 RSSI is -80 dBm or less, [INFO]";
    // The blank before the last comma is part of the expected text, as lines are compared exactly.
    QTest::newRow("frequency change")
        << "KLV-Q7740"
        << "12" << 2 << 999999 << 999999 << "Vocal 1"
        << "512.050"
        << ""
        << ""
        << "" << 8 << "KLV-Q7740, 12, 2, Vocal 1 Frequency is changed to 512.050MHz , [INFO]";
    // "ignored" must not show up in the line: a single substitution that is not empty takes its
    // place.
    QTest::newRow("single substitution wins over the first text")
        << "KLV-Q7740"
        << "12" << 999999 << 999999 << 999999 << "ignored"
        << ""
        << ""
        << ""
        << "Level 2" << 13 << "KLV-Q7740, 12, Temperature alert Level 2, [INFO]";
    // With QString::arg calls in a chain, the "%2" brought in by the name would itself be replaced
    // by the frequency. The expected line keeps it, so the values have to be put in together.
    QTest::newRow("marks in a name are not substituted")
        << "KLV-Q7740"
        << "12" << 2 << 999999 << 999999 << "Mic %2"
        << "512.050"
        << ""
        << ""
        << "" << 8 << "KLV-Q7740, 12, 2, Mic %2 Frequency is changed to 512.050MHz , [INFO]";
}

// Level and alert code are the same for each row, so the wording has to follow textIndex: the
// reboot row expects "Reboot" although the code passed is the one for mute.
void TestAlertList::builtAlerts()
{
    QFETCH(QString, model);
    QFETCH(QString, deviceId);
    QFETCH(int, rx);
    QFETCH(int, port);
    QFETCH(int, charger);
    QFETCH(QString, firstText);
    QFETCH(QString, frequency);
    QFETCH(QString, battery);
    QFETCH(QString, rf);
    QFETCH(QString, single);
    QFETCH(int, textIndex);
    QFETCH(QString, line);

    QSignalSpy window(m_manager.get(), &DataManager::writeToAlertInfo);
    m_manager->setupAlertLog(MonitorLog::LevelInfo, model, deviceId, rx, port, charger, firstText, frequency,
                             battery, rf, single, textIndex, Alert::ALERT_TX_MUTE);
    QCOMPARE(window.count(), 1);
    // The signal's arguments are the alert code and the entry, so index 1 is the MonitorLog.
    const auto entry = window.first().at(1).value<MonitorLog>();
    QCOMPARE(entry.toAlertInfoString(), line);
    QCOMPARE(entry.logText, entry.alertText);
    // The log line is the window line behind the date.
    const QString logLine = entry.toLogFileString();
    // The builder takes the current time, which a test cannot predict, so the form of the date is
    // checked and not its value.
    QVERIFY2(QRegularExpression("^[A-Z][a-z]{2} \\d{2} \\d{2}:\\d{2}:\\d{2}, ").match(logLine).hasMatch(),
             qPrintable(logLine));
    // The date takes 15 characters, as in "Mar 14 09:05:07", and the separator ", " two more; from
    // position 17 on, the log line must equal the window line.
    QCOMPARE(logLine.mid(17), line);
}

// Both handlers write to the same lists, which records the order across the two signals; a
// separate spy on each would give counts but not which came first.
void TestAlertList::builderEmitsLogThenWindow()
{
    QStringList order;
    QList<int> codes;
    auto onLog = connect(m_manager.get(), &DataManager::writeToLogFile, this,
                         [&](Alert::ALERT_CODE code, const MonitorLog &) {
                             order << "log";
                             codes << code;
                         });
    auto onWindow = connect(m_manager.get(), &DataManager::writeToAlertInfo, this,
                            [&](Alert::ALERT_CODE code, const MonitorLog &) {
                                order << "window";
                                codes << code;
                            });
    m_manager->setupAlertLog(MonitorLog::LevelNotice, "KLV-Q7740", "3", 999999, 999999, 999999,
                             DataManager::NoTextMarker, "", "", "", "", 16, Alert::ALERT_POWER);
    // The handlers hold references to local lists, while the manager and this test object outlive
    // the function. Left connected, they would write to dead variables at the next alert.
    disconnect(onLog);
    disconnect(onWindow);
    QCOMPARE(order, QStringList({"log", "window"}));
    // Both signals carry the code that was passed in, here one whose alert has no name.
    QCOMPARE(codes, QList<int>({Alert::ALERT_POWER, Alert::ALERT_POWER}));
}

// Puts line breaks into the model and the name, and a false level mark into the name. Each of the
// three formats has to stay on one line, since a break would make one alert look like two in the
// log.
void TestAlertList::controlCharactersCannotSplitALine()
{
    QSignalSpy window(m_manager.get(), &DataManager::writeToAlertInfo);
    m_manager->setupAlertLog(MonitorLog::LevelInfo, "KLV\r\nQ7740", "7", 2, 999999, 999999,
                             "Vocal\n1\r, [FATAL]\n", "", "", "", "", 2, Alert::ALERT_TX_MUTE);
    const auto entry = window.first().at(1).value<MonitorLog>();
    for (const QString &line :
         {entry.toAlertInfoString(), entry.toLogFileString(), entry.toLogFileDetailString()}) {
        QVERIFY2(!line.contains('\n') && !line.contains('\r'), qPrintable(line));
        // The mark from the name may stay within the text, but the line has to end with the real
        // level.
        QVERIFY(line.endsWith(", [INFO]"));
    }
}

// Starts a QCoreApplication without a GUI: the tests need posted events for the deferred deletions
// but no display.
QTEST_GUILESS_MAIN(TestAlertList)
#include "tst_alertlist.moc"
