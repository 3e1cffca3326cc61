// The profile library's look-ups, the Device Profiles editor, the
// preferences and the new project.

#include "appcontroller.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"
#include "datamanager/frequencyentry.h"
#include "files/filemanager.h"
#include "framebase.h"
#include "model/spacing.h"

#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"
#include <QMetaProperty>

// ---- Profile library ---------------------------------------------------------------------

int AppController::getIDOfManufactureFromIndexInModelProfile(int indexManu)
{
    // The look-ups of this section hold no data of their own: they pass on to m_dataManager, which
    // has to be set before the first call.
    return m_dataManager->getIDOfManufactureFromIndexInModelProfile(indexManu);
}

QString AppController::getManuNameFromIdManuInModelProfile(int manufactureID)
{
    // A negative id is answered here with an empty name and does not reach the data manager.
    if (manufactureID < 0)
        return QString();
    return m_dataManager->getManuNameFromIdManuInModelProfile(manufactureID);
}

int AppController::getIdOfModelFromIndexInModelProfile(int manufactureID, int indexModel)
{
    return m_dataManager->getIdOfModelFromIndexInModelProfile(manufactureID, indexModel);
}

QString AppController::getModelNameFromIdModelInModelProfile(int manufactureID, int modelID)
{
    // Both ids have to be zero or more; one negative id is enough for an empty name.
    if (manufactureID < 0 || modelID < 0)
        return QString();
    return m_dataManager->getModelNameFromIdModelInModelProfile(manufactureID, modelID);
}

int AppController::getIndexManufactureFromIDInModelProfile(int manufactureID)
{
    return m_dataManager->getIndexManufactureFromIDInModelProfile(manufactureID);
}

int AppController::getIndexModelFromIDInModelProfile(int manufactureID, int modelID)
{
    return m_dataManager->getIndexModelFromIDInModelProfile(manufactureID, modelID);
}

// Turns a band id into its position in the list, the reverse of
// getIdOfBandFromIndexInModelProfile. Both return -1 when an argument is negative, so a -1 from
// one can be handed to the other and stays -1.
int AppController::getIndexBandFromIDInModelProfile(int manufactureID, int modelID, int bandID)
{
    if (manufactureID < 0 || modelID < 0 || bandID < 0)
        return -1;
    return m_dataManager->getIndexBandFromIDInModelProfile(manufactureID, modelID, bandID);
}

QVariant AppController::getManufacture()
{
    return m_dataManager->getManufacture();
}

QVariant AppController::getModel(int manufactureID)
{
    return m_dataManager->getModel(manufactureID);
}

QVariant AppController::getBand(int manufactureID, int modelID, bool isQuickCheck)
{
    return m_dataManager->getBand(manufactureID, modelID, isQuickCheck);
}

// This overload passes on the manufacturer alone, without a model or the quick-check flag of the
// overload above.
QVariant AppController::getBand(int manufactureID)
{
    return m_dataManager->getBand(manufactureID);
}

int AppController::getIdOfBandFromIndexInModelProfile(int manufactureID, int modelID, int indexBand)
{
    if (manufactureID < 0 || modelID < 0 || indexBand < 0)
        return -1;
    return m_dataManager->getIdOfBandFromIndexInModelProfile(manufactureID, modelID, indexBand);
}

QString AppController::getBandNameFromIdBandInModelProfile(int manufactureID, int modelID, int bandID)
{
    if (manufactureID < 0 || modelID < 0 || bandID < 0)
        return QString();
    return m_dataManager->getBandNameFromIdBandInModelProfile(manufactureID, modelID, bandID);
}

int AppController::getMaxManufactureID()
{
    return m_dataManager->getMaxManufactureID();
}

QList<QObject *> AppController::getListModelProfile()
{
    return m_dataManager->getListModelProfile();
}

QVariant AppController::getDeviceMaster()
{
    return m_dataManager->getDeviceMaster();
}

QString AppController::getDeviceName(int masterID)
{
    return m_dataManager->getDeviceName(masterID);
}

QVariant AppController::getModelProfile()
{
    return m_dataManager->getModelProfile();
}

// ---- Device Profiles editor --------------------------------------------------------------

