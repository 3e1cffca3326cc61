#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One included frequency or frequency range of the coordination settings: a
// named range that channels may be grouped into. Frequencies are MHz, -1.0
// meaning "not set"; tvCh is -1 when the inclusion stands for no TV channel.
class Inclusion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY inclusionChanged)
    Q_PROPERTY(int inclusionNumber READ inclusionNumber WRITE setInclusionNumber NOTIFY inclusionChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inclusionChanged)
    Q_PROPERTY(int freqType READ freqType WRITE setFreqType NOTIFY inclusionChanged)
    Q_PROPERTY(int tvCh READ tvCh WRITE setTvCh NOTIFY inclusionChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY inclusionChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY inclusionChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY inclusionChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY inclusionChanged)

public:
    explicit Inclusion(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    // Position number shown in the "#" column, 1 for the first.
    int inclusionNumber() const { return m_inclusionNumber; }
    void setInclusionNumber(int value);
    QString name() const { return m_name; }
    void setName(const QString &value);
    // 0 a single frequency, any other value a range.
    int freqType() const { return m_freqType; }
    void setFreqType(int value);
    int tvCh() const { return m_tvCh; }
    void setTvCh(int value);
    double freqStart() const { return m_freqStart; }
    void setFreqStart(double value);
    double freqEnd() const { return m_freqEnd; }
    void setFreqEnd(double value);
    bool checked() const { return m_checked; }
    void setChecked(bool value);
    QString note() const { return m_note; }
    void setNote(const QString &value);

    // Copies every field of other (no signal); a null other changes nothing.
    void copyFrom(const Inclusion *other);
    Inclusion *clone() const;

    // One element of the "in_band_list" array.
    QJsonObject convertToJsonObject() const;

    // Column order: 1 name, 2 frequency type, 3 TV channel, 4 start, 5 end,
    // 0 and any other column the inclusion number.
    static bool lessThan(const Inclusion *a, const Inclusion *b, int column);
    static bool compare(const Inclusion *a, const Inclusion *b, int column, bool ascending);

signals:
    void inclusionChanged();

private:
    int m_id = 0;
    int m_inclusionNumber = 0;
    QString m_name;
    int m_freqType = 1;
    int m_tvCh = -1;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    bool m_checked = false;
    QString m_note;
};
