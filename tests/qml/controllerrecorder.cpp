// Records what the real controller answers to the getters the documents
// call, for the Quick Tests' fake controller (controller_answers.json): the
// real AppController, in this process, against emulated units on loopback
// (a Lark, a Wren and a charger, linked as units of the Device List, their
// channels in the channel list, an exclusion and a frequency plan).
//
//   controllerrecorder --write tests/qml/controller_answers.json tests/qml/controller_commands.json
//   controllerrecorder --check tests/qml/controller_answers.json tests/qml/controller_commands.json
//
// The second file holds the commands the documents give, in scenarios
// (commandscenarios.cpp, each call recorded by CommandRecorder): each call's
// answer and the signals it emits, inside the call or after it.
//
// Each entry is "name(arguments)" with the answer's shape, the phases that
// gave it (a new project's tabs and windows, the site's tabs and windows)
// and, when it holds only plain values, the value itself. Texts that differ between runs
// (addresses, MAC addresses, times and dates) are normalised; getters whose
// answer is a live reading, a path of this run or a time are left out by name.

#include "answershape.h"
#include "app/appcontroller.h"
#include "app/qmltypes.h"
#include "commandrecorder.h"
#include "commandscenarios.h"
#include "common/runtimeenvironment.h"
#include "communication/connectioncontroller.h"
#include "communication/discoverycontroller.h"
#include "coordination/coordinationglobals.h"
#include "datamanager/datamanager.h"
#include "model/channel.h"
#include "model/device.h"
#include "model/devicelist.h"
#include "tests/journeys/journeyemulator.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Getters the documents call that are no answer of the site: live readings,
// this run's paths and times, the state of the screens and the machine.
const QSet<QString> kLeftOut = {
    QStringLiteral("getPathOfFileOpenOrSave"),
    QStringLiteral("getPathOfProjectFile"),
    QStringLiteral("getCurrentScreenIndex"),
    QStringLiteral("getPosXOfSelectedScreen"),
    QStringLiteral("getPosYOfSelectedScreen"),
    QStringLiteral("getWidthOfSelectedScreen"),
    QStringLiteral("getHeightOfSelectedScreen"),
    QStringLiteral("getMaxWidthOfAllScreens"),
    QStringLiteral("getCurrentScreenAvailableHeigth"),
    QStringLiteral("getCurrentScreenAvailableWidth"),
    QStringLiteral("getAppVer"),
    QStringLiteral("getAppCopyrights"),
    QStringLiteral("getCurrentDateTime"),
    QStringLiteral("getCurrentTime"),
    QStringLiteral("getCurrentDate"),
};

// Methods the documents call whose answer the recording does not hold, each
// for its reason: the fake answers them through the program's own rules
// from their arguments (the frequency entry, colours, file addresses, text
// lengths); they say whether a command was taken (a receiver chosen, a
// multi-point group changed, units matched, the preferences saved); they
// check what the user typed against the project (a name taken, a range, a
// frequency, a password) and a test scripts the refusal it needs; they read
// the machine (the updater, the installation folder); a profile saved over
// one of the library's, which only the Device Profiles window's save asks;
// what an Apply that reached no unit left unwritten and the units it did not
// reach, which a test scripts with the refusal it needs.
const QSet<QString> kAnswersNoScreenState = {
    QStringLiteral("offlineUnitsOfSettings"),
    QStringLiteral("unappliedSettingChanges"),
    QStringLiteral("clampedFrequencyTo25kHzGrid"),
    QStringLiteral("correctFreqByStep"),
    QStringLiteral("frequencyInReach"),
    QStringLiteral("frequencyRangeFree"),
    QStringLiteral("frequencyRangeInOrder"),
    QStringLiteral("frequencyRefusal"),
    QStringLiteral("convertColor"),
    QStringLiteral("convertUrlToLocalFile"),
    QStringLiteral("getTextLengthInBytes"),
    QStringLiteral("isLocalPictureFile"),
    QStringLiteral("addUserScanReceiver"),
    QStringLiteral("autoMatchUnits"),
    QStringLiteral("changeMultiPoint"),
    QStringLiteral("moveGroupOnto"),
    QStringLiteral("savePreferenceInfo"),
    QStringLiteral("selectChannelForUserScan"),
    QStringLiteral("selectDeviceForUserScan"),
    QStringLiteral("selectRxDevice"),
    QStringLiteral("selectRxDeviceForUserScan"),
    QStringLiteral("runUpdateApplication"),
    QStringLiteral("checkCorrectInputRange"),
    QStringLiteral("checkDuplicateHistoryName"),
    QStringLiteral("checkFreqBeforeApplyDeviceSetting"),
    QStringLiteral("checkPathDir"),
    QStringLiteral("checkValidValueOfFrequency"),
    QStringLiteral("chkNeedApplyFreqToAllMultiPoint"),
    QStringLiteral("verifyEditLockPassword"),
    QStringLiteral("canRunUpdater"),
    QStringLiteral("lastVersionCheckFailed"),
    QStringLiteral("readOnlyInstallationFolder"),
    QStringLiteral("getProfileSavedOver"),
};

// Getters whose names do not say they read (or name an export): each only
// reads the project.
const QSet<QString> kReadsToo = {
    QStringLiteral("channelListForReport"),
    QStringLiteral("coutWalkTestResult"),
    QStringLiteral("inclusionListRunning"),
    QStringLiteral("showedFrequencyListTVChannel"),
    QStringLiteral("userScanListRunningResult"),
    QStringLiteral("walkTestListResult"),
    QStringLiteral("startupNotice"),
    QStringLiteral("isCheckToExportUserScanList"),
    QStringLiteral("isCheckToExportWalkTestList"),
    QStringLiteral("isChecktoExportExclusionList"),
    QStringLiteral("isChecktoExportInclusionList"),
};

// Only getters: a name that reads; never one that changes what it reads.
bool isGetterName(const QString &name)
{
    if (kReadsToo.contains(name))
        return true;
    static const QRegularExpression getter(
        QStringLiteral("^(get|is|check|num|max|min|has|can|list)[A-Z]|List$|^(channelList|exclusionList|"
                       "modelBandList|userScanList|inclusionList)$"));
    static const QRegularExpression changes(QStringLiteral(
        "^(checkAnd|checkFreqBefore|getAndSet)|Request$|Apply|Update|Delete|Save|Export|Import|Reset"));
    return getter.match(name).hasMatch() && !changes.match(name).hasMatch();
}

// Names of the controller's methods that the documents call.
QSet<QString> documentCalls(const QString &sourceDir)
{
    static const QRegularExpression call(QStringLiteral("\\bappController\\s*\\.\\s*([A-Za-z_]\\w*)\\s*\\("));
    QSet<QString> names;
    QDirIterator it(sourceDir + QStringLiteral("/qml"), {QStringLiteral("*.qml"), QStringLiteral("*.js")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        auto m = call.globalMatch(text);
        while (m.hasNext())
            names.insert(m.next().captured(1));
    }
    return names;
}

QString normalise(QString text)
{
    static const QRegularExpression address(QStringLiteral("\\b127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}\\b"));
    static const QRegularExpression mac(QStringLiteral("\\b([0-9A-Fa-f]{2}[-:]){5}[0-9A-Fa-f]{2}\\b"));
    static const QRegularExpression date(
        QStringLiteral("\\b(\\d{4}[-/.]\\d{1,2}[-/.]\\d{1,2}|\\d{1,2}/\\d{1,2}/\\d{4})\\b"));
    static const QRegularExpression time(QStringLiteral("\\b\\d{1,2}:\\d{2}(:\\d{2})?\\b"));
    text.replace(address, QStringLiteral("<address>"));
    text.replace(mac, QStringLiteral("<mac>"));
    text.replace(date, QStringLiteral("<date>"));
    text.replace(time, QStringLiteral("<time>"));
    return text;
}

QJsonValue normalised(const QJsonValue &value, bool *changed)
{
    if (value.isString()) {
        const QString n = normalise(value.toString());
        *changed = *changed || n != value.toString();
        return n;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue &v : value.toArray())
            out.append(normalised(v, changed));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.constBegin(); it != in.constEnd(); ++it)
            out.insert(it.key(), normalised(it.value(), changed));
        return out;
    }
    return value;
}

