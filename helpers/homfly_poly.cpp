// homfly_poly.cpp — the HOMFLY polynomial by the skein relation on descending diagrams.
//
// Walking the components in order from their starts, a diagram whose every crossing is first met on its
// over strand is an unlink. At the first crossing met first from below the skein relation gives the
// diagram's polynomial from the one with that crossing changed (which gets further on the walk) and the
// one with it smoothed (one crossing fewer). Between steps the diagram loses its bigons (both strands
// consecutive through two crossings, one over at both) and its loops that lie wholly above or below the
// rest, curls among them; every diagram met is kept under a canonical Gauss code, so that the many ways
// of reaching one diagram are computed once: the (2, q) torus knots take about 2q diagrams.
// Coefficients are machine integers while they fit (checked at every sum) and FLINT integers after.
#include "homfly_poly.h"

#include <flint/flint.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <cstdlib>
#include <numeric>
#include <unordered_map>

std::string BigInt::str() const {
    char* c = fmpz_get_str(nullptr, 10, v_);
    std::string s = c;
    flint_free(c);
    return s;
}

namespace {

// out += sign · M^dm L^dl · p
void add_shifted(HomflyPoly& out, const HomflyPoly& p, int sign, int dm, int dl) {
    for (const auto& [e, c] : p) {
        const std::pair<int, int> at{e.first + dm, e.second + dl};
        auto it = out.find(at);
        if (it == out.end()) {
            BigInt v = c;
            if (sign < 0) fmpz_neg(v.get(), v.get());
            out.emplace(at, std::move(v));
            continue;
        }
        if (sign > 0)
            fmpz_add(it->second.get(), it->second.get(), c.get());
        else
            fmpz_sub(it->second.get(), it->second.get(), c.get());
        if (fmpz_is_zero(it->second.get())) out.erase(it);
    }
}

// A polynomial met on the way. Its coefficients stay machine integers, in a vector sorted as the map,
// until a sum or product would overflow; from then on it, and what is computed from it, holds FLINT
// integers. Wide diagrams thus spend their time on the diagrams, not on allocating integers.
struct Term {
    int m, l;
    int64_t c;
};

struct Poly {
    bool wide = false;
    std::vector<Term> small;  // while not wide: non-zero terms by rising (m, l)
    HomflyPoly exact;         // once wide

    static Poly one(bool wide) {
        Poly p;
        p.wide = wide;
        if (wide)
            p.exact.emplace(std::make_pair(0, 0), BigInt(1));
        else
            p.small.push_back({0, 0, 1});
        return p;
    }
    HomflyPoly as_map() const {
        if (wide) return exact;
        HomflyPoly out;
        for (const Term& t : small) {
            BigInt v;
            fmpz_set_si(v.get(), t.c);
            out.emplace_hint(out.end(), std::make_pair(t.m, t.l), std::move(v));
        }
        return out;
    }
};

// sa · M^dma L^dla · a + sb · M^dmb L^dlb · b (sa, sb ±1) in machine integers: false on overflow
bool combine_small(const std::vector<Term>& a, int sa, int dma, int dla, const std::vector<Term>& b, int sb,
                   int dmb, int dlb, std::vector<Term>& out) {
    out.clear();
    out.reserve(a.size() + b.size());
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        Term t{};
        int64_t x = 0, y = 0;
        bool from_a = false, from_b = false;
        if (i < a.size() && j < b.size()) {
            const std::pair<int, int> ka{a[i].m + dma, a[i].l + dla}, kb{b[j].m + dmb, b[j].l + dlb};
            from_a = ka <= kb;
            from_b = kb <= ka;
        } else {
            from_a = i < a.size();
            from_b = !from_a;
        }
        if (from_a) {
            t.m = a[i].m + dma;
            t.l = a[i].l + dla;
            if (__builtin_mul_overflow(a[i].c, static_cast<int64_t>(sa), &x)) return false;
            i++;
        }
        if (from_b) {
            t.m = b[j].m + dmb;
            t.l = b[j].l + dlb;
            if (__builtin_mul_overflow(b[j].c, static_cast<int64_t>(sb), &y)) return false;
            j++;
        }
        if (__builtin_add_overflow(x, y, &t.c)) return false;
        if (t.c) out.push_back(t);
    }
    return true;
}

