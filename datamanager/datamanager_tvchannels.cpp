// TV channel settings: the built-in presets and U.S. city table, the settings
// stored in the database, merges of TV-channel-setting files, and the
// forwards for the setting being edited.

#include "datamanager.h"

#include "common/trace.h"
#include "common/tracewarning.h"
#include "coordination/frequencytvchannel.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/usersettingfrequency.h"
#include "files/filemanager.h"
#include "storage/databasemanager.h"
#include "storage/tvchannelsettingrow.h"
#include "tvsettingsprefetch.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace {

const QString CountryUS = QStringLiteral("U.S.");
const QString CountryCanada = QStringLiteral("Canada");
const QString CityArea = QStringLiteral("North America");

QString locationKey(const QString &area, const QString &region, const QString &state, const QString &city)
{
    const QChar separator(0x1f);
    return area + separator + region + separator + state + separator + city;
}

QString locationKey(const TVChannelSetting *setting)
{
    return locationKey(setting->areaNameTVChannel(), setting->countryNameTVChannel(),
                       setting->stateNameTVChannel(), setting->cityNameTVChannel());
}

TvChannelSettingRow rowOf(const TVChannelSetting *setting)
{
    const QJsonObject object = setting->convertToJsonObject();
    TvChannelSettingRow row;
    row.name = object.value(QStringLiteral("name")).toString();
    row.comment = object.value(QStringLiteral("comment")).toString();
    row.area = setting->areaNameTVChannel();
    row.region = setting->countryNameTVChannel();
    row.state = setting->stateNameTVChannel();
    row.city = setting->cityNameTVChannel();
    row.guardBand = object.value(QStringLiteral("guard_band")).toDouble();
    row.tvChannels = object.value(QStringLiteral("tv_ch_list")).toArray();
    return row;
}

// The fields a merged setting takes from the one read; ids stay, the state
// only when asked.
void takeValues(TVChannelSetting *target, const TVChannelSetting *source, bool withState)
{
    target->setAreaNameTVChannel(source->areaNameTVChannel());
    target->setCountryNameTVChannel(source->countryNameTVChannel());
    if (withState)
        target->setStateNameTVChannel(source->stateNameTVChannel());
    target->setCityNameTVChannel(source->cityNameTVChannel());
    target->setNameTVChannel(source->nameTVChannel());
    target->setCommentTVChannel(source->commentTVChannel());
    target->setGuardBand(source->guardBand());
    target->setFrequencyListCopy(source->frequencyListTVChannel());
}

enum class CityTableRead
{
    Read,
    NotOpened,
    BadLine,
};

