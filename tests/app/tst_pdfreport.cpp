/*
 * Prints plain coloured images through the controller's printPdf and judges both the answer signal
 * and the file left on disk. A test sets up its spy, starts the report, waits for the answer in
 * waitForAnswer, and then counts the pages of the output with pageCount. The tests share one
 * controller and one output folder, so they keep to file names of their own. The last test deletes
 * the fixture and with it the controller, so a test placed after it would have nothing to print
 * with.
 */
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "app/printermanager.h"
#include "fixture_appcontroller.h"
#include "tests/support/expectedwarning.h"

// PDF reports: pages, blank pages, tall and narrow images, the walk-test form,
// the answer to every call and the temporary image beside the output.
class TestPdfReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pages_data();
    void pages();
    void walkTest_data();
    void walkTest();
    void specialTargetsAreLeftAlone_data();
    void specialTargetsAreLeftAlone();
    void mismatchedFormAnswers();
    void pngNamesake_data();
    void pngNamesake();
    void namesakeRemovedAfterJob();
    // Last: the controller goes.
    void controllerGoneFinishesTheReportFirst();

private:
    static int pageCount(const QString &path);
    bool waitForAnswer(QSignalSpy &spy);

    // Owned here. The last test deletes it early and sets it to null, which makes the delete in
    // cleanupTestCase harmless.
    AppControllerFixture *m_fixture = nullptr;
    AppController *m_controller = nullptr;
    QTemporaryDir m_out;
};

void TestPdfReport::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    QVERIFY(m_out.isValid());
    m_controller = m_fixture->controller();
}

void TestPdfReport::cleanupTestCase()
{
    delete m_fixture;
}

// Counts page objects by searching the raw bytes instead of parsing the PDF, so it depends on the
// page objects standing uncompressed in the file. Returns -1 when the file cannot be opened, which
// is what the rows expect where no report may be left behind.
int TestPdfReport::pageCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.readAll();
    // Latin-1 turns each byte into exactly one character, so binary streams cannot upset the
    // conversion, and the explicit size carries it past NUL bytes.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());
    // The lookahead leaves out the page tree: "/Type /Page" counts, "/Type /Pages" does not.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    int count = 0;
    auto it = page.globalMatch(text);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

// The count is looked at first because the answer may have arrived during printPdf itself; wait()
// only notices a signal emitted after it is called and would then run into its 10 seconds.
bool TestPdfReport::waitForAnswer(QSignalSpy &spy)
{
    return spy.count() > 0 || spy.wait(10000);
}

