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
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

namespace {
// A local HTTPS server on 127.0.0.1: each request answers with the files
// "status", "body" and "delay" of its folder as they are at that moment.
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
            name = 'files/' + os.path.basename(self.path)
            time.sleep(float(part(name + '.delay', b'0')))
            body = part(name, b'')
            status = int(part(name + '.status', b'200'))
        else:
            time.sleep(float(part('delay', b'0')))
            body = part('body', b'')
            status = int(part('status', b'200'))
        self.send_response(status)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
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

// The version check against a local update service.
class TestUpdateCheck : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void noHostNoTraffic();
    void versionAnswers_data();
    void versionAnswers();
    void untrustedCertificateFails();
    void timeoutAndCancel();
    void downloads_data();
    void downloads();
    void userCancelGoesOn();
    void packageEnd_data();
    void packageEnd();
    void updaterNotRun();
    void tokenRequest();
    void autoCheck();

private:
    void setAnswer(int status, const QByteArray &body, double delay = 0);
    bool waitForAnswer(QSignalSpy &latest, QSignalSpy &notLatest);

    QByteArray m_home;
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_host;
    QList<QSslCertificate> m_cert;
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
};

void TestUpdateCheck::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const int made = QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days",
                                                   "2", "-keyout", m_dir.filePath("key.pem"), "-out",
                                                   m_dir.filePath("cert.pem"), "-subj", "/CN=127.0.0.1",
                                                   "-addext", "subjectAltName=IP:127.0.0.1"});
    if (made != 0)
        QSKIP("openssl is not available");
    m_cert = QSslCertificate::fromPath(m_dir.filePath("cert.pem"));
    QCOMPARE(m_cert.size(), 1);
    m_server.start("python3", {"-c", ServerScript, m_dir.path()});
    QVERIFY(m_server.waitForStarted(5000));
    QVERIFY(m_server.waitForReadyRead(10000));
    const int port = m_server.readLine().trimmed().toInt();
    QVERIFY(port > 0);
    m_host = QStringLiteral("127.0.0.1:%1").arg(port);
    m_home = qgetenv("HOME");
    qputenv("HOME", m_dir.path().toLocal8Bit());
    QVERIFY(QDir(m_dir.path()).mkpath("files"));
    QVERIFY(QDir(m_dir.path()).mkpath("Downloads"));
    QVERIFY(QDir(m_dir.path()).mkpath("save"));
    m_fixture = new AppControllerFixture();
    m_controller = m_fixture->start();
}

void TestUpdateCheck::cleanupTestCase()
{
    AppController::setUpdateHost(QString());
    AppController::setUpdateTimeoutMs(0);
    delete m_fixture;
    m_server.kill();
    m_server.waitForFinished(3000);
    qputenv("HOME", m_home);
}

void TestUpdateCheck::init()
{
    // Trust the local server's certificate (test set-up only).
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setCaCertificates(QSslConfiguration::systemCaCertificates() + m_cert);
    QSslConfiguration::setDefaultConfiguration(config);
    AppController::setUpdateHost(m_host);
    AppController::setUpdateTimeoutMs(0);
    QFile::remove(m_dir.filePath("seen"));
}

void TestUpdateCheck::setAnswer(int status, const QByteArray &body, double delay)
{
    const QList<QPair<QString, QByteArray>> parts = {
        {"status", QByteArray::number(status)}, {"body", body}, {"delay", QByteArray::number(delay)}};
    for (const auto &part : parts) {
        QFile file(m_dir.filePath(part.first));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(part.second);
    }
}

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
    setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})");
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->startCheckLatestVersion();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    QVERIFY(m_controller->lastVersionCheckFailed());
    QVERIFY(!QFile::exists(m_dir.filePath("seen")));
}

void TestUpdateCheck::versionAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("failed");
    const QByteArray twoFiles =
        R"({"success":true,"data":{"version":"0.97.0","files":[{"name":"a.zip","size":10,"url":"https://h/a.zip","checksum":"x","modified":"m"},{"name":"b.zip","size":20,"url":"https://h/b.zip","checksum":"y","modified":"m"}]}})";
    QTest::newRow("same version") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.96.0","files":[]}})")
                                  << "" << 0 << false;
    QTest::newRow("newer with two files") << 200 << twoFiles << "0.97.0" << 2 << false;
    QTest::newRow("success false") << 200 << QByteArray(R"({"success":false})") << "" << 0 << true;
    QTest::newRow("invalid JSON") << 200 << QByteArray("{oops") << "" << 0 << true;
    QTest::newRow("server error") << 500 << QByteArray("{}") << "" << 0 << true;
    QTest::newRow("redirect not followed") << 302 << QByteArray() << "" << 0 << true;
    // Whole version parts: 1.100.0 is newer than 0.96.0 and 2.0.0 newer still.
    QTest::newRow("minor of 100") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.100.0","files":[]}})")
                                  << "0.100.0" << 0 << false;
}

