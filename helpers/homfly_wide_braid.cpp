// homfly_wide_braid.cpp — closed braids of many strands, by evaluation in M modulo primes.
//
// With g = L σ the skein relation is g² = -M g - 1 and g^-1 = -g - M, so a braid word of writhe w is
// L^-w times a word in the g's whose coefficients in the basis T_π of positive permutation braids are
// polynomials in M alone: T_s g = T_l, T_l g = -M T_l - T_s (s the shorter of π and π s_i, l the
// longer), and T_s g^-1 = -T_l - M T_s, T_l g^-1 = T_s. The trace closes the last strand at a time:
// E(a g_{n-1} b) = L ab and E(a) = δ a, δ = -(L + L^-1) / M, as in homfly_braid.cpp.
//
// Permutations are numbered by their Lehmer codes (d_j the values right of place j below π(j), weights
// (n-1-j)!), so the identity is 0, π s_i is longer exactly when d_i <= d_i+1, and its number then has
// d_i, d_i+1 turned into d_i+1 + 1, d_i: the pairs of every generator are found without a search.
//
// Degrees: for a closure of n strings, r components and c crossings, M^(n-1) P is a polynomial in M of
// degree at most c (P's M-degrees lie in 1 - r .. c - n + 1) with only the powers of parity n - r, so
// (c - parity) / 2 + 1 values of M² give it; one more value checks that, and a failed check takes the
// degrees the computation itself can reach. Coefficients: the same steps with every coefficient made
// positive and M = 1 bound the sum of the polynomial's absolute coefficients.
#include "homfly_wide_braid.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>

namespace {

constexpr int lanes = 8;  // (prime, point) pairs computed together, so that one pass over the basis serves eight

// the threads a polynomial is computed on unless told: the processors, up to eight
int default_threads() { return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)); }

size_t factorial(int n) {
    size_t f = 1;
    for (int k = 2; k <= n; k++) f *= static_cast<size_t>(k);
    return f;
}

uint32_t mul_mod(uint32_t a, uint32_t b, uint32_t p) { return static_cast<uint32_t>(uint64_t{a} * b % p); }
uint32_t pow_mod(uint32_t a, uint64_t e, uint32_t p) {
    uint32_t r = 1;
    for (; e; e >>= 1, a = mul_mod(a, a, p))
        if (e & 1) r = mul_mod(r, a, p);
    return r;
}
uint32_t inverse_mod(uint32_t a, uint32_t p) { return pow_mod(a, p - 2, p); }
uint32_t sub_mod(uint32_t a, uint32_t b, uint32_t p) { return a >= b ? a - b : a + (p - b); }

// Miller and Rabin's test with the bases that decide it below 2^32
bool is_prime(uint32_t n) {
    if (n < 2 || n % 2 == 0) return n == 2;
    uint32_t d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2) s++;
    for (uint32_t a : {2u, 7u, 61u}) {
        if (a % n == 0) continue;
        uint32_t x = pow_mod(a, d, n);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int r = 1; r < s && composite; r++) composite = (x = mul_mod(x, x, n)) != n - 1;
        if (composite) return false;
    }
    return true;
}

// the count largest primes below 2^31 (a sum of two residues fits in 32 bits), in falling order
std::vector<uint32_t> primes_below_2_31(int count) {
    std::vector<uint32_t> out;
    for (uint32_t n = (1u << 31) - 1; static_cast<int>(out.size()) < count; n -= 2)
        if (is_prime(n)) out.push_back(n);
    return out;
}

// the permutation basis of s strands: each generator's pairs (short, long), and for the trace, the
// number of the permutation that puts the last strand at place k and the rest as q does, for every q
// of s - 1 strands
struct Level {
    std::vector<std::vector<uint32_t>> shorter, longer;  // [i]
    std::vector<std::vector<uint32_t>> lift;             // [k][q]
};

// the Lehmer digits of every number in order, as an odometer
struct Digits {
    int s;
    std::vector<int> d;
    explicit Digits(int strands) : s(strands), d(static_cast<size_t>(strands), 0) {}
    void next() {
        for (int j = s - 2; j >= 0; j--) {
            if (++d[static_cast<size_t>(j)] <= s - 1 - j) return;
            d[static_cast<size_t>(j)] = 0;
        }
    }
};

