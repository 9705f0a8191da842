// homfly_sweep.cpp — the sweep: planning the order, and the layered-tangle state it carries.
//
// Planning: the signs give each crossing the turning order of its four ends (a positive crossing, seen
// counterclockwise from the incoming under end: under in, over out, under out, over in), so the code
// is a map on the sphere; it is planar when it has crossings + 2 faces. A crossing may join the disc when
// the ends it has there are neighbours on the disc's boundary, in the opposite turn to its own; its other
// ends then take their place. Among the crossings that may, the one with the most ends there goes
// first, then (by one rule) the one waiting longest, which sweeps a long thin diagram from one end to
// the other, or (by the other) the newest, which keeps to one side of a wide one. Which start and rule
// give the narrowest cut depends on the drawing, so every crossing is tried as the start under both,
// and a plan is given up as soon as its work passes the best one's: most are given up early. A plan
// that still comes to seconds of work gets a wider search: the greedy rule with ties broken at random
// from many starts, and a beam of partial plans that may take a crossing with fewer ends on the
// boundary now for a narrower cut later.
//
// Algebra: a basis tangle is drawn in the half-plane above its boundary points, each arc a box (up,
// across, down) whose height grows with its span, the arc of the earlier in-point over the later; the new
// crossing hangs below the points it joins. The combined diagram is turned into basis tangles of the new
// boundary by the skein relation, as the skein engine does for closed diagrams: walking the arcs from
// their in-points in order, then the closed loops, the first crossing met first from below is changed
// and smoothed, until every crossing is met first from above. Such a tangle is layered: its arcs are its
// matching's basis tangle, its closed loops unknots apart, δ each (once the boundary is empty, every
// loop but the first: the unknot is 1).
#include "homfly_sweep.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <thread>

#include "homfly_map.h"
#include "homfly_terms.h"

using namespace homfly_map;
using namespace homfly_terms;

