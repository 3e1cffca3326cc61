#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

// One excluded frequency or frequency range of the coordination settings.
// In the working list of the Exclusions window a row also stands for a TV
// channel ("T") or an RF-scan result ("S"); rows the user enters are "E".
// Frequencies are MHz, -1.0 meaning "not set".
class Exclusion : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY exclusionChanged)
    Q_PROPERTY(QString symbolType READ symbolType WRITE setSymbolType NOTIFY exclusionChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY exclusionChanged)
    Q_PROPERTY(QString exclusionName READ exclusionName WRITE setExclusionName NOTIFY exclusionChanged)
    Q_PROPERTY(int frequencyType READ frequencyType WRITE setFrequencyType NOTIFY exclusionChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY exclusionChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY exclusionChanged)
    Q_PROPERTY(bool im READ im WRITE setIm NOTIFY exclusionChanged)
    Q_PROPERTY(QString modelProfile READ modelProfile WRITE setModelProfile NOTIFY exclusionChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY exclusionChanged)

public:
    static const QString SymbolUser;     // "E"
    static const QString SymbolTV;       // "T"
    static const QString SymbolUserScan; // "S"

    explicit Exclusion(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    QString symbolType() const { return m_symbolType; }
    void setSymbolType(const QString &value);
    bool checked() const { return m_checked; }
    void setChecked(bool value);
    QString exclusionName() const { return m_exclusionName; }
    void setExclusionName(const QString &value);
    // 0 a single frequency (its start edge), any other value a range.
    int frequencyType() const { return m_frequencyType; }
    void setFrequencyType(int value);
    double freqStart() const { return m_freqStart; }
    void setFreqStart(double value);
    double freqEnd() const { return m_freqEnd; }
    void setFreqEnd(double value);
    bool im() const { return m_im; }
    void setIm(bool value);
    QString modelProfile() const { return m_modelProfile; }
    void setModelProfile(const QString &value);
    QString note() const { return m_note; }
    void setNote(const QString &value);

    bool isUserRow() const { return m_symbolType == SymbolUser; }

    // Copies every field of other (no signal); a null other changes nothing.
    void copyFrom(const Exclusion *other);
    // A new record (no parent) with the same fields.
    Exclusion *clone() const;

    // One element of the "ex_band_list" array.
    QJsonObject convertToJsonObject() const;

    // Column order of the working list: 0 symbol then id, 1 name, 2 frequency
    // type, 3 start, 4 end, 5 IM flag, any other column the id.
    static bool lessThan(const Exclusion *a, const Exclusion *b, int column);
    static bool compare(const Exclusion *a, const Exclusion *b, int column, bool ascending);

signals:
    void exclusionChanged();

private:
    int m_id = 0;
    QString m_symbolType = SymbolUser;
    bool m_checked = true;
    QString m_exclusionName;
    int m_frequencyType = 1;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    bool m_im = false;
    QString m_modelProfile;
    QString m_note;
};