void AppController::deleteTxPower(int idTx)
{
    // The editor's changes follow one order: the data manager is changed first and the signal
    // comes after it, so that a handler which reads the list again finds the new state. Sending
    // the signal first would show the old list.
    m_dataManager->deleteTxPower(idTx);
    emit txPowerChanged();
}

void AppController::deleteAllTxPower()
{
    m_dataManager->deleteAllTxPower();
    emit txPowerChanged();
}

void AppController::deleteAllSpecificFrequency()
{
    m_dataManager->deleteAllSpecificFrequency();
    emit specificFrequencyListChanged();
}

void AppController::addTxPower(double value, bool intermod)
{
    m_dataManager->addTxPower(value, intermod);
    emit txPowerChanged();
}

void AppController::deleteModel(int idManu, int idModel)
{
    m_dataManager->deleteModel(idManu, idModel);
    emit modelListChanged();
}

// Deletes an entry of the library and announces only the list that lost it. The data manager
// decides which level that was and reports it through its return value.
void AppController::deleteDeviceInModelProfile(int idManu, int idModel, int idBand)
{
    SPL_TRACE << "run deleteDeviceInModelProfile with idManu = " << idManu << " idModel = " << idModel
              << " and idBand = " << idBand;
    // 0 stands for the manufacturer list, 1 for the model list and 2 for the band list. Any other
    // value sends no signal, so a new result code needs its own case here before the screens will
    // follow it.
    switch (m_dataManager->deleteDeviceInModelProfile(idManu, idModel, idBand)) {
    case 0:
        emit manufactureListChanged();
        break;
    case 1:
        emit modelListChanged();
        break;
    case 2:
        emit bandListChanged();
        break;
    default:
        break;
    }
}

QStringList AppController::usersOfModelProfile(int idManu, int idModel, int idBand)
{
    return m_dataManager->usersOfModelProfile(idManu, idModel, idBand);
}

QStringList AppController::channelsOutsideModelProfile(QString nameManufacture, QString nameModel,
                                                       QString nameBand)
{
    return m_dataManager->channelsOutsideModelProfile(nameManufacture, nameModel, nameBand);
}

// Replaces the edited library with the stored one. The one general signal modelProfileChanged
// follows, rather than a signal for each list that the editor may have touched.
void AppController::reloadModelProfilesFromDatabase()
{
    SPL_TRACE << "the library's unsaved changes are given up";
    m_dataManager->reloadModelProfilesFromDatabase();
    emit modelProfileChanged();
}

void AppController::deleteSpecificFrequency(int idSpec)
{
    m_dataManager->deleteSpecificFrequency(idSpec);
    emit specificFrequencyListChanged();
}

void AppController::addSpecificFrequency(int typeSpec, double freqStart, double freqEnd, int usage)
{
    m_dataManager->addSpecificFrequency(typeSpec, freqStart, freqEnd, usage);
    emit specificFrequencyListChanged();
}

void AppController::collectionInfoOfModelProfile(int idManu, int idModel, int idBand)
{
    m_dataManager->collectionInfoOfModelProfile(idManu, idModel, idBand);
}

void AppController::cancelModelProfile()
{
    m_dataManager->cancelModelProfile();
}

bool AppController::checkExistModel(QString nameManufacture, QString nameModel, QString nameBand)
{
    return m_dataManager->checkExistModel(nameManufacture, nameModel, nameBand);
}

QVariantMap AppController::getProfileSavedOver(QString nameManufacture, QString nameModel, QString nameBand)
{
    return m_dataManager->profileSavedOverByNames(nameManufacture, nameModel, nameBand);
}

bool AppController::checkValidSpecificFrequencyModelProfiles(int idManu, int idModel, int idBand)
{
    return m_dataManager->checkValidSpecificFrequencyModelProfiles(idManu, idModel, idBand);
}

QVariant AppController::getSpecificFrequencyModelProfiles()
{
    return m_dataManager->getSpecificFrequencyModelProfiles();
}

double AppController::getMinFreqOfCurrentItem()
{
    // The limits can be asked for before the data manager is set; the fixed bounds 150.0 and
    // 2000.0 then stand in for those of the current item.
    return m_dataManager ? m_dataManager->getMinFreqOfCurrentItem() : 150.0;
}

