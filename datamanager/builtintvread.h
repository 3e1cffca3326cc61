#pragma once

#include <QList>

class TVChannelSetting;

// The built-in TV channel settings and cities read on a worker thread (the
// data manager's loadBuiltInTvChannelSettings in the background), handed to
// the main thread.
struct BuiltInTvRead
{
    bool presetsRead = false;
    QList<TVChannelSetting *> presets;
    bool citiesRead = false;
    QList<TVChannelSetting *> cities;
};
