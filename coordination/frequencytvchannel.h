#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One TV channel of a TV-channel setting. A selected channel is on the air
// and is kept free by the coordination. Edges are MHz, -1.0 when not set.
//
// frequencyTVChannelChanged(fieldCode): 1 freStart, 2 freEnd, 3 select,
// 0 any other member.
class FrequencyTVChannel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool select READ select WRITE setSelect NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(int tvID READ tvID WRITE setTvID NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(int tvChNo READ tvChNo WRITE setTvChNo NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(QString tvChannel READ tvChannel WRITE setTvChannel NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(QString countryCode READ countryCode WRITE setCountryCode NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(int zipCode READ zipCode WRITE setZipCode NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(double freStart READ freStart WRITE setFreStart NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(double freEnd READ freEnd WRITE setFreEnd NOTIFY frequencyTVChannelChanged)
    Q_PROPERTY(bool im READ im WRITE setIm NOTIFY frequencyTVChannelChanged)

public:
    enum FieldCode
    {
        FieldOther = 0,
        FieldStart = 1,
        FieldEnd = 2,
        FieldSelect = 3
    };

    explicit FrequencyTVChannel(QObject *parent = nullptr);

    bool select() const { return m_select; }
    void setSelect(bool value);
    int tvID() const { return m_tvID; }
    void setTvID(int value);
    int tvChNo() const { return m_tvChNo; }
    void setTvChNo(int value);
    QString tvChannel() const { return m_tvChannel; }
    void setTvChannel(const QString &value);
    QString countryCode() const { return m_countryCode; }
    void setCountryCode(const QString &value);
    int zipCode() const { return m_zipCode; }
    void setZipCode(int value);
    double freStart() const { return m_freStart; }
    // Changes only when the value differs by more than 0.001 MHz.
    void setFreStart(double value);
    double freEnd() const { return m_freEnd; }
    // Changes only when the value differs by more than 0.001 MHz.
    void setFreEnd(double value);
    bool im() const { return m_im; }
    void setIm(bool value);

    // Copies every field of other (no signal); a null other changes nothing.
    void copyFrom(const FrequencyTVChannel *other);
    FrequencyTVChannel *clone() const;

    // One element of the "tv_ch_list" array; no side effect.
    QJsonObject convertToJsonObject() const;

    // Column order of a setting's channel list: 1 start then end, 0 and any
    // other column tvID.
    static bool lessThan(const FrequencyTVChannel *a, const FrequencyTVChannel *b, int column);

signals:
    void frequencyTVChannelChanged(int fieldCode);

private:
    bool m_select = false;
    int m_tvID = 0;
    int m_tvChNo = -1;
    QString m_tvChannel;
    QString m_countryCode;
    int m_zipCode = 0;
    double m_freStart = -1.0;
    double m_freEnd = -1.0;
    bool m_im = false;
};
