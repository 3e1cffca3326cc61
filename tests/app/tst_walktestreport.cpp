/*
 * Drives the walk-test PDF export from a small QML object, as a window would, and checks what
 * comes back. One controller fixture and one temporary folder serve all rows. Each row turns a
 * path into a URL, lets the QML function convert it back and start the job, then waits for the
 * finish signal. The result that signal carries and the file on disk must agree, for a path that
 * can be written and for one that cannot.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "fixture_appcontroller.h"
#include "tests/support/expectedwarning.h"

// The walk-test report as the Walk Test window asks for it from QML: the
// chosen file's URL made a local path, and the grabbed image (a variant)
// handed with the walk-test flag to the PDF job, which writes one page and
// no picture file.
class TestWalkTestReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void printFromQml_data();
    void printFromQml();

private:
    AppControllerFixture *m_fixture = nullptr;
    QTemporaryDir m_out;
};

void TestWalkTestReport::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    QVERIFY(m_out.isValid());
}

void TestWalkTestReport::cleanupTestCase()
{
    delete m_fixture;
}

void TestWalkTestReport::printFromQml_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::newRow("plain") << "walk.pdf" << true;
    // In the URL text the # stands as %23, because a bare one would begin the fragment; the local
    // path must have it back as a plain #.
    QTest::newRow("escaped characters") << "a b#1.pdf" << true;
    QTest::newRow("missing folder") << "none/walk.pdf" << false;
}

void TestWalkTestReport::printFromQml()
{
    QFETCH(QString, name);
    QFETCH(bool, written);
    const QString path = m_out.filePath(name);
    const QString url = QUrl::fromLocalFile(path).toString();
    if (!written)
        expectFailureTrace(QStringLiteral("the walk-test PDF file could not be written: ") + path);

    QImage page(890, 760, QImage::Format_ARGB32_Premultiplied);
    page.fill(QColor("#3d474c"));
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("appController"), m_fixture->controller());
    engine.rootContext()->setContextProperty(QStringLiteral("reportImage"), QVariant::fromValue(page));
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\n"
                      "QtObject {\n"
                      "    function report(url) {\n"
                      "        var local = appController.convertUrlToLocalFile(url)\n"
                      "        appController.printPdf(reportImage, local, true)\n"
                      "        return local\n"
                      "    }\n"
                      "}\n",
                      QUrl());
    QScopedPointer<QObject> caller(component.create());
    QVERIFY2(caller, qPrintable(component.errorString()));

    // Connected before the call, so a finish signal sent while the QML function still runs is
    // counted too; the wait below only sees signals that arrive after it begins.
    QSignalSpy spy(m_fixture->controller(), &AppController::printPDFReportFinished);
    QVariant local;
    QVERIFY(QMetaObject::invokeMethod(caller.data(), "report", Q_RETURN_ARG(QVariant, local),
                                      Q_ARG(QVariant, url)));
    QCOMPARE(local.toString(), path);
    QVERIFY(spy.count() > 0 || spy.wait(10000));
    QCOMPARE(spy.first().first().toBool(), written);
    QCOMPARE(QFile::exists(path), written);
    if (written) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
        // The lookahead leaves out "/Type /Pages", the page tree node, so only real page objects
        // count.
        QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
    }
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("imgTemp.png"))));
}

QTEST_MAIN(TestWalkTestReport)
#include "tst_walktestreport.moc"