Poly combine(const Poly& a, int sa, int dma, int dla, const Poly& b, int sb, int dmb, int dlb) {
    Poly out;
    if (!a.wide && !b.wide && combine_small(a.small, sa, dma, dla, b.small, sb, dmb, dlb, out.small)) return out;
    out.small.clear();
    out.wide = true;
    add_shifted(out.exact, a.wide ? a.exact : a.as_map(), sa, dma, dla);
    add_shifted(out.exact, b.wide ? b.exact : b.as_map(), sb, dmb, dlb);
    return out;
}

// p · δ^k with δ = -(L + L^-1) / M, the polynomial a circle apart multiplies by
Poly times_circles(Poly p, int k) {
    for (int i = 0; i < k; i++) p = combine(p, -1, -1, -1, p, -1, -1, 1);
    return p;
}

// a diagram's components as passage codes 2 crossing + over; crossings numbered by first passage
struct Diagram {
    std::vector<std::vector<int>> comps;
    std::vector<int> sign;
};

// where the passages of each crossing lie
struct Places {
    std::vector<std::pair<int, int>> at[2];  // [over] → (component, index)
};

// refilled at every call (the engine asks for it at every step: a buffer kept saves the allocations)
const Places& places_of(const Diagram& d) {
    thread_local Places p;
    p.at[0].assign(d.sign.size(), {-1, -1});
    p.at[1].assign(d.sign.size(), {-1, -1});
    for (int c = 0; c < static_cast<int>(d.comps.size()); c++)
        for (int i = 0; i < static_cast<int>(d.comps[static_cast<size_t>(c)].size()); i++) {
            const int code = d.comps[static_cast<size_t>(c)][static_cast<size_t>(i)];
            p.at[code & 1][static_cast<size_t>(code >> 1)] = {c, i};
        }
    return p;
}

// the next place round a component of len passages
int after(int i, int len) { return i + 1 == len ? 0 : i + 1; }

bool next_to(int i, int j, int len) { return after(i, len) == j || after(j, len) == i; }

// drops the given crossings' passages; components left without any count as circles
void drop(Diagram& d, const std::vector<char>& gone, int& circles) {
    size_t kept = 0;
    for (size_t c = 0; c < d.comps.size(); c++) {
        std::vector<int>& comp = d.comps[c];
        std::erase_if(comp, [&](int code) { return gone[static_cast<size_t>(code >> 1)] != 0; });
        if (comp.empty())
            circles++;
        else if (kept++ != c)
            d.comps[kept - 1].swap(comp);
    }
    d.comps.resize(kept);
}

// removes curls and bigons until none is left
void simplify(Diagram& d, int& circles) {
    if (std::any_of(d.comps.begin(), d.comps.end(), [](const std::vector<int>& c) { return c.empty(); }))
        drop(d, std::vector<char>(d.sign.size(), 0), circles);
    while (true) {
        const Places& p = places_of(d);
        std::vector<char> gone(d.sign.size(), 0);
        bool found = false;
        for (size_t x = 0; x < d.sign.size() && !found; x++) {
            const auto [c0, i0] = p.at[0][x];
            const auto [c1, i1] = p.at[1][x];
            if (c0 < 0 || c0 != c1) continue;
            if (next_to(i0, i1, static_cast<int>(d.comps[static_cast<size_t>(c0)].size()))) {
                gone[x] = 1;
                found = true;
            }
        }
        for (size_t c = 0; c < d.comps.size() && !found; c++) {
            const std::vector<int>& comp = d.comps[c];
            const int len = static_cast<int>(comp.size());
            for (int i = 0; i < len && len >= 2 && !found; i++) {
                const int a = comp[static_cast<size_t>(i)], b = comp[static_cast<size_t>(after(i, len))];
                if ((a >> 1) == (b >> 1) || (a & 1) != (b & 1)) continue;
                const auto [ca, ia] = p.at[1 - (a & 1)][static_cast<size_t>(a >> 1)];
                const auto [cb, ib] = p.at[1 - (a & 1)][static_cast<size_t>(b >> 1)];
                if (ca != cb || !next_to(ia, ib, static_cast<int>(d.comps[static_cast<size_t>(ca)].size()))) continue;
                gone[static_cast<size_t>(a >> 1)] = gone[static_cast<size_t>(b >> 1)] = 1;
                found = true;
            }
        }
        if (!found) return;
        drop(d, gone, circles);
    }
}

