// homfly_simplify.cpp — simplifying a diagram by rerouting its overstrands and understrands.
//
// An overstrand is a maximal run of over passages along a component, between two under passages: the
// strand passes over everything it meets, so it may be lifted, redrawn anywhere above the rest and put
// down again without changing the link. Redrawn along a shortest path between its ends through the
// faces of the diagram without it, it crosses as few edges as it can. That path is found on the diagram
// itself: its faces are the nodes, crossing one of the overstrand's own edges costs nothing (those edges
// are gone once it is lifted, and the faces on either side are one) and crossing any other edge costs
// one new crossing. When the path crosses fewer edges than the run has passages, the run's crossings are
// dropped and the path's put in their place, the rerouted strand over, one under passage on each edge
// crossed. A run that passes over its own end crossings takes them with it: the strand then ends where
// they were, and every face around that point is beside it, which the free crossing of the run's edges
// there gives. Understrands are the same seen from below: the mirror's overstrands. A curl is taken out; a
// component without under (or over) passages lies above (or below) all else and is lifted off as a
// circle apart. Reidemeister II bigons are overstrands of two crossings whose path crosses nothing.
// The moves are greedy and stop at a local minimum, which depends on the order they are taken in: the
// simplification follows three rules (the rerouting, over or under, that saves the most; the first
// overstrand that saves any, then understrands; the first understrand, then overstrands) and keeps the
// diagram with the fewest crossings. The set of rules is its own mirror image, so a diagram and its
// mirror image reach the same number of crossings; any one rule alone sent some diagrams, or their
// mirrors, to a minimum with a strand more and a road many times slower. The rules cost a few
// milliseconds each on hundreds of crossings. Where the roads' time is known (homfly_simplify.h), orders
// drawn at random follow: each move is drawn from all that save crossings, over and under alike, in the
// order of their starts along the components, so a mirror image draws the mirror moves.
//
// Each connected piece is simplified on its own (the pieces of a split diagram are drawn apart, so a
// face of one tells nothing about where the other lies), and a piece a move splits is split further.
#include "homfly_simplify.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

#include "homfly_braid.h"
#include "homfly_map.h"

using namespace homfly_map;

namespace {

// the diagram seen from below: every crossing changed, so every sign turned
GaussDiagram mirrored(GaussDiagram d) {
    for (auto& comp : d.components)
        for (Passage& p : comp) p.over = !p.over;
    for (int& s : d.sign) s = -s;
    return d;
}

// the diagram without the marked crossings, the rest renumbered in order
GaussDiagram without(const GaussDiagram& d, const std::vector<char>& drop) {
    std::vector<int> id(d.sign.size(), -1);
    GaussDiagram out;
    for (size_t x = 0; x < d.sign.size(); x++)
        if (!drop[x]) {
            id[x] = static_cast<int>(out.sign.size());
            out.sign.push_back(d.sign[x]);
        }
    for (const auto& comp : d.components) {
        out.components.emplace_back();
        for (const Passage& p : comp)
            if (!drop[static_cast<size_t>(p.crossing)]) out.components.back().push_back({id[static_cast<size_t>(p.crossing)], p.over});
    }
    return out;
}

// the crossings of components that pass only over, or only under, the others dropped (such a
// component crosses no component of its own kind, and none itself); false when there are none
bool lifted_off(GaussDiagram& d) {
    std::vector<char> drop(d.sign.size(), 0);
    bool any = false;
    for (const auto& comp : d.components) {
        if (comp.empty()) continue;
        size_t overs = 0;
        for (const Passage& p : comp) overs += p.over;
        if (overs != 0 && overs != comp.size()) continue;
        for (const Passage& p : comp) drop[static_cast<size_t>(p.crossing)] = 1;
        any = true;
    }
    if (any) d = without(d, drop);
    return any;
}

// the shortest reroutings of one connected planar diagram's overstrands
class Rerouter {
public:
    explicit Rerouter(GaussDiagram diagram) : d_(std::move(diagram)) {
        const GaussDiagram& d = d_;
        planar_ = map_of(d, m_);
        if (!planar_) return;
        int edges = 0;
        for (const auto& comp : d.components) {
            base_.push_back(edges);
            edges += static_cast<int>(comp.size());
        }
        around_.resize(static_cast<size_t>(m_.faces));
        for (int e = 0; e < static_cast<int>(m_.tail.size()); e++) {
            const int l = m_.left_of(e), r = m_.right_of(e);
            if (l == r) continue;  // crossing it leads nowhere
            around_[static_cast<size_t>(l)].push_back(e);
            around_[static_cast<size_t>(r)].push_back(e);
        }
        dist_.assign(static_cast<size_t>(m_.faces), 0);
        reached_.assign(static_cast<size_t>(m_.faces), 0);
        target_.assign(static_cast<size_t>(m_.faces), 0);
        by_edge_.assign(static_cast<size_t>(m_.faces), -1);
        from_.assign(static_cast<size_t>(m_.faces), -1);
        own_.assign(m_.tail.size(), 0);
        in_run_.assign(d.sign.size(), 0);
    }

