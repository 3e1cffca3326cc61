/*
 * Works on the screens of one AppController, which the fixture starts once and all tests share.
 * The current tab therefore carries over from one test to the next, and each test that depends on
 * it selects its own tab first. The operations under test are stored as functions taking a
 * FrameBase, so a single test body can run any of them on whichever screen is current. Results are
 * compared with fixed defaults, or with what the data manager answers when asked directly.
 */
#include <QSignalSpy>
#include <QtTest>
#include <functional>

#include "app/devicelisttab.h"
#include "app/framebase.h"
#include "app/frequencycoordinationtab.h"
#include "app/monitortab.h"
#include "coordination/tvchannelsetting.h"
#include "datamanager/datamanager.h"
#include "fixture_appcontroller.h"
#include "model/tag.h"
#include "model/taglist.h"

using ScreenCall = std::function<QVariant(FrameBase *)>;
// Lets a QVariant hold the function type, which the test table needs for its call column.
Q_DECLARE_METATYPE(ScreenCall)

// The screen objects behind the tabs: what an operation answers on a tab that
// does not replace it, tab switching, the requests that always go to the
// monitor screen, and the tag operations shared by every tab.
class TestScreenDispatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void defaults_data();
    void defaults();
    void setCurrentTab_data();
    void setCurrentTab();
    void monitorRequestsOnOtherTabs_data();
    void monitorRequestsOnOtherTabs();
    void editTag();
    void projectPropertiesProperty();

private:
    AppControllerFixture *m_fixture = nullptr;
    // Comes from the fixture's start(); the tests use it and do not delete it.
    AppController *m_controller = nullptr;
};

// Qt Test runs this once before the other tests and leaves them out if a check here fails, so they
// can use the controller without testing the pointer.
void TestScreenDispatch::initTestCase()
{
    m_fixture = new AppControllerFixture();
    QVERIFY(m_fixture->isValid());
    m_controller = m_fixture->start();
    QVERIFY(m_controller->getDataManager());
}

void TestScreenDispatch::cleanupTestCase()
{
    delete m_fixture;
}

