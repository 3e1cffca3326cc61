#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

class Plot;

// One walk-test recording: the receiver it was made with, its settings, the
// samples and the flags of its row in the result list.
//
// The result owns the samples in its list: addPlot and copyFrom make the
// result their parent, so a sample never outlives or is shared between results.
class WalkTestResult : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY walkTestResultChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY walkTestResultChanged)
    Q_PROPERTY(QString band READ band WRITE setBand NOTIFY walkTestResultChanged)
    Q_PROPERTY(int timeScan READ timeScan WRITE setTimeScan NOTIFY walkTestResultChanged)
    Q_PROPERTY(int rx READ rx WRITE setRx NOTIFY walkTestResultChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY walkTestResultChanged)
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY walkTestResultChanged)
    Q_PROPERTY(int txPower READ txPower WRITE setTxPower NOTIFY walkTestResultChanged)
    Q_PROPERTY(QString comments READ comments WRITE setComments NOTIFY walkTestResultChanged)
    Q_PROPERTY(QVariant plotList READ plotList NOTIFY walkTestResultChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY walkTestResultChanged)
    Q_PROPERTY(bool select READ select WRITE setSelect NOTIFY walkTestResultChanged)
    Q_PROPERTY(bool isReceiver READ isReceiver WRITE setIsReceiver NOTIFY walkTestResultChanged)
    Q_PROPERTY(bool isPause READ isPause WRITE setIsPause NOTIFY walkTestResultChanged)
    Q_PROPERTY(int squelch READ squelch WRITE setSquelch NOTIFY walkTestResultChanged)
    Q_PROPERTY(bool selectedItem READ selectedItem WRITE setSelectedItem NOTIFY walkTestResultChanged)

public:
    explicit WalkTestResult(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    QString modelName() const { return m_modelName; }
    void setModelName(const QString &value);
    QString band() const { return m_band; }
    void setBand(const QString &value);
    // Total duration of the recording in seconds.
    int timeScan() const { return m_timeScan; }
    void setTimeScan(int value);
    int rx() const { return m_rx; }
    void setRx(int value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    // MHz
    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    int txPower() const { return m_txPower; }
    void setTxPower(int value);
    QString comments() const { return m_comments; }
    void setComments(const QString &value);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &value);
    bool select() const { return m_select; }
    void setSelect(bool value);
    bool isReceiver() const { return m_isReceiver; }
    void setIsReceiver(bool value);
    bool isPause() const { return m_isPause; }
    void setIsPause(bool value);
    int squelch() const { return m_squelch; }
    void setSquelch(int value);
    bool selectedItem() const { return m_selectedItem; }
    void setSelectedItem(bool value);

    // The samples as a variant list of Plot objects, for the screens.
    QVariant plotList() const;
    // A copy of the sample list.
    QList<Plot *> getPlotList() const { return m_plots; }
    // Appends a sample and takes ownership of it; no signal. A null plot is ignored.
    void addPlot(Plot *plot);

    // Number of samples received during the recording.
    int plotCount() const { return m_plotCount; }
    // plotCount + 1; no signal.
    void increasePlotCount() { ++m_plotCount; }
    // Back to 0 for a new recording; no signal.
    void resetPlotCount() { m_plotCount = 0; }

    // Copies every value of other without signals; its samples are appended
    // as new Plot objects owned by this result. A null other changes nothing.
    void copyFrom(const WalkTestResult *other);

signals:
    void walkTestResultChanged();

private:
    template <typename T>
    void assign(T &field, const T &value);

    int m_id = 0;
    QString m_modelName;
    QString m_band;
    int m_timeScan = 0;
    int m_rx = 0;
    QString m_channelName;
    double m_frequency = 0.0;
    int m_txPower = 0;
    QString m_comments;
    QString m_ipAddress;
    bool m_select = false;
    bool m_isReceiver = false;
    bool m_isPause = false;
    int m_squelch = -20;
    bool m_selectedItem = false;

    int m_plotCount = 0;
    QList<Plot *> m_plots;
};
