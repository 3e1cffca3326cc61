/*
 * Feeds hand-built "monitor_window" sections to FileManager and checks which ones it accepts and
 * what pages, groups and tiles it makes of them. Small builders nest into one another, tile in
 * group in page in section, and each gives valid JSON that a test then changes in one place. All
 * tests go through one read helper, which wraps the section and passes on the outputs a test asks
 * for. The pages it delivers belong to the test, which deletes them. A single FileManager, created
 * under a temporary home, serves all tests.
 */
#include "filemanager.h"
#include "fixture_files.h"
#include "grouplist.h"
#include "monitorchannel.h"
#include "pagelist.h"

#include <QImage>
#include <QJsonArray>
#include <QUrl>
#include <QtTest>

#include <memory>

// The "monitor_window" reader.
class TestMonitorWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test.
    void initTestCase();

    void sectionValues_data();
    void sectionValues();
    void pagesAreRenumbered();
    void currentPageFollowsItsPage_data();
    void currentPageFollowsItsPage();
    void refusedTileFailsTheSection();
    void backgroundImage_data();
    void backgroundImage();

private:
    static QJsonObject tile();
    static QJsonObject group(int columns = 1, int rows = 1);
    static QJsonObject page(int id, const QString &name = QStringLiteral("Stage"));
    static QJsonObject section(const QJsonArray &pages);
    // The two optional outputs may be null; the pages are handed over in every case.
    bool read(const QJsonObject &monitorWindow, QList<PageList *> &pages, int *current = nullptr,
              QString *image = nullptr);

    // Declared before m_files and so destroyed after it: the file manager is gone before the home
    // it was created under.
    std::unique_ptr<FilesFixture::TemporaryHome> m_home;
    std::unique_ptr<FileManager> m_files;
};

void TestMonitorWindow::initTestCase()
{
    // The home comes first, so that the file manager is already created with the temporary home in
    // place.
    m_home = std::make_unique<FilesFixture::TemporaryHome>();
    m_files = std::make_unique<FileManager>();
}

// Uses the application's own conversion, so the tile has the keys the program itself writes and
// does not have to be kept in step by hand.
QJsonObject TestMonitorWindow::tile()
{
    MonitorChannel channel;
    channel.setModelName("KLV-Q7740");
    channel.setBandName("ZA1");
    channel.setDeviceID(3);
    channel.setRx("2");
    channel.setChannelName("Vox");
    channel.setFrequency(1000.125);
    return channel.convertMonitorChannelToJsonObject();
}

// The negative y position is deliberate: it has to come back as -5, neither refused nor moved to
// 0.
QJsonObject TestMonitorWindow::group(int columns, int rows)
{
    return QJsonObject{{"mon_pos", QJsonObject{{"pos_x", 40}, {"pos_y", -5}}},
                       {"mon_group", QJsonObject{{"num_col", columns},
                                                 {"num_row", rows},
                                                 {"group_name", "Drums"},
                                                 {"group_color", "#123456"},
                                                 {"group_simple", 1}}},
                       {"mon_devices", QJsonArray{tile()}}};
}

// The page stores orientation 1 while the section around it stores 0, which lets a test tell which
// of the two has an effect.
QJsonObject TestMonitorWindow::page(int id, const QString &name)
{
    return QJsonObject{{"mon_page_id", id},
                       {"name", name},
                       {"selected", 1},
                       {"orientation", 1},
                       {"mon_device_list", QJsonArray{group()}}};
}

QJsonObject TestMonitorWindow::section(const QJsonArray &pages)
{
    return QJsonObject{{"bg_style", 1}, {"bg_color", 1}, {"orientation", 0}, {"mon_page_list", pages}};
}

bool TestMonitorWindow::read(const QJsonObject &monitorWindow, QList<PageList *> &pages, int *current,
                             QString *image)
{
    // -5 is a page number no test expects, so a reader that accepts a section without setting the
    // page is noticed.
    int currentPage = -5;
    QString bgImage;
    int style = -1;
    bool color = false;
    bool orientation = false;
    // Style, colour and orientation are taken only because the call needs them. The tests judge
    // these keys by whether the section is accepted.
    const bool ok = m_files->importMonitorWindowInfo(QJsonObject{{"monitor_window", monitorWindow}},
                                                     currentPage, bgImage, style, color, orientation, pages);
    if (current)
        *current = currentPage;
    if (image)
        *image = bgImage;
    return ok;
}