// Pairs each of the 18 operations with each of the 3 tabs and leaves out the pairs where the
// screen has its own version. 20 of the 54 pairs are marked as replaced, so 34 rows remain.
void TestScreenDispatch::defaults_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<ScreenCall>("call");
    // A QVariant column lets one table hold numbers, texts, lists and truth values; the type has
    // to fit as well as the value.
    QTest::addColumn<QVariant>("expected");
    const QVariant emptyText = QVariant(QString());
    struct Row
    {
        // Serves twice: as the key into replacedBy and as the first part of the row's name.
        const char *name;
        ScreenCall call;
        QVariant expected;
    };
    const QList<Row> rows = {
        {"deviceListCategory", [](FrameBase *s) { return s->deviceListCategory(true); }, emptyText},
        {"getIDOfNewDevice", [](FrameBase *s) { return QVariant(s->getIDOfNewDevice()); }, QVariant(-1)},
        {"deviceList", [](FrameBase *s) { return s->deviceList(); }, emptyText},
        {"channelList", [](FrameBase *s) { return s->channelList(); }, emptyText},
        {"changeMultiPoint", [](FrameBase *s) { return QVariant(s->changeMultiPoint(1, 1, 2, "Receiver")); },
         QVariant(1)},
        {"getNumberOfHistory", [](FrameBase *s) { return QVariant(s->getNumberOfHistory()); }, QVariant(0)},
        {"getPageList", [](FrameBase *s) { return s->getPageList(); }, emptyText},
        {"getListHistoryName", [](FrameBase *s) { return s->getListHistoryName(); }, emptyText},
        {"getTVFreqList", [](FrameBase *s) { return s->getTVFreqList("a", "b", "c", "d"); },
         QVariant(QVariantList())},
        {"getRevertStatus", [](FrameBase *s) { return QVariant(s->getRevertStatus(1)); }, QVariant(false)},
        {"addUserScanReceiver", [](FrameBase *s) { return QVariant(s->addUserScanReceiver()); },
         QVariant(true)},
        {"checkInfoGroupChannelOfDevices",
         [](FrameBase *s) { return QVariant(s->checkInfoGroupChannelOfDevices("1:")); }, QVariant(false)},
        {"getValueFrequencyOfGroupChannel",
         [](FrameBase *s) { return QVariant(s->getValueFrequencyOfGroupChannel(0, 0)); }, QVariant(-1.0)},
        {"getDeviceName", [](FrameBase *s) { return QVariant(s->getDeviceName(1)); }, QVariant(QString())},
        {"getMinChannelOfGroup", [](FrameBase *s) { return QVariant(s->getMinChannelOfGroup(0)); },
         QVariant(QStringLiteral("-1"))},
        {"getCountries", [](FrameBase *s) { return QVariant(s->getCountries("Asia")); },
         QVariant(QStringList())},
        {"getListModelProfile", [](FrameBase *s) { return QVariant(s->getListModelProfile().size()); },
         QVariant(0)},
        {"getCurrentTVChannelSetting",
         [](FrameBase *s) {
             // The default hands out a new object without a parent, so the caller has to delete
             // it. The lambda does that itself and passes on only whether type and parent were
             // right.
             QObject *setting = s->getCurrentTVChannelSetting();
             // Worked out before the delete, since the object cannot be asked afterwards.
             const bool fresh = qobject_cast<TVChannelSetting *>(setting) && !setting->parent();
             delete setting;
             return QVariant(fresh);
         },
         QVariant(true)},
    };
    // Which screens replace the operation: device list, coordination, monitor.
    const QHash<QString, QList<bool>> replacedBy = {
        {"deviceListCategory", {true, false, false}},
        {"getIDOfNewDevice", {true, false, false}},
        {"deviceList", {true, true, false}},
        {"channelList", {false, true, false}},
        {"changeMultiPoint", {true, true, false}},
        {"getNumberOfHistory", {false, true, false}},
        {"getPageList", {false, false, true}},
        {"getListHistoryName", {false, true, false}},
        {"getTVFreqList", {false, true, false}},
        {"getRevertStatus", {false, false, true}},
        {"addUserScanReceiver", {false, true, false}},
        {"checkInfoGroupChannelOfDevices", {true, false, false}},
        {"getValueFrequencyOfGroupChannel", {true, false, false}},
        {"getDeviceName", {true, false, false}},
        {"getMinChannelOfGroup", {true, false, false}},
        {"getCountries", {false, true, false}},
        {"getListModelProfile", {true, false, false}},
        {"getCurrentTVChannelSetting", {false, true, false}},
    };
    for (const Row &row : rows) {
        for (int tab = 0; tab < 3; ++tab) {
            // The place in the list is the tab number: deviceList is marked for tabs 0 and 1, so
            // only "deviceList on tab 2" is added. An operation without an entry gives an empty
            // list, whose value() is false, and is tested on all three tabs.
            if (!replacedBy.value(row.name).value(tab))
                QTest::addRow("%s on tab %d", row.name, tab) << tab << row.call << row.expected;
        }
    }
}

void TestScreenDispatch::defaults()
{
    QFETCH(int, tab);
    QFETCH(ScreenCall, call);
    // Has to come before the call, because currentTab() decides which screen object receives it.
    m_controller->setCurrentTab(tab);
    QTEST(call(m_controller->currentTab()), "expected");
}

// Each row names the tab to start from, so its result does not depend on the row before. The last
// two rows ask for numbers outside 0 to 2, which leave the screen as it was.
void TestScreenDispatch::setCurrentTab_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("current");
    QTest::newRow("device list") << 2 << 0 << 0;
    QTest::newRow("coordination") << 0 << 1 << 1;
    QTest::newRow("monitor") << 0 << 2 << 2;
    QTest::newRow("3 keeps coordination") << 1 << 3 << 1;
    QTest::newRow("-1 keeps monitor") << 2 << -1 << 2;
}

