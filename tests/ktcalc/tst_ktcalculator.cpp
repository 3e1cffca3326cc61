/*
 * Runs the calculator on small bands whose answers can be worked out by hand, and compares the
 * frequencies and risks it returns. Fixed frequencies go through checkFrequencies, mostly as rows
 * of a table; free channels go through coordinate, often as a probe that can land on one frequency
 * only; maximumChannels is asked for counts. All frequencies are whole kHz, -1 means no frequency,
 * and risk 0 is clean, 1 a hard conflict and 2 a weak one. A calculator carries a run counter from
 * one coordinate call to the next, so the tests create a new one wherever the starting point
 * matters.
 */
#include "fixture_calc.h"

#include "internal/problem.h"
#include "internal/searchrun.h"
#include "ktcalclistener.h"
#include "ktcalculator.h"

#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

using namespace ktcalc;
using fixture::channel;

namespace {

// Two rounds are meant to end the search well inside the 2000 ms. Tests that compare whole results
// rely on that: if the clock ended the run first, the work done would depend on the speed of the
// machine.
CalcOptions quickOptions()
{
    CalcOptions o;
    o.timeBudgetMs = 2000;
    o.maxRounds = 2;
    o.threads = 2;
    return o;
}

// Gives the answer of the last of the given runs on a new calculator. With runs = 3 the first two
// answers are dropped, but they move the run counter on, so the third run starts its search from a
// different place than the first.
std::vector<AllocatedFrequency> coordinate(const CalcInput &in, int runs = 1)
{
    KtCalculator calc;
    calc.setOptions(quickOptions());
    std::vector<AllocatedFrequency> r;
    for (int i = 0; i < runs; ++i)
        r = calc.coordinate(in);
    return r;
}

// The list has one risk for each channel that has a frequency. Its positions match the channel
// list only when no channel is at -1, since checkFrequencies leaves those out.
std::vector<int> risks(const CalcInput &in)
{
    KtCalculator calc;
    std::vector<int> out;
    for (const AllocatedFrequency &a : calc.checkFrequencies(in))
        out.push_back(a.risk);
    return out;
}

// One free channel restricted to a single frequency: where it lands tells whether that
// frequency is allowed.
CalcInput probeAt(CalcInput in, int f)
{
    ChannelInput c = channel(99);
    c.inclusionBound = true;
    c.inclusion = {f, f};
    // The probe goes last because probeResult reads the last entry of the answer. The input was
    // taken by value, so the caller can probe again without piling up probes.
    in.channels.push_back(c);
    return in;
}

// Gives f when the probe was placed there and -1 when it was refused. Placement at risk is not
// switched off here, so a frequency with only a weak conflict can still come back; a test that
// must tell clean from weak has to look at the risk too.
int probeResult(const CalcInput &in, int f)
{
    return coordinate(probeAt(in, f)).back().frequency;
}

// 25 kHz steps, 250 kHz between carriers, and two-transmitter 3rd order products kept 50 kHz away.
// The check rows start from this profile and change one thing at a time.
BandProfile imBand()
{
    BandProfile b = fixture::band(490000, 510000, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 50);
    return b;
}

// Stops a run at its first reported improvement and keeps the moment, so that the caller can
// measure how long coordinate takes to return afterwards. It holds a reference to the calculator,
// which must outlive it.
class FirstAnswerStop : public KtCalcListener
{
public:
    explicit FirstAnswerStop(KtCalculator &c)
        : calc(c)
    {}
    void solutionImproved(int, double) override
    {
        // An improvement may be reported again before the run has ended. The exchange lets only
        // the first report through, so stopAt is written once and later reports cannot move the
        // start of the measurement.
        if (!stopped.exchange(true)) {
            // The time is taken before the request, so the measured span includes the request
            // itself.
            stopAt = std::chrono::steady_clock::now();
            calc.requestStop();
        }
    }
    KtCalculator &calc;
    std::atomic<bool> stopped{false};
    std::chrono::steady_clock::time_point stopAt;
};

// One case for checkFrequencies. The input is built by a function, so a case can adjust its
// profiles and channels step by step; expected holds one risk per channel in channel order.
struct CheckRow
{
    const char *name;
    std::function<CalcInput()> make;
    std::vector<int> expected;
};

std::vector<CheckRow> checkRows()
{
    std::vector<CheckRow> rows;
    // Three channels on profile 0 at the given frequencies, with ids 1 to 3. The band is taken by
    // value, so a row can hand over a profile it has just changed.
    auto three = [](BandProfile b, int a, int c, int d, bool txTx = true) {
        CalcInput in = fixture::input(b, {channel(1, a), channel(2, c), channel(3, d)});
        in.txTxIm = txTx;
        return in;
    };
    // 2 x 500.000 - 500.400 = 499.600 hits the third channel, and 2 x 500.000 - 499.600 = 500.400
    // hits the second. No product of the other two comes near 500.000, so the first stays at 0.
    rows.push_back(
        {"2-Tx 3rd is hard", [=]() { return three(imBand(), 500000, 500400, 499600); }, {0, 1, 1}});
    // The switch does not change what a check reports: the risks equal those of the row before. It
    // matters in coordinate, which then accepts such a frequency.
    rows.push_back({"TX-TX off still tells the own products",
                    [=]() { return three(imBand(), 500000, 500400, 499600, false); },
                    {0, 1, 1}});
    const int weakOrders[3][2] = {{ImTwoTx5th, 499200}, {ImTwoTx7th, 498800}, {ImTwoTx9th, 498400}};
    // The third carrier sits on the product: 3 x 500.000 - 2 x 500.400 = 499.200, 4 x 500.000 - 3
    // x 500.400 = 498.800 and 5 x 500.000 - 4 x 500.400 = 498.400. The lambda copies the pair,
    // which it needs because weakOrders is gone by the time the row is run.
    for (const auto &o : weakOrders) {
        rows.push_back({"2-Tx higher order is weak",
                        [=]() {
                            BandProfile b = fixture::band(490000, 510000, 25, 250);
                            fixture::setIm(b, o[0], 50);
                            return three(b, 500000, 500400, o[1]);
                        },
                        {0, 0, 2}});
    }
    // 500.000 + 500.400 and 501.000 + 499.400 give the same sum, so each carrier equals two of the
    // others less the third. That is why all four are hit, and why this row needs four channels.
    rows.push_back({"3-Tx 3rd is weak",
                    []() {
                        BandProfile b = fixture::band(490000, 510000, 25, 250);
                        fixture::setIm(b, ImThreeTx3rd, 50);
                        return fixture::input(b, {channel(1, 500000), channel(2, 500400), channel(3, 501000),
                                                  channel(4, 499400)});
                    },
                    {2, 2, 2, 2}});
    // 2 x 483.325 - 483.025 = 483.625 on a band of spacing 300 kHz and 3rd-order spacing 75 kHz.
    auto spacing75 = []() {
        BandProfile b = fixture::band(470125, 699875, 25, 300);
        fixture::setIm(b, ImTwoTx3rd, 75);
        return b;
    };
    // The product at 483.625 is 75 kHz below 483.700. The distance must be smaller than the
    // spacing to count as a hit, so a carrier exactly at the spacing is clean.
    rows.push_back({"a product exactly the spacing away is clear",
                    [=]() { return three(spacing75(), 483025, 483325, 483700); },
                    {0, 0, 0}});
    // 483.675 is 50 kHz from the product at 483.625. The other way round, 2 x 483.325 - 483.675 =
    // 482.975 is 50 kHz from 483.025, so the first channel is hit as well.
    rows.push_back({"a product one step inside the spacing hits",
                    [=]() { return three(spacing75(), 483025, 483325, 483675); },
                    {1, 0, 1}});
    // Width 0 still checks the order. Asking only for a distance smaller than the width would
    // never report a hit here, so an exact match has to count by itself.
    rows.push_back({"width 0 hits an exact product",
                    [=]() {
                        BandProfile b = fixture::band(490000, 510000, 25, 250);
                        fixture::setIm(b, ImTwoTx3rd, 0);
                        return three(b, 500000, 500400, 499600);
                    },
                    {0, 1, 1}});
    rows.push_back({"width 0 misses a product one step away",
                    [=]() {
                        BandProfile b = fixture::band(490000, 510000, 25, 250);
                        fixture::setIm(b, ImTwoTx3rd, 0);
                        return three(b, 500000, 500400, 499625);
                    },
                    {0, 0, 0}});
    // The channels are 300 kHz apart. Profile 0 would allow that with its 250 kHz, but profile 1
    // asks for 375 kHz, and both channels are reported, not just the one with the stricter
    // profile.
    rows.push_back({"carrier spacing: the larger of two applies",
                    []() {
                        CalcInput in = fixture::input(fixture::band(490000, 510000, 25, 250),
                                                      {channel(1, 500000), channel(2, 500300, false, 1)});
                        // Channels name their profile by index, so this one has to be appended
                        // second to become the profile 1 of the second channel.
                        in.profiles.push_back(fixture::band(490000, 510000, 25, 375));
                        return in;
                    },
                    {1, 1}});
    rows.push_back({"carrier spacing kept",
                    []() {
                        CalcInput in = fixture::input(fixture::band(490000, 510000, 25, 250),
                                                      {channel(1, 500000), channel(2, 500400, false, 1)});
                        in.profiles.push_back(fixture::band(490000, 510000, 25, 375));
                        return in;
                    },
                    {0, 0}});
    rows.push_back({"two channels 0.1 MHz apart",
                    []() {
                        return fixture::input(fixture::band(490000, 510000, 25, 250),
                                              {channel(1, 500000), channel(2, 500100)});
                    },
                    {1, 1}});
    // Whether a product counts is decided by the profile of the channel it falls on. The third
    // channel moves to a profile without product rows and becomes clean, but it remains a source
    // for the product that hits the second.
    rows.push_back({"products use the victim's rows",
                    [=]() {
                        CalcInput in = three(imBand(), 500000, 500400, 499600);
                        in.profiles.push_back(fixture::band(490000, 510000, 25, 250));
                        in.channels[2].profile = 1;
                        return in;
                    },
                    {0, 1, 0}});
    // With type 1 the window is placed around the victim. For 499.600 a window of 300 kHz either
    // side ends at 499.900, so neither 500.000 nor 500.400 gets in and no product forms.
    rows.push_back({"tracking filter keeps far sources out",
                    [=]() {
                        BandProfile b = imBand();
                        b.filterType = 1;
                        for (int s = 0; s < 3; ++s) {
                            b.filterStartKhz[s] = -300;
                            b.filterEndKhz[s] = 300;
                        }
                        return three(b, 500000, 500400, 499600);
                    },
                    {0, 0, 0}});
    rows.push_back({"tracking filter lets near sources in",
                    [=]() {
                        BandProfile b = imBand();
                        b.filterType = 1;
                        for (int s = 0; s < 3; ++s) {
                            b.filterStartKhz[s] = -1000;
                            b.filterEndKhz[s] = 1000;
                        }
                        return three(b, 500000, 500400, 499600);
                    },
                    {0, 1, 1}});
    // Transmitter products that pass the filter: the far carriers still hit
    // the victim, while an external source as far away stays out.
    auto tracking = [=](int edge) {
        BandProfile b = imBand();
        b.filterType = 1;
        for (int s = 0; s < 3; ++s) {
            b.filterStartKhz[s] = -edge;
            b.filterEndKhz[s] = edge;
        }
        return b;
    };
    for (bool txTx : {true, false}) {
        rows.push_back({txTx ? "transmitter products pass the filter"
                             : "transmitter products pass the filter, TX-TX off",
                        [=]() {
                            CalcInput in = three(tracking(300), 500000, 500400, 499600, txTx);
                            in.txTxPassesFilter = true;
                            return in;
                        },
                        {0, 1, 1}});
    }
    // 2 x 500.000 - 501.000 = 499.000 would hit the second channel, but the external source is 2
    // MHz from it and the window is 300 kHz. The pass switch covers transmitters only, so both
    // rows expect the same risks.
    for (bool passes : {false, true}) {
        rows.push_back(
            {passes ? "filter keeps a far external source out, transmitter products passing"
                    : "filter keeps a far external source out",
             [=]() {
                 CalcInput in = fixture::input(tracking(300), {channel(1, 500000), channel(2, 499000)});
                 in.exclusions = {fixture::single(501000, true)};
                 in.txTxPassesFilter = passes;
                 return in;
             },
             {0, 0}});
    }
    rows.push_back({"without a filter a far external source hits",
                    [=]() {
                        CalcInput in = fixture::input(imBand(), {channel(1, 500000), channel(2, 499000)});
                        in.exclusions = {fixture::single(501000, true)};
                        in.txTxPassesFilter = true;
                        return in;
                    },
                    {0, 1}});
    // With type 0 the window stays around the central frequency instead of following the victim.
    // It spans 599.000 to 601.000 here, so carriers near 500 MHz are outside although they are
    // close to each other.
    rows.push_back({"fixed filter elsewhere keeps sources out",
                    [=]() {
                        BandProfile b = imBand();
                        b.filterType = 0;
                        b.centralFrequencyKhz = 600000;
                        for (int s = 0; s < 3; ++s) {
                            b.filterStartKhz[s] = -1000;
                            b.filterEndKhz[s] = 1000;
                        }
                        return three(b, 500000, 500400, 499600);
                    },
                    {0, 0, 0}});
    // 500.010 is no multiple of 25 kHz and 510.000 lies above the band end of 505.000. Both are
    // reported as hard conflicts without any neighbour being involved.
    rows.push_back({"off the grid and out of band",
                    []() {
                        return fixture::input(fixture::band(490000, 505000, 25, 250),
                                              {channel(1, 500010), channel(2, 510000), channel(3, 495000)});
                    },
                    {1, 1, 0}});
    rows.push_back({"exclusion range",
                    []() {
                        CalcInput in =
                            fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1, 500000)});
                        in.exclusions = {fixture::range(499000, 501000)};
                        return in;
                    },
                    {1}});
    // An exclusion that names a model profile binds only channels of that profile. The next row
    // shows the exception: the name \"Generic Device\" binds this channel too.
    rows.push_back({"exclusion of another model profile",
                    []() {
                        CalcInput in =
                            fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1, 500000)});
                        in.exclusions = {fixture::range(499000, 501000)};
                        in.exclusions[0].modelProfile = "Other-Model-Band";
                        return in;
                    },
                    {0}});
    rows.push_back({"exclusion of the generic device",
                    []() {
                        CalcInput in =
                            fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1, 500000)});
                        in.exclusions = {fixture::range(499000, 501000)};
                        in.exclusions[0].modelProfile = "Generic Device";
                        return in;
                    },
                    {1}});
    rows.push_back({"unchecked exclusion",
                    []() {
                        CalcInput in =
                            fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1, 500000)});
                        in.exclusions = {fixture::range(499000, 501000)};
                        in.exclusions[0].checked = false;
                        return in;
                    },
                    {0}});
    // A single excluded frequency is kept clear like a carrier: 500.200 is 200 kHz from the first
    // channel, less than its 250, while 505.250 is exactly 250 kHz from the second and leaves it
    // clean.
    rows.push_back({"single exclusion keeps the carrier spacing",
                    []() {
                        CalcInput in = fixture::input(fixture::band(490000, 510000, 25, 250),
                                                      {channel(1, 500000), channel(2, 505000)});
                        in.exclusions = {fixture::single(500200), fixture::single(505250)};
                        return in;
                    },
                    {1, 0}});
    for (bool on : {false, true}) {
        rows.push_back({on ? "scan switch on" : "scan switch off",
                        [on]() {
                            CalcInput in =
                                fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1, 500000)});
                            in.scans = {fixture::range(499000, 501000)};
                            in.scansOn = on;
                            return in;
                        },
                        {on ? 1 : 0}});
    }
    rows.push_back({"product with an external source is hard even with TX-TX off",
                    []() {
                        CalcInput in = fixture::input(imBand(), {channel(1, 601000), channel(2, 602000)});
                        // The band has to reach beyond 602.000, or both channels would be at risk
                        // for being out of band and the product 2 x 601.000 - 600.000 = 602.000
                        // would not be what the row measures.
                        in.profiles[0].freqEndKhz = 610000;
                        in.exclusions = {fixture::single(600000, true)};
                        in.txTxIm = false;
                        return in;
                    },
                    {0, 1}});
    // The power of the second channel selects the row marked false, so it takes part in no product
    // and the third channel is clean. It can still be a victim: 2 x 500.000 - 499.600 falls on it.
    rows.push_back({"a channel that is no IM source forms no product",
                    [=]() {
                        BandProfile b = imBand();
                        b.txPowers = {{10.0, false}, {50.0, true}};
                        CalcInput in = three(b, 500000, 500400, 499600);
                        in.channels[1].txPower = 10.0;
                        return in;
                    },
                    {0, 1, 0}});
    // Both channels sit on one frequency, which breaks the carrier spacing for separate
    // transmitters. The shared group number lifts that only while the multipoint switch is on.
    for (bool on : {false, true}) {
        rows.push_back({on ? "multipoint group is one transmitter" : "multipoint off: two transmitters",
                        [on]() {
                            CalcInput in = fixture::input(fixture::band(490000, 510000, 25, 250),
                                                          {channel(1, 500000), channel(2, 500000)});
                            in.channels[0].multipointGroup = in.channels[1].multipointGroup = 7;
                            in.multipointOn = on;
                            return in;
                        },
                        {on ? 0 : 1, on ? 0 : 1}});
    }
    return rows;
}

} // namespace

