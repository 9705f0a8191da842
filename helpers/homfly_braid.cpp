// homfly_braid.cpp — closed braids: reading one from a diagram, and its polynomial in the Hecke algebra.
//
// Reading: the oriented smoothing of every crossing leaves the Seifert circles; in a closed braid they
// form a chain around the axis, each crossing joining two neighbours, and each circle meets its crossings
// in the order the braid word has them. The word is merged from the circles' orders; since the merge
// could in principle pair the circles' starts wrongly, the closure of the word is compared with the
// diagram's own code before it is used, and any diagram that does not come back is left to the skein
// engine.
//
// Algebra: an element of the Hecke algebra of n strands is held in the basis T_π of positive permutation
// braids, π in S_n, with coefficients in Z[L^±1, M^±1]. From the skein relation σ² = -(M/L) σ - L^-2 and
// σ^-1 = -L² σ - LM, so multiplying T_π by σ_i on the right is T_πs when that lengthens π, and
// -(M/L) T_π - L^-2 T_πs when it shortens it. The closure is the Markov trace taken one strand at a time:
// E(a σ_{n-1} b) = ab and E(a) = δ a for a, b on fewer strands; T_π = T_π' σ_{n-1} … σ_k with π' fixing
// the last strand, so E(T_π) = T_π' σ_{n-2} … σ_k (or δ T_π' when π fixes it).
#include "homfly_braid.h"

#include "homfly_terms.h"
#include "homfly_wide_braid.h"

#include <algorithm>
#include <string>
#include <cstdint>
#include <numeric>

using namespace homfly_terms;

namespace {

// the permutations of n as one-line arrays, numbered by their place in lexicographic order
class Perms {
public:
    explicit Perms(int n) : n_(n) {
        std::vector<int> p(static_cast<size_t>(n));
        std::iota(p.begin(), p.end(), 0);
        do all_.push_back(p);
        while (std::next_permutation(p.begin(), p.end()));
    }
    size_t size() const { return all_.size(); }
    const std::vector<int>& operator[](size_t k) const { return all_[k]; }
    size_t index(const std::vector<int>& p) const {  // the Lehmer code's rank
        size_t r = 0;
        for (int i = 0; i < n_; i++) {
            int smaller = 0;
            for (int j = i + 1; j < n_; j++) smaller += p[static_cast<size_t>(j)] < p[static_cast<size_t>(i)];
            r = r * static_cast<size_t>(n_ - i) + static_cast<size_t>(smaller);
        }
        return r;
    }
    int n() const { return n_; }

private:
    int n_;
    std::vector<std::vector<int>> all_;
};

// the pairs {π, πs_i} with π the shorter (π(i) < π(i+1)), per generator
struct Pairs {
    std::vector<std::vector<std::pair<size_t, size_t>>> of;  // [i] → (short, long)
    explicit Pairs(const Perms& perms) {
        const int n = perms.n();
        of.resize(static_cast<size_t>(std::max(n - 1, 0)));
        for (int i = 0; i + 1 < n; i++)
            for (size_t k = 0; k < perms.size(); k++) {
                const std::vector<int>& p = perms[k];
                if (p[static_cast<size_t>(i)] > p[static_cast<size_t>(i) + 1]) continue;
                std::vector<int> q = p;
                std::swap(q[static_cast<size_t>(i)], q[static_cast<size_t>(i) + 1]);
                of[static_cast<size_t>(i)].emplace_back(k, perms.index(q));
            }
    }
};

// v ← v · σ_i^sign
void times_generator(std::vector<Poly>& v, const Pairs& pairs, int i, int sign) {
    Poly a, b;
    for (const auto& [s, l] : pairs.of[static_cast<size_t>(i)]) {
        Poly& short_ = v[s];
        Poly& long_ = v[l];
        if (short_.empty() && long_.empty()) continue;
        if (sign > 0) {
            // T_s σ = T_l; T_l σ = -(M/L) T_l - L^-2 T_s
            scaled(a, long_, -1, mono(0, -2));
            combine(b, short_, 1, 0, long_, -1, mono(1, -1));
        } else {
            // T_s σ^-1 = -L^2 T_l - LM T_s; T_l σ^-1 = T_s
            combine(a, long_, 1, 0, short_, -1, mono(1, 1));
            scaled(b, short_, -1, mono(0, 2));
        }
        std::swap(short_, a);
        std::swap(long_, b);
    }
}

// the trace of the last strand: a vector on n strands to one on n - 1
std::vector<Poly> close_last_strand(const std::vector<Poly>& v, const Perms& perms, const Perms& fewer,
                                    const Pairs& fewer_pairs) {
    const int n = perms.n();
    std::vector<Poly> out(fewer.size());
    for (int k = 0; k < n; k++) {  // where π puts the last strand's value
        std::vector<Poly> part(fewer.size());
        bool any = false;
        for (size_t idx = 0; idx < perms.size(); idx++) {
            const std::vector<int>& p = perms[idx];
            if (p[static_cast<size_t>(k)] != n - 1 || v[idx].empty()) continue;
            std::vector<int> q;
            for (int j = 0; j < n; j++)
                if (j != k) q.push_back(p[static_cast<size_t>(j)]);
            part[fewer.index(q)] = v[idx];
            any = true;
        }
        if (!any) continue;
        if (k == n - 1) {
            // δ = -L M^-1 - L^-1 M^-1
            for (Poly& t : part) {
                if (t.empty()) continue;
                Poly d;
                combine(d, t, -1, mono(-1, 1), t, -1, mono(-1, -1));
                t = std::move(d);
            }
        } else {
            for (int j = n - 3; j >= k; j--) times_generator(part, fewer_pairs, j, 1);
        }
        for (size_t idx = 0; idx < fewer.size(); idx++)
            if (!part[idx].empty()) add_into(out[idx], part[idx]);
    }
    return out;
}

}  // namespace

