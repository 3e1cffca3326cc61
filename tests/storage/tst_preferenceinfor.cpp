/*
 * Checks the PreferenceInfor record on its own, with no database: the values a new record holds,
 * the values resetToDefault() gives, the JSON export, copying between records and the hashed
 * password. The first test walks the properties through the Qt meta-object, so a property added
 * later is covered without a change here, while the others name theirs. Records are local to each
 * test function, so the tests hand nothing on to one another. New and reset values differ for some
 * properties, which is why the export is checked once in each state.
 */
#include "storage/passwordhash.h"
#include "storage/preferenceinfor.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

class TestPreferenceInfor : public QObject
{
    Q_OBJECT

private slots:
    void settersStoreWithoutSignal();
    void newAndResetValues_data();
    void newAndResetValues();
    void jsonOfNewRecord();
    void jsonAfterReset();
    void monitorPageIdZeroIsWritten();
    void copyFromCopiesEverythingSilently();
    void passwordIsKeptOnlyAsHash_data();
    void passwordIsKeptOnlyAsHash();
    void emptyPasswordExportsAsEmptyText();
    void hashFormat();
};

void TestPreferenceInfor::settersStoreWithoutSignal()
{
    PreferenceInfor record;
    QSignalSpy spy(&record, &PreferenceInfor::preferenceChanged);
    const QMetaObject &meta = PreferenceInfor::staticMetaObject;
    // propertyOffset() skips the properties inherited from QObject, such as objectName. The rest
    // must number ValueCount, so a property added without raising that constant, or the reverse,
    // fails here.
    QCOMPARE(meta.propertyCount() - meta.propertyOffset(), PreferenceInfor::ValueCount);
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        // Each property must name preferenceChanged as its notify signal even though the setters
        // do not emit it; the spy count after the loop covers that second half.
        QCOMPARE(property.notifySignal().name(), QByteArray("preferenceChanged"));
        if (property.userType() == QMetaType::QString) {
            QVERIFY(property.write(&record, QStringLiteral("/some/folder")));
            // passString is left out of the read-back because its setter stores a hash, so the
            // typed text never comes back.
            if (QByteArray(property.name()) != "passString")
                QCOMPARE(property.read(&record).toString(), QStringLiteral("/some/folder"));
        } else {
            // Adding 7 to the present value makes the write differ from what is stored, for
            // example 257 for a threshold of 250. A setter that did nothing would otherwise pass.
            const int value = property.read(&record).toInt() + 7;
            QVERIFY(property.write(&record, value));
            QCOMPARE(property.read(&record).toInt(), value);
        }
    }
    QCOMPARE(spy.count(), 0);
}

void TestPreferenceInfor::newAndResetValues_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("newValue");
    QTest::addColumn<int>("resetValue");
    QTest::newRow("password") << "password" << 0 << 0;
    QTest::newRow("editFunction") << "editFunction" << 1 << 1;
    QTest::newRow("monitorPageID") << "monitorPageID" << -1 << -1;
    // One of the rows where the two states differ: riskChannel goes from 0 to 1 on reset,
    // chargingStatusAlert from 1 to 0 and maxFileSize from 1 to 10. Filling a new record with the
    // reset values would break these rows.
    QTest::newRow("riskChannel") << "riskChannel" << 0 << 1;
    QTest::newRow("threshold") << "threshold" << 250 << 250;
    QTest::newRow("lowRFSignalThreshold") << "lowRFSignalThreshold" << -90 << -90;
    QTest::newRow("switchBackupFrequencyAlert") << "switchBackupFrequencyAlert" << 0 << 0;
    QTest::newRow("deviceDetectionLogging") << "deviceDetectionLogging" << 0 << 0;
    QTest::newRow("chargingStatusAlert") << "chargingStatusAlert" << 1 << 0;
    QTest::newRow("maxFileSize") << "maxFileSize" << 1 << 10;
    QTest::newRow("maxFileDuration") << "maxFileDuration" << 24 << 24;
    QTest::newRow("maxFileDaysToKeepFiles") << "maxFileDaysToKeepFiles" << 30 << 30;
    QTest::newRow("isAutoCheckVersion") << "isAutoCheckVersion" << 1 << 1;
}