// A loop of a component from a crossing's one passage back to its other that lies above the whole
// diagram (it passes over at the crossings it shares with the rest, and descends at its own) shrinks
// through the air above everything to that crossing's point, taking every crossing on it along; one that
// lies below everything likewise. A component without crossings of its own that lies wholly above or
// below the rest is an unknot apart. Curls are the empty loops.
bool remove_loops(Diagram& d, int& circles) {
    const Places& p = places_of(d);
    std::vector<int> seen(d.sign.size(), -1);
    int stamp = 0;
    for (int c = 0; c < static_cast<int>(d.comps.size()); c++) {
        const std::vector<int>& comp = d.comps[static_cast<size_t>(c)];
        const int len = static_cast<int>(comp.size());
        for (int t1 = 0; t1 < len; t1++) {
            const int x = comp[static_cast<size_t>(t1)] >> 1;
            const int level = comp[static_cast<size_t>(t1)] & 1;  // 1: a loop above, 0: below
            const auto [oc, t2] = p.at[1 - level][static_cast<size_t>(x)];
            if (oc != c) continue;
            // the passages strictly after t1 up to t2: a crossing first met on the loop is met at the
            // loop's level; its second passage, if on the loop too, is then at the other
            stamp++;
            bool lifted = true;
            for (int i = after(t1, len); i != t2 && lifted; i = after(i, len)) {
                const int code = comp[static_cast<size_t>(i)];
                const int y = code >> 1;
                if (seen[static_cast<size_t>(y)] == stamp) continue;  // its second passage on the loop
                seen[static_cast<size_t>(y)] = stamp;
                if ((code & 1) != level) lifted = false;
            }
            if (!lifted) continue;
            std::vector<char> gone(d.sign.size(), 0);
            gone[static_cast<size_t>(x)] = 1;
            for (int i = after(t1, len); i != t2; i = after(i, len)) gone[static_cast<size_t>(comp[static_cast<size_t>(i)] >> 1)] = 1;
            drop(d, gone, circles);
            return true;
        }
    }
    for (int c = 0; c < static_cast<int>(d.comps.size()); c++) {
        const std::vector<int>& comp = d.comps[static_cast<size_t>(c)];
        bool apart = true;
        for (int code : comp)
            if (p.at[1 - (code & 1)][static_cast<size_t>(code >> 1)].first == c || (code & 1) != (comp[0] & 1)) apart = false;
        if (!apart) continue;
        std::vector<char> gone(d.sign.size(), 0);
        for (int code : comp) gone[static_cast<size_t>(code >> 1)] = 1;
        drop(d, gone, circles);
        return true;
    }
    return false;
}

// the start of a cyclic sequence that depends on the sequence alone, not on where it was cut: the place
// of its least value when only one place holds it, else the start of its least rotation (Booth)
int least_rotation(const std::vector<long>& s) {
    const int n = static_cast<int>(s.size());
    int least = 0, count = 0;
    for (int i = 0; i < n; i++) {
        if (s[static_cast<size_t>(i)] < s[static_cast<size_t>(least)]) {
            least = i;
            count = 1;
        } else if (s[static_cast<size_t>(i)] == s[static_cast<size_t>(least)]) {
            count++;
        }
    }
    if (count == 1) return least;
    thread_local std::vector<int> f;
    f.assign(2 * static_cast<size_t>(n), -1);
    int k = 0;
    for (int j = 1; j < 2 * n; j++) {
        const long sj = s[static_cast<size_t>(j % n)];
        int i = f[static_cast<size_t>(j - k - 1)];
        while (i != -1 && sj != s[static_cast<size_t>((k + i + 1) % n)]) {
            if (sj < s[static_cast<size_t>((k + i + 1) % n)]) k = j - i - 1;
            i = f[static_cast<size_t>(i)];
        }
        if (sj != s[static_cast<size_t>((k + i + 1) % n)]) {
            if (sj < s[static_cast<size_t>(k % n)]) k = j;
            f[static_cast<size_t>(j - k)] = -1;
        } else {
            f[static_cast<size_t>(j - k)] = i + 1;
        }
    }
    return k % n;
}

// a component's passages described without crossing names: over flag, sign and the distance to the
// crossing's other passage on the component (or none), so that rotations of it compare as the codes do
void local_shape(const Diagram& d, const Places& p, int c, std::vector<long>& s) {
    const std::vector<int>& comp = d.comps[static_cast<size_t>(c)];
    const int len = static_cast<int>(comp.size());
    s.resize(static_cast<size_t>(len));
    for (int i = 0; i < len; i++) {
        const int code = comp[static_cast<size_t>(i)];
        const auto [oc, oi] = p.at[1 - (code & 1)][static_cast<size_t>(code >> 1)];
        const long gap = oc == c ? (oi - i + len) % len : 0;
        s[static_cast<size_t>(i)] = (gap * 2 + (d.sign[static_cast<size_t>(code >> 1)] > 0)) * 2 + (code & 1);
    }
}