namespace {

// a point of the disc's boundary: the edge cut there, and whether the strand enters the disc
struct Point {
    int edge;
    bool in;
};

// how crossing x joins the disc: the place of the first of its ends there, their number, and its other
// ends in the order they take on the boundary (as (slot, entering))
struct Slots {  // at most four, without allocating: planning tries many joins
    std::array<int, 4> v{};
    size_t n = 0;
    void push_back(int s) { v[n++] = s; }
    void clear() { n = 0; }
    size_t size() const { return n; }
    int operator[](size_t k) const { return v[k]; }
    const int* begin() const { return v.data(); }
    const int* end() const { return v.data() + n; }
};

struct Join {
    int start = -1, count = 0;
    Slots free_slots;
};

// place: the boundary place of each edge cut there (-1 elsewhere), or null to look along the boundary
bool join_of(const Map& m, const std::vector<char>& inside, const std::vector<Point>& boundary, int x, Join& j,
             const std::vector<int>* place = nullptr) {
    const size_t size = boundary.size();
    std::array<int, 4> place_of_edge_slot{-1, -1, -1, -1};
    std::array<char, 4> attached{};
    int count = 0;
    for (int s = 0; s < 4; s++) {
        const int e = m.edge_at[static_cast<size_t>(x)][static_cast<size_t>(s)];
        const auto far = (s == uo || s == oo) ? m.head[static_cast<size_t>(e)] : m.tail[static_cast<size_t>(e)];
        if (far.first == x) return false;  // a curl: taken out before
        if (!inside[static_cast<size_t>(far.first)]) continue;
        attached[static_cast<size_t>(s)] = 1;
        count++;
        if (place)
            place_of_edge_slot[static_cast<size_t>(s)] = (*place)[static_cast<size_t>(e)];
        else
            for (size_t k = 0; k < size; k++)
                if (boundary[k].edge == e) place_of_edge_slot[static_cast<size_t>(s)] = static_cast<int>(k);
        if (place_of_edge_slot[static_cast<size_t>(s)] < 0) return false;
    }
    if (count == 0 && size > 0) return false;
    j.count = count;
    j.free_slots.clear();
    const int* t = m.turn(x);
    if (count == 0) {
        j.start = 0;
        for (int k = 0; k < 4; k++) j.free_slots.push_back(t[k]);
        return true;
    }
    // the boundary run q1..qj must meet x's ends clockwise around x; try each attached end as q1
    for (int first = 0; first < 4; first++) {
        if (!attached[static_cast<size_t>(t[first])]) continue;
        const int start = place_of_edge_slot[static_cast<size_t>(t[first])];
        bool fits = true;
        for (int r = 0; r < count && fits; r++) {
            const int slot = t[(first - r + 4) % 4];
            fits = attached[static_cast<size_t>(slot)] &&
                   place_of_edge_slot[static_cast<size_t>(slot)] == static_cast<int>((static_cast<size_t>(start) + static_cast<size_t>(r)) % size);
        }
        if (!fits) continue;
        j.start = start;
        for (int r = 1; r <= 4 - count; r++) j.free_slots.push_back(t[(first + r) % 4]);
        return true;
    }
    return false;
}

bool enters(int slot) { return slot == ui || slot == oi; }

// the boundary after x joins
std::vector<Point> joined(const Map& m, const std::vector<Point>& boundary, int x, const Join& j, int& rotation, int& at) {
    const int size = static_cast<int>(boundary.size());
    rotation = j.start + j.count > size ? j.start : 0;  // a run over the end: the boundary is read from its start
    at = j.start - rotation;
    std::vector<Point> out;
    for (int k = 0; k < size; k++) {
        const Point& p = boundary[static_cast<size_t>((k + rotation) % size)];
        if (k == at)
            for (int s : j.free_slots) out.push_back({m.edge_at[static_cast<size_t>(x)][static_cast<size_t>(s)], enters(s)});
        if (k < at || k >= at + j.count) out.push_back(p);
    }
    if (at == size || size == 0)
        for (int s : j.free_slots) out.push_back({m.edge_at[static_cast<size_t>(x)][static_cast<size_t>(s)], enters(s)});
    return out;
}

// The estimated seconds of a step whose boundary has 2k points after it, as fitted to sweeps timed
// step by step (bench/homfly_costs.cpp). It starts from at most k! basis tangles: the matchings of the
// in-points to the out-points that some smoothing of the crossings inside connects. How many the
// reduction keeps depends on the drawing: across a braid, nearly all k! a few steps into the wide part
// (the Hecke algebra's basis fills), on random polygons swept whole a hundredth or less; no count
// cheaper than the sweep foretells it (the sweep's own count without the coefficients takes longer than
// the sweep), and neither the cut's width nor the pattern of in- and out-points along it tells the two
// apart. Each tangle costs a few microseconds at any width and any crossing absorbed. So the estimate
// takes all k! tangles at 4 µs each, and 50 µs a step: within three times either way on the program's
// drawings of closed braids of 8 to 10 strings as the helper simplifies them and on random closed
// braids, the race beside the skein engine included; over on what keeps few tangles, up to twenty
// times on positive torus braids (whose tangles stay few until the word stops being reduced; they take
// the closed braid's road) and more on random polygons swept whole (which the helper simplifies
// first). An estimate of (k!)^0.9 tangles fits the polygons but comes 15 to 37 times under on the
// braids' drawings at a cut of 16, and a hundred times under at 20. The constants are for eight
// threads (a machine of fewer threads takes longer on wide sweeps).
double step_work(int points) {
    double tangles = 1;
    for (int f = 2; f <= points / 2; f++) tangles *= f;
    return 4e-6 * tangles + 5e-5;
}

// the greedy plan from one crossing; rule 0 takes the longest waiting among equal crossings, rule 1 the
// newest, rule 2 one at random (by seed); false as soon as the work passes give_up or the width widest
bool plan_from(const Map& m, int first, int rule, double give_up, int widest, SweepPlan& plan, uint64_t seed = 0) {
    std::vector<char> inside(static_cast<size_t>(m.n), 0);
    std::vector<Point> boundary;
    std::vector<long> since;  // when each boundary point came
    std::vector<int> place(m.tail.size(), -1);
    std::vector<char> tried(static_cast<size_t>(m.n), 0);
    plan.order.clear();
    plan.width = 0;
    plan.work = 0;
    long clock = 0;
    for (int step = 0; step < m.n; step++) {
        int best = -1;
        Join best_join;
        long best_age = 0;
        if (step == 0) {
            best = first;
            join_of(m, inside, boundary, first, best_join);
        } else {
            for (const Point& p : boundary) {
                const int x = p.in ? m.tail[static_cast<size_t>(p.edge)].first : m.head[static_cast<size_t>(p.edge)].first;
                if (tried[static_cast<size_t>(x)]) continue;
                tried[static_cast<size_t>(x)] = 1;
                Join j;
                if (!join_of(m, inside, boundary, x, j, &place)) continue;
                long age = clock;
                for (int r = 0; r < j.count; r++) age = std::min(age, since[(static_cast<size_t>(j.start) + static_cast<size_t>(r)) % since.size()]);
                if (rule == 2) {
                    seed ^= seed << 13;
                    seed ^= seed >> 7;
                    seed ^= seed << 17;
                    age = static_cast<long>(seed >> 33);
                }
                if (best < 0 || j.count > best_join.count ||
                    (j.count == best_join.count && (rule == 0 ? age < best_age : age > best_age))) {
                    best = x;
                    best_join = j;
                    best_age = age;
                }
            }
        }
        if (best < 0) return false;
        int rotation = 0, at = 0;
        const std::vector<Point> next = joined(m, boundary, best, best_join, rotation, at);
        std::vector<long> next_since;
        const int size = static_cast<int>(boundary.size());
        for (int k = 0; k < size; k++) {
            if (k == at)
                for (size_t f = 0; f < best_join.free_slots.size(); f++) next_since.push_back(clock);
            if (k < at || k >= at + best_join.count) next_since.push_back(since[static_cast<size_t>((k + rotation) % size)]);
        }
        if (at == size || size == 0)
            for (size_t f = 0; f < best_join.free_slots.size(); f++) next_since.push_back(clock);
        clock++;
        for (const Point& p : boundary) {
            place[static_cast<size_t>(p.edge)] = -1;
            tried[static_cast<size_t>(p.in ? m.tail[static_cast<size_t>(p.edge)].first : m.head[static_cast<size_t>(p.edge)].first)] = 0;
        }
        boundary = next;
        since = next_since;
        for (size_t k = 0; k < boundary.size(); k++) place[static_cast<size_t>(boundary[k].edge)] = static_cast<int>(k);
        inside[static_cast<size_t>(best)] = 1;
        plan.order.push_back(best);
        plan.width = std::max(plan.width, static_cast<int>(boundary.size()));
        plan.work += step_work(static_cast<int>(boundary.size()));
        if (plan.work > give_up || plan.width > widest) return false;
    }
    return boundary.empty();
}

// a beam of partial plans, widened step by step: each state's joinable crossings are tried, and the
// beam best children kept, one per set of absorbed crossings, by the width so far, then the boundary's
// size, then the work. Unlike the greedy plans it may take a crossing with fewer ends on the boundary
// now to keep it narrow later.
bool plan_beam(const Map& m, size_t beam, SweepPlan& plan) {
    struct State {
        std::vector<char> inside;
        std::vector<Point> boundary;
        std::vector<int> order;
        int width = 0;
        double work = 0;
        uint64_t hash = 0;
    };
    std::vector<uint64_t> salt(static_cast<size_t>(m.n));
    uint64_t z = 0x9e3779b97f4a7c15ull;
    for (auto& v : salt) {
        z ^= z << 13;
        z ^= z >> 7;
        z ^= z << 17;
        v = z;
    }
    std::vector<State> states;
    {
        const size_t starts = std::min(static_cast<size_t>(m.n), beam);
        for (size_t k = 0; k < starts; k++) {
            const int first = static_cast<int>(k * static_cast<size_t>(m.n) / starts);
            State s;
            s.inside.assign(static_cast<size_t>(m.n), 0);
            Join j;
            join_of(m, s.inside, s.boundary, first, j);
            int rotation = 0, at = 0;
            s.boundary = joined(m, s.boundary, first, j, rotation, at);
            s.inside[static_cast<size_t>(first)] = 1;
            s.order.push_back(first);
            s.width = 4;
            s.work = step_work(4);
            s.hash = salt[static_cast<size_t>(first)];
            states.push_back(std::move(s));
        }
    }
    struct Child {
        size_t parent;
        int x, width, size;
        double work;
        uint64_t hash;
        Join j;
    };
    for (int step = 1; step < m.n; step++) {
        std::vector<Child> children;
        for (size_t p = 0; p < states.size(); p++) {
            const State& s = states[p];
            std::vector<int> seen;
            for (const Point& pt : s.boundary) {
                const int x = pt.in ? m.tail[static_cast<size_t>(pt.edge)].first : m.head[static_cast<size_t>(pt.edge)].first;
                if (s.inside[static_cast<size_t>(x)] || std::find(seen.begin(), seen.end(), x) != seen.end()) continue;
                seen.push_back(x);
                Join j;
                if (!join_of(m, s.inside, s.boundary, x, j)) continue;
                const int size = static_cast<int>(s.boundary.size()) + 4 - 2 * j.count;
                children.push_back({p, x, std::max(s.width, size), size, s.work + step_work(size), s.hash ^ salt[static_cast<size_t>(x)], j});
            }
        }
        if (children.empty()) return false;
        std::sort(children.begin(), children.end(), [](const Child& a, const Child& b) {
            if (a.width != b.width) return a.width < b.width;
            if (a.size != b.size) return a.size < b.size;
            return a.work < b.work;
        });
        std::vector<State> next;
        std::vector<uint64_t> taken;
        for (const Child& c : children) {
            if (next.size() >= beam) break;
            if (std::find(taken.begin(), taken.end(), c.hash) != taken.end()) continue;
            taken.push_back(c.hash);
            const State& s = states[c.parent];
            State t;
            t.inside = s.inside;
            int rotation = 0, at = 0;
            t.boundary = joined(m, s.boundary, c.x, c.j, rotation, at);
            t.inside[static_cast<size_t>(c.x)] = 1;
            t.order = s.order;
            t.order.push_back(c.x);
            t.width = c.width;
            t.work = c.work;
            t.hash = c.hash;
            next.push_back(std::move(t));
        }
        states = std::move(next);
    }
    const State* best = nullptr;
    for (const State& s : states)
        if (s.boundary.empty() && (!best || s.work < best->work)) best = &s;
    if (!best) return false;
    plan.order = best->order;
    plan.width = best->width;
    plan.work = best->work;
    return true;
}

// a tangle diagram: strands (open from an in-point to an out-point of the boundary, or closed loops) as
// passages 2 · crossing + over; a crossing's sign is 0 once smoothed away
struct Tangle {
    struct Strand {
        int in = -1, out = -1;  // boundary places; -1 for a loop
        std::vector<int> pass;
    };
    std::vector<Strand> strands;
    std::vector<int> sign;
};

// a combination of basis tangles: the out-point of each in-point, by in-point order → coefficient
using Combo = std::map<std::vector<int>, Poly>;

void add_to(Combo& into, const std::vector<int>& key, const Poly& p, int s, int64_t shift) {
    Poly& slot = into[key];
    Poly sum;
    combine(sum, slot, 1, 0, p, s, shift);
    if (sum.empty())
        into.erase(key);
    else
        slot = std::move(sum);
}

class Reducer {
public:
    // shared with the memo: a diagram met again costs no copy
    using Shared = std::shared_ptr<const Combo>;