// The path is a small notation that the test resolves: "page/key" changes the page,
// "group/columns/rows" builds a group of that size, "groupname" and "groupcolor" change the group,
// and anything else is a key of the section itself.
void TestMonitorWindow::sectionValues_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("bg_style 2") << "bg_style" << QJsonValue(2) << true;
    QTest::newRow("bg_style 3") << "bg_style" << QJsonValue(3) << false;
    QTest::newRow("bg_color boolean") << "bg_color" << QJsonValue(true) << false;
    // Undefined stands for a key that is to be removed; null would be a value present in the file.
    QTest::newRow("no orientation") << "orientation" << QJsonValue(QJsonValue::Undefined) << false;
    QTest::newRow("bg_image_path number") << "bg_image_path" << QJsonValue(3) << false;
    QTest::newRow("page name of 30") << "page/name" << QJsonValue(QString(30, 'p')) << true;
    QTest::newRow("page name of 31") << "page/name" << QJsonValue(QString(31, 'p')) << false;
    QTest::newRow("page id 0") << "page/mon_page_id" << QJsonValue(0) << false;
    QTest::newRow("page selected 2") << "page/selected" << QJsonValue(2) << false;
    QTest::newRow("page without name") << "page/name" << QJsonValue(QJsonValue::Undefined) << false;
    // The size is in the path, so the value of the three size rows is not used. 0 by 0 is refused,
    // 0 by 1 passes, and 256 columns are too many.
    QTest::newRow("cols 0 rows 0") << "group/0/0" << QJsonValue() << false;
    QTest::newRow("cols 0 rows 1") << "group/0/1" << QJsonValue() << true;
    QTest::newRow("cols 256") << "group/256/1" << QJsonValue() << false;
    QTest::newRow("group name of 31") << "groupname" << QJsonValue(QString(31, 'g')) << false;
    QTest::newRow("empty colour") << "groupcolor" << QJsonValue("") << false;
}

void TestMonitorWindow::sectionValues()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(bool, accepted);

    QJsonObject pageObject = page(1);
    QJsonObject object = section({pageObject});
    const QStringList parts = path.split('/');
    if (parts.first() == "page") {
        if (value.isUndefined())
            pageObject.remove(parts.at(1));
        else
            pageObject.insert(parts.at(1), value);
        // The section holds a copy of the page made before the change, so the list has to be
        // written again or the reader would see the old page.
        object.insert("mon_page_list", QJsonArray{pageObject});
    } else if (parts.first() == "group" || path.startsWith("group")) {
        // "group/0/1" splits into three parts and gives group(0, 1). "groupname" and "groupcolor"
        // have a single part and start from the default group.
        QJsonObject g = parts.first() == "group" ? group(parts.at(1).toInt(), parts.at(2).toInt()) : group();
        if (path == "groupname")
            g = FilesFixture::withValue(g, "mon_group/group_name", value);
        else if (path == "groupcolor")
            g = FilesFixture::withValue(g, "mon_group/group_color", value);
        pageObject.insert("mon_device_list", QJsonArray{g});
        object.insert("mon_page_list", QJsonArray{pageObject});
    } else if (value.isUndefined()) {
        object.remove(path);
    } else {
        object.insert(path, value);
    }
    QList<PageList *> pages;
    QCOMPARE(read(object, pages), accepted);
    if (accepted)
        QCOMPARE(pages.size(), 1);
    qDeleteAll(pages);
}

// Stored page ids are replaced by the position in the list, without sorting: 7 and 3 become 1 and
// 2, and "First" stays in front.
void TestMonitorWindow::pagesAreRenumbered()
{
    QList<PageList *> pages;
    QJsonObject object = section({page(7, "First"), page(3, "Second")});
    QVERIFY(read(object, pages));
    QCOMPARE(pages.size(), 2);
    QCOMPARE(pages.at(0)->id(), 1);
    QCOMPARE(pages.at(0)->pageName(), QString("First"));
    QCOMPARE(pages.at(1)->id(), 2);
    // False although the page object stores 1, so the page's own key does not decide its
    // orientation.
    QVERIFY(!pages.at(0)->orientation());
    const GroupList *g = pages.at(0)->getGroups().first();
    QCOMPARE(g->id(), 1);
    QCOMPARE(g->xPos(), 40);
    QCOMPARE(g->xTmpPos(), 40);
    QCOMPARE(g->yPos(), -5);
    QVERIFY(g->isSimple());
    QCOMPARE(g->groupName(), QString("Drums"));
    const MonitorChannel *t = g->getChannels().first();
    QCOMPARE(t->channelName(), QString("Vox"));
    QCOMPARE(t->frequency(), 1000.125);
    QCOMPARE(t->rx(), QString("2"));
    qDeleteAll(pages);

    object.remove("mon_page_list");
    // The list still holds the two pointers freed above. That it is empty afterwards shows that
    // the reader drops earlier entries instead of appending, and it must do so without touching
    // the objects.
    QVERIFY(read(object, pages));
    QVERIFY(pages.isEmpty());
}

