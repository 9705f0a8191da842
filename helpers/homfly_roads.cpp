// homfly_roads.cpp — the choice of road per piece and its estimate.
//
// The estimates come from measured times (bench/homfly_costs.cpp): the sweep's per step of its plan
// (homfly_sweep.cpp), the Hecke algebra's some 3 · 10^7 basis terms times letters a second (past seven
// strands, the wide road's passes: homfly_wide_braid.cpp), the skein engine's from the crossings alone.
// They only need to be right within a few times: they choose between roads whose costs differ by orders
// of magnitude, and tell the user roughly how long to wait. The skein engine's is the least sure:
// diagrams that its bigon and loop removal simplifies (random ones) take milliseconds at any size here,
// braid-like ones double in time with every few crossings; so it is used only to leave it out where it
// is surely far slower than the narrow roads, and the two race otherwise.
#include "homfly_roads.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "homfly_wide_braid.h"

namespace {

constexpr double braid_rate = 3e7;

// the sweep's estimate is within some three times under on the braid-like plans that keep all their
// tangles, and over, up to twenty times, on those that keep few (homfly_sweep.cpp); so the narrow
// roads race the skein engine once theirs might pass race_seconds,
// unless the skein engine's is more than skein_margin times theirs: that one may be far too high (random
// diagrams), but on the braid-like diagrams that are its slowest it is at most some thirty times too low
constexpr double narrow_unsure = 10;
constexpr double skein_margin = 100;

std::string duration_text(double s) {
    char t[40];
    if (s < 0.01)
        snprintf(t, sizeof t, "under 0.01 s");
    else if (s < 1)
        snprintf(t, sizeof t, "about %.2f s", s);
    else if (s < 120)
        snprintf(t, sizeof t, "about %.0f s", s);
    else if (s < 7200)
        snprintf(t, sizeof t, "about %.0f min", s / 60);
    else
        snprintf(t, sizeof t, "about %.0f h", s / 3600);
    return t;
}

}  // namespace

double sweep_seconds(const SweepPlan& plan) { return plan.work; }

double braid_seconds(const BraidWord& word) {
    if (word.strands > widest_braid) return wide_braid_seconds(word);
    double terms = 1;
    for (int f = 2; f <= word.strands; f++) terms *= f;
    return terms * static_cast<double>(word.letters.size()) / braid_rate;
}

// doubling every eight crossings from 4 ms at 24, as on the torus knots T(p, p + 1) and the program's
// drawings of closed braids; random diagrams of up to 80 crossings take a few milliseconds instead
double skein_estimate(const GaussDiagram& diagram) {
    return 4e-3 * std::exp2((static_cast<double>(diagram.sign.size()) - 24) / 8);
}

namespace {

// the roads for a diagram as it is; skein tells whether a piece goes to the skein engine. Without the
// wider search, sweeps are planned by the greedy rules alone (a plan of little work gets no more anyway);
// braids_only takes a closed braid's road without a sweep's plan to weigh it against (the quick weighing
// of the simplifier's diagrams, where the sweep plans would cost more than the rest)
RoadPlan plan_of(const GaussDiagram& diagram, bool& skein, bool wider = true, bool braids_only = false) {
    RoadPlan r;
    r.sound = sound_diagram(diagram);
    if (!r.sound) return r;
    r.split = pieces_of(diagram);
    const size_t n = r.split.pieces.size();
    r.road.assign(n, Road::skein);
    r.words.resize(n);
    r.plans.resize(n);
    int strands = 0, width = 0;
    bool swept = false;
    skein = false;
    for (size_t k = 0; k < n; k++) {
        const GaussDiagram& piece = r.split.pieces[k];
        BraidWord& word = r.words[k];
        SweepPlan& plan = r.plans[k];
        std::vector<int> crossing_of;
        const bool braid = as_closed_braid(piece, word, crossing_of) && word.strands <= widest_wide_braid;
        const double braid_s = braid ? braid_seconds(word) : 0;
        // a wide closed braid of few letters may sweep in a narrow cut, far quicker than its n! terms; the
        // sweep's estimate is the less sure, so it is taken only when well under the braid's
        bool swept_piece = false;
        if (!braid || (!braids_only && word.strands > widest_braid && braid_s > simplify_seconds)) {
            // against a braid, the greedy plan alone: the wider search would cost more than it saves
            const bool planned = wider && !braid ? sweep_plan(piece, plan) : sweep_plan(piece, plan, 400, 1e300);
            swept_piece = planned && plan.width <= widest_cut &&
                          (!braid || sweep_seconds(plan) * narrow_unsure < braid_s);
        }
        if (braid && !swept_piece) {
            r.road[k] = Road::braid;
            strands = std::max(strands, word.strands);
            r.seconds += braid_s;
        } else if (swept_piece) {
            r.road[k] = Road::sweep;
            swept = true;
            width = std::max(width, plan.width);
            r.seconds += sweep_seconds(plan);
        } else {
            skein = true;
        }
    }
    r.race = r.seconds * narrow_unsure > race_seconds && skein_estimate(diagram) < skein_margin * r.seconds;
    std::string narrow;
    if (strands) narrow = "closed braid, " + std::to_string(strands) + " strands";
    if (swept) narrow += std::string(narrow.empty() ? "" : "; ") + "cut width " + std::to_string(width);
    std::string line = narrow.empty() ? "" : "narrow road (" + narrow + ", " + duration_text(r.seconds) + ")";
    if (skein || r.race) line += std::string(line.empty() ? "" : " and ") + "skein road";
    if (r.race) line += ", the first to finish";
    if (line.empty()) line = "no crossings";
    r.line = line;
    return r;
}

}  // namespace

