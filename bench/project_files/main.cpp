// Times the project file's save and open, and the partial imports, on large
// generated projects. Prints one line per step: what, milliseconds, bytes.
//
//   project_files                       500 units, 1000 channels (the default case)
//   project_files --units 1000          the unit limit: the file must stay under the open cap
//   project_files --pages 2000          monitor pages, open + save + open + save
//   project_files --inclusions 50000    an inclusions file imported into an empty list
//   project_files --spectrum 1000000    spectrum text lines
//   project_files --tv 64000            a TV channel setting of that many channels, imported
//                                       and then imported again (the re-import is timed)
//   project_files --scans 100000        an RF-scan file of that many bands imported (the
//                                       first import of a new project)
//   project_files --points 1000000     an RF-scan file whose data set holds that many points:
//                                       its read (off the main thread in the program) and
//                                       its import (refused past the chart's 1,850,001)
//   project_files --smoke               small sizes of every mode (CTest)
//   project_files --write FILE          saves a project of --units and --channels as FILE (a
//                                       fixture for tests of the installed program)
//   project_files --read FILE           the open of FILE as the program opens it: its read on
//                                       the file worker (MB/s of the file), the parse of the
//                                       units it kept as text (the open's reading parses each
//                                       as it reaches it), the whole open, the
//                                       peak memory above the size before, and the memory after
//                                       the project is saved again and given up

#include "common/runtimeenvironment.h"
#include "coordination/coordinationglobals.h"
#include "coordination/tvchannelsetting.h"
#include "coordination/userscan.h"
#include "coordination/usersettingfrequency.h"
#include "datamanager/datamanager.h"
#include "datamanager/userscanfileread.h"
#include "files/filemanager.h"
#include "files/grouptablerows.h"
#include "files/projectunittexts.h"
#include "model/band.h"
#include "model/channel.h"
#include "model/channellist.h"
#include "model/device.h"
#include "model/devicelibrary.h"
#include "model/devicelist.h"
#include "model/manufacture.h"
#include "model/model.h"
#include "model/pagelist.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <QEventLoop>

#include <climits>
#include <cstdio>
#include <functional>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// One kind of unit to generate, with its ids and names side by side because addUnit() takes both.
struct Profile
{
    int manufacture = 0;
    int model = 0;
    int band = 0;
    QString manufactureName;
    QString modelName;
    QString bandName;
};

// Finds the wanted models in the device library and pairs each with its first band. The result
// keeps the order of the wanted names, which fillProject() relies on when it picks by position; a
// model that is not found, or has no bands, is left out and makes the list shorter.
QList<Profile> profiles(DataManager &manager)
{
    const QStringList wanted = {QStringLiteral("KLV-Q7740"), QStringLiteral("KLV-QD6630"),
                                QStringLiteral("KLV-PWR6N")};
    QList<Profile> found;
    for (const QString &name : wanted) {
        bool done = false;
        for (QObject *object : manager.deviceLibrary()->getListModelProfile()) {
            auto *manufacture = qobject_cast<Manufacture *>(object);
            for (const Model *model : manufacture->models()) {
                // The loops run on after a match, so done is what keeps a second model of the same
                // name from being added.
                if (done || model->modelName() != name || model->bands().isEmpty())
                    continue;
                const Band *band = model->bands().first();
                found.append({manufacture->manufactureID(), model->modelID(), band->bandID(),
                              manufacture->manufactureName(), model->modelName(), band->bandName()});
                done = true;
            }
        }
    }
    return found;
}

// Prints one result line and hands ok back unchanged, so a call can be chained into the running
// result. A negative size leaves the bytes column out.
bool report(const char *what, qint64 ms, qint64 bytes = -1, bool ok = true)
{
    std::printf("%-34s %8lld ms", what, static_cast<long long>(ms));
    if (bytes >= 0)
        std::printf("  %11lld bytes", static_cast<long long>(bytes));
    std::printf("%s\n", ok ? "" : "  FAILED");
    // Flushed line by line, so finished steps are visible while a long one runs, also when the
    // output goes to a pipe.
    std::fflush(stdout);
    return ok;
}