    Shared reduce(Tangle t) {
        // the walk: open strands by in-point, then loops
        std::vector<size_t> order(t.strands.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            const int ia = t.strands[a].in < 0 ? 1 << 30 : t.strands[a].in;
            const int ib = t.strands[b].in < 0 ? 1 << 30 : t.strands[b].in;
            return ia < ib;
        });
        std::vector<char> met(t.sign.size(), 0);
        int bad = -1;
        for (size_t k = 0; k < order.size() && bad < 0; k++)
            for (int code : t.strands[order[k]].pass) {
                if (met[static_cast<size_t>(code >> 1)]) continue;
                met[static_cast<size_t>(code >> 1)] = 1;
                if (!(code & 1)) {
                    bad = code >> 1;
                    break;
                }
            }
        if (bad < 0) {
            std::vector<std::pair<int, int>> ends;
            int loops = 0;
            for (const auto& s : t.strands) {
                if (s.in < 0)
                    loops++;
                else
                    ends.emplace_back(s.in, s.out);
            }
            // with nothing left open the diagram is closed: its first unknot is the unit
            if (ends.empty() && loops > 0) loops--;
            std::sort(ends.begin(), ends.end());
            std::vector<int> key;
            for (const auto& e : ends) key.push_back(e.second);
            Poly p;
            p.key.push_back(0);
            p.c.emplace_back(1);
            for (int k = 0; k < loops; k++) {  // δ = -L M^-1 - L^-1 M^-1
                Poly d;
                combine(d, p, -1, mono(-1, 1), p, -1, mono(-1, -1));
                p = std::move(d);
            }
            return std::make_shared<const Combo>(Combo{{key, std::move(p)}});
        }
        const std::string memo_key = key_of(t);
        auto hit = memo_.find(memo_key);
        if (hit != memo_.end()) return hit->second;
        const int s = t.sign[static_cast<size_t>(bad)];
        Tangle changed = t;
        for (auto& strand : changed.strands)
            for (int& code : strand.pass)
                if ((code >> 1) == bad) code ^= 1;
        changed.sign[static_cast<size_t>(bad)] = -s;
        // P(D) = -L^-2s P(changed) - M L^-s P(smoothed)
        auto out = std::make_shared<Combo>();
        const Shared a = reduce(std::move(changed)), b = reduce(smoothed(t, bad));
        for (const auto& [k, p] : *a) add_to(*out, k, p, -1, mono(0, -2 * s));
        for (const auto& [k, p] : *b) add_to(*out, k, p, -1, mono(1, -s));
        memo_.emplace(memo_key, out);
        return out;
    }

