// File forms of the coordination settings: the sections of a project file
// and the single exclusions, inclusions, TV-channel-setting and RF-scan files.

#include "usersettingfrequency.h"

#include "constants.h"
#include "coordinationglobals.h"
#include "coordinationjson.h"
#include "exclusion.h"
#include "frequencyplan.h"
#include "frequencytvchannel.h"
#include "inclusion.h"
#include "tvchannelsetting.h"
#include "userscan.h"

#include <QDate>
#include <QJsonDocument>
#include <QTime>

// Common frame of the exported files: the section under its own key, with date, time and version
// beside it at the top level. QJsonObject sorts its keys, so the order of the insert() calls does
// not decide the order in the file.
QByteArray UserSettingFrequency::fileText(const QString &sectionKey, const QJsonValue &section,
                                          const QString &appVersion)
{
    QJsonObject root;
    root.insert(sectionKey, section);
    root.insert(QStringLiteral("date"), QDate::currentDate().toString(Qt::ISODate));
    root.insert(QStringLiteral("time"), QTime::currentTime().toString(Qt::ISODateWithMs));
    root.insert(QStringLiteral("app_ver"), appVersion);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Rows of the working list for the exclusions file. A row must be ticked and of a kind that takes
// part: user rows do so at all times, TV rows only while the TV channel switch is on, scan rows
// only while the user scan switch is on. With both switches off, a ticked TV row is therefore left
// out.
QJsonArray UserSettingFrequency::convertExclusionListToJson() const
{
    const bool withTV = TV_CHANNEL_CHECK_GLOBAL;
    const bool withUserScan = USER_SCAN_CHECK_GLOBAL;
    QJsonArray list;
    for (const Exclusion *exclusion : m_listExclusionRunning) {
        if (!exclusion->checked())
            continue;
        const QString symbol = exclusion->symbolType();
        if (symbol == Exclusion::SymbolUser || (withTV && symbol == Exclusion::SymbolTV) ||
            (withUserScan && symbol == Exclusion::SymbolUserScan))
            list.append(exclusion->convertToJsonObject());
    }
    return list;
}

QJsonObject UserSettingFrequency::convertExclusionToJsonObject() const
{
    // The project keeps its own exclusions, ticked or not. The rows of RF
    // scans are derived again when the project is opened; while TV channels
    // take part in the coordination, the ticked channels of the TV channel
    // setting follow as "T" rows, so that an opened project avoids them again.
    QJsonObject section = CoordinationJson::exclusionSection(m_listExclusion);
    if (!TV_CHANNEL_CHECK_GLOBAL)
        return section;
    // toArray() returns a value, so the rows appended below reach the section only through the
    // insert() at the end.
    QJsonArray list = section.value(QStringLiteral("ex_band_list")).toArray();
    for (const FrequencyTVChannel *channel : m_currentTVChannelSetting->frequencyListTVChannel()) {
        if (!channel->select())
            continue;
        // A temporary row on the stack is enough, because only its JSON form is kept. Using
        // Exclusion for it gives the channel rows the same keys as the other exclusions.
        Exclusion row;
        row.setSymbolType(Exclusion::SymbolTV);
        row.setChecked(true);
        row.setFrequencyType(1);
        row.setFreqStart(channel->freStart());
        row.setFreqEnd(channel->freEnd());
        row.setIm(channel->im());
        row.setNote(QStringLiteral("TV Ch"));
        list.append(row.convertToJsonObject());
    }
    section.insert(QStringLiteral("ex_band_list"), list);
    return section;
}

// Unlike convertExclusionToJsonObject(), which serves the project, this takes the working list and
// leaves out unticked rows.
QByteArray UserSettingFrequency::convertExclusionToJson() const
{
    QJsonObject section;
    section.insert(QStringLiteral("ex_band_list"), convertExclusionListToJson());
    return fileText(QStringLiteral("exclusions"), section, APP_VERSION);
}

// Works on the project's list and passes on unticked rows as well, whereas
// convertInclusionToJson() exports the ticked rows of the working list.
QJsonObject UserSettingFrequency::convertInclusionToJsonObject() const
{
    return CoordinationJson::inclusionSection(m_listInclusion);
}

QByteArray UserSettingFrequency::convertInclusionToJson() const
{
    // Holds borrowed pointers for the length of the call; the rows stay with the working list.
    // With nothing ticked the file is still produced, from an empty list.
    QList<Inclusion *> checked;
    for (Inclusion *inclusion : m_listInclusionRunning) {
        if (inclusion->checked())
            checked.append(inclusion);
    }
    return fileText(QStringLiteral("inclusions"), CoordinationJson::inclusionSection(checked), APP_VERSION);
}

QJsonObject UserSettingFrequency::convertCurrentSettingToJsonObject() const
{
    return m_currentTVChannelSetting->convertToJsonObject();
}

QByteArray UserSettingFrequency::convertTVChannelSettingToJson(int settingIndex) const
{
    // The file holds the setting being edited, whatever its position.
    Q_UNUSED(settingIndex)
    return fileText(QStringLiteral("tv_channel_setting"),
                    CoordinationJson::tvChannelSettingSection(m_currentTVChannelSetting), APP_VERSION);
}

// Takes the project's scans, ticked or not, together with the one set of points, range and time
// that this object keeps for them all.
QJsonObject UserSettingFrequency::convertUserScanToJsonObject() const
{
    return CoordinationJson::userScanSection(m_listUserScan, m_scanFrequencies, m_scanLevels,
                                             m_userScanFreqStart, m_userScanFreqEnd, m_userScanTime);
}

QByteArray UserSettingFrequency::convertUserScanToJson() const
{
    // Only the scan rows are filtered by their tick. The points, levels, range and time go into
    // the file whole, whichever rows are chosen.
    QList<UserScan *> checked;
    for (UserScan *scan : m_listUserScanRunning) {
        if (scan->checked())
            checked.append(scan);
    }
    const QJsonObject section = CoordinationJson::userScanSection(
        checked, m_scanFrequencies, m_scanLevels, m_userScanFreqStart, m_userScanFreqEnd, m_userScanTime);
    // This file states a fixed app_ver, while the other exports of this class pass APP_VERSION;
    // changing that constant leaves scan files as they are.
    return fileText(QStringLiteral("user_scan"), section, QStringLiteral("1.0.0"));
}

QJsonObject UserSettingFrequency::convertFrequencyPlanToJsonObject() const
{
    return m_frequencyPlan->convertToJsonObject();
}
