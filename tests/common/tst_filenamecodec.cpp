#include "common/filenamecodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

// On a UTF-8 system a file name may hold any bytes: those that are no valid
// UTF-8 must come back as the same bytes, or the name (given on the command
// line, listed in a folder) names no file.
class TestFileNameCodec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void bytesComeBackUnchanged_data();
    void bytesComeBackUnchanged();
    void fileOfAnyNameOpens_data();
    void fileOfAnyNameOpens();

private:
    QTextCodec *m_previous = nullptr;
};

void TestFileNameCodec::initTestCase()
{
    m_previous = QTextCodec::codecForLocale();
    QTextCodec::setCodecForLocale(QTextCodec::codecForMib(106));
    QVERIFY(FileNameCodec::installForUtf8Locale());
    QCOMPARE(QTextCodec::codecForLocale()->mibEnum(), FileNameCodec().mibEnum());
}

void TestFileNameCodec::cleanupTestCase()
{
    QTextCodec::setCodecForLocale(m_previous);
}

void TestFileNameCodec::bytesComeBackUnchanged_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("utf8"); // valid UTF-8: read as UTF-8 reads it
    QTest::newRow("ascii") << QByteArray("Show 1.splproj") << true;
    QTest::newRow("two, three and four bytes")
        << QByteArray("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xA4") << true;
    QTest::newRow("latin-1 letter") << QByteArray("caf\xE9.splproj") << false;
    QTest::newRow("lone continuation byte") << QByteArray("a\x80z") << false;
    QTest::newRow("sequence cut at the end") << QByteArray("a\xE6\x97") << false;
    QTest::newRow("sequence cut by ascii") << QByteArray("\xE6\x97z\xC3") << false;
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << false;
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF") << false;
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << false;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << false;
    QTest::newRow("0xFE and 0xFF") << QByteArray("\xFE\xFF") << false;
    // Bytes that read as the escapes themselves (U+DC80 written as UTF-8)
    // are no valid UTF-8 either, and stay bytes.
    QTest::newRow("escape spelled out") << QByteArray("\xED\xB2\x80") << false;
}

void TestFileNameCodec::bytesComeBackUnchanged()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, utf8);
    const QString name = QString::fromLocal8Bit(bytes);
    QCOMPARE(name.toLocal8Bit(), bytes);
    QCOMPARE(QFile::encodeName(QFile::decodeName(bytes)), bytes);
    if (utf8)
        QCOMPARE(name, QString::fromUtf8(bytes));
    else
        QVERIFY(!name.contains(QChar(QChar::ReplacementCharacter)));

    // Decoded in two pieces, split anywhere (a sequence cut between them):
    // the same text. A stream holds a sequence cut at its end until more
    // comes, so the text goes on with a full stop.
    QTextCodec *codec = QTextCodec::codecForLocale();
    const QByteArray stream = bytes + '.';
    for (int cut = 1; cut < stream.size(); ++cut) {
        QTextDecoder decoder(codec);
        QString pieces = decoder.toUnicode(stream.left(cut));
        pieces += decoder.toUnicode(stream.mid(cut));
        QCOMPARE(pieces, name + '.');
    }
}

void TestFileNameCodec::fileOfAnyNameOpens_data()
{
    QTest::addColumn<QByteArray>("fileName");
    QTest::newRow("latin-1 name") << QByteArray("Halle caf\xE9.splproj");
    QTest::newRow("cut sequence") << QByteArray("B\xE6\x97hne.splproj");
    QTest::newRow("utf-8 name") << QByteArray("B\xC3\xBChne.splproj");
}

void TestFileNameCodec::fileOfAnyNameOpens()
{
    QFETCH(QByteArray, fileName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + fileName;
    const QByteArray text = "{\"system_info\": {}}\n";
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, text.constData(), size_t(text.size())), ssize_t(text.size()));
    ::close(fd);

    // As the command line gives it.
    QFile file(QString::fromLocal8Bit(path));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    QCOMPARE(file.readAll(), text);
    // As a folder listing gives it.
    const QStringList entries = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(entries.size(), 1);
    QVERIFY(QFileInfo(QDir(dir.path()).filePath(entries.first())).isFile());
    QCOMPARE(QDir(dir.path()).filePath(entries.first()), file.fileName());
}

QTEST_GUILESS_MAIN(TestFileNameCodec)
#include "tst_filenamecodec.moc"