class Recorder
{
public:
    explicit Recorder(AppController *controller)
        : m_controller(controller)
    {}

    // Calls the controller's method of that name and argument count.
    // With shapeOnly the answer's value is left out (it differs between runs).
    bool record(const QString &phase, const QString &name, const QVariantList &arguments,
                bool shapeOnly = false)
    {
        QVariant result;
        if (!invokeController(m_controller, name, arguments, &result))
            return false;
        store(phase, name, arguments, result, shapeOnly);
        return true;
    }

    // The same for an answer of a situation a screen's test may stand in
    // (a profile being edited, a receiver chosen): kept apart under
    // "name(arguments)@phase", never the entry the fake answers by default.
    bool recordApart(const QString &phase, const QString &name, const QVariantList &arguments,
                     bool shapeOnly = false)
    {
        QVariant result;
        if (!invokeController(m_controller, name, arguments, &result))
            return false;
        store(phase, name, arguments, result, shapeOnly, true);
        return true;
    }

    QJsonObject answers() const { return m_answers; }

    // Files the answers of a situation recorded apart (a test set-up the
    // screens' tests share: a new project's tabs, a window opened on it):
    // an answer given alike already adds the situation to that entry's
    // phases; another one is kept under "name(arguments)@situation", never
    // the entry the fake answers by default.
    void addSituation(const QJsonObject &situation)
    {
        for (auto it = situation.constBegin(); it != situation.constEnd(); ++it) {
            // An answer given alike in several of the situation's phases
            // lists them all: each one is filed.
            const QJsonObject entry = it.value().toObject();
            const QStringList phases = phasesOf(entry);
            const int apart = it.key().indexOf(QStringLiteral(")@"));
            const QString key = apart < 0 ? it.key() : it.key().left(apart + 1);
            bool filed = false;
            for (const QString &k : m_answers.keys()) {
                if (k != key && !k.startsWith(key + QLatin1Char('@')))
                    continue;
                QJsonObject known = m_answers.value(k).toObject();
                if (withoutPhases(known) != withoutPhases(entry))
                    continue;
                for (const QString &phase : phases)
                    addPhase(&known, phase);
                m_answers.insert(k, known);
                filed = true;
                break;
            }
            if (!filed)
                m_answers.insert(key + QLatin1Char('@') + phases.value(0), entry);
        }
    }

private:
    // The phases an entry was answered in, the first one first.
    static QStringList phasesOf(const QJsonObject &entry)
    {
        QStringList phases;
        for (const QJsonValue &p : entry.value(QStringLiteral("phases")).toArray())
            phases << p.toString();
        return phases;
    }

    static void addPhase(QJsonObject *entry, const QString &phase)
    {
        QJsonArray phases = entry->value(QStringLiteral("phases")).toArray();
        if (!phases.contains(phase))
            phases.append(phase);
        entry->insert(QStringLiteral("phases"), phases);
    }

    static QJsonObject withoutPhases(QJsonObject e)
    {
        e.remove(QStringLiteral("phases"));
        return e;
    }

    void store(const QString &phase, const QString &name, const QVariantList &arguments,
               const QVariant &result, bool shapeOnly, bool apart = false)
    {
        QJsonObject entry;
        entry.insert(QStringLiteral("phases"), QJsonArray{phase});
        entry.insert(QStringLiteral("shape"), AnswerShape::of(result));
        bool plain = !shapeOnly;
        const QJsonValue value = AnswerShape::plainValue(result, &plain);
        if (plain) {
            bool changed = false;
            entry.insert(QStringLiteral("value"), normalised(value, &changed));
            // A normalised value is no default for the fake.
            if (changed)
                entry.insert(QStringLiteral("normalised"), true);
        }
        const QString key =
            name + QLatin1Char('(') +
            QString::fromUtf8(
                QJsonDocument(QJsonArray::fromVariantList(arguments)).toJson(QJsonDocument::Compact))
                .mid(1)
                .chopped(1) +
            QLatin1Char(')');
        // The first answer of a phase is the entry of its name and
        // arguments, unless it is empty and a later phase's is not; other
        // answers of later phases are kept beside it, named by phase. An
        // answer given alike in a later phase adds that phase to the
        // entry's phases.
        if (apart) {
            m_answers.insert(key + QLatin1Char('@') + phase, entry);
            return;
        }
        if (!m_answers.contains(key)) {
            m_answers.insert(key, entry);
            return;
        }
        for (const QString &k : m_answers.keys()) {
            if (k != key && !k.startsWith(key + QLatin1Char('@')))
                continue;
            QJsonObject known = m_answers.value(k).toObject();
            if (withoutPhases(known) == withoutPhases(entry)) {
                addPhase(&known, phase);
                m_answers.insert(k, known);
                return;
            }
        }
        QJsonObject first = m_answers.value(key).toObject();
        auto isEmpty = [](const QJsonObject &e) {
            const QJsonValue v = e.value(QStringLiteral("value"));
            return e.contains(QStringLiteral("value")) &&
                   (v.isNull() || v.toString(QStringLiteral("x")).isEmpty());
        };
        if (isEmpty(first) && !isEmpty(entry)) {
            m_answers.insert(key + QLatin1Char('@') + phasesOf(first).value(0), first);
            m_answers.insert(key, entry);
        } else {
            m_answers.insert(key + QLatin1Char('@') + phase, entry);
        }
    }

    AppController *m_controller;
    QJsonObject m_answers;
};
// window asks for one; its frequencies differ between runs, so only the
// shapes of the plan's answers are kept.
bool recordCalculatedPlan(AppController *controller, Recorder *recorder, QString *error)
{
    controller->setCurrentTab(1);
    // The Frequency Plan window opens on the running plan.
    controller->frequencyPlanRunningListInitial();
    const int history = 0;
    controller->setIndexHistoryCalculateOfRunning(history);
    controller->executeCalcExecCoordinationHistory(false, history);
    if (!waitUntil([&] { return controller->numHistoryItemOfHistory(history) > 0; }, 60000)) {
        *error = QStringLiteral("no calculated plan within 60 s");
        controller->executeStopCalc();
        controller->setCurrentTab(0);
        return false;
    }
    const QString phase = QStringLiteral("calculated plan");
    recorder->record(phase, QStringLiteral("numHistoryItemOfHistory"), {history});
    recorder->record(phase, QStringLiteral("numberOfChannelInHistory"), {history});
    recorder->record(phase, QStringLiteral("getlistItemOfHistory"), {history}, true);
    recorder->record(phase, QStringLiteral("getFrequencyList"), {history, 0}, true);
    recorder->record(phase, QStringLiteral("getSpacingList"), {history, 0}, true);
    recorder->record(phase, QStringLiteral("getTXIMCheck"), {history, 0});
    // Applied, as the window's Apply does: the chart then marks its channels.
    controller->updateChannelListFromFrequencyPlan(history, 0);
    controller->updateCalculateConditions(history);
    recorder->record(phase, QStringLiteral("getListFreqItemChoosenOfFreqPlan"), {}, true);
    controller->setCurrentTab(0);
    return true;
}

