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
    if (!m_alertClock.isValid())
        m_alertClock.start();
    const qint64 now = m_alertClock.elapsed();
    const QString key = QString::number(alertCode) + QLatin1Char('|') + entry.toAlertInfoString();
    if (m_recentAlerts.size() > 4096) {
        for (auto it = m_recentAlerts.begin(); it != m_recentAlerts.end();) {
            if (now - it->windowStartMs >= IdenticalAlertWindowMs)
                it = m_recentAlerts.erase(it);
            else
                ++it;
        }
    }
    AlertBurst &burst = m_recentAlerts[key];
    if (burst.count == 0 || now - burst.windowStartMs >= IdenticalAlertWindowMs) {
        if (burst.suppressed > 0)
            SPL_TRACE << burst.suppressed << " copies of the alert \"" << entry.toAlertInfoString()
                      << "\" not raised";
        burst = AlertBurst{now, 0, 0};
    }
    if (burst.count >= MaxIdenticalAlertsPerWindow) {
        ++burst.suppressed;
        return false;
    }
    ++burst.count;
    return true;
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
    if (!alert || m_alertList.contains(alert))
        return;
    alert->setParent(this);
    m_alertList.append(alert);
    for (int i = 0; i < alert->contentCount(); ++i)
        m_alertLineOrder.append(alert);
}

void DataManager::clearAllAlertList()
{
    while (!m_alertList.isEmpty())
        m_alertList.takeFirst()->deleteLater();
    m_alertLineOrder.clear();
}

QVariant DataManager::getAlertList() const
{
    QList<QObject *> objects;
    objects.reserve(m_alertList.size());
    for (Alert *alert : m_alertList)
        objects.append(alert);
    return QVariant::fromValue(objects);
}

int DataManager::getCountAlertContent() const
{
    int count = 0;
    for (const Alert *alert : m_alertList)
        count += alert->contentCount();
    return count;
}

void DataManager::addAlertLine(int alertCode, const QString &line)
{
    const QString name = Alert::alertCodeToName(alertCode);
    Alert *target = nullptr;
    for (Alert *alert : qAsConst(m_alertList)) {
        if (alert->alertName() == name) {
            target = alert;
            break;
        }
    }
    if (!target) {
        target = new Alert(alertCode);
        addAlert(target);
    }
    target->appendContent(new AlertContent(line));
    m_alertLineOrder.append(target);
    while (getCountAlertContent() > MaxAlertLines)
        dropOldestAlertLine();
}

void DataManager::dropOldestAlertLine()
{
    Alert *alert = nullptr;
    while (!m_alertLineOrder.isEmpty() && !alert) {
        Alert *candidate = m_alertLineOrder.takeFirst();
        if (m_alertList.contains(candidate) && candidate->contentCount() > 0)
            alert = candidate;
    }
    if (!alert) {
        // Lines added to an alert directly are not in the order list: the
        // first alert's oldest line goes.
        for (Alert *candidate : qAsConst(m_alertList)) {
            if (candidate->contentCount() > 0) {
                alert = candidate;
                break;
            }
        }
    }
    if (!alert)
        return;
    alert->removeOldestContent();
    if (alert->contentCount() == 0) {
        m_alertList.removeOne(alert);
        m_alertLineOrder.removeAll(alert);
        alert->deleteLater();
    }
}
