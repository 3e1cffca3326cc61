#include "algebraicseed.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace ktcalc {
namespace internal {

namespace {

// GF(p^n) with the elements written as base-p numbers of n digits (the polynomial
// coefficients, lowest first) and a table of the powers of a primitive element x.
class Field
{
public:
    Field(int p, int n)
        : m_p(p)
        , m_n(n)
    {
        m_size = 1;
        for (int i = 0; i < n; ++i)
            m_size *= p;
    }

    // Finds a primitive polynomial x^n + c(n-1) x^(n-1) + ... + c0 and fills the power table.
    bool build()
    {
        std::vector<int> c(m_n, 0);
        const long long order = m_size - 1;
        std::vector<long long> primes;
        long long rest = order;
        for (long long d = 2; d * d <= rest; ++d) {
            if (rest % d == 0) {
                primes.push_back(d);
                while (rest % d == 0)
                    rest /= d;
            }
        }
        if (rest > 1)
            primes.push_back(rest);
        // c0 runs fastest; c0 = 0 would make x a zero divisor
        for (long long code = 0; code < m_size; ++code) {
            long long r = code;
            for (int i = 0; i < m_n; ++i) {
                c[i] = static_cast<int>(r % m_p);
                r /= m_p;
            }
            if (c[0] == 0)
                continue;
            // x has order exactly p^n - 1 modulo the polynomial: then the quotient ring is a
            // field and x generates its units
            bool primitive = isOne(powerOfX(c, order));
            for (size_t k = 0; k < primes.size() && primitive; ++k)
                primitive = !isOne(powerOfX(c, order / primes[k]));
            if (primitive) {
                fillPowers(c, order);
                return true;
            }
        }
        return false;
    }

    long long size() const { return m_size; }
    int power(long long i) const { return m_pow[static_cast<size_t>(i % (m_size - 1))]; }

    int add(int a, int b) const
    {
        int out = 0, scale = 1;
        for (int i = 0; i < m_n; ++i) {
            out += ((a % m_p + b % m_p) % m_p) * scale;
            a /= m_p;
            b /= m_p;
            scale *= m_p;
        }
        return out;
    }
    int sub(int a, int b) const
    {
        int out = 0, scale = 1;
        for (int i = 0; i < m_n; ++i) {
            out += ((a % m_p - b % m_p + m_p) % m_p) * scale;
            a /= m_p;
            b /= m_p;
            scale *= m_p;
        }
        return out;
    }

    // log[element] for every nonzero element.
    std::vector<int> logTable() const
    {
        std::vector<int> log(static_cast<size_t>(m_size), -1);
        for (size_t i = 0; i < m_pow.size(); ++i)
            log[static_cast<size_t>(m_pow[i])] = static_cast<int>(i);
        return log;
    }

private:
    using Poly = std::vector<int>;

    static bool isOne(const Poly &a)
    {
        if (a.empty() || a[0] != 1)
            return false;
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i] != 0)
                return false;
        return true;
    }

    // a * b modulo the monic polynomial with low coefficients c
    Poly mulMod(const Poly &a, const Poly &b, const std::vector<int> &c) const
    {
        std::vector<long long> t(2 * m_n - 1, 0);
        for (int i = 0; i < m_n; ++i)
            if (a[i])
                for (int j = 0; j < m_n; ++j)
                    t[i + j] = (t[i + j] + static_cast<long long>(a[i]) * b[j]) % m_p;
        for (int d = 2 * m_n - 2; d >= m_n; --d) {
            const long long top = t[d] % m_p;
            if (top == 0)
                continue;
            t[d] = 0;
            for (int k = 0; k < m_n; ++k)
                t[d - m_n + k] = ((t[d - m_n + k] - top * c[k]) % m_p + m_p) % m_p;
        }
        Poly out(m_n);
        for (int i = 0; i < m_n; ++i)
            out[i] = static_cast<int>(t[i] % m_p);
        return out;
    }