// The emulator's default site: a Lark, a Wren and a charger found on the
// network and dragged into the Device List; their channels imported into the
// channel list; a calculated plan; an exclusion; the running frequency plan.
bool buildSite(AppController *controller, JourneyEmulator *emulator, Recorder *recorder, RecordedSite *site,
               QString *error)
{
    DataManager *dm = controller->getDataManager();
    ktlib::KtDeviceFinderSettings settings = DiscoveryController::defaultFinderSettings();
    settings.searchPort = emulator->ssdpPort();
    settings.announcePort = emulator->announcePort();
    settings.searchTarget = ktlib::KtDeviceFinderSettings().searchTarget;
    DiscoveryController *discovery = controller->getConnectionController()->discoveryController();
    discovery->stop();
    discovery->setFinderSettings(settings);
    discovery->start();

    const QString lark =
        emulator->start(QStringLiteral("KLV-QD6630"), {{QStringLiteral("band"), QStringLiteral("VE1")},
                                                       // A point every 5 s on its second channel.
                                                       {QStringLiteral("slowSweepRx"), QStringLiteral("2")},
                                                       {QStringLiteral("slowSweepFactor"), 250}});
    const QString wren =
        emulator->start(QStringLiteral("KLV-Q7740"), {{QStringLiteral("band"), QStringLiteral("ZA1")}});
    const QString charger = emulator->start(QStringLiteral("KLV-PWR6N"));
    if (lark.isEmpty() || wren.isEmpty() || charger.isEmpty()) {
        *error = QStringLiteral("the emulated units do not start: ") + emulator->lastError();
        return false;
    }
    const QStringList addresses{lark, wren, charger};
    auto found = [dm](const QString &address) {
        return dm->detectedDeviceList()->findDeviceByIpAddress(address);
    };
    if (!waitUntil(
            [&] {
                for (const QString &a : addresses) {
                    if (!found(a) || dm->pendingDeviceReplies(a) != 0)
                        return false;
                }
                return true;
            },
            60000)) {
        *error = QStringLiteral("the emulated units are not found");
        return false;
    }
    controller->setCurrentTab(0);
    int *ids[] = {&site->lark, &site->wren, &site->charger};
    for (int i = 0; i < addresses.size(); ++i) {
        Device *device = found(addresses.at(i));
        if (!device) {
            *error = QStringLiteral("a found unit went away: ") + addresses.at(i);
            return false;
        }
        controller->dragAddNewDeviceToDeviceList(device->id(), -1);
        if (!waitUntil([&] { return dm->deviceList()->findDeviceByIpAddress(addresses.at(i)) != nullptr; },
                       30000)) {
            *error = QStringLiteral("the found unit is not listed: ") + addresses.at(i);
            return false;
        }
        *ids[i] = dm->deviceList()->findDeviceByIpAddress(addresses.at(i))->id();
    }
    waitUntil([&] { return dm->pendingDeviceReplies() == 0; }, 30000);

    // A tag, made in the Add Tag window and put on the Lark's first channel
    // from its add-tag menu.
    controller->addTagToTagList(QStringLiteral("Vocals"), QStringLiteral("#fab44b"));
    const int tag = controller->getMaxIDOfTagList();
    if (Device *unit = dm->deviceList()->findDeviceById(site->lark)) {
        if (!unit->getChannels().isEmpty())
            controller->addTagForChannel(site->lark, unit->getChannels().first()->id(), tag);
    }

    // Every receiver channel into the channel list, as the Import Channel window does.
    for (Device *unit : dm->deviceList()->getDevices()) {
        for (Channel *channel : unit->getChannels())
            channel->setSelected(!controller->isChargerType(unit->modelName()));
    }
    controller->setCurrentTab(1);
    controller->importChannelToChannelList();
    // A plan of the channels, calculated before the exclusion is added: the
    // exclusion as added here (its first range) leaves the channels no
    // frequency, and the calculation then places none.
    // The Frequency Coordination tab's chart before any plan is applied.
    recorder->record(QStringLiteral("before a plan"), QStringLiteral("getListFreqItemChoosenOfFreqPlan"), {});
    if (!recordCalculatedPlan(controller, recorder, error))
        return false;
    controller->setCurrentTab(1);
    controller->addExclusionRunning();
    controller->saveToExclusion(true);
    // An inclusion, added in the Inclusion window and applied.
    controller->inclusionListRunningInitial();
    controller->addInclusionRunning();
    controller->saveToInclusion(false);

    // Every channel of every unit (the charger's bays too) onto the Monitor
    // tab's page, as the Import Channel window opened there does.
    controller->setCurrentTab(2);
    for (Device *unit : dm->deviceList()->getDevices()) {
        for (Channel *channel : unit->getChannels())
            channel->setSelected(true);
    }
    controller->importChannelToMonitorList(controller->getCurrentPageIdOfMonitor());

    // The Frequency Plan window opened on the running plan (its first
    // history), from the Frequency Coordination tab.
    controller->setCurrentTab(1);
    controller->frequencyPlanRunningListInitial();
    controller->setCurrentTab(0);
    return true;
}

// The Sel RX windows of the RF scan and of the walk test on the site, each
// with no receiver chosen (just opened: the site's receivers offered) and
// with one chosen (the first receiver, or its first channel), every getter
// asked there; the choice is taken back after.
QJsonObject recordSelRxWindows(AppController *controller, const QStringList &getters,
                               const RecordedSite &site)
{
    Recorder recorder(controller);
    auto all = [&](const QString &phase) {
        for (const QString &name : getters) {
            if (name != QLatin1String("getMaxIDOfDeviceList"))
                recorder.record(phase, name, {});
        }
    };
    controller->setCurrentTab(1);
    controller->selectRxDeviceForUserScan();
    controller->storeTempRxDeviceForUserScan();
    all(QStringLiteral("Sel RX window of the RF scan, no receiver chosen"));
    const int bands = controller->selectDeviceForUserScan(0, true, 0);
    all(QStringLiteral("Sel RX window of the RF scan, a receiver chosen"));
    controller->selectDeviceForUserScan(0, false, bands);
    controller->revertTempRxDeviceForUserScan();

    controller->setCurrentTab(0);
    controller->selectRxDevice();
    controller->storeTempRxDeviceForWalkTest();
    all(QStringLiteral("Sel RX window of the walk test, no receiver chosen"));
    Device *unit = controller->getDataManager()->deviceList()->findDeviceById(site.lark);
    if (unit && !unit->getChannels().isEmpty()) {
        unit->getChannels().first()->setSelectRx(true);
        all(QStringLiteral("Sel RX window of the walk test, a receiver chosen"));
        unit->getChannels().first()->setSelectRx(false);
    }
    controller->revertTempRxDeviceForWalkTest();
    return recorder.answers();
}