// the code of the diagram renumbered from the given component order and first start: the number of
// components, their lengths, the renumbered passages, the signs by new number
void relabel(const Diagram& d, const std::vector<int>& order, int first_start, const std::vector<int>& own_start,
             std::vector<int>& key) {
    thread_local std::vector<int> label;
    label.assign(d.sign.size(), -1);
    int next = 0;
    key.clear();
    key.push_back(static_cast<int>(order.size()));
    for (int c : order) key.push_back(static_cast<int>(d.comps[static_cast<size_t>(c)].size()));
    for (size_t k = 0; k < order.size(); k++) {
        const std::vector<int>& comp = d.comps[static_cast<size_t>(order[k])];
        const int len = static_cast<int>(comp.size());
        int start = k == 0 ? first_start : own_start[static_cast<size_t>(order[k])];
        if (k > 0) {
            int best = -1;
            for (int i = 0; i < len; i++) {
                const int l = label[static_cast<size_t>(comp[static_cast<size_t>(i)] >> 1)];
                if (l >= 0 && (best < 0 || l < best)) {
                    best = l;
                    start = i;
                }
            }
        }
        for (int i = 0, at = start; i < len; i++, at = at + 1 == len ? 0 : at + 1) {
            const int code = comp[static_cast<size_t>(at)];
            int& l = label[static_cast<size_t>(code >> 1)];
            if (l < 0) l = next++;
            key.push_back(2 * l + (code & 1));
        }
    }
    const size_t signs = key.size();
    key.resize(signs + static_cast<size_t>(next), 0);
    for (size_t x = 0; x < d.sign.size(); x++)
        if (label[x] >= 0) key[signs + static_cast<size_t>(label[x])] = d.sign[x];
}

// the canonical form of a diagram without circles: the least key over the component orders that sort
// them by length and shape (every order among alike ones, up to 24 orders, else the first), each
// component started where its shape's rotation is
// least (Booth's first such start; a symmetric diagram's other least starts give the same code, an
// unsymmetric one's at worst a second entry in the table), the later ones at their least-numbered crossing
std::string canonical(const Diagram& d) {
    const Places& p = places_of(d);
    const int nc = static_cast<int>(d.comps.size());
    thread_local std::vector<std::vector<long>> shapes;
    thread_local std::vector<int> own_start;
    thread_local std::vector<int> key;
    if (shapes.size() < static_cast<size_t>(nc)) shapes.resize(static_cast<size_t>(nc));
    own_start.resize(static_cast<size_t>(nc));
    for (int c = 0; c < nc; c++) {
        local_shape(d, p, c, shapes[static_cast<size_t>(c)]);
        own_start[static_cast<size_t>(c)] = least_rotation(shapes[static_cast<size_t>(c)]);
    }
    if (nc == 1) {
        relabel(d, {0}, own_start[0], own_start, key);
        return std::string(reinterpret_cast<const char*>(key.data()), key.size() * sizeof(int));
    }
    // components ordered by length, then by their shape from its least start; only components alike
    // in both are tried in every order among themselves
    std::vector<std::vector<long>> rotated(static_cast<size_t>(nc));
    for (int c = 0; c < nc; c++) {
        const auto& sh = shapes[static_cast<size_t>(c)];
        const size_t st = static_cast<size_t>(own_start[static_cast<size_t>(c)]);
        std::vector<long>& r = rotated[static_cast<size_t>(c)];
        r.assign(sh.begin() + static_cast<long>(st), sh.end());
        r.insert(r.end(), sh.begin(), sh.begin() + static_cast<long>(st));
    }
    std::vector<int> order(static_cast<size_t>(nc));
    std::iota(order.begin(), order.end(), 0);
    auto before = [&](int a, int b) {
        const auto& ra = rotated[static_cast<size_t>(a)];
        const auto& rb = rotated[static_cast<size_t>(b)];
        if (ra.size() != rb.size()) return ra.size() > rb.size();
        return ra < rb;
    };
    std::stable_sort(order.begin(), order.end(), before);
    // the runs of alike components, and how many orders they make (capped past the limit)
    std::vector<std::pair<int, int>> runs;
    long count = 1;
    for (int i = 0; i < nc;) {
        int j = i + 1;
        while (j < nc && !before(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)])) j++;
        for (int k = 2; k <= j - i && count <= 24; k++) count *= k;
        if (j - i > 1) runs.push_back({i, j});
        i = j;
    }
    std::vector<std::vector<int>> orders;
    if (count > 24) {
        orders.push_back(order);
    } else {
        std::function<void(size_t)> permute = [&](size_t r) {
            if (r == runs.size()) {
                orders.push_back(order);
                return;
            }
            const auto first = order.begin() + runs[r].first, last = order.begin() + runs[r].second;
            std::sort(first, last);
            do permute(r + 1);
            while (std::next_permutation(first, last));
        };
        permute(0);
    }
    std::vector<int> best_key;
    for (const auto& o : orders) {
        relabel(d, o, own_start[static_cast<size_t>(o[0])], own_start, key);
        if (best_key.empty() || key < best_key) best_key.swap(key);
    }
    return std::string(reinterpret_cast<const char*>(best_key.data()), best_key.size() * sizeof(int));
}