// Qt Test runs the slots in declared order and calls a _data slot before the test of the same
// name. No calculator is shared between tests, so a test can be run alone or moved.
class TstKtCalculator : public QObject
{
    Q_OBJECT

private slots:
    void checkRules_data();
    void checkRules();
    void checkLeavesOutChannelsWithoutFrequency();
    void thirdOrderAvoidedAroundTwoLockedCarriers();
    void externalImSourceAvoided();
    void guardBandFollowsTvSwitch();
    void stopReturnsPartialResultPromptly();
    void khzRoundingKeepsFrequency();
    void allocationStaysInAllowedSet_data();
    void allocationStaysInAllowedSet();
    void lockedChannelKeptWithItsRisk();
    void priorityDecidesWhoFits();
    void multipointGroupSharesOneFrequency();
    void successiveRunsDifferReproducibly();
    void fallbackPlacesAtRiskOnlyWithTxTx();
    void maximumChannels();
    void maximumChannelsAtTheImSpacing_data();
    void maximumChannelsAtTheImSpacing();
    void crowdedRunIsReproducibleOnManyWorkers();
    void workersFollowTheUsableCores_data();
    void workersFollowTheUsableCores();
};

void TstKtCalculator::checkRules_data()
{
    QTest::addColumn<int>("row");
    const std::vector<CheckRow> rows = checkRows();
    // Only the index travels through the test table. checkRules builds the rows again and looks
    // the case up by it, so checkRows must give the same order on each call.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        QTest::newRow(rows[i].name) << i;
}