// A timed walk test of the Lark's first channel, as the Walk Test window
// runs one: the receiver chosen in its Sel RX window, Start, a sample each
// second (three here), Stop. The levels differ between runs: shapes only,
// of the run in progress (-1) and of the stored result (0).
bool recordWalkTest(AppController *controller, Recorder *recorder, const RecordedSite &site, QString *error)
{
    DataManager *dm = controller->getDataManager();
    Device *unit = dm->deviceList()->findDeviceById(site.lark);
    if (!unit || unit->getChannels().isEmpty()) {
        *error = QStringLiteral("no Lark channel for the walk test");
        return false;
    }
    controller->selectRxDevice();
    recorder->recordApart(QStringLiteral("walk test"), QStringLiteral("getDeviceSelectRxForWalkTest"), {},
                          true);
    controller->storeTempRxDeviceForWalkTest();
    unit->getChannels().first()->setSelectRx(true);
    controller->addWalkTestReceiver();
    controller->startBodyWalkTesk();
    waitUntil([&] { return dm->pendingDeviceReplies() == 0; }, 30000);
    for (int second = 0; second < 3; ++second)
        controller->addDataWalkTest();
    const QString phase = QStringLiteral("walk test");
    auto recordSeries = [&](int walkTest) {
        for (const char *name :
             {"getListAntennaAOfWalkTest", "getListAntennaBOfWalkTest", "getListDiversityOfWalkTest"})
            recorder->record(phase, QString::fromLatin1(name), {walkTest}, true);
    };
    if (controller->getListAntennaAOfWalkTest(-1).size() != 3) {
        *error = QStringLiteral("the walk test took no samples");
        return false;
    }
    recordSeries(-1);
    recorder->record(phase, QStringLiteral("walkTestLoss"), {}, true);
    controller->addWalkTestReceiverToList(3);
    controller->stopBodyWalkTesk();
    waitUntil([&] { return dm->pendingDeviceReplies() == 0; }, 30000);
    recordSeries(0);
    return true;
}

// The getters without arguments the documents call, answers of the site.
QStringList plainGetters(AppController *controller, const QStringList &names)
{
    QStringList getters;
    const QMetaObject *meta = controller->metaObject();
    for (const QString &name : names) {
        if (kLeftOut.contains(name) || !isGetterName(name))
            continue;
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (QString::fromLatin1(method.name()) == name && method.parameterCount() == 0 &&
                method.returnType() != QMetaType::Void && method.methodType() != QMetaMethod::Signal) {
                getters << name;
                break;
            }
        }
    }
    return getters;
}

// The model library's lists hold records (objects) or maps.
QVariantList itemsOf(const QVariant &list)
{
    QVariantList items;
    if (list.canConvert<QList<QObject *>>() && list.userType() == qMetaTypeId<QList<QObject *>>()) {
        for (QObject *object : list.value<QList<QObject *>>())
            items.append(QVariant::fromValue(object));
        return items;
    }
    return list.toList();
}

// The id of a maker, model or band of the library ("manufacture", "model",
// "band"), -1 when the item has none.
int idOf(const QVariant &item, const QString &what)
{
    const QString key = what + QStringLiteral("ID");
    if (QObject *object = item.value<QObject *>()) {
        const QMetaObject *m = object->metaObject();
        for (int p = 0; p < m->propertyCount(); ++p) {
            if (key.compare(QString::fromLatin1(m->property(p).name()), Qt::CaseInsensitive) == 0)
                return m->property(p).read(object).toInt();
        }
        return -1;
    }
    const QVariantMap map = item.toMap();
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value().toInt();
    }
    return -1;
}

// The library's first maker, its first model and that model's first band
// (-1 where there is none).
struct LibraryEntry
{
    int manu = -1;
    int model = -1;
    int band = -1;
};

LibraryEntry firstOfLibrary(AppController *controller)
{
    LibraryEntry first;
    const QVariantList makers = itemsOf(controller->getManufacture());
    if (makers.isEmpty())
        return first;
    first.manu = idOf(makers.first(), QStringLiteral("manufacture"));
    const QVariantList models = itemsOf(controller->getModel(first.manu));
    first.model = models.isEmpty() ? -1 : idOf(models.first(), QStringLiteral("model"));
    const QVariantList bands = itemsOf(controller->getBand(first.manu, first.model));
    first.band = bands.isEmpty() ? -1 : idOf(bands.first(), QStringLiteral("band"));
    return first;
}

// The situations of a new project that the screens' tests set up: each tab
// and the windows opened on it before anything was added (the walk test's
// window opens on the Device List tab), with what every getter answers
// there and what the tests' own arguments get (the first page, the first
// exclusion, tag and inclusion, which a new project does not have).
// The getters with arguments the documents call on each tab and window,
// with the arguments they pass: the Device List's categories (sorted or
// not), the Frequency Plan window's history, the Import Channel window's
// units, the Exclusions window's working list, its highlight and its shift;
// the Monitor tab's check of a page name.
void recordTabLookups(Recorder *recorder, int tab, const QString &phase)
{
    recorder->record(phase, QStringLiteral("isProjectChanged"), {});
    if (tab == 0) {
        for (const bool sorted : {true, false}) {
            for (const char *name :
                 {"deviceListCategory", "deviceListCategorySpecial", "unmatchedDeviceCategory"})
                recorder->record(phase, QString::fromLatin1(name), {sorted});
        }
        recorder->record(phase, QStringLiteral("unitIdOfFoundDevice"), {1});
        recorder->record(phase, QStringLiteral("usersOfModelProfile"), {0, 0, 0});
        recorder->record(phase, QStringLiteral("channelsOutsideModelProfile"),
                         {QStringLiteral("Brennick"), QStringLiteral("KLV-Q7740"), QStringLiteral("ZA1")});
    } else if (tab == 1) {
        recorder->record(phase, QStringLiteral("getHistoryName"), {0});
        recorder->record(phase, QStringLiteral("getIdOfHistoryItemSelect"), {0, 0});
        recorder->record(phase, QStringLiteral("getIndexOfHistoryItemFromId"), {0, 1});
        recorder->record(phase, QStringLiteral("deviceListImportChannel"), {QString()});
        recorder->record(phase, QStringLiteral("frequencyBlockersOfHistory"), {0});
        recorder->record(phase, QStringLiteral("channelsWithoutBandOfHistory"), {0});
        recorder->record(phase, QStringLiteral("channelsChangedByResult"), {0, 0});
        recorder->record(phase, QStringLiteral("compareCurrentChooseHistoryItemWithFinalApply"), {0, 0});
    } else {
        recorder->record(phase, QStringLiteral("checkDuplicatePageList"), {QStringLiteral("Monitor 01")});
    }
}

void recordExclusionsWindow(Recorder *recorder, const QString &phase)
{
    recorder->record(phase, QStringLiteral("exclusionListRunningInitial"), {});
    for (const bool included : {false, true})
        recorder->record(phase, QStringLiteral("exclusionListRunning"), {included, included});
    recorder->record(phase, QStringLiteral("getArrayIdExclusionHighlight"), {QStringLiteral("1:")});
    recorder->record(phase, QStringLiteral("getListShiftExclusionId"), {0, 0});
    recorder->record(phase, QStringLiteral("getFirstShiftExclusion"), {QStringLiteral("1:"), 0});
}