class Engine {
public:
    explicit Engine(bool flint_only) : flint_only_(flint_only) {}

    Poly compute(Diagram d) {
        int circles = 0;
        do simplify(d, circles);
        while (remove_loops(d, circles));
        if (d.comps.empty()) return times_circles(Poly::one(flint_only_), circles - 1);
        if (circles) return times_circles(known_or_skein(std::move(d)), circles);
        return known_or_skein(std::move(d));
    }

private:
    // the polynomial of a simplified diagram without circles, from the table or by the skein relation
    Poly known_or_skein(Diagram d) {
        // the key is the renumbered code, but the walk keeps this diagram's own starts, so that each
        // change moves its first crossing met from below further on and the chain of changes ends
        const std::string key = canonical(d);
        auto hit = memo_.find(key);
        if (hit != memo_.end()) return hit->second;
        Poly result = skein(std::move(d));
        memo_.emplace(key, result);
        return result;
    }

    // the diagram walked from the start (component and passage) that meets the most passages before one
    // from below: the changes then begin further on, where more of the walk has lifted away. The walk of
    // the changed diagram from that start gets further still, so a chain of changes still ends. Past 200
    // passages the search costs more than it saves and the diagram's own start is kept.
    static void from_best_start(Diagram& d) {
        size_t passages = 0;
        for (const auto& comp : d.comps) passages += comp.size();
        if (passages > 200) return;
        int best_c = 0, best_i = 0;
        long best = -1;
        thread_local std::vector<int> met;
        met.assign(d.sign.size(), -1);
        int stamp = 0;
        for (int c = 0; c < static_cast<int>(d.comps.size()); c++) {
            const std::vector<int>& comp = d.comps[static_cast<size_t>(c)];
            const int len = static_cast<int>(comp.size());
            for (int i = 0; i < len; i++) {
                stamp++;
                long k = 0;
                for (int at = i; k < len; k++, at = after(at, len)) {
                    const int code = comp[static_cast<size_t>(at)];
                    if (met[static_cast<size_t>(code >> 1)] == stamp) continue;
                    met[static_cast<size_t>(code >> 1)] = stamp;
                    if (!(code & 1)) break;
                }
                if (k > best) {
                    best = k;
                    best_c = c;
                    best_i = i;
                }
            }
        }
        // that component first, from that start; the others after it in their order
        std::vector<int>& first = d.comps[static_cast<size_t>(best_c)];
        std::rotate(first.begin(), first.begin() + best_i, first.end());
        std::rotate(d.comps.begin(), d.comps.begin() + best_c, d.comps.begin() + best_c + 1);
    }

    Poly skein(Diagram d) {
        from_best_start(d);
        // the first crossing met first from below
        thread_local std::vector<char> met;
        met.assign(d.sign.size(), 0);
        int bad = -1;
        for (const auto& comp : d.comps) {
            for (int code : comp) {
                if (met[static_cast<size_t>(code >> 1)]) continue;
                met[static_cast<size_t>(code >> 1)] = 1;
                if (!(code & 1)) {
                    bad = code >> 1;
                    break;
                }
            }
            if (bad >= 0) break;
        }
        if (bad < 0) return times_circles(Poly::one(flint_only_), static_cast<int>(d.comps.size()) - 1);
        const int s = d.sign[static_cast<size_t>(bad)];
        Diagram smooth = smoothed(d, bad);
        // d becomes the changed diagram: the crossing's strands trade over and under, its sign turns
        for (auto& comp : d.comps)
            for (int& code : comp)
                if ((code >> 1) == bad) code ^= 1;
        d.sign[static_cast<size_t>(bad)] = -s;
        // L^s P(D) + L^-s P(changed) + M P(smoothed) = 0
        const Poly by_change = compute(std::move(d));
        return combine(by_change, -1, 0, -2 * s, compute(std::move(smooth)), -1, 1, -s);
    }

