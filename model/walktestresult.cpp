#include "walktestresult.h"

#include "plot.h"

WalkTestResult::WalkTestResult(QObject *parent)
    : QObject(parent)
{}

template <typename T>
void WalkTestResult::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit walkTestResultChanged();
}

void WalkTestResult::setId(int value)
{
    assign(m_id, value);
}

void WalkTestResult::setModelName(const QString &value)
{
    assign(m_modelName, value);
}

void WalkTestResult::setBand(const QString &value)
{
    assign(m_band, value);
}

void WalkTestResult::setTimeScan(int value)
{
    assign(m_timeScan, value);
}

void WalkTestResult::setRx(int value)
{
    assign(m_rx, value);
}

void WalkTestResult::setChannelName(const QString &value)
{
    assign(m_channelName, value);
}

void WalkTestResult::setFrequency(double value)
{
    assign(m_frequency, value);
}

void WalkTestResult::setTxPower(int value)
{
    assign(m_txPower, value);
}

void WalkTestResult::setComments(const QString &value)
{
    assign(m_comments, value);
}

void WalkTestResult::setIpAddress(const QString &value)
{
    assign(m_ipAddress, value);
}

void WalkTestResult::setSelect(bool value)
{
    assign(m_select, value);
}

void WalkTestResult::setIsReceiver(bool value)
{
    assign(m_isReceiver, value);
}

void WalkTestResult::setIsPause(bool value)
{
    assign(m_isPause, value);
}

void WalkTestResult::setSquelch(int value)
{
    assign(m_squelch, value);
}

void WalkTestResult::setSelectedItem(bool value)
{
    assign(m_selectedItem, value);
}

QVariant WalkTestResult::plotList() const
{
    QVariantList list;
    list.reserve(m_plots.size());
    for (Plot *plot : m_plots)
        list.append(QVariant::fromValue<QObject *>(plot));
    return list;
}

void WalkTestResult::addPlot(Plot *plot)
{
    if (!plot)
        return;
    plot->setParent(this);
    m_plots.append(plot);
}

void WalkTestResult::copyFrom(const WalkTestResult *other)
{
    if (!other || other == this)
        return;
    m_id = other->m_id;
    m_modelName = other->m_modelName;
    m_band = other->m_band;
    m_timeScan = other->m_timeScan;
    m_rx = other->m_rx;
    m_channelName = other->m_channelName;
    m_frequency = other->m_frequency;
    m_txPower = other->m_txPower;
    m_comments = other->m_comments;

    for (const Plot *source : other->m_plots) {
        auto *plot = new Plot(this);
        plot->copyFrom(source);
        m_plots.append(plot);
    }

    m_ipAddress = other->m_ipAddress;
    m_select = other->m_select;
    m_isReceiver = other->m_isReceiver;
    m_plotCount = other->m_plotCount;
    m_isPause = other->m_isPause;
    m_squelch = other->m_squelch;
    m_selectedItem = other->m_selectedItem;
}