// Receivers of both series (every fourth unit a charger) and channels of
// the channel list spread over the receivers' channels.
void fillProject(DataManager &manager, int units, int channels)
{
    const QList<Profile> kinds = profiles(manager);
    for (int i = 0; i < units && !kinds.isEmpty(); ++i) {
        // With all three kinds found, units 0 to 3 take kinds 0, 1, 0 and 2, and the pattern then
        // repeats.
        const Profile &p = kinds.at(i % 4 == 3 ? kinds.size() - 1 : i % 2);
        manager.addUnit(p.manufacture, p.model, p.band, p.manufactureName, p.modelName, p.bandName, 0,
                        QString(), 1);
    }
    // Receiver channels of all devices in one flat list, each with its device. A channel with an
    // empty rx() is left out, as the list channels below copy that value from their source.
    QList<QPair<Device *, Channel *>> receivers;
    for (Device *device : manager.deviceList()->getDevices()) {
        for (Channel *channel : device->getChannels()) {
            if (!channel->rx().isEmpty())
                receivers.append({device, channel});
        }
    }
    ChannelList *list = manager.channelList();
    // Sources are taken in turn: with 30 receiver channels, list channel 30 uses the first one
    // again, so several list channels can share a source.
    for (int i = 0; i < channels && !receivers.isEmpty(); ++i) {
        Device *device = receivers.at(i % receivers.size()).first;
        const Channel *source = receivers.at(i % receivers.size()).second;
        auto *channel = new Channel(list); // as the program adds a channel to the list
        channel->setId(list->allocateChannelId());
        channel->setManufactureName(device->manufactureName());
        channel->setModelName(device->modelName());
        channel->setBandName(device->bandName());
        channel->setDevice(device);
        channel->setDeviceID(device->id());
        channel->setRx(source->rx());
        channel->setChannelName(QStringLiteral("C%1").arg(i % 10000));
        // Steps of 0.025 from 470.000 up to 569.975; channel 4000 starts again at 470.000. Names
        // repeat later, after 10000 channels.
        channel->setFrequency(470.0 + 0.025 * (i % 4000));
        list->addChannel(channel);
    }
}

// Each round saves the manager's current project and opens that same file. The second round
// therefore saves what the first one read back, which also puts the opened state through the save.
bool saveAndOpen(DataManager &manager, const QString &folder, const char *label, int rounds)
{
    bool ok = true;
    for (int round = 1; round <= rounds; ++round) {
        const QString path = folder + QStringLiteral("/p%1.splproj").arg(round);
        QElapsedTimer timer;
        timer.start();
        // The call stands before && ok, so a failure in an earlier round does not skip the work of
        // this one.
        ok = manager.exportProject(path) && ok;
        const qint64 saveMs = timer.elapsed();
        const qint64 bytes = QFileInfo(path).size();
        ok = report(qPrintable(QStringLiteral("%1 save %2").arg(QLatin1String(label)).arg(round)), saveMs,
                    bytes, ok) &&
             ok;
        // A project that was written without error still fails here when it is too large to be
        // opened again; the extra line shows the limit in its bytes column.
        if (bytes > FileManager::MaxProjectFileSize) {
            report("  above the open cap", 0, FileManager::MaxProjectFileSize, false);
            ok = false;
        }
        timer.restart();
        const bool opened = manager.importProject(path);
        ok = report(qPrintable(QStringLiteral("%1 open %2").arg(QLatin1String(label)).arg(round)),
                    timer.elapsed(), -1, opened) &&
             ok;
    }
    return ok;
}

bool pagesCase(DataManager &manager, const QString &folder, int pages)
{
    fillProject(manager, 20, 40);
    // Starts at 1 and so adds pages - 1 pages, which makes the requested total together with one
    // page already in the project: 5 asks for 4 more.
    for (int i = 1; i < pages; ++i)
        manager.addPage(QStringLiteral("Page %1").arg(i));
    int tiles = 0;
    const QList<Device *> devices = manager.deviceList()->getDevices();
    for (PageList *page : manager.pageList()) {
        // Pages take the devices in turn, so with 20 devices the 21st page gets the first device
        // again. tiles counts pages visited, also those whose device has no channel and which get
        // no group.
        Device *device = devices.at(tiles++ % devices.size());
        if (!device->getChannels().isEmpty())
            manager.addGroup(device, device->getChannels().first(), page);
    }
    // Started once the project is built, so the total covers just the two rounds of saving and
    // opening.
    QElapsedTimer total;
    total.start();
    const bool ok = saveAndOpen(manager, folder, "pages", 2);
    report("pages open+save+open+save", total.elapsed());
    return ok;
}

