#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <QtTest>

#include "app/fileupdateapp.h"
#include "fixture_appcontroller.h"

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
        time.sleep(float(part('delay', b'0')))
        body = part('body', b'')
        self.send_response(int(part('status', b'200')))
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

private:
    void setAnswer(int status, const QByteArray &body, double delay = 0);
    bool waitForAnswer(QSignalSpy &latest, QSignalSpy &notLatest);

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
    m_fixture = new AppControllerFixture();
    m_controller = m_fixture->controller();
}

void TestUpdateCheck::cleanupTestCase()
{
    AppController::setUpdateHost(QString());
    AppController::setUpdateTimeoutMs(0);
    delete m_fixture;
    m_server.kill();
    m_server.waitForFinished(3000);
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
    QVERIFY(!QFile::exists(m_dir.filePath("seen")));
}

void TestUpdateCheck::versionAnswers_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("newer");
    QTest::addColumn<int>("files");
    const QByteArray twoFiles =
        R"({"success":true,"data":{"version":"0.97.0","files":[{"name":"a.zip","size":10,"url":"https://h/a.zip","checksum":"x","modified":"m"},{"name":"b.zip","size":20,"url":"https://h/b.zip","checksum":"y","modified":"m"}]}})";
    QTest::newRow("same version") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.96.0","files":[]}})")
                                  << "" << 0;
    QTest::newRow("newer with two files") << 200 << twoFiles << "0.97.0" << 2;
    QTest::newRow("success false") << 200 << QByteArray(R"({"success":false})") << "" << 0;
    QTest::newRow("invalid JSON") << 200 << QByteArray("{oops") << "" << 0;
    QTest::newRow("server error") << 500 << QByteArray("{}") << "" << 0;
    QTest::newRow("redirect not followed") << 302 << QByteArray() << "" << 0;
    // Whole version parts: 1.100.0 is newer than 0.96.0 and 2.0.0 newer still.
    QTest::newRow("minor of 100") << 200
                                  << QByteArray(R"({"success":true,"data":{"version":"0.100.0","files":[]}})")
                                  << "0.100.0" << 0;
}

void TestUpdateCheck::versionAnswers()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, newer);
    QFETCH(int, files);
    setAnswer(status, body);
    QSignalSpy latest(m_controller, &AppController::isLatestVersionSignal);
    QSignalSpy notLatest(m_controller, &AppController::isNotLatestVersionSignal);
    m_controller->requestVersionApiUpdateApp(QByteArray("Bearer t"));
    QVERIFY(waitForAnswer(latest, notLatest));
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
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
