#pragma once

#include <QJsonArray>
#include <QString>

// One TV-channel setting as the database stores it: one row of TVCHSetting.
// The coordination records convert to and from this value; the storage layer
// knows nothing else of them.
struct TvChannelSettingRow
{
    QString name;
    QString comment;
    QString area;
    QString region; // the setting's country name
    QString state;
    QString city;
    double guardBand = 0.0;
    // One object per TV channel of the setting, in list order, each in the
    // TV-channel-setting JSON form (the element of "tv_ch_list").
    QJsonArray tvChannels;
};