    bool planar() const { return planar_; }

    // the overstrand whose shortest path saves the most crossings, the first in the order of components
    // and passages among equals (with first_saving, the first that saves any): its saving, component and
    // start (0 and none when no path is shorter)
    struct Best {
        int saving = 0, component = -1, start = -1, run = 0;
    };
    Best best(bool first_saving = false) {
        Best b;
        each_run([&](int c, int start, int run) {
            if (run <= b.saving) return false;  // it cannot save more than it has
            const int saving = rerouted(c, start, run, nullptr);
            if (saving > b.saving) b = {saving, c, start, run};
            return first_saving && b.saving > 0;
        });
        return b;
    }

    // every overstrand whose shortest path saves crossings, in the order of components and passages
    std::vector<Best> all_saving() {
        std::vector<Best> found;
        each_run([&](int c, int start, int run) {
            const int saving = rerouted(c, start, run, nullptr);
            if (saving > 0) found.push_back({saving, c, start, run});
            return false;
        });
        return found;
    }

    // the diagram with that overstrand rerouted
    GaussDiagram rerouted(const Best& b) {
        GaussDiagram out;
        rerouted(b.component, b.start, b.run, &out);
        return out;
    }

private:
    // each overstrand of some passages as (component, the under passage it follows, its passages), in the
    // order of components and passages, until visit answers true
    template <class Visit>
    void each_run(Visit visit) {
        if (!planar_) return;
        for (size_t c = 0; c < d_.components.size(); c++) {
            const auto& comp = d_.components[c];
            const int len = static_cast<int>(comp.size());
            std::vector<int> unders;
            for (int i = 0; i < len; i++)
                if (!comp[static_cast<size_t>(i)].over) unders.push_back(i);
            if (unders.empty() || static_cast<int>(unders.size()) == len) continue;  // lifted off before
            for (size_t k = 0; k < unders.size(); k++) {
                const int start = unders[k];
                const int end = unders[(k + 1) % unders.size()];
                const int run = start == end ? len - 1 : (end - start - 1 + len) % len;
                if (run > 0 && visit(static_cast<int>(c), start, run)) return;
            }
        }
    }