static QImage filled(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

void TestPdfReport::pages_data()
{
    QTest::addColumn<QVariantList>("images");
    QTest::addColumn<int>("numberOfPage");
    QTest::addColumn<bool>("missingFolder");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("trace"); // the failure traced; empty: none
    // 794 by 1123 has the proportion of an A4 sheet, 210 to 297, so this image fills a page
    // without overhang.
    const QVariant a4 = QVariant::fromValue(filled(794, 1123));
    QTest::newRow("three A4 pages") << QVariantList{a4, a4, a4} << 3 << false << true << 3 << "";
    QTest::newRow("five images, three pages")
        << QVariantList{a4, a4, a4, a4, a4} << 3 << false << true << 3 << "";
    // A page without its rendered image: no report is written.
    QTest::newRow("null page 2") << QVariantList{a4, QVariant(), a4} << 3 << false << false << -1
                                 << "no report written: page 2 has no image";
    // An invalid variant, a default QImage and a QImage of size 0 by 0 all have to count as a
    // missing image. The trace numbers pages from 1, so the entry at index 0 is page 1.
    QTest::newRow("empty image on page 1")
        << QVariantList{QVariant::fromValue(QImage()), a4, a4} << 3 << false << false << -1
        << "no report written: page 1 has no image";
    QTest::newRow("zero-sized image on page 3")
        << QVariantList{a4, a4, QVariant::fromValue(QImage(0, 0, QImage::Format_ARGB32))} << 3 << false
        << false << -1 << "no report written: page 3 has no image";
    QTest::newRow("narrower than the page")
        << QVariantList{QVariant::fromValue(filled(100, 80))} << 1 << false << true << 1 << "";
    // Each page image is one sheet, however tall: the report keeps its page count.
    QTest::newRow("taller than the page fits one sheet")
        << QVariantList{QVariant::fromValue(filled(794, 3000))} << 1 << false << true << 1 << "";
    // At 1600 pixels wide an A4 sheet is about 2263 pixels high, so each image is some 37 rows too
    // tall. If the overhang were carried over to a further sheet, the two images would give four
    // pages instead of two.
    QTest::newRow("report pages, a little taller than A4")
        << QVariantList{QVariant::fromValue(filled(1600, 2300)), QVariant::fromValue(filled(1600, 2300))} << 2
        << false << true << 2 << "";
    // Too few images is a refusal, while surplus ones are ignored: five images for three pages
    // above still make a report of three.
    QTest::newRow("fewer images than pages")
        << QVariantList{a4} << 3 << false << false << -1 << "no report written: 3 pages, 1 images";
    QTest::newRow("no page") << QVariantList{} << 0 << false << false << -1
                             << "no report written: 0 pages, 0 images";
    QTest::newRow("missing folder") << QVariantList{a4} << 1 << true << false << -1
                                    << "the PDF file could not be written: ";
}

void TestPdfReport::pages()
{
    QFETCH(QVariantList, images);
    QFETCH(int, numberOfPage);
    QFETCH(bool, missingFolder);
    QFETCH(bool, result);
    QFETCH(int, pages);
    QFETCH(QString, trace);
    // The row's name becomes the file name, as in "null page 2.pdf". No row finds the output of
    // another, so a page count of -1 really means that this row left no readable file.
    const QString path = missingFolder
                             ? m_out.filePath("no/such/folder/report.pdf")
                             : m_out.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
    // Only the missing-folder trace ends in the path, which is not known while the table is built
    // and is therefore added here.
    if (!trace.isEmpty())
        expectFailureTrace(missingFolder ? trace + path : trace);
    QSignalSpy spy(m_controller, &AppController::printPDFReportFinished);
    m_controller->printPdf(images, path, false, numberOfPage);
    QVERIFY(waitForAnswer(spy));
    // More than one answer for a single report fails too; waitForAnswer alone would be content
    // with one or several.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toBool(), result);
    QCOMPARE(pageCount(path), pages);
}

void TestPdfReport::walkTest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("pages");
    QTest::newRow("written") << "walktest.pdf" << true << 1;
    QTest::newRow("missing folder") << "no/such/folder/walktest.pdf" << false << -1;
}

void TestPdfReport::walkTest()
{
    QFETCH(QString, name);
    QFETCH(bool, result);
    QFETCH(int, pages);
    const QString path = m_out.filePath(name);
    if (!result)
        expectFailureTrace(QStringLiteral("the walk-test PDF file could not be written: ") + path);
    QSignalSpy spy(m_controller, &AppController::printPDFReportFinished);
    // The walk-test form takes a single image instead of a list, with true as the third argument
    // and no number of pages.
    m_controller->printPdf(QVariant::fromValue(filled(3000, 2000)), path, true);
    QVERIFY(waitForAnswer(spy));
    QCOMPARE(spy.first().first().toBool(), result);
    QCOMPARE(pageCount(path), pages);
}

void TestPdfReport::specialTargetsAreLeftAlone_data()
{
    QTest::addColumn<bool>("linked"); // the name is a symbolic link to the node
    QTest::addColumn<bool>("walkTest");
    QTest::newRow("device node, walk test") << false << true;
    QTest::newRow("link to a device node, walk test") << true << true;
    QTest::newRow("link to a device node, pages") << true << false;
}

// A report named by a device node, or a link to one, is not written into the
// device: refused, and the node and the link stay as they were.
void TestPdfReport::specialTargetsAreLeftAlone()
{
    QFETCH(bool, linked);
    QFETCH(bool, walkTest);
    QTemporaryDir dir;
    // The node lives in the temporary folder, so a report that replaced or removed it would not
    // touch the system's own device.
    const QString node = dir.filePath("null");
    // The null device's numbers, on a node of the test's own.
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("no device node can be made here");
    const QString path = linked ? dir.filePath("report.pdf") : node;
    if (linked)
        QVERIFY(QFile::link(node, path));
    expectFailureTrace(QStringLiteral("not a plain file, no report written: ") + path);
    QSignalSpy spy(m_controller, &AppController::printPDFReportFinished);
    const QVariant image = QVariant::fromValue(filled(1200, 800));
    // The two kinds of report take their images in different forms, and the refusal has to hold
    // for both.
    if (walkTest)
        m_controller->printPdf(image, path, true);
    else
        m_controller->printPdf(QVariantList{image}, path, false, 1);
    QVERIFY(waitForAnswer(spy));
    QCOMPARE(spy.first().first().toBool(), false);
    struct stat status;
    // lstat does not follow links, so it describes whatever stands at the node's own name. A plain
    // file or a link put in its place would fail the checks on type and device number.
    QCOMPARE(::lstat(QFile::encodeName(node).constData(), &status), 0);
    QVERIFY(S_ISCHR(status.st_mode));
    QCOMPARE(status.st_rdev, makedev(1, 3));
    if (linked)
        QCOMPARE(QFileInfo(path).symLinkTarget(), node);
}

