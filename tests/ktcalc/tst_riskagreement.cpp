// The engine's risk and its placements against a brute-force enumeration of every product
// of the enabled orders, on many random small inputs.
#include "fixture_calc.h"

#include "imhit.h"
#include "internal/problem.h"
#include "internal/riskevaluator.h"
#include "ktcalculator.h"

#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace ktcalc;

namespace {

// A xorshift generator: the same seed and the same calls give the same inputs, so a failing set
// can be reached again by its number. The seed must not be zero, because shifts and xors would
// keep the state at zero.
struct Random
{
    uint64_t s;
    // Gives 0 to n - 1; n must be positive. Each call advances the state, so an added or removed
    // draw changes all inputs after it.
    int below(int n)
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<int>(s % static_cast<uint64_t>(n));
    }
    template <typename T>
    T pick(std::initializer_list<T> l)
    {
        return *(l.begin() + below(static_cast<int>(l.size())));
    }
};

// A closed interval in kHz; a single frequency has lo equal to hi.
struct Span
{
    long long lo, hi;
};

// Risk of every channel with a frequency, straight from the rules. ownProducts: the
// carriers' own products count (as a result tells them, whatever the run avoided); false:
// only when the input has the run avoid them.
std::vector<int> bruteRisk(const CalcInput &in, bool ownProducts = true)
{
    // Only the first profile and column 1 are read, so inputs with several profiles do not belong
    // here, and the generator must set its filter limits in column 1.
    const BandProfile &b = in.profiles[0];
    const int col = 1;
    const int step = static_cast<int>(b.stepSizeKhz);
    std::vector<const ChannelInput *> ch;
    // Channels without a frequency are dropped, so the result is shorter than the channel list
    // when some are unplaced, and callers have to keep a separate index into it.
    for (const ChannelInput &c : in.channels)
        if (c.frequencyKhz >= 0)
            ch.push_back(&c);
    const int n = static_cast<int>(ch.size());
    auto cs = [&](const ChannelInput *c) {
        int row = b.channelSpacingRows.empty() ? 375 : b.channelSpacingRows[0].spacingKhz[col];
        // The input's minimum replaces the channel's own when it is not negative. The floor of 1
        // makes two carriers on the same frequency conflict even if all spacings are 0.
        return std::max({row, in.minSpacingKhz >= 0 ? in.minSpacingKhz : c->minimumSpacingKhz, 1});
    };
    auto width = [&](int k) {
        return imHitWidth(b.im[k].checked, b.im[k].spacingKhz[col], step);
    };
    // Without a usable filter the window is so wide that every source passes.
    long long wlo = -(1LL << 40), whi = 1LL << 40;
    bool tracking = false;
    if (b.filterType == 1 && b.filterStartKhz[col] < b.filterEndKhz[col])
        tracking = true;
    // This window is fixed for all victims: centre 501000 with limits -500 and 200 admits 500500
    // to 501200. The tracking filter's window is built per victim further down.
    if (b.filterType == 0 && b.centralFrequencyKhz > 0 && b.filterStartKhz[col] < b.filterEndKhz[col]) {
        wlo = b.centralFrequencyKhz + b.filterStartKhz[col];
        whi = b.centralFrequencyKhz + b.filterEndKhz[col];
    }

    // contributors: own channels (index >= 0) and external sources
    std::vector<Span> ext;
    for (const ForbiddenRange &f : in.exclusions)
        if (f.checked && f.imSource)
            ext.push_back(f.single ? Span{f.startKhz, f.startKhz} : Span{f.startKhz, f.endKhz});
    struct Src
    {
        Span s;
        int own; // channel index or -1
    };
    std::vector<Src> src;
    for (int i = 0; i < n; ++i)
        src.push_back({{ch[i]->frequencyKhz, ch[i]->frequencyKhz}, i});
    for (const Span &e : ext)
        src.push_back({e, -1});
    const int ns = static_cast<int>(src.size());

    std::vector<int> risk(n, 0);
    for (int v = 0; v < n; ++v) {
        const long long fv = ch[v]->frequencyKhz;
        bool hard = false, weak = false;
        // The grid is counted from 0 kHz, not from the band's start: 500010 leaves 10 at step 25
        // and is hard.
        if (fv % step != 0 || fv < b.freqStartKhz || fv > b.freqEndKhz)
            hard = true;
        for (const ForbiddenRange &f : in.exclusions) {
            if (!f.checked)
                continue;
            // A single frequency keeps the victim's spacing, and a distance equal to the spacing
            // is allowed. A range blocks only its inside, both ends included.
            if (f.single ? std::llabs(fv - f.startKhz) < cs(ch[v]) : (fv >= f.startKhz && fv <= f.endKhz))
                hard = true;
        }
        // The wider spacing of the two carriers decides: with 250 and 300, a distance of 275 is a
        // conflict for both.
        for (int w = 0; w < n; ++w)
            if (w != v && std::llabs(fv - ch[w]->frequencyKhz) < std::max(cs(ch[v]), cs(ch[w])))
                hard = true;
        long long lo = wlo, hi = whi;
        if (tracking) {
            lo = fv + b.filterStartKhz[col];
            hi = fv + b.filterEndKhz[col];
        }
        // A source counts as soon as any part of its span touches the window, even just the edge.
        auto inWindow = [&](const Src &s) {
            return s.s.hi >= lo && s.s.lo <= hi;
        };
        auto judge = [&](long long plo, long long phi, int k, bool own) {
            const int w = width(k);
            if (w < 0)
                return;
            // Distance from the victim to the product's span, 0 inside it. For a product from
            // 500100 to 500150, victims at 500075 and 500175 are both 25 away.
            const long long d = fv < plo ? plo - fv : (fv > phi ? fv - phi : 0);
            if (!imProductHits(d, w))
                return;
            // One external contributor is enough to make a hit hard, whatever txTxIm says. Among
            // own carriers only the two-transmitter 3rd order is hard; the others are weak.
            if (!own)
                hard = true;
            else if (ownProducts || in.txTxIm)
                (k == ImTwoTx3rd ? hard : weak) = true;
        };
        // All ordered pairs are tried, since swapping a and c gives another product. The victim
        // never contributes to a product judged against itself.
        for (int a = 0; a < ns; ++a) {
            if (src[a].own == v || !inWindow(src[a]))
                continue;
            for (int c = 0; c < ns; ++c) {
                if (c == a || src[c].own == v || !inWindow(src[c]))
                    continue;
                const bool own = src[a].own >= 0 && src[c].own >= 0;
                for (int k = 0; k < 4; ++k) {
                    // k from 0 to 3 gives 2a - c, 3a - 2c, 4a - 3c and 5a - 4c. The low end takes
                    // the lowest a and the highest c: with a at 500100 and c from 500000 to
                    // 500050, 2a - c runs from 500150 to 500200.
                    const long long m = k + 2;
                    judge(m * src[a].s.lo - (m - 1) * src[c].s.hi, m * src[a].s.hi - (m - 1) * src[c].s.lo, k,
                          own);
                }
                for (int d = 0; d < ns; ++d) {
                    // a + c - d is the same with a and c swapped, so only c > a is taken, while d
                    // runs over all remaining sources.
                    if (c <= a || d == a || d == c || src[d].own == v || !inWindow(src[d]))
                        continue;
                    const bool own3 = own && src[d].own >= 0;
                    judge(src[a].s.lo + src[c].s.lo - src[d].s.hi, src[a].s.hi + src[c].s.hi - src[d].s.lo,
                          ImThreeTx3rd, own3);
                }
            }
        }
        // 1 is hard, 2 is weak and 0 is clean; hard wins when both occurred.
        risk[v] = hard ? 1 : (weak ? 2 : 0);
    }
    return risk;
}

