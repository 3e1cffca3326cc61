/*
 * Declares a spacing entry as a QObject whose properties share one change signal. It keeps copies
 * of the channel's details rather than a pointer to the frequency item, so it remains readable
 * after that item is gone, but does not follow later edits to it.
 */
#pragma once

#include <QObject>
#include <QString>

// One entry of a result's spacing list: a planned frequency and the distance
// to the next higher planned frequency (MHz; 0 for the highest).
class SpacingItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY spacingItemChanged)
    Q_PROPERTY(double spacing READ spacing WRITE setSpacing NOTIFY spacingItemChanged)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY spacingItemChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY spacingItemChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY spacingItemChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY spacingItemChanged)
    Q_PROPERTY(QString modelBandName READ modelBandName WRITE setModelBandName NOTIFY spacingItemChanged)
    Q_PROPERTY(int stability READ stability WRITE setStability NOTIFY spacingItemChanged)
    Q_PROPERTY(int idChannel READ idChannel WRITE setIdChannel NOTIFY spacingItemChanged)

public:
    explicit SpacingItem(QObject *parent = nullptr);

    // 0-based position at creation.
    int id() const { return m_id; }
    // The id is not updated when the list is reordered by spacing, so it reflects frequency order,
    // not the place in the list.
    void setId(int value);
    double spacing() const { return m_spacing; }
    void setSpacing(double value);
    // The lower end of the measured gap, in MHz.
    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    QString modelBandName() const { return m_modelBandName; }
    void setModelBandName(const QString &value);
    int stability() const { return m_stability; }
    void setStability(int value);
    // Taken over from the frequency item, unlike id, which numbers the entry itself.
    int idChannel() const { return m_idChannel; }
    void setIdChannel(int value);

    void copyFrom(const SpacingItem *other);
    // Returns a new object without a parent.
    SpacingItem *clone() const;

signals:
    void spacingItemChanged();

private:
    int m_id = 0;
    double m_spacing = 0.0;
    // Stays at -1.0 until a frequency is set.
    double m_frequency = -1.0;
    QString m_channelName;
    QString m_modelName;
    QString m_bandName;
    QString m_modelBandName;
    int m_stability = -1;
    int m_idChannel = 0;
};
