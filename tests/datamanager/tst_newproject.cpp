// The project as a whole: a new project (what is emptied, what stays, the
// forgotten units really go), the two copies of the project properties, the
// remembered folder of the file dialogs and the history tag forwarder.

#include "common/constants.h"
#include "datamanager/datamanager.h"
#include "fixture_datamanager.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "model/pagelist.h"
#include "model/taglist.h"
#include "storage/projectproperties.h"

#include <QPointer>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

// Drives DataManager through its project-wide operations and reads the outcome back through the
// manager's own getters. init() and cleanup() bracket each case, so every case gets a new fixture
// and a new manager and no stored row carries over to the next. The cases change the model, the
// project properties or the stored folder, trigger one operation and compare. PATH_OF_PROJECT_FILE
// is a global that outlives the manager, which is why cleanup() puts it back.
class TestNewProject : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newProjectEmptiesTheModel();
    void newProjectReleasesUnits();
    void projectProperties();
    void remembersFolder();
    void historyTagsOutOfRange();
    void walkTestExportCheck();

private:
    // Declared before the manager: members are destroyed in reverse order, so the manager goes
    // first even without cleanup().
    std::unique_ptr<DataManagerFixture> m_fixture;
    std::unique_ptr<DataManager> m_manager;
};

void TestNewProject::init()
{
    // Each case its own data directory: the folder table starts empty.
    m_fixture = std::make_unique<DataManagerFixture>();
    // A failed check returns before the manager is built; QtTest then skips the case, so no case
    // runs with a null m_manager.
    QVERIFY(m_fixture->isValid());
    m_manager = std::make_unique<DataManager>();
}

void TestNewProject::cleanup()
{
    // The manager goes while the fixture it was built on still exists; the other order would pull
    // the data directory away from under it.
    m_manager.reset();
    m_fixture.reset();
    PATH_OF_PROJECT_FILE = QStringLiteral("C:/");
}

void TestNewProject::newProjectEmptiesTheModel()
{
    auto *unit = new Device();
    unit->setId(1);
    m_manager->deviceList()->addDevice(unit);
    QVERIFY(m_manager->addPage(QStringLiteral("Second")));
    QVERIFY(m_manager->tagList()->addTag(QStringLiteral("Stage"), QStringLiteral("#ff0000")));
    // Switched off so that the true expected after newProject() can only come from the reset.
    m_manager->deviceList()->setAndFilterTags(false);
    m_manager->projectProperties()->setProjectname(QStringLiteral("Old"));
    m_manager->addWalkTestReceiverToList(12);
    // Fixes the count before the reset; the same count at the end then means kept.
    QCOMPARE(m_manager->walkTestResults().size(), 1);
    g_CurrentProjectFile = QStringLiteral("/tmp/old.splproj");

    m_manager->newProject();

    QCOMPARE(m_manager->deviceList()->count(), 0);
    QCOMPARE(m_manager->channelList()->getNumberOfChannel(), 0);
    QCOMPARE(m_manager->tagList()->count(), 0);
    QVERIFY(m_manager->deviceList()->andFilterTags());
    QVERIFY(m_manager->getAndFilterTagsMonitorWindow());
    // Compared with a default-constructed object, so the check follows whatever name the class
    // starts with.
    QCOMPARE(m_manager->projectProperties()->projectname(), ProjectProperties().projectname());
    QCOMPARE(g_CurrentProjectFile, QString());
    // The project never ends up without a page: "Second" is gone, and one page with id 1 is there
    // and is the current one.
    QCOMPARE(m_manager->pageList().size(), 1);
    QCOMPARE(m_manager->pageList().first()->id(), 1);
    QCOMPARE(m_manager->pageList().first()->pageName(), QStringLiteral("Monitor 01"));
    QCOMPARE(m_manager->currentMonitorPageId(), 1);
    QCOMPARE(m_manager->getBgImgOfMonitor(), QString());
    QVERIFY(!m_manager->getBgColorOfMonitor());
    // The walk tests are kept.
    QCOMPARE(m_manager->walkTestResults().size(), 1);
}