void TestPreferenceInfor::newAndResetValues()
{
    QFETCH(QString, property);
    QFETCH(int, newValue);
    QFETCH(int, resetValue);
    PreferenceInfor record;
    QCOMPARE(record.property(property.toLatin1().constData()).toInt(), newValue);
    // 12345 is in none of the rows, so the reset has to write the property. A misspelt name fails
    // too: setProperty() would make a dynamic property of that name, which would still hold 12345
    // after the reset.
    record.setProperty(property.toLatin1().constData(), 12345);
    record.resetToDefault();
    QCOMPARE(record.property(property.toLatin1().constData()).toInt(), resetValue);
}

void TestPreferenceInfor::jsonOfNewRecord()
{
    PreferenceInfor record;
    QCOMPARE(record.directorSaveKLVSPL(), QStringLiteral("C:/"));
    const QJsonObject json = record.convertAppSettingToJson();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical whatever the order
    // of insertion.
    QCOMPARE(json.keys(), QStringList({"freq_coordination", "general", "monitor", "update"}));

    const QJsonObject general = json.value("general").toObject();
    // A new record has monitorPageID -1, and for that value the key is left out rather than
    // written as -1.
    QVERIFY(!general.value("boot_up_window").toObject().contains("mon_page_id"));
    // toInt(-5) yields -5 for a missing key or a value that is no number. With the plain toInt() a
    // missing key would give 0 and pass wherever 0 is expected.
    QCOMPARE(general.value("boot_up_window").toObject().value("enabled").toInt(-5), 0);
    QCOMPARE(general.value("password_info").toObject().value("enabled").toInt(-5), 0);
    QCOMPARE(general.value("access_permission").toObject().value("edit_func_enabled").toInt(-5), 1);
    QCOMPARE(general.value("mp_receiver_info").toObject().value("enabled").toInt(-5), 0);

    const QJsonObject calculation =
        json.value("freq_coordination").toObject().value("calculation").toObject();
    QCOMPARE(calculation.value("min_spacing").toInt(), 250);
    QCOMPARE(calculation.value("show_risk").toInt(-5), 0);

    const QJsonObject monitor = json.value("monitor").toObject();
    const QJsonObject alerts = monitor.value("alerts_logging").toObject();
    QCOMPARE(alerts.size(), 17);
    QCOMPARE(alerts.value("low_rf_signal").toObject().value("threshold").toInt(), -90);
    QCOMPARE(alerts.value("low_battery").toObject().value("threshold").toInt(), 1);
    // The threshold key belongs to alerts that have one, so its absence is checked as well as its
    // value.
    QVERIFY(!alerts.value("tx_mute").toObject().contains("threshold"));
    QCOMPARE(alerts.value("interference_alert").toObject().value("alert").toInt(-5), 1);
    QCOMPARE(alerts.value("device_detection").toObject().value("logging").toInt(-5), 0);
    QCOMPARE(monitor.value("event_logging_setting").toObject().value("max_file_size").toInt(), 1);
    QCOMPARE(json.value("update").toObject().value("check_type").toInt(-5), 1);
    // The installer save folder stays with the installation.
    QVERIFY(!QJsonDocument(json).toJson().contains("C:/"));
}

