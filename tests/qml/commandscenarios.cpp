#include "commandscenarios.h"

#include "app/appcontroller.h"
#include "commandrecorder.h"
#include "datamanager/datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QDir>
#include <QFile>
#include <QUrl>

#include <cstdio>
#include <memory>

namespace CommandScenarios {

namespace {

// Gives a command of the scenario; *ok turns false when one fails.
auto stepper(CommandRecorder *commands, const QString &scenario, bool *ok)
{
    return [commands, scenario, ok](const char *name, const QVariantList &arguments,
                                    const std::function<bool()> &done = {}) {
        *ok = commands->command(scenario, QString::fromLatin1(name), arguments, done) && *ok;
    };
}

} // namespace

// The Tags window's commands on the project's tags: names new, taken, taken
// apart from blanks at their ends, renames onto another's name and onto the
// tag's own, deletes, and an add to a full list. The list is empty again
// afterwards.
bool tags(AppController *controller, CommandRecorder *commands)
{
    const QString scenario = QStringLiteral("tags");
    const QString colour = QStringLiteral("#fab44b");
    controller->setCurrentTab(0);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    step("addTagToTagList", {QStringLiteral("Drums"), colour});
    step("addTagToTagList", {QStringLiteral("Drums"), colour});
    step("addTagToTagList", {QStringLiteral(" Drums"), colour});
    step("addTagToTagList", {QStringLiteral("Drums "), colour});
    step("addTagToTagList", {QStringLiteral(" Keys "), QStringLiteral("#00ff00")});
    step("editTagOnTagList", {2, QStringLiteral("Drums"), QStringLiteral("#00ff00")});
    step("editTagOnTagList", {2, QStringLiteral(" Drums "), QStringLiteral("#00ff00")});
    step("editTagOnTagList", {2, QStringLiteral("Keys "), QStringLiteral("#123456")});
    step("editTagOnTagList", {2, QStringLiteral("Horns"), QStringLiteral("#123456")});
    step("editTagOnTagList", {1, QStringLiteral("Horns"), colour});
    step("deleteTagOnTagList", {2});
    step("addTagToTagList", {QStringLiteral("Horns"), colour});
    step("deleteTagOnTagList", {1});
    step("deleteTagOnTagList", {2});
    // A full list: 100 tags, then one more. Each step is kept, so that the
    // recording can be given again in the same order.
    for (int i = 1; i <= 100; ++i)
        step("addTagToTagList", {QStringLiteral("T%1").arg(i), colour});
    step("addTagToTagList", {QStringLiteral("One more"), colour});
    step("addTagToTagList", {QStringLiteral("T7 "), colour});
    for (int i = 1; i <= 100; ++i)
        step("deleteTagOnTagList", {i});
    return ok;
}

// The Device List's commands on the site's units: the sorts of the list, of
// a unit's channels and of Unsynced Devices, and the unlink of a unit (last:
// the Wren goes back among the found devices).
bool deviceList(AppController *controller, CommandRecorder *commands, const RecordedSite &site)
{
    const QString scenario = QStringLiteral("device list");
    controller->setCurrentTab(0);
    // With units on the network the controller signals on its own now and then.
    commands->learnIdleSignals(2000);
    const QString category = controller->getTypeOfDeviceFromID(site.lark);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    step("requestSortDeviceOfCategory", {0, true, category});
    step("requestSortDeviceOfCategory", {0, false, category});
    step("sortChannelOfDeviceList", {site.lark, 0, true});
    step("sortDeviceOfCategoryUnmatchedDeviceDetected", {0, true, category});
    step("sortChannelOfUnmatchedDeviceDetected", {site.lark, 0, true});
    step("unmatchDevice", {site.wren});
    return ok;
}

namespace {

QString idsOf(int unit)
{
    return QString::number(unit) + QLatin1Char(':');
}

// No unit has a command left to answer.
std::function<bool()> unitsAnswered(AppController *controller)
{
    return [controller] {
        return controller->getDataManager()->pendingDeviceReplies() == 0;
    };
}

// The controller emitted the signal since this was made.
template <typename... Arguments>
std::function<bool()> emitted(AppController *controller, void (AppController::*signal)(Arguments...))
{
    auto seen = std::make_shared<bool>(false);
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(controller, signal, controller, [seen, connection](Arguments...) {
        *seen = true;
        QObject::disconnect(*connection);
    });
    return [seen] {
        return *seen;
    };
}

} // namespace

bool unitWrites(AppController *controller, CommandRecorder *commands, const RecordedSite &site)
{
    const QString scenario = QStringLiteral("unit writes and the plan");
    controller->setCurrentTab(0);
    commands->learnIdleSignals(2000);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    // The Device Settings window of the Lark: opened, and Apply (the
    // controller writes the settings to the unit itself).
    const QString lark = idsOf(site.lark);
    step("collectionInfoDeviceSetting", {lark});
    step("applyDeviceSettingRequest", {lark, 0, -1, false, false, false, false}, unitsAnswered(controller));
    // The Frequency Coordination tab: a plan calculated, applied to the
    // channel list and deployed to the units. The site's exclusion spans the
    // whole range and would leave the plan no frequency: it is unticked in
    // the Exclusions window for the plan, and ticked again afterwards.
    controller->setCurrentTab(1);
    auto tickExclusions = [controller](bool ticked) {
        controller->exclusionListRunningInitial();
        controller->selectAllExclusions(ticked, false, false);
        controller->saveToExclusion(true);
    };
    tickExclusions(false);
    const int history = 0;
    controller->frequencyPlanRunningListInitial();
    controller->setIndexHistoryCalculateOfRunning(history);
    step("executeCalcExecCoordinationHistory", {false, history},
         emitted(controller, &AppController::frequencyPlanRunningChanged));
    step("updateChannelListFromFrequencyPlan", {history, 0});
    step("requestSendFrequencyToRealDevice", {},
         emitted(controller, &AppController::sendFrequencyToRealDeviceResultSignal));
    tickExclusions(true);
    controller->setCurrentTab(0);
    return ok;
}

bool scanAndWalk(AppController *controller, CommandRecorder *commands, const RecordedSite &site)
{
    const QString scenario = QStringLiteral("scan and walk");
    controller->setCurrentTab(1);
    commands->learnIdleSignals(1000);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    DataManager *dm = controller->getDataManager();
    // The RF Scan window with the Lark's first channel chosen in its Sel RX:
    // Start, and Stop.
    controller->selectRxDeviceForUserScan();
    controller->storeTempRxDeviceForUserScan();
    controller->selectChannelForUserScan(0, 0, true, 0);
    if (!controller->addUserScanReceiver()) {
        std::fprintf(stderr, "controllerrecorder: no receiver for the RF scan\n");
        return false;
    }
    step("startScanUserScan", {false}, emitted(controller, &AppController::userScanStarted));
    step("stopScanUserScan", {}, unitsAnswered(controller));
    // The Walk Test window with the Lark's first channel chosen: Start, Stop.
    controller->setCurrentTab(0);
    Device *unit = dm->deviceList()->findDeviceById(site.lark);
    controller->selectRxDevice();
    controller->storeTempRxDeviceForWalkTest();
    if (unit && !unit->getChannels().isEmpty())
        unit->getChannels().first()->setSelectRx(true);
    controller->addWalkTestReceiver();
    step("startBodyWalkTesk", {}, unitsAnswered(controller));
    step("stopBodyWalkTesk", {}, unitsAnswered(controller));
    return ok;
}

bool scanStopped(AppController *controller, CommandRecorder *commands)
{
    const QString scenario = QStringLiteral("scan stopped mid-pass");
    controller->setCurrentTab(1);
    commands->learnIdleSignals(1000);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    // The Lark's second channel alone in the RF Scan window's Sel RX: its
    // sweep is slow (a point every few seconds), so the pass is still
    // running when Stop comes, right after a point.
    controller->selectRxDeviceForUserScan();
    controller->storeTempRxDeviceForUserScan();
    controller->selectChannelForUserScan(0, 0, false, 1);
    controller->selectChannelForUserScan(0, 1, true, 0);
    if (!controller->addUserScanReceiver()) {
        std::fprintf(stderr, "controllerrecorder: no receiver for the stopped RF scan\n");
        return false;
    }
    auto started = emitted(controller, &AppController::userScanStarted);
    auto point = emitted(controller, &AppController::userScanItemChanged);
    step("startScanUserScan", {false}, [started, point] { return started() && point(); });
    auto finished = emitted(controller, &AppController::userScanItemFinish);
    auto answered = unitsAnswered(controller);
    step("stopScanUserScan", {}, [finished, answered] { return finished() && answered(); });
    controller->selectChannelForUserScan(0, 1, false, 1);
    controller->selectChannelForUserScan(0, 0, true, 0);
    controller->addUserScanReceiver();
    controller->setCurrentTab(0);
    return ok;
}

bool files(AppController *controller, CommandRecorder *commands, const RecordedSite &site,
           const QString &folder)
{
    const QString scenario = QStringLiteral("files");
    controller->setCurrentTab(0);
    commands->learnIdleSignals(1000);
    commands->setFilesFolder(folder);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    const QDir dir(folder);
    auto path = [&dir](const char *name) {
        return dir.filePath(QString::fromLatin1(name));
    };
    auto url = [&path](const char *name) {
        return QUrl::fromLocalFile(path(name)).toString();
    };
    auto fileDone = [controller] {
        return !controller->isProjectFileBusy();
    };
    {
        QFile damaged(path("damaged.splproj"));
        damaged.open(QIODevice::WriteOnly);
        damaged.write("{\"project\": [1, 2");
        QFile damagedList(path("damaged.json"));
        damagedList.open(QIODevice::WriteOnly);
        damagedList.write("not a list");
    }
    // Save As, then Save, of the site's project.
    step("exportProject", {path("Site.splproj"), true}, fileDone);
    step("saveProject", {}, fileDone);
    // The exclusions and inclusions of the Frequency Coordination tab.
    controller->setCurrentTab(1);
    step("exportOfExclusion", {url("exclusions.json")});
    step("importOfExclusion", {url("exclusions.json")});
    step("importOfExclusion", {url("damaged.json")});
    controller->inclusionListRunningInitial();
    step("exportOfInclusion", {url("inclusions.json")});
    step("importOfInclusion", {url("inclusions.json")});
    step("importOfInclusion", {url("missing.json")});
    // The RF Scan window's list of the last scan.
    step("exportUserScanRunning", {url("scan.json")});
    step("importUserScanRunning", {url("scan.json")},
         emitted(controller, &AppController::userScanImportFinished));
    step("importUserScanRunning", {url("damaged.json")},
         emitted(controller, &AppController::userScanImportFinished));
    // The Device Settings window's group/channel table of the Lark.
    controller->setCurrentTab(0);
    step("collectionInfoDeviceSetting", {idsOf(site.lark)});
    step("exportGroupChannelToCSV", {url("groups.csv")});
    step("importGroupChannelFromCSV", {url("groups.csv"), false});
    step("importGroupChannelFromCSV", {url("damaged.json"), false});
    // The Device List's export and import (from the File menu): the
    // site's units again.
    step("exportDeviceList", {url("devices.json"), false});
    step("importDeviceListInfo", {url("devices.json")}, unitsAnswered(controller));
    step("importDeviceListInfo", {url("missing.json")});
    step("importDeviceListInfo", {url("damaged.json")});
    // The saved project opened, then opens refused: no such file, a damaged one.
    step("importProject", {url("Site.splproj")}, fileDone);
    step("importProject", {url("missing.splproj")}, fileDone);
    step("importProject", {url("damaged.splproj")}, fileDone);
    return ok;
}

} // namespace CommandScenarios
