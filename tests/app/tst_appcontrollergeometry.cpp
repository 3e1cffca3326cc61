/*
 * Checks the window geometry and the window list of the controller that AppControllerFixture hands
 * out. The screen index test feeds made-up screen widths into a TestAppController and compares the
 * answers with a table. The other two tests go through the plain AppController interface: one
 * reads the selected screen before and after its geometry is calculated, the other counts signals
 * while names are opened and removed.
 */
#include <QSignalSpy>
#include <QtTest>

#include "fixture_appcontroller.h"

// Screen index of the main window, the stored geometry of the selected
// screen, and the list of open windows.
class TestAppControllerGeometry : public QObject
{
    Q_OBJECT
private slots:
    void screenIndex_data();
    void screenIndex();
    void selectedScreenBeforeAndAfter();
    void windowList();
};

void TestAppControllerGeometry::screenIndex_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("total");
    QTest::newRow("one screen, far right") << QList<int>{1920} << 5000 << 800 << 0 << 1920;
    QTest::newRow("second of two") << QList<int>{1920, 1280} << 2500 << 800 << 1 << 3200;
    // Half of 800 added to 1520 gives 1920, the width of the first screen, so a centre on the
    // border belongs to the second screen.
    QTest::newRow("centre exactly on the border") << QList<int>{1920, 1280} << 1520 << 800 << 1 << 3200;
    QTest::newRow("first of two") << QList<int>{1920, 1280} << 100 << 800 << 0 << 3200;
    QTest::newRow("left of the desktop") << QList<int>{1920, 1280} << -3000 << 800 << 0 << 3200;
    // Positions outside the desktop fall to the nearest end: -3000 gives index 0, and 9000 with
    // three screens gives index 2.
    QTest::newRow("beyond the last") << QList<int>{1920, 1280, 1024} << 9000 << 800 << 2 << 4224;
}

void TestAppControllerGeometry::screenIndex()
{
    QFETCH(QList<int>, widths);
    QFETCH(int, x);
    QFETCH(int, width);
    AppControllerFixture fixture;
    TestAppController *controller = fixture.controller();
    controller->fakeScreenWidths = widths;
    // QTEST compares with the named column of the current row, so the expected values need no
    // QFETCH.
    QTEST(controller->getCurrentScreenIndex(x, width), "index");
    QTEST(controller->getMaxWidthOfAllScreens(), "total");
}

void TestAppControllerGeometry::selectedScreenBeforeAndAfter()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.controller();
    QCOMPARE(controller->getWidthOfSelectedScreen(), -1);
    QCOMPARE(controller->getHeightOfSelectedScreen(3), -1);
    QCOMPARE(controller->getPosXOfSelectedScreen(), -1);
    QCOMPARE(controller->getPosYOfSelectedScreen(), -1);
    // Until this call the getters answer -1. The point must be the same 10, 10 that the
    // comparisons below pass, or they could ask about another screen.
    controller->recalculateScreenGeometry(10, 10);
    QVERIFY(controller->getWidthOfSelectedScreen() > 0);
    QCOMPARE(controller->getWidthOfSelectedScreen(), controller->getCurrentScreenAvailableWidth(10, 10));
    QCOMPARE(controller->getHeightOfSelectedScreen(),
             controller->getCurrentScreenAvailableHeigth(10, 10, 99));
}

void TestAppControllerGeometry::windowList()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.controller();
    QSignalSpy changed(controller, &AppController::openingWindowsChanged);

    controller->openNewWindows(QStringLiteral("Found devices"));
    controller->openNewWindows(QStringLiteral("Preferences"));
    controller->openNewWindows(QStringLiteral("Preferences"));
    controller->openNewWindows(QString());
    // Four calls, two signals: the second Preferences and the empty name neither enter the list
    // nor announce a change.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(controller->openingWindows(), (QStringList{"Found devices", "Preferences"}));

    // The first entry stays, silently.
    controller->removeWindows(QStringLiteral("Found devices"));
    QCOMPARE(changed.count(), 2);
    // A name not in the list changes nothing but is still announced.
    controller->removeWindows(QStringLiteral("Alert"));
    QCOMPARE(changed.count(), 3);
    // An empty name is dropped without a signal, unlike the unknown name above.
    controller->removeWindows(QString());
    QCOMPARE(changed.count(), 3);
    controller->removeWindows(QStringLiteral("Preferences"));
    QCOMPARE(changed.count(), 4);
    QCOMPARE(controller->property("openingWindows").toStringList(), QStringList{"Found devices"});
}

QTEST_MAIN(TestAppControllerGeometry)
#include "tst_appcontrollergeometry.moc"