void TstKtCalculator::checkRules()
{
    QFETCH(int, row);
    // The row has to be copied: the vector returned by checkRows is gone at the end of this
    // statement.
    const CheckRow r = checkRows()[row];
    const std::vector<int> got = risks(r.make());
    QCOMPARE(QVector<int>(got.begin(), got.end()), QVector<int>(r.expected.begin(), r.expected.end()));
}

void TstKtCalculator::checkLeavesOutChannelsWithoutFrequency()
{
    CalcInput in = fixture::input(fixture::band(490000, 510000, 25, 250),
                                  {channel(5, 500000), channel(6), channel(7, 500100)});
    KtCalculator calc;
    // Channel 6 gets no entry, so the result is shorter than the channel list and an entry has to
    // be matched by its channelId, not by position.
    const std::vector<AllocatedFrequency> r = calc.checkFrequencies(in);
    QCOMPARE(r.size(), size_t(2));
    QCOMPARE(r[0].channelId, 5);
    QCOMPARE(r[1].channelId, 7);
    QCOMPARE(r[1].frequency, 500100);
    // A check is not a run: the counter that sets where the next coordinate starts stays
    // untouched.
    QCOMPARE(calc.runCounter(), 0);
}

void TstKtCalculator::thirdOrderAvoidedAroundTwoLockedCarriers()
{
    BandProfile b = fixture::band(499000, 502000, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 50);
    CalcInput in = fixture::input(b, {channel(1, 500000, true), channel(2, 500400, true), channel(3)});
    // The start of the search changes with the run number, so four run numbers test the rule from
    // different starts. The products to avoid are 2 x 500.000 - 500.400 = 499.600 and 2 x 500.400
    // - 500.000 = 500.800.
    for (int run = 1; run <= 4; ++run) {
        const std::vector<AllocatedFrequency> r = coordinate(in, run);
        QCOMPARE(r[0].frequency, 500000);
        QCOMPARE(r[1].frequency, 500400);
        QVERIFY(r[2].frequency >= 499000 && r[2].frequency <= 502000);
        QVERIFY(std::abs(r[2].frequency - 499600) >= 50);
        QVERIFY(std::abs(r[2].frequency - 500800) >= 50);
        QCOMPARE(r[2].risk, 0);
    }
    // Only the product's frequency left: refused with TX-TX on, taken when off, and then told
    // as the 3rd-order hit it is, on the product and on 500.400 = 2 x 500.000 - 499.600.
    QCOMPARE(probeResult(in, 499600), -1);
    in.txTxIm = false;
    const std::vector<AllocatedFrequency> off = coordinate(probeAt(in, 499600));
    QCOMPARE(off.back().frequency, 499600);
    QCOMPARE(off.back().risk, 1);
    QCOMPARE(off[1].risk, 1);
}