    size_t remembered() const { return memo_.size(); }

private:
    static std::string key_of(const Tangle& t) {
        std::vector<int> k;
        for (const auto& s : t.strands) {
            k.push_back(s.in);
            k.push_back(s.out);
            k.push_back(static_cast<int>(s.pass.size()));
            k.insert(k.end(), s.pass.begin(), s.pass.end());
        }
        k.insert(k.end(), t.sign.begin(), t.sign.end());
        return std::string(reinterpret_cast<const char*>(k.data()), k.size() * sizeof(int));
    }

    static Tangle smoothed(const Tangle& t, int x) {
        int sa = -1, ia = -1, sb = -1, ib = -1;  // the over and the under passage
        for (size_t s = 0; s < t.strands.size(); s++)
            for (size_t i = 0; i < t.strands[s].pass.size(); i++)
                if ((t.strands[s].pass[i] >> 1) == x) {
                    if (t.strands[s].pass[i] & 1) {
                        sa = static_cast<int>(s);
                        ia = static_cast<int>(i);
                    } else {
                        sb = static_cast<int>(s);
                        ib = static_cast<int>(i);
                    }
                }
        Tangle out;
        out.sign = t.sign;
        out.sign[static_cast<size_t>(x)] = 0;
        for (size_t s = 0; s < t.strands.size(); s++)
            if (static_cast<int>(s) != sa && static_cast<int>(s) != sb) out.strands.push_back(t.strands[s]);
        const Tangle::Strand& a = t.strands[static_cast<size_t>(sa)];
        const Tangle::Strand& b = t.strands[static_cast<size_t>(sb)];
        // the passages of a strand from after index i on to its end (a loop: round to before i)
        auto rest = [](const Tangle::Strand& s, int i, std::vector<int>& into) {
            const int len = static_cast<int>(s.pass.size());
            if (s.in >= 0)
                into.insert(into.end(), s.pass.begin() + i + 1, s.pass.end());
            else
                for (int k = 1; k < len; k++) into.push_back(s.pass[static_cast<size_t>((i + k) % len)]);
        };
        if (sa == sb) {
            // one strand through x twice: it splits into the strand without the stretch between, and that
            // stretch as a loop
            const int lo = std::min(ia, ib), hi = std::max(ia, ib);
            Tangle::Strand outer, inner;
            outer.in = a.in;
            outer.out = a.out;
            inner.pass.assign(a.pass.begin() + lo + 1, a.pass.begin() + hi);
            outer.pass.assign(a.pass.begin(), a.pass.begin() + lo);
            outer.pass.insert(outer.pass.end(), a.pass.begin() + hi + 1, a.pass.end());
            out.strands.push_back(std::move(outer));
            out.strands.push_back(std::move(inner));
            if (a.in < 0) {
                // a loop splits in two loops, whatever its start
                out.strands[out.strands.size() - 2].in = -1;
                out.strands[out.strands.size() - 2].out = -1;
            }
            return out;
        }
        // two strands: each goes on along the other from x
        auto start_of = [](const Tangle::Strand& s, int i, std::vector<int>& into) {
            if (s.in >= 0) into.insert(into.end(), s.pass.begin(), s.pass.begin() + i);
        };
        if (a.in >= 0 && b.in >= 0) {
            Tangle::Strand one, two;
            one.in = a.in;
            one.out = b.out;
            start_of(a, ia, one.pass);
            rest(b, ib, one.pass);
            two.in = b.in;
            two.out = a.out;
            start_of(b, ib, two.pass);
            rest(a, ia, two.pass);
            out.strands.push_back(std::move(one));
            out.strands.push_back(std::move(two));
            return out;
        }
        // a loop joins the other strand: open or loop, it runs round the loop at x
        const Tangle::Strand& open = a.in >= 0 ? a : b;
        const Tangle::Strand& loop = a.in >= 0 ? b : a;
        const int io = a.in >= 0 ? ia : ib, il = a.in >= 0 ? ib : ia;
        Tangle::Strand one;
        one.in = open.in;
        one.out = open.out;
        if (open.in >= 0) {
            one.pass.assign(open.pass.begin(), open.pass.begin() + io);
            rest(loop, il, one.pass);
            one.pass.insert(one.pass.end(), open.pass.begin() + io + 1, open.pass.end());
        } else {
            rest(open, io, one.pass);
            rest(loop, il, one.pass);
        }
        out.strands.push_back(std::move(one));
        return out;
    }

