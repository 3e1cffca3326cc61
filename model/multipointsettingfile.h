#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class MultiPointLst;
class QTextStream;

// The switching settings file "MultiPointData.txt": three lines
// "Threshold:-86", "Hysteresis:6" and "Time:1000" (keys in any letter case).
// The settings apply to every multipoint entry until the program ends;
// nothing writes them back.
class MultiPointSettingFile
{
public:
    static constexpr const char *FileName = "MultiPointData.txt";
    // Largest file read: it holds three short lines. A larger file, or one
    // that is no plain file, is not read (the defaults stay in use).
    static constexpr qint64 MaxFileSize = 64 * 1024;

    enum class Result
    {
        Applied,   // the file was read and its values applied
        FileError, // the file could neither be created nor opened
        Rejected,  // a setting is missing or out of range: the values in use are kept
    };

    // Accepted ranges of the settings.
    static constexpr int MinThreshold = -120; // dBm
    static constexpr int MaxThreshold = -1;
    static constexpr int MinHysteresis = 1; // dB
    static constexpr int MaxHysteresis = 120;
    static constexpr int MinTime = 1; // ms
    static constexpr int MaxTime = 60000;

    // The file in the program's data directory.
    static QString defaultFilePath();

    // Reads the file at path, creating it with the default lines first when
    // it is missing, and applies it to every entry of list. A rejected file
    // is traced at warning level; unread, when given, then names the settings
    // ("Threshold", "Hysteresis", "Time") that are missing or out of range.
    static Result importFromFile(const QString &path, MultiPointLst *list, QStringList *unread = nullptr);

    // Writes the three default lines; false when the file cannot be created.
    static bool writeDefaultFile(const QString &path);

    // Reads setting lines into {"threshold", "hysteresis", "time"}: a line of
    // exactly two ":"-separated parts whose first part is a key (case does not
    // matter, blanks do); the value is a decimal integer, 0 when it is not one.
    // A later line for a key replaces an earlier one. Other lines are ignored.
    static QJsonObject readSettings(QTextStream &stream);

    // Applies {"multi_point_setting": {"threshold", "hysteresis", "time"}} to
    // every entry of list. False, changing nothing, when the object or the
    // list is missing, a key is missing or a value is out of range.
    static bool importMultiPointSetting(const QJsonObject &object, MultiPointLst *list);
};