QJsonObject recordNewProject(AppController *controller, const QStringList &getters)
{
    Recorder recorder(controller);
    // Each call of getMaxIDOfDeviceList takes the next unit id: asked here,
    // it would shift the ids of the site's units.
    auto all = [&](const QString &phase) {
        for (const QString &name : getters) {
            if (name != QLatin1String("getMaxIDOfDeviceList"))
                recorder.record(phase, name, {});
        }
    };
    const char *tabs[] = {"a new project, Device List tab", "a new project, Frequency Coordination tab",
                          "a new project, Monitor tab"};
    for (int tab = 0; tab < 3; ++tab) {
        controller->setCurrentTab(tab);
        all(QString::fromLatin1(tabs[tab]));
        recordTabLookups(&recorder, tab, QString::fromLatin1(tabs[tab]));
    }
    const QString monitor = QString::fromLatin1(tabs[2]);
    const int page = controller->getCurrentPageIdOfMonitor();
    for (const int id : {page, 0, 1})
        for (const char *name : {"getGroup", "getCurrentPageNameOfMonitor", "getAllIDOfMonitorListOffline"})
            recorder.record(monitor, QString::fromLatin1(name), {id});
    recorder.record(monitor, QStringLiteral("getFirstTagSelected"), {0});

    controller->setCurrentTab(1);
    const QString coordination = QString::fromLatin1(tabs[1]);
    recorder.record(coordination, QStringLiteral("getIndexExclusionFromExclusionID"), {1});
    recorder.record(coordination, QStringLiteral("getIdFromIndexOfExclusion"), {0});
    const struct
    {
        const char *phase;
        void (AppController::*open)();
    } windows[] = {
        {"a new project, Exclusions window", &AppController::exclusionListRunningInitial},
        {"a new project, Inclusion window", &AppController::inclusionListRunningInitial},
        {"a new project, TV channel setting window", &AppController::tvChannelSettingRunningInitial},
        {"a new project, RF scan window", &AppController::userScanListRunningReceiverInitial},
        {"a new project, Project Properties window", &AppController::projectpropertiesRunningInitial}};
    for (const auto &w : windows) {
        (controller->*w.open)();
        all(QString::fromLatin1(w.phase));
    }
    recordExclusionsWindow(&recorder, QString::fromLatin1(windows[0].phase));
    const QString inclusion = QString::fromLatin1(windows[1].phase);
    recorder.record(inclusion, QStringLiteral("inclusionListRunningInitial"), {});
    recorder.record(inclusion, QStringLiteral("getIndexInclusionFromInclusionID"), {1});
    recorder.record(inclusion, QStringLiteral("getIdFromIndexOfInclusion"), {0});
    controller->setCurrentTab(0);

    // The Device Profiles window (opened from the Device List tab): with
    // nothing chosen, no profile is loaded; a band chosen loads its profile
    // for editing; a maker clicked starts a new model. In each, its lookups
    // of an entry are asked with nothing chosen (-1) and for the library's
    // first band (a name found, an index).
    const LibraryEntry first = firstOfLibrary(controller);
    auto lookups = [&](const QString &phase, const LibraryEntry &at) {
        const QVariantList manu{at.manu}, model{at.manu, at.model}, band{at.manu, at.model, at.band};
        for (const char *name :
             {"getIndexManufactureFromIDInModelProfile", "getManuNameFromIdManuInModelProfile", "getModel"})
            recorder.record(phase, QString::fromLatin1(name), manu);
        for (const char *name :
             {"getIndexModelFromIDInModelProfile", "getModelNameFromIdModelInModelProfile", "getBand"})
            recorder.record(phase, QString::fromLatin1(name), model);
        for (const char *name : {"getIndexBandFromIDInModelProfile", "getBandNameFromIdBandInModelProfile",
                                 "checkValidSpecificFrequencyModelProfiles"})
            recorder.record(phase, QString::fromLatin1(name), band);
        recorder.record(phase, QStringLiteral("getIDOfManufactureFromIndexInModelProfile"), {0});
        recorder.record(phase, QStringLiteral("getIdOfModelFromIndexInModelProfile"), {at.manu, 0});
        recorder.record(phase, QStringLiteral("getIdOfBandFromIndexInModelProfile"), {at.manu, at.model, 0});
    };
    const QString profiles = QStringLiteral("a new project, Device Profiles window");
    auto allLookups = [&](const QString &phase) {
        lookups(phase, LibraryEntry());
        lookups(phase, first);
    };
    controller->cancelModelProfile();
    all(profiles);
    allLookups(profiles);
    const QString edited = QStringLiteral("a new project, Device Profiles window, a library profile edited");
    controller->collectionInfoOfModelProfile(first.manu, first.model, first.band);
    all(edited);
    allLookups(edited);
    controller->cancelModelProfile();
    const QString newModel = QStringLiteral("a new project, Device Profiles window, a new model");
    controller->newModel();
    all(newModel);
    allLookups(newModel);
    controller->cancelModelProfile();
    return recorder.answers();
}