    std::map<std::string, Shared> memo_;
};

// the diagram of a basis tangle of the old boundary with crossing x hung below it
Tangle with_crossing(const Map& m, const std::vector<Point>& boundary, const std::vector<int>& matching, int x,
                     const Join& j, int rotation, int at) {
    const int size = static_cast<int>(boundary.size());
    auto drawn = [&](int k) { return (k - rotation + size) % size; };  // an old place where it is drawn
    const int nfree = static_cast<int>(j.free_slots.size());
    auto new_place = [&](int d) { return d < at ? d : d - j.count + nfree; };  // a drawn place kept
    // the arcs: in-points in order, each with its out-point and its rank (0 on top)
    struct Arc {
        int a, b, rank, height;
        std::vector<std::pair<std::pair<int, int>, int>> along;  // ((segment, position), passage)
    };
    std::vector<Arc> arcs;
    {
        size_t r = 0;
        for (int k = 0; k < size; k++)
            if (boundary[static_cast<size_t>(k)].in) {
                arcs.push_back({drawn(k), drawn(matching[r]), static_cast<int>(r), 0, {}});
                r++;
            }
    }
    std::vector<size_t> by_span(arcs.size());
    std::iota(by_span.begin(), by_span.end(), 0);
    std::sort(by_span.begin(), by_span.end(), [&](size_t p, size_t q) {
        const int sp = std::abs(arcs[p].a - arcs[p].b), sq = std::abs(arcs[q].a - arcs[q].b);
        return sp != sq ? sp < sq : std::min(arcs[p].a, arcs[p].b) < std::min(arcs[q].a, arcs[q].b);
    });
    for (size_t h = 0; h < by_span.size(); h++) arcs[by_span[h]].height = static_cast<int>(h) + 1;
    Tangle t;
    // a lower arc's top is crossed by a higher arc's legs that stand within its span
    for (size_t p = 0; p < arcs.size(); p++)
        for (size_t q = 0; q < arcs.size(); q++) {
            Arc& low = arcs[p];
            Arc& high = arcs[q];
            if (low.height >= high.height) continue;
            const int lo = std::min(low.a, low.b), hi = std::max(low.a, low.b);
            for (int leg = 0; leg < 2; leg++) {
                const int c = leg == 0 ? high.a : high.b;
                if (c <= lo || c >= hi) continue;
                const int id = static_cast<int>(t.sign.size());
                const bool low_over = low.rank < high.rank;
                // directions: the low arc's top runs from a to b; the leg goes up at a, down at b
                const int top_dx = low.b > low.a ? 1 : -1;
                const int leg_dy = leg == 0 ? 1 : -1;
                // sign = over × under (z), with over the direction of the arc on top
                const int cross = low_over ? top_dx * leg_dy : -(leg_dy * top_dx);
                // over (dx,0) × under (0,dy) = dx·dy; over (0,dy) × under (dx,0) = -dy·dx
                t.sign.push_back(cross > 0 ? 1 : -1);
                low.along.push_back({{1, std::abs(c - low.a)}, 2 * id + (low_over ? 1 : 0)});
                high.along.push_back({{leg == 0 ? 0 : 2, leg == 0 ? low.height : -low.height}, 2 * id + (low_over ? 0 : 1)});
            }
        }
    for (Arc& arc : arcs) std::sort(arc.along.begin(), arc.along.end());
    const int xid = static_cast<int>(t.sign.size());
    t.sign.push_back(m.sign[static_cast<size_t>(x)]);
    // which drawn place each attached slot of x meets, and the new place of each free slot
    std::vector<int> slot_place(4, -1), slot_new(4, -1);
    for (int s = 0; s < 4; s++) {
        const int e = m.edge_at[static_cast<size_t>(x)][static_cast<size_t>(s)];
        for (int r = 0; r < j.count; r++)
            if (boundary[static_cast<size_t>((j.start + r) % size)].edge == e) slot_place[static_cast<size_t>(s)] = at + r;
    }
    for (int f = 0; f < nfree; f++) slot_new[static_cast<size_t>(j.free_slots[static_cast<size_t>(f)])] = at + f;
    // arc by drawn in-place
    std::vector<int> arc_at(static_cast<size_t>(std::max(size, 1)), -1);
    for (size_t k = 0; k < arcs.size(); k++) arc_at[static_cast<size_t>(arcs[k].a)] = static_cast<int>(k);
    auto attached_at = [&](int d) { return d >= at && d < at + j.count; };
    auto slot_at = [&](int d) {
        for (int s = 0; s < 4; s++)
            if (slot_place[static_cast<size_t>(s)] == d) return s;
        return -1;
    };
    // pieces: arcs 0..n-1, then x's under strand (n) and over strand (n + 1)
    const int n = static_cast<int>(arcs.size());
    std::vector<char> used(static_cast<size_t>(n) + 2, 0);
    // follow from a piece to the end: returns the new out-place, or -1 on coming back to the start
    auto follow = [&](int piece, std::vector<int>& pass, int start_piece) {
        while (true) {
            used[static_cast<size_t>(piece)] = 1;
            if (piece < n) {
                const Arc& arc = arcs[static_cast<size_t>(piece)];
                for (const auto& a : arc.along) pass.push_back(a.second);
                if (!attached_at(arc.b)) return new_place(arc.b);
                const int s = slot_at(arc.b);  // an entering slot of x
                piece = s == ui ? n : n + 1;
            } else {
                const bool over = piece == n + 1;
                pass.push_back(2 * xid + (over ? 1 : 0));
                const int s = over ? oo : uo;
                if (slot_new[static_cast<size_t>(s)] >= 0) return slot_new[static_cast<size_t>(s)];
                piece = arc_at[static_cast<size_t>(slot_place[static_cast<size_t>(s)])];
            }
            if (piece == start_piece) return -1;
        }
    };
    // open strands from the new in-points: old ones not joined, and x's free entering slots
    for (int d = 0; d < size; d++) {
        if (attached_at(d) || arc_at[static_cast<size_t>(d)] < 0) continue;
        Tangle::Strand s;
        s.in = new_place(d);
        s.out = follow(arc_at[static_cast<size_t>(d)], s.pass, -2);
        t.strands.push_back(std::move(s));
    }
    for (int s : {ui, oi}) {
        if (slot_new[static_cast<size_t>(s)] < 0) continue;
        Tangle::Strand st;
        st.in = slot_new[static_cast<size_t>(s)];
        st.out = follow(s == ui ? n : n + 1, st.pass, -2);
        t.strands.push_back(std::move(st));
    }
    for (int piece = 0; piece < n + 2; piece++) {
        if (used[static_cast<size_t>(piece)]) continue;
        Tangle::Strand loop;
        follow(piece, loop.pass, piece);
        t.strands.push_back(std::move(loop));
    }
    return t;
}

}  // namespace

