#pragma once

#include <QObject>

// One single frequency or one range (MHz) that a band may use.
class SpecificFrequency : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY specificFrequencyChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY specificFrequencyChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY specificFrequencyChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY specificFrequencyChanged)
    Q_PROPERTY(int usage READ usage WRITE setUsage NOTIFY specificFrequencyChanged)
    Q_PROPERTY(bool isCreate READ isCreate WRITE setIsCreate NOTIFY specificFrequencyChanged)

public:
    // Values of type.
    enum Type
    {
        TypeNone = -1,  // incomplete row
        TypeSingle = 0, // freqStart is the frequency, freqEnd is -1
        TypeRange = 1,
    };

    explicit SpecificFrequency(QObject *parent = nullptr);

    int id() const { return m_id; }
    int type() const { return m_type; }
    double freqStart() const { return m_freqStart; }
    double freqEnd() const { return m_freqEnd; }
    int usage() const { return m_usage; }
    // Created in the editor and not stored in the library yet.
    bool isCreate() const { return m_isCreate; }

    void setId(int value);
    void setType(int value);
    void setFreqStart(double value);
    void setFreqEnd(double value);
    void setUsage(int value);
    void setIsCreate(bool value);

signals:
    void specificFrequencyChanged();

private:
    int m_id = 0;
    int m_type = TypeSingle;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    int m_usage = -1;
    bool m_isCreate = true;
};
