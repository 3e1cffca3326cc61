#pragma once

class TVChannelSetting;

namespace TvChannelsFixture {

// Gives current a location and two TV channels numbered 50 and 56, as a
// reading of every stored setting numbers them (not from 0); the first is
// avoided.
void addNumberedChannels(TVChannelSetting *current);

} // namespace TvChannelsFixture
