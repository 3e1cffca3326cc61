// Model profiles in the database, frequency ranges and steps, the edit lock,
// adding units and tags from the dialogs and small utilities of the controller.

#include "appcontroller.h"
#include "framebase.h"

#include "common/constants.h"
#include "common/frequencyunits.h"
#include "common/trace.h"
#include "datamanager/datamanager.h"
#include "storage/databasemanager.h"

#include <QColor>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

constexpr double DefaultLowest = 150.0;   // MHz
constexpr double DefaultHighest = 2000.0; // MHz
constexpr double DefaultStep = 0.001;     // MHz
// Negative, so a caller cannot mistake it for a frequency.
constexpr double NoBand = -1.0;

// One missing name is enough: a profile is looked up by all three together.
bool anyEmpty(const QString &a, const QString &b, const QString &c)
{
    return a.isEmpty() || b.isEmpty() || c.isEmpty();
}

// Tests for -1 exactly; other negative ids still reach the data manager.
bool anyMinusOne(int a, int b, int c)
{
    return a == -1 || b == -1 || c == -1;
}

} // namespace

// Also runs as the slot of updateModelProfileIntoDatabase, which saveModelProfile emits.
void AppController::updateAllTableRelateToModelProfile()
{
    SPL_TRACE << "updateAllTableRelateToModelProfile";
    m_dataManager->updateAllTableRelateToModelProfile();
}

void AppController::updateManufactureTable()
{
    SPL_TRACE << "updateManufactureTable in datamanager";
    m_dataManager->updateManufactureTable();
}

void AppController::updateModelTable()
{
    SPL_TRACE << "updateModelTable in Appcontroller";
    m_dataManager->updateModelTable();
}

void AppController::updateBandTable() {}

// The data manager must hold the new profile before the signals go out. The first signal leads to
// updateAllTableRelateToModelProfile and the second to followBandProfiles, and both work on what
// was just saved. The connections deliver inside the emission, so the table update has run before
// modelProfileChanged is emitted.
void AppController::saveModelProfile(bool isNewModel, bool isNewTemp, QString nameManufacture,
                                     QString nameModel, QString nameBand)
{
    m_dataManager->saveModelProfile(isNewModel, isNewTemp, nameManufacture, nameModel, nameBand);
    emit updateModelProfileIntoDatabase();
    emit modelProfileChanged();
}

// Emits nothing, so unlike saveModelProfile it does not itself start the table update or the band
// refresh.
void AppController::saveDetailProfilesInfo(QString manuName, QString modelName, double stepSize,
                                           double txPower, QString bandName, QString rx, QString deviceType)
{
    m_dataManager->saveDetailProfilesInfo(manuName, modelName, stepSize, txPower, bandName, rx, deviceType);
}

QStringList AppController::getRfModeLst() const
{
    return {QStringLiteral("Standard"), QStringLiteral("High Density")};
}

// ---- Frequency ranges and steps ---------------------------------------------------------

double AppController::getFrequencyStep(QString strModelBand)
{
    return m_dataManager->getFrequencyStep(strModelBand);
}

double AppController::getFrequencyStepOfDevice(QString manuName, QString modelName, QString bandName)
{
    if (anyEmpty(manuName, modelName, bandName))
        return DefaultStep;
    return m_dataManager->getFrequencyStepOfDevice(manuName, modelName, bandName);
}

// Together with getEndFreqValid this gives 150 to 2000 MHz as long as any of the three names is
// empty.
double AppController::getStartFreqValid(QString manuName, QString modelName, QString bandName)
{
    if (anyEmpty(manuName, modelName, bandName))
        return DefaultLowest;
    return m_dataManager->getStartFreqValid(manuName, modelName, bandName);
}

double AppController::getEndFreqValid(QString manuName, QString modelName, QString bandName)
{
    if (anyEmpty(manuName, modelName, bandName))
        return DefaultHighest;
    return m_dataManager->getEndFreqValid(manuName, modelName, bandName);
}

// Answers -1 for an incomplete choice, where getFreqStartValid answers 150 for the same ids. The
// caller can thus tell that no band is chosen, but must check for -1 before using the result as a
// frequency.
double AppController::getStartFreqValidFromModelProfile(int idManu, int idModel, int idBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return NoBand;
    return m_dataManager->getStartFreqValidFromModelProfile(idManu, idModel, idBand);
}

double AppController::getEndFreqValidFromModelProfile(int idManu, int idModel, int idBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return NoBand;
    return m_dataManager->getEndFreqValidFromModelProfile(idManu, idModel, idBand);
}

// Only the ids decide whether the default is used; strModelBand is passed on unchecked, even when
// empty.
double AppController::getFreqStartOfDevice(int idManu, int idModel, int idBand, QString strModelBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return DefaultLowest;
    return m_dataManager->getFreqStartOfDevice(idManu, idModel, idBand, strModelBand);
}

double AppController::getFreqEndOfDevice(int idManu, int idModel, int idBand, QString strModelBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return DefaultHighest;
    return m_dataManager->getFreqEndOfDevice(idManu, idModel, idBand, strModelBand);
}

double AppController::getFreqStartValid(int idManu, int idModel, int idBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return DefaultLowest;
    return m_dataManager->getFreqStartValid(idManu, idModel, idBand);
}