bool inclusionsCase(DataManager &manager, const QString &folder, int rows)
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i) {
        // Ids are unique, but the ranges overlap heavily: starts run from 470000 to 470999 and
        // repeat after 1000 rows, while every range ends at 480000.
        list.append(QJsonObject{{"id", i + 1},
                                {"name", QStringLiteral("In %1").arg(i % 100000)},
                                {"tvch_no", -1},
                                {"turning_type", 1},
                                {"enabled", 1},
                                {"note", ""},
                                {"freq_range", QJsonObject{{"start", 470000 + i % 1000}, {"end", 480000}}}});
    }
    const QString path = folder + QStringLiteral("/inclusions.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{"inclusions", QJsonObject{{"in_band_list", list}}}}).toJson());
    file.close();
    // The size check after the import expects exactly the imported rows, so entries already in the
    // list have to go first.
    manager.userSettingFrequency()->clearInclusionRunning();
    QElapsedTimer timer;
    timer.start();
    // A successful return is not enough: an import that dropped or merged rows would leave a
    // different count and fail.
    const bool ok = manager.importInclusion(path) &&
                    manager.userSettingFrequency()->getListInclusionRunning().size() == rows;
    return report("inclusions import", timer.elapsed(), QFileInfo(path).size(), ok);
}

bool spectrumCase(DataManager &manager, const QString &folder, int lines)
{
    const QString path = folder + QStringLiteral("/trace.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
    // Writes lines such as "470.0000 -60" and "470.0025 -61". The minus sign is part of the text
    // before the level, which runs from -60 to -109; the frequencies start again after 100000
    // lines.
    for (int i = 0; i < lines; ++i)
        out << QString::number(470.0 + (i % 100000) * 0.0025, 'f', 4) << " -" << (60 + i % 50) << '\n';
    out.flush();
    file.close();
    QElapsedTimer timer;
    timer.start();
    const bool ok = manager.importGraphOnUserScan(path);
    return report("spectrum text import", timer.elapsed(), QFileInfo(path).size(), ok);
}

// True only when the file could be opened and some bytes were written. The file is closed on
// return, so callers can import it straight away.
bool writeJson(const QString &path, const QJsonObject &root)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) > 0;
}

// The time of the import and of the deletions it left to the event loop.
qint64 timedWithPostedDeletes(const std::function<bool()> &step, bool &ok)
{
    QElapsedTimer timer;
    timer.start();
    ok = step();
    // A null receiver means the pending deletions of all objects. The cases that use this helper
    // run no event loop of their own, so objects given to deleteLater() would otherwise stay alive
    // and their cost would be missing from the time.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return timer.elapsed();
}

