#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QtNumeric>

// A frequency the user types, brought onto the grids the program tunes to.
// These are the one place for that arithmetic; the documents' helpers call it.
namespace FrequencyEntry {

// The whole MHz of mhz (as three decimals) kept and the fraction snapped to
// the 25 kHz grid (.000 to .975; a fraction above .975 stays .975), then
// moved into 150 - 2000 MHz as the lower edge of a range (a value above 2000
// MHz, or one that is no number, gives 150) and rounded to 1 kHz.
double snapTo25kHzGrid(double mhz);

// The entry of a frequency in the lists whose limits do not depend on a
// model-band (exclusions, inclusions, the TV channels' edges, the channel-count
// estimate): typed to three decimals, a value below 150 MHz (or no number)
// gives 150 and one above 2000 MHz gives 2000, both as they are; any other
// keeps its whole MHz with the fraction snapped to the 25 kHz grid (.000 to
// .975; a fraction above .975 stays .975). Unlike snapTo25kHzGrid, a value
// above the range gives its upper end.
double clampedTo25kHzGrid(double typed);

// The entry of a frequency field: onto the model-band's valid ranges and step
// grid, the 25 kHz snap, and onto the model-band again (a band edge off the
// 25 kHz grid must not let the snap leave the band). isRangeType: the value
// is a range edge; isFreqStart: its lower edge.
// Without correctAgain the snapped value is kept as it is (a field that shows
// the 25 kHz grid point itself). With a range (low and high, both numbers)
// the value is moved into it after the correction and again after the snap:
// a channel's own range, narrower than its model-band's.
double normalized(double typed, bool isRangeType, bool isFreqStart, const QString &modelBand,
                  bool correctAgain = true, double low = qQNaN(), double high = qQNaN());

// Whether a typed value lies where the channel may be tuned: from the lowest to the
// highest frequency of its model-band's valid ranges, and within low..high when both are
// numbers (a channel's band); compared to the kHz. A value in a gap between two ranges is in
// reach (normalized moves it onto a range).
bool inReach(double typed, const QString &modelBand, double low = qQNaN(), double high = qQNaN());
// The lower and the upper end of that reach (MHz).
double reachStart(const QString &modelBand, double low = qQNaN(), double high = qQNaN());
double reachEnd(const QString &modelBand, double low = qQNaN(), double high = qQNaN());

// What the user is told when a typed value is out of that reach ("The frequency must be from
// 470.125 to 607.875 MHz", translated); empty when the value is in reach.
QString refusal(double typed, const QString &modelBand, double low = qQNaN(), double high = qQNaN());

// The two edges of a range typed in either order, lower first: exchanged when the end lies
// below the start (two edges within 1 kHz are the same frequency and stay).
QPair<double, double> rangeInOrder(double start, double end);

// Whether a specific frequency or range of a model profile, start..end (MHz; -1 an end not
// set), stays clear of the profile's other entries: ranges, first..second, each a single
// frequency as a range of one point; the entry at skip is the one edited, and an entry with an
// end not set is not compared. With both ends it must not touch nor enclose another; with one
// end that end must lie outside every other. Compared exactly, as the values are kept.
bool rangeFree(const QList<QPair<double, double>> &ranges, double start, double end, int skip = -1);

} // namespace FrequencyEntry