// The fixed channels come first and are locked; the free ones follow with frequency -1. The band
// has only 81 grid points, which makes conflicts frequent.
CalcInput randomInput(Random &r, int fixedCount, int freeCount)
{
    BandProfile b = fixture::band(500000, 502000, 25, r.pick({25, 100, 250}));
    for (int k = 0; k < ImOrderCount; ++k)
        if (r.below(2))
            fixture::setIm(b, k, r.pick({0, 25, 50, 75}));
    // A draw of 0 keeps the filter as the fixture set it, so tracking, fixed and untouched filters
    // each come up in about a third of the inputs.
    switch (r.below(3)) {
    case 1:
        b.filterType = 1;
        b.filterStartKhz[1] = -r.pick({300, 800});
        b.filterEndKhz[1] = r.pick({300, 800});
        break;
    case 2:
        b.filterType = 0;
        b.centralFrequencyKhz = 501000;
        b.filterStartKhz[1] = -r.pick({500, 1000});
        b.filterEndKhz[1] = r.pick({200, 1000});
        break;
    default:
        break;
    }
    std::vector<ChannelInput> chans;
    for (int i = 0; i < fixedCount + freeCount; ++i) {
        const bool fixed = i < fixedCount;
        int f = fixed ? 500000 + 25 * r.below(81) : -1;
        if (fixed && r.below(20) == 0)
            f += 10; // off the grid now and then
        chans.push_back(fixture::channel(i + 1, f, fixed));
    }
    CalcInput in = fixture::input(b, chans);
    in.txTxIm = r.below(4) != 0;
    const int nExt = r.below(3);
    for (int e = 0; e < nExt; ++e) {
        // Sources start between 499000 and 503000, so some lie outside the band and can reach it
        // only through their products.
        const int f = 499000 + 25 * r.below(161);
        in.exclusions.push_back(r.below(2) ? fixture::single(f, r.below(4) != 0)
                                           : fixture::range(f, f + r.pick({0, 25, 50}), r.below(4) != 0));
    }
    return in;
}