double AppController::getFreqEndValid(int idManu, int idModel, int idBand)
{
    if (anyMinusOne(idManu, idModel, idBand))
        return DefaultHighest;
    return m_dataManager->getFreqEndValid(idManu, idModel, idBand);
}

double AppController::getMinValidFreq(QString strModelBand)
{
    return m_dataManager->getMinValidFreq(strModelBand);
}

double AppController::getMaxValidFreq(QString strModelBand)
{
    return m_dataManager->getMaxValidFreq(strModelBand);
}

QString AppController::getValidFreqRangeMsg(QString strModelBand)
{
    // The shared texts ask before initAppcontroller has built the backend.
    if (!m_dataManager)
        return QString();
    return m_dataManager->getValidFreqRangeMsg(strModelBand);
}

// Takes no model or band, so the result does not depend on the step of any profile.
double AppController::getCorrectFreqByNormalStep(double inFreq) const
{
    return FrequencyUnits::snapFractionTo25kHz(inFreq);
}

// ---- Utilities ---------------------------------------------------------------------------

QString AppController::convertColor(int h, int s, int v) const
{
    // Hue runs from 0 to 359, saturation and value from 0 to 255. HexRgb leaves the alpha out:
    // 120, 255, 255 gives "#00ff00".
    return QColor::fromHsv(h, s, v, 255).name(QColor::HexRgb);
}

int AppController::getTextLengthInBytes(QString strText) const
{
    // Counts UTF-8 bytes, not characters: "Zoë" has three characters but gives 4.
    return strText.toUtf8().size();
}

int AppController::getNumberOfPhysicalScreens() const
{
    return QGuiApplication::screens().size();
}

bool AppController::getMultiPointChecked() const
{
    return g_MultiPoint == 1;
}

bool AppController::getLimitFunctionPassChecked() const
{
    return g_Password == 1;
}

// Emits the signal itself instead of calling switchToFullMode, which would refuse as long as
// g_Password is 1. A wrong password changes nothing here and emits nothing.
bool AppController::verifyEditLockPassword(QString text)
{
    if (!m_dataManager->getDataBaseManager()->verifyPassword(text))
        return false;
    emit refreshSwitchToFullMode();
    return true;
}

void AppController::refreshUILimitMode()
{
    emit refreshSwitchModeChange();
}

void AppController::switchToFullMode()
{
    // With the lock on, verifyEditLockPassword is the way to full mode.
    if (getLimitFunctionPassChecked()) {
        SPL_TRACE << "switchToFullMode refused: the edit-lock password is required";
        return;
    }
    emit refreshSwitchToFullMode();
}

void AppController::addUnitRequest(int manufactureID, int modelID, int bandID, QString manuName,
                                   QString modelName, QString bandName, int idInclusion,
                                   QString nameInclusion, bool backup, int numberActive)
{
    // Pushes a wait cursor that addUnit, the slot of requestAddUnit, takes off again. Without that
    // slot the cursor would stay.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    emit requestAddUnit(manufactureID, modelID, bandID, manuName, modelName, bandName, idInclusion,
                        nameInclusion, backup, numberActive);
}

void AppController::addUnit(int manufactureID, int modelID, int bandID, QString manuName, QString modelName,
                            QString bandName, int idInclusion, QString nameInclusion, bool backup,
                            int numberActive)
{
    if (m_currentTab)
        m_currentTab->addUnit(manufactureID, modelID, bandID, manuName, modelName, bandName, idInclusion,
                              nameInclusion, backup, numberActive);
    if (backup)
        emit tagListChanged();
    // Takes off one cursor level, matching the single push in addUnitRequest. The test covers a
    // direct call, where no wait cursor was set.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // Sent even when there is no current tab.
    emit unitChanged();
}

int AppController::AddTagAndGetTagID(QString strTagName, QString strTagColor)
{
    // 0 stands for no current tab, so no tag was added.
    return m_currentTab ? m_currentTab->AddTagAndGetTagID(strTagName, strTagColor) : 0;
}

void AppController::updateFrequencyValuesForChannelList(int indexHis, int indexHisItem)
{
    SPL_TRACE << "run updateFrequencyValuesForChannelList function in appcontroller";
    // The plan map is announced as changed only if the tab reports an update.
    if (m_currentTab && m_currentTab->updateFrequencyValuesForChannelList(indexHis, indexHisItem))
        emit frequencyPlanMapChanged();
}

void AppController::projectpropertiesRunningInitial()
{
    if (m_dataManager)
        m_dataManager->projectpropertiesRunningInitial();
}

void AppController::saveProjectProperties(bool isFinal)
{
    SPL_TRACE << "saveProjectProperties final " << isFinal;
    if (m_dataManager)
        m_dataManager->saveProjectProperties();
    // Listeners are told in either case, even before the data manager exists.
    emit projectPropertiesChanged();
}

void AppController::updateWindowsName(QString strOldName, QString strNewName)
{
    // An empty old name is ignored, so a window cannot be added to the list this way.
    if (strOldName.isEmpty() || strOldName == strNewName)
        return;
    // The renamed window moves to the end: renaming A to C in A, B gives B, C. If the old name is
    // not listed, removeOne does nothing and the new name is still appended.
    m_openingWindows.removeOne(strOldName);
    m_openingWindows.append(strNewName);
    emit openingWindowsChanged();
}
