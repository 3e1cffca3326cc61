/*
 * Builds the text lines of an alert for the Alert window and the log file, and holds the
 * translatable alert texts. The three line builders share numbers() and levelSuffix() and differ
 * in whether the date leads and whether alertText or logText follows. Optional parts bring their
 * own leading comma and space, so an empty one drops out without leaving a stray separator.
 */
#include "monitorlog.h"

#include <QCoreApplication>

#include <array>

namespace {
// An entry's position is its index in alertTextAt, so inserting or reordering changes what
// existing indexes return. Fewer entries than AlertTextCount would still compile and leave null
// pointers at the end.
const std::array<const char *, MonitorLog::AlertTextCount> AlertTexts = {{
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Remaining battery is %2 bar or less"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 RSSI is %2 dBm or less"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Tx mute on"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Tx unmute"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Receiver mute ( Squelch )"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Receiver mute ( Busy )"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Receiver remote mute"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Receiver mute because monitor mode is in use"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Frequency is changed to %2MHz "),
    QT_TRANSLATE_NOOP("MonitorLog", ", Antenna power overload"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 AF overload"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Interference (High)"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Interference (Low)"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Temperature alert %1"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Backup frequency actuated"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Reboot"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Power on"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Power off"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 detected"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Charge start"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Charge complete"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Charge error"),
    QT_TRANSLATE_NOOP("MonitorLog", ", Linked unit error"),
    QT_TRANSLATE_NOOP("MonitorLog", ", %1 Rx unmute"),
}};
} // namespace

QString MonitorLog::alertTextAt(int index)
{
    if (index < 0 || index >= AlertTextCount)
        return QString();
    // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, or no translation is
    // found and the English text comes back.
    return QCoreApplication::translate("MonitorLog", AlertTexts[static_cast<size_t>(index)]);
}

QString MonitorLog::levelSuffix(int level)
{
    switch (level) {
    case LevelInfo:
        return QStringLiteral(", [INFO]");
    case LevelNotice:
        return QStringLiteral(", [NOTICE]");
    case LevelFatal:
        return QStringLiteral(", [FATAL]");
    default:
        return QString();
    }
}

QString MonitorLog::numbers() const
{
    QString text;
    // The order here is the order in the line; with rxNumber "2" and portNumber "4" the result is
    // ", 2, 4".
    for (const QString *item : {&rxNumber, &chargerNumber, &portNumber}) {
        if (!item->isEmpty())
            text += QStringLiteral(", ") + *item;
    }
    return text;
}

QString MonitorLog::toAlertInfoString() const
{
    // No separator is added before alertText: model "A", id "5", rxNumber "2", alertText ", 2 Tx
    // mute on" and level 1 give "A, 5, 2, 2 Tx mute on, [NOTICE]".
    return modelName + QStringLiteral(", ") + deviceIdText + numbers() + alertText + levelSuffix(level);
}

QString MonitorLog::toLogFileString() const
{
    return dateText + QStringLiteral(", ") + modelName + QStringLiteral(", ") + deviceIdText + numbers() +
           logText + levelSuffix(level);
}

QString MonitorLog::toLogFileDetailString() const
{
    if (alertText.isEmpty())
        return QString();
    return dateText + QStringLiteral(", ") + modelName + QStringLiteral(", ") + deviceIdText + numbers() +
           alertText + levelSuffix(level);
}