// A plan of n carriers over three models with different widths, filters and transmit powers
// (some carriers are no IM source), crowded into a part of the band so that every risk level
// occurs, with external sources now and then.
CalcInput randomPlan(Random &r, int n)
{
    CalcInput in;
    for (int m = 0; m < 3; ++m) {
        BandProfile b = fixture::band(470000, 608000, r.pick({25, 125}), r.pick({250, 300, 350}));
        for (int k = 0; k < ImOrderCount; ++k)
            if (r.below(4) != 0)
                fixture::setIm(b, k, r.pick({0, 25, 50, 100}));
        if (m == 1) {
            b.filterType = 1;
            b.filterStartKhz[1] = -r.pick({2000, 8000});
            b.filterEndKhz[1] = r.pick({2000, 8000});
        }
        b.txPowers = {{10.0, true}, {50.0, false}};
        in.profiles.push_back(b);
    }
    // The narrowest span has 80 grid points, so a plan of 150 carriers must put several on the
    // same frequency.
    const int span = r.pick({2000, 10000, 60000});
    for (int i = 0; i < n; ++i) {
        ChannelInput ch = fixture::channel(i + 1, 500000 + 25 * r.below(span / 25), true, r.below(3));
        ch.txPower = r.below(5) == 0 ? 50.0 : 10.0;
        in.channels.push_back(ch);
    }
    in.minSpacingKhz = -1;
    in.txTxIm = true;
    for (int e = r.below(3); e > 0; --e)
        in.imSources.push_back({500000 + 25 * r.below(span / 25), 500000 + 25 * r.below(span / 25)});
    // The two ends are drawn independently and have to be put in order; equal ends give a source
    // on a single frequency.
    for (ImSource &x : in.imSources)
        if (x.startKhz > x.endKhz)
            std::swap(x.startKhz, x.endKhz);
    return in;
}

} // namespace

class TstRiskAgreement : public QObject
{
    Q_OBJECT

private slots:
    void checkAgreesWithBruteForce();
    void placementsAreCleanByBruteForce();
    void sumMatchingAgreesWithEnumeration();
};

void TstRiskAgreement::checkAgreesWithBruteForce()
{
    Random r{0x1234567ULL};
    KtCalculator calc;
    int seen[3] = {0, 0, 0};
    for (int iter = 0; iter < 20000; ++iter) {
        // There are no free channels here, so every channel has a frequency and the brute-force
        // list lines up with the engine's index by index.
        const CalcInput in = randomInput(r, 2 + r.below(5), 0);
        const std::vector<AllocatedFrequency> got = calc.checkFrequencies(in);
        const std::vector<int> want = bruteRisk(in);
        QCOMPARE(got.size(), want.size());
        for (int w : want)
            ++seen[w];
        for (size_t i = 0; i < want.size(); ++i)
            QVERIFY2(got[i].risk == want[i],
                     qPrintable(QString("set %1, channel %2: engine %3, brute force %4")
                                    .arg(iter)
                                    .arg(i)
                                    .arg(got[i].risk)
                                    .arg(want[i])));
    }
    // the random sets reach every risk level often
    for (int level = 0; level < 3; ++level)
        QVERIFY2(seen[level] > 2000,
                 qPrintable(QString("risk %1 seen %2 times").arg(level).arg(seen[level])));
}