void TstKtCalculator::externalImSourceAvoided()
{
    BandProfile b = fixture::band(595000, 605000, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 25);
    CalcInput in = fixture::input(b, {channel(1, 601000, true)});
    in.exclusions = {fixture::single(600000, true)};
    // Products with an external source are avoided even with TX-TX off. The two here are 2 x
    // 601.000 - 600.000 = 602.000 and 2 x 600.000 - 601.000 = 599.000; 602.025 is exactly the 25
    // kHz spacing away and free.
    in.txTxIm = false;
    QCOMPARE(probeResult(in, 602000), -1);
    QCOMPARE(probeResult(in, 599000), -1);
    QCOMPARE(probeResult(in, 602025), 602025);
    // The frequency itself stays excluded, but it no longer forms products, so 602.000 opens up.
    in.exclusions[0].imSource = false;
    QCOMPARE(probeResult(in, 602000), 602000);
}

void TstKtCalculator::guardBandFollowsTvSwitch()
{
    CalcInput in = fixture::input(fixture::band(460000, 480000, 25, 250), {});
    ForbiddenRange tv = fixture::range(470000, 476000);
    in.tvChannels = {tv};
    in.guardBandKhz = 1000;
    in.tvChannelsOn = false;
    QCOMPARE(probeResult(in, 470500), 470500);
    QCOMPARE(probeResult(in, 469000), 469000);
    in.tvChannelsOn = true;
    // The guard band widens the TV range by 1 MHz on each side, from 470.000-476.000 to
    // 469.000-477.000. Both ends belong to the closed part, and the next 25 kHz step on either
    // side is free.
    for (int f : {469000, 470500, 475000, 477000})
        QCOMPARE(probeResult(in, f), -1);
    QCOMPARE(probeResult(in, 468975), 468975);
    QCOMPARE(probeResult(in, 477025), 477025);
    in.tvChannels[0].checked = false; // not selected
    QCOMPARE(probeResult(in, 470500), 470500);
}