Level level_of(int s) {
    Level lv;
    const size_t size = factorial(s);
    std::vector<int64_t> weight(static_cast<size_t>(s));
    for (int j = 0; j < s; j++) weight[static_cast<size_t>(j)] = static_cast<int64_t>(factorial(s - 1 - j));
    lv.shorter.resize(static_cast<size_t>(std::max(s - 1, 0)));
    lv.longer.resize(lv.shorter.size());
    for (auto& v : lv.shorter) v.reserve(size / 2);
    for (auto& v : lv.longer) v.reserve(size / 2);
    Digits dg(s);
    for (size_t r = 0; r < size; r++, dg.next())
        for (int i = 0; i + 1 < s; i++) {
            const int64_t a = dg.d[static_cast<size_t>(i)], b = dg.d[static_cast<size_t>(i) + 1];
            if (a > b) continue;
            lv.shorter[static_cast<size_t>(i)].push_back(static_cast<uint32_t>(r));
            lv.longer[static_cast<size_t>(i)].push_back(
                static_cast<uint32_t>(static_cast<int64_t>(r) + (b + 1 - a) * weight[static_cast<size_t>(i)] +
                                      (a - b) * weight[static_cast<size_t>(i) + 1]));
        }
    if (s >= 2) {
        const size_t fewer = factorial(s - 1);
        lv.lift.assign(static_cast<size_t>(s), std::vector<uint32_t>(fewer));
        Digits e(s - 1);
        for (size_t q = 0; q < fewer; q++, e.next())
            for (int k = 0; k < s; k++) {
                int64_t r = (s - 1 - k) * weight[static_cast<size_t>(k)];
                for (int j = 0; j < s - 1; j++)
                    r += e.d[static_cast<size_t>(j)] * weight[static_cast<size_t>(j < k ? j : j + 1)];
                lv.lift[static_cast<size_t>(k)][q] = static_cast<uint32_t>(r);
            }
    }
    return lv;
}

// eight lanes of residues, each lane its own prime and value of M
struct ModLanes {
    using T = uint32_t;
    static constexpr int width = lanes;
    uint32_t p[lanes], w[lanes], wq[lanes], d[lanes], dq[lanes];  // w = -M, d = -M^-1, each with Shoup's quotient
    // x · c mod p for a fixed c, cq = floor(c 2^32 / p)
    static uint32_t times(uint32_t x, uint32_t c, uint32_t cq, uint32_t p) {
        const uint32_t q = static_cast<uint32_t>((uint64_t{x} * cq) >> 32);
        const uint32_t r = x * c - q * p;
        return r >= p ? r - p : r;
    }
    static uint32_t plus(uint32_t a, uint32_t b, uint32_t p) {
        const uint32_t t = a + b;
        return t >= p ? t - p : t;
    }
    void positive(T* __restrict s, T* __restrict l) const {  // (c_s, c_l) → (-c_l, c_s - M c_l)
        for (int j = 0; j < lanes; j++) {
            const uint32_t a = s[j], b = l[j];
            s[j] = b ? p[j] - b : 0;
            l[j] = plus(a, times(b, w[j], wq[j], p[j]), p[j]);
        }
    }
    void negative(T* __restrict s, T* __restrict l) const {  // (c_s, c_l) → (c_l - M c_s, -c_s)
        for (int j = 0; j < lanes; j++) {
            const uint32_t a = s[j], b = l[j];
            s[j] = plus(b, times(a, w[j], wq[j], p[j]), p[j]);
            l[j] = a ? p[j] - a : 0;
        }
    }
    void add(T* acc, const T* x) const {
        for (int j = 0; j < lanes; j++) acc[j] = plus(acc[j], x[j], p[j]);
    }
    void delta(T* below, T* above, const T* x) const {  // δ x: -M^-1 x to L^-1 and to L
        for (int j = 0; j < lanes; j++) {
            const uint32_t y = times(x[j], d[j], dq[j], p[j]);
            below[j] = plus(below[j], y, p[j]);
            above[j] = plus(above[j], y, p[j]);
        }
    }
};

