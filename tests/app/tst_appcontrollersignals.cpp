/*
 * Checks the signal table that moc builds for AppController, without creating a controller.
 * signalsOf() lists the signals, and declaredOrder() looks up each pinned index both in that list
 * and in the meta-object itself. count() fixes the total, so a signal added or removed behind the
 * last pinned row is noticed too. Everything is read from static data, so the tests share no state
 * and need no order.
 */
#include <QMetaMethod>
#include <QtTest>

#include "app/appcontroller.h"

// The controller's signals keep their declared order: documents and the
// start-up wiring rely on it.
class TestAppControllerSignals : public QObject
{
    Q_OBJECT
private slots:
    void declaredOrder_data();
    void declaredOrder();
    void count();

private:
    static QList<QMetaMethod> signalsOf(const QMetaObject &meta);
};

// Starts at methodOffset(), so signals inherited from QObject, such as destroyed(), are left out
// and index 0 is the controller's first own signal. A signal with a default argument has one entry
// for each form: deviceError(int) is 1 and deviceError() is 2.
QList<QMetaMethod> TestAppControllerSignals::signalsOf(const QMetaObject &meta)
{
    QList<QMetaMethod> result;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            result << meta.method(i);
    }
    return result;
}

void TestAppControllerSignals::declaredOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QByteArray>("signature");
    // Signatures are in moc's normalized form, without spaces, const or references for values,
    // because they are compared byte for byte. Gaps between the indexes are signals that are not
    // pinned by name; one inserted there still shifts the later rows.
    const QList<QPair<int, const char *>> rows = {
        {0, "deviceBusy()"},
        {1, "deviceError(int)"},
        {2, "deviceError()"},
        {4, "initializationFinished()"},
        {6, "openingWindowsChanged()"},
        {7, "languageChanged()"},
        {29, "groupRefreshMonitorWindow(int)"},
        {30, "groupRefreshMonitorWindow()"},
        {41, "autoMatchDeviceSignal(int,int,QString)"},
        {52, "userScanItemFinish(int)"},
        {53, "userScanItemFinish()"},
        {93, "errorFromFileManager(int,int)"},
        {102, "requestAddUnit(int,int,int,QString,QString,QString,int,QString,bool,int)"},
        {112, "requestChangeChannelFrequencySignal(int,int,double,bool)"},
        {113, "requestChangeChannelFrequencySignal(int,int,double)"},
        {123, "applyDeviceSettingRequestSignal(QString,int,int,bool,bool,bool,bool)"},
        {136, "requestChgTxParamSettingOfMonitorWindowSignal(MonitorChannel*,int,int,int,int)"},
        {142, "tabChanged(int)"},
        {151, "displayMainWindowChanged()"},
        {156, "finishHandleToken(QByteArray)"},
        {162, "finishDownload(QString,int)"},
        {175, "writeStrToLogFileExecuted(QString)"},
        {176, "devicesLeftOut(int)"},
        {177, "tagsNotAdded(QString)"},
        {178, "projectFileBusyChanged()"},
        {179, "projectFileNotSaved(QString,int,QString)"},
        {180, "projectValuesDropped(QString)"},
        {181, "foundDeviceLeftOut(QString,QString,int,int)"},
        {182, "exclusionImportLeftOut(int,int,int)"},
        {183, "inclusionImportLeftOut(int,int)"},
        {184, "projectFileSaved(QString)"},
        {185, "projectHoldsTooManyUnits(int)"},
        {186, "startupWaitChanged()"},
        {187, "foundDevicesLimitReached(int)"},
        {188, "projectOpenedCut(int)"},
        {189, "alertLogNotWritten(QString)"},
        {190, "frequencyCheckFoundNothing()"},
        {191, "autoMatchListChanged()"},
        {192, "userScanImportFinished(bool)"},
        {193, "userScanImportTooLarge(int,int)"},
        {194, "spectrumImportFinished(bool)"},
        {195, "userScanRangesLeftOut(int,int)"},
        {196, "projectFileChangedOnDisk(QString)"},
        {197, "projectHandedOver(QString)"},
        {198, "mainWindowAsked()"},
        {199, "deviceSettingFollowing()"},
        {200, "deviceSettingFollowed(bool,bool)"},
        {201, "devicesShareMacAddress(QString,QString,QString,QString)"},
    };
    // Index and signature form the row name, so a failure tells which signal moved.
    for (const auto &row : rows)
        QTest::addRow("%d %s", row.first, row.second) << row.first << QByteArray(row.second);
}

void TestAppControllerSignals::declaredOrder()
{
    QFETCH(int, index);
    QFETCH(QByteArray, signature);
    const QList<QMetaMethod> list = signalsOf(AppController::staticMetaObject);
    // Ends the row before at() is reached with an index outside the list.
    QVERIFY(index < list.size());
    QCOMPARE(list.at(index).methodSignature(), signature);
    // The signals come first among the controller's own methods, in one block.
    QCOMPARE(AppController::staticMetaObject.method(AppController::staticMetaObject.methodOffset() + index)
                 .methodSignature(),
             signature);
}

void TestAppControllerSignals::count()
{
    // The highest pinned index is 201, so 202 also says that no signal follows it. A signal
    // appended at the end changes this number and no row above.
    QCOMPARE(signalsOf(AppController::staticMetaObject).size(), 202);
}

QTEST_GUILESS_MAIN(TestAppControllerSignals)
#include "tst_appcontrollersignals.moc"