void TstKtCalculator::stopReturnsPartialResultPromptly()
{
    BandProfile b = fixture::band(470000, 698000, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 26);
    fixture::setIm(b, ImTwoTx5th, 26);
    fixture::setIm(b, ImThreeTx3rd, 26);
    std::vector<ChannelInput> chans;
    // The band has room for 228000 / 250 + 1 = 913 carriers by spacing alone, so 1000 channels can
    // never all be placed and the search cannot finish by filling the list.
    for (int i = 0; i < 1000; ++i)
        chans.push_back(channel(i + 1));
    const CalcInput in = fixture::input(b, chans);

    KtCalculator calc;
    CalcOptions o;
    // The budget is far above the 500 ms allowed below, so a prompt return can only come from the
    // stop request.
    o.timeBudgetMs = 60000;
    calc.setOptions(o);
    FirstAnswerStop listener(calc);
    calc.setListener(&listener);
    const std::vector<AllocatedFrequency> r = calc.coordinate(in);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - listener.stopAt).count();
    QVERIFY(listener.stopped.load());
    QVERIFY2(ms < 500, qPrintable(QString("stop took %1 ms").arg(ms)));
    QCOMPARE(calc.lastStatus(), KtCalculator::Stopped);
    // A stopped run still answers for each channel, with -1 where nothing was placed, and it
    // counts as a run.
    QCOMPARE(r.size(), size_t(1000));
    int placed = 0;
    for (const AllocatedFrequency &a : r)
        placed += a.frequency >= 0 ? 1 : 0;
    QVERIFY(placed > 0 && placed < 1000);
    QCOMPARE(calc.runCounter(), 1);
    QVERIFY(!calc.isRunning());
}