void TstRiskAgreement::placementsAreCleanByBruteForce()
{
    Random r{0xABCDEFULL};
    KtCalculator calc;
    CalcOptions o;
    o.threads = 1;
    o.maxRounds = 1;
    // With risk placement off, a free channel either gets a clean frequency or none, which is what
    // allows the check below to demand risk 0.
    o.allowRiskPlacement = false;
    calc.setOptions(o);
    int placedFree = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        const int fixedCount = r.below(3);
        CalcInput in = randomInput(r, fixedCount, 1 + r.below(4));
        const std::vector<AllocatedFrequency> got = calc.coordinate(in);
        // The brute force must judge the finished plan, so the frequencies found go back into the
        // input; unplaced channels stay negative and are skipped there.
        for (size_t i = 0; i < got.size(); ++i)
            in.channels[i].frequencyKhz = got[i].frequency;
        // The result tells every product; a free channel is clean under the rules the run
        // kept (without TX-TX, products of the carriers alone may hit it).
        const std::vector<int> want = bruteRisk(in);
        const std::vector<int> kept = bruteRisk(in, false);
        // w counts placed channels only. If the second of three channels is unplaced, i = 2
        // belongs to w = 1.
        size_t w = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            if (got[i].frequency < 0)
                continue;
            QVERIFY2(got[i].risk == want[w],
                     qPrintable(QString("set %1, channel %2: engine %3, brute force %4")
                                    .arg(iter)
                                    .arg(i)
                                    .arg(got[i].risk)
                                    .arg(want[w])));
            // Locked channels may be in conflict, as their frequencies were given; only the free
            // ones must be clean.
            if (!in.channels[i].locked) {
                ++placedFree;
                QVERIFY2(kept[w] == 0, qPrintable(QString("set %1: free channel %2 placed at %3 in conflict")
                                                      .arg(iter)
                                                      .arg(i)
                                                      .arg(got[i].frequency)));
            }
            ++w;
        }
    }
    // Keeps the test from passing when hardly anything was placed, since unplaced channels skip
    // all checks.
    QVERIFY(placedFree > 1000);
}

// The risk evaluation matches sorted sums for the three-transmitter products; on random plans
// of every size it must give exactly the risks of enumerating every product.
void TstRiskAgreement::sumMatchingAgreesWithEnumeration()
{
    Random r{0x5DEECE66DULL};
    int seen[3] = {0, 0, 0};
    for (int iter = 0; iter < 160; ++iter) {
        // Plans 0, 40, 80 and 120 have 150 carriers, the others 3 to 52.
        const int n = iter % 40 == 0 ? 150 : 3 + r.below(50);
        const CalcInput in = randomPlan(r, n);
        const internal::Problem p(in, internal::Problem::Check);
        std::vector<int> positions;
        // Both evaluations take one position per unit, in the order of p.units, with -1 for a unit
        // that is not placed.
        for (const internal::Unit &u : p.units)
            positions.push_back(u.fixedKhz);
        // now and then a carrier drops out, as after an edit
        if (r.below(3) == 0)
            positions[r.below(static_cast<int>(positions.size()))] = -1;
        const internal::RiskEvaluator eval(p);
        const std::vector<int> fast = eval.evaluate(positions);
        const std::vector<int> plain = eval.evaluateByEnumeration(positions);
        QCOMPARE(fast.size(), plain.size());
        for (size_t u = 0; u < fast.size(); ++u) {
            QVERIFY2(fast[u] == plain[u],
                     qPrintable(QString("plan %1 (%2 carriers), unit %3: %4 instead of %5")
                                    .arg(iter)
                                    .arg(n)
                                    .arg(u)
                                    .arg(fast[u])
                                    .arg(plain[u])));
            // Dropped carriers are still compared above but not counted, so the levels seen come
            // from placed carriers only.
            if (positions[u] >= 0)
                ++seen[fast[u]];
        }
    }
    // A level that hardly occurs would make the agreement say little about it, so each must be
    // seen more than 50 times.
    for (int level = 0; level < 3; ++level)
        QVERIFY2(seen[level] > 50, qPrintable(QString("risk %1 seen %2 times").arg(level).arg(seen[level])));
}

QTEST_GUILESS_MAIN(TstRiskAgreement)
#include "tst_riskagreement.moc"