void TestUpdateCheck::versionAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, newer);
    QFETCH(int, files);
    QFETCH(bool, failed);
    setAnswer(status, body);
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
        QCOMPARE(m_controller->updateFiles().at(1)->size, 20.0);
    }
    QFile seen(m_dir.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QCOMPARE(seen.readAll(), QByteArray("/api/applications/spltool-win-x86/versions/latest Bearer t\n"));
}

void TestUpdateCheck::untrustedCertificateFails()
{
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

void TestUpdateCheck::timeoutAndCancel()
{
    setAnswer(200, R"({"success":true,"data":{"version":"9.0.0","files":[]}})", 2.0);
    AppController::setUpdateTimeoutMs(300);
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    QElapsedTimer clock;
    clock.start();
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    QVERIFY(clock.elapsed() < 1800);

    AppController::setUpdateTimeoutMs(0);
    notLatest.clear();
    m_controller->requestVersionApiUpdateApp();
    QTest::qWait(100);
    clock.restart();
    m_controller->cancelCheckVersion();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(notLatest.count(), 1);
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(m_controller->lastVersionCheckFailed());
}

struct Served
{
    QString name;    // name in the version answer
    QByteArray body; // what the server sends
    int status;      // HTTP status of the file route
    qint64 size;     // size announced
    QByteArray sha;  // checksum announced (empty: the body's)
    QString urlForm; // "%1" is the server's host
};
Q_DECLARE_METATYPE(QList<Served>)

static QByteArray versionAnswer(const QList<Served> &files, const QString &host)
{
    QJsonArray list;
    for (const Served &f : files) {
        const QByteArray sha =
            f.sha.isEmpty() ? QCryptographicHash::hash(f.body, QCryptographicHash::Sha256).toHex() : f.sha;
        list.append(QJsonObject{{"name", f.name},
                                {"size", double(f.size)},
                                {"url", f.urlForm.arg(host)},
                                {"checksum", QString::fromLatin1(sha)},
                                {"modified", "2026-01-01"}});
    }
    const QJsonObject data{{"version", "0.97.0"}, {"files", list}};
    return QJsonDocument(QJsonObject{{"success", true}, {"data", data}}).toJson();
}

void TestUpdateCheck::downloads_data()
{
    QTest::addColumn<QList<Served>>("files");
    QTest::addColumn<QString>("saveFolder");
    QTest::addColumn<QList<int>>("results");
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
    QTest::newRow("redirect") << QList<Served>{{"e.zip", a, 302, a.size(), {}, ok + "e.zip"}} << "save"
                              << QList<int>{0};
    QTest::newRow("plain http refused")
        << QList<Served>{{"f.zip", a, 200, a.size(), {}, "http://%1/files/f.zip"}} << "save" << QList<int>{0};
    QTest::newRow("foreign host refused")
        << QList<Served>{{"g.zip", a, 200, a.size(), {}, "https://127.0.0.2:1/files/g.zip"}} << "save"
        << QList<int>{0};
    QTest::newRow("name reduced to its last item")
        << QList<Served>{{"../h.zip", a, 200, a.size(), {}, ok + "h.zip"}} << "save" << QList<int>{1};
    QTest::newRow("unsafe name refused")
        << QList<Served>{{"x y?.zip", a, 200, a.size(), {}, ok + "j.zip"}} << "save" << QList<int>{0};
    QTest::newRow("save folder unusable: Downloads")
        << QList<Served>{{"i.zip", a, 200, a.size(), {}, ok + "i.zip"}} << "missing" << QList<int>{1};
}

void TestUpdateCheck::downloads()
{
    QFETCH(QList<Served>, files);
    QFETCH(QString, saveFolder);
    QFETCH(QList<int>, results);
    for (const Served &f : files) {
        const QString served = m_dir.filePath("files/" + QFileInfo(f.urlForm).fileName());
        QFile body(served);
        QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
        body.write(f.body);
        body.close();
        QFile status(served + ".status");
        QVERIFY(status.open(QIODevice::WriteOnly | QIODevice::Truncate));
        status.write(QByteArray::number(f.status));
    }
    setAnswer(200, versionAnswer(files, m_host));
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(latest.count(), 1);

    PreferenceInfor *preferences =
        m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor();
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
            QCOMPARE(path, expectedFolder + "/" + QFileInfo(files.at(i).name).fileName());
            QFile saved(path);
            QVERIFY(saved.open(QIODevice::ReadOnly));
            QCOMPARE(saved.readAll(), files.at(i).body);
        } else {
            QCOMPARE(path, QString());
            QVERIFY(!QFile::exists(expectedFolder + "/" + QFileInfo(files.at(i).name).fileName()));
        }
    }
    QVERIFY(!QFile::exists(m_dir.filePath("h.zip")));
}

