/*
 * Checks the edit-lock password through the controller, taking the signal refreshSwitchToFullMode
 * as the sign that the program left the limit mode. Each test row starts its own fixture and
 * controller, so no password or flag carries over. The switching tests change the password and its
 * flag in the edit record, save them, and only then attach the spy and try to switch. The other
 * two look at the edit record itself: what text it stores and what QML can see of it.
 */
#include <QQmlEngine>
#include <QQmlExpression>
#include <QtTest>

#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

// The edit-lock password: stored hashed, checked in the backend only, and
// the only way out of the limit mode while the password flag is set.
class TestEditLock : public QObject
{
    Q_OBJECT
private slots:
    void verifySwitchesOnMatch_data();
    void verifySwitchesOnMatch();
    void switchToFullModeNeedsPassword_data();
    void switchToFullModeNeedsPassword();
    void setterStoresHashOnly();
    void passStringHiddenFromQml();
};

void TestEditLock::verifySwitchesOnMatch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("matches");
    // The wrong entries each catch a different mistake: a comparison that ignores case, one that
    // accepts an empty entry, and one that stops after the first four characters.
    QTest::newRow("right") << "Ab12" << true;
    QTest::newRow("other case") << "ab12" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("longer") << "Ab123" << false;
}

void TestEditLock::verifySwitchesOnMatch()
{
    QFETCH(QString, typed);
    QFETCH(bool, matches);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    DataBaseManager *database = controller->getDataManager()->getDataBaseManager();
    controller->getPreferenceInfor();
    controller->setEditLockPassword("Ab12");
    database->editPreferenceInfor()->setPassword(1);
    QVERIFY(controller->savePreferenceInfo());
    // Attached after saving, so that only a switch caused by the check itself is counted.
    QSignalSpy switched(controller, &AppController::refreshSwitchToFullMode);
    // The return value and the signal must agree: a match gives true and one signal, anything else
    // false and none.
    QCOMPARE(controller->verifyEditLockPassword(typed), matches);
    QCOMPARE(switched.count(), matches ? 1 : 0);
}

void TestEditLock::switchToFullModeNeedsPassword_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("emitted");
    // A password is stored in both rows, so the flag alone decides whether the plain switch is
    // refused.
    QTest::newRow("flag set: refused") << 1 << 0;
    QTest::newRow("flag clear: switches") << 0 << 1;
}

void TestEditLock::switchToFullModeNeedsPassword()
{
    QFETCH(int, flag);
    QFETCH(int, emitted);
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    DataBaseManager *database = controller->getDataManager()->getDataBaseManager();
    controller->getPreferenceInfor();
    controller->setEditLockPassword("abcd");
    database->editPreferenceInfor()->setPassword(flag);
    QVERIFY(controller->savePreferenceInfo());
    QSignalSpy switched(controller, &AppController::refreshSwitchToFullMode);
    controller->switchToFullMode();
    QCOMPARE(switched.count(), emitted);
}

void TestEditLock::setterStoresHashOnly()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    // The pointer is taken before getPreferenceInfor() and used after it, so the test relies on
    // the edit record staying the same object.
    PreferenceInfor *edit = controller->getDataManager()->getDataBaseManager()->editPreferenceInfor();
    controller->getPreferenceInfor();
    // Clears whatever the record holds, so that the first check starts from no password.
    edit->setPassString(QString());
    QVERIFY(!controller->hasEditLockPassword());
    controller->setEditLockPassword("abcd");
    QVERIFY(controller->hasEditLockPassword());
    // The stored text begins with the name of its scheme, PBKDF2 with SHA-256. The next two checks
    // require that the typed password does not appear in it and that it still verifies against it.
    QVERIFY(edit->passString().startsWith("pbkdf2-sha256$"));
    QVERIFY(!edit->passString().contains("abcd"));
    QVERIFY(edit->verifyPassword("abcd"));
}

void TestEditLock::passStringHiddenFromQml()
{
    AppControllerFixture fixture;
    AppController *controller = fixture.start();
    controller->getPreferenceInfor();
    controller->setEditLockPassword("abcd");
    PreferenceInfor *edit = controller->getDataManager()->getDataBaseManager()->editPreferenceInfor();
    QQmlEngine engine;
    // With the record as scope object, a bare name in the expression is looked up among its
    // properties. Using typeof keeps a name that is not found from raising an error; it gives
    // undefined instead.
    QQmlExpression expression(engine.rootContext(), edit, QStringLiteral("typeof passString"));
    QCOMPARE(expression.evaluate().toString(), QStringLiteral("undefined"));
    // The other values stay readable through the same scope.
    QQmlExpression flag(engine.rootContext(), edit, QStringLiteral("typeof password"));
    // Also proves that the scope works: without this check, a wrongly set up expression would give
    // undefined for the password text as well.
    QCOMPARE(flag.evaluate().toString(), QStringLiteral("number"));
    // C++ code can still read the value by name through property(); it is hidden from QML only.
    QCOMPARE(edit->property("passString").toString(), edit->passString());
}

QTEST_MAIN(TestEditLock)
#include "tst_editlock.moc"
