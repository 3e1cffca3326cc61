#pragma once

#include <QObject>
#include <QString>

// One receiver, or one receiver channel, taking part in an RF scan. The range
// and the step are whole Hz. The three relay signals carry the connection
// controller's replies for this receiver, so that a scan handler can be
// connected to and released from this receiver alone.
class ReceiverScan : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY receiverScanChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY receiverScanChanged)
    Q_PROPERTY(QString rx READ rx WRITE setRx NOTIFY receiverScanChanged)
    Q_PROPERTY(int freqStart READ freqStart WRITE setFreqStart NOTIFY receiverScanChanged)
    Q_PROPERTY(int freqEnd READ freqEnd WRITE setFreqEnd NOTIFY receiverScanChanged)
    Q_PROPERTY(int freqStep READ freqStep WRITE setFreqStep NOTIFY receiverScanChanged)
    Q_PROPERTY(bool isScanning READ isScanning WRITE setIsScanning NOTIFY receiverScanChanged)

public:
    explicit ReceiverScan(QObject *parent = nullptr);

    int id() const { return m_id; }
    void setId(int value);
    QString ipAddress() const { return m_ipAddress; }
    void setIpAddress(const QString &value);
    // The receiver number (or name) on its unit.
    QString rx() const { return m_rx; }
    void setRx(const QString &value);
    int freqStart() const { return m_freqStart; }
    void setFreqStart(int value);
    int freqEnd() const { return m_freqEnd; }
    void setFreqEnd(int value);
    int freqStep() const { return m_freqStep; }
    void setFreqStep(int value);
    bool isScanning() const { return m_isScanning; }
    void setIsScanning(bool value);
    // Whether a point at hz is the last one of the sweep: the end itself, or
    // the last step before it when the end lies between two steps.
    bool isLastPoint(double hz) const;

    // Copies every field of other (no signal); a null other changes nothing.
    void copyFrom(const ReceiverScan *other);
    ReceiverScan *clone() const;

signals:
    void receiverScanChanged();

    void responseRequestUILockReceiver(const QString &strIpAddress, bool bSuccess,
                                       const QString &strErrorCode);
    void responseRequestStartSpectrumAnalyzerReceiver(const QString &strIpAddress, bool bSuccess,
                                                      const QString &strErrorCode);
    void responseRequestStartSpectrumAnalyzerDataReceiver(const QString &strAddress, const QString &strCH,
                                                          const QString &strFrequency,
                                                          const QString &strANTAResult,
                                                          const QString &strANTBResult);

private:
    int m_id = 0;
    QString m_ipAddress;
    QString m_rx;
    int m_freqStart = -1;
    int m_freqEnd = -1;
    int m_freqStep = 0;
    bool m_isScanning = false;
};
