/*
 * Gathers a receiver channel's settings in one object, each of them a Qt property, with a single
 * change signal for all. A new object takes its PIN from the shared default and its other values
 * from the initialisers at the end of the class. The setters store what they are given without
 * checking ranges or whether related values agree, and signal only when something differs.
 */
#pragma once

#include <QObject>
#include <QString>

// Template of a receiver channel's settings: the values to which the device
// settings dialog resets a receiver channel.
class MasterRX : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double frequency READ frequency WRITE setFrequency NOTIFY masterRXChanged)
    Q_PROPERTY(QString group READ group WRITE setGroup NOTIFY masterRXChanged)
    Q_PROPERTY(QString channel READ channel WRITE setChannel NOTIFY masterRXChanged)
    Q_PROPERTY(QString channelName READ channelName WRITE setChannelName NOTIFY masterRXChanged)
    Q_PROPERTY(int receiverLevel READ receiverLevel WRITE setReceiverLevel NOTIFY masterRXChanged)
    Q_PROPERTY(bool squelchAuto READ squelchAuto WRITE setSquelchAuto NOTIFY masterRXChanged)
    Q_PROPERTY(int autoThreshold READ autoThreshold WRITE setAutoThreshold NOTIFY masterRXChanged)
    Q_PROPERTY(int manualThresholdLevel READ manualThresholdLevel WRITE setManualThresholdLevel NOTIFY
                   masterRXChanged)
    Q_PROPERTY(bool backupFrequency READ backupFrequency WRITE setBackupFrequency NOTIFY masterRXChanged)
    Q_PROPERTY(double frequencyBackup READ frequencyBackup WRITE setFrequencyBackup NOTIFY masterRXChanged)
    Q_PROPERTY(QString groupBackup READ groupBackup WRITE setGroupBackup NOTIFY masterRXChanged)
    Q_PROPERTY(QString channelBackup READ channelBackup WRITE setChannelBackup NOTIFY masterRXChanged)
    Q_PROPERTY(int afMeter READ afMeter WRITE setAfMeter NOTIFY masterRXChanged)
    Q_PROPERTY(int rfMode READ rfMode WRITE setRfMode NOTIFY masterRXChanged)
    Q_PROPERTY(QString userPIN READ userPIN WRITE setUserPIN NOTIFY masterRXChanged)
    Q_PROPERTY(int aES256 READ aES256 WRITE setAES256 NOTIFY masterRXChanged)
    Q_PROPERTY(
        int receiverOutputType READ receiverOutputType WRITE setReceiverOutputType NOTIFY masterRXChanged)

public:
    // The receivers' user PIN as shipped; the starting value of defaultUserPIN().
    static QString factoryUserPIN();

    // The user PIN that new receiver channels and new templates start with.
    // It is a setting: it starts as factoryUserPIN() and a preference may change
    // it (existing templates and channels keep their values). PINs are never
    // written to a trace.
    static QString defaultUserPIN();
    // Call this before constructing a template that is to start with the new PIN. The text is
    // stored as given, whatever its length or characters, and no signal tells of the change.
    static void setDefaultUserPIN(const QString &pin);

    explicit MasterRX(QObject *parent = nullptr);

    double frequency() const { return m_frequency; }
    void setFrequency(double value);
    QString group() const { return m_group; }
    void setGroup(const QString &value);
    QString channel() const { return m_channel; }
    void setChannel(const QString &value);
    QString channelName() const { return m_channelName; }
    void setChannelName(const QString &value);
    int receiverLevel() const { return m_receiverLevel; }
    void setReceiverLevel(int value);
    bool squelchAuto() const { return m_squelchAuto; }
    void setSquelchAuto(bool value);
    int autoThreshold() const { return m_autoThreshold; }
    void setAutoThreshold(int value);
    int manualThresholdLevel() const { return m_manualThresholdLevel; }
    void setManualThresholdLevel(int value);
    bool backupFrequency() const { return m_backupFrequency; }
    void setBackupFrequency(bool value);
    double frequencyBackup() const { return m_frequencyBackup; }
    void setFrequencyBackup(double value);
    QString groupBackup() const { return m_groupBackup; }
    void setGroupBackup(const QString &value);
    QString channelBackup() const { return m_channelBackup; }
    void setChannelBackup(const QString &value);
    int afMeter() const { return m_afMeter; }
    void setAfMeter(int value);
    int rfMode() const { return m_rfMode; }
    void setRfMode(int value);
    QString userPIN() const { return m_userPIN; }
    void setUserPIN(const QString &value);
    int aES256() const { return m_aES256; }
    void setAES256(int value);
    int receiverOutputType() const { return m_receiverOutputType; }
    void setReceiverOutputType(int value);

signals:
    // A change to one property makes the QML bindings on all of them read again, since they share
    // this signal.
    void masterRXChanged();

private:
    // Only declared here, with the body in masterrx.cpp: a call from an inline setter in this
    // header could fail to link in other source files.
    template <typename T>
    void assign(T &field, const T &value);

    // Starts at -1.0 and not 0.0, so setting 0.0 on a new template counts as a change and signals.
    double m_frequency = -1.0;
    // A default-constructed QString is null, but Qt compares null and empty text as equal: setting
    // an empty group on a new template emits nothing.
    QString m_group;
    QString m_channel;
    QString m_channelName;
    int m_receiverLevel = 0;
    bool m_squelchAuto = false;
    // The two thresholds start at 1, unlike the other integer settings, which start at 0.
    int m_autoThreshold = 1;
    int m_manualThresholdLevel = 1;
    // Independent of m_frequencyBackup: setting either one leaves the other as it is.
    bool m_backupFrequency = false;
    double m_frequencyBackup = -1.0;
    QString m_groupBackup;
    QString m_channelBackup;
    int m_afMeter = 0;
    int m_rfMode = 0;
    // Has no initialiser here because the constructor fills it from defaultUserPIN().
    QString m_userPIN;
    int m_aES256 = 0;
    int m_receiverOutputType = 0;
};