// The settings of a city table ("state;city;channel" lines) in the
// TV-channel-setting JSON form: one per state and city, with the numbers of
// its channels and no frequencies.
CityTableRead readCityTable(const QString &fileName, QJsonObject &root)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        SPL_WARN << "initUSCityData: cannot open " << fileName;
        return CityTableRead::NotOpened;
    }

    // One setting per state and city, in the order in which each pair last
    // appears in the file.
    struct City
    {
        QString state;
        QString city;
        QJsonArray channels;
        int lastLine = 0;
    };
    QHash<QString, int> cityIndex;
    std::vector<City> cities;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    int lineNumber = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++lineNumber;
        if (line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        bool isNumber = false;
        const int channel = fields.size() == 3 ? fields.at(2).trimmed().toInt(&isNumber) : 0;
        if (!isNumber) {
            SPL_TRACE << "initUSCityData: line " << lineNumber << " is not state;city;channel";
            return CityTableRead::BadLine;
        }
        const QString key = fields.at(0) + QChar(0x1f) + fields.at(1);
        auto found = cityIndex.constFind(key);
        if (found == cityIndex.constEnd()) {
            found = cityIndex.insert(key, int(cities.size()));
            cities.push_back({fields.at(0), fields.at(1), {}, 0});
        }
        City &city = cities[size_t(found.value())];
        QJsonObject range;
        range.insert(QStringLiteral("start"), -1);
        range.insert(QStringLiteral("end"), -1);
        QJsonObject item;
        item.insert(QStringLiteral("exclude"), 0);
        item.insert(QStringLiteral("freq_range"), range);
        item.insert(QStringLiteral("imd_source"), 0);
        item.insert(QStringLiteral("region"), QStringLiteral("Region Object"));
        item.insert(QStringLiteral("tvch_no"), channel);
        item.insert(QStringLiteral("zip_code"), 1);
        city.channels.append(item);
        city.lastLine = lineNumber;
    }
    std::stable_sort(cities.begin(), cities.end(),
                     [](const City &a, const City &b) { return a.lastLine < b.lastLine; });

    QJsonArray array;
    for (const City &city : cities) {
        QJsonObject setting;
        setting.insert(QStringLiteral("name"), QString());
        setting.insert(QStringLiteral("comment"), QString());
        setting.insert(QStringLiteral("area"), CityArea);
        setting.insert(QStringLiteral("region"), CountryUS);
        setting.insert(QStringLiteral("city"), city.city);
        setting.insert(QStringLiteral("state"), city.state);
        setting.insert(QStringLiteral("zip_code"), 1);
        setting.insert(QStringLiteral("guard_band"), 1);
        setting.insert(QStringLiteral("tv_ch_list"), city.channels);
        array.append(setting);
    }
    root = QJsonObject();
    root.insert(QStringLiteral("tv_channel_setting"), array);
    return CityTableRead::Read;
}

// The IM flags the built-in data of earlier versions gave a setting's
// channels: every other one from the first for a preset, all of them for a
// city of the city table.
bool hasOldBuiltInImFlags(const TVChannelSetting *setting, bool isCity)
{
    const QList<FrequencyTVChannel *> channels = setting->frequencyListTVChannel();
    for (int i = 0; i < channels.size(); ++i) {
        if (channels.at(i)->im() != (isCity || i % 2 == 0))
            return false;
    }
    return !channels.isEmpty();
}

bool isCityOfTable(const TVChannelSetting *setting)
{
    return setting->countryNameTVChannel() == CountryUS &&
           !(setting->stateNameTVChannel().isEmpty() && setting->cityNameTVChannel().isEmpty());
}

// True when stored holds exactly what the built-in data of earlier versions
// wrote for builtIn: its name, comment, guard band and channels (numbers,
// ranges, none excluded), with the IM flags of those versions. Anything the
// user changed (a TV-channel-setting file merged into it) tells it apart.
bool isUnchangedOldBuiltIn(const TVChannelSetting *stored, const TVChannelSetting *builtIn, bool isCity)
{
    if (stored->nameTVChannel() != builtIn->nameTVChannel() ||
        stored->commentTVChannel() != builtIn->commentTVChannel() ||
        stored->guardBand() != builtIn->guardBand() || !hasOldBuiltInImFlags(stored, isCity))
        return false;
    const QList<FrequencyTVChannel *> ours = stored->frequencyListTVChannel();
    const QList<FrequencyTVChannel *> theirs = builtIn->frequencyListTVChannel();
    if (ours.size() != theirs.size())
        return false;
    for (int i = 0; i < ours.size(); ++i) {
        const FrequencyTVChannel *a = ours.at(i);
        const FrequencyTVChannel *b = theirs.at(i);
        if (a->tvChNo() != b->tvChNo() || a->freStart() != b->freStart() || a->freEnd() != b->freEnd() ||
            a->select() != b->select() || a->zipCode() != b->zipCode())
            return false;
    }
    return true;
}

} // namespace

bool DataManager::writeTvChannelSettingRow(const TvChannelSettingRow &row)
{
    if (m_dataBaseManager->checkTVCHSetting(row.area, row.region, row.state, row.city))
        return m_dataBaseManager->updateTVCHSetting(row);
    return m_dataBaseManager->insertTVCHSetting(row);
}