// Getters with arguments, called as the documents call them, for the site's units.
void recordWithArguments(AppController *controller, Recorder *recorder, const RecordedSite &site)
{
    const QString larkIds = QString::number(site.lark) + QLatin1Char(':');
    const QString wrenIds = QString::number(site.wren) + QLatin1Char(':');
    // The site's units, and an id that is none of them.
    for (int id : {site.lark, site.wren, site.charger, -1}) {
        for (const char *name : {"getModelNameOfDevice", "getBandNameOfDevice", "getTypeOfDeviceFromID"})
            recorder->record(QStringLiteral("site"), QString::fromLatin1(name), {id});
    }
    for (const QString &model :
         {QStringLiteral("KLV-QD6630"), QStringLiteral("KLV-Q7740"), QStringLiteral("KLV-PWR6N")}) {
        recorder->record(QStringLiteral("site"), QStringLiteral("getDeviceSeries"), {model});
        recorder->record(QStringLiteral("site"), QStringLiteral("isChargerType"), {model});
    }
    for (const QString &ids : {larkIds, wrenIds}) {
        recorder->record(QStringLiteral("site"), QStringLiteral("isSimilarModelBand"), {ids});
        recorder->record(QStringLiteral("site"), QStringLiteral("isDevicesEnable"), {ids});
        recorder->record(QStringLiteral("site"), QStringLiteral("getIDOfLastDevice"), {ids});
    }
    recorder->record(QStringLiteral("site"), QStringLiteral("checkExistsMatchingItemInDeviceSetting"),
                     {larkIds + wrenIds});
    // The channel list: a channel's multi-point entry and its place by id.
    for (int code : {0, 1})
        recorder->record(QStringLiteral("site"), QStringLiteral("getMpInfoOfMultiPointLstByCode"), {code});
    recorder->record(QStringLiteral("site"), QStringLiteral("getIndexChannelFromChannelID"), {1});
    // The exclusion list answers on the Frequency Coordination tab.
    controller->setCurrentTab(1);
    recorder->record(QStringLiteral("Frequency Coordination tab"),
                     QStringLiteral("getIndexExclusionFromExclusionID"), {1});
    recorder->record(QStringLiteral("Frequency Coordination tab"),
                     QStringLiteral("getIdFromIndexOfExclusion"), {0});
    // The Inclusion window on its working list (the site's one inclusion, id 1).
    {
        const QString phase = QStringLiteral("Inclusion window");
        controller->inclusionListRunningInitial();
        recorder->record(phase, QStringLiteral("getIndexInclusionFromInclusionID"), {1});
        recorder->record(phase, QStringLiteral("getIdFromIndexOfInclusion"), {0});
        recorder->record(phase, QStringLiteral("getArrayIdInclusionHighlight"), {QStringLiteral("1:")});
        recorder->record(phase, QStringLiteral("getFirstShiftInclusion"), {QStringLiteral("1:"), 0});
        recorder->record(phase, QStringLiteral("getListShiftInclusionId"), {0, 0});
    }
    // The TV Channel Setting window's choosers: the countries of every area,
    // the states of the one country with states and the cities of two of them.
    {
        const QString phase = QStringLiteral("TV channel setting");
        for (const QString &area : controller->getAreas())
            recorder->record(phase, QStringLiteral("getCountries"), {area});
        const QString withStates = QStringLiteral("U.S.");
        recorder->record(phase, QStringLiteral("getStates"), {withStates});
        const QStringList states = controller->getStates(withStates);
        for (int i = 0; i < qMin(2, states.size()); ++i)
            recorder->record(phase, QStringLiteral("getCities"), {withStates, states.at(i)});
    }
    controller->setCurrentTab(0);
    // A typed frequency's fraction put on the normal step, as the frequency
    // fields do on leaving.
    for (double fraction : {0.0, 0.0125, 0.1, 0.123, 0.5, 0.9876, 0.99})
        recorder->record(QStringLiteral("site"), QStringLiteral("getCorrectFreqByNormalStep"), {fraction});
    // A typed frequency onto the 25 kHz grid, and the model-band key of each
    // unit, as the frequency fields ask for them.
    for (double typed : {470.13, 470.99, 149.9, 2500.0})
        recorder->record(QStringLiteral("site"), QStringLiteral("snapFrequencyTo25kHzGrid"), {typed});
    for (Device *unit : controller->getDataManager()->deviceList()->getDevices())
        recorder->record(QStringLiteral("site"), QStringLiteral("modelBandKey"),
                         {unit->modelName(), unit->bandName()});
    // A typed frequency brought onto a model-band, as the fields of the
    // Device Settings, the profiles, the channel lists and the cells do.
    for (double typed : {470.13, 657.0, 2500.0}) {
        recorder->record(QStringLiteral("site"), QStringLiteral("normalizedFrequency"),
                         {typed, false, true, QStringLiteral("KLV-Q7740_RA1")});
        recorder->record(QStringLiteral("site"), QStringLiteral("normalizedFrequency"),
                         {typed, true, false, QStringLiteral("KLV-Q7740_ZA1"), false});
        recorder->record(QStringLiteral("site"), QStringLiteral("normalizedFrequency"),
                         {typed, false, true, QString(), false, 470.01, 479.99});
    }
    // Two frequencies compared, as the range lists do on leaving a field.
    const double comparedPairs[][2] = {
        {470.125, 470.125}, {470.125, 470.126}, {470.125, 470.1255}, {-1.0, 470.125}};
    for (const auto &pair : comparedPairs)
        recorder->record(QStringLiteral("site"), QStringLiteral("sameFrequency"), {pair[0], pair[1]});
    // The Monitor tab's page with the imported tiles and the online view's
    // page (0) with a tile for every channel found on the network, each laid
    // out for the page area first, as the page views do.
    controller->setCurrentTab(2);
    const int page = controller->getCurrentPageIdOfMonitor();
    const QString monitor = QStringLiteral("Monitor tab");
    recorder->record(monitor, QStringLiteral("needCalPosMonitorChannels"), {0, page, false});
    controller->calTemporaryPos(1200, 722, page, true);
    for (const char *name : {"getGroup", "getCurrentPageNameOfMonitor", "getRevertStatus",
                             "getAllIDOfMonitorListOffline", "getPageAreaRealW", "getPageAreaRealH"})
        recorder->record(monitor, QString::fromLatin1(name), {page});
    // No page of that id: the window's "no page" (0) and the boot-up page
    // of a project that has none (-1).
    for (int none : {0, -1}) {
        for (const char *name : {"getGroup", "getCurrentPageNameOfMonitor", "getAllIDOfMonitorListOffline"})
            recorder->record(monitor, QString::fromLatin1(name), {none});
    }
    controller->calTemporaryPos(1200, 722, 0, true, true);
    for (const char *name : {"getGroup", "getPageAreaRealW", "getPageAreaRealH"})
        recorder->record(monitor, QString::fromLatin1(name), {0, true});
    // The tag chosen in the Monitor window's tag filter.
    QList<QObject *> tags;
    const QVariant tagList = controller->getTagList();
    if (tagList.userType() == qMetaTypeId<QList<QObject *>>())
        tags = tagList.value<QList<QObject *>>();
    else
        for (const QVariant &t : tagList.toList())
            tags.append(t.value<QObject *>());
    recorder->record(monitor, QStringLiteral("getFirstTagSelected"), {0});
    if (!tags.isEmpty() && tags.first()) {
        tags.first()->setProperty("tagSelectedMonitorWindow", true);
        controller->chgFilterTagsMonitorWindow(page);
        recorder->record(QStringLiteral("Monitor tab, a tag chosen"), QStringLiteral("getFirstTagSelected"),
                         {0});
        tags.first()->setProperty("tagSelectedMonitorWindow", false);
        controller->chgFilterTagsMonitorWindow(page);
    }
    controller->setCurrentTab(0);
    // The model library as the profile and import windows walk it: the first
    // maker's models and the bands of each, with their valid ranges.
    const QVariantList makers = itemsOf(controller->getManufacture());
    if (!makers.isEmpty()) {
        const int manu = idOf(makers.first(), QStringLiteral("manufacture"));
        recorder->record(QStringLiteral("library"), QStringLiteral("getModel"), {manu});
        recorder->record(QStringLiteral("library"), QStringLiteral("getBand"), {manu});
        recorder->record(QStringLiteral("library"), QStringLiteral("getModelQuickcheck"), {-1});
        recorder->record(QStringLiteral("library"), QStringLiteral("getBandQuickcheck"), {-1, -1});
        const QVariantList models = itemsOf(controller->getModel(manu));
        for (int m = 0; m < qMin(2, models.size()); ++m) {
            const int model = idOf(models.at(m), QStringLiteral("model"));
            recorder->record(QStringLiteral("library"), QStringLiteral("getBand"), {manu, model});
            const QVariantList bands = itemsOf(controller->getBand(manu, model));
            if (bands.isEmpty())
                continue;
            const int band = idOf(bands.first(), QStringLiteral("band"));
            for (const char *name : {"getStartFreqValidFromModelProfile", "getEndFreqValidFromModelProfile",
                                     "getFreqStartValid", "getFreqEndValid"})
                recorder->record(QStringLiteral("library"), QString::fromLatin1(name), {manu, model, band});
            // The channel spacings of each RF mode the profile's menu offers.
            for (int mode = 0; mode < controller->getRfModeLst().size(); ++mode)
                recorder->record(QStringLiteral("library"), QStringLiteral("getRfModeInfo"),
                                 {manu, model, band, mode});
        }
    }
    // The Max Channel Calculation window's choosers on the Frequency
    // Coordination tab: the first maker's models and its first model's bands.
    controller->setCurrentTab(1);
    const QVariantList quickMakers = itemsOf(controller->getManufactureQuickcheck());
    if (!quickMakers.isEmpty()) {
        const QString phase = QStringLiteral("Frequency Coordination tab");
        // The window's lists before a maker is chosen.
        recorder->record(phase, QStringLiteral("getModelQuickcheck"), {-1});
        recorder->record(phase, QStringLiteral("getBandQuickcheck"), {-1, -1});
        const int manu = idOf(quickMakers.first(), QStringLiteral("manufacture"));
        recorder->record(phase, QStringLiteral("getModelQuickcheck"), {manu});
        const QVariantList models = itemsOf(controller->getModelQuickcheck(manu));
        if (!models.isEmpty())
            recorder->record(phase, QStringLiteral("getBandQuickcheck"),
                             {manu, idOf(models.first(), QStringLiteral("model"))});
    }
    controller->setCurrentTab(0);
    // The Device Profiles window on a profile of the library and on a new
    // model: the lists of the profile being edited.
    if (!makers.isEmpty()) {
        const int manu = idOf(makers.first(), QStringLiteral("manufacture"));
        const QVariantList models = itemsOf(controller->getModel(manu));
        const int model = models.isEmpty() ? -1 : idOf(models.first(), QStringLiteral("model"));
        const QVariantList bands = itemsOf(controller->getBand(manu, model));
        const int band = bands.isEmpty() ? -1 : idOf(bands.first(), QStringLiteral("band"));
        controller->collectionInfoOfModelProfile(manu, model, band);
        for (const char *name : {"getTXPowerList", "getSpecificFrequencyModelProfiles"})
            recorder->recordApart(QStringLiteral("a model profile edited"), QString::fromLatin1(name), {});
        controller->cancelModelProfile();
        controller->newModel();
        for (const char *name : {"getTXPowerList", "getSpecificFrequencyModelProfiles"})
            recorder->recordApart(QStringLiteral("a new model profile"), QString::fromLatin1(name), {});
        controller->cancelModelProfile();
    }
    // The Monitor window with a background picture chosen.
    {
        const QString before = controller->getBgImgOfMonitor();
        controller->setBgImgOfMonitor(QStringLiteral("file:///srv/pictures/stage.png"));
        recorder->recordApart(QStringLiteral("Monitor tab, a background"),
                              QStringLiteral("getBgImgOfMonitor"), {});
        controller->setBgImgOfMonitor(before);
    }
    // The Device Settings window of each receiver: its group and channel menus.
    const struct
    {
        const char *phase;
        QString ids;
    } settings[] = {{"device settings of the Lark", larkIds}, {"device settings of the Wren", wrenIds}};
    for (const auto &s : settings) {
        const QString phase = QString::fromLatin1(s.phase);
        controller->collectionInfoDeviceSetting(s.ids);
        recorder->record(phase, QStringLiteral("getListGroupOfDeviceSetting"), {});
        for (int group = 0; group < 2; ++group) {
            recorder->record(phase, QStringLiteral("getListChannelOfGroup"), {group});
            recorder->record(phase, QStringLiteral("getMinChannelOfGroup"), {group});
            recorder->record(phase, QStringLiteral("getEnableValueChannel"), {group});
            for (int channel = 0; channel < 2; ++channel) {
                recorder->record(phase, QStringLiteral("getValueFrequencyOfGroupChannel"), {group, channel});
                recorder->record(phase, QStringLiteral("getValueGroupChannelCell"), {group, channel});
            }
        }
        // The last cell of the Wren's table and one past the Lark's last channel.
        for (const auto &cell : {std::make_pair(9, 59), std::make_pair(16, 40)}) {
            recorder->record(phase, QStringLiteral("getValueFrequencyOfGroupChannel"),
                             {cell.first, cell.second});
            recorder->record(phase, QStringLiteral("getValueGroupChannelCell"), {cell.first, cell.second});
        }
    }
}