double AppController::getMaxFreqOfCurrentItem()
{
    return m_dataManager ? m_dataManager->getMaxFreqOfCurrentItem() : 2000.0;
}

void AppController::newModel()
{
    // Without a data manager the call does nothing.
    if (m_dataManager)
        m_dataManager->newModel();
}

int AppController::getMaxIDInSpecificFrequencyList()
{
    return m_dataManager->getMaxIDInSpecificFrequencyList();
}

QVariant AppController::getTXPowerList()
{
    return m_dataManager->getTXPowerList();
}

int AppController::getMaxIDInTXPowerList()
{
    return m_dataManager->getMaxIDInTXPowerList();
}

QVariant AppController::getInterModulationSpacingList()
{
    return m_dataManager->getInterModulationSpacingList();
}

// Returns the spacing values of one RF mode as a map from property name to value. The data manager
// fills a local Spacing object, and its properties are then copied one by one, so a property added
// to Spacing appears in the map without a change here.
QVariant AppController::getRfModeInfo(int idManu, int idModel, int idBand, int rf_mode)
{
    Spacing spacing;
    m_dataManager->getRfModeInfo(idManu, idModel, idBand, &spacing, rf_mode);
    // A value: the caller keeps it as long as it likes.
    QVariantMap info;
    const QMetaObject *meta = spacing.metaObject();
    // Property indexes count the inherited ones first. Starting at QObject's own count leaves out
    // objectName and begins with the first property declared below QObject.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i)
        info.insert(QString::fromLatin1(meta->property(i).name()), meta->property(i).read(&spacing));
    return info;
}

bool AppController::checkValidValueOfFrequency(int idSpecFreq, double freqValue, QString modelBandName)
{
    return m_dataManager->checkValidValueOfFrequency(idSpecFreq, freqValue, modelBandName);
}

double AppController::correctFreqByStep(double inFreq, bool isRangeType, bool isFreqStart,
                                        QString strModelBand)
{
    return m_dataManager->correctFreqByStep(inFreq, isRangeType, isFreqStart, strModelBand);
}

// The limits and the step come from the caller here, while the overload above passes a model and
// band key instead.
double AppController::correctFreqByStep(double inFreq, double dStartFreq, double dEndFreq, double dFreqStep,
                                        bool isFreqStart)
{
    return m_dataManager->correctFreqByStep(inFreq, dStartFreq, dEndFreq, dFreqStep, isFreqStart);
}

double AppController::snapFrequencyTo25kHzGrid(double mhz) const
{
    // This and the other calls to FrequencyEntry work from their arguments alone and do not use
    // m_dataManager, unlike correctFreqByStep.
    return FrequencyEntry::snapTo25kHzGrid(mhz);
}

double AppController::clampedFrequencyTo25kHzGrid(double typed) const
{
    return FrequencyEntry::clampedTo25kHzGrid(typed);
}

double AppController::normalizedFrequency(double typed, bool isRangeType, bool isFreqStart, QString modelBand,
                                          bool correctAgain, double low, double high) const
{
    return FrequencyEntry::normalized(typed, isRangeType, isFreqStart, modelBand, correctAgain, low, high);
}

bool AppController::frequencyInReach(double typed, QString modelBand, double low, double high) const
{
    return FrequencyEntry::inReach(typed, modelBand, low, high);
}

// The list holds exactly two values, the start of the reach and then its end; callers read them by
// position.
QVariantList AppController::frequencyReach(QString modelBand, double low, double high) const
{
    return {FrequencyEntry::reachStart(modelBand, low, high), FrequencyEntry::reachEnd(modelBand, low, high)};
}

QVariantList AppController::frequencyRangeInOrder(double start, double end) const
{
    // The pair is unpacked into a two-item list because QML can index a QVariantList but not a
    // QPair.
    const QPair<double, double> ends = FrequencyEntry::rangeInOrder(start, end);
    return {ends.first, ends.second};
}