bool DataManager::mergeTVChannelSettings(QList<TVChannelSetting *> settings, TvMergeSource source,
                                         bool isPreset)
{
    // Every setting read is first staged: an existing setting is changed in a
    // copy, a new one waits aside. The database is written from the staged
    // records in one transaction, and the list in memory changes only once
    // that transaction is committed, so that both always hold the same.
    struct Staged
    {
        int existingIndex = -1; // position in the list, or -1 for a new setting
        std::unique_ptr<TVChannelSetting> setting;
        TvChannelSettingRow row;
    };
    std::vector<Staged> staged;
    QHash<QString, int> stagedByKey;

    const QList<TVChannelSetting *> list = m_userSettingFrequency->getListTVChannelSetting();
    QHash<QString, int> indexByKey;
    for (int i = list.size() - 1; i >= 0; --i)
        indexByKey.insert(locationKey(list.at(i)), i);

    // Numbers continue after the largest ids of the list.
    int nextTvId = 0;
    int nextCountryId = 0;
    for (const TVChannelSetting *setting : list) {
        nextTvId = qMax(nextTvId, setting->tvIDChannel());
        nextCountryId = qMax(nextCountryId, setting->countryIDTVChannel());
    }

    const bool writeDatabase = source != TvMergeSource::Database && m_databaseReady;
    for (TVChannelSetting *read : settings) {
        std::unique_ptr<TVChannelSetting> owned(read);
        const QString key = locationKey(owned.get());

        Staged *target = nullptr;
        if (stagedByKey.contains(key)) {
            target = &staged[size_t(stagedByKey.value(key))];
        } else if (indexByKey.contains(key)) {
            Staged entry;
            entry.existingIndex = indexByKey.value(key);
            entry.setting.reset(list.at(entry.existingIndex)->createCopy());
            staged.push_back(std::move(entry));
            stagedByKey.insert(key, int(staged.size()) - 1);
            target = &staged.back();
        }

        if (target) {
            // A setting of that location exists (or was read before in this
            // merge): it takes the values read.
            TVChannelSetting *merged = target->setting.get();
            takeValues(merged, owned.get(), source == TvMergeSource::Database);
            SPL_TRACE << "merged TV channel setting " << merged->countryNameTVChannel() << " "
                      << merged->cityNameTVChannel();
            if (writeDatabase)
                target->row = rowOf(merged);
            continue;
        }

        // Only a setting that joins the list takes new ids.
        owned->setTvIDChannel(++nextTvId);
        owned->setCountryIDTVChannel(++nextCountryId);
        Staged entry;
        if (source == TvMergeSource::File && owned->countryNameTVChannel() == CountryUS) {
            const TVChannelSetting *canada = nullptr;
            for (const Staged &other : staged) {
                if (other.existingIndex < 0 && other.setting->countryNameTVChannel() == CountryCanada)
                    canada = other.setting.get();
            }
            if (!canada)
                canada = m_userSettingFrequency->getCanadaTVChannelSetting();
            owned->cloneAndAutoCheckFrequencyList(canada->frequencyListTVChannel());
        }
        // The row is only what the database is written from: the settings
        // read from it at start-up are not written back.
        if (writeDatabase)
            entry.row = rowOf(owned.get());
        entry.setting = std::move(owned);
        staged.push_back(std::move(entry));
        stagedByKey.insert(key, int(staged.size()) - 1);
    }

    if (writeDatabase && m_deferTvRows) {
        for (const Staged &entry : staged)
            m_deferredTvRows.append(entry.row);
    } else if (writeDatabase) {
        if (!m_dataBaseManager->beginTransaction()) {
            SPL_WARN << "TV channel settings not stored: no transaction";
            return false;
        }
        for (const Staged &entry : staged) {
            if (!writeTvChannelSettingRow(entry.row)) {
                SPL_WARN << "TV channel setting not stored: " << entry.row.region << " " << entry.row.city
                         << "; nothing of this merge is kept";
                m_dataBaseManager->rollback();
                return false;
            }
        }
        if (!m_dataBaseManager->commit()) {
            m_dataBaseManager->rollback();
            return false;
        }
    } else if (source != TvMergeSource::Database) {
        SPL_TRACE << "TV channel settings kept in memory only: the database is not usable";
    }

    for (Staged &entry : staged) {
        if (entry.existingIndex >= 0) {
            TVChannelSetting *existing = list.at(entry.existingIndex);
            const int tvId = existing->tvIDChannel();
            const int countryId = existing->countryIDTVChannel();
            existing->clone(entry.setting.get());
            existing->setTvIDChannel(tvId);
            existing->setCountryIDTVChannel(countryId);
            if (writeDatabase)
                m_userSettingFrequency->storedSettingWritten(existing);
            if (source != TvMergeSource::Database)
                m_userSettingFrequency->selectTVChannelSetting(entry.existingIndex);
        } else {
            // Settings of the built-in data and of the database join the list
            // without becoming the current setting.
            const bool keepCurrent = source != TvMergeSource::File || isPreset;
            m_userSettingFrequency->addTVChannelSetting(entry.setting.release(), keepCurrent);
        }
    }
    return true;
}

