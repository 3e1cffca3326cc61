#include "commandscenarios.h"

#include "app/appcontroller.h"
#include "commandrecorder.h"
#include "datamanager/datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QUrl>
#include <QVariant>

#include <cstdio>
#include <memory>

namespace CommandScenarios {

namespace {

auto stepper(CommandRecorder *commands, const QString &scenario, bool *ok)
{
    return [commands, scenario, ok](const char *name, const QVariantList &arguments,
                                    const std::function<bool()> &done = {}) {
        *ok = commands->command(scenario, QString::fromLatin1(name), arguments, done) && *ok;
    };
}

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

// The id of the last record of a list the controller answers (QObject
// records or maps with an "id").
int lastId(const QVariant &list)
{
    const QVariantList items = list.toList();
    if (items.isEmpty())
        return -1;
    const QVariant last = items.last();
    if (QObject *object = last.value<QObject *>())
        return object->property("id").toInt();
    return last.toMap().value(QStringLiteral("id"), -1).toInt();
}

// A property of the first record of a list the controller answers.
QVariant firstProperty(const QVariant &list, const char *name)
{
    const QVariantList items = list.toList();
    if (items.isEmpty())
        return QVariant();
    if (QObject *object = items.first().value<QObject *>())
        return object->property(name);
    return items.first().toMap().value(QString::fromLatin1(name));
}

// No unit has a command left to answer.
std::function<bool()> unitsAnswered(AppController *controller)
{
    return [controller] {
        return controller->getDataManager()->pendingDeviceReplies() == 0;
    };
}

} // namespace

bool screenSignals(AppController *controller, CommandRecorder *commands, const RecordedSite &site,
                   const QString &folder)
{
    Q_UNUSED(site)
    const QString scenario = QStringLiteral("screens' signalling calls");
    controller->setCurrentTab(0);
    commands->learnIdleSignals(1000);
    commands->setFilesFolder(folder);
    bool ok = true;
    auto step = stepper(commands, scenario, &ok);
    // The tabs, the tag filter's mode, Unsynced Devices' wait, the modes.
    step("setCurrentTab", {1});
    step("setCurrentTab", {2});
    step("setCurrentTab", {0});
    step("setAndFilterTags", {true});
    step("setAndFilterTags", {false});
    step("startWaitGetDataOnUDDScreen", {true});
    step("startWaitGetDataOnUDDScreen", {false});
    step("updateOnlyMonitorMode", {});
    step("refreshUILimitMode", {});
    step("switchToFullMode", {});
    step("signalChangeIsFocusOnMonitor", {});
    step("signalDeleteItemOnMonitorWindow", {});
    step("signalSelectAllMonitorOffline", {});
    // The walk test's window: its list emptied first.
    step("clearAllWalkTestResult", {});
    step("checkDelete", {});
    step("sortWalkTestListResult", {0, true});
    step("clearWalkTestResult", {});
    step("refreshModelComment", {});
    step("clearAllSelectedRx", {});
    step("executeStopBodyWalkTesk", {});
    step("sortDeviceOfSelectRx", {0, true});
    step("sortDeviceOfSelectRxForUserScan", {0, true});
    // The RF scan's list.
    step("updateUserScanFollowRSSI", {});
    step("sortUserScanRuningList", {0, true});
    // The windows of the Frequency Coordination tab.
    controller->setCurrentTab(1);
    controller->exclusionListRunningInitial();
    step("addExclusionRunning", {});
    step("sortExclusionRunningList", {0, true});
    step("deleteMultiExclusions",
         {QString::number(controller->getIdFromIndexOfExclusion(0)) + QLatin1Char(':')});
    step("saveToExclusion", {true});
    controller->inclusionListRunningInitial();
    step("addInclusionRunning", {});
    step("sortInclusionList", {0, true});
    step("deleteMultiInclusions",
         {QString::number(controller->getIdFromIndexOfInclusion(0)) + QLatin1Char(':')});
    step("saveToInclusion", {true});
    step("frequencyPlanRunningListInitial", {});
    step("sortFrequencyPlanRunningList", {0, true, 0, 0});
    step("updateHistoryName", {0, QStringLiteral("Renamed")});
    step("deleteHistory", {0});
    step("sortDeviceOfImportChannel", {0, true});
    step("exportChannelListReport", {QDir(folder).filePath(QStringLiteral("report.pdf"))},
         emitted(controller, &AppController::printPDFReportFinished));
    // The Monitor Setting window's pages.
    controller->setCurrentTab(2);
    step("addPage", {QStringLiteral("Page A")});
    const int page = lastId(controller->getPageList());
    step("editPage", {page, QStringLiteral("Page B")});
    step("checkChange", {true, page});
    step("deleteMonitorPages", {QString::number(page) + QLatin1Char(':')});
    // The tags of a unit of the project and of its first channel (the
    // project's last tag).
    controller->setCurrentTab(0);
    const Device *unit = nullptr;
    for (const Device *d : controller->getDataManager()->deviceList()->getDevices()) {
        if (!d->getChannels().isEmpty() && !unit)
            unit = d;
    }
    const int tag = controller->getMaxIDOfTagList();
    if (unit && tag > 0) {
        const int channel = unit->getChannels().first()->id();
        step("addTagForDevice", {unit->id(), tag});
        step("removeTagForDevice", {unit->id(), tag});
        // (The site gave the channel the tag: taken first, then given again.)
        step("removeTagForChannel", {unit->id(), channel, tag});
        step("addTagForChannel", {unit->id(), channel, tag});
    } else {
        std::fprintf(stderr, "controllerrecorder: no unit with channels or no tag for the tags' calls\n");
        ok = false;
    }
    // A walk test's result kept, then the list emptied again.
    step("addWalkTestReceiverToList", {3});
    step("clearAllWalkTestResult", {});
    // The Device Profiles window on the library's first band: its rows of
    // transmitter powers and frequencies edited, the profile saved.
    controller->setCurrentTab(0);
    const QVariant makers = controller->getManufacture();
    const int maker = firstProperty(makers, "manufactureID").toInt();
    const QVariant models = controller->getModel(maker);
    const int model = firstProperty(models, "modelID").toInt();
    const QVariant bands = controller->getBand(maker, model);
    const int band = firstProperty(bands, "bandID").toInt();
    const QString makerName = firstProperty(makers, "manufactureName").toString();
    const QString modelName = firstProperty(models, "modelName").toString();
    const QString bandName = firstProperty(bands, "bandName").toString();
    step("collectionInfoOfModelProfile", {maker, model, band});
    step("addTxPower", {25.0, true});
    step("deleteTxPower", {lastId(controller->getTXPowerList())});
    step("deleteAllTxPower", {});
    step("addSpecificFrequency", {1, 500.0, 501.0, 1});
    step("deleteSpecificFrequency", {lastId(controller->getSpecificFrequencyModelProfiles())});
    step("deleteAllSpecificFrequency", {});
    step("cancelModelProfile", {});
    step("collectionInfoOfModelProfile", {maker, model, band});
    step("saveModelProfile", {false, false, makerName, modelName, bandName});
    step("cancelModelProfile", {});
    // A unit of that band added by hand in the Device List.
    step("addUnitRequest", {maker, model, band, makerName, modelName, bandName, -1, QString(), false, 1});
    // A walk test's file and a spectrum file imported: a result exported
    // and read back, and damaged files.
    const QString damaged = QDir(folder).filePath(QStringLiteral("damaged.json"));
    step("importWalkTest", {QUrl::fromLocalFile(damaged).toString()});
    step("importGraphOnUserScan", {QUrl::fromLocalFile(damaged).toString()},
         emitted(controller, &AppController::spectrumImportFinished));
    // A found device dropped on the Device List's blank area.
    const QList<Device *> found = controller->getDataManager()->detectedDeviceList()->getDevices();
    if (!found.isEmpty()) {
        // Linked, it tells its channels' transmitter state: an alert each.
        auto alerts = std::make_shared<int>(0);
        const auto connection = QObject::connect(controller, &AppController::alertWarningChanged, controller,
                                                 [alerts](const QString &) { ++*alerts; });
        const int channels = found.first()->getChannels().size();
        auto answered = unitsAnswered(controller);
        step("dragAddNewDeviceToDeviceList", {found.first()->id(), -1},
             [alerts, channels, answered] { return *alerts >= channels && answered(); });
        QObject::disconnect(connection);
    } else {
        std::fprintf(stderr, "controllerrecorder: no found device to drop\n");
        ok = false;
    }
    // The language, and back.
    step("changeTransLator", {QStringLiteral("japanese")});
    step("changeTransLator", {QStringLiteral("english")});
    controller->setCurrentTab(0);
    return ok;
}

} // namespace CommandScenarios