bool tvCase(DataManager &manager, const QString &folder, int rows)
{
    QJsonArray channels;
    for (int i = 0; i < rows; ++i) {
        // Channel numbers cycle through 1 to 99, so a setting of more than 99 rows holds repeated
        // numbers; row 99 is number 1 again.
        channels.append(QJsonObject{{"exclude", 0},
                                    {"freq_range", QJsonObject{{"start", -1}, {"end", -1}}},
                                    {"imd_source", 1},
                                    {"region", "Region Object"},
                                    {"tvch_no", 1 + i % 99},
                                    {"zip_code", 1}});
    }
    const QJsonObject setting{
        {"name", "Bench"},       {"comment", ""},        {"area", "Bench Area"}, {"region", "Bench Region"},
        {"state", "Bench"},      {"city", "Bench City"}, {"zip_code", 1},        {"guard_band", 1},
        {"tv_ch_list", channels}};
    const QString path = folder + QStringLiteral("/tv.json");
    if (!writeJson(path, QJsonObject{{"tv_channel_setting", QJsonArray{setting}}}))
        return false;
    bool ok = false;
    const qint64 first =
        timedWithPostedDeletes([&] { return manager.importTVChannelSetting(path, false); }, ok);
    report("TV setting import", first, QFileInfo(path).size(), ok);
    // The same file goes in a second time while the setting of the first import is still held,
    // which is the step this case is about.
    bool again = false;
    const qint64 second =
        timedWithPostedDeletes([&] { return manager.importTVChannelSetting(path, false); }, again);
    // Starts at -1 so that a setting that is missing after the re-import fails the comparison even
    // when rows is 0.
    int held = -1;
    for (const TVChannelSetting *listed : manager.userSettingFrequency()->getListTVChannelSetting()) {
        if (listed->cityNameTVChannel() == QLatin1String("Bench City"))
            held = listed->frequencyListTVChannel().size();
    }
    // The re-import must leave the channel count as it was. With 50 rows, a second import that
    // appended its channels would leave 100 and fail.
    again = again && held == rows;
    // The printed line carries the second import's outcome alone; the first one's still counts in
    // the returned value.
    return report("TV setting re-import", second, QFileInfo(path).size(), again) && ok;
}

bool scansCase(DataManager &manager, const QString &folder, int bands)
{
    QJsonArray list;
    for (int i = 0; i < bands; ++i) {
        // Bands are 1 wide and follow each other directly, 470000 to 470001 and then 470001 to
        // 470002. The starts repeat after 200000 bands.
        const int khz = 470000 + (i % 200000);
        list.append(QJsonObject{{"name", QStringLiteral("B%1").arg(i)},
                                {"enabled", 1},
                                {"turning_type", 1},
                                {"imd_source", 0},
                                {"freq_range", QJsonObject{{"start", khz}, {"end", khz + 1}}}});
    }
    const QString path = folder + QStringLiteral("/scan.json");
    if (!writeJson(path, QJsonObject{{"user_scan", QJsonObject{{"threshold", -85}, {"ex_band_list", list}}}}))
        return false;
    bool ok = false;
    const qint64 ms = timedWithPostedDeletes([&] { return manager.importUserScanRunning(path); }, ok);
    // The file's bands become the scan's entries and the working list.
    ok = ok && manager.userSettingFrequency()->getListUserScanRunning().size() == bands &&
         manager.userSettingFrequency()->getListUserScan().size() == bands;
    return report("RF-scan first import", ms, QFileInfo(path).size(), ok);
}

// An RF-scan file whose data set holds points points, a kHz apart from
// 150 MHz (again from 150 MHz past 2000 MHz), given from both ends inwards.
bool pointsCase(DataManager &manager, const QString &folder, int points)
{
    constexpr int FirstKhz = 150000;
    // Both ends count, hence the + 1: the span is 1850001 different frequencies, and a larger
    // index wraps round to the first.
    constexpr int Span = 2000000 - FirstKhz + 1;
    QByteArray frequencies;
    QByteArray levels;
    for (int i = 0; i < points; ++i) {
        // Even steps walk up from the start and odd ones down from the end. Five points come out
        // as indexes 0, 4, 1, 3, 2: each exactly once, but not in ascending order, so the reader
        // gets unsorted input.
        const int index = i % 2 == 0 ? i / 2 : points - 1 - i / 2;
        if (i > 0) {
            frequencies += ',';
            levels += ',';
        }
        frequencies += QByteArray::number(FirstKhz + index % Span);
        // The level depends on the index and not on the position in the file, so a frequency keeps
        // its level whatever the order. Values run from -90 to -51.
        levels += QByteArray::number(-90 + index % 40);
    }
    const QString path = folder + QStringLiteral("/points.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("{\"user_scan\":{\"threshold\":-85,\"ex_band_list\":[],\"data_sets\":{\"freq_range\":"
               "{\"start\":150000,\"end\":2000000},\"step\":1,\"freq_list\":[" +
               frequencies + "],\"plot_data\":{\"plot_ampl_list\":[" + levels +
               "],\"time\":\"2026-01-01 10:00:00\"}}}}");
    file.close();
    // The read and parse (what runs off the main thread), then the whole
    // import with the points taken into the scan's list.
    QElapsedTimer timer;
    timer.start();
    UserScanFileRead read;
    read.read(path, 0, 0, QString(), QThread::currentThread(), INT_MAX);
    // The read has to deliver every point even for a size that the import below is expected to
    // refuse.
    bool ok = read.sectionRead() && read.pointCount() == points;
    ok = report("RF-scan points read", timer.elapsed(), QFileInfo(path).size(), ok) && ok;
    bool imported = false;
    const qint64 ms = timedWithPostedDeletes([&] { return manager.importUserScanRunning(path); }, imported);
    // Above the limit a refusal is the right outcome, so the result is compared with the
    // expectation. With 1000 points the import must succeed and hold 1000; past the limit it must
    // return false, and the held count is not looked at.
    const bool expected = points <= UserSettingFrequency::MaxUserScanPoints;
    imported =
        imported == expected && (!expected || manager.userSettingFrequency()->userScanPointCount() == points);
    return report(expected ? "RF-scan points import" : "RF-scan points refused", ms, QFileInfo(path).size(),
                  imported) &&
           ok;
}

// VmRSS or VmHWM of this process, in MB.
double processMb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line looks like "VmRSS: 10240 kB". The name is cut off, the rest trimmed and its first
    // word taken, so this one gives 10.0. The field is passed with its colon.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    // Also -1 where /proc is not available, so the differences printed from it carry no meaning
    // there.
    return -1;
}