GaussDiagram closed_braid_diagram(const BraidWord& word) {
    GaussDiagram d;
    const int n = word.strands;
    d.sign.resize(word.letters.size());
    for (size_t k = 0; k < word.letters.size(); k++) d.sign[k] = word.letters[k] > 0 ? 1 : -1;
    std::vector<char> done(static_cast<size_t>(n), 0);
    for (int start = 0; start < n; start++) {
        if (done[static_cast<size_t>(start)]) continue;
        d.components.emplace_back();
        int at = start;
        do {
            done[static_cast<size_t>(at)] = 1;
            int pos = at;
            for (size_t k = 0; k < word.letters.size(); k++) {
                const int g = word.letters[k];
                const int i = std::abs(g) - 1;
                if (pos == i) {  // from the left
                    d.components.back().push_back({static_cast<int>(k), g > 0});
                    pos = i + 1;
                } else if (pos == i + 1) {
                    d.components.back().push_back({static_cast<int>(k), g < 0});
                    pos = i;
                }
            }
            at = pos;
        } while (at != start);
    }
    return d;
}

bool as_closed_braid(const GaussDiagram& piece, BraidWord& word, std::vector<int>& crossing_of) {
    const size_t nx = piece.sign.size();
    if (nx == 0) return false;
    // each passage's place; edge (c, i) leaves passage i of component c
    std::vector<std::pair<int, int>> at[2];
    at[0].assign(nx, {-1, -1});
    at[1].assign(nx, {-1, -1});
    std::vector<size_t> first_edge(piece.components.size() + 1, 0);
    for (size_t c = 0; c < piece.components.size(); c++) {
        first_edge[c + 1] = first_edge[c] + piece.components[c].size();
        for (size_t i = 0; i < piece.components[c].size(); i++) {
            const Passage& p = piece.components[c][i];
            if (p.crossing < 0 || static_cast<size_t>(p.crossing) >= nx) return false;
            at[p.over][static_cast<size_t>(p.crossing)] = {static_cast<int>(c), static_cast<int>(i)};
        }
    }
    for (size_t x = 0; x < nx; x++)
        if (at[0][x].first < 0 || at[1][x].first < 0) return false;
    // the Seifert circles: the edge that arrives at a passage goes on along the other passage's edge
    const size_t edges = first_edge.back();
    std::vector<int> circle_of(edges, -1);
    std::vector<std::vector<int>> circles;  // the crossings each meets, in order
    std::vector<int> side[2];               // the circle arriving at each crossing by its over / under passage
    side[0].assign(nx, -1);
    side[1].assign(nx, -1);
    for (size_t e0 = 0; e0 < edges; e0++) {
        if (circle_of[e0] >= 0) continue;
        const int id = static_cast<int>(circles.size());
        circles.emplace_back();
        size_t e = e0;
        while (circle_of[e] < 0) {
            circle_of[e] = id;
            const size_t c = static_cast<size_t>(std::upper_bound(first_edge.begin(), first_edge.end(), e) - first_edge.begin()) - 1;
            const size_t len = piece.components[c].size();
            const size_t i = (e - first_edge[c] + 1) % len;  // the passage the edge arrives at
            const Passage& p = piece.components[c][i];
            const size_t x = static_cast<size_t>(p.crossing);
            side[p.over][x] = id;
            circles.back().push_back(p.crossing);
            const auto [oc, oi] = at[!p.over][x];
            e = first_edge[static_cast<size_t>(oc)] + static_cast<size_t>(oi);
        }
        if (e != e0) return false;
    }
    const int m = static_cast<int>(circles.size());
    if (m > widest_wide_braid) return false;
    // the circles must form a chain
    std::vector<std::vector<int>> next(static_cast<size_t>(m));
    for (size_t x = 0; x < nx; x++) {
        const int a = side[0][x], b = side[1][x];
        if (a == b) return false;
        auto& na = next[static_cast<size_t>(a)];
        if (std::find(na.begin(), na.end(), b) == na.end()) {
            na.push_back(b);
            next[static_cast<size_t>(b)].push_back(a);
        }
    }
    int end = -1;
    for (int c = 0; c < m; c++) {
        if (next[static_cast<size_t>(c)].size() > 2) return false;
        if (next[static_cast<size_t>(c)].size() == 1 && end < 0) end = c;
    }
    if (end < 0) return false;
    std::vector<int> place(static_cast<size_t>(m), -1), chain;
    for (int c = end, before = -1; c >= 0;) {
        if (place[static_cast<size_t>(c)] >= 0) return false;
        place[static_cast<size_t>(c)] = static_cast<int>(chain.size());
        chain.push_back(c);
        int after = -1;
        for (int d : next[static_cast<size_t>(c)])
            if (d != before) after = d;
        before = c;
        c = after;
    }
    if (static_cast<int>(chain.size()) != m) return false;
    // a crossing between chain places j and j + 1 is generator j
    std::vector<int> generator(nx);
    for (size_t x = 0; x < nx; x++)
        generator[x] = std::min(place[static_cast<size_t>(side[0][x])], place[static_cast<size_t>(side[1][x])]);
    // each circle's order from a start agreeing with the circle before it: circle j starts at the first
    // crossing joining it to circle j - 1 that circle j - 1 meets from its own start
    std::vector<const std::vector<int>*> order(static_cast<size_t>(m));
    std::vector<size_t> pointer(static_cast<size_t>(m), 0);
    for (int j = 0; j < m; j++) order[static_cast<size_t>(j)] = &circles[static_cast<size_t>(chain[static_cast<size_t>(j)])];
    for (int j = 1; j < m; j++) {
        const std::vector<int>& before = *order[static_cast<size_t>(j) - 1];
        const size_t len = before.size();
        int joint = -1;
        for (size_t k = 0; k < len && joint < 0; k++) {
            const int x = before[(pointer[static_cast<size_t>(j) - 1] + k) % len];
            if (generator[static_cast<size_t>(x)] == j - 1) joint = x;
        }
        const std::vector<int>& mine = *order[static_cast<size_t>(j)];
        pointer[static_cast<size_t>(j)] = static_cast<size_t>(std::find(mine.begin(), mine.end(), joint) - mine.begin());
    }
    std::vector<size_t> used(static_cast<size_t>(m), 0);
    word.strands = m;
    word.letters.clear();
    crossing_of.clear();
    auto next_of = [&](int j) {
        const std::vector<int>& o = *order[static_cast<size_t>(j)];
        return used[static_cast<size_t>(j)] < o.size() ? o[(pointer[static_cast<size_t>(j)] + used[static_cast<size_t>(j)]) % o.size()] : -1;
    };
    while (crossing_of.size() < nx) {
        bool moved = false;
        for (int j = 0; j + 1 < m; j++) {
            const int x = next_of(j);
            if (x < 0 || generator[static_cast<size_t>(x)] != j || next_of(j + 1) != x) continue;
            word.letters.push_back((j + 1) * piece.sign[static_cast<size_t>(x)]);
            crossing_of.push_back(x);
            used[static_cast<size_t>(j)]++;
            used[static_cast<size_t>(j) + 1]++;
            moved = true;
        }
        if (!moved) return false;
    }
    // the closure must give back the diagram's code, as it is or with every crossing seen from below
    const GaussDiagram closure = closed_braid_diagram(word);
    std::vector<std::pair<int, int>> in_closure[2];
    in_closure[0].assign(nx, {-1, -1});
    in_closure[1].assign(nx, {-1, -1});
    for (size_t c = 0; c < closure.components.size(); c++)
        for (size_t i = 0; i < closure.components[c].size(); i++) {
            const Passage& p = closure.components[c][i];
            in_closure[p.over][static_cast<size_t>(crossing_of[static_cast<size_t>(p.crossing)])] = {static_cast<int>(c), static_cast<int>(i)};
        }
    if (closure.components.size() != piece.components.size()) return false;
    for (int flip = 0; flip < 2; flip++) {
        bool same = true;
        for (size_t c = 0; c < piece.components.size() && same; c++) {
            const std::vector<Passage>& mine = piece.components[c];
            const auto [cc, start] = in_closure[mine[0].over != (flip != 0)][static_cast<size_t>(mine[0].crossing)];
            const std::vector<Passage>& theirs = closure.components[static_cast<size_t>(cc)];
            if (theirs.size() != mine.size()) {
                same = false;
                break;
            }
            for (size_t i = 0; i < mine.size() && same; i++) {
                const Passage& t = theirs[(static_cast<size_t>(start) + i) % theirs.size()];
                same = crossing_of[static_cast<size_t>(t.crossing)] == mine[i].crossing && t.over == (mine[i].over != (flip != 0));
            }
        }
        if (same) return true;
    }
    return false;
}