    // the oriented smoothing at crossing x: one component splits in two, or two join
    static Diagram smoothed(const Diagram& d, int x) {
        const Places& p = places_of(d);
        const auto [ca, ia] = p.at[1][static_cast<size_t>(x)];
        const auto [cb, ib] = p.at[0][static_cast<size_t>(x)];
        Diagram out;
        out.sign = d.sign;
        out.sign[static_cast<size_t>(x)] = 0;
        for (int c = 0; c < static_cast<int>(d.comps.size()); c++)
            if (c != ca && c != cb) out.comps.push_back(d.comps[static_cast<size_t>(c)]);
        auto run = [&](int c, int from, int to, std::vector<int>& into) {  // passages strictly between
            const std::vector<int>& comp = d.comps[static_cast<size_t>(c)];
            const int len = static_cast<int>(comp.size());
            for (int i = after(from, len); i != to; i = after(i, len)) into.push_back(comp[static_cast<size_t>(i)]);
        };
        if (ca == cb) {
            std::vector<int> one, two;
            run(ca, ia, ib, one);
            run(ca, ib, ia, two);
            out.comps.push_back(std::move(one));
            out.comps.push_back(std::move(two));
        } else {
            std::vector<int> joined;
            run(ca, ia, ia, joined);
            run(cb, ib, ib, joined);
            out.comps.push_back(std::move(joined));
        }
        return out;
    }

    bool flint_only_;
    std::unordered_map<std::string, Poly> memo_;
};

}  // namespace

bool sound_diagram(const GaussDiagram& diagram, std::string* why) {
    const auto refused = [&](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    std::vector<int> count[2];
    count[0].assign(diagram.sign.size(), 0);
    count[1].assign(diagram.sign.size(), 0);
    for (const auto& comp : diagram.components)
        for (const Passage& ps : comp) {
            if (ps.crossing < 0 || static_cast<size_t>(ps.crossing) >= diagram.sign.size())
                return refused("a passage through an unknown crossing");
            count[ps.over][static_cast<size_t>(ps.crossing)]++;
        }
    for (size_t x = 0; x < diagram.sign.size(); x++) {
        if (count[0][x] != 1 || count[1][x] != 1) return refused("a crossing not passed once over and once under");
        if (diagram.sign[x] != 1 && diagram.sign[x] != -1) return refused("a crossing without a sign");
    }
    return true;
}

bool homfly_polynomial(const GaussDiagram& diagram, HomflyPoly& out, std::string& why, bool flint_only) {
    if (!sound_diagram(diagram, &why)) return false;
    Diagram d;
    d.sign = diagram.sign;
    int circles = 0;
    for (const auto& comp : diagram.components) {
        std::vector<int> codes;
        for (const Passage& ps : comp) codes.push_back(2 * ps.crossing + (ps.over ? 1 : 0));
        if (codes.empty())
            circles++;
        else
            d.comps.push_back(std::move(codes));
    }
    Engine engine(flint_only);
    if (d.comps.empty()) {
        out = unlink_polynomial(circles);
        return true;
    }
    out = times_circles(engine.compute(std::move(d)), circles).as_map();
    return true;
}

HomflyPoly unlink_polynomial(int components) {
    return times_circles(Poly::one(false), components - 1).as_map();
}

std::string homfly_text(const HomflyPoly& p) {
    std::string s;
    for (const auto& [e, c] : p) {
        const int sign = fmpz_sgn(c.get());
        s += sign < 0 ? " - " : (s.empty() ? "" : " + ");
        BigInt a = c;
        fmpz_abs(a.get(), a.get());
        if (!fmpz_is_one(a.get()) || (e.first == 0 && e.second == 0)) s += a.str();
        if (e.first == 1)
            s += "M";
        else if (e.first)
            s += "M^" + std::to_string(e.first);
        if (e.second == 1)
            s += "L";
        else if (e.second)
            s += "L^" + std::to_string(e.second);
    }
    return s.empty() ? "0" : s;
}
