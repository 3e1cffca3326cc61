#pragma once

#include <QMetaType>
#include <QString>

// One alert as it goes to the Alert window and the alert log. Built by
// DataManager::setupAlertLog and passed by value in its two alert signals.
class MonitorLog
{
public:
    // Levels and the suffix each gives a line.
    enum Level
    {
        LevelInfo = 0,   // ", [INFO]"
        LevelNotice = 1, // ", [NOTICE]"
        LevelFatal = 2,  // ", [FATAL]"
    };

    // Number of entries of the alert-text table.
    static constexpr int AlertTextCount = 24;
    // The alert text with that index (%1, %2 are substitution marks), through
    // the translator; empty for an index outside the table.
    static QString alertTextAt(int index);
    // ", [INFO]", ", [NOTICE]", ", [FATAL]"; empty for any other level.
    static QString levelSuffix(int level);

    int level = LevelInfo;
    QString dateText;      // "MMM dd hh:mm:ss", English (United States)
    QString modelName;     // the device's model name
    QString deviceIdText;  // the device id in decimal
    QString rxNumber;      // channel rx number; empty when none
    QString chargerNumber; // charger number; empty when none
    QString portNumber;    // charger port number; empty when none
    QString alertText;     // the alert text with its substitutions
    QString logText;       // the same text, for the log file

    // The Alert window line:
    //   modelName, deviceIdText[, rxNumber][, chargerNumber][, portNumber][alertText]suffix
    QString toAlertInfoString() const;
    // The log-file line: dateText, then as toAlertInfoString with logText.
    QString toLogFileString() const;
    // As toLogFileString with alertText; empty when alertText is empty.
    QString toLogFileDetailString() const;

private:
    QString numbers() const;
};

Q_DECLARE_METATYPE(MonitorLog)
