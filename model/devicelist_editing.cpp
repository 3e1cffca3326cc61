// DeviceList: the devices under edit in the settings dialog and the edit
// operations forwarded to the template device (entry 0 of the list).
#include "devicelist.h"

#include "channel.h"
#include "common/constants.h"
#include "device.h"
#include "devicesettingapplier.h"
#include "groupchannel.h"

#include <QSet>

QVariant DeviceList::getDeviceSetting() const
{
    QVariantList list;
    for (Device *device : m_deviceSettingList)
        list.append(QVariant::fromValue(device));
    return list;
}

void DeviceList::setDeviceSettingList(const QList<Device *> &devices)
{
    const QSet<Device *> kept(devices.cbegin(), devices.cend());
    for (Device *former : qAsConst(m_deviceSettingList)) {
        // The dialog may still show the former summary; it goes once control
        // is back in the event loop. Records owned elsewhere are left alone.
        if (!kept.contains(former) && former->parent() == this)
            former->deleteLater();
    }
    m_deviceSettingList.clear();
    for (Device *device : devices) {
        if (!device)
            continue;
        if (!device->parent())
            device->setParent(this);
        m_deviceSettingList.append(device);
    }
}

Device *DeviceList::getFirstEditedDevice() const
{
    return templateDevice();
}

QVariant DeviceList::getEnableChannels() const
{
    const Device *tpl = templateDevice();
    if (!tpl || !tpl->groupChannel())
        return QVariant(QString(QLatin1String("")));
    return tpl->groupChannel()->enableList();
}

void DeviceList::updateGroupChannel(const QList<bool> &enables, const QList<CellElement *> &first,
                                    const QList<CellElement *> &second)
{
    // Device::updateGroupChannel copies the cells before its table is reset,
    // so the template's own cells may be handed in.
    if (Device *tpl = templateDevice())
        tpl->updateGroupChannel(enables, first, second);
}

void DeviceList::updateIpAddress(const QString &value)
{
    if (Device *tpl = templateDevice())
        tpl->setIpAddress(value);
}

void DeviceList::updateSubnetmask(const QString &value)
{
    if (Device *tpl = templateDevice())
        tpl->setIpSubnetMask(value);
}

QString DeviceList::getRxChannelName(int numberRx) const
{
    const Device *tpl = templateDevice();
    if (!tpl)
        return QString(QLatin1String(""));
    const Channel *channel = tpl->getChannels().value(numberRx, nullptr);
    return channel ? channel->channelName() : QString(QLatin1String(""));
}

QVariantMap DeviceList::getPreDataBeforeImportGroupChannel() const
{
    QVariantMap values;
    const Device *tpl = templateDevice();
    if (!tpl)
        return values;
    const QList<Channel *> channels = tpl->getChannels();
    for (int i = 0; i < 2; ++i) {
        const Channel *channel = channels.value(i, nullptr);
        if (!channel)
            continue;
        const QString n = QString::number(i + 1);
        values.insert(QStringLiteral("strGroup") + n, channel->group());
        values.insert(QStringLiteral("strChannel") + n, channel->channel());
        values.insert(QStringLiteral("dFrequency") + n, channel->frequency());
        values.insert(QStringLiteral("strGroupBK") + n, channel->groupBackup());
        values.insert(QStringLiteral("strChannelBK") + n, channel->channelBackup());
        values.insert(QStringLiteral("dFrequencyBK") + n, channel->frequencyBackup());
    }
    return values;
}

// ---- forwarders to the template ------------------------------------------------------------

QVariant DeviceList::getListChannelOfGroup(int indexGroup) const
{
    const Device *tpl = templateDevice();
    return tpl ? tpl->getListChannelOfGroup(indexGroup) : QVariant(QString(QLatin1String("")));
}

QVariant DeviceList::getListGroupOfDeviceSetting() const
{
    const Device *tpl = templateDevice();
    if (!tpl)
        return QVariant(QString(QLatin1String("")));
    // The menus offer "no group" first, then the template's groups.
    return QVariant(QStringList{NONE_DISPLAY_STRING} + tpl->getListGroupOfDevice());
}

QString DeviceList::getMinChannelOfGroup(int indexGroup) const
{
    const Device *tpl = templateDevice();
    return tpl ? tpl->getMinChannelOfGroup(indexGroup) : Blank_String;
}

QString DeviceList::getValueGroupChannelCell(int indexGroup, int indexChannel) const
{
    const Device *tpl = templateDevice();
    return tpl ? tpl->getValueGroupChannelCell(indexGroup, indexChannel) : QString(QLatin1String(""));
}

int DeviceList::findIndexOfGroupAndChannelBaseOnFrequency(double frequency, int indexRX)
{
    Device *tpl = templateDevice();
    return tpl ? tpl->findIndexOfGroupAndChannelBaseOnFrequency(frequency, indexRX) : -1;
}

int DeviceList::findIndexOfGroupAndChannelBKBaseOnFrequencyBK(double frequency, int indexRX)
{
    Device *tpl = templateDevice();
    return tpl ? tpl->findIndexOfGroupAndChannelBKBaseOnFrequencyBK(frequency, indexRX) : -1;
}

void DeviceList::setEnableValueChannel(int indexGroup, bool value)
{
    if (Device *tpl = templateDevice())
        tpl->editValueEnable(indexGroup, value);
}

void DeviceList::setFrequencyValueForGroupChannel(int indexGroup, int indexChannel, double mhz)
{
    if (Device *tpl = templateDevice())
        tpl->setFrequencyValueForGroupChannel(indexGroup, indexChannel, mhz);
}

void DeviceList::resetGroupChannel()
{
    if (Device *tpl = templateDevice())
        tpl->resetGroupChannel();
}

void DeviceList::resetRX(int rxNumber, MasterRX *tpl)
{
    if (Device *edited = templateDevice())
        edited->resetRX(rxNumber, tpl);
}

void DeviceList::applyGroupChannelFromScreen(const QVariantList &arrFreq, const QVariantList &arrGroup,
                                             const QVariantList &arrChannel)
{
    if (Device *tpl = templateDevice())
        tpl->applyGroupChannelFromScreen(arrFreq, arrGroup, arrChannel);
}

bool DeviceList::updateIndexGroupChannelUsing()
{
    Device *tpl = templateDevice();
    if (!tpl)
        return false;
    // After a table was applied: a channel set to a slot follows the slot,
    // as the unit tunes it there; one whose slot holds no frequency any
    // more is no longer on it.
    DeviceSettingApplier::followRetunedChannels(tpl);
    return tpl->updateIndexGroupChannelUsing();
}
