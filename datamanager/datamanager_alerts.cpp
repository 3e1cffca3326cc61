// Alerts: the alert builder, the alert log line and the Alert window's list.

#include "datamanager.h"

#include <QDateTime>
#include <QLocale>

#include "common/trace.h"
#include "files/filemanager.h"

const QString DataManager::NoTextMarker = QStringLiteral("-111111111111111111111111");

namespace {
// Numbers that do not apply arrive as this value.
constexpr int NoNumber = 999999;

// Texts from devices (model and channel names) may hold line breaks or other
// control characters; they must not split or forge alert lines.
QString singleLine(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    }
    return result;
}
} // namespace

void DataManager::setupAlertLog(int level, const QString &modelName, const QString &deviceIdText,
                                int rxNumber, int portNumber, int chargerNumber, const QString &firstText,
                                const QString &frequencyText, const QString &batteryThresholdText,
                                const QString &rfThresholdText, const QString &singleText, int textIndex,
                                int alertCode)
{
    MonitorLog entry;
    entry.level = level;
    entry.dateText = QLocale(QLocale::English, QLocale::UnitedStates)
                         .toString(QDateTime::currentDateTime(), "MMM dd hh:mm:ss");
    entry.modelName = singleLine(modelName);
    entry.deviceIdText = singleLine(deviceIdText);
    if (rxNumber != NoNumber && rxNumber > 0)
        entry.rxNumber = QString::number(rxNumber);
    if (portNumber != NoNumber && portNumber > 0)
        entry.portNumber = QString::number(portNumber);
    if (chargerNumber != NoNumber && chargerNumber >= 0)
        entry.chargerNumber = QString::number(chargerNumber);

    const QString text = MonitorLog::alertTextAt(textIndex);
    QString alertText;
    // Some texts take no value (", Reboot"): arg() on them would only warn.
    if (!text.contains(QLatin1String("%1")))
        alertText = text;
    else if (textIndex == 8 && !frequencyText.isEmpty())
        alertText = text.arg(firstText, frequencyText);
    else if (textIndex == 0 && !batteryThresholdText.isEmpty())
        alertText = text.arg(firstText, batteryThresholdText);
    else if (textIndex == 1 && !rfThresholdText.isEmpty())
        alertText = text.arg(firstText, rfThresholdText);
    else if (!singleText.isEmpty())
        alertText = text.arg(singleText);
    else if (firstText != NoTextMarker)
        alertText = text.arg(firstText);
    else if (textIndex == 18)
        alertText = text.arg(modelName);
    else
        alertText = text;
    entry.alertText = singleLine(alertText);
    entry.logText = entry.alertText;

    if (!admitAlert(alertCode, entry))
        return;

    const auto code = static_cast<Alert::ALERT_CODE>(alertCode);
    emit writeToLogFile(code, entry);
    emit writeToAlertInfo(code, entry);
}

bool DataManager::admitAlert(int alertCode, const MonitorLog &entry)
{
    // A unit repeating the same state change cannot flood the alert list and
    // the log: identical alerts pass a few times per window.
    const QString shown = entry.toAlertInfoString();
    return m_alertRepeats.admit(QString::number(alertCode) + QLatin1Char('|') + shown, shown);
}

bool DataManager::writeStrToLogFile(const QString &content)
{
    const bool written = m_fileManager->writeToLogFile(content);
    if (!written)
        SPL_TRACE << "writeStrToLogFile: the line was not written";
    return written;
}

void DataManager::addAlert(Alert *alert)
{
    m_alertLines.add(alert);
}

void DataManager::clearAllAlertList()
{
    m_alertLines.clear();
}

QVariant DataManager::getAlertList() const
{
    const QList<Alert *> alerts = m_alertLines.alerts();
    QList<QObject *> objects;
    objects.reserve(alerts.size());
    for (Alert *alert : alerts)
        objects.append(alert);
    return QVariant::fromValue(objects);
}

int DataManager::getCountAlertContent() const
{
    return m_alertLines.lineCount();
}

void DataManager::addAlertLine(int alertCode, const QString &line)
{
    m_alertLines.addLine(alertCode, line);
}