// The pages are stored with ids 7 and 9 and renumbered to 1 and 2, and the current page has to
// move along: 9 becomes 2. Whatever names no page, including the text "9", falls back to 1 and
// does not fail the section.
void TestMonitorWindow::currentPageFollowsItsPage_data()
{
    QTest::addColumn<QJsonValue>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("second page keeps pointing at it") << QJsonValue(9) << 2;
    QTest::newRow("first page") << QJsonValue(7) << 1;
    QTest::newRow("no such page") << QJsonValue(4) << 1;
    QTest::newRow("negative") << QJsonValue(-3) << 1;
    QTest::newRow("text") << QJsonValue("9") << 1;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 1;
}

void TestMonitorWindow::currentPageFollowsItsPage()
{
    QFETCH(QJsonValue, stored);
    QFETCH(int, expected);
    QJsonObject object = section({page(7), page(9)});
    if (!stored.isUndefined())
        object.insert("currentPage", stored);
    QList<PageList *> pages;
    int current = 0;
    QVERIFY(read(object, pages, &current));
    QCOMPARE(current, expected);
    qDeleteAll(pages);
}

// The first tile is valid and the second is not. One refused tile is enough to refuse the whole
// section, so pages with silently missing tiles never reach the caller.
void TestMonitorWindow::refusedTileFailsTheSection()
{
    QJsonObject bad = tile();
    bad.insert("rx", 9);
    QJsonObject g = group();
    g.insert("mon_devices", QJsonArray{tile(), bad});
    QJsonObject p = page(1);
    p.insert("mon_device_list", QJsonArray{g});
    QList<PageList *> pages;
    QVERIFY(!read(section({p}), pages));
    qDeleteAll(pages);
}

// "LOCAL", "FILEURL", "TEXTPNG" and "PNGTXT" are placeholders. The test replaces them, as its
// temporary directory does not exist yet when the rows are made.
void TestMonitorWindow::backgroundImage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("kept");
    QTest::newRow("existing local file") << "LOCAL" << true;
    QTest::newRow("file URL of it") << "FILEURL" << true;
    QTest::newRow("missing local file") << "/nonexistent/bg.png" << false;
    QTest::newRow("relative path") << "bg.png" << false;
    QTest::newRow("http URL") << "http://127.0.0.1/bg.png" << false;
    QTest::newRow("smb URL") << "smb://server/share/bg.png" << false;
    QTest::newRow("file URL with host") << "file://server/share/bg.png" << false;
    QTest::newRow("UNC path") << "\\\\server\\share\\bg.png" << false;
    QTest::newRow("network slashes") << "//server/share/bg.png" << false;
    QTest::newRow("empty") << "" << false;
    // Only images: a system file, text named like an image, an image named like text.
    QTest::newRow("existing system file") << "/etc/passwd" << false;
    QTest::newRow("text named .png") << "TEXTPNG" << false;
    QTest::newRow("image named .txt") << "PNGTXT" << false;
}

void TestMonitorWindow::backgroundImage()
{
    QFETCH(QString, path);
    QFETCH(bool, kept);
    // A new directory for each row, removed with its files when the row ends.
    QTemporaryDir dir;
    const QString local = dir.filePath("bg.png");
    // A real picture is needed, because the rows tell images from other files by content as well
    // as by name.
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(local, "PNG"));
    if (path == "LOCAL") {
        path = local;
    } else if (path == "FILEURL") {
        path = QUrl::fromLocalFile(local).toString();
    } else if (path == "TEXTPNG") {
        path = dir.filePath("text.png");
        QVERIFY(FilesFixture::writeBytes(path, "root:x:0:0:root:/root:/bin/bash\n"));
    } else if (path == "PNGTXT") {
        path = dir.filePath("image.txt");
        // The format is named because QImage would otherwise derive it from the suffix, and .txt
        // stands for no image format.
        QVERIFY(picture.save(path, "PNG"));
    }

    // An empty page list is valid, so the image path is all that differs between the rows.
    QJsonObject object = section({});
    object.insert("bg_image_path", path);
    QList<PageList *> pages;
    QString image;
    // A path that is not kept does not fail the section; the image just comes back empty.
    QVERIFY(read(object, pages, nullptr, &image));
    // A file URL comes back as the plain local path, the same result as for the path itself.
    QCOMPARE(image, kept ? local : QString());
}

QTEST_GUILESS_MAIN(TestMonitorWindow)
#include "tst_monitorwindow.moc"