// every coefficient made positive, M = 1: a bound on the sum of absolute coefficients (long double, as
// it may pass the double's range on long words)
struct Majorant {
    using T = long double;
    static constexpr int width = 1;
    void positive(T* s, T* l) const {
        const T a = *s;
        *s = *l;
        *l += a;
    }
    void negative(T* s, T* l) const {
        const T b = *l;
        *l = *s;
        *s += b;
    }
    void add(T* acc, const T* x) const { *acc += *x; }
    void delta(T* below, T* above, const T* x) const {
        *below += *x;
        *above += *x;
    }
};

// E(word) by lanes: (2n - 1) powers of L, from L^-(n-1), each `width` lanes
template <class A>
std::vector<typename A::T> trace_of(const BraidWord& word, const A& a, const std::vector<Level>& levels) {
    using T = typename A::T;
    constexpr size_t K = A::width;
    const int n = word.strands;
    std::vector<T> v(factorial(n) * K, T(0));
    for (size_t j = 0; j < K; j++) v[j] = T(1);
    for (int g : word.letters) {
        const size_t i = static_cast<size_t>(std::abs(g) - 1);
        const std::vector<uint32_t>& sh = levels[static_cast<size_t>(n)].shorter[i];
        const std::vector<uint32_t>& lo = levels[static_cast<size_t>(n)].longer[i];
        if (g > 0)
            for (size_t t = 0; t < sh.size(); t++) a.positive(&v[sh[t] * K], &v[lo[t] * K]);
        else
            for (size_t t = 0; t < sh.size(); t++) a.negative(&v[sh[t] * K], &v[lo[t] * K]);
    }
    size_t powers = 1;  // of L, centred
    for (int s = n; s > 1; s--) {
        const size_t fewer = factorial(s - 1), wider = powers + 2, row = wider * K;
        std::vector<T> out(fewer * row, T(0)), part(fewer * row);
        const Level& here = levels[static_cast<size_t>(s)];
        const Level& below = levels[static_cast<size_t>(s) - 1];
        for (int k = 0; k < s; k++) {
            const std::vector<uint32_t>& lift = here.lift[static_cast<size_t>(k)];
            std::fill(part.begin(), part.end(), T(0));
            for (size_t q = 0; q < fewer; q++) {
                const T* from = &v[lift[q] * powers * K];
                T* to = &part[q * row];
                if (k == s - 1)  // the last strand fixed: δ
                    for (size_t e = 0; e < powers; e++) a.delta(to + e * K, to + (e + 2) * K, from + e * K);
                else  // E(T_π' g_{s-2} … g_k) = L T_π' g_{s-3} … g_k
                    std::copy(from, from + powers * K, to + 2 * K);
            }
            for (int j = s - 3; j >= k; j--) {
                const std::vector<uint32_t>& sh = below.shorter[static_cast<size_t>(j)];
                const std::vector<uint32_t>& lo = below.longer[static_cast<size_t>(j)];
                for (size_t t = 0; t < sh.size(); t++)
                    for (size_t e = 0; e < wider; e++) a.positive(&part[sh[t] * row + e * K], &part[lo[t] * row + e * K]);
            }
            for (size_t x = 0; x < fewer * wider; x++) a.add(&out[x * K], &part[x * K]);
        }
        v = std::move(out);
        powers = wider;
    }
    return v;
}

// Shoup's quotient of c for p
uint32_t quotient(uint32_t c, uint32_t p) { return static_cast<uint32_t>((uint64_t{c} << 32) / p); }

int components_of(const BraidWord& word) {
    std::vector<int> after(static_cast<size_t>(word.strands));
    for (int s = 0; s < word.strands; s++) {
        int at = s;
        for (int g : word.letters) {
            const int i = std::abs(g) - 1;
            if (at == i)
                at = i + 1;
            else if (at == i + 1)
                at = i;
        }
        after[static_cast<size_t>(s)] = at;
    }
    std::vector<char> seen(after.size(), 0);
    int cycles = 0;
    for (size_t s = 0; s < after.size(); s++) {
        if (seen[s]) continue;
        cycles++;
        for (size_t t = s; !seen[t]; t = static_cast<size_t>(after[t])) seen[t] = 1;
    }
    return cycles;
}