void TestScreenDispatch::setCurrentTab()
{
    QFETCH(int, before);
    QFETCH(int, tab);
    QFETCH(int, current);
    m_controller->setCurrentTab(before);
    // Created after the first switch, so that only the signal of the switch under test is counted.
    QSignalSpy changed(m_controller, &AppController::tabChanged);
    m_controller->setCurrentTab(tab);
    QCOMPARE(changed.count(), 1);
    // The signal carries the number asked for, even when no screen belongs to it: asking for 3 on
    // the coordination tab reports 3 while that screen stays current.
    QCOMPARE(changed.at(0).at(0).toInt(), tab);
    // In the order of the tab numbers, so the expected number can serve as the index.
    const QList<FrameBase *> screens = {m_controller->deviceListTab(),
                                        m_controller->frequencyCoordinationTab(), m_controller->monitorTab()};
    QCOMPARE(m_controller->currentTab(), screens.at(current));
}

void TestScreenDispatch::monitorRequestsOnOtherTabs_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("device list") << 0;
    QTest::newRow("coordination") << 1;
    QTest::newRow("monitor") << 2;
}

// Gives the controller a page of its own to ask about and compares the answers with the data
// manager's, whichever tab is current.
void TestScreenDispatch::monitorRequestsOnOtherTabs()
{
    QFETCH(int, tab);
    DataManager *dm = m_controller->getDataManager();
    QVERIFY(dm->addPage(QStringLiteral("Stage")));
    // Relies on the newest page having the highest ID.
    const int page = dm->getMaxIDOfPageList();
    m_controller->setCurrentTab(tab);

    // Compares the types of the answers, not their contents.
    QCOMPARE(m_controller->getGroup(page).userType(), dm->getGroup(page, false).userType());
    // An empty text is what a screen without its own page list answers, as defaults() shows. A
    // text here would mean that the request had gone to the current tab instead of the monitor
    // screen.
    QVERIFY(m_controller->getGroup(page).userType() != QMetaType::QString);
    QVERIFY(m_controller->getPageListChecked().userType() != QMetaType::QString);
    // Comes before the areas are read, so that both sides are compared after a layout for the same
    // 1920 by 1080 area.
    m_controller->calTemporaryPos(1920, 1080, page, true);
    QCOMPARE(m_controller->getPageAreaRealW(page), dm->getPageAreaRealW(page, false));
    QCOMPARE(m_controller->getPageAreaRealH(page, false), dm->getPageAreaRealH(page, false));
    // Takes the page away again, since the next row adds one with the same name to the same data
    // manager.
    dm->deletePage(page);
}

void TestScreenDispatch::editTag()
{
    m_controller->setCurrentTab(1);
    FrameBase *screen = m_controller->currentTab();
    // The tags are added through the screen but looked up in the data manager's list, which shows
    // that the screen works on that shared list.
    TagList *tags = m_controller->getDataManager()->tagList();
    QVERIFY(screen->addTagToTagList(QStringLiteral("Drums"), QStringLiteral("#ff0000")));
    QVERIFY(screen->addTagToTagList(QStringLiteral("Vocals"), QStringLiteral("#00ff00")));
    Tag *drums = tags->findTagByName(QStringLiteral("Drums"));
    Tag *vocals = tags->findTagByName(QStringLiteral("Vocals"));
    // The lookups must have found both tags before their members are used.
    QVERIFY(drums && vocals);

    // The name belongs to another tag, so the edit is refused as a whole: the colour sent along
    // with it must not be taken over either.
    QVERIFY(!screen->editTagOnTagList(vocals->tagID(), QStringLiteral("Drums"), QStringLiteral("#0000ff")));
    QCOMPARE(vocals->tagName(), QStringLiteral("Vocals"));
    QCOMPARE(vocals->tagColor(), QStringLiteral("#00ff00"));

    // A tag's own name is no clash, so a change of colour alone goes through.
    QVERIFY(screen->editTagOnTagList(drums->tagID(), QStringLiteral("Drums"), QStringLiteral("#123456")));
    QCOMPARE(drums->tagColor(), QStringLiteral("#123456"));
}

void TestScreenDispatch::projectPropertiesProperty()
{
    // Read by its name through the meta-object system, so a renamed property shows up here as a
    // null pointer and not as a compile error.
    QObject *properties = m_controller->property("ProjectPropertiesRunning").value<QObject *>();
    QVERIFY(properties);
    // The cast gives both sides the same type, which QCOMPARE needs.
    QCOMPARE(properties, static_cast<QObject *>(m_controller->getDataManager()->projectPropertiesRunning()));
}

QTEST_MAIN(TestScreenDispatch)
#include "tst_screendispatch.moc"
