/*
 * Checks which texts isLocalPictureFile accepts. A row names a file or folder to make in the
 * fixture's data directory and the text to ask about. The test makes the first, puts the directory
 * into the second where needed, and compares the answer.
 */
#include <QDir>
#include <QFile>
#include <QUrl>
#include <QtTest>

#include "fixture_appcontroller.h"

// The controller's checks for the Monitor tab's documents.
class TestAppControllerMonitorTab : public QObject
{
    Q_OBJECT
private slots:
    void isLocalPictureFile_data();
    void isLocalPictureFile();
};

void TestAppControllerMonitorTab::isLocalPictureFile_data()
{
    QTest::addColumn<QString>("name"); // file made in the data directory, "" for none
    QTest::addColumn<QString>("url");  // %1 is the data directory
    QTest::addColumn<bool>("expected");

    QTest::newRow("png") << "a.png"
                         << "file://%1/a.png" << true;
    // The suffix is accepted in upper case as well.
    QTest::newRow("upper-case JPG") << "b.JPG"
                                    << "file://%1/b.JPG" << true;
    QTest::newRow("jpeg") << "c.jpeg"
                          << "file://%1/c.jpeg" << true;
    QTest::newRow("text file") << "d.txt"
                               << "file://%1/d.txt" << false;
    QTest::newRow("no suffix") << "e"
                               << "file://%1/e" << false;
    QTest::newRow("missing file") << ""
                                  << "file://%1/missing.png" << false;
    // The trailing slash tells the test to make a folder. A picture suffix alone is not enough to
    // be accepted.
    QTest::newRow("folder named .png") << "dir.png/"
                                       << "file://%1/dir.png" << false;
    // The file exists, but the text lacks the file scheme and is refused.
    QTest::newRow("plain path") << "f.png"
                                << "%1/f.png" << false;
    QTest::newRow("relative path") << ""
                                   << "g.png" << false;
    QTest::newRow("http") << ""
                          << "http://127.0.0.1/x.png" << false;
    QTest::newRow("qrc") << ""
                         << "qrc:/resource/Double_Up.png" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestAppControllerMonitorTab::isLocalPictureFile()
{
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(bool, expected);

    AppControllerFixture fixture;
    QVERIFY(fixture.isValid());
    if (name.endsWith(QLatin1Char('/'))) {
        QVERIFY(QDir(fixture.dataDirectory()).mkdir(name.chopped(1)));
    } else if (!name.isEmpty()) {
        // The same bytes go into each file, whatever its suffix, so the answers differ by name and
        // not by content.
        QVERIFY(fixture.writeFile(name, QByteArrayLiteral("\x89PNG")));
    }
    const QString text = url.contains(QLatin1String("%1")) ? url.arg(fixture.dataDirectory()) : url;
    QCOMPARE(fixture.controller()->isLocalPictureFile(text), expected);
}

QTEST_MAIN(TestAppControllerMonitorTab)
#include "tst_appcontrollermonitortab.moc"