    // the crossings saved by redrawing the run of `run` over passages after under passage `start` of
    // component c along a path through fewer edges between its ends, 0 when there is none (a component's
    // only under passage begins and ends its run); out, if given, hears the redrawn diagram
    int rerouted(int c, int start, int run, GaussDiagram* out) {
        const auto& comp = d_.components[static_cast<size_t>(c)];
        const int len = static_cast<int>(comp.size());
        const auto at = [&](int i) { return comp[static_cast<size_t>((i % len + len) % len)]; };
        stamp_++;
        for (int k = 1; k <= run; k++) in_run_[static_cast<size_t>(at(start + k).crossing)] = stamp_;
        const auto edge = [&](int i) { return base_[static_cast<size_t>(c)] + (i % len + len) % len; };
        for (int k = 0; k <= run; k++) own_[static_cast<size_t>(edge(start + k))] = stamp_;
        const int first = edge(start), last = edge(start + run);
        // 0-1 breadth-first search from the faces beside the first edge to those beside the last, paths
        // as long as the run given up
        std::deque<int> queue;
        for (int f : {m_.left_of(first), m_.right_of(first)}) {
            if (reached_[static_cast<size_t>(f)] == stamp_) continue;
            reached_[static_cast<size_t>(f)] = stamp_;
            dist_[static_cast<size_t>(f)] = 0;
            by_edge_[static_cast<size_t>(f)] = -1;
            queue.push_back(f);
        }
        target_[static_cast<size_t>(m_.left_of(last))] = stamp_;
        target_[static_cast<size_t>(m_.right_of(last))] = stamp_;
        int found = -1;
        while (!queue.empty()) {
            const int f = queue.front();
            queue.pop_front();
            if (target_[static_cast<size_t>(f)] == stamp_) {
                found = f;
                break;
            }
            for (int e : around_[static_cast<size_t>(f)]) {
                const int g = m_.left_of(e) == f ? m_.right_of(e) : m_.left_of(e);
                const int w = own_[static_cast<size_t>(e)] == stamp_ ? 0 : 1;
                const int nd = dist_[static_cast<size_t>(f)] + w;
                if (nd >= run) continue;
                if (reached_[static_cast<size_t>(g)] == stamp_ && dist_[static_cast<size_t>(g)] <= nd) continue;
                reached_[static_cast<size_t>(g)] = stamp_;
                dist_[static_cast<size_t>(g)] = nd;
                by_edge_[static_cast<size_t>(g)] = e;
                from_[static_cast<size_t>(g)] = f;
                if (w == 0)
                    queue.push_front(g);
                else
                    queue.push_back(g);
            }
        }
        if (found < 0) return 0;
        // the edges the path crosses, in order, and the sign of each new crossing: the rerouted strand
        // over, crossing an edge from its left face to its right is positive (over direction × under
        // direction points up)
        std::vector<std::pair<int, int>> crossed;
        for (int f = found; by_edge_[static_cast<size_t>(f)] >= 0; f = from_[static_cast<size_t>(f)]) {
            const int e = by_edge_[static_cast<size_t>(f)];
            if (own_[static_cast<size_t>(e)] == stamp_) continue;
            crossed.emplace_back(e, from_[static_cast<size_t>(f)] == m_.left_of(e) ? 1 : -1);
        }
        // a lone under passage left alone would be no diagram's (and is none: a closed curve meets
        // another an even number of times)
        if (run == len - 1 && crossed.empty() && in_run_[static_cast<size_t>(at(start).crossing)] != stamp_) return 0;
        std::vector<int> put(m_.tail.size(), -1);  // edge → the new crossing on it
        const int kept = static_cast<int>(d_.sign.size()) - run;
        for (size_t k = 0; k < crossed.size(); k++) {
            const size_t e = static_cast<size_t>(crossed[crossed.size() - 1 - k].first);
            if (put[e] >= 0) return 0;  // a shortest path crosses no edge twice
            put[e] = kept + static_cast<int>(k);
        }
        const int saving = run - static_cast<int>(crossed.size());
        if (!out) return saving;
        std::vector<int> id(d_.sign.size(), -1);
        *out = GaussDiagram{};
        for (size_t x = 0; x < d_.sign.size(); x++)
            if (in_run_[x] != stamp_) {
                id[x] = static_cast<int>(out->sign.size());
                out->sign.push_back(d_.sign[x]);
            }
        for (size_t k = crossed.size(); k-- > 0;) out->sign.push_back(crossed[k].second);
        int e = 0;
        for (size_t cc = 0; cc < d_.components.size(); cc++) {
            out->components.emplace_back();
            auto& to = out->components.back();
            const auto& from = d_.components[cc];
            for (size_t i = 0; i < from.size(); i++, e++) {
                const Passage& p = from[i];
                if (in_run_[static_cast<size_t>(p.crossing)] != stamp_) to.push_back({id[static_cast<size_t>(p.crossing)], p.over});
                if (put[static_cast<size_t>(e)] >= 0) to.push_back({put[static_cast<size_t>(e)], false});
                if (static_cast<int>(cc) == c && static_cast<int>(i) == (start % len + len) % len)
                    for (size_t k = 0; k < crossed.size(); k++) to.push_back({kept + static_cast<int>(k), true});
            }
        }
        return saving;
    }

