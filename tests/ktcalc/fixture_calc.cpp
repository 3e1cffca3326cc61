/*
 * Builds by value the small calculation inputs that the tests start from, setting the fields they
 * vary and leaving the rest of each structure at its defaults; a band is made first, its IM rows
 * are switched on with setIm, and input then wraps copies of it and the channels.
 */
#include "fixture_calc.h"

namespace fixture {

ktcalc::BandProfile band(int lo, int hi, int step, int spacing)
{
    ktcalc::BandProfile b;
    b.modelProfile = "Maker-Model-Band";
    b.freqStartKhz = lo;
    b.freqEndKhz = hi;
    b.stepSizeKhz = step;
    ktcalc::BandProfile::ChannelSpacingRow row;
    row.rfMode = 0;
    for (int &s : row.spacingKhz)
        s = spacing;
    b.channelSpacingRows.push_back(row);
    return b;
}

// A value of 0 still counts as checked, so it differs from a row that was never set; order indexes
// im directly.
void setIm(ktcalc::BandProfile &band, int order, int value)
{
    band.im[order].checked = true;
    for (int &s : band.im[order].spacingKhz)
        s = value;
}

ktcalc::ChannelInput channel(int id, int frequencyKhz, bool locked, int profile)
{
    ktcalc::ChannelInput c;
    c.id = id;
    c.frequencyKhz = frequencyKhz;
    c.locked = locked;
    c.profile = profile;
    c.minimumSpacingKhz = 0;
    return c;
}

ktcalc::CalcInput input(const ktcalc::BandProfile &band, const std::vector<ktcalc::ChannelInput> &channels)
{
    ktcalc::CalcInput in;
    in.profiles = {band};
    in.channels = channels;
    in.minSpacingKhz = -1;
    return in;
}

ktcalc::ForbiddenRange range(int lo, int hi, bool im)
{
    ktcalc::ForbiddenRange r;
    r.startKhz = lo;
    r.endKhz = hi;
    r.imSource = im;
    return r;
}

ktcalc::ForbiddenRange single(int f, bool im)
{
    ktcalc::ForbiddenRange r;
    r.startKhz = f;
    r.endKhz = -1;
    r.single = true;
    r.imSource = im;
    return r;
}

} // namespace fixture
