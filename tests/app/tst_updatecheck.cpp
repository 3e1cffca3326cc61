/*
 * Drives an AppController through version checks, downloads, signature checks, unpacking and the
 * start of the updater, against a Python HTTPS server that runs as a child process on the loopback
 * address. The tests steer the server by writing small files into one temporary folder, which it
 * reads at each request, and they read back the logs it leaves there. Controller, server and
 * folder are shared by the whole run, and init() puts the static settings of AppController back
 * before each test. The usual path is serve() or downloadPackage(), then announce(), then
 * startDownloadUpdater(), with signal spies collecting the results.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include "app/fileupdateapp.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "fixture_updatepackage.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include "tests/support/expectedwarning.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// A local HTTPS server on 127.0.0.1: each request answers with the files
// "status", "body", "delay" and "pad" of its folder (for "/files/NAME":
// "files/NAME", "files/NAME.status", ...) as they are at that moment.
const char *ServerScript = R"(
import http.server, ssl, sys, time, os
root = sys.argv[1]
def part(name, default):
    try:
        with open(os.path.join(root, name), 'rb') as f: return f.read()
    except OSError: return default
class H(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(os.path.join(root, 'seen'), 'ab') as f:
            f.write((self.path + ' ' + str(self.headers.get('Authorization')) + '\n').encode())
        if self.path.startswith('/files/'):
            base = 'files/' + os.path.basename(self.path)
            key = lambda suffix: base + '.' + suffix
            body = part(base, b'')
        else:
            key = lambda suffix: suffix
            body = part('body', b'')
        time.sleep(float(part(key('delay'), b'0')))
        status = int(part(key('status'), b'200'))
        # "pad": that many blanks before the body's last byte, streamed
        # without a length; the bytes sent then go to "sent".
        pad = int(part(key('pad'), b'0'))
        self.send_response(status)
        if not pad:
            self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        if not pad:
            self.wfile.write(body)
            return
        sent = 0
        try:
            self.wfile.write(body[:-1]); sent += len(body) - 1
            chunk = b' ' * 65536
            while sent < len(body) - 1 + pad:
                n = min(len(chunk), len(body) - 1 + pad - sent)
                self.wfile.write(chunk[:n]); sent += n
            self.wfile.write(body[-1:]); sent += 1
        except OSError:
            pass
        with open(os.path.join(root, key('sent')), 'w') as f: f.write(str(sent))
    def do_POST(self):
        n = int(self.headers.get('Content-Length', '0'))
        data = self.rfile.read(n)
        with open(os.path.join(root, 'seen_post'), 'ab') as f:
            f.write((str(self.headers.get('Content-Length')) + ' ').encode() + data + b'\n')
        body = part('token_body', b'')
        self.send_response(200)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *a): pass
s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
c = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
c.load_cert_chain(os.path.join(root, 'cert.pem'), os.path.join(root, 'key.pem'))
s.socket = c.wrap_socket(s.socket, server_side=True)
print(s.server_address[1], flush=True)
s.serve_forever()
)";
} // namespace

// A file of an update package as the local service offers it.
struct PackageFile
{
    // Selects what downloadPackage() puts in the "signature" member of the file's entry. The tests
    // publish the public half of m_key, so Good is the one value that should verify.
    enum Signature
    {
        Good,
        // The member is left out of the answer altogether, which is not the same as sending an
        // empty text.
        Missing,
        // A genuine signature by the right key, but made over the body plus one more byte, so the
        // match with the content is what fails.
        OfOtherBytes,
        OtherKey,
        // The first two characters of a good signature become "!!", which base64 does not use. The
        // length stays the same, so the characters alone are wrong.
        NotBase64
    };
    QString name;
    // Packed by makeZip() in this order. The order matters for the rows in which a bad entry comes
    // before or after a good one.
    QList<ZipEntry> entries;
    Signature signature;
};
// Needed for QTest::addColumn() and QFETCH, which carry the rows in QVariants. The macro has to
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(QList<PackageFile>)

struct Served
{
    // May hold path parts or control characters to test how names are handled. The file on the
    // server is named after the last item of urlForm instead, so a bad name here does not disturb
    // serve().
    QString name;    // name in the version answer
    QByteArray body; // what the server sends
    int status;      // HTTP status of the file route
    // Set apart from body.size() so that a row can announce a wrong size, as "wrong size" does
    // with 6 for a body of 5 bytes.
    qint64 size;     // size announced
    QByteArray sha;  // checksum announced (empty: the body's)
    // The part after the last slash is also the name under which serve() stores the body. Two
    // entries of one list with the same last item would overwrite each other.
    QString urlForm; // "%1" is the server's host
    // The "size" of the answer when it is not size itself.
    QJsonValue announced = QJsonValue(QJsonValue::Undefined);
};
Q_DECLARE_METATYPE(QList<Served>)

// The version check against a local update service.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds initTestCase, cleanupTestCase and init by name and runs the other slots in the
    // order declared here. A slot whose name ends in _data supplies the rows for the slot without
    // that ending.
    void initTestCase();
    void cleanupTestCase();
    // Runs before each data row too, not just once per test function, so a row cannot pass its
    // settings on to the next one.
    void init();
    void noHostNoTraffic();
    void versionAnswers_data();
    void versionAnswers();
    void untrustedCertificateFails();
    void timeoutAndCancel();
    void downloads_data();
    void downloads();
    void boundedBodies_data();
    void boundedBodies();
    void refusedFilesDoNotNest();
    void userCancelGoesOn();
    void packageEnd_data();
    void packageEnd();
    void updaterNotRun();
    void newAnswerDuringDownload();
    void tokenRequest();
    void autoCheck();
    void signedPackages_data();
    void signedPackages();
    void cancelWhileUnpacking();
    void leftoversRemoved();
    void updaterThatDoesNotStart();
    void closingWhileUnpackingIsBounded();
    // Last: once the application has been told to exit, no later event loop runs.
    void updaterStartsAndLeaves();

private:
    void setAnswer(int status, const QByteArray &body, double delay = 0);
    // Serves files as the package of version 0.97.0 and downloads it; the
    // finishDownload results, and finishUnzipSignal's text ("<none>" when it
    // did not come).
    struct Download
    {
        // One code per finishDownload signal, in order of arrival: 1 for a file that was saved, 0
        // for one that failed, was refused or was cancelled, 2 for a transfer that stalled past
        // the time-out.
        QList<int> results;
        // An empty text means that the unpacking failed. It is also empty when announce() failed,
        // but then results is empty as well, so compare results first.
        QString unpacked;
    };
    Download downloadPackage(const QList<PackageFile> &files);
    // The update folders in the temporary folder.
    QStringList updateFolders() const;
    bool waitForAnswer(QSignalSpy &latest, QSignalSpy &notLatest);
    // Puts the files on the server, each with its route status; the file
    // named slowName answers after delaySeconds.
    bool serve(const QList<Served> &files, const QString &slowName = QString(),
               const QByteArray &delaySeconds = QByteArray());
    // Serves answer as the version answer and waits for the check: true when
    // it found a newer version. Downloads then go to the "save" folder.
    bool announce(const QByteArray &answer);
    // Announces the files as version 0.97.0.
    bool offer(const QList<Served> &files) { return announce(versionAnswer(files)); }
    QByteArray versionAnswer(const QList<Served> &files) const;

    QByteArray m_home;
    // Root of all that the tests write: the server's files and logs, the HOME folder, the
    // temporary folder and the save folder. It is removed with its content when the test object
    // goes.
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_host;
    QList<QSslCertificate> m_cert;
    QString m_temp;
    QByteArray m_tmpdir;
    TestSigningKey m_key;
    TestSigningKey m_otherKey;
    AppControllerFixture *m_fixture = nullptr;
    // Comes from m_fixture->start() and is valid until the fixture is reset.
    // closingWhileUnpackingIsBounded() resets it in mid-run and fetches a new pointer, so do not
    // keep a copy across tests.
    AppController *m_controller = nullptr;
};

// The order matters: certificate, then server, then environment, then folders, and the application
// last, because it starts with the environment it finds.
void TestUpdateCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The controller reaches the server by its IP address, and host name checking compares that
    // with the subjectAltName, hence the IP entry. The key is made anew for each run and has no
    // passphrase, so the server can load it unattended.
    const int made = QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                                                   "2", "-keyout", m_dir.filePath("key.pem"), "-out",
                                                   m_dir.filePath("cert.pem"), "-subj", "/CN=127.0.0.1",
                                                   "-addext", "subjectAltName=IP:127.0.0.1"});
    // QProcess::execute() gives a negative number when the program cannot be started or crashes,
    // so this covers a missing openssl as well as one that reports an error. A skip here skips the
    // whole test class.
    if (made != 0)
        QSKIP("openssl is not available");
    m_cert = QSslCertificate::fromPath(m_dir.filePath("cert.pem"));
    QCOMPARE(m_cert.size(), 1);
    // With "-c" the script text is itself an argument, and the folder after it becomes
    // sys.argv[1], the root from which the server reads its files.
    m_server.start("python3", {"-c", ServerScript, m_dir.path()});
    QVERIFY(m_server.waitForStarted(5000));
    // The server binds to port 0, so the system picks a free one, and prints the number after the
    // socket is listening and the certificate is loaded. Once the line is here a request can be
    // sent without a further wait.
    QVERIFY(m_server.waitForReadyRead(10000));
    // toInt() gives 0 for text that is not a number, so the check for a port above 0 also catches
    // an unexpected first line.
    const int port = m_server.readLine().trimmed().toInt();
    QVERIFY(port > 0);
    m_host = QStringLiteral("127.0.0.1:%1").arg(port);
    m_home = qgetenv("HOME");
    // Must come before the application starts. downloads() relies on it: the Downloads folder used
    // when the save folder is missing is then the one below m_dir.
    qputenv("HOME", m_dir.path().toLocal8Bit());
    // The temporary folder in which update folders are made.
    QVERIFY(QDir(m_dir.path()).mkpath("tmp/inner"));
    // Two levels deep on purpose. An archive entry that climbs one or two levels out of an update
    // folder lands in tmp/inner or in tmp, both inside m_dir, where signedPackages() looks for it.
    // The canonical path has links resolved, so it can be compared as text with the folder the
    // controller reports.
    m_temp = QFileInfo(m_dir.filePath("tmp/inner")).canonicalFilePath();
    m_tmpdir = qgetenv("TMPDIR");
    // QDir::tempPath() reads TMPDIR on Unix, so temporary folders made through it land in m_temp,
    // apart from those of other programs.
    qputenv("TMPDIR", m_temp.toLocal8Bit());
    QVERIFY(m_key.isValid() && m_otherKey.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath("files"));
    QVERIFY(QDir(m_dir.path()).mkpath("Downloads"));
    QVERIFY(QDir(m_dir.path()).mkpath("save"));
    m_fixture = new AppControllerFixture();
    m_controller = m_fixture->start();
}

// The controller goes before the server, so no request is still open when the connections drop.
// The script serves without end and has to be killed.
void TestUpdateCheck::cleanupTestCase()
{
    AppController::setUpdateHost(QString());
    AppController::setUpdateTimeoutMs(0);
    delete m_fixture;
    m_server.kill();
    m_server.waitForFinished(3000);
    qputenv("HOME", m_home);
    qputenv("TMPDIR", m_tmpdir);
}

void TestUpdateCheck::init()
{
    // Trust the local server's certificate (test set-up only).
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // Adds to the system's authorities and sets the list anew each time, so the change made by
    // untrustedCertificateFails() does not reach the next test.
    config.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_cert);
    QSslConfiguration::setDefaultConfiguration(config);
    AppController::setUpdateHost(m_host);
    // 0 is not a limit of zero milliseconds: newAnswerDuringDownload() gets through a delay of one
    // second with it.
    AppController::setUpdateTimeoutMs(0);
    // Without a key, unsigned files are accepted, which downloads() and packageEnd() need, but
    // canRunUpdater() stays false. Tests of signed packages set the key themselves.
    AppController::setUpdatePublicKey(QByteArray());
    AppController::setUpdateExtractLimits(0, 0);
    AppController::setUpdateAnswerLimits(0, 0);
    // The server appends to this log, and versionAnswers() compares its whole content, so lines
    // from an earlier row would make it fail.
    QFile::remove(m_dir.filePath("seen"));
}

// Prepares the next answers of the version route. All three parts are written each time, so a
// delay or status from an earlier test does not linger; "pad" is not among them and is removed by
// the test that sets it.
void TestUpdateCheck::setAnswer(int status, const QByteArray &body, double delay)
{
    const QList<QPair<QString, QByteArray>> parts = {
        {"status", QByteArray::number(status)}, {"body", body}, {"delay", QByteArray::number(delay)}};
    // The QFile ends with each turn of the loop, which flushes and closes it. The server thus
    // finds the full content when the caller sends its request.
    for (const auto &part : parts) {
        QFile file(m_dir.filePath(part.first));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(part.second);
    }
}

// Runs the event loop until either signal has come, for at most 10 seconds, and is true when
// exactly one came in total. No answer gives false, and so do two. Both spies must be empty at the
// start, so a test that asks twice clears them in between.
bool TestUpdateCheck::waitForAnswer(QSignalSpy &latest, QSignalSpy &notLatest)
{
    QElapsedTimer clock;
    clock.start();
    while (latest.count() + notLatest.count() == 0 && clock.elapsed() < 10000)
        QTest::qWait(20);
    return latest.count() + notLatest.count() == 1;
}

void TestUpdateCheck::noHostNoTraffic()
{
    AppController::setUpdateHost(QString());
    // Offers a newer version on purpose: if a request went out in spite of the empty host,
    // isLatestVersionSignal would come and the count below would be wrong.
    setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})");
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->startCheckLatestVersion();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    QVERIFY(m_controller->lastVersionCheckFailed());
    // init() removed the log and the server writes it at the start of each GET, so a missing file
    // shows that no request arrived.
    QVERIFY(!QFile::exists(m_dir.filePath("seen")));
}

void TestUpdateCheck::versionAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The version expected with isLatestVersionSignal. Empty means that isNotLatestVersionSignal
    // is expected, which stands both for "nothing newer" and for a failed check; the column
    // "failed" tells these apart.
    QTest::addColumn<QString>("newer");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("failed");
    // The addresses name a foreign host, and the answer is still accepted here. The host is judged
    // when a file is downloaded, see the row "foreign host refused" of downloads_data().
    const QByteArray twoFiles =
        R"({"success":true,"data":{"version":"0.97.0","files":[{"name":"a.zip","size":10,"url":"https://h/a.zip","checksum":"x","modified":"m"},{"name":"b.zip","size":20,"url":"https://h/b.zip","checksum":"y","modified":"m"}]}})";
    QTest::newRow("same version") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.96.0","files":[]}})")
                                  << "" << 0 << false;
    QTest::newRow("newer with two files") << 200 << twoFiles << "0.97.0" << 2 << false;
    QTest::newRow("success false") << 200 << QByteArray(R"({"success":false})") << "" << 0 << true;
    QTest::newRow("invalid JSON") << 200 << QByteArray("{oops") << "" << 0 << true;
    QTest::newRow("server error") << 500 << QByteArray("{}") << "" << 0 << true;
    // The server sends no Location header with it, so the status 302 by itself has to count as a
    // failed check.
    QTest::newRow("redirect not followed") << 302 << QByteArray() << "" << 0 << true;
    // Whole version parts: 1.100.0 is newer than 0.96.0 and 2.0.0 newer still.
    QJsonArray manyFiles;
    // The 101 entries have the same members as those of the accepted two-file answer, so the
    // number of files is what gets this one refused. refusedFilesDoNotNest() raises that limit.
    for (int i = 0; i < 101; ++i)
        manyFiles.append(QJsonObject{{"name", QStringLiteral("f%1.zip").arg(i)},
                                     {"size", 1},
                                     {"url", "https://h/f.zip"},
                                     {"checksum", "x"},
                                     {"modified", "m"}});
    const QJsonObject manyData{{"version", "0.97.0"}, {"files", manyFiles}};
    QTest::newRow("more files than a version lists")
        << 200 << QJsonDocument(QJsonObject{{"success", true}, {"data", manyData}}).toJson() << "" << 0
        << true;
    // Compared as text "0.100.0" would sort before "0.96.0", since '1' comes before '9'. Compared
    // as numbers, 100 is above 96 and the version is newer.
    QTest::newRow("minor of 100") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.100.0","files":[]}})")
                                  << "0.100.0" << 0 << false;
}

// Makes one check per row with a fixed authorization value, then compares which signal came, the
// failure flag, the file list and what the server logged.
void TestUpdateCheck::versionAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, newer);
    QFETCH(int, files);
    QFETCH(bool, failed);
    if (failed)
        expectFailureTrace(QStringLiteral("Check version failed"));
    setAnswer(status, body);
    // The names are easily read the wrong way round: isLatestVersionSignal comes when a newer
    // version was found and carries its number, and isNotLatestVersionSignal comes otherwise.
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp(QByteArray("Bearer t"));
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(m_controller->lastVersionCheckFailed(), failed);
    if (newer.isEmpty()) {
        QCOMPARE(notLatest.count(), 1);
    } else {
        QCOMPARE(latest.count(), 1);
        QCOMPARE(latest.first().first().toString(), newer);
        QCOMPARE(m_controller->updateFiles().size(), files);
    }
    if (files == 2) {
        QCOMPARE(m_controller->updateFiles().at(0)->name, QString("a.zip"));
        // The size is held as a double, and QCOMPARE wants the same type on both sides, hence
        // 20.0.
        QCOMPARE(m_controller->updateFiles().at(1)->size, 20.0);
    }
    QFile seen(m_dir.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    // A log line is the path, a blank and the Authorization header. Comparing the whole file also
    // shows that exactly one GET was made, since a repeated request would add a line.
    QCOMPARE(seen.readAll(), QByteArray("/api/applications/spltool-win-x86/versions/latest Bearer t\n"));
}

void TestUpdateCheck::untrustedCertificateFails()
{
    expectFailureTrace(QStringLiteral("Check version"));
    expectFailureTrace(QStringLiteral("Check version"));
    // Leaves the system's authorities alone in the list. The local certificate is self-signed, so
    // the TLS handshake fails and the newer version in the answer is not seen. init() puts the
    // certificate back for the next test.
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates());
    QSslConfiguration::setDefaultConfiguration(config);
    setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})");
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
}

// Ends a check that hangs in two ways, by the time-out and by the user. Both times the server
// holds its answer for 2 seconds, so an earlier end cannot come from the answer.
void TestUpdateCheck::timeoutAndCancel()
{
    // Two expectations, as two checks fail below: the one that times out and the one that is
    // cancelled.
    expectFailureTrace(QStringLiteral("Check version failed: "));
    expectFailureTrace(QStringLiteral("Check version failed: "));
    setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})", 2.0);
    AppController::setUpdateTimeoutMs(300);
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    QElapsedTimer clock;
    clock.start();
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    // The time-out is 300 ms and the answer is held for 2000 ms. An end before 1800 ms must
    // therefore come from the timer, with ample room for a slow machine.
    QVERIFY(clock.elapsed() < 1800);

    AppController::setUpdateTimeoutMs(0);
    // waitForAnswer() counts what the spies already hold and would return at once with the old
    // signal. latest needs no clearing, as the first check left it empty.
    notLatest.clear();
    m_controller->requestVersionApiUpdateApp();
    // Gives the request time to go out, so that the cancel meets a check under way.
    QTest::qWait(100);
    clock.restart();
    m_controller->cancelCheckVersion();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    // Measured from the cancel. About 1.9 seconds of the server's delay were left then, so the
    // signal came from the cancel itself.
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(m_controller->lastVersionCheckFailed());
}

// Builds the JSON of version 0.97.0 for these files. Size and checksum are right by default and
// wrong where a row says so, which lets a row spoil one property and keep the others correct.
QByteArray TestUpdateCheck::versionAnswer(const QList<Served> &files) const
{
    QJsonArray list;
    for (const Served &f : files) {
        // The checksum is the SHA-256 of the body in hexadecimal, 64 characters. A row that wants
        // a mismatch gives 64 characters of its own, so the form is right and the value is not.
        const QByteArray sha =
            f.sha.isEmpty() ? QCryptographicHash::hash(f.body, QCryptographicHash::Sha256).toHex() : f.sha;
        // An undefined announced means "use size". The other values go into the JSON as they are,
        // so a row can announce -1 or 5.5, which a qint64 could not express in full.
        list.append(
            QJsonObject{{"name", f.name},
                        {"size", f.announced.isUndefined() ? QJsonValue(double(f.size)) : f.announced},
                        {"url", f.urlForm.arg(m_host)},
                        {"checksum", QString::fromLatin1(sha)},
                        {"modified", "2026-01-01"}});
    }
    const QJsonObject data{{"version", "0.97.0"}, {"files", list}};
    return QJsonDocument(QJsonObject{{"success", true}, {"data", data}}).toJson();
}

// Writes body and status of each file below "files", where the server looks for the last item of
// the request path. It returns false at the first file that cannot be opened. A ".pad" file is
// left alone, so whoever writes one removes it.
bool TestUpdateCheck::serve(const QList<Served> &files, const QString &slowName,
                            const QByteArray &delaySeconds)
{
    for (const Served &f : files) {
        const QString served = m_dir.filePath("files/" + QFileInfo(f.urlForm).fileName());
        QFile body(served);
        QFile status(served + ".status");
        if (!body.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            !status.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        body.write(f.body);
        status.write(QByteArray::number(f.status));
        // A delay from an earlier call with the same file name would otherwise slow this one too.
        QFile::remove(served + ".delay");
        // Compared with the announced name, not with the one in the address. With the default, an
        // empty slowName, no named file is delayed.
        if (f.name == slowName) {
            QFile delay(served + ".delay");
            if (!delay.open(QIODevice::WriteOnly))
                return false;
            delay.write(delaySeconds);
        }
    }
    return true;
}

// Precedes each download in these tests, since startDownloadUpdater() works on the file list that
// the last check left in the controller. It is false when no single answer came or when the answer
// was not a newer version.
bool TestUpdateCheck::announce(const QByteArray &answer)
{
    setAnswer(200, answer);
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    if (!waitForAnswer(latest, notLatest) || latest.count() != 1)
        return false;
    // Set after each successful check, so a test that wants another save folder has to set it
    // after this call, as downloads() does.
    m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor()->setDirectorSaveKLVSPL(
        m_dir.filePath("save"));
    return true;
}

void TestUpdateCheck::downloads_data()
{
    QTest::addColumn<QList<Served>>("files");
    QTest::addColumn<QString>("saveFolder");
    // One result per file, in the order of the list, where 1 means saved and 0 failed. downloads()
    // also expects one trace for each 0.
    QTest::addColumn<QList<int>>("results");
    // The "%1" stays in place here and is filled with the server's host when versionAnswer()
    // builds the list.
    const QString ok = "https://%1/files/";
    const QByteArray a = "alpha";
    const QByteArray b = "bravo-bravo";
    QTest::newRow("two files in order") << QList<Served>{{"a.zip", a, 200, a.size(), {}, ok + "a.zip"},
                                                         {"b.zip", b, 200, b.size(), {}, ok + "b.zip"}}
                                        << "save" << QList<int>{1, 1};
    QTest::newRow("wrong checksum") << QList<Served>{{"c.zip", a, 200, a.size(), QByteArray(64, 'a'),
                                                      ok + "c.zip"}}
                                    << "save" << QList<int>{0};
    QTest::newRow("wrong size") << QList<Served>{{"d.zip", a, 200, a.size() + 1, {}, ok + "d.zip"}} << "save"
                                << QList<int>{0};
    // Body, size and checksum all match, so the status 302 is the sole ground for the failure.
    QTest::newRow("redirect") << QList<Served>{{"e.zip", a, 302, a.size(), {}, ok + "e.zip"}} << "save"
                              << QList<int>{0};
    QTest::newRow("plain http refused")
        << QList<Served>{{"f.zip", a, 200, a.size(), {}, "http://%1/files/f.zip"}} << "save" << QList<int>{0};
    QTest::newRow("foreign host refused")
        << QList<Served>{{"g.zip", a, 200, a.size(), {}, "https://127.0.0.2:1/files/g.zip"}} << "save"
        << QList<int>{0};
    // The file must end up as save/h.zip. Taken literally, "../h.zip" would land one level up, in
    // m_dir, and downloads() checks at its end that nothing is there.
    QTest::newRow("name reduced to its last item")
        << QList<Served>{{"../h.zip", a, 200, a.size(), {}, ok + "h.zip"}} << "save" << QList<int>{1};
    QTest::newRow("unsafe name refused")
        << QList<Served>{{"x y?.zip", a, 200, a.size(), {}, ok + "j.zip"}} << "save" << QList<int>{0};
    // Body and checksum are right in these rows and the size alone is not: past any 64-bit
    // integer, negative, with a fraction, and 2147483648, which is 2 GiB. Each row has a file name
    // of its own, so a file saved by one cannot upset the check of another.
    const QList<QPair<const char *, QJsonValue>> badSizes = {
        {"size 1e300", 1e300}, {"size -1", -1}, {"size 5.5", 5.5}, {"size past 1 GiB", 2147483648.0}};
    for (int i = 0; i < badSizes.size(); ++i) {
        const QString name = QStringLiteral("k%1.zip").arg(i);
        QTest::newRow(badSizes.at(i).first)
            << QList<Served>{{name, a, 200, a.size(), {}, ok + name, badSizes.at(i).second}} << "save"
            << QList<int>{0};
    }
    // In many pattern languages "$" also matches before a final line feed, so a check of the name
    // has to look at the true end of the text to refuse this one.
    QTest::newRow("name with a final line feed")
        << QList<Served>{{"n6.zip\n", a, 200, a.size(), {}, ok + "n6.zip"}} << "save" << QList<int>{0};
    QTest::newRow("name with a carriage return")
        << QList<Served>{{"n7\r.zip", a, 200, a.size(), {}, ok + "n7.zip"}} << "save" << QList<int>{0};
    // A QString made from a C string ends at the first NUL, so the character is appended as a
    // QChar to get into the name.
    QTest::newRow("name with a NUL")
        << QList<Served>{{QString("n8.zip") + QChar(0) + "x", a, 200, a.size(), {}, ok + "n8.zip"}} << "save"
        << QList<int>{0};
    // No test creates "missing", so the file is expected in the Downloads folder below the HOME
    // that initTestCase() set.
    QTest::newRow("save folder unusable: Downloads")
        << QList<Served>{{"i.zip", a, 200, a.size(), {}, ok + "i.zip"}} << "missing" << QList<int>{1};
}

// Serves and offers the row's files, downloads them and compares result, path and content file by
// file. The position in the spy is the position in the list, as files are answered in order.
void TestUpdateCheck::downloads()
{
    QFETCH(QList<Served>, files);
    QFETCH(QString, saveFolder);
    QFETCH(QList<int>, results);
    for (int result : results) {
        if (result == 0)
            expectFailureTrace(QStringLiteral("DownloadManager: "));
    }
    QVERIFY(serve(files));
    QVERIFY(offer(files));

    PreferenceInfor *preferences =
        m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor();
    // Has to follow offer(), which sets the save folder to "save" at the end of its check.
    preferences->setDirectorSaveKLVSPL(m_dir.filePath(saveFolder));
    const QString expectedFolder =
        saveFolder == "save" ? m_dir.filePath("save") : m_dir.filePath("Downloads");
    QSignalSpy done(m_controller, &AppController::finishDownload);
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), results.size(), 10000);
    for (int i = 0; i < results.size(); ++i) {
        QCOMPARE(done.at(i).at(1).toInt(), results.at(i));
        const QString path = done.at(i).at(0).toString();
        if (results.at(i) == 1) {
            // QFileInfo::fileName() takes the last item of the name, so "../h.zip" is looked for
            // as "h.zip" in the save folder.
            QCOMPARE(path, expectedFolder + "/" + QFileInfo(files.at(i).name).fileName());
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), files.at(i).body);
        } else {
            // A failed file reports an empty path, and nothing may stand under its name in the
            // folder.
            QCOMPARE(path, QString());
            QVERIFY(!QFile::exists(expectedFolder + "/" + QFileInfo(files.at(i).name).fileName()));
        }
    }
    QVERIFY(!QFile::exists(m_dir.filePath("h.zip")));
}

void TestUpdateCheck::boundedBodies_data()
{
    QTest::addColumn<bool>("versionAnswer"); // else an update file
    // The number of blanks the server puts before the last byte of the body. In a version answer
    // they come before the closing brace, where JSON allows white space, so a padded answer is
    // still valid and its length alone decides.
    QTest::addColumn<qint64>("padding");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("version answer of 64 MiB") << true << qint64(64) * 1024 * 1024 << false;
    QTest::newRow("version answer of 2 MiB") << true << qint64(2) * 1024 * 1024 << false;
    QTest::newRow("version answer of 100 KiB") << true << qint64(100) * 1024 << true;
    QTest::newRow("file of 10 bytes sending 64 MiB") << false << qint64(64) * 1024 * 1024 << false;
    // The smallest excess there can be: 10 bytes announced, 9 + 1 blank + 1 = 11 sent.
    QTest::newRow("file of 10 bytes sending 11") << false << qint64(1) << false;
}

// A body longer than announced (a file) or than an answer may be is cut off
// soon: the server does not get to send it whole.
void TestUpdateCheck::boundedBodies()
{
    QFETCH(bool, versionAnswer);
    QFETCH(qint64, padding);
    QFETCH(bool, accepted);
    if (versionAnswer && !accepted) {
        expectFailureTrace(QStringLiteral("Check version failed: the answer is too long"));
        expectFailureTrace(QStringLiteral("Check version failed: "));
    }
    if (!versionAnswer && !accepted)
        expectFailureTrace(QStringLiteral("DownloadManager: the file is longer than announced"));
    // The server writes this file when it has finished or when a write failed because the client
    // hung up. Removing the old one lets the wait further down see the new one.
    const QString sent = m_dir.filePath(versionAnswer ? "sent" : "files/long.zip.sent");
    QFile::remove(sent);
    const auto writeFile = [this](const QString &name, const QByteArray &content) {
        QFile file(m_dir.filePath(name));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    };
    if (versionAnswer) {
        setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})");
        QVERIFY(writeFile("pad", QByteArray::number(padding)));
        QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
        QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
        m_controller->requestVersionApiUpdateApp();
        const bool answered = waitForAnswer(latest, notLatest);
        // Removed before the first check that can leave the function. If it stayed, later version
        // answers would be padded as well.
        QFile::remove(m_dir.filePath("pad"));
        QVERIFY(answered);
        QCOMPARE(latest.count(), accepted ? 1 : 0);
        QCOMPARE(m_controller->lastVersionCheckFailed(), !accepted);
    } else {
        const QByteArray body = "0123456789";
        const QList<Served> files{{"long.zip", body, 200, body.size(), {}, "https://%1/files/long.zip"}};
        QVERIFY(serve(files));
        // Belongs to this one file, so the version answer that offer() fetches next has its normal
        // length.
        QVERIFY(writeFile("files/long.zip.pad", QByteArray::number(padding)));
        QVERIFY(offer(files));
        QSignalSpy done(m_controller, &AppController::finishDownload);
        m_controller->startDownloadUpdater();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
        QFile::remove(m_dir.filePath("files/long.zip.pad"));
        QCOMPARE(done.first().at(1).toInt(), accepted ? 1 : 0);
        QVERIFY(!QFile::exists(m_dir.filePath("save/long.zip")));
    }
    // The controller can be done before the server notices the closed connection, so its count may
    // come later than the signal.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(sent), 20000);
    QFile count(sent);
    QVERIFY(count.open(QIODevice::ReadOnly));
    const qint64 bytes = count.readAll().toLongLong();
    // Checked for the rows of 64 MiB. A small excess can fit into the socket buffers and count as
    // sent even though the client has stopped reading; 16 MiB leaves room for such buffers and is
    // still far from the whole body.
    if (padding > qint64(16) * 1024 * 1024)
        QVERIFY2(bytes < qint64(16) * 1024 * 1024, qPrintable(QString::number(bytes)));
}

// Many files refused at once (bad names) end one after the other, each with
// its answer, without the calls nesting (which would overflow the stack).
void TestUpdateCheck::refusedFilesDoNotNest()
{
    RepeatedFailureTrace refused(QStringLiteral("DownloadManager: download refused"));
    const int count = 60000;
    // Both limits have to go up. The checksums alone are 60000 × 64 = 3.84 million bytes, and
    // boundedBodies() shows an answer of 2 MiB being refused; the file count is far above the 101
    // refused in versionAnswers().
    AppController::setUpdateAnswerLimits(qint64(64) * 1024 * 1024, count);
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(QJsonObject{{"name", "bad name?"},
                                {"size", 1},
                                {"url", QStringLiteral("https://%1/files/x").arg(m_host)},
                                {"checksum", QString(64, 'a')},
                                {"modified", "m"}});
    const QJsonObject data{{"version", "0.97.0"}, {"files", list}};
    const bool offered = announce(QJsonDocument(QJsonObject{{"success", true}, {"data", data}}).toJson());
    AppController::setUpdateAnswerLimits(0, 0);
    QVERIFY(offered);
    QCOMPARE(m_controller->updateFiles().size(), count);
    QSignalSpy done(m_controller, &AppController::finishDownload);
    m_controller->startDownloadUpdater();
    // One signal is expected per refused file, 60000 in all.
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), count, 20000);
    for (const QList<QVariant> &args : qAsConst(done))
        QCOMPARE(args.at(1).toInt(), 0);
}

// Shows the difference between two ways to lose a slow file. slow.zip is held for 1.5 seconds: a
// cancel after 300 ms gives result 0, a time-out of 300 ms gives result 2, and in both cases
// quick.zip still gets its own signal.
void TestUpdateCheck::userCancelGoesOn()
{
    // The transfer that stalls fails; the one the user cancels is no failure.
    expectFailureTrace(QStringLiteral("DownloadManager: download failed "));
    const QByteArray a = "slow-file";
    const QByteArray b = "quick";
    const QString ok = "https://%1/files/";
    const QList<Served> files{{"slow.zip", a, 200, a.size(), {}, ok + "slow.zip"},
                              {"quick.zip", b, 200, b.size(), {}, ok + "quick.zip"}};
    QVERIFY(serve(files, "slow.zip", "1.5"));
    QVERIFY(offer(files));

    // The user cancels the first file: it fails, the second follows.
    QSignalSpy done(m_controller, &AppController::finishDownload);
    m_controller->startDownloadUpdater();
    QTest::qWait(300);
    m_controller->cancelDownload();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(done.at(0).at(1).toInt(), 0);
    QCOMPARE(done.at(1).at(1).toInt(), 1);

    // A stall longer than the time-out: result 2.
    AppController::setUpdateTimeoutMs(300);
    done.clear();
    // No new offer is needed: the controller still has the file list, and the delay file is still
    // on the server.
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(done.at(0).at(1).toInt(), 2);
    QCOMPARE(done.at(0).at(0).toString(), QString());
}

void TestUpdateCheck::packageEnd_data()
{
    QTest::addColumn<QList<Served>>("files");
    QTest::addColumn<QList<int>>("results");
    // Whether finishUnzipSignal is expected once; otherwise it must not come at all.
    QTest::addColumn<bool>("ready");
    const QString ok = "https://%1/files/";
    const QByteArray a = "package-a";
    const QByteArray b = "package-b";
    QTest::newRow("whole package") << QList<Served>{{"pa.zip", a, 200, a.size(), {}, ok + "pa.zip"},
                                                    {"pb.zip", b, 200, b.size(), {}, ok + "pb.zip"}}
                                   << QList<int>{1, 1} << true;
    // The second file is fetched and saved although the first has failed, but the package as a
    // whole is not ready.
    QTest::newRow("first file bad") << QList<Served>{{"pc.zip", a, 200, a.size(), QByteArray(64, 'b'),
                                                      ok + "pc.zip"},
                                                     {"pd.zip", b, 200, b.size(), {}, ok + "pd.zip"}}
                                    << QList<int>{0, 1} << false;
    QTest::newRow("last file missing") << QList<Served>{{"pe.zip", a, 200, a.size(), {}, ok + "pe.zip"},
                                                        {"pf.zip", b, 404, b.size(), {}, ok + "pf.zip"}}
                                       << QList<int>{1, 0} << false;
    // With no files there is still one signal, with result 0, so a listener learns that the
    // download has ended.
    QTest::newRow("no files") << QList<Served>{} << QList<int>{0} << false;
}

// A package is reported ready (with its folder) once, after the last file,
// and only when every file arrived whole; an empty list is a failure.
void TestUpdateCheck::packageEnd()
{
    QFETCH(QList<Served>, files);
    QFETCH(QList<int>, results);
    QFETCH(bool, ready);
    for (int result : results) {
        if (result == 0 && !files.isEmpty())
            expectFailureTrace(QStringLiteral("DownloadManager: "));
    }
    if (files.isEmpty())
        expectFailureTrace(QStringLiteral("Download failed: the version answer lists no files"));
    QVERIFY(serve(files));
    QVERIFY(offer(files));
    QVERIFY(!m_controller->lastVersionCheckFailed());

    QSignalSpy done(m_controller, &AppController::finishDownload);
    QSignalSpy unpacked(m_controller, &AppController::finishUnzipSignal);
    // Records the sequence of the two signals as 1 and 2. Two spies give counts but not which
    // signal came later, and a whole package has to end with a 2.
    QList<int> order;
    connect(m_controller, &AppController::finishDownload, this, [&order] { order.append(1); });
    connect(m_controller, &AppController::finishUnzipSignal, this, [&order] { order.append(2); });
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), results.size(), 10000);
    // Leaves time for a signal that should not come, such as a ready report for a broken package
    // or a second one for a whole package.
    QTest::qWait(100);
    // The slots hold a reference to the local variable order, while the controller and this object
    // live on. Left connected, they would write to it after the function has ended.
    disconnect(m_controller, &AppController::finishDownload, this, nullptr);
    disconnect(m_controller, &AppController::finishUnzipSignal, this, nullptr);
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(done.at(i).at(1).toInt(), results.at(i));
    QCOMPARE(unpacked.count(), ready ? 1 : 0);
    if (ready) {
        // No key is set in this test, so nothing is unpacked and the folder reported is the save
        // folder itself. With a key it is the folder of the unpacked package, see
        // signedPackages().
        QCOMPARE(unpacked.first().first().toString(), m_dir.filePath("save"));
        QCOMPARE(order.last(), 2);
    }
}

void TestUpdateCheck::updaterNotRun()
{
    // No reference to verify a package with: nothing may run, and a start
    // request says that nothing started.
    QVERIFY(!m_controller->canRunUpdater());
    QCOMPARE(m_controller->runUpdateApplication(), int(AppController::UpdaterNotStarted));

    // Cancelling a package on its way: the rest is not fetched and it is
    // never reported ready.
    const QByteArray a = "slow-package";
    const QByteArray b = "rest";
    const QString ok = "https://%1/files/";
    const QList<Served> files{{"ua.zip", a, 200, a.size(), {}, ok + "ua.zip"},
                              {"ub.zip", b, 200, b.size(), {}, ok + "ub.zip"}};
    QVERIFY(serve(files, "ua.zip", "1.0"));
    QVERIFY(offer(files));
    QSignalSpy done(m_controller, &AppController::finishDownload);
    QSignalSpy unpacked(m_controller, &AppController::finishUnzipSignal);
    m_controller->startDownloadUpdater();
    QTest::qWait(300);
    // A second start while the first runs fails at once.
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    // This signal belongs to the refused second start. The first download cannot have answered
    // yet, because the server holds ua.zip for one second.
    QCOMPARE(done.at(0).at(1).toInt(), 0);
    // Ends the whole package, unlike cancelDownload(), which gives up one file and goes on to the
    // next. The second signal is that of the cancelled ua.zip.
    m_controller->cancelUnzip();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
    // Longer than the one-second delay of ua.zip, so a late answer, a fetch of ub.zip or a ready
    // report would have shown up by the counts below.
    QTest::qWait(1500);
    QCOMPARE(done.count(), 2);
    QCOMPARE(unpacked.count(), 0);
}

// A version answer that arrives while a package downloads replaces the file
// list for the next download, not the package on its way.
void TestUpdateCheck::newAnswerDuringDownload()
{
    const QString ok = "https://%1/files/";
    const QList<Served> package{{"na.zip", "first-file", 200, 10, {}, ok + "na.zip"},
                                {"nb.zip", "second", 200, 6, {}, ok + "nb.zip"}};
    const QList<Served> other{{"oa.zip", "other-a", 200, 7, {}, ok + "oa.zip"},
                              {"ob.zip", "other-b", 200, 7, {}, ok + "ob.zip"}};
    // Both packages go to the server at the start, so nothing has to be written while the first
    // download runs. na.zip is held for one second, which leaves time for the second check after
    // 200 ms.
    QVERIFY(serve(package + other, "na.zip", "1.0"));
    QVERIFY(offer(package));
    QSignalSpy done(m_controller, &AppController::finishDownload);
    m_controller->startDownloadUpdater();
    QTest::qWait(200);
    QVERIFY(offer(other));
    QCOMPARE(m_controller->updateFiles().first()->name, QString("oa.zip"));
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    // The paths name the files of the first package, although updateFiles() already lists those of
    // the second.
    QCOMPARE(done.at(0).at(0).toString(), m_dir.filePath("save/na.zip"));
    QCOMPARE(done.at(1).at(0).toString(), m_dir.filePath("save/nb.zip"));
    QFile::remove(m_dir.filePath("files/na.zip.delay"));
}

// File-wide because a Qt message handler is a plain function pointer and cannot capture a local
// list.
static QStringList s_messages;
// While installed it takes the place of the handler before it, so messages are stored here and not
// printed or matched with expected ones. Expected failures therefore have to happen before it is
// installed.
static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_messages.append(message);
}

// A token request is a POST whose answer carries a token, and the controller then makes the
// version check with it. The test follows both requests in the server's logs and checks that the
// token does not turn up in the trace.
void TestUpdateCheck::tokenRequest()
{
    QFile token(m_dir.filePath("token_body"));
    QVERIFY(token.open(QIODevice::WriteOnly | QIODevice::Truncate));
    token.write(R"({"success":true,"data":{"token":"tok-secret-123"}})");
    token.close();
    setAnswer(200, R"({"success":true,"data":{"version":"0.96.0","files":[]}})");
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);

    // Addresses other than the update service are refused at once.
    expectFailureTrace(QStringLiteral("GetToken failed: the address is not the update service"));
    expectFailureTrace(QStringLiteral("GetToken failed: the address is not the update service"));
    // The right host with plain http is refused, and so is https with another host in the next
    // call: scheme and host both have to match.
    m_controller->requestApiUpdateApp(QUrl("http://" + m_host + "/token"), "{}");
    m_controller->requestApiUpdateApp(QUrl("https://127.0.0.2:1/token"), "{}");
    // Checked without running the event loop, so both refusals must have been signalled from
    // within the calls.
    QCOMPARE(notLatest.count(), 2);
    QVERIFY(!QFile::exists(m_dir.filePath("seen_post")));
    notLatest.clear();

    s_messages.clear();
    // With the trace on: no line of it may carry the token.
    QLoggingCategory::setFilterRules(QStringLiteral("spectrall.*.debug=true"));
    QtMessageHandler previous = qInstallMessageHandler(collect);
    m_controller->requestApiUpdateApp(QUrl("https://" + m_host + "/token"), R"({"user":"u"})");
    const bool answered = waitForAnswer(latest, notLatest);
    // Put back before the first check, so that a failure from here on is reported in the normal
    // way.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(answered);
    QFile post(m_dir.filePath("seen_post"));
    QVERIFY(post.open(QIODevice::ReadOnly));
    // The log line is the Content-Length, a blank and the body. The JSON text {"user":"u"} has 12
    // characters.
    QCOMPARE(post.readAll(), QByteArray("12 {\"user\":\"u\"}\n"));
    QFile seen(m_dir.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QVERIFY(seen.readAll().contains("Bearer tok-secret-123"));
    // Guards the loop below, which would pass without proving anything if no message had been
    // collected.
    QVERIFY(!s_messages.isEmpty());
    for (const QString &message : qAsConst(s_messages))
        QVERIFY2(!message.contains("tok-secret"), qPrintable(message));
}

// Follows the check made at start-up through its preference: off means no check, on means a check
// with a notice, and after the user has acted a check without one.
void TestUpdateCheck::autoCheck()
{
    setAnswer(200, R"({"success":true,"data":{"version":"0.97.0","files":[]}})");
    PreferenceInfor *preferences =
        m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor();
    QSignalSpy autoSpy(m_controller, &AppController::isLatestVersionAuto);
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    preferences->setIsAutoCheckVersion(0);
    m_controller->startDisplayMainwindow();
    // There is no signal to wait for when nothing happens, so the test allows a fixed time in
    // which a check could have answered.
    QTest::qWait(200);
    QCOMPARE(latest.count() + notLatest.count(), 0);

    preferences->setIsAutoCheckVersion(1);
    m_controller->startDisplayMainwindow();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(latest.count(), 1);
    // An automatic check that finds a newer version raises both signals, the ordinary one and the
    // notice.
    QCOMPARE(autoSpy.count(), 1);

    // Once the user has acted on the notice, a check raises no notice.
    m_controller->handleAutoUpdateAppVersion();
    latest.clear();
    m_controller->startCheckLatestVersion();
    QTRY_COMPARE_WITH_TIMEOUT(latest.count(), 1, 10000);
    // autoSpy was not cleared, so 1 is still the notice of the first check and no second one has
    // come.
    QCOMPARE(autoSpy.count(), 1);
}

// Lists matching folders, files and links alike, so leftoversRemoved() can see which kinds remain.
// QDir sorts by name by default, so the result can be compared with a fixed list.
QStringList TestUpdateCheck::updateFolders() const
{
    return QDir(m_temp).entryList({"SpectrallUpdate*"},
                                  QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

TestUpdateCheck::Download TestUpdateCheck::downloadPackage(const QList<PackageFile> &files)
{
    QJsonArray list;
    for (const PackageFile &f : files) {
        const QByteArray body = makeZip(f.entries);
        QFile served(m_dir.filePath("files/" + f.name));
        served.open(QIODevice::WriteOnly | QIODevice::Truncate);
        served.write(body);
        served.close();
        // Without these two files the server falls back to status 200 and no delay.
        QFile::remove(served.fileName() + ".status");
        QFile::remove(served.fileName() + ".delay");
        QJsonObject entry{
            {"name", f.name},
            {"size", double(body.size())},
            {"url", QStringLiteral("https://%1/files/%2").arg(m_host, f.name)},
            {"checksum",
             QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex())},
            {"modified", "2026-01-01"}};
        QByteArray signature;
        switch (f.signature) {
        case PackageFile::Good:
            signature = m_key.sign(body).toBase64();
            break;
        case PackageFile::Missing:
            break;
        case PackageFile::OfOtherBytes:
            signature = m_key.sign(body + "x").toBase64();
            break;
        case PackageFile::OtherKey:
            signature = m_otherKey.sign(body).toBase64();
            break;
        case PackageFile::NotBase64:
            // Two characters are replaced by two, so just the alphabet is broken.
            signature = "!!" + m_key.sign(body).toBase64().mid(2);
            break;
        }
        if (f.signature != PackageFile::Missing)
            entry.insert("signature", QString::fromLatin1(signature));
        list.append(entry);
    }
    const QJsonObject data{{"version", "0.97.0"}, {"files", list}};
    Download result;
    if (!announce(QJsonDocument(QJsonObject{{"success", true}, {"data", data}}).toJson()))
        return result;
    QSignalSpy done(m_controller, &AppController::finishDownload);
    QSignalSpy unpacked(m_controller, &AppController::finishUnzipSignal);
    m_controller->startDownloadUpdater();
    QElapsedTimer clock;
    clock.start();
    // Stops after 10 seconds even if signals are missing. The results are then shorter than the
    // list and the caller's comparison fails, so the test does not hang.
    while (done.count() < files.size() && clock.elapsed() < 10000)
        QTest::qWait(20);
    // The package's answer comes after its last file, when one comes at all.
    (void)QTest::qWaitFor([&unpacked] { return !unpacked.isEmpty(); }, 700);
    for (const QList<QVariant> &args : qAsConst(done))
        result.results << args.at(1).toInt();
    result.unpacked = unpacked.isEmpty() ? QStringLiteral("<none>") : unpacked.first().first().toString();
    return result;
}

void TestUpdateCheck::signedPackages_data()
{
    QTest::addColumn<QList<PackageFile>>("files");
    // Passed to setUpdateExtractLimits(). 0 is the neutral value, under which the good packages
    // unpack.
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QString>("unpacked"); // "<none>", "" (failed) or "folder"
    // Expected content as sorted relative paths. Folders count too, so "data" stands beside
    // "data/app.bin".
    QTest::addColumn<QStringList>("tree");

    // The last value is a Unix file mode: 0100755 is a regular file that its owner may execute,
    // and 0100644 below is one without execute permission.
    const ZipEntry updater{"SpectrallUpdate", "#!/bin/sh\nexit 0\n", 0100755};
    const ZipEntry data{"data/app.bin", "application", 0100644};
    QTest::newRow("signed package") << QList<PackageFile>{{"s1.zip", {updater, data}, PackageFile::Good}}
                                    << qint64(0) << QList<int>{1} << "folder"
                                    << QStringList{"SpectrallUpdate", "data", "data/app.bin"};
    // The archives are unpacked into one common folder, so the tree is the same as for the single
    // package above.
    QTest::newRow("two signed files, unpacked once")
        << QList<PackageFile>{{"s2.zip", {updater}, PackageFile::Good}, {"s3.zip", {data}, PackageFile::Good}}
        << qint64(0) << QList<int>{1, 1} << "folder"
        << QStringList{"SpectrallUpdate", "data", "data/app.bin"};
    QTest::newRow("unsigned") << QList<PackageFile>{{"u1.zip", {updater}, PackageFile::Missing}} << qint64(0)
                              << QList<int>{0} << "<none>" << QStringList();
    QTest::newRow("signature of other bytes")
        << QList<PackageFile>{{"u2.zip", {updater}, PackageFile::OfOtherBytes}} << qint64(0) << QList<int>{0}
        << "<none>" << QStringList();
    QTest::newRow("signed with another key")
        << QList<PackageFile>{{"u3.zip", {updater}, PackageFile::OtherKey}} << qint64(0) << QList<int>{0}
        << "<none>" << QStringList();
    QTest::newRow("signature not base64") << QList<PackageFile>{{"u4.zip", {updater}, PackageFile::NotBase64}}
                                          << qint64(0) << QList<int>{0} << "<none>" << QStringList();
    // The first file verifies and stays saved with result 1, yet the package is not unpacked,
    // since one unsigned file spoils the whole.
    QTest::newRow("second file unsigned: nothing unpacked")
        << QList<PackageFile>{{"u5.zip", {updater}, PackageFile::Good},
                              {"u6.zip", {data}, PackageFile::Missing}}
        << qint64(0) << QList<int>{1, 0} << "<none>" << QStringList();
    // Here and in the rows below the signature is good, so the download gives 1 and the refusal
    // comes from the unpacking, which reports an empty folder. From the update folder,
    // "../evil.txt" would be tmp/inner/evil.txt.
    QTest::newRow("signed, entry leaving the folder")
        << QList<PackageFile>{{"z1.zip", {updater, {"../evil.txt", "x", 0}}, PackageFile::Good}} << qint64(0)
        << QList<int>{1} << "" << QStringList();
    // "a/.." cancels out, and the two remaining steps lead from the update folder through
    // tmp/inner to tmp, that is to tmp/evil.txt. The bad entry comes first here, before the
    // updater.
    QTest::newRow("signed, entry two levels up")
        << QList<PackageFile>{{"z2.zip", {{"a/../../../evil.txt", "x", 0}, updater}, PackageFile::Good}}
        << qint64(0) << QList<int>{1} << "" << QStringList();
    QTest::newRow("signed, absolute entry")
        << QList<PackageFile>{{"z3.zip", {{m_dir.filePath("evil.txt"), "x", 0}, updater}, PackageFile::Good}}
        << qint64(0) << QList<int>{1} << "" << QStringList();
    // The script has 17 bytes and the data 11. Neither is above the 20 allowed, but together they
    // make 28.
    QTest::newRow("signed, oversized") << QList<PackageFile>{{"z4.zip", {updater, data}, PackageFile::Good}}
                                       << qint64(20) << QList<int>{1} << "" << QStringList();
    QTest::newRow("signed, no updater for this platform")
        << QList<PackageFile>{{"z5.zip", {{"SpectrallUpdate.exe", "MZ", 0100644}, data}, PackageFile::Good}}
        << qint64(0) << QList<int>{1} << "" << QStringList();
    // The name is right, but the mode 0100644 has no execute bit.
    QTest::newRow("signed, updater not executable")
        << QList<PackageFile>{{"z6.zip", {{"SpectrallUpdate", "#!/bin/sh\n", 0100644}}, PackageFile::Good}}
        << qint64(0) << QList<int>{1} << "" << QStringList();
}

// With a public key every file must carry a valid signature; a whole,
// verified package is unpacked once into a fresh owner-only folder, and
// anything refused leaves no folder and nothing outside it.
void TestUpdateCheck::signedPackages()
{
    QFETCH(QList<PackageFile>, files);
    QFETCH(qint64, maxBytes);
    QFETCH(QList<int>, results);
    QFETCH(QString, unpacked);
    QFETCH(QStringList, tree);
    for (int result : results) {
        if (result == 0)
            expectFailureTrace(QStringLiteral("DownloadManager: "));
    }
    AppController::setUpdatePublicKey(m_key.publicKey());
    AppController::setUpdateExtractLimits(maxBytes, 0);
    const Download download = downloadPackage(files);
    QCOMPARE(download.results, results);
    // A file with a good signature is in the save folder and a refused one is not, whatever
    // becomes of the package as a whole.
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(QFile::exists(m_dir.filePath("save/" + files.at(i).name)), results.at(i) == 1);
    for (const QString &evil :
         {m_dir.filePath("evil.txt"), m_dir.filePath("tmp/evil.txt"), m_dir.filePath("tmp/inner/evil.txt")})
        QVERIFY2(!QFile::exists(evil), qPrintable(evil));
    if (unpacked != "folder") {
        QCOMPARE(download.unpacked, unpacked);
        // No folder at all also means that the one from an earlier row is gone, which no test code
        // removed.
        QCOMPARE(updateFolders(), QStringList());
        QVERIFY(!m_controller->canRunUpdater());
        QCOMPARE(m_controller->runUpdateApplication(), int(AppController::UpdaterNotStarted));
        return;
    }
    const QString folder = download.unpacked;
    QCOMPARE(QFileInfo(folder).path(), m_temp);
    // Exactly one folder, even when the row before has unpacked one too, so a new package replaces
    // the folder of the last.
    QCOMPARE(updateFolders(), QStringList{QFileInfo(folder).fileName()});
    QCOMPARE(m_controller->updateFolder(), folder);
    // Qt reports the rights of the current user in bits of their own, which repeat the owner's
    // here. With those masked out, what remains must be the three owner bits, with nothing for
    // group or others.
    QCOMPARE(QFileInfo(folder).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so the list is sorted before it is compared.
    found.sort();
    QCOMPARE(found, tree);
    QVERIFY(m_controller->canRunUpdater());
}

// A cancel right when the package is complete: no answer for it, and no
// folder stays behind.
void TestUpdateCheck::cancelWhileUnpacking()
{
    AppController::setUpdatePublicKey(m_key.publicKey());
    // With 50 files of 128 KiB, 6.25 MiB in all, there is enough to unpack for the cancel to fall
    // into unfinished work.
    QList<ZipEntry> entries{{"SpectrallUpdate", "#!/bin/sh\n", 0100755}};
    for (int i = 0; i < 50; ++i)
        entries.append({QStringLiteral("data/f%1.bin").arg(i), QByteArray(128 * 1024, char(i)), 0});
    // Sender and receiver are the same object, so the cancel runs directly within the signal of
    // the last file. The connection is kept and cut afterwards, because later tests use the same
    // controller.
    QMetaObject::Connection cancel =
        connect(m_controller, &AppController::finishDownload, m_controller, &AppController::cancelUnzip);
    const Download download = downloadPackage({{"c1.zip", entries, PackageFile::Good}});
    disconnect(cancel);
    QCOMPARE(download.results, QList<int>{1});
    // Gives work that was still running time to end and to clean up, so that a folder left behind
    // would be seen.
    QTest::qWait(300);
    QCOMPARE(download.unpacked, QString("<none>"));
    QCOMPARE(updateFolders(), QStringList());
    QVERIFY(!m_controller->canRunUpdater());
}

// Start-up removes the update folders earlier runs left, and nothing else.
void TestUpdateCheck::leftoversRemoved()
{
    QVERIFY(QDir(m_temp).mkpath("SpectrallUpdate-old1/data/deep"));
    QFile leftover(m_temp + "/SpectrallUpdate-old1/data/deep/f.bin");
    QVERIFY(leftover.open(QIODevice::WriteOnly));
    leftover.close();
    QVERIFY(QDir(m_temp).mkpath("SpectrallUpdate-old2"));
    QVERIFY(QDir(m_temp).mkpath("Unrelated"));
    QVERIFY(QDir(m_dir.path()).mkpath("linked"));
    QFile kept(m_dir.filePath("linked/keep.txt"));
    QVERIFY(kept.open(QIODevice::WriteOnly));
    kept.close();
    // The link has a matching name but leads to a folder outside. A removal that followed it would
    // delete keep.txt, which is checked below.
    QVERIFY(QFile::link(m_dir.filePath("linked"), m_temp + "/SpectrallUpdate-link"));
    QFile plain(m_temp + "/SpectrallUpdate-file");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    QSignalSpy deleted(m_controller, &AppController::finishDeleteUpdateFolder);
    // startDisplayMainwindow() can also start a version check. Switching that off leaves the
    // removal as the part under test.
    m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor()->setIsAutoCheckVersion(0);
    m_controller->startDisplayMainwindow();
    QTRY_COMPARE_WITH_TIMEOUT(deleted.count(), 1, 5000);
    // The two real folders are gone. The plain file and the link stay, although their names match.
    QCOMPARE(updateFolders(), (QStringList{"SpectrallUpdate-file", "SpectrallUpdate-link"}));
    QVERIFY(QFile::exists(m_dir.filePath("linked/keep.txt")));
    QVERIFY(QDir(m_temp).exists("Unrelated"));
    // Removes the link itself, not its target. Later tests count the entries in m_temp, so both
    // have to go.
    QFile::remove(m_temp + "/SpectrallUpdate-link");
    QFile::remove(m_temp + "/SpectrallUpdate-file");
}

// A start that fails is told, and the package stays ready.
void TestUpdateCheck::updaterThatDoesNotStart()
{
    AppController::setUpdatePublicKey(m_key.publicKey());
    const Download download =
        downloadPackage({{"n1.zip", {{"SpectrallUpdate", "#!/bin/sh\n", 0100755}}, PackageFile::Good}});
    QVERIFY(!download.unpacked.isEmpty() && download.unpacked != "<none>");
    QStringList started;
    // Stands in for the real start: it notes the program and the folder it is given and answers
    // false for "not started".
    AppController::setUpdaterStarter([&started](const QString &program, const QString &folder) {
        started << program << folder;
        return false;
    });
    QCOMPARE(m_controller->runUpdateApplication(), int(AppController::UpdaterNotStarted));
    // Taken out before the checks, because the function refers to the local list started, which is
    // gone once the test returns.
    AppController::setUpdaterStarter(nullptr);
    QCOMPARE(started, (QStringList{download.unpacked + "/SpectrallUpdate", download.unpacked}));
    QVERIFY(m_controller->canRunUpdater());
    QVERIFY(QFileInfo::exists(download.unpacked));

    // The key is what allows it: without one the same folder is not run.
    AppController::setUpdatePublicKey(QByteArray());
    QVERIFY(!m_controller->canRunUpdater());
    QCOMPARE(m_controller->runUpdateApplication(), int(AppController::UpdaterNotStarted));
}

// The updater of a verified package really starts, from its folder, and the
// program then leaves its event loop with code 12; the folder stays for the
// updater.
void TestUpdateCheck::updaterStartsAndLeaves()
{
    AppController::setUpdatePublicKey(m_key.publicKey());
    const QString marker = m_dir.filePath("updater-ran");
    // The script writes to a ".tmp" file and renames it when done. The marker thus appears with
    // its full content, and the test cannot read a half-written line.
    const QByteArray script = "#!/bin/sh\npwd > '" + marker.toUtf8() + ".tmp' && mv '" + marker.toUtf8() +
                              ".tmp' '" + marker.toUtf8() + "'\n";
    const Download download =
        downloadPackage({{"r1.zip", {{"SpectrallUpdate", script, 0100755}}, PackageFile::Good}});
    const QString folder = download.unpacked;
    QVERIFY(!folder.isEmpty() && folder != "<none>");
    // Called from the running event loop, as the updates window does.
    int started = -1;
    // Stands for the application's main loop. Telling the application to exit ends the event loops
    // running in its thread, so exec() returns the exit code.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [this, &started] { started = m_controller->runUpdateApplication(); });
    // A fallback: if the updater does not start, the loop ends with 0 after one second and the
    // comparison fails, instead of the test hanging.
    QTimer::singleShot(1000, &loop, [&loop] { loop.exit(0); });
    QCOMPARE(loop.exec(), 12);
    QCOMPARE(started, int(AppController::UpdaterStarted));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
    QFile ran(marker);
    QVERIFY(ran.open(QIODevice::ReadOnly));
    // The shell may print the folder with or without links resolved, so both sides are brought to
    // their canonical form.
    QCOMPARE(QFileInfo(QString::fromUtf8(ran.readAll().trimmed())).canonicalFilePath(),
             QFileInfo(folder).canonicalFilePath());
    QVERIFY(QFileInfo::exists(folder));
    QDir(folder).removeRecursively();
}

// Closing the program while the package is being unpacked waits a bounded
// time, also when the unpacking is stuck in the file system (here: in the
// open of a package file that a FIFO replaced after its check).
void TestUpdateCheck::closingWhileUnpackingIsBounded()
{
    AppController::setUpdatePublicKey(m_key.publicKey());
    const QList<ZipEntry> entries{{"SpectrallUpdate", "#!/bin/sh\n", 0100755}};
    QString stuck;
    // Acts on the first saved file and leaves the second alone, since stuck is no longer empty by
    // then. The swap happens while b2.zip is still to come, that is before the package is complete
    // and the unpacking begins.
    QMetaObject::Connection swap = connect(m_controller, &AppController::finishDownload, this,
                                           [&stuck](const QString &file, int result) {
                                               if (!stuck.isEmpty() || result != 1 || file.isEmpty())
                                                   return;
                                               stuck = file;
                                               // The FIFO takes the name of the archive. Opening a
                                               // FIFO for reading blocks until some process opens
                                               // it for writing, and here nobody does until the end
                                               // of the test.
                                               QFile::remove(file);
                                               ::mkfifo(QFile::encodeName(file).constData(), 0600);
                                           });
    const Download download = downloadPackage(
        {{"b1.zip", entries, PackageFile::Good}, {"b2.zip", {{"data/x", "x", 0}}, PackageFile::Good}});
    disconnect(swap);
    QCOMPARE(download.results, (QList<int>{1, 1}));
    QVERIFY(QFileInfo(stuck).exists() && !QFileInfo(stuck).isFile());
    // The unpacking hangs in that open, so the wait in downloadPackage() passes without an answer.
    QCOMPARE(download.unpacked, QString("<none>"));
    QCOMPARE(updateFolders().size(), 1); // the unpacking has begun

    QElapsedTimer closing;
    closing.start();
    expectFailureTrace(QStringLiteral("the update extraction did not end within"));
    // This is the closing that gets timed. It destroys the pointer's target, so m_controller is
    // cleared next and stays null until the fixture starts again.
    m_fixture->reset();
    m_controller = nullptr;
    const qint64 closedMs = closing.elapsed();

    // The stuck open ends (a writer comes and goes), and the program starts again.
    const int writer = ::open(QFile::encodeName(stuck).constData(), O_WRONLY | O_NONBLOCK);
    // With O_NONBLOCK the open fails at once if no reader is waiting, so the test itself cannot
    // block here. Opening and closing is enough: the waiting open returns and then finds an end of
    // file.
    if (writer >= 0)
        ::close(writer);
    // Checked after the stuck open has been released, so a failure here does not leave it hanging.
    QVERIFY2(closedMs < 10000, qPrintable(QString::number(closedMs)));
    // Lets the released work come to its end before its folder is removed.
    QTest::qWait(500);
    for (const QString &folder : updateFolders())
        QDir(m_temp + "/" + folder).removeRecursively();
    QFile::remove(stuck);
    // The next test needs a running controller again. init() then sets the static settings as
    // usual.
    m_controller = m_fixture->start();
}

// The class with Q_OBJECT is defined in this source and not in a header, so the code that moc
// generates has to be included after it.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
