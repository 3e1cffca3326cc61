/*
 * Builds a small TV channel setting whose ids differ from the list positions, so that a mix-up of
 * the two shows.
 */
#include "fixture_tvchannels.h"

#include "coordination/frequencytvchannel.h"
#include "coordination/tvchannelsetting.h"

namespace TvChannelsFixture {

void addNumberedChannels(TVChannelSetting *current)
{
    current->setAreaNameTVChannel(QStringLiteral("Europe"));
    current->setCountryNameTVChannel(QStringLiteral("Austria"));
    current->setNameTVChannel(QStringLiteral("Venue"));
    QList<FrequencyTVChannel *> channels;
    // The two channels adjoin: number 21 is 470 to 478 MHz with id 50, number 22 is 478 to 486 MHz
    // with id 56.
    for (int i = 0; i < 2; ++i) {
        auto *tv = new FrequencyTVChannel;
        tv->setTvChNo(21 + i);
        tv->setFreStart(470.0 + 8 * i);
        tv->setFreEnd(478.0 + 8 * i);
        tv->setSelect(i == 0);
        tv->setCountryCode(QStringLiteral("Austria"));
        tv->setTvID(50 + 6 * i);
        channels << tv;
    }
    current->setFrequencyList(channels);
}

} // namespace TvChannelsFixture