void TestUpdateCheck::userCancelGoesOn()
{
    const QByteArray a = "slow-file";
    const QByteArray b = "quick";
    for (const auto &f : {qMakePair(QString("slow.zip"), a), qMakePair(QString("quick.zip"), b)}) {
        QFile body(m_dir.filePath("files/" + f.first));
        QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
        body.write(f.second);
    }
    QFile delay(m_dir.filePath("files/slow.zip.delay"));
    QVERIFY(delay.open(QIODevice::WriteOnly | QIODevice::Truncate));
    delay.write("1.5");
    delay.close();
    const QString ok = "https://%1/files/";
    setAnswer(200, versionAnswer({{"slow.zip", a, 200, a.size(), {}, ok + "slow.zip"},
                                  {"quick.zip", b, 200, b.size(), {}, ok + "quick.zip"}},
                                 m_host));
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor()->setDirectorSaveKLVSPL(
        m_dir.filePath("save"));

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
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 10000);
    QCOMPARE(done.at(0).at(1).toInt(), 2);
    QCOMPARE(done.at(0).at(0).toString(), QString());
}

void TestUpdateCheck::packageEnd_data()
{
    QTest::addColumn<QList<Served>>("files");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<bool>("ready");
    const QString ok = "https://%1/files/";
    const QByteArray a = "package-a";
    const QByteArray b = "package-b";
    QTest::newRow("whole package") << QList<Served>{{"pa.zip", a, 200, a.size(), {}, ok + "pa.zip"},
                                                    {"pb.zip", b, 200, b.size(), {}, ok + "pb.zip"}}
                                   << QList<int>{1, 1} << true;
    QTest::newRow("first file bad") << QList<Served>{{"pc.zip", a, 200, a.size(), QByteArray(64, 'b'),
                                                      ok + "pc.zip"},
                                                     {"pd.zip", b, 200, b.size(), {}, ok + "pd.zip"}}
                                    << QList<int>{0, 1} << false;
    QTest::newRow("last file missing") << QList<Served>{{"pe.zip", a, 200, a.size(), {}, ok + "pe.zip"},
                                                        {"pf.zip", b, 404, b.size(), {}, ok + "pf.zip"}}
                                       << QList<int>{1, 0} << false;
    QTest::newRow("no files") << QList<Served>{} << QList<int>{0} << false;
}