// On Linux, writing 5 to clear_refs sets the peak (VmHWM) back to the present resident size.
// Without it the peak would be the highest since the process started, and later rounds would show
// that of an earlier one. If the file cannot be opened, the peak simply runs on.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Three rounds over the same file, each from a new project: the read alone, the parse of the units
// it kept, the whole open, then a save. A failed step is noted in ok and the round goes on, so the
// later figures are printed in any case.
bool readCase(DataManager &manager, const QString &folder, const QString &path)
{
    const double fileMb = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    std::printf("file %.1f MB\n", fileMb);
    bool ok = true;
    for (int round = 1; round <= 3; ++round) {
        manager.newProject();
#if defined(__GLIBC__)
        // Hands freed heap pages back to the system. Otherwise memory left over from the last
        // round would count into the idle size that the later figures are measured against.
        malloc_trim(0);
#endif
        const double idle = processMb("VmRSS:");
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        QJsonObject read;
        ProjectUnitTexts units;
        const int result = FileManager::readCheckedRoot(path, FileManager::idProject, read, nullptr, &units);
        // Kept in nanoseconds because the rates below divide by it; a small file can take 0 whole
        // milliseconds. 100 MB in 0.5 s prints as 200 MB/s.
        const qint64 readNs = timer.nsecsElapsed();
        ok = report("read on the worker", readNs / 1000000, QFileInfo(path).size(),
                    result == FileManager::fileReadSuccess) &&
             ok;
        // Measured while read and units are both still alive, so it is what the result of the read
        // occupies, with any freed memory the allocator has kept.
        std::printf("  read rate %.0f MB/s, held after the read %.1f MB\n", fileMb / (double(readNs) / 1e9),
                    processMb("VmRSS:") - idle);
        // The units the read kept as text are parsed one by one as the
        // open's reading reaches them: that parse on its own, and the
        // rate of the read and it together.
        timer.restart();
        bool unitsOk = true;
        int tablesApart = 0;
        GroupTableRows table;
        for (int i = 0; i < units.count(); ++i) {
            QJsonObject unit;
            // Each unit is parsed even after one has failed, as the call stands before && unitsOk.
            // The parsed object is dropped at the end of each turn, while table is handed on, so
            // isRead() is asked before the next unit uses it.
            unitsOk = units.unit(i, unit, &table) && unitsOk;
            tablesApart += table.isRead() ? 1 : 0;
        }
        const qint64 unitsNs = timer.nsecsElapsed();
        ok = report("units parsed as read", unitsNs / 1000000, -1, unitsOk) && ok;
        std::printf("  %d units kept as text (%d group/channel tables read from the text); read and units "
                    "parsed: %.0f MB/s\n",
                    units.count(), tablesApart, fileMb / (double(readNs + unitsNs) / 1e9));
        // The separate read is given up before the whole open starts; otherwise its text and
        // objects would be counted in the peak of the open.
        units.clear();
        read = QJsonObject();
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        resetPeak();
        // As the program opens: read on the file worker, the records in
        // slices of the event loop, then taken as the unchanged project.
        timer.restart();
        bool openedOk = false;
        {
            // The loop is the context object of both connections, so leaving this block also ends
            // them. They refer to the loop and must not outlive it.
            QEventLoop loop;
            QObject::connect(&manager, &DataManager::projectFileOpened, &loop,
                             [&](bool done) { openedOk = done; });
            // The change signal does not say which way the state went, so the state itself is
            // asked and the loop ends only once no opening is under way. openedOk stays false
            // unless the other signal has reported success.
            QObject::connect(&manager, &DataManager::projectOpeningChanged, &loop, [&] {
                if (!manager.isProjectOpening())
                    loop.quit();
            });
            // Started after both connections are made, so no signal of the opening can be missed.
            manager.openProjectInBackground(path);
            loop.exec();
        }
        ok = report("whole open", timer.elapsed(), -1, openedOk) && ok;
        const double peak = processMb("VmHWM:") - idle;
        // Taken before the trim below, so it still includes memory that was freed but not given
        // back. With 40 MB idle, 340 MB here and 240 MB after the trim, the line prints 300 and
        // 200.
        const double openedUntrimmed = processMb("VmRSS:");
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        const double opened = processMb("VmRSS:");
        std::printf("  idle %.1f MB, peak above idle %.1f MB (%.2f x the file), after the open %.1f MB "
                    "(%.1f MB once the freed memory is given back)\n",
                    idle, peak, peak / fileMb, openedUntrimmed - idle, opened - idle);
        const QString saved = folder + QStringLiteral("/saved.splproj");
        bool written = false;
        QEventLoop loop;
        QObject::connect(&manager, &DataManager::projectFileSaved, &loop, [&](bool done, const QString &) {
            written = done;
            loop.quit();
        });
        // A fresh peak for the save alone; it would otherwise still show the higher mark of the
        // open.
        resetPeak();
        const double beforeSave = processMb("VmRSS:");
        // The project stays open during the save, and the loop runs until the manager reports the
        // file as saved, whether that worked or not.
        manager.saveProjectInBackground(saved, QString());
        loop.exec();
        std::printf("  the save's peak: %.1f MB above the opened project\n",
                    processMb("VmHWM:") - beforeSave);
        QObject::disconnect(&manager, &DataManager::projectFileSaved, &loop, nullptr);
        // The save is not timed here, so its time column shows 0; what counts is the size and
        // whether it was written.
        ok = report("saved again", 0, QFileInfo(saved).size(), written) && ok;
        std::printf("  after the save %.1f MB above idle (%.1f MB above the opened project)\n",
                    processMb("VmRSS:") - idle, processMb("VmRSS:") - opened);
    }
    return ok;
}

} // namespace