bool sweep_plan(const GaussDiagram& piece, SweepPlan& plan, int max_starts, double wider_search_from) {
    const GaussDiagram d = without_curls(piece);
    plan = SweepPlan{};
    if (d.sign.empty()) return true;
    Map m;
    if (!map_of(d, m)) return false;
    // every crossing as the start (at most max_starts, spread over the diagram), under both rules; the
    // least work is kept, and a plan is given up once it passes the best so far
    bool found = false;
    const int starts = std::min(m.n, max_starts);
    int stride = starts * 5 / 8 + 1;  // a step prime to starts: k · stride runs through them all
    while (std::gcd(stride, starts) != 1) stride++;
    for (int rule = 0; rule < 2; rule++)
        for (int k = 0; k < starts; k++) {
            SweepPlan p;
            // the starts in an order spread over the diagram from the first, so a good plan comes early
            const int first = static_cast<int>(static_cast<long>(k) * stride % starts * m.n / starts);
            if (!plan_from(m, first, rule, found ? plan.work : 1e300, found ? plan.width : 1 << 30, p)) continue;
            if (!found || p.work < plan.work) plan = std::move(p);
            found = true;
        }
    // a plan estimated at a fifth of a second or more (which may take a second) is worth a wider search
    // (which takes a tenth or two, as long as such a plan may take where its estimate is high): greedy
    // plans with ties broken at random, and a beam; the best of all is kept, and on some diagrams it is
    // far better (the program's drawing of an 8-string braid, 282 crossings: 15 s taken against 1.8 s; a
    // random 8-string braid of 120 letters: 0.75 s against 0.15 s)
    if (found && plan.work > wider_search_from) {
        for (int k = 0; k < 1000; k++) {
            SweepPlan p;
            const int first = static_cast<int>((static_cast<long>(k) * 7919) % m.n);
            if (!plan_from(m, first, 2, plan.work, plan.width, p, 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(k + 1))) continue;
            if (p.work < plan.work) plan = std::move(p);
        }
        SweepPlan p;
        if (plan_beam(m, 200, p) && p.work < plan.work) plan = std::move(p);
    }
    return found;
}

