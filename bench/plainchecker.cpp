/*
 * Judges carriers by brute force against band, grid, exclusions, spacing and intermodulation
 * products. conflicts() tries every combination within a whole set and marks the victims, while
 * fits() assumes a set already without conflicts and tries only the combinations that involve the
 * new carrier. Both go through usable() and hits(), so the two answers rest on the same limits.
 * Nothing is cached; a carrier's rule is used as an index unchecked and must lie within the rules
 * given to the constructor.
 */
#include "plainchecker.h"

#include "imhit.h"

#include <algorithm>
#include <cstdlib>

PlainChecker::PlainChecker(std::vector<PlainRule> rules, std::vector<PlainRange> exclusions)
    : m_rules(std::move(rules))
    , m_exclusions(std::move(exclusions))
{}

bool PlainChecker::usable(const PlainCarrier &c) const
{
    const PlainRule &r = m_rules[c.rule];
    // The band edges are inclusive and the grid counts from 0, not from lo: with lo 470010 and
    // step 25 the first usable value is 470025.
    if (c.f < r.lo || c.f > r.hi || c.f % r.step != 0)
        return false;
    for (const PlainRange &x : m_exclusions)
        if (c.f >= x.lo && c.f <= x.hi)
            return false;
    return true;
}

bool PlainChecker::hits(const PlainCarrier &victim, long long product, int order) const
{
    return ktcalc::imProductHits(victim.f - product, m_rules[victim.rule].width[order]);
}

std::vector<bool> PlainChecker::conflicts(const std::vector<PlainCarrier> &all) const
{
    std::vector<PlainCarrier> c;
    // Absent carriers are dropped here, so they neither take part in products nor shift the
    // indexes of bad.
    for (const PlainCarrier &x : all)
        if (x.f >= 0)
            c.push_back(x);
    const int n = static_cast<int>(c.size());
    std::vector<bool> bad(n, false);
    for (int v = 0; v < n; ++v) {
        if (!usable(c[v]))
            bad[v] = true;
        for (int a = 0; a < n && !bad[v]; ++a) {
            if (a == v)
                continue;
            const int s = std::max(m_rules[c[v].rule].spacing, m_rules[c[a].rule].spacing);
            if (std::abs(c[v].f - c[a].f) < s)
                bad[v] = true;
        }
        // two-transmitter products m*fa - (m-1)*fb
        for (int a = 0; a < n && !bad[v]; ++a) {
            for (int b = 0; b < n && !bad[v]; ++b) {
                if (a == b || a == v || b == v)
                    continue;
                for (int k = 0; k < 4; ++k) {
                    // k picks the width and m the product: k = 0 is 2*fa - fb (3rd order), k = 3
                    // is 5*fa - 4*fb (9th). For 500000 and 500300, k = 0 gives 499700.
                    const long long m = k + 2;
                    if (hits(c[v], m * c[a].f - (m - 1) * c[b].f, k))
                        bad[v] = true;
                }
            }
        }
        // three-transmitter products fa + fb - fc
        for (int a = 0; a < n && !bad[v]; ++a) {
            // fa + fb is symmetric, so b starts above a; the subtracted carrier d still runs over
            // the whole set.
            for (int b = a + 1; b < n && !bad[v]; ++b) {
                for (int d = 0; d < n && !bad[v]; ++d) {
                    if (a == v || b == v || d == v || d == a || d == b)
                        continue;
                    if (hits(c[v], static_cast<long long>(c[a].f) + c[b].f - c[d].f, 4))
                        bad[v] = true;
                }
            }
        }
    }
    std::vector<bool> out;
    int i = 0;
    // i advances only on present carriers, which lines the compact results up with the input
    // again; absent ones report false.
    for (const PlainCarrier &x : all)
        out.push_back(x.f >= 0 ? bad[i++] : false);
    return out;
}

int PlainChecker::countConflicts(const std::vector<PlainCarrier> &carriers) const
{
    int count = 0;
    for (bool b : conflicts(carriers))
        count += b ? 1 : 0;
    return count;
}

// Entries of clean are not filtered for -1 as in conflicts(), so it must hold real carriers only.
bool PlainChecker::fits(const std::vector<PlainCarrier> &clean, const PlainCarrier &x) const
{
    if (!usable(x))
        return false;
    const int n = static_cast<int>(clean.size());
    for (const PlainCarrier &a : clean) {
        const int s = std::max(m_rules[x.rule].spacing, m_rules[a.rule].spacing);
        if (std::abs(x.f - a.f) < s)
            return false;
    }
    // x as victim
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            if (a == b)
                continue;
            for (int k = 0; k < 4; ++k) {
                const long long m = k + 2;
                if (hits(x, m * clean[a].f - (m - 1) * clean[b].f, k))
                    return false;
            }
            if (b > a)
                for (int d = 0; d < n; ++d)
                    if (d != a && d != b &&
                        hits(x, static_cast<long long>(clean[a].f) + clean[b].f - clean[d].f, 4))
                        return false;
        }
    // x as a contributor, hitting v
    for (int v = 0; v < n; ++v) {
        for (int a = 0; a < n; ++a) {
            if (a == v)
                continue;
            for (int k = 0; k < 4; ++k) {
                const long long m = k + 2;
                // The new carrier can be either transmitter of the pair, and the two roles give
                // different products, so both are tried.
                if (hits(clean[v], m * x.f - (m - 1) * clean[a].f, k) ||
                    hits(clean[v], m * clean[a].f - (m - 1) * x.f, k))
                    return false;
            }
            for (int d = 0; d < n; ++d) {
                if (d == v || d == a)
                    continue;
                if (hits(clean[v], static_cast<long long>(x.f) + clean[a].f - clean[d].f, 4))
                    return false;
                // Here x is subtracted and the other two are interchangeable, hence d > a; in x +
                // a - d above they are not, so both orders run.
                if (d > a && hits(clean[v], static_cast<long long>(clean[a].f) + clean[d].f - x.f, 4))
                    return false;
            }
        }
    }
    return true;
}