// Runs exactly one mode and returns 0 when all its steps succeeded, 1 when one failed and 2 when
// no temporary folder could be made.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Project and partial file speed check"));
    parser.addHelpOption();
    const QCommandLineOption unitsOption(QStringLiteral("units"), QStringLiteral("units of the project"),
                                         QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption channelsOption(QStringLiteral("channels"), QStringLiteral("channel list size"),
                                            QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption pagesOption(QStringLiteral("pages"), QStringLiteral("monitor pages"),
                                         QStringLiteral("n"));
    const QCommandLineOption inclusionsOption(QStringLiteral("inclusions"), QStringLiteral("inclusion rows"),
                                              QStringLiteral("n"));
    const QCommandLineOption spectrumOption(QStringLiteral("spectrum"), QStringLiteral("spectrum text lines"),
                                            QStringLiteral("n"));
    const QCommandLineOption tvOption(QStringLiteral("tv"), QStringLiteral("TV channels of one setting"),
                                      QStringLiteral("n"));
    const QCommandLineOption scansOption(QStringLiteral("scans"), QStringLiteral("RF-scan bands"),
                                         QStringLiteral("n"));
    const QCommandLineOption pointsOption(QStringLiteral("points"), QStringLiteral("RF-scan data set points"),
                                          QStringLiteral("n"));
    const QCommandLineOption smokeOption(QStringLiteral("smoke"),
                                         QStringLiteral("small sizes of every mode"));
    const QCommandLineOption writeOption(
        QStringLiteral("write"), QStringLiteral("save the project as this file"), QStringLiteral("file"));
    const QCommandLineOption readOption(QStringLiteral("read"), QStringLiteral("open this project file"),
                                        QStringLiteral("file"));
    parser.addOptions({unitsOption, channelsOption, pagesOption, inclusionsOption, spectrumOption, tvOption,
                       scansOption, pointsOption, smokeOption, writeOption, readOption});
    parser.process(app);

    // Declared before the manager and so destroyed after it: the folder, which serves as data
    // directory and holds the generated files, is still there while the manager shuts down.
    QTemporaryDir folder;
    if (!folder.isValid())
        return 2;
    // These settings are process-wide and come before the manager is constructed, so it already
    // starts with the temporary data directory.
    RuntimeEnvironment::setLoopbackOnly(true);
    RuntimeEnvironment::setDataDirectory(folder.path());
    CoordinationGlobals::resetToDefaults();
    DataManager manager;
    manager.getDeviceLibraryDB();

    bool ok = true;
    // The order of the tests decides when several modes are given: --write wins over --smoke, and
    // that over --read. --units and --channels matter only for --write and the default case. Text
    // that is not a number counts as 0.
    if (parser.isSet(writeOption)) {
        fillProject(manager, parser.value(unitsOption).toInt(), parser.value(channelsOption).toInt());
        ok = manager.exportProject(QFileInfo(parser.value(writeOption)).absoluteFilePath());
    } else if (parser.isSet(smokeOption)) {
        fillProject(manager, 12, 20);
        ok = saveAndOpen(manager, folder.path(), "project", 2) && ok;
        // pagesCase() adds its units to whatever project is open, so the twelve units of the step
        // before are cleared first.
        manager.newProject();
        ok = pagesCase(manager, folder.path(), 5) && ok;
        ok = inclusionsCase(manager, folder.path(), 50) && ok;
        ok = spectrumCase(manager, folder.path(), 100) && ok;
        ok = tvCase(manager, folder.path(), 50) && ok;
        ok = scansCase(manager, folder.path(), 50) && ok;
        ok = pointsCase(manager, folder.path(), 1000) && ok;
    } else if (parser.isSet(readOption)) {
        ok = readCase(manager, folder.path(), QFileInfo(parser.value(readOption)).absoluteFilePath());
    } else if (parser.isSet(pointsOption)) {
        ok = pointsCase(manager, folder.path(), parser.value(pointsOption).toInt());
    } else if (parser.isSet(tvOption)) {
        ok = tvCase(manager, folder.path(), parser.value(tvOption).toInt());
    } else if (parser.isSet(scansOption)) {
        ok = scansCase(manager, folder.path(), parser.value(scansOption).toInt());
    } else if (parser.isSet(pagesOption)) {
        ok = pagesCase(manager, folder.path(), parser.value(pagesOption).toInt());
    } else if (parser.isSet(inclusionsOption)) {
        ok = inclusionsCase(manager, folder.path(), parser.value(inclusionsOption).toInt());
    } else if (parser.isSet(spectrumOption)) {
        ok = spectrumCase(manager, folder.path(), parser.value(spectrumOption).toInt());
    } else {
        QElapsedTimer timer;
        timer.start();
        fillProject(manager, parser.value(unitsOption).toInt(), parser.value(channelsOption).toInt());
        report("build the project", timer.elapsed());
        // Prints what the manager really holds, which can be less than was asked for, for instance
        // when none of the wanted models was found.
        std::printf("units %d, channels %d\n", int(manager.deviceList()->getDevices().size()),
                    int(manager.channelList()->channels().size()));
        ok = saveAndOpen(manager, folder.path(), "project", 2);
    }
    return ok ? 0 : 1;
}