HomflyPoly closed_braid_polynomial(const BraidWord& word) {
    const int n = word.strands;
    if (n > widest_braid) return wide_braid_polynomial(word);
    std::vector<Perms> perms;
    std::vector<Pairs> pairs;
    for (int k = 0; k <= n; k++) {
        perms.emplace_back(std::max(k, 1));
        pairs.emplace_back(perms.back());
    }
    std::vector<Poly> v(perms[static_cast<size_t>(n)].size());
    v[0].key.push_back(0);  // the identity, first in lexicographic order
    v[0].c.emplace_back(1);
    for (int g : word.letters) times_generator(v, pairs[static_cast<size_t>(n)], std::abs(g) - 1, g > 0 ? 1 : -1);
    for (int k = n; k > 1; k--)
        v = close_last_strand(v, perms[static_cast<size_t>(k)], perms[static_cast<size_t>(k) - 1], pairs[static_cast<size_t>(k) - 1]);
    return as_homfly(v[0]);
}

DiagramPieces pieces_of(const GaussDiagram& diagram) {
    DiagramPieces out;
    const size_t nc = diagram.components.size();
    // components joined through shared crossings
    std::vector<size_t> root(nc);
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](size_t c) {
        while (root[c] != c) c = root[c] = root[root[c]];
        return c;
    };
    std::vector<long> first_component(diagram.sign.size(), -1);
    for (size_t c = 0; c < nc; c++)
        for (const Passage& p : diagram.components[c]) {
            long& f = first_component[static_cast<size_t>(p.crossing)];
            if (f < 0)
                f = static_cast<long>(c);
            else
                root[find(c)] = find(static_cast<size_t>(f));
        }
    std::vector<long> piece_of_root(nc, -1);
    std::vector<int> renamed(diagram.sign.size(), -1);
    for (size_t c = 0; c < nc; c++) {
        if (diagram.components[c].empty()) {
            out.circles++;
            continue;
        }
        long& k = piece_of_root[find(c)];
        if (k < 0) {
            k = static_cast<long>(out.pieces.size());
            out.pieces.emplace_back();
        }
        GaussDiagram& piece = out.pieces[static_cast<size_t>(k)];
        piece.components.emplace_back();
        for (const Passage& p : diagram.components[c]) {
            int& r = renamed[static_cast<size_t>(p.crossing)];
            if (r < 0) {
                r = static_cast<int>(piece.sign.size());
                piece.sign.push_back(diagram.sign[static_cast<size_t>(p.crossing)]);
            }
            piece.components.back().push_back({r, p.over});
        }
    }
    return out;
}

HomflyPoly split_product(const HomflyPoly& a, const HomflyPoly& b) {
    HomflyPoly ab;
    for (const auto& [ea, ca] : a)
        for (const auto& [eb, cb] : b) {
            // the product's terms, each times δ's two terms -L M^-1 and -L^-1 M^-1
            for (int dl : {1, -1}) {
                const std::pair<int, int> e{ea.first + eb.first - 1, ea.second + eb.second + dl};
                BigInt v;
                fmpz_mul(v.get(), ca.get(), cb.get());
                auto it = ab.find(e);
                if (it == ab.end()) {
                    fmpz_neg(v.get(), v.get());
                    ab.emplace(e, std::move(v));
                } else {
                    fmpz_sub(it->second.get(), it->second.get(), v.get());
                    if (fmpz_is_zero(it->second.get())) ab.erase(it);
                }
            }
        }
    return ab;
}
