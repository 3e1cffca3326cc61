#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class Device;
class FileManager;
class ProjectUnitTexts;
class QJsonObject;
class TagList;

// One reading of the "device_list_info" section, a few units at a time, so
// that a large section can be spread over several turns of the event loop:
// begin() reads the tag list, each readUnits() reads units for about the
// given time (at least one; all of them for a negative budget) until
// atEnd(), and finish() hands the units out and merges the staging tags into
// the given tag list. FileManager::importDeviceList is this in one go. A
// reading that failed or was dropped before finish() changes nothing: the
// units read so far go with it. With units holding the list's elements as
// text (the root's list then empty), each is parsed when it is read; a text
// that is no JSON object fails the reading there.
class DeviceListReading
{
public:
    DeviceListReading(FileManager *files, TagList *tagList, bool readDeviceSettings);
    ~DeviceListReading();
    DeviceListReading(const DeviceListReading &) = delete;
    DeviceListReading &operator=(const DeviceListReading &) = delete;

    bool begin(const QJsonObject &root, ProjectUnitTexts *units = nullptr);
    bool readUnits(qint64 budgetMs);
    bool atEnd() const;
    void finish(QList<Device *> &devices);

    // As FileManager::tagsNotAdded and valuesDropped, for this reading.
    QStringList tagsNotAdded() const;
    QStringList valuesDropped() const;

private:
    struct State;
    std::unique_ptr<State> d;
};