// Tells whether the range from start to end is free among the given ranges. Each range arrives as
// a map with the keys freqS and freqE and is turned into a pair of numbers for
// FrequencyEntry::rangeFree.
bool AppController::frequencyRangeFree(QVariantList ranges, double start, double end, int skipIndex) const
{
    QList<QPair<double, double>> entries;
    // Each range adds one pair, even when it is incomplete. Dropping one would shift the later
    // positions, and skipIndex would then point at the wrong entry.
    for (const QVariant &range : qAsConst(ranges)) {
        const QVariantMap entry = range.toMap();
        entries.append({entry.value(QStringLiteral("freqS"), FrequencyUnits::NotSet).toDouble(),
                        entry.value(QStringLiteral("freqE"), FrequencyUnits::NotSet).toDouble()});
    }
    return FrequencyEntry::rangeFree(entries, start, end, skipIndex);
}

QString AppController::frequencyRefusal(double typed, QString modelBand, double low, double high) const
{
    return FrequencyEntry::refusal(typed, modelBand, low, high);
}

bool AppController::sameFrequency(double a, double b) const
{
    return FrequencyUnits::sameFrequency(a, b);
}

QString AppController::modelBandKey(QString modelName, QString bandName) const
{
    // The leading :: picks the free function. Without it the name would resolve to this method,
    // which would call itself without end.
    return ::modelBandKey(modelName, bandName);
}

bool AppController::checkCorrectInputRange(double inStartFreq, double inEndFreq, QString strModelBand)
{
    return m_dataManager->checkCorrectInputRange(inStartFreq, inEndFreq, strModelBand);
}

bool AppController::isValidFreq(double inFreq, QString strModelBand)
{
    return m_dataManager->isValidFreq(inFreq, strModelBand);
}

void AppController::addNewManufacture(Manufacture *manuFactureObj)
{
    // The new manufacturer goes to the current tab; with no tab set, the call has no effect and
    // the object is not touched here.
    if (m_currentTab)
        m_currentTab->addNewManufacture(manuFactureObj);
}

void AppController::setDeviceLibrary(QList<QObject *> newDeviceLibrary)
{
    if (m_currentTab)
        m_currentTab->setDeviceLibrary(newDeviceLibrary);
}

// ---- Preferences ---------------------------------------------------------------------------

QVariant AppController::getPreferenceInfor()
{
    return m_dataManager->getDataBaseManager()->getPreferenceInfor();
}

// Saves the preferences and puts them into force in the running program. The steps after the save
// run whatever its result, so the log limits and the screens follow the running preferences even
// when storing failed; the caller learns of that only from the return value.
bool AppController::savePreferenceInfo()
{
    DataBaseManager *database = m_dataManager->getDataBaseManager();
    const bool stored = database->savePreferenceInfo();
    // Read after the save, so that the limits passed on below are those in force once it has
    // finished.
    const PreferenceInfor *preferences = database->runningPreferenceInfor();
    // The argument order is days to keep, duration and then size.
    m_dataManager->fileManager()->changeConfigLogfileMaxday(
        preferences->maxFileDaysToKeepFiles(), preferences->maxFileDuration(), preferences->maxFileSize());
    // The monitor page changes only while g_MonitorPageChk is not zero; otherwise the current page
    // stays as it is.
    if (g_MonitorPageChk != 0)
        m_dataManager->setCurrentPageIdOfMonitor(g_MonitorPageID);
    emit preferenceChanged();
    return stored;
}

QVariant AppController::getPreferenceUnitDistance()
{
    return m_dataManager->getDataBaseManager()->getPreferenceUnitDistance();
}

QVariant AppController::getPreferenceMaxFileSize()
{
    return m_dataManager->getDataBaseManager()->getPreferenceMaxFileSize();
}

QVariant AppController::getPreferenceMaxFileDuration()
{
    return m_dataManager->getDataBaseManager()->getPreferenceMaxFileDuration();
}

QVariant AppController::getPreferenceMaxDaysKeepFiles()
{
    return m_dataManager->getDataBaseManager()->getPreferenceMaxDaysKeepFiles();
}

// ---- New project -----------------------------------------------------------------------------

void AppController::requestNewProject()
{
    // Only asks for a new project and changes no data; newProject below does the work.
    emit requestNewProjectSignal();
}

void AppController::newProject()
{
    // The data is replaced before the signal, so that screens refreshing on it read the new
    // project and not the old one.
    m_dataManager->newProject();
    emit refreshProjectChanged();
}