void TstKtCalculator::khzRoundingKeepsFrequency()
{
    // The caller converts with rounding; truncation would lose a kHz.
    QCOMPARE(static_cast<int>(512.05 * 1000.0), 512049);
    const int khz = static_cast<int>(qRound64(512.05 * 1000.0));
    QCOMPARE(khz, 512050);
    CalcInput in = fixture::input(fixture::band(500000, 520000, 25, 250), {channel(1, khz, true)});
    const std::vector<AllocatedFrequency> r = coordinate(in);
    QCOMPARE(r[0].frequency, 512050);
    QCOMPARE(r[0].risk, 0);
}

void TstKtCalculator::allocationStaysInAllowedSet_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("specific range") << 0;
    QTest::newRow("specific single") << 1;
    QTest::newRow("table ranges replace the band") << 2;
    QTest::newRow("step 125 kHz") << 3;
    QTest::newRow("inclusion") << 4;
    QTest::newRow("band not found: fallback range, 1 kHz step") << 5;
}

void TstKtCalculator::allocationStaysInAllowedSet()
{
    QFETCH(int, kind);
    BandProfile b = fixture::band(490000, 510000, 25, 250);
    int lo = 490000, hi = 510000, step = 25;
    CalcInput in = fixture::input(b, {channel(1), channel(2), channel(3)});
    switch (kind) {
    case 0:
        // The range holds three carriers in one way only: 500.000, 500.250 and 500.500. All three
        // channels must be placed, so both ends have to be usable.
        in.profiles[0].specificRows = {{1, 500000, 500500}};
        lo = 500000, hi = 500500;
        break;
    case 1:
        // Rows of kind 0 open one frequency each and their third value is not used. The row of
        // kind -1 opens nothing: a channel placed in 491.000-492.000 would fail the test.
        in.profiles[0].specificRows = {{0, 503000, -1}, {0, 507000, -1}, {-1, 491000, 492000}};
        lo = 503000, hi = 507000;
        break;
    case 2:
        in.profiles[0].tableRanges = {{495000, 496000}};
        in.profiles[0].tableStepKhz = 125;
        lo = 495000, hi = 496000, step = 125;
        break;
    case 3:
        in.profiles[0].stepSizeKhz = 125;
        step = 125;
        break;
    case 4:
        for (ChannelInput &c : in.channels) {
            c.inclusionBound = true;
            c.inclusion = {508000, 509000};
        }
        lo = 508000, hi = 509000;
        break;
    case 5:
        for (ChannelInput &c : in.channels)
            c.profile = 3;
        lo = 150000, hi = 2000000, step = 1;
        break;
    }
    const std::vector<AllocatedFrequency> r = coordinate(in);
    for (const AllocatedFrequency &a : r) {
        // Two frequencies serve two channels, so the third stays at -1. In the other cases a -1
        // fails the range check below, which makes them require that all channels are placed.
        if (kind == 1 && a.frequency < 0)
            continue; // two singles for three channels
        QVERIFY2(a.frequency >= lo && a.frequency <= hi && a.frequency % step == 0,
                 qPrintable(QString::number(a.frequency)));
        QCOMPARE(a.risk, 0);
        if (kind == 1)
            QVERIFY(a.frequency == 503000 || a.frequency == 507000);
    }
}

void TstKtCalculator::lockedChannelKeptWithItsRisk()
{
    CalcInput in =
        fixture::input(fixture::band(490000, 510000, 25, 250),
                       {channel(1, 500000, true), channel(2, 500100, true), channel(3, 500050, false)});
    // The locked pair is 100 kHz apart and conflicts, yet coordinate must leave both where they
    // are and report the risk. The third channel also brings a frequency, but without the lock it
    // is only a starting value.
    const std::vector<AllocatedFrequency> r = coordinate(in);
    QCOMPARE(r[0].frequency, 500000);
    QCOMPARE(r[1].frequency, 500100);
    QCOMPARE(r[0].risk, 1);
    QCOMPARE(r[1].risk, 1);
    QVERIFY(r[2].frequency != 500050); // not locked: moved
    QCOMPARE(r[2].risk, 0);
}

void TstKtCalculator::priorityDecidesWhoFits()
{
    CalcInput in =
        fixture::input(fixture::band(500000, 500100, 25, 250), {channel(1), channel(2), channel(3)});
    // The band is 100 kHz wide and the spacing 250, so one carrier fits. The lowest priority
    // number wins, wherever the channel stands in the list.
    in.channels[0].priority = 2;
    in.channels[1].priority = 0;
    in.channels[2].priority = 1;
    const std::vector<AllocatedFrequency> r = coordinate(in);
    QCOMPARE(r[0].frequency, -1);
    QVERIFY(r[1].frequency >= 0);
    QCOMPARE(r[2].frequency, -1);
}