bool DataManager::importTVChannelSetting(const QString &fileName, bool isPreset)
{
    SPL_TRACE << "importTVChannelSetting " << fileName << " isPreset: " << isPreset;
    QJsonObject root;
    if (!m_fileManager->readCheckedImportFile(fileName, FileManager::idTVChannelSetting, root))
        return false;
    QList<TVChannelSetting *> settings;
    const bool read = m_fileManager->importTVchannelSettingInfo(root, settings);
    SPL_TRACE << "result importTVChannelSetting: " << read;
    SPL_TRACE << "result tvChannelSettingList: " << settings.size();
    if (!read) {
        qDeleteAll(settings);
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorData);
        return false;
    }
    if (!mergeTVChannelSettings(settings, TvMergeSource::File, isPreset)) {
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorOpen);
        return false;
    }
    return true;
}

bool DataManager::initUSCityData(const QString &fileName)
{
    SPL_TRACE << "initUSCityData " << fileName;
    QJsonObject root;
    const CityTableRead result = readCityTable(fileName, root);
    if (result == CityTableRead::BadLine) {
        SPL_WARN << "initUSCityData: a line of the city table is refused: " << fileName;
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorData);
    }
    if (result != CityTableRead::Read)
        return false;

    QList<TVChannelSetting *> settings;
    const bool read = m_fileManager->importTVchannelSettingInfo(root, settings);
    SPL_TRACE << "result importTVChannelSetting: " << read;
    SPL_TRACE << "result tvChannelSettingList: length: " << settings.size();
    if (!read) {
        qDeleteAll(settings);
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorData);
        return false;
    }

    // A city keeps the numbers of its channels, in the list as in its row;
    // choosing the city gives it the plan of "Canada" with those channels
    // selected (as after any later start).
    return mergeTVChannelSettings(settings, TvMergeSource::CityData, true);
}

void DataManager::startBuiltInTvRead(const QString &presetFile, const QString &cityTable)
{
    SPL_TRACE << "built-in TV channel settings read in the background";
    QThread *const owner = QThread::currentThread();
    m_builtInTvRead = std::async(std::launch::async, [presetFile, cityTable, owner] {
        // As importTVChannelSetting and initUSCityData read them.
        BuiltInTvRead read;
        QJsonObject root;
        QString failure;
        read.presetsRead = FileManager::readCheckedRoot(presetFile, FileManager::idTVChannelSetting, root) ==
                               FileManager::fileReadSuccess &&
                           FileManager::readTVchannelSettingInfo(root, read.presets, failure);
        if (!read.presetsRead)
            SPL_WARN << "built-in TV channel presets not read: " << presetFile << " " << failure;
        failure.clear();
        const CityTableRead cities = readCityTable(cityTable, root);
        if (cities == CityTableRead::BadLine)
            SPL_WARN << "initUSCityData: a line of the city table is refused: " << cityTable;
        read.citiesRead = cities == CityTableRead::Read &&
                          FileManager::readTVchannelSettingInfo(root, read.cities, failure);
        if (cities == CityTableRead::Read && !read.citiesRead)
            SPL_WARN << "built-in city table not read: " << cityTable << " " << failure;
        // Made on this thread, they are used on the one that takes them.
        for (TVChannelSetting *setting : qAsConst(read.presets))
            setting->moveToThread(owner);
        for (TVChannelSetting *setting : qAsConst(read.cities))
            setting->moveToThread(owner);
        return read;
    });
}

