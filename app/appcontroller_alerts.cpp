// Alert log entries: the Alert window's list, the log view and the alert log file.

#include "appcontroller.h"

#include <QDir>

#include <array>

#include "common/trace.h"
#include "datamanager/datamanager.h"
#include "files/filemanager.h"
#include "storage/databasemanager.h"
#include "storage/preferenceinfor.h"

namespace {
// The preference switches of each alert code, in code order: the Alert
// window's switch, then the log's switch.
struct AlertSwitches
{
    const char *alert;
    const char *logging;
};
constexpr std::array<AlertSwitches, 17> Switches = {{
    {"lowBatteryAlert", "lowBatteryLogging"},
    {"lowRFSignalAlert", "lowRFSignalLogging"},
    {"txMuteAlert", "txMuteLogging"},
    {"rxMuteAlert", "rxMuteLogging"},
    {"antennaAlert", "antennaLogging"},
    {"rfOverloadAlert", "rfOverloadLogging"},
    {"afOverloadAlert", "afOverloadLogging"},
    {"interfenceAlertAlert", "interfenceAlertLogging"},
    {"switchBackupFrequencyAlert", "switchBackupFrequencyLogging"},
    {"rebootAlert", "rebootLogging"},
    {"powerAlert", "powerLogging"},
    {"deviceDetectionAlert", "deviceDetectionLogging"},
    {"internalProcessingErrorAlert", "internalProcessingErrorLogging"},
    {"danteConnectionErrorAlert", "danteConnectionErrorLogging"},
    {"changeFrequencyAlert", "changeFrequencyLogging"},
    {"chargingStatusAlert", "chargingStatusLogging"},
    {"tempAlertAlert", "tempAlertLogging"},
}};

// Whether the saved preferences switch the code on (1) for the alert list or the log.
bool switchedOn(DataManager *dm, int code, bool logging)
{
    if (code < 0 || code >= static_cast<int>(Switches.size()) || !dm)
        return false;
    const PreferenceInfor *preferences = dm->getDataBaseManager()->runningPreferenceInfor();
    if (!preferences)
        return false;
    const AlertSwitches &names = Switches.at(static_cast<size_t>(code));
    return preferences->property(logging ? names.logging : names.alert).toInt() == 1;
}

// Levels that the log view shows.
constexpr int LevelInfo = 0;
constexpr int LevelFatal = 2;
} // namespace

void AppController::executeWriteToAlertInfo(Alert::ALERT_CODE alert_code, MonitorLog content)
{
    const int code = static_cast<int>(alert_code);
    if (!switchedOn(m_dataManager, code, false))
        return;
    const QString line = content.toAlertInfoString();
    // Every kind stays listed; beyond the list's limit the oldest lines go.
    m_dataManager->addAlertLine(code, line);
    emit alertWarningChanged(line);
}

void AppController::executeWriteToLogFile(Alert::ALERT_CODE alert_code, MonitorLog content)
{
    const int code = static_cast<int>(alert_code);
    if (!switchedOn(m_dataManager, code, true))
        return;
    // The line's phrases are already in the interface language; the file is
    // written here, whether or not a document listens.
    const QString line = content.toLogFileString();
    alertLogWritten(m_dataManager->writeStrToLogFile(line));
    emit writeStrToLogFileExecuted(line);
    if (content.level >= LevelInfo && content.level <= LevelFatal)
        emit logInfoChanged(content.level, content.toLogFileDetailString());
}

void AppController::dummyLogInfo()
{
    // A sample alert through the one alert builder. No sample devices are
    // reported as found: they would be probed on the network.
    m_dataManager->setupAlertLog(0, QStringLiteral("KLV-Q7740"), QStringLiteral("1"), 2, 999999, 999999,
                                 QStringLiteral("CH1"), QString(), QString(), QString(), QString(), 2,
                                 Alert::ALERT_CHARGING_STATUS);
}

QVariant AppController::getAlertList()
{
    return m_dataManager->getAlertList();
}

void AppController::clearAllAlertList()
{
    m_dataManager->clearAllAlertList();
}

void AppController::writeStrToLogFile(QString content)
{
    alertLogWritten(m_dataManager->writeStrToLogFile(content));
}

void AppController::alertLogWritten(bool written)
{
    if (written) {
        m_alertLogFailureTold = false;
        return;
    }
    if (m_alertLogFailureTold)
        return;
    m_alertLogFailureTold = true;
    emit alertLogNotWritten(QDir::toNativeSeparators(FileManager::logFolderPath()));
}