void TestNewProject::newProjectReleasesUnits()
{
    auto *unit = new Device();
    unit->setId(1);
    unit->setMatchedStatus(true);
    auto *channel = new Channel(unit);
    channel->setId(1);
    channel->setRx(QStringLiteral("1"));
    unit->addChannel(channel);
    m_manager->deviceList()->addDevice(unit);
    // Has no parent, unlike the unit's own channel above, so destroying the unit would not take it
    // along as a child. Its release is therefore checked separately.
    auto *listed = new Channel();
    listed->setRx(QStringLiteral("1"));
    listed->setDeviceID(1);
    listed->setDevice(unit);
    QVERIFY(m_manager->channelList()->setChannelList({listed}));
    m_manager->selectRxDeviceForUserScan();
    m_manager->selectRxDevice();
    // QPointer turns null when its object is destroyed, which a raw pointer cannot show.
    QPointer<Device> unitAlive(unit);
    QPointer<Channel> listedAlive(listed);

    m_manager->newProject();
    // Nothing of the data manager offers them any more.
    QCOMPARE(m_manager->getDeviceSelectRxForUserScan().toString(), QString());
    QCOMPARE(m_manager->getDeviceSelectRxForWalkTest().toString(), QString());
    // Objects given to deleteLater() are destroyed only when their DeferredDelete event is
    // delivered. No event loop runs between newProject() and the checks, so the events are
    // delivered by hand, for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(unitAlive.isNull());
    QVERIFY(listedAlive.isNull());
}

void TestNewProject::projectProperties()
{
    ProjectProperties source;
    source.setProjectname(QStringLiteral("Gala"));
    source.setNotes(QStringLiteral("Hall B"));
    m_manager->setProjectProperties(&source);
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Gala"));
    QCOMPARE(m_manager->projectPropertiesRunning()->notes(), QStringLiteral("Hall B"));

    // Edits of the running copy reach the saved one only when saved.
    m_manager->projectPropertiesRunning()->setProjectname(QStringLiteral("Edited"));
    // Throws the edit away by taking the saved values again; a second call in a row must change
    // nothing further.
    m_manager->projectpropertiesRunningInitial();
    m_manager->projectpropertiesRunningInitial();
    QCOMPARE(m_manager->projectPropertiesRunning()->projectname(), QStringLiteral("Gala"));
    m_manager->projectPropertiesRunning()->setProjectname(QStringLiteral("Edited"));
    m_manager->saveProjectProperties();
    QCOMPARE(m_manager->projectProperties()->projectname(), QStringLiteral("Edited"));
}

void TestNewProject::remembersFolder()
{
    // Nothing stored: the dialogs start in the documents folder, not at a drive letter.
    m_manager->queryPathFileOpenOrSave();
    // The default ends in a slash, while a saved folder comes back exactly as it was passed in.
    QCOMPARE(PATH_OF_PROJECT_FILE,
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    m_manager->savePathOfFiles(QStringLiteral("/srv/shows"));
    // The second save must replace the first, so that only this folder is found after the restart.
    m_manager->savePathOfFiles(QStringLiteral("/srv/tours"));

    // The next start reads the one row written.
    m_manager.reset();
    // Overwrites the value left in memory, so the folder compared below has to come from storage.
    PATH_OF_PROJECT_FILE = QStringLiteral("C:/");
    m_manager = std::make_unique<DataManager>();
    m_manager->queryPathFileOpenOrSave();
    QCOMPARE(PATH_OF_PROJECT_FILE, QStringLiteral("/srv/tours"));
}

void TestNewProject::historyTagsOutOfRange()
{
    QVERIFY(m_manager->tagList()->addTag(QStringLiteral("Stage"), QStringLiteral("#ff0000")));
    // Index 5 lies beyond the history of a new manager. The call still returns true and leaves the
    // tag list empty instead of keeping "Stage".
    QVERIFY(m_manager->updateTagListFromHistory(5));
    QCOMPARE(m_manager->tagList()->count(), 0);
    QVERIFY(m_manager->updateTagListFromHistory(-1));
}

void TestNewProject::walkTestExportCheck()
{
    QVERIFY(!m_manager->isCheckToExportWalkTestList());
    m_manager->addWalkTestReceiverToList(5);
    QVERIFY(!m_manager->isCheckToExportWalkTestList());
    // A listed receiver alone does not allow the export; the check turns true only after this
    // call.
    m_manager->clearAllSelectedItemInList(0);
    QVERIFY(m_manager->isCheckToExportWalkTestList());
}

QTEST_MAIN(TestNewProject)
#include "tst_newproject.moc"