    const GaussDiagram d_;
    Map m_;
    bool planar_ = false;
    std::vector<int> base_;                    // the first edge of each component
    std::vector<std::vector<int>> around_;     // face → the edges between it and another face
    std::vector<int> dist_, reached_, target_, by_edge_, from_, own_, in_run_;
    int stamp_ = 0;
};


// the order in which the moves are taken
enum class MoveRule { most_saving, overstrands_first, understrands_first, drawn_at_random };

// the draws of drawn_at_random: a fixed sequence for each order, so that a diagram always simplifies alike
class Draws {
public:
    explicit Draws(std::uint64_t order) : state_(order * 0x9e3779b97f4a7c15ULL + 1) {}
    size_t below(size_t n) {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<size_t>((state_ >> 33) % n);
    }

private:
    std::uint64_t state_;
};

// the diagram simplified, its pieces' moves taken by the one rule; the pieces are sound planar diagrams
GaussDiagram simplified_by(const DiagramPieces& split, MoveRule rule, std::uint64_t order = 0) {
    Draws draws(order);
    int circles = split.circles;
    std::vector<GaussDiagram> todo = split.pieces, done;
    // a piece that a move splits, or that loses components, is split again and its pieces go on
    const auto resplit = [&](const GaussDiagram& d) {
        DiagramPieces s = pieces_of(d);
        circles += s.circles;
        for (GaussDiagram& p : s.pieces) todo.push_back(std::move(p));
    };
    while (!todo.empty()) {
        GaussDiagram p = std::move(todo.back());
        todo.pop_back();
        const size_t components = p.components.size();
        p = without_curls(p);  // drops the components it leaves without passages
        circles += static_cast<int>(components - p.components.size());
        if (p.sign.empty()) continue;
        if (lifted_off(p) || pieces_of(p).pieces.size() > 1) {
            resplit(p);
            continue;
        }
        // an understrand is the mirror's overstrand
        Rerouter above(p), below(mirrored(p));
        bool take_under = false;
        Rerouter::Best over, under;
        if (rule == MoveRule::drawn_at_random) {
            // any saving move, over or under, drawn from the order of their starts along the components:
            // an understrand starts where an overstrand cannot (after an over passage), so the mirror
            // image draws the mirror move
            std::vector<Rerouter::Best> overs = above.all_saving(), unders = below.all_saving();
            if (!overs.empty() || !unders.empty()) {
                const auto starts = [](const Rerouter::Best& b) { return std::pair{b.component, b.start}; };
                std::vector<std::pair<Rerouter::Best, bool>> moves;
                for (const Rerouter::Best& b : overs) moves.emplace_back(b, false);
                for (const Rerouter::Best& b : unders) moves.emplace_back(b, true);
                std::sort(moves.begin(), moves.end(), [&](const auto& a, const auto& b) { return starts(a.first) < starts(b.first); });
                const auto& [move, under_move] = moves[draws.below(moves.size())];
                (under_move ? under : over) = move;
                take_under = under_move;
            }
        } else if (rule == MoveRule::most_saving) {
            // the first along the components among equals, over before under
            over = above.best();
            under = below.best();
            take_under = under.saving > over.saving ||
                         (under.saving == over.saving && std::pair{under.component, under.start} < std::pair{over.component, over.start});
        } else if (rule == MoveRule::overstrands_first) {
            over = above.best(true);
            if (over.saving == 0) under = below.best(true);
            take_under = over.saving == 0;
        } else {
            under = below.best(true);
            if (under.saving == 0) over = above.best(true);
            take_under = under.saving > 0;
        }
        if (!take_under && over.saving > 0) {
            resplit(above.rerouted(over));
            continue;
        }
        if (take_under && under.saving > 0) {
            resplit(mirrored(below.rerouted(under)));
            continue;
        }
        done.push_back(std::move(p));
    }
    GaussDiagram out;
    for (const GaussDiagram& p : done) {
        const int offset = static_cast<int>(out.sign.size());
        out.sign.insert(out.sign.end(), p.sign.begin(), p.sign.end());
        for (const auto& comp : p.components) {
            out.components.emplace_back();
            for (const Passage& q : comp) out.components.back().push_back({q.crossing + offset, q.over});
        }
    }
    out.components.resize(out.components.size() + static_cast<size_t>(circles));
    return out;
}

}  // namespace

