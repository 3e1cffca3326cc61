#include "channelcomparator.h"

#include "channel.h"

#include <QString>

namespace {

template <typename T>
bool before(const T &a, const T &b, bool sortUp)
{
    return sortUp ? a < b : b < a;
}

QString modelBandKey(const Channel *channel)
{
    return channel->modelName() + QLatin1Char('(') + channel->bandName() + QLatin1Char(')');
}

} // namespace

ChannelComparator::ChannelComparator(int column, bool sortUp)
    : column(column)
    , sortUp(sortUp)
{}

bool ChannelComparator::operator()(const Channel *a, const Channel *b) const
{
    if (!a || !b)
        return a && !b;

    switch (column) {
    case 1:
        return before(a->channelName(), b->channelName(), sortUp);
    case 2:
        return before(a->frequency(), b->frequency(), sortUp);
    case 3:
        return before(a->mp(), b->mp(), sortUp);
    case 4:
        return before(modelBandKey(a), modelBandKey(b), sortUp);
    case 5:
        return before(a->deviceID(), b->deviceID(), sortUp);
    case 6:
        return before(a->txPower(), b->txPower(), sortUp);
    case 7:
        return before(a->stability(), b->stability(), sortUp);
    case 0:
    default:
        return before(a->rx(), b->rx(), sortUp);
    }
}