    Poly powerOfX(const std::vector<int> &c, long long e) const
    {
        Poly result(m_n, 0), base(m_n, 0);
        result[0] = 1;
        if (m_n == 1)
            base[0] = ((-c[0]) % m_p + m_p) % m_p; // x = -c0 in GF(p)
        else
            base[1] = 1;
        while (e > 0) {
            if (e & 1)
                result = mulMod(result, base, c);
            base = mulMod(base, base, c);
            e >>= 1;
        }
        return result;
    }

    void fillPowers(const std::vector<int> &c, long long order)
    {
        m_pow.assign(static_cast<size_t>(order), 0);
        std::vector<int> v(m_n, 0);
        v[0] = 1;
        for (long long i = 0; i < order; ++i) {
            int enc = 0;
            for (int k = m_n - 1; k >= 0; --k)
                enc = enc * m_p + v[k];
            m_pow[static_cast<size_t>(i)] = enc;
            // multiply by x: x^n = -(c(n-1) x^(n-1) + ... + c0)
            const int top = v[m_n - 1];
            for (int k = m_n - 1; k > 0; --k)
                v[k] = ((v[k - 1] - top * c[k]) % m_p + m_p) % m_p;
            v[0] = ((-top * c[0]) % m_p + m_p) % m_p;
        }
    }

    int m_p;
    int m_n;
    long long m_size;
    std::vector<int> m_pow;
};

int exponentOf(int q, int p)
{
    int e = 0;
    while (q > 1 && q % p == 0) {
        q /= p;
        ++e;
    }
    return q == 1 ? e : 0;
}

} // namespace

int AlgebraicSeed::primeOf(int q)
{
    if (q < 2)
        return 0;
    int p = q;
    for (int d = 2; d * d <= q; ++d) {
        if (q % d == 0) {
            p = d;
            break;
        }
    }
    return exponentOf(q, p) > 0 ? p : 0;
}

long long AlgebraicSeed::modulus(Kind kind, int q)
{
    const long long Q = q;
    return kind == Planar ? Q * Q + Q + 1 : Q * Q - 1;
}

std::vector<int> AlgebraicSeed::residues(Kind kind, int q)
{
    // The sets depend on (kind, q) alone; the larger fields take a while to tabulate.
    static std::mutex mutex;
    static std::map<std::pair<int, int>, std::vector<int>> cache;
    const std::pair<int, int> key(kind, q);
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = cache.find(key);
        if (it != cache.end())
            return it->second;
    }
    std::vector<int> out = build(kind, q);
    std::lock_guard<std::mutex> lock(mutex);
    cache.emplace(key, out);
    return out;
}

std::vector<int> AlgebraicSeed::build(Kind kind, int q)
{
    std::vector<int> out;
    const int p = primeOf(q);
    if (p == 0 || q > kLargestQ)
        return out;
    const int e = exponentOf(q, p);
    const long long m = modulus(kind, q);
    if (kind == Planar) {
        Field f(p, 3 * e);
        if (!f.build())
            return out;
        const long long order = f.size() - 1;
        // trace to GF(q): y + y^q + y^(q^2); y = x^i, y^q = x^(iq)
        for (long long i = 0; i < m; ++i) {
            const long long iq = i * q % order;
            const long long iqq = iq * q % order;
            if (f.add(f.add(f.power(i), f.power(iq)), f.power(iqq)) == 0)
                out.push_back(static_cast<int>(i));
        }
    } else {
        Field f(p, 2 * e);
        if (!f.build())
            return out;
        const std::vector<int> log = f.logTable();
        const int x = f.power(1);
        // GF(q) inside GF(q^2): 0 and the powers of x^(q+1)
        for (long long a = 0; a < m; ++a) {
            const int d = f.sub(f.power(a), x);
            if (d == 0 || log[static_cast<size_t>(d)] % (q + 1) == 0)
                out.push_back(static_cast<int>(a));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace internal
} // namespace ktcalc
