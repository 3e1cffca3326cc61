#include "tvsettingsprefetch.h"

#include "common/trace.h"
#include "coordination/tvchannelsetting.h"
#include "files/filemanager.h"
#include "storage/databasemanager.h"

#include <QJsonDocument>
#include <QThread>

#include <future>

namespace {

struct Read
{
    bool complete = false; // every stored row became a setting
    QList<TVChannelSetting *> settings;
};

struct Prefetch
{
    QString path;
    std::future<Read> result;
};

Prefetch &prefetch()
{
    static Prefetch state;
    return state;
}

} // namespace

void TvSettingsPrefetch::start()
{
    Prefetch &state = prefetch();
    if (state.result.valid())
        return;
    state.path = DataBaseManager::databasePath();
    const QString path = state.path;
    QThread *const owner = QThread::currentThread();
    state.result = std::async(std::launch::async, [path, owner] {
        Read read;
        const QJsonDocument stored =
            DataBaseManager::readTVCHSettingsReadOnly(path, QStringLiteral("tv-settings-start"));
        if (stored.isNull())
            return read;
        // Quietly: a row that does not read is read and reported again by
        // the data manager, where the start-up always reported it.
        QString failure;
        if (!FileManager::readTVchannelSettingInfo(stored.object(), read.settings, failure)) {
            qDeleteAll(read.settings);
            read.settings.clear();
            return read;
        }
        // Made on this thread, they are used on the thread that takes them
        // (a setting moves its channels along).
        for (TVChannelSetting *setting : qAsConst(read.settings))
            setting->moveToThread(owner);
        read.complete = true;
        return read;
    });
}

bool TvSettingsPrefetch::take(const QString &path, QList<TVChannelSetting *> &settings)
{
    Prefetch &state = prefetch();
    if (!state.result.valid())
        return false;
    Read read = state.result.get(); // the future is used up
    if (!read.complete || state.path != path) {
        qDeleteAll(read.settings);
        return false;
    }
    SPL_TRACE << "TV channel settings read at start-up: " << read.settings.size();
    settings = read.settings;
    return true;
}

void TvSettingsPrefetch::end()
{
    Prefetch &state = prefetch();
    if (state.result.valid())
        qDeleteAll(state.result.get().settings);
}
