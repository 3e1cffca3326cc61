// No trace line of the device settings dialog carries a user PIN: every
// console call of the documents that edit the PIN is checked for a PIN value.

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtTest>

class TestDeviceSettingsPinHygiene : public QObject
{
    Q_OBJECT

private slots:
    void noTraceTakesAPin_data();
    void noTraceTakesAPin();
};

void TestDeviceSettingsPinHygiene::noTraceTakesAPin_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("device settings dialogs") << QStringLiteral("devicesettings");
}

void TestDeviceSettingsPinHygiene::noTraceTakesAPin()
{
    QFETCH(QString, folder);
    const QString root = QFINDTESTDATA(QStringLiteral("../../qml/") + folder);
    QVERIFY2(!root.isEmpty(), qPrintable(folder));
    // A trace call whose arguments name the PIN field or the record's PIN.
    const QRegularExpression trace(QStringLiteral("console\\.[a-z]+\\s*\\((.*)"));
    const QRegularExpression pinValue(QStringLiteral("userPIN|UserPin\\.text|builtUserPin|infoUserPIN"));
    int traces = 0;
    QDirIterator documents(root, {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                           QDirIterator::Subdirectories);
    while (documents.hasNext()) {
        const QString path = documents.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch call = trace.match(lines.at(i));
            if (!call.hasMatch())
                continue;
            ++traces;
            QVERIFY2(!pinValue.match(call.captured(1)).hasMatch(),
                     qPrintable(QStringLiteral("%1:%2: %3")
                                    .arg(QFileInfo(path).fileName())
                                    .arg(i + 1)
                                    .arg(lines.at(i).trimmed())));
        }
    }
    QVERIFY(traces > 0);
}

QTEST_GUILESS_MAIN(TestDeviceSettingsPinHygiene)
#include "tst_devicesettingspinhygiene.moc"
