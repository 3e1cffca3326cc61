#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class FrequencyTVChannel;

// One TV-channel setting: a location (area, country, state, city) with its
// TV channels and the guard band kept around them (MHz). The setting owns its
// channels.
//
// tvChannelSettingChanged() follows every setter that changes a value and
// every fill from another setting.
class TVChannelSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameTVChannel READ nameTVChannel WRITE setNameTVChannel NOTIFY tvChannelSettingChanged)
    Q_PROPERTY(QString commentTVChannel READ commentTVChannel WRITE setCommentTVChannel NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(QString areaNameTVChannel READ areaNameTVChannel WRITE setAreaNameTVChannel NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(QString countryNameTVChannel READ countryNameTVChannel WRITE setCountryNameTVChannel NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(QString stateNameTVChannel READ stateNameTVChannel WRITE setStateNameTVChannel NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(QString cityNameTVChannel READ cityNameTVChannel WRITE setCityNameTVChannel NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(QString guardBandDoubleValue READ guardBandDoubleValue WRITE setGuardBandDoubleValue NOTIFY
                   tvChannelSettingChanged)
    Q_PROPERTY(
        QVariant frequencyListTVChannel READ frequencyListTVChannelVariant NOTIFY tvChannelSettingChanged)

public:
    static constexpr double DefaultGuardBand = 1.0;

    explicit TVChannelSetting(QObject *parent = nullptr);
    // Keeps copies of the given channels.
    TVChannelSetting(int tvIDChannel, int countryIDTVChannel, const QString &name, const QString &comment,
                     const QString &area, const QString &countryName, const QString &state,
                     const QString &city, double guardBand, const QList<FrequencyTVChannel *> &channels,
                     QObject *parent = nullptr);
    ~TVChannelSetting() override;

    int tvIDChannel() const { return m_tvIDChannel; }
    void setTvIDChannel(int value);
    int countryIDTVChannel() const { return m_countryIDTVChannel; }
    void setCountryIDTVChannel(int value);
    QString nameTVChannel() const { return m_nameTVChannel; }
    void setNameTVChannel(const QString &value);
    QString commentTVChannel() const { return m_commentTVChannel; }
    void setCommentTVChannel(const QString &value);
    QString areaNameTVChannel() const { return m_areaNameTVChannel; }
    // A different area also empties the country, the city and the channel list.
    void setAreaNameTVChannel(const QString &value);
    // The country (or region) name; the "region" of the files.
    QString countryNameTVChannel() const { return m_countryNameTVChannel; }
    void setCountryNameTVChannel(const QString &value);
    QString stateNameTVChannel() const { return m_stateNameTVChannel; }
    void setStateNameTVChannel(const QString &value);
    QString cityNameTVChannel() const { return m_cityNameTVChannel; }
    void setCityNameTVChannel(const QString &value);
    double guardBand() const { return m_guardBand; }
    void setGuardBand(double value);

    // The guard band as text with one decimal ("1.0").
    QString guardBandDoubleValue() const;
    // Parses the text (no number counts as 0); stores it when it differs from
    // the held guard band in its first decimal.
    void setGuardBandDoubleValue(const QString &value);

    QList<FrequencyTVChannel *> frequencyListTVChannel() const { return m_channels; }
    QVariant frequencyListTVChannelVariant() const;
    // Takes the given channels as the new list (the setting becomes their
    // owner); channels of the old list that are not in the new one are deleted.
    void setFrequencyList(const QList<FrequencyTVChannel *> &channels);
    // Replaces the list by copies of the given channels.
    void setFrequencyListCopy(const QList<FrequencyTVChannel *> &channels);

    // All fields and a deep copy of the channel list; then emits.
    void clone(const TVChannelSetting *other);
    // A new setting (no parent) with the same fields and copies of the channels.
    TVChannelSetting *createCopy() const;
    // The channel list becomes a copy of list with every select cleared, then
    // set on the channels whose number the former list holds; the copies
    // carry this setting's region.
    void cloneAndAutoCheckFrequencyList(const QList<FrequencyTVChannel *> &list);
    // Reorders the channel list (1 by start then end, other columns by tvID).
    void sortFrequencyList(int column, bool ascending);
    // Sets select of every channel.
    void selectAllChannels(bool value);
    // True when the list is not empty and every channel is selected.
    bool isAllChannelsSelected() const;
    // Same area, country, state and city (exact text).
    bool sameLocation(const TVChannelSetting *other) const;

    // One element of the "tv_channel_setting" array.
    QJsonObject convertToJsonObject() const;

signals:
    void tvChannelSettingChanged();

private:
    void clearChannels();
    static void releaseChannel(FrequencyTVChannel *channel);

    int m_tvIDChannel = 0;
    int m_countryIDTVChannel = 0;
    QString m_nameTVChannel;
    QString m_commentTVChannel;
    QString m_areaNameTVChannel;
    QString m_countryNameTVChannel;
    QString m_stateNameTVChannel;
    QString m_cityNameTVChannel;
    double m_guardBand = DefaultGuardBand;
    QList<FrequencyTVChannel *> m_channels;
};