namespace {

// the diagram's pieces, when each is a planar diagram the moves can work on
bool simplifiable(const GaussDiagram& diagram, DiagramPieces& split) {
    if (!sound_diagram(diagram)) return false;
    split = pieces_of(diagram);
    for (const GaussDiagram& piece : split.pieces) {
        const GaussDiagram d = without_curls(piece);
        Map m;
        if (!d.sign.empty() && !map_of(d, m)) return false;
    }
    return true;
}

constexpr MoveRule fixed_rules[] = {MoveRule::most_saving, MoveRule::overstrands_first, MoveRule::understrands_first};

// the seconds one order of moves takes on a diagram of n crossings, measured on the program's drawings
// and random polygons of 200 to 350 crossings (each move weighs every strand by a search of the faces)
double order_seconds(size_t n) { return 3.5e-10 * static_cast<double>(n) * static_cast<double>(n) * static_cast<double>(n); }

}  // namespace

GaussDiagram simplified_diagram(const GaussDiagram& diagram) {
    DiagramPieces split;
    if (!simplifiable(diagram, split)) return diagram;
    // the fewest crossings; among equals the first rule's
    GaussDiagram fewest;
    bool any = false;
    for (MoveRule rule : fixed_rules) {
        GaussDiagram d = simplified_by(split, rule);
        if (!any || d.sign.size() < fewest.sign.size()) fewest = std::move(d);
        any = true;
    }
    return fewest;
}

GaussDiagram simplified_diagram(const GaussDiagram& diagram, const std::function<double(const GaussDiagram&)>& seconds) {
    DiagramPieces split;
    if (!simplifiable(diagram, split)) return diagram;
    GaussDiagram quickest;
    double least = 0, spent = 0;
    const double each = order_seconds(diagram.sign.size());
    // the least time; among equals the fewer crossings, then the earlier order. Many orders reach the same
    // diagram, which is weighed once (planning a wide braid's road takes milliseconds)
    std::set<std::vector<int>> weighed;
    const auto weigh = [&](GaussDiagram d) {
        spent += each;
        std::vector<int> code = d.sign;
        for (const auto& comp : d.components) {
            code.push_back(-2);
            for (const Passage& p : comp) code.push_back(p.over ? p.crossing : ~p.crossing);
        }
        if (!weighed.insert(std::move(code)).second) return;
        const double s = seconds(d);
        if (weighed.size() == 1 || s < least || (s == least && d.sign.size() < quickest.sign.size())) {
            least = s;
            quickest = std::move(d);
        }
    };
    for (MoveRule rule : fixed_rules) weigh(simplified_by(split, rule));
    for (std::uint64_t order = 1; order <= most_drawn_orders && spent * order_share < least; order++)
        weigh(simplified_by(split, MoveRule::drawn_at_random, order));
    return quickest;
}