// The controller's methods the documents call that answer something and
// whose answer the recording holds nowhere: neither a getter's answer nor a
// recorded command's. The fake answers them with a default no controller
// gave.
QStringList unrecordedAnswers(AppController *controller, const QSet<QString> &called,
                              const QJsonObject &answers, const QJsonObject &commands)
{
    QSet<QString> recorded;
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it)
        recorded.insert(it.key().section(QLatin1Char('('), 0, 0));
    for (const QJsonValue &scenario : commands) {
        for (const QJsonValue &step : scenario.toArray())
            recorded.insert(step.toObject().value(QStringLiteral("call")).toString());
    }
    QStringList out;
    const QMetaObject *meta = controller->metaObject();
    for (const QString &name : called) {
        if (recorded.contains(name) || kLeftOut.contains(name) || kAnswersNoScreenState.contains(name))
            continue;
        for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (QString::fromLatin1(method.name()) == name && method.methodType() != QMetaMethod::Signal &&
                method.returnType() != QMetaType::Void) {
                out << name;
                break;
            }
        }
    }
    out.sort();
    return out;
}

QString compact(const QJsonValue &value)
{
    if (value.isObject())
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    if (value.isArray())
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}

// Signals of an awaited step whose values the units' timing decides: when
// a device list is replaced, the units are found again in the order they
// answer, and the one offered for linking first (its found id and the listed
// unit's id) is whichever answered first. They are compared by their shapes.
const QSet<QString> kValuesByTiming = {QStringLiteral("autoMatchDeviceSignal(int,int,QString)")};

// A step as it is compared: one whose end is awaited by which signals came
// (each of its parts as a set: their order and their sequence numbers depend
// on the timing of units and threads), the others as recorded.
QJsonObject comparable(QJsonObject step)
{
    if (!step.value(QStringLiteral("countsVary")).toBool())
        return step;
    for (const char *part : {"inside", "after"}) {
        QStringList entries;
        for (const QJsonValue &v : step.value(QString::fromLatin1(part)).toArray()) {
            QJsonObject e = v.toObject();
            e.remove(QStringLiteral("sequence"));
            if (kValuesByTiming.contains(e.value(QStringLiteral("signal")).toString()))
                e.remove(QStringLiteral("values"));
            entries << QString::fromUtf8(QJsonDocument(e).toJson(QJsonDocument::Compact));
        }
        entries.removeDuplicates();
        entries.sort();
        QJsonArray set;
        for (const QString &e : qAsConst(entries))
            set.append(QJsonDocument::fromJson(e.toUtf8()).object());
        step.insert(QString::fromLatin1(part), set);
    }
    return step;
}

// What differs between the recorded commands and those given now, step by step.
QStringList commandDifferences(const QJsonObject &recorded, const QJsonObject &now)
{
    QStringList differ;
    QStringList scenarios = recorded.keys() + now.keys();
    scenarios.removeDuplicates();
    scenarios.sort();
    for (const QString &scenario : qAsConst(scenarios)) {
        const QJsonArray was = recorded.value(scenario).toArray();
        const QJsonArray is = now.value(scenario).toArray();
        for (int i = 0; i < qMax(was.size(), is.size()); ++i) {
            const QJsonObject a = comparable(was.at(i).toObject());
            const QJsonObject b = comparable(is.at(i).toObject());
            if (a == b)
                continue;
            const QString call =
                (b.isEmpty() ? a : b).value(QStringLiteral("call")).toString() + QLatin1Char('(') +
                compact((b.isEmpty() ? a : b).value(QStringLiteral("arguments"))) + QLatin1Char(')');
            QStringList what;
            for (const char *part : {"call", "arguments", "answer", "inside", "after"}) {
                const QString key = QString::fromLatin1(part);
                if (a.value(key) != b.value(key))
                    what << QStringLiteral("%1 recorded %2, now %3")
                                .arg(key, compact(a.value(key)), compact(b.value(key)));
            }
            differ << QStringLiteral("command %1 #%2 %3: %4")
                          .arg(scenario)
                          .arg(i + 1)
                          .arg(call, what.join(QStringLiteral("; ")));
        }
    }
    return differ;
}

