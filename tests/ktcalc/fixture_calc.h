#ifndef FIXTURE_CALC_H
#define FIXTURE_CALC_H

#include "calcinput.h"

#include <vector>

// Small inputs for the calculation tests: one band, channels in kHz.
namespace fixture {

// Band [lo, hi] kHz, given step and carrier spacing in all stability columns, no IM row checked.
ktcalc::BandProfile band(int lo, int hi, int step, int spacing);
// Checks an IM row with the same value in every stability column.
void setIm(ktcalc::BandProfile &band, int order, int value);
ktcalc::ChannelInput channel(int id, int frequencyKhz = -1, bool locked = false, int profile = 0);
ktcalc::CalcInput input(const ktcalc::BandProfile &band, const std::vector<ktcalc::ChannelInput> &channels);
ktcalc::ForbiddenRange range(int lo, int hi, bool im = false);
ktcalc::ForbiddenRange single(int f, bool im = false);

} // namespace fixture

#endif // FIXTURE_CALC_H