void DataManager::finishStartupImports()
{
    if (!m_builtInTvRead.valid())
        return;
    BuiltInTvRead read = m_builtInTvRead.get(); // the future is used up
    // Merged as at once, in the same order; the rows they give are written
    // on a worker thread, in one transaction, once both are in the list.
    m_deferTvRows = true;
    m_deferredTvRows.clear();
    if (!read.presetsRead)
        qDeleteAll(read.presets);
    const bool presets = read.presetsRead && mergeTVChannelSettings(read.presets, TvMergeSource::File, true);
    SPL_TRACE << "importTVChannelSetting Preset_TVChannelSetting: " << presets;
    if (!read.citiesRead)
        qDeleteAll(read.cities);
    const bool cities = read.citiesRead && mergeTVChannelSettings(read.cities, TvMergeSource::CityData, true);
    SPL_TRACE << "initUSCityData CityData.txt: " << cities;
    m_deferTvRows = false;
    QVector<TvChannelSettingRow> rows = std::exchange(m_deferredTvRows, {});
    if (rows.isEmpty() || !m_databaseReady)
        return;
    const QString path = DataBaseManager::getDatabase()->databaseName();
    // The shared state keeps the task (and what it captured) for as long as
    // the future is kept, which is the program's life: the rows are moved
    // out of the capture, so that they go once written.
    m_builtInTvWrite = std::async(std::launch::async, [path, rows = std::move(rows)]() mutable {
                           const QVector<TvChannelSettingRow> written = std::exchange(rows, {});
                           const bool done = DataBaseManager::writeTVCHSettings(
                               path, QStringLiteral("tv-settings-first-start"), written);
                           SPL_TRACE << "built-in TV channel settings written: " << done << " ("
                                     << written.size() << " rows)";
                           return done;
                       }).share();
    // This program's own connection waits for it before it writes.
    DataBaseManager::setBackgroundWrite(m_builtInTvWrite);
}

bool DataManager::waitForStartupWrites()
{
    return !m_builtInTvWrite.valid() || m_builtInTvWrite.get();
}

UserSettingFrequency *DataManager::userSettingFrequency() const
{
    // Whoever asks for the settings gets them whole.
    if (m_builtInTvRead.valid())
        const_cast<DataManager *>(this)->finishStartupImports();
    return m_userSettingFrequency;
}

bool DataManager::loadAllTVChannelSettingFromDatabase()
{
    SPL_TRACE << "loadAllTVChannelSettingFromDatabase";
    QList<TVChannelSetting *> settings;
    // Read and made into settings while the splash waited, when the
    // start-up asked for it.
    if (TvSettingsPrefetch::take(DataBaseManager::getDatabase()->databaseName(), settings))
        return mergeTVChannelSettings(settings, TvMergeSource::Database, true);
    const QJsonDocument stored = m_dataBaseManager->getTVCHSetting(QString());
    if (stored.isNull() || !m_fileManager->importTVchannelSettingInfo(stored.object(), settings)) {
        qDeleteAll(settings);
        emit errorFromFileManager(FileManager::idTVChannelSetting, FileManager::fileErrorData);
        return false;
    }
    return mergeTVChannelSettings(settings, TvMergeSource::Database, true);
}

