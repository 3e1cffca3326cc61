#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class Channel;

// One channel of a coordination result: the frequency the result gives it
// (MHz, -1.0 when none), its risk and the names it is shown with. The item
// owns a copy of the channel it was calculated for.
//
// risk: 0 none; 1 unusable because of strong intermodulation; 2, 3 or 4 at
// risk of transmitter-to-transmitter intermodulation.
class FrequencyItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY frequencyItemChanged)
    Q_PROPERTY(bool lock READ lock WRITE setLock NOTIFY frequencyItemChanged)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY frequencyItemChanged)
    Q_PROPERTY(int risk READ risk WRITE setRisk NOTIFY frequencyItemChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY frequencyItemChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY frequencyItemChanged)
    Q_PROPERTY(QString modelBandName READ modelBandName WRITE setModelBandName NOTIFY frequencyItemChanged)
    Q_PROPERTY(int idChannel READ idChannel WRITE setIdChannel NOTIFY frequencyItemChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY frequencyItemChanged)
    Q_PROPERTY(int stability READ stability WRITE setStability NOTIFY frequencyItemChanged)
    Q_PROPERTY(QObject *channel READ channelObject NOTIFY frequencyItemChanged)

public:
    explicit FrequencyItem(QObject *parent = nullptr);
    ~FrequencyItem() override;

    int id() const { return m_id; }
    void setId(int value);
    bool lock() const { return m_lock; }
    void setLock(bool value);
    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    int risk() const { return m_risk; }
    void setRisk(int value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    // model + "(" + band + ")"
    QString modelBandName() const { return m_modelBandName; }
    void setModelBandName(const QString &value);
    int idChannel() const { return m_idChannel; }
    void setIdChannel(int value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    // 0, 1 or 2; -1 for none.
    int stability() const { return m_stability; }
    void setStability(int value);

    // The item's own channel copy (never null).
    Channel *channel() const { return m_channel; }
    QObject *channelObject() const;
    // The item's channel becomes a copy of source; a null source changes nothing.
    void setChannel(const Channel *source);

    // Copies every field and the channel of other (no signal).
    void copyFrom(const FrequencyItem *other);
    FrequencyItem *clone() const;

    // One element of a result's "frequency_list" array.
    QJsonObject convertToJsonObject() const;

    // Item order: 0 risk, 1 frequency, 2 model (band) name as text,
    // 3 stability; other columns the id.
    static bool lessThan(const FrequencyItem *a, const FrequencyItem *b, int column);

signals:
    void frequencyItemChanged();

private:
    int m_id = 0;
    bool m_lock = false;
    double m_frequency = -1.0;
    int m_risk = 0;
    QString m_modelName;
    QString m_bandName;
    QString m_modelBandName;
    int m_idChannel = 0;
    QString m_channelName;
    int m_stability = -1;
    Channel *m_channel = nullptr;
};
