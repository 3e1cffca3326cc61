/*
 * Checks the starting values of MasterRX, that a property write signals only when the value
 * changes, and that the default user PIN is a static setting which new objects pick up. The rows
 * of the change test come from the meta object, so a newly declared property is covered without an
 * edit here.
 */
#include "model/masterrx.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

class TestMasterRX : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaults();
    void setterEmitsOnlyOnChange_data();
    void setterEmitsOnlyOnChange();
    void defaultUserPinIsASetting();
};

// Runs after each test function. The default PIN is static, so the "5555" of one test would
// otherwise reach objects made in later ones.
void TestMasterRX::cleanup()
{
    MasterRX::setDefaultUserPIN(MasterRX::factoryUserPIN());
}

void TestMasterRX::defaults()
{
    MasterRX t;
    QCOMPARE(t.frequency(), -1.0);
    QCOMPARE(t.group(), QString());
    QCOMPARE(t.channel(), QString());
    QCOMPARE(t.channelName(), QString());
    QCOMPARE(t.receiverLevel(), 0);
    QVERIFY(!t.squelchAuto());
    QCOMPARE(t.autoThreshold(), 1);
    QCOMPARE(t.manualThresholdLevel(), 1);
    QVERIFY(!t.backupFrequency());
    QCOMPARE(t.frequencyBackup(), -1.0);
    QCOMPARE(t.groupBackup(), QString());
    QCOMPARE(t.channelBackup(), QString());
    QCOMPARE(t.afMeter(), 0);
    QCOMPARE(t.rfMode(), 0);
    QCOMPARE(t.userPIN(), QString("8273"));
    QCOMPARE(t.aES256(), 0);
    // Unlike a new channel's 1: a reset changes the output type.
    QCOMPARE(t.receiverOutputType(), 0);
}

void TestMasterRX::setterEmitsOnlyOnChange_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariant>("changed");
    const QMetaObject &meta = MasterRX::staticMetaObject;
    MasterRX t;
    // propertyOffset skips what QObject itself declares, such as objectName.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant current = property.read(&t);
        QVariant changed;
        switch (current.userType()) {
        case QMetaType::Int:
            // The new value has to differ from the current one or no signal would be due: a
            // threshold of 1 becomes 4.
            changed = current.toInt() + 3;
            break;
        case QMetaType::Double:
            changed = 606.5;
            break;
        case QMetaType::Bool:
            changed = !current.toBool();
            break;
        default:
            changed = current.toString() + "x";
        }
        QTest::newRow(property.name()) << QString(property.name()) << changed;
    }
}

void TestMasterRX::setterEmitsOnlyOnChange()
{
    QFETCH(QString, name);
    QFETCH(QVariant, changed);
    MasterRX t;
    QSignalSpy spy(&t, &MasterRX::masterRXChanged);
    const QByteArray key = name.toLatin1();
    // Writes back the value just read, which must stay silent.
    t.setProperty(key.constData(), t.property(key.constData()));
    QCOMPARE(spy.count(), 0);
    t.setProperty(key.constData(), changed);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(t.property(key.constData()), changed);
    t.setProperty(key.constData(), changed);
    QCOMPARE(spy.count(), 1);
}

void TestMasterRX::defaultUserPinIsASetting()
{
    QCOMPARE(MasterRX::defaultUserPIN(), QString("8273"));
    MasterRX before;
    MasterRX::setDefaultUserPIN("5555");
    MasterRX after;
    // The default is read at construction, so an existing object keeps its PIN.
    QCOMPARE(before.userPIN(), QString("8273"));
    QCOMPARE(after.userPIN(), QString("5555"));
}

QTEST_GUILESS_MAIN(TestMasterRX)
#include "tst_masterrx.moc"
