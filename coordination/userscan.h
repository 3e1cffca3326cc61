#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class ScanData;

// One entry of the RF-scan result list: a single frequency or a range of
// adjacent scanned frequencies where a signal above the threshold was found.
// Frequencies are whole Hz held as doubles, -1.0 when not set. The entry owns
// its scan points.
class UserScan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY userScanChanged)
    Q_PROPERTY(QString bandName READ bandName WRITE setBandName NOTIFY userScanChanged)
    Q_PROPERTY(int type READ type WRITE setType NOTIFY userScanChanged)
    Q_PROPERTY(double freqStart READ freqStart WRITE setFreqStart NOTIFY userScanChanged)
    Q_PROPERTY(double freqEnd READ freqEnd WRITE setFreqEnd NOTIFY userScanChanged)
    Q_PROPERTY(bool im READ im WRITE setIm NOTIFY userScanChanged)
    Q_PROPERTY(QString modelProfile READ modelProfile WRITE setModelProfile NOTIFY userScanChanged)
    Q_PROPERTY(bool checked READ checked WRITE setChecked NOTIFY userScanChanged)
    Q_PROPERTY(int threshold READ threshold WRITE setThreshold NOTIFY userScanChanged)
    Q_PROPERTY(int stepSize READ stepSize WRITE setStepSize NOTIFY userScanChanged)
    Q_PROPERTY(QString scanTiming READ scanTiming WRITE setScanTiming NOTIFY userScanChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY userScanChanged)
    Q_PROPERTY(QString rx READ rx WRITE setRx NOTIFY userScanChanged)
    Q_PROPERTY(bool isReceiveData READ isReceiveData WRITE setIsReceiveData NOTIFY userScanChanged)
    Q_PROPERTY(bool freqBandType READ freqBandType WRITE setFreqBandType NOTIFY userScanChanged)

public:
    explicit UserScan(QObject *parent = nullptr);
    ~UserScan() override;

    int id() const { return m_id; }
    void setId(int value);
    QString bandName() const { return m_bandName; }
    void setBandName(const QString &value);
    // 0 a single frequency, any other value a range.
    int type() const { return m_type; }
    void setType(int value);
    double freqStart() const { return m_freqStart; }
    void setFreqStart(double value);
    double freqEnd() const { return m_freqEnd; }
    void setFreqEnd(double value);
    bool im() const { return m_im; }
    void setIm(bool value);
    QString modelProfile() const { return m_modelProfile; }
    void setModelProfile(const QString &value);
    bool checked() const { return m_checked; }
    void setChecked(bool value);
    // dBm
    int threshold() const { return m_threshold; }
    void setThreshold(int value);
    // Hz
    int stepSize() const { return m_stepSize; }
    void setStepSize(int value);
    QString scanTiming() const { return m_scanTiming; }
    void setScanTiming(const QString &value);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &value);
    QString rx() const { return m_rx; }
    void setRx(const QString &value);
    // True while the entry takes the points of its receiver.
    bool isReceiveData() const { return m_isReceiveData; }
    void setIsReceiveData(bool value);
    // True for an entry entered as a frequency band, false for one found by
    // the threshold.
    bool freqBandType() const { return m_freqBandType; }
    void setFreqBandType(bool value);

    QList<ScanData *> scanData() const { return m_scanData; }
    QVariant scanDataVariant() const;
    // Appends a point (Hz, dBm).
    void addScanData(double frequency, int amplitude);
    void clearScanData();

    // Copies every field and the points of other (no signal).
    void copyFrom(const UserScan *other);
    UserScan *clone() const;

    // One element of the user-scan "ex_band_list" array.
    QJsonObject convertToJsonObject() const;

    // Column order: 0 id, 1 band name, 2 type, 3 frequency (end ascending,
    // start descending), 4 IM flag, 5 model profile, other columns id.
    static bool lessThan(const UserScan *a, const UserScan *b, int column);
    static bool compare(const UserScan *a, const UserScan *b, int column, bool ascending);

signals:
    void userScanChanged();

private:
    int m_id = 0;
    QString m_bandName;
    int m_type = 0;
    double m_freqStart = -1.0;
    double m_freqEnd = -1.0;
    bool m_im = false;
    QString m_modelProfile;
    bool m_checked = true;
    int m_threshold;
    int m_stepSize = 1;
    QString m_scanTiming;
    QString m_ipAddress;
    QString m_rx;
    bool m_isReceiveData = false;
    bool m_freqBandType = false;
    QList<ScanData *> m_scanData;
};
