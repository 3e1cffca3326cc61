/*
 * Stores a receiver channel template and the default PIN that new templates start with. The
 * default is one value for the whole process, reached through the static getter and setter; the
 * constructor copies it, while the other fields start from the values in the header. The setters
 * go through assign, which signals only on a change.
 */
#include "masterrx.h"

namespace {

QString &defaultUserPINStorage()
{
    // Created on the first call with the factory value, so it is ready even when another static
    // object asks for it during start-up. A changed default lasts until the process ends, as
    // nothing here saves it.
    static QString pin = MasterRX::factoryUserPIN();
    return pin;
}

} // namespace

QString MasterRX::factoryUserPIN()
{
    return QStringLiteral("8273");
}

QString MasterRX::defaultUserPIN()
{
    return defaultUserPINStorage();
}

void MasterRX::setDefaultUserPIN(const QString &pin)
{
    defaultUserPINStorage() = pin;
}

MasterRX::MasterRX(QObject *parent)
    : QObject(parent)
    , m_userPIN(defaultUserPIN())
{}

// The body can stay out of the header because the setters below are its only users.
template <typename T>
void MasterRX::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit masterRXChanged();
}

void MasterRX::setFrequency(double value)
{
    assign(m_frequency, value);
}

void MasterRX::setGroup(const QString &value)
{
    assign(m_group, value);
}

void MasterRX::setChannel(const QString &value)
{
    assign(m_channel, value);
}

void MasterRX::setChannelName(const QString &value)
{
    assign(m_channelName, value);
}

void MasterRX::setReceiverLevel(int value)
{
    assign(m_receiverLevel, value);
}

void MasterRX::setSquelchAuto(bool value)
{
    assign(m_squelchAuto, value);
}

void MasterRX::setAutoThreshold(int value)
{
    assign(m_autoThreshold, value);
}

void MasterRX::setManualThresholdLevel(int value)
{
    assign(m_manualThresholdLevel, value);
}

void MasterRX::setBackupFrequency(bool value)
{
    assign(m_backupFrequency, value);
}

void MasterRX::setFrequencyBackup(double value)
{
    assign(m_frequencyBackup, value);
}

void MasterRX::setGroupBackup(const QString &value)
{
    assign(m_groupBackup, value);
}

void MasterRX::setChannelBackup(const QString &value)
{
    assign(m_channelBackup, value);
}

void MasterRX::setAfMeter(int value)
{
    assign(m_afMeter, value);
}

void MasterRX::setRfMode(int value)
{
    assign(m_rfMode, value);
}

void MasterRX::setUserPIN(const QString &value)
{
    assign(m_userPIN, value);
}

void MasterRX::setAES256(int value)
{
    assign(m_aES256, value);
}

void MasterRX::setReceiverOutputType(int value)
{
    assign(m_receiverOutputType, value);
}