void TstKtCalculator::multipointGroupSharesOneFrequency()
{
    CalcInput in =
        fixture::input(fixture::band(490000, 510000, 25, 250), {channel(1), channel(2), channel(3)});
    in.channels[0].multipointGroup = in.channels[2].multipointGroup = 4;
    in.multipointOn = true;
    std::vector<AllocatedFrequency> r = coordinate(in);
    QCOMPARE(r[0].frequency, r[2].frequency);
    QVERIFY(std::abs(r[0].frequency - r[1].frequency) >= 250);
    QCOMPARE(r[0].risk, 0);
    // The group number stays set; without the switch it has no effect and the two channels must
    // keep their distance again.
    in.multipointOn = false;
    r = coordinate(in);
    QVERIFY(std::abs(r[0].frequency - r[2].frequency) >= 250);
}

void TstKtCalculator::successiveRunsDifferReproducibly()
{
    BandProfile b = imBand();
    fixture::setIm(b, ImThreeTx3rd, 26);
    std::vector<ChannelInput> chans;
    for (int i = 0; i < 6; ++i)
        chans.push_back(channel(i + 1));
    const CalcInput in = fixture::input(b, chans);
    auto freqs = [](const std::vector<AllocatedFrequency> &r) {
        QVector<int> f;
        for (const AllocatedFrequency &a : r)
            f << a.frequency;
        return f;
    };
    // Two calculators with equal options show that an answer depends on the input and the run
    // number, not on the object. Resetting c brings back the answer of its first run.
    KtCalculator a, c;
    a.setOptions(quickOptions());
    c.setOptions(quickOptions());
    const QVector<int> a0 = freqs(a.coordinate(in));
    const QVector<int> a1 = freqs(a.coordinate(in));
    QCOMPARE(a.runCounter(), 2);
    QVERIFY(a0 != a1);
    QCOMPARE(a0.first(), 490000); // the first run takes the lowest frequencies first
    QCOMPARE(freqs(c.coordinate(in)), a0);
    QCOMPARE(freqs(c.coordinate(in)), a1);
    QVERIFY(c.resetRunState());
    QCOMPARE(c.runCounter(), 0);
    QCOMPARE(freqs(c.coordinate(in)), a0);
}

void TstKtCalculator::fallbackPlacesAtRiskOnlyWithTxTx()
{
    // Room for two clean carriers only because of the 2-Tx 5th order (500.750 = 3 x 500.250 -
    // 2 x 500.000; 500.500 is their 3rd order); the third goes at risk 2.
    BandProfile b = fixture::band(500000, 500750, 250, 250);
    // Steps of 250 kHz leave four points, two of them locked. 500.500 carries the hard 3rd order
    // product and 500.750 the weak 5th order one, so the free channel can only go where a conflict
    // exists.
    fixture::setIm(b, ImTwoTx3rd, 26);
    fixture::setIm(b, ImTwoTx5th, 26);
    CalcInput in = fixture::input(b, {channel(1, 500000, true), channel(2, 500250, true), channel(3)});
    std::vector<AllocatedFrequency> r = coordinate(in);
    QCOMPARE(r[2].frequency, 500750);
    QCOMPARE(r[2].risk, 2);
    KtCalculator calc;
    CalcOptions o = quickOptions();
    // The same input without placement at risk leaves the channel out, which shows that the answer
    // above came from the fallback and not from the clean search.
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    QCOMPARE(calc.coordinate(in)[2].frequency, -1);
    // Without TX-TX the 3rd-order product is taken, and told.
    in.txTxIm = false;
    r = coordinate(in);
    QCOMPARE(r[2].frequency, 500500);
    QCOMPARE(r[2].risk, 1);
}

void TstKtCalculator::maximumChannels()
{
    BandProfile b = fixture::band(602000, 608000, 25, 250);
    KtCalculator calc;
    CalcOptions o = quickOptions();
    o.maxRounds = 20;
    calc.setOptions(o);
    CalcInput conditions;
    conditions.minSpacingKhz = 0;
    // spacing alone: 6 MHz / 250 kHz + 1
    QCOMPARE(calc.maximumChannels(conditions, b, 602000, 608000), 25);
    QCOMPARE(calc.maximumChannels(conditions, b, 608000, 602000), 25);
    // The excluded part ends one step below 605.000, which leaves 3 MHz: 3000 / 250 + 1 = 13. The
    // first free grid point right after the range must be used to reach that count.
    conditions.exclusions = {fixture::range(602000, 604975)};
    QCOMPARE(calc.maximumChannels(conditions, b, 602000, 608000), 13);
    conditions.exclusions.clear();
    fixture::setIm(b, ImTwoTx3rd, 26);
    fixture::setIm(b, ImThreeTx3rd, 26);
    const int n = calc.maximumChannels(conditions, b, 602000, 608000);
    // With products checked the count comes from a search and not from a formula, so a small range
    // is accepted.
    QVERIFY2(n >= 11 && n <= 12, qPrintable(QString::number(n)));
    // Counting channels does not advance the run counter, so a later coordinate call still begins
    // with the first run.
    QCOMPARE(calc.runCounter(), 0);
}