HomflyPoly sweep_polynomial(const GaussDiagram& piece, const SweepPlan& plan, std::vector<SweepStepCost>* steps) {
    const GaussDiagram d = without_curls(piece);
    if (d.sign.empty()) return unlink_polynomial(1);
    Map m;
    map_of(d, m);
    std::vector<char> inside(static_cast<size_t>(m.n), 0);
    std::vector<Point> boundary;
    Combo state;
    {
        Poly one;
        one.key.push_back(0);
        one.c.emplace_back(1);
        state[{}] = one;
    }
    for (int x : plan.order) {
        const auto started = std::chrono::steady_clock::now();
        Join j;
        join_of(m, inside, boundary, x, j);
        int rotation = 0, at = 0;
        const std::vector<Point> next = joined(m, boundary, x, j, rotation, at);
        // the basis tangles are independent: a wide step shares them out among threads, each with its own
        // memory of diagrams, and adds their sums up (the same sum in any order)
        std::vector<const std::pair<const std::vector<int>, Poly>*> entries;
        entries.reserve(state.size());
        for (const auto& e : state) entries.push_back(&e);
        const size_t threads = entries.size() < 512 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
        std::vector<Combo> part(threads);
        std::vector<size_t> remembered(threads, 0);
        const auto work = [&](size_t t) {
            Reducer reducer;
            const size_t from = entries.size() * t / threads, to = entries.size() * (t + 1) / threads;
            for (size_t e = from; e < to; e++) {
                const Reducer::Shared reduced = reducer.reduce(with_crossing(m, boundary, entries[e]->first, x, j, rotation, at));
                for (const auto& [k, p] : *reduced) add_product(part[t][k], entries[e]->second, p);
            }
            remembered[t] = reducer.remembered();
        };
        if (threads == 1) {
            work(0);
        } else {
            std::vector<std::thread> pool;
            for (size_t t = 0; t < threads; t++) pool.emplace_back(work, t);
            for (std::thread& t : pool) t.join();
        }
        Combo after = std::move(part[0]);
        for (size_t t = 1; t < threads; t++)
            for (auto& [k, p] : part[t]) {
                auto hit = after.find(k);
                if (hit == after.end())
                    after.emplace(k, std::move(p));
                else
                    add_into(hit->second, p);
            }
        for (auto it = after.begin(); it != after.end();)
            it = it->second.empty() ? after.erase(it) : std::next(it);
        if (steps) {
            SweepStepCost c;
            c.points = static_cast<int>(next.size());
            c.held = entries.size();
            c.threads = threads;
            for (size_t r : remembered) c.diagrams += r;
            c.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            steps->push_back(c);
        }
        state = std::move(after);
        boundary = next;
        inside[static_cast<size_t>(x)] = 1;
    }
    auto it = state.find({});
    return it == state.end() ? HomflyPoly{} : as_homfly(it->second);
}