void TestPdfReport::mismatchedFormAnswers()
{
    // Both traces are announced before either call. With true, printPdf expects a single image and
    // is given a list; with false, it expects a list and is given a single image.
    expectFailureTrace(QStringLiteral("a page list given for a walk-test report: nothing printed"));
    expectFailureTrace(QStringLiteral("a single image given for a page report: nothing printed"));
    QSignalSpy spy(m_controller, &AppController::printPDFReportFinished);
    m_controller->printPdf(QVariantList{QVariant::fromValue(filled(10, 10))}, m_out.filePath("m1.pdf"), true,
                           1);
    m_controller->printPdf(QVariant::fromValue(filled(10, 10)), m_out.filePath("m2.pdf"), false);
    // A refused call still has to answer, otherwise whoever waits for printPDFReportFinished would
    // wait without end. The first two answers must both be false.
    QTRY_COMPARE(spy.count(), 2);
    QVERIFY(!spy.at(0).first().toBool());
    QVERIFY(!spy.at(1).first().toBool());
    QVERIFY(!QFile::exists(m_out.filePath("m1.pdf")));
}

void TestPdfReport::pngNamesake_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("namesake");
    // These paths are only names: the function is called without a file behind them. An empty
    // namesake means that there is none to remove.
    QTest::newRow("lower case") << "/a/report.pdf"
                                << "/a/report.png";
    // The suffix is matched whatever its case, but the replacement is always lower case:
    // report.PDF gives report.png.
    QTest::newRow("upper case suffix") << "/a/report.PDF"
                                       << "/a/report.png";
    QTest::newRow("no pdf suffix") << "/a/report"
                                   << "";
    // Only the end of the name counts. Replacing the first ".pdf" found in the path would point
    // into another folder.
    QTest::newRow("pdf in a folder name") << "/a.pdf/report.txt"
                                          << "";
    QTest::newRow("pdf in a folder and the name") << "/x.pdf/report.pdf"
                                                  << "/x.pdf/report.png";
}

void TestPdfReport::pngNamesake()
{
    QFETCH(QString, output);
    QFETCH(QString, namesake);
    QCOMPARE(PrinterManager::pngNamesake(output), namesake);
}

void TestPdfReport::namesakeRemovedAfterJob()
{
    // By the rule tested in pngNamesake, Report.PDF has Report.png as its namesake, so the file
    // created here stands exactly where the temporary image would.
    const QString pdf = m_out.filePath("Report.PDF");
    const QString png = m_out.filePath("Report.png");
    QFile image(png);
    QVERIFY(image.open(QIODevice::WriteOnly));
    image.write("x");
    image.close();
    QSignalSpy spy(m_controller, &AppController::printPDFReportFinished);
    m_controller->printPdf(QVariantList{QVariant::fromValue(filled(794, 1123))}, pdf, false, 1);
    QVERIFY(waitForAnswer(spy));
    QVERIFY(spy.first().first().toBool());
    // The file held just the letter x, so it goes because of its name and not its content. No
    // further wait stands between the answer and this check.
    QVERIFY(!QFile::exists(png));
    QCOMPARE(pageCount(pdf), 1);
}

// A report still being written when the controller goes is finished first:
// the file is whole once the controller is gone.
void TestPdfReport::controllerGoneFinishesTheReportFirst()
{
    const QString path = m_out.filePath("at-exit.pdf");
    QVariantList images;
    for (int i = 0; i < 2; ++i)
        images.append(QVariant::fromValue(filled(3000, 2000)));
    // Nothing waits for an answer between this call and the delete, so the report may still be in
    // progress when the controller is destroyed.
    m_controller->printPdf(images, path, false, 2);
    delete m_fixture;
    // Without this, cleanupTestCase would delete the fixture a second time.
    m_fixture = nullptr;
    m_controller = nullptr;
    // No spy is used, since the sender of the signal is gone; the file itself has to prove that
    // the report was finished. A missing file would give -1.
    QCOMPARE(pageCount(path), 2);
}

QTEST_MAIN(TestPdfReport)
#include "tst_pdfreport.moc"