// Three carriers in [0, end] kHz with gaps of at least 300 have gaps g1, g2 with
// |g2 - g1| <= end - 600, and 2 f2 - f1 lies |g2 - g1| from f3: the third carrier fits only
// when that can reach the 3rd-order spacing W.
void TstKtCalculator::maximumChannelsAtTheImSpacing_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("expected");
    // 675 kHz leaves 75 to spare over two gaps of 300. Gaps of 300 and 375 differ by exactly 75,
    // which is enough for a width of 75 but not for 76. With 650 kHz the gaps differ by 50 at
    // most.
    QTest::newRow("product exactly W away") << 675 << 75 << 3;
    QTest::newRow("products inside W only") << 650 << 75 << 2;
    QTest::newRow("W a kHz wider") << 675 << 76 << 2;
}

void TstKtCalculator::maximumChannelsAtTheImSpacing()
{
    QFETCH(int, end);
    QFETCH(int, width);
    QFETCH(int, expected);
    BandProfile b = fixture::band(483000, 483000 + end, 25, 300);
    fixture::setIm(b, ImTwoTx3rd, width);
    KtCalculator calc;
    CalcOptions o = quickOptions();
    o.maxRounds = 20;
    calc.setOptions(o);
    CalcInput conditions;
    conditions.minSpacingKhz = 0;
    QCOMPARE(calc.maximumChannels(conditions, b, 483000, 483000 + end), expected);
}

// More channels than fit, searched by several workers of different kinds for a fixed number
// of rounds: the same run number gives the same frequencies.
void TstKtCalculator::crowdedRunIsReproducibleOnManyWorkers()
{
    BandProfile b = fixture::band(602000, 608000, 25, 250);
    fixture::setIm(b, ImTwoTx3rd, 26);
    fixture::setIm(b, ImThreeTx3rd, 26);
    std::vector<ChannelInput> chans;
    for (int i = 0; i < 16; ++i)
        chans.push_back(channel(i + 1));
    const CalcInput in = fixture::input(b, chans);
    CalcOptions o = quickOptions();
    o.threads = 6;
    o.maxRounds = 4;
    o.allowRiskPlacement = false;
    // A new calculator per call gives both answers the same run number. With six workers they can
    // finish in a different order each time, and the answer must not depend on that.
    auto freqs = [&o, &in]() {
        KtCalculator calc;
        calc.setOptions(o);
        QVector<int> f;
        for (const AllocatedFrequency &a : calc.coordinate(in))
            f << a.frequency;
        return f;
    };
    const QVector<int> first = freqs();
    QCOMPARE(freqs(), first);
    // Some channels must be placed and some not, so the comparison above covers a band that is
    // really full and not two lists of -1.
    QVERIFY(first.count(-1) > 0);
    QVERIFY(first.count(-1) < first.size());
}

void TstKtCalculator::workersFollowTheUsableCores_data()
{
    QTest::addColumn<int>("pinnedTo");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("workers");
    // A thread count of 0 leaves the choice to the calculation. The last row shows that a count
    // that is given wins over the number of cores.
    QTest::newRow("one core") << 1 << 0 << 1;
    QTest::newRow("two cores") << 2 << 0 << 2;
    QTest::newRow("two cores, four asked for") << 2 << 4 << 4;
}

// Without a thread count the search takes as many workers as the cores the calculation thread
// may run on (a machine with more cores than the process is given gets no more).
void TstKtCalculator::workersFollowTheUsableCores()
{
#if defined(__linux__)
    QFETCH(int, pinnedTo);
    QFETCH(int, threads);
    QFETCH(int, workers);
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    QCOMPARE(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    if (CPU_COUNT(&allowed) < pinnedTo)
        QSKIP("fewer cores than the case pins to");
    // The value stays -1 if pinning fails, so the comparison at the end fails instead of passing
    // without a measurement.
    int result = -1;
    // On a thread of its own, pinned as a calculation thread on a share of the machine is.
    std::thread pinned([&]() {
        cpu_set_t set;
        CPU_ZERO(&set);
        // Takes the first allowed cores up to the wanted number. Allowed cores need not be
        // numbered from 0 or without gaps, so each one is looked up in the mask.
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < pinnedTo; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                CPU_SET(cpu, &set);
                ++taken;
            }
        }
        // The 0 stands for the calling thread, so only this helper thread is restricted and later
        // tests keep all cores.
        if (sched_setaffinity(0, sizeof set, &set) != 0)
            return;
        const internal::Problem problem(fixture::input(fixture::band(470000, 480000, 25, 250), {channel(1)}),
                                        internal::Problem::Coordinate);
        CalcOptions o;
        o.threads = threads;
        result = internal::SearchRun::workerCount(problem, o);
    });
    // The lambda works on local variables by reference and writes a plain int, so the thread must
    // be joined before result is read or the function returns.
    pinned.join();
    QCOMPARE(result, workers);
#else
    QSKIP("the cores a process may use are read on Linux");
#endif
}

// Runs the tests without a display. The class with Q_OBJECT is defined in a source file and not in
// a header, which is why the moc output is included after it.
QTEST_GUILESS_MAIN(TstKtCalculator)
#include "tst_ktcalculator.moc"