// A package is reported ready (with its folder) once, after the last file,
// and only when every file arrived whole; an empty list is a failure.
void TestUpdateCheck::packageEnd()
{
    QFETCH(QList<Served>, files);
    QFETCH(QList<int>, results);
    QFETCH(bool, ready);
    for (const Served &f : files) {
        const QString served = m_dir.filePath("files/" + QFileInfo(f.urlForm).fileName());
        QFile body(served);
        QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
        body.write(f.body);
        body.close();
        QFile status(served + ".status");
        QVERIFY(status.open(QIODevice::WriteOnly | QIODevice::Truncate));
        status.write(QByteArray::number(f.status));
    }
    setAnswer(200, versionAnswer(files, m_host));
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(latest.count(), 1);
    QVERIFY(!m_controller->lastVersionCheckFailed());
    m_controller->getDataManager()->getDataBaseManager()->runningPreferenceInfor()->setDirectorSaveKLVSPL(
        m_dir.filePath("save"));

    QSignalSpy done(m_controller, &AppController::finishDownload);
    QSignalSpy unpacked(m_controller, &AppController::finishUnzipSignal);
    QList<int> order;
    connect(m_controller, &AppController::finishDownload, this, [&order] { order.append(1); });
    connect(m_controller, &AppController::finishUnzipSignal, this, [&order] { order.append(2); });
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), results.size(), 10000);
    QTest::qWait(100);
    disconnect(m_controller, &AppController::finishDownload, this, nullptr);
    disconnect(m_controller, &AppController::finishUnzipSignal, this, nullptr);
    for (int i = 0; i < results.size(); ++i)
        QCOMPARE(done.at(i).at(1).toInt(), results.at(i));
    QCOMPARE(unpacked.count(), ready ? 1 : 0);
    if (ready) {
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
    for (const auto &f : {qMakePair(QString("ua.zip"), a), qMakePair(QString("ub.zip"), b)}) {
        QFile body(m_dir.filePath("files/" + f.first));
        QVERIFY(body.open(QIODevice::WriteOnly | QIODevice::Truncate));
        body.write(f.second);
    }
    QFile delay(m_dir.filePath("files/ua.zip.delay"));
    QVERIFY(delay.open(QIODevice::WriteOnly | QIODevice::Truncate));
    delay.write("1.0");
    delay.close();
    const QString ok = "https://%1/files/";
    setAnswer(200, versionAnswer({{"ua.zip", a, 200, a.size(), {}, ok + "ua.zip"},
                                  {"ub.zip", b, 200, b.size(), {}, ok + "ub.zip"}},
                                 m_host));
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp();
    QVERIFY(waitForAnswer(latest, notLatest));
    QSignalSpy done(m_controller, &AppController::finishDownload);
    QSignalSpy unpacked(m_controller, &AppController::finishUnzipSignal);
    m_controller->startDownloadUpdater();
    QTest::qWait(300);
    // A second start while the first runs fails at once.
    m_controller->startDownloadUpdater();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 5000);
    QCOMPARE(done.at(0).at(1).toInt(), 0);
    m_controller->cancelUnzip();
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 2, 5000);
    QTest::qWait(1500);
    QCOMPARE(done.count(), 2);
    QCOMPARE(unpacked.count(), 0);
}

static QStringList s_messages;
static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    s_messages.append(message);
}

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
    m_controller->requestApiUpdateApp(QUrl("http://" + m_host + "/token"), "{}");
    m_controller->requestApiUpdateApp(QUrl("https://127.0.0.2:1/token"), "{}");
    QCOMPARE(notLatest.count(), 2);
    QVERIFY(!QFile::exists(m_dir.filePath("seen_post")));
    notLatest.clear();

    s_messages.clear();
    QtMessageHandler previous = qInstallMessageHandler(collect);
    m_controller->requestApiUpdateApp(QUrl("https://" + m_host + "/token"), R"({"user":"u"})");
    const bool answered = waitForAnswer(latest, notLatest);
    qInstallMessageHandler(previous);
    QVERIFY(answered);
    QFile post(m_dir.filePath("seen_post"));
    QVERIFY(post.open(QIODevice::ReadOnly));
    QCOMPARE(post.readAll(), QByteArray("12 {\"user\":\"u\"}\n"));
    QFile seen(m_dir.filePath("seen"));
    QVERIFY(seen.open(QIODevice::ReadOnly));
    QVERIFY(seen.readAll().contains("Bearer tok-secret-123"));
    QVERIFY(!s_messages.isEmpty());
    for (const QString &message : qAsConst(s_messages))
        QVERIFY2(!message.contains("tok-secret"), qPrintable(message));
}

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
    QTest::qWait(200);
    QCOMPARE(latest.count() + notLatest.count(), 0);

    preferences->setIsAutoCheckVersion(1);
    m_controller->startDisplayMainwindow();
    QVERIFY(waitForAnswer(latest, notLatest));
    QCOMPARE(latest.count(), 1);
    QCOMPARE(autoSpy.count(), 1);

    // Once the user has acted on the notice, a check raises no notice.
    m_controller->handleAutoUpdateAppVersion();
    latest.clear();
    m_controller->startCheckLatestVersion();
    QTRY_COMPARE_WITH_TIMEOUT(latest.count(), 1, 10000);
    QCOMPARE(autoSpy.count(), 1);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