void TestPreferenceInfor::jsonAfterReset()
{
    PreferenceInfor record;
    record.resetToDefault();
    // The reset swaps the "C:/" of a new record for the platform's download folder.
    QCOMPARE(record.directorSaveKLVSPL(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    const QJsonObject json = record.convertAppSettingToJson();
    // No fallback is needed here: a missing key gives 0, which already differs from the expected
    // 1.
    QCOMPARE(
        json.value("freq_coordination").toObject().value("calculation").toObject().value("show_risk").toInt(),
        1);
    const QJsonObject monitor = json.value("monitor").toObject();
    QCOMPARE(monitor.value("alerts_logging")
                 .toObject()
                 .value("charging_status")
                 .toObject()
                 .value("alert")
                 .toInt(-5),
             0);
    QCOMPARE(monitor.value("event_logging_setting").toObject().value("max_file_size").toInt(), 10);
}

void TestPreferenceInfor::monitorPageIdZeroIsWritten()
{
    PreferenceInfor record;
    // 0 is a valid page id. An export that tested the id for being non-zero, instead of comparing
    // it with the unset -1, would drop the key and fail here.
    record.setMonitorPageID(0);
    const QJsonObject boot =
        record.convertAppSettingToJson().value("general").toObject().value("boot_up_window").toObject();
    QVERIFY(boot.contains("mon_page_id"));
    QCOMPARE(boot.value("mon_page_id").toInt(-5), 0);
}

void TestPreferenceInfor::copyFromCopiesEverythingSilently()
{
    PreferenceInfor source;
    source.setPassString("secret");
    source.setDirectorSaveKLVSPL("/downloads/here");
    source.setMaxFileSize(42);
    source.setLowRFSignalThreshold(-70);
    source.setTempAlertLogging(0);

    PreferenceInfor target;
    QSignalSpy spy(&target, &PreferenceInfor::preferenceChanged);
    target.copyFrom(&source);
    QCOMPARE(spy.count(), 0);
    // The stored texts must be identical. Hashing the password afresh for the target would draw a
    // new salt and give another text.
    QCOMPARE(target.passString(), source.passString());
    QVERIFY(target.verifyPassword("secret"));
    QCOMPARE(target.directorSaveKLVSPL(), QStringLiteral("/downloads/here"));
    QCOMPARE(target.maxFileSize(), 42);
    QCOMPARE(target.lowRFSignalThreshold(), -70);
    QCOMPARE(target.tempAlertLogging(), 0);

    target.copyFrom(nullptr); // no effect, no crash
    QCOMPARE(target.maxFileSize(), 42);
}

void TestPreferenceInfor::passwordIsKeptOnlyAsHash_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain") << "abcd";
    // Blanks count as part of the password, so neither storing nor verifying may trim them.
    QTest::newRow("blanks inside and around") << " ab cd ";
    QTest::newRow("non-ASCII") << QString::fromUtf8("pässwörd");
}

void TestPreferenceInfor::passwordIsKeptOnlyAsHash()
{
    QFETCH(QString, typed);
    PreferenceInfor record;
    record.setPassString(typed);
    QVERIFY(record.passString() != typed);
    QVERIFY(PasswordHash::isHashed(record.passString()));
    QVERIFY(record.verifyPassword(typed));
    // The trimmed text plus "x" is wrong for each row: "abcd" becomes "abcdx" and " ab cd "
    // becomes "ab cdx".
    QVERIFY(!record.verifyPassword(typed.trimmed() + "x"));
    QVERIFY(!record.verifyPassword(QString()));

    // Storing the stored form again keeps it (the dialog may write back what it read).
    const QString stored = record.passString();
    record.setPassString(stored);
    QCOMPARE(record.passString(), stored);

    const QByteArray json = QJsonDocument(record.convertAppSettingToJson()).toJson();
    // Searching the whole serialised text catches the typed password under whatever key it might
    // appear, not just under password_info.
    QVERIFY(!json.contains(typed.toUtf8()));
    QCOMPARE(record.convertAppSettingToJson()
                 .value("general")
                 .toObject()
                 .value("password_info")
                 .toObject()
                 .value("password")
                 .toString(),
             stored);
}

void TestPreferenceInfor::emptyPasswordExportsAsEmptyText()
{
    PreferenceInfor record;
    const QJsonValue password = record.convertAppSettingToJson()
                                    .value("general")
                                    .toObject()
                                    .value("password_info")
                                    .toObject()
                                    .value("password");
    // isString() rules out a missing key, for which toString() would give empty text as well.
    QVERIFY(password.isString());
    QCOMPARE(password.toString(), QString(""));
    // With no password set, empty text verifies and other text does not.
    QVERIFY(record.verifyPassword(QString()));
    QVERIFY(!record.verifyPassword("a"));
}

void TestPreferenceInfor::hashFormat()
{
    const QString first = PasswordHash::hash("same");
    const QString second = PasswordHash::hash("same");
    QVERIFY(first != second); // fresh salt each time
    QVERIFY(first.startsWith("pbkdf2-sha256$"));
    QVERIFY(PasswordHash::verify("same", first));
    QVERIFY(PasswordHash::verify("same", second));
    // A correct prefix with four fields is not enough; the key derived from the password has to
    // match.
    QVERIFY(!PasswordHash::verify("same", "pbkdf2-sha256$1$AAAA$AAAA"));
    // Plain text is not accepted as a stored form, even when it equals the typed password.
    QVERIFY(!PasswordHash::verify("same", "same"));
    QVERIFY(!PasswordHash::isHashed("pbkdf2-sha256$abc$def$ghi"));
    QCOMPARE(PasswordHash::toStoredForm(QString()), QString(""));
    // QCOMPARE treats a null and an empty QString as equal, so the difference needs a check of its
    // own.
    QVERIFY(!PasswordHash::toStoredForm(QString()).isNull());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestPreferenceInfor)
#include "tst_preferenceinfor.moc"