// A plan that will not take a moment (but for closed braids that will not take long) is planned again
// for the simplified diagram, and the quicker one taken. A piece for the skein engine makes a plan the
// slower (its estimate is the least sure), and of two plans with one, the one of fewer crossings is
// taken. The greedy plan comes first: the wider search, which takes a third of a second on a random
// polygon of 50 beads, is spent only on the diagram that is kept.
RoadPlan plan_roads(const GaussDiagram& diagram, bool simplify) {
    const std::string crossings = std::to_string(diagram.sign.size()) + " crossings, ";
    bool skein = false;
    RoadPlan r = plan_of(diagram, skein, !simplify);
    // closed braids keep their road unless it is slow: it is what the program's drawings of closed
    // braids are made for, and its cost is foretold exactly
    const bool braids = r.sound && std::all_of(r.road.begin(), r.road.end(), [](Road k) { return k == Road::braid; });
    if (r.sound && simplify && (skein || (r.seconds > simplify_seconds && (!braids || r.race)))) {
        // the simplified diagrams weighed by their plans' time, a piece for the skein engine by its estimate
        GaussDiagram simple = simplified_diagram(diagram, [](const GaussDiagram& d) {
            bool to_skein = false;
            const RoadPlan p = plan_of(d, to_skein, false, true);
            return p.seconds + (to_skein ? skein_estimate(d) : 0);
        });
        bool simple_skein = true;
        RoadPlan s;
        if (simple.sign.size() < diagram.sign.size()) s = plan_of(simple, simple_skein);
        // a simplified plan that will not take longer than the whole search is the quicker; any other is
        // weighed against it
        if (simple_skein || s.seconds > whole_search_seconds) r = plan_of(diagram, skein);
        if (s.sound && (simple_skein ? skein : skein || s.seconds < r.seconds)) {
            s.simplified = true;
            s.simple = std::move(simple);
            s.line = crossings + "simplified to " + std::to_string(s.simple.sign.size()) + ", " + s.line;
            return s;
        }
    }
    r.line = crossings + r.line;
    return r;
}

bool roads_polynomial(const GaussDiagram& diagram, const RoadPlan& r, HomflyPoly& poly, std::string& why) {
    if (!r.sound) return homfly_polynomial(diagram, poly, why);
    poly = unlink_polynomial(r.split.circles);  // the circles apart; each piece then adds its δ
    bool first = true;
    for (size_t k = 0; k < r.split.pieces.size(); k++) {
        HomflyPoly p;
        if (r.road[k] == Road::braid)
            p = closed_braid_polynomial(r.words[k]);
        else if (r.road[k] == Road::sweep)
            p = sweep_polynomial(r.split.pieces[k], r.plans[k]);
        else if (!homfly_polynomial(r.split.pieces[k], p, why))
            return false;
        if (first && r.split.circles == 0)
            poly = std::move(p);
        else
            poly = split_product(poly, p);
        first = false;
    }
    return true;
}

bool homfly_by_roads(const GaussDiagram& diagram, HomflyPoly& poly, std::string& why,
                     const std::function<void(const std::string&)>& announce) {
    const RoadPlan r = plan_roads(diagram);
    if (r.sound) announce(r.line);
    return roads_polynomial(diagram, r, poly, why);
}