bool DataManager::clearOldBuiltInImSources(const QString &presetFile, const QString &cityTable)
{
    // Earlier versions stored the built-in presets and cities with IM flags
    // of their own making. Settings still exactly as stored then lose those
    // flags; a setting the user changed in any way is kept as it is. The
    // built-in files are read only when a stored setting has such flags, so
    // a database mended once is not touched again.
    const QList<TVChannelSetting *> list = m_userSettingFrequency->getListTVChannelSetting();
    bool presetFlags = false;
    bool cityFlags = false;
    for (const TVChannelSetting *setting : list) {
        if (isCityOfTable(setting))
            cityFlags = cityFlags || hasOldBuiltInImFlags(setting, true);
        else if (setting->stateNameTVChannel().isEmpty() && setting->cityNameTVChannel().isEmpty())
            presetFlags = presetFlags || hasOldBuiltInImFlags(setting, false);
    }
    if (!presetFlags && !cityFlags)
        return true;

    struct Owned
    {
        QList<TVChannelSetting *> list;
        ~Owned() { qDeleteAll(list); }
    } owned;
    QList<TVChannelSetting *> &builtIn = owned.list;
    QJsonObject root;
    if (presetFlags && (FileManager::readCheckedRoot(presetFile, FileManager::idTVChannelSetting, root) !=
                            FileManager::fileReadSuccess ||
                        !m_fileManager->importTVchannelSettingInfo(root, builtIn))) {
        SPL_WARN << "built-in TV channel presets not read: " << presetFile;
        return false;
    }
    const int presetCount = builtIn.size();
    if (cityFlags && (readCityTable(cityTable, root) != CityTableRead::Read ||
                      !m_fileManager->importTVchannelSettingInfo(root, builtIn))) {
        SPL_WARN << "built-in city table not read: " << cityTable;
        return false;
    }
    QHash<QString, int> builtInByKey;
    for (int i = 0; i < builtIn.size(); ++i)
        builtInByKey.insert(locationKey(builtIn.at(i)), i);

    QList<TVChannelSetting *> mended;
    std::vector<TvChannelSettingRow> rows;
    for (TVChannelSetting *setting : list) {
        const int index = builtInByKey.value(locationKey(setting), -1);
        if (index < 0 || !isUnchangedOldBuiltIn(setting, builtIn.at(index), index >= presetCount))
            continue;
        TvChannelSettingRow row = rowOf(setting);
        for (int i = 0; i < row.tvChannels.size(); ++i) {
            QJsonObject channel = row.tvChannels.at(i).toObject();
            channel.insert(QStringLiteral("imd_source"), 0);
            row.tvChannels.replace(i, channel);
        }
        mended.append(setting);
        rows.push_back(std::move(row));
    }
    if (mended.isEmpty())
        return true;

    // Memory changes only once the rows are committed, so that both hold the same.
    if (!m_dataBaseManager->beginTransaction()) {
        SPL_TRACE << "built-in TV channel IM flags not cleared: no transaction";
        return false;
    }
    for (const TvChannelSettingRow &row : rows) {
        if (!writeTvChannelSettingRow(row)) {
            SPL_WARN << "built-in TV channel IM flags not cleared: " << row.region << " " << row.city
                     << " not stored";
            m_dataBaseManager->rollback();
            return false;
        }
    }
    if (!m_dataBaseManager->commit()) {
        m_dataBaseManager->rollback();
        return false;
    }
    for (TVChannelSetting *setting : mended) {
        for (FrequencyTVChannel *channel : setting->frequencyListTVChannel())
            channel->setIm(false);
    }
    SPL_TRACE << "IM flags of " << mended.size() << " built-in TV channel settings cleared";
    return true;
}

void DataManager::resetCurrentTVChannelSetting()
{
    m_userSettingFrequency->resetCurrentTVChannelSetting();
}

void DataManager::updateDataForListTVCH()
{
    m_userSettingFrequency->updateDataForListTVCH();
}

void DataManager::updateTVChannelData()
{
    m_userSettingFrequency->updateTVChannelData();
}

bool DataManager::isCheckAllFrequencyTVCH() const
{
    return m_userSettingFrequency->isCheckAllFrequencyTVCH();
}