// the coefficients of the polynomial of degree < x.size() through (x_j, y_j), mod p, Newton's way;
// false when it misses the check point (x.back(), y.back())
bool interpolated(const std::vector<uint32_t>& x, const std::vector<uint32_t>& y, uint32_t p, std::vector<uint32_t>& out) {
    const size_t n = x.size() - 1;
    std::vector<uint32_t> c(y.begin(), y.begin() + static_cast<long>(n));
    for (size_t j = 1; j < n; j++)
        for (size_t i = n - 1; i >= j; i--)
            c[i] = mul_mod(sub_mod(c[i], c[i - 1], p), inverse_mod(sub_mod(x[i], x[i - j], p), p), p);
    out.assign(n, 0);
    for (size_t i = n; i-- > 0;) {
        // out = out · (X - x_i) + c_i
        for (size_t t = n - 1; t > 0; t--) out[t] = sub_mod(out[t - 1], mul_mod(out[t], x[i], p), p);
        out[0] = sub_mod(c[i], mul_mod(out[0], x[i], p), p);
    }
    uint32_t at = 0;
    for (size_t t = n; t-- > 0;) at = (mul_mod(at, x[n], p) + out[t]) % p;
    return at == y[n];
}

}  // namespace

HomflyPoly wide_braid_polynomial(const BraidWord& word, int threads) {
    const int n = word.strands;
    const int letters = static_cast<int>(word.letters.size());
    int writhe = 0;
    for (int g : word.letters) writhe += g > 0 ? 1 : -1;
    const int parity = (n - components_of(word)) & 1;
    std::vector<Level> levels;
    for (int s = 0; s <= n; s++) levels.push_back(level_of(s));

    // how many primes the coefficients need: their product past twice the bound
    long double bound = 0;
    for (long double b : trace_of(word, Majorant{}, levels)) bound += b;
    const long double bits = std::log2(2 * bound + 2) + 1e-6L;
    const int used = static_cast<int>(std::ceil(bits / 30.99L));  // each prime past 2^30.99
    const std::vector<uint32_t> primes = primes_below_2_31(used);

    if (threads <= 0) threads = default_threads();
    const int powers = 2 * n - 1;
    // Morton's degrees first; past a failed check, every degree the steps could reach
    const int reachable = letters + (n - 1) * (n - 2) / 2 + n - 1;
    for (int degree : {letters, reachable}) {
        const int points = (degree - parity) / 2 + 1;  // values of M² for M^(n-1-parity) P, and one to check
        const int per_prime = points + 1;
        const int total = per_prime * used, batches = (total + lanes - 1) / lanes;
        // result[(prime · per_prime + point) · powers + e]
        std::vector<uint32_t> result(static_cast<size_t>(total) * static_cast<size_t>(powers));
        std::atomic<int> next{0};
        auto work = [&] {
            for (int b; (b = next++) < batches;) {
                ModLanes a;
                for (int j = 0; j < lanes; j++) {
                    const int lane = std::min(b * lanes + j, total - 1);
                    const uint32_t p = primes[lane / per_prime], m = static_cast<uint32_t>(lane % per_prime + 1);
                    a.p[j] = p;
                    a.w[j] = p - m;
                    a.wq[j] = quotient(a.w[j], p);
                    a.d[j] = p - inverse_mod(m, p);
                    a.dq[j] = quotient(a.d[j], p);
                }
                const std::vector<uint32_t> e = trace_of(word, a, levels);
                for (int j = 0; j < lanes && b * lanes + j < total; j++)
                    for (int t = 0; t < powers; t++)
                        result[static_cast<size_t>(b * lanes + j) * static_cast<size_t>(powers) + static_cast<size_t>(t)] =
                            e[static_cast<size_t>(t) * lanes + static_cast<size_t>(j)];
            }
        };
        const int pool_size = std::min(threads, batches);
        if (pool_size <= 1) {
            work();
        } else {
            std::vector<std::thread> pool;
            for (int t = 0; t < pool_size; t++) pool.emplace_back(work);
            for (std::thread& t : pool) t.join();
        }

        // per prime and power of L, the coefficients of M² in M^(n-1-parity) E
        std::vector<std::vector<std::vector<uint32_t>>> coefficient(static_cast<size_t>(used));
        bool checked = true;
        for (int pi = 0; pi < used && checked; pi++) {
            const uint32_t p = primes[pi];
            std::vector<uint32_t> x(static_cast<size_t>(per_prime)), scale(x.size());
            for (int j = 0; j < per_prime; j++) {
                const uint32_t m = static_cast<uint32_t>(j + 1);
                x[static_cast<size_t>(j)] = mul_mod(m, m, p);
                scale[static_cast<size_t>(j)] = pow_mod(m, static_cast<uint64_t>(n - 1 - parity), p);
            }
            coefficient[static_cast<size_t>(pi)].resize(static_cast<size_t>(powers));
            for (int t = 0; t < powers && checked; t++) {
                std::vector<uint32_t> y(x.size());
                for (int j = 0; j < per_prime; j++)
                    y[static_cast<size_t>(j)] = mul_mod(
                        result[(static_cast<size_t>(pi * per_prime + j)) * static_cast<size_t>(powers) + static_cast<size_t>(t)],
                        scale[static_cast<size_t>(j)], p);
                checked = interpolated(x, y, p, coefficient[static_cast<size_t>(pi)][static_cast<size_t>(t)]);
            }
        }
        if (!checked && degree != reachable) continue;

        // the integers from their residues (balanced mixed radix, Garner's way)
        HomflyPoly out;
        std::vector<uint32_t> residue(static_cast<size_t>(used));
        std::vector<int64_t> digit(static_cast<size_t>(used));
        for (int t = 0; t < powers; t++)
            for (int dgr = 0; dgr < points; dgr++) {
                bool zero = true;
                for (int pi = 0; pi < used; pi++) {
                    residue[static_cast<size_t>(pi)] = coefficient[static_cast<size_t>(pi)][static_cast<size_t>(t)][static_cast<size_t>(dgr)];
                    zero = zero && residue[static_cast<size_t>(pi)] == 0;
                }
                if (zero) continue;
                for (int i = 0; i < used; i++) {
                    const uint32_t p = primes[i];
                    // the value so far mod p, and the radix so far mod p
                    uint32_t so_far = 0, radix = 1;
                    for (int j = 0; j < i; j++) {
                        const int64_t dj = digit[static_cast<size_t>(j)];
                        const uint32_t dm = static_cast<uint32_t>(((dj % p) + p) % p);
                        so_far = (so_far + mul_mod(dm, radix, p)) % p;
                        radix = mul_mod(radix, primes[j] % p, p);
                    }
                    const uint32_t a = mul_mod(sub_mod(residue[static_cast<size_t>(i)], so_far, p), inverse_mod(radix, p), p);
                    digit[static_cast<size_t>(i)] = a > p / 2 ? static_cast<int64_t>(a) - p : a;
                }
                BigInt value(static_cast<long>(digit[static_cast<size_t>(used) - 1]));
                for (int i = used - 2; i >= 0; i--) {
                    const BigInt radix(static_cast<long>(primes[i])), d(static_cast<long>(digit[static_cast<size_t>(i)]));
                    fmpz_mul(value.get(), value.get(), radix.get());
                    fmpz_add(value.get(), value.get(), d.get());
                }
                if (fmpz_sgn(value.get()) == 0) continue;
                out.emplace(std::make_pair(2 * dgr + parity - (n - 1), t - (n - 1) - writhe), std::move(value));
            }
        return out;
    }
    return {};
}