int run(const QString &mode, const QString &path, const QString &commandsPath)
{
    QTemporaryDir data;
    RuntimeEnvironment::setDataDirectory(data.path());
    RuntimeEnvironment::setLoopbackOnly(true);
    qputenv("SPL_SSDP_ST", QByteArrayLiteral("urn:spectrall-recorder:device:") +
                               QByteArray::number(QCoreApplication::applicationPid()) +
                               QByteArrayLiteral(":1"));
    CoordinationGlobals::resetToDefaults();
    JourneyEmulator emulator;
    AppController *controller = AppController::getInstance();
    controller->initAppcontroller();
    Recorder recorder(controller);
    CommandRecorder commands(controller);
    if (mode == QLatin1String("--check") && !commandsPath.isEmpty()) {
        QFile commandsFile(commandsPath);
        if (commandsFile.open(QIODevice::ReadOnly))
            commands.expect(QJsonDocument::fromJson(commandsFile.readAll()).object());
    }
    commands.learnIdleSignals(1000);
    const QSet<QString> called = documentCalls(QStringLiteral(SPECTRALL_SOURCE_DIR));
    QStringList names(called.cbegin(), called.cend());
    names.sort();
    const QStringList getters = plainGetters(controller, names);
    const QJsonObject newProject = recordNewProject(controller, getters);
    if (!CommandScenarios::tags(controller, &commands))
        return 2;
    RecordedSite site;
    QString error;
    if (!buildSite(controller, &emulator, &recorder, &site, &error)) {
        std::fprintf(stderr, "controllerrecorder: %s\n", qPrintable(error));
        return 2;
    }

    // Many getters answer for the current tab: each on every tab.
    const char *tabs[] = {"Device List tab", "Frequency Coordination tab", "Monitor tab"};
    for (int tab = 0; tab < 3; ++tab) {
        controller->setCurrentTab(tab);
        for (const QString &name : getters)
            recorder.record(QString::fromLatin1(tabs[tab]), name, {});
        recordTabLookups(&recorder, tab, QString::fromLatin1(tabs[tab]));
    }
    controller->setCurrentTab(1);
    recordExclusionsWindow(&recorder, QStringLiteral("Exclusions window"));
    // The Frequency Plan window's opening (on a new project it would add a
    // history to the situations recorded after it).
    recorder.record(QStringLiteral("Frequency Coordination tab"),
                    QStringLiteral("frequencyPlanRunningListInitial"), {});
    controller->setCurrentTab(0);
    recordWithArguments(controller, &recorder, site);
    const QJsonObject selRx = recordSelRxWindows(controller, getters, site);
    if (!recordWalkTest(controller, &recorder, site, &error)) {
        std::fprintf(stderr, "controllerrecorder: %s\n", qPrintable(error));
        return 2;
    }

    if (!CommandScenarios::deviceList(controller, &commands, site) ||
        !CommandScenarios::unitWrites(controller, &commands, site) ||
        !CommandScenarios::scanAndWalk(controller, &commands, site) ||
        !CommandScenarios::scanStopped(controller, &commands))
        return 2;
    // Last: its last step opens the project saved at its start.
    QTemporaryDir files;
    if (!CommandScenarios::files(controller, &commands, site, files.path()))
        return 2;
    if (!CommandScenarios::screenSignals(controller, &commands, site, files.path()))
        return 2;

    recorder.addSituation(newProject);
    recorder.addSituation(selRx);
    const QJsonObject answers = recorder.answers();
    // Every answer a document reads is recorded somewhere.
    const QStringList unrecorded = unrecordedAnswers(controller, called, answers, commands.scenarios());
    for (const QString &name : unrecorded)
        std::fprintf(stderr, "controllerrecorder: the documents call %s, whose answer is recorded nowhere\n",
                     qPrintable(name));
    if (!unrecorded.isEmpty()) {
        std::fprintf(stderr, "Record them (recordTabLookups ...) or say why not (kAnswersNoScreenState)\n");
        return 1;
    }
    emulator.stopAll();
    if (mode == QLatin1String("--write")) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "controllerrecorder: cannot write %s\n", qPrintable(path));
            return 2;
        }
        file.write(QJsonDocument(answers).toJson(QJsonDocument::Indented));
        std::printf("%d answers written to %s\n", answers.size(), qPrintable(path));
        if (!commandsPath.isEmpty()) {
            QFile commandsFile(commandsPath);
            if (!commandsFile.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                std::fprintf(stderr, "controllerrecorder: cannot write %s\n", qPrintable(commandsPath));
                return 2;
            }
            commandsFile.write(QJsonDocument(commands.scenarios()).toJson(QJsonDocument::Indented));
            std::printf("commands written to %s\n", qPrintable(commandsPath));
        }
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "controllerrecorder: cannot read %s\n", qPrintable(path));
        return 2;
    }
    const QJsonObject recorded = QJsonDocument::fromJson(file.readAll()).object();
    QStringList differ;
    QStringList keys = recorded.keys() + answers.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString &key : qAsConst(keys)) {
        if (!recorded.contains(key))
            differ << QStringLiteral("%1: answered now, not in the recording").arg(key);
        else if (!answers.contains(key))
            differ << QStringLiteral("%1: in the recording, not answered now").arg(key);
        else if (recorded.value(key) != answers.value(key))
            differ
                << QStringLiteral("%1: recorded %2, answered now %3")
                       .arg(key,
                            QString::fromUtf8(
                                QJsonDocument(recorded.value(key).toObject()).toJson(QJsonDocument::Compact)),
                            QString::fromUtf8(
                                QJsonDocument(answers.value(key).toObject()).toJson(QJsonDocument::Compact)));
    }
    if (!commandsPath.isEmpty()) {
        QFile commandsFile(commandsPath);
        if (!commandsFile.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "controllerrecorder: cannot read %s\n", qPrintable(commandsPath));
            return 2;
        }
        differ << commandDifferences(QJsonDocument::fromJson(commandsFile.readAll()).object(),
                                     commands.scenarios());
    }
    for (const QString &d : qAsConst(differ))
        std::fprintf(stderr, "%s\n", qPrintable(d));
    if (!differ.isEmpty()) {
        std::fprintf(stderr, "The recording no longer matches the controller; regenerate it with\n"
                             "  build/tests/qml/controllerrecorder --write tests/qml/controller_answers.json "
                             "tests/qml/controller_commands.json\n");
        return 1;
    }
    std::printf("%d recorded answers match the controller\n", answers.size());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QmlTypes::registerAll();
    const QStringList args = app.arguments();
    if (args.size() < 3 || args.size() > 4 ||
        (args.at(1) != QLatin1String("--write") && args.at(1) != QLatin1String("--check"))) {
        std::fprintf(stderr, "usage: controllerrecorder --write|--check ANSWERS [COMMANDS]\n");
        return 2;
    }
    const int result = run(args.at(1), args.at(2), args.value(3));
    // The controller and the objects of its start-up are never destroyed
    // (the end of the process reclaims them).
    std::fflush(stdout);
    std::_Exit(result);
}
