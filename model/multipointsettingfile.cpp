/*
 * Loads the three switching values from a small text file and hands them to the multipoint
 * entries. The import checks the file, creates it with defaults when it is missing, reads a
 * bounded number of bytes and turns the lines into a JSON object, which a last step validates and
 * stores. That step takes all three values or none, so a refusal leaves no mix of old and new
 * settings. After a refusal the import goes over the parsed values again to name the ones that
 * failed.
 */
#include "multipointsettingfile.h"

#include "common/datafileguard.h"
#include "common/runtimeenvironment.h"
#include "common/trace.h"
#include "common/tracewarning.h"
#include "multipointdata.h"
#include "multipointlst.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

const QString kSettingKey = QStringLiteral("multi_point_setting");
const QString kThreshold = QStringLiteral("threshold");
const QString kHysteresis = QStringLiteral("hysteresis");
const QString kTime = QStringLiteral("time");

// The reference member stays valid because the key texts it is bound to live as long as the
// program.
struct LineKey
{
    const char *fileKey; // as written in the file, compared upper-cased
    const QString &jsonKey;
};

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

QString MultiPointSettingFile::defaultFilePath()
{
    return RuntimeEnvironment::dataFilePath(QString::fromLatin1(FileName));
}

bool MultiPointSettingFile::writeDefaultFile(const QString &path)
{
    // WriteOnly empties a file that already exists, so a call on a present file replaces its
    // settings.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "Threshold:" << MultiPointData::DefaultThreshold << '\n'
        << "Hysteresis:" << MultiPointData::DefaultHysteresis << '\n'
        << "Time:" << MultiPointData::DefaultTime << '\n';
    // The stream buffers its text; only after the flush do the two error states tell whether
    // writing went well.
    out.flush();
    return out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
}

QJsonObject MultiPointSettingFile::readSettings(QTextStream &stream)
{
    const LineKey keys[] = {{"THRESHOLD", kThreshold}, {"HYSTERESIS", kHysteresis}, {"TIME", kTime}};
    QJsonObject settings;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        const QStringList parts = line.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        // "Time:1000" gives two parts; "Time:1000:5" gives three and is skipped, as is an empty
        // line.
        if (parts.size() != 2)
            continue;
        const QString name = parts.at(0).toUpper();
        for (const LineKey &key : keys) {
            if (name == QLatin1String(key.fileKey)) {
                // Text that is no number becomes 0, which lies outside all three accepted ranges,
                // so a typing error such as "Time:1s" ends in a refusal and not in a setting of
                // zero.
                settings.insert(key.jsonKey, parts.at(1).toInt(nullptr, 10));
                break;
            }
        }
    }
    return settings;
}

MultiPointSettingFile::Result MultiPointSettingFile::importFromFile(const QString &path, MultiPointLst *list,
                                                                    QStringList *unread)
{
    SPL_TRACE << "multipoint settings: " << path;
    const DataFileGuard::State state = DataFileGuard::check(path, MaxFileSize);
    if (state == DataFileGuard::State::NotAFile || state == DataFileGuard::State::TooLarge) {
        // A pipe would stop the start-up in open(2); it is left as it is.
        DataFileGuard::noteRefusal(
            path, state, MaxFileSize,
            QCoreApplication::translate("MultiPointSettingFile",
                                        "Multipoint switching uses its default settings."));
        return Result::FileError;
    }
    // The new file is then read back like any other, so a first start also ends in Applied, with
    // the defaults.
    if (state == DataFileGuard::State::Missing) {
        SPL_TRACE << "multipoint settings file missing, creating it";
        if (!writeDefaultFile(path)) {
            SPL_WARN << "multipoint settings file cannot be created";
            return Result::FileError;
        }
    }

    QFile file;
    DataFileGuard::State opened = DataFileGuard::State::Missing;
    // The file may have changed since the check above, so a refusal at this point is noted as
    // well.
    if (!DataFileGuard::openForReading(file, path, MaxFileSize, &opened)) {
        SPL_WARN << "multipoint settings file cannot be opened: " << path;
        DataFileGuard::noteRefusal(
            path, opened, MaxFileSize,
            QCoreApplication::translate("MultiPointSettingFile",
                                        "Multipoint switching uses its default settings."));
        return Result::FileError;
    }
    // No more than the bound, should the file grow meanwhile.
    QByteArray bytes = file.read(MaxFileSize);
    file.close();
    QTextStream in(&bytes, QIODevice::ReadOnly);
    const QJsonObject settings = readSettings(in);
    QJsonObject outer;
    outer.insert(kSettingKey, settings);
    if (importMultiPointSetting(outer, list))
        return Result::Applied;

    struct Check
    {
        const char *name;
        const QString &key;
        int low;
        int high;
    };
    const Check checks[] = {{"Threshold", kThreshold, MinThreshold, MaxThreshold},
                            {"Hysteresis", kHysteresis, MinHysteresis, MaxHysteresis},
                            {"Time", kTime, MinTime, MaxTime}};
    QStringList names;
    // These tests mirror importMultiPointSetting, so a rule added there belongs here too. With
    // only "Threshold:-86" and "Hysteresis:0" in the file, the names are Hysteresis (0 is below 1)
    // and Time (missing).
    for (const Check &check : checks) {
        if (!settings.contains(check.key) ||
            !inRange(settings.value(check.key).toInt(), check.low, check.high))
            names.append(QString::fromLatin1(check.name));
    }
    SPL_WARN << "multipoint settings file refused, the defaults are used: " << path
             << " (missing or out of range: " << names.join(QStringLiteral(", ")) << ")";
    // Written on a refusal only; after the other results the caller's list is as it was.
    if (unread)
        *unread = names;
    return Result::Rejected;
}

bool MultiPointSettingFile::importMultiPointSetting(const QJsonObject &object, MultiPointLst *list)
{
    if (!list || !object.contains(kSettingKey))
        return false;
    const QJsonObject settings = object.value(kSettingKey).toObject();
    if (!settings.contains(kThreshold) || !settings.contains(kHysteresis) || !settings.contains(kTime))
        return false;

    // The fallback covers a key whose JSON value is not a whole number, such as a string: the
    // default is then used and passes the range check.
    const int threshold = settings.value(kThreshold).toInt(MultiPointData::DefaultThreshold);
    const int hysteresis = settings.value(kHysteresis).toInt(MultiPointData::DefaultHysteresis);
    const int time = settings.value(kTime).toInt(MultiPointData::DefaultTime);
    SPL_TRACE << "multipoint settings threshold=" << threshold << ",hysteresis=" << hysteresis
              << ",time=" << time;

    // Zero or absurd values would make the groups switch back and forth.
    if (!inRange(threshold, MinThreshold, MaxThreshold) ||
        !inRange(hysteresis, MinHysteresis, MaxHysteresis) || !inRange(time, MinTime, MaxTime)) {
        SPL_TRACE << "multipoint settings out of range, keeping the values in use";
        return false;
    }

    for (MultiPointData *entry : list->entries()) {
        entry->setMPthreshold(threshold);
        entry->setMPhysteresis(hysteresis);
        entry->setMPtime(time);
    }
    return true;
}