// measured on 8-10 strands (bench/homfly_costs.cpp): a pass over the basis costs pair_seconds per pair
// and lane (more as the basis outgrows the caches), the bound's pass in long doubles bound_seconds a
// pair; the coefficients of positive words take some 0.6 bits a letter, words of both signs fewer
namespace {
double pair_seconds(int strands) { return strands <= 8 ? 1.1e-9 : strands == 9 ? 1.6e-9 : 2.4e-9; }
constexpr double bound_seconds = 3e-9;
constexpr double bits_per_letter = 0.6;
}  // namespace

double wide_braid_seconds(const BraidWord& word) {
    const int n = word.strands;
    const double letters = static_cast<double>(word.letters.size());
    const double pairs = static_cast<double>(factorial(n)) / 2;
    // the trace's steps are some n²/2 letters' worth
    const double steps = letters + n * n / 2.0;
    const int used = static_cast<int>(std::ceil((bits_per_letter * letters + 4) / 30.99));
    const int points = static_cast<int>(letters) / 2 + 2;
    const int batches = (points * std::max(used, 1) + lanes - 1) / lanes;
    const int threads = default_threads();
    const int rounds = (batches + threads - 1) / threads;
    return steps * pairs * (bound_seconds + rounds * lanes * pair_seconds(n));
}
