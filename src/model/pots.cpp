// pots.cpp — joining open filaments through end-point pots (the pot forms of `join` and the `pot`
// command reach it). Diagnostics go straight to standard output: they are a developer's trace, not console text.
#include "model/pots.h"

#include <cstdio>
#include <cstring>

#include "foundation/files.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "model/component_hues.h"
#include "model/graph.h"
#include "model/internal_knots.h"

namespace Pots {
std::map<std::string, Pot> pots;
Knot joined;
std::vector<Nodarium::Point> points;
bool verb = false;
bool checking = false;
const char* const stend[2] = {"end", "start"};
const char* const revered[2] = {"unchanged", "reversed"};
}  // namespace Pots

using namespace Pots;

namespace {

// the filament walked for the component's previous arc: a component of two filaments joins the same
// two pots twice, and its closing arc must take the other filament
std::string previous_arc;

// The reference stays valid while more pots are made, because inserting into a std::map does not
// move its elements.
Pot& make_pot(const std::string& name) {
    auto it = pots.find(name);
    if (it != pots.end()) return it->second;
    if (verb) printf("creating pot %s\n", name.c_str());
    Pot& pot = pots[name];
    pot.name = name;
    return pot;
}

// The pots must exist already: the brackets would create a missing one, but without its name. Each
// pot gets its own copy of the filament, so startPot and endPot have to be set before the call and
// later changes to the source do not reach the pots.
void add_to_pots(const Filament& f) {
    Pot& start = pots[f.startPot];
    start.filaments.push_back(f);
    start.isStart.push_back(true);
    Pot& end = pots[f.endPot];
    end.filaments.push_back(f);
    end.isStart.push_back(false);
}

bool pot_is_done(const std::string& name) {
    auto it = pots.find(name);
    // a pot already removed belongs to a finished cycle
    return it == pots.end() || it->second.done;
}

// the arcs of one component, from pot S round to S again; every pot holds two ends
void walk_component(int c) {
    // Copied, not referenced, as the walk needs it to the end. The choice follows text order, so
    // pot "10" comes before pot "2". Every pot still in the map is unvisited, because clearPots
    // has removed the others.
    const std::string S = pots.begin()->first;
    if (verb) printf("starting with pot %s\n", S.c_str());
    startComponent();
    int a = 1;
    std::string P = S;
    bool last = false;
    while (!last) {
        Pot& pot = pots[P];
        if (verb) printf("\n\nprocessing pot %s %d\n", P.c_str(), pot.done ? 1 : 0);
        // Set before the search for the next pot, so that an end lying in this same pot is not
        // taken for a way on. It also bounds the loop, as each further step needs a pot not yet
        // done.
        pot.done = true;
        if (verb) {
            printf("currentPot is %s %d\n", P.c_str(), 1);
            for (int j = 0; j < 2; j++) {
                const Filament& f = pot.filaments[j];
                printf("filament %d (%s) in pots %s and %s\n", j, f.name.c_str(), f.startPot.c_str(),
                       f.endPot.c_str());
            }
        }
        std::string next;
        // Takes the first end that leads to an unvisited pot. For filaments 0 to 1, 1 to 2 and 2
        // to 0 the walk goes from pot 0 to 1 and on to 2, where nothing unvisited is left, so the
        // last arc returns to pot 0.
        for (int j = 0; j < 2 && next.empty(); j++) {
            const Filament& f = pot.filaments[j];
            if (!pot_is_done(f.startPot)) {
                next = f.startPot;
                if (verb) printf("first not done %s\n", next.c_str());
            } else if (!pot_is_done(f.endPot)) {
                next = f.endPot;
                if (verb) printf("second not done %s\n", next.c_str());
            }
        }
        if (next.empty()) {
            next = S;
            last = true;
        }
        if (verb) printf("component %d, arc %d, moving from %s to %s, %d\n", c, a, P.c_str(), next.c_str(), 0);
        a++;
        // The pots fix the arc; which of their filaments is used, and in which direction, is
        // settled by addFilament.
        addFilament(P, next);
        P = next;
    }
    finishComponent();
}

// The walk; the earlier form writes no check files and reports its failures only on standard output.
bool walk_pots(bool old) {
    // Every pot is checked before any walking, because walk_component reads entries 0 and 1 of a
    // pot without looking at its size.
    for (const auto& [name, pot] : pots) {
        if (pot.filaments.size() != 2 || pot.isStart.size() != 2) {
            printf("bad sizes! %zu %zu  %s\n", pot.filaments.size(), pot.isStart.size(), name.c_str());
            for (size_t i = 0; i < pot.filaments.size(); i++)
                printf("%i: %s\n", static_cast<int>(i), pot.filaments[i].name.c_str());
            if (!old) complain("!bad sizes!!");
            return false;
        }
        if (verb) {
            printf("pot %s: ", name.c_str());
            for (int j = 0; j < 2; j++)
                printf("%s of %s  `%s'", stend[pot.isStart[j] ? 1 : 0], pot.filaments[j].name.c_str(), name.c_str());
            printf("\n");
        }
    }
    // Has to come before the walk, which empties the pots.
    if (!old) check_pots();

    int c = 0;
    while (!pots.empty()) {
        walk_component(c);
        // Removing the finished cycle makes the first pot left in the map belong to a new
        // component. Each walk marks at least its starting pot, so the map shrinks every time and
        // the loop ends.
        clearPots();
        if (verb) printPots();
        c++;
    }

    // The count covers all components together. The undo copy is taken just before the current
    // knot is overwritten, so a join that fails earlier adds no undo step.
    if (joined.numBeads() >= 4) {
        saveForUndo();
        return joined.copyToClassic();
    }
    if (old) return false;
    complain("!less than 4 beads");
    printf("*** less than 4 beads\n");
    return false;
}

// the grid join up to the walk: pots from the rounded ends, every filament in its two pots
bool grid_pots(Knot* k) {
    if (verb) printf("\n\n\n\n###############################\n\n%s %d filaments\n", k->name.c_str(), k->numFilaments());
    // Emptied before the first refusal, so that a failed grid join does not leave the pots of an
    // earlier one behind.
    pots.clear();
    if (k->numFilaments() < 2) return false;
    // Must come before the loop below, which files the filaments under the pot names that
    // createPots writes into them.
    if (!createPots(k)) return false;
    joined = Knot();
    for (const Filament& f : k->filaments) {
        if (f.closed) {
            complain("not expecting any closed components!");
            return false;
        }
        if (verb) printf("%s: %s %s\n", f.name.c_str(), f.startPot.c_str(), f.endPot.c_str());
        add_to_pots(f);
    }
    return true;
}

}  // namespace

void recolourJoined() {
    if (par_autocolour_upon_loading)
        autocolour_it();
    else
        set_component_colours(0);
}

// ---- names of the pots

std::string gridPotName(const double* location) {
    // Two ends meet when all three coordinates round to the same integers: (0.9, 2.1, 3) and (1.2,
    // 1.8, 3) both give "1:2:3". Closeness alone is not enough, as x values of 0.4 and 0.6 round
    // to 0 and 1 and land in different pots.
    char text[48];
    snprintf(text, sizeof text, "%d:%d:%d", round_to_long(location[0]), round_to_long(location[1]),
             round_to_long(location[2]));
    return text;
}

bool createPots(Knot* k) {
    for (size_t i = 0; i < k->filaments.size(); i++) {
        Filament& f = k->filaments[i];
        // Replaces the filament's own name in k itself. The names must differ, because addFilament
        // recognises a filament in two pots by its name.
        f.name = "c" + std::to_string(i);
        double p[3];
        f.startLocation(p);
        f.startPot = gridPotName(p);
        f.endLocation(p);
        f.endPot = gridPotName(p);
        // Stops at the first such filament; those before it have already been renamed and their
        // pots made.
        if (f.startPot == f.endPot) {
            complain("endpoints in same pot");
            printf("\n\n *** endpoints in same pot!\n");
            return false;
        }
        make_pot(f.startPot);
        make_pot(f.endPot);
    }
    if (verb) printPots();
    return true;
}

// ---- entry points

bool joinFilamentsGrid(Knot* k) { return grid_pots(k) && walk_pots(false); }

bool joinFilamentsGrid_old(Knot* k) { return grid_pots(k) && walk_pots(true); }

void joinFilaments(Knot* k) {
    verb = true;
    joinFilaments(0);
    // With no filaments the loop does not run, so there is no remainder by zero, and the walk ends
    // in its complaint about too few beads. With N = 1 the filament runs from pot 0 to pot 0,
    // which then holds both its ends and passes the two-end check.
    const size_t N = k->filaments.size();
    for (size_t i = 0; i < N; i++) {
        Filament& f = k->filaments[i];
        f.startPot = std::to_string(i);
        f.endPot = std::to_string((i + 1) % N);
        // Passes a copy, so both pot names must be set by now. With N = 3 the filaments run from 0
        // to 1, 1 to 2 and 2 to 0.
        joinFilaments(0, f);
    }
    doit();
}

bool joinFilaments(int mode) {
    if (mode == 0) {
        pots.clear();
        joined = Knot();
        return true;
    }
    if (mode == 2) return doit();
    return true;
}

bool joinFilaments(int, Filament f) {
    // Made first so that the pots get their names; add_to_pots relies on it.
    make_pot(f.startPot);
    make_pot(f.endPot);
    add_to_pots(f);
    return true;
}

// Adds to whatever the pots already hold, so several calls can build up one cycle. Two filaments
// given the same two names form a complete component of two arcs; a third would put three ends in
// each pot and the walk would refuse them.
void joinFilaments2(Knot* k, std::string startName, std::string endName) {
    verb = true;
    for (Filament& f : k->filaments) {
        f.startPot = startName;
        f.endPot = endName;
        joinFilaments(0, f);
    }
}

// ---- the pot command's steps

void potInit() {
    // Clears what earlier steps left, so it belongs before the first potAdd; potFinish then runs
    // the walk on everything added since.
    joinFilaments(0);
    verb = true;
    printf("potInit\n");
}

void potAdd(Knot* k, std::string a, std::string b) {
    printf("potAdd %s %s\n", a.c_str(), b.c_str());
    joinFilaments2(k, a, b);
}

bool potFinish() {
    printf("potFinish\n");
    return doit();
}

void potCopy() {
    printf("\n\n *** Varidi is checking the pots\n");
    // Just a request: the files are written by the next walk, so this has to precede potFinish.
    // joinFilamentsGrid_old does not act on it and leaves it set.
    checking = true;
}

// ---- the walk

bool doit() { return walk_pots(false); }

void startComponent() {
    points.clear();
    // A new component may start with either filament of its first pot, so the arc remembered from
    // the last one must not rule any out.
    previous_arc.clear();
}

void addFilament(const Filament& f, bool reversed) {
    if (verb) printf("adding filament %s %s\n", f.name.c_str(), revered[reversed ? 1 : 0]);
    if (f.edges.empty()) {
        // a single bead has no edges: its vertices are its end points
        for (const Vertex& v : f.vertices) points.push_back(v.location);
        return;
    }
    if (!reversed) {
        points.push_back(f.edges.front().start.location);
        for (const Edge& e : f.edges) points.push_back(e.end.location);
    } else {
        // For the edges A-B and B-C this appends C and B, and the line after the loop adds A, the
        // one point that is no edge's end.
        for (auto it = f.edges.rbegin(); it != f.edges.rend(); ++it) points.push_back(it->end.location);
        points.push_back(f.edges.front().start.location);
    }
}

void addFilament(const std::string& from, const std::string& to) {
    auto fi = pots.find(from), ti = pots.find(to);
    if (fi == pots.end() || ti == pots.end()) return;
    const Pot& a = fi->second;
    const Pot& b = ti->second;
    if (verb) {
        printf("\nbegin\n");
        for (size_t j = 0; j < a.filaments.size(); j++)
            printf("filament %s isStart %d\n", a.filaments[j].name.c_str(), a.isStart[j] ? 1 : 0);
        printf("\nend\n");
        for (size_t j = 0; j < b.filaments.size(); j++)
            printf("filament %s isStart %d\n", b.filaments[j].name.c_str(), b.isStart[j] ? 1 : 0);
        printf("\n");
    }
    // Looks for a filament of the first pot that the second pot also holds. When f and g both join
    // P and Q, the arc from P to Q takes f; on the way back f is skipped as the previous arc and g
    // is taken, where otherwise f would be walked twice.
    for (size_t j = 0; j < a.filaments.size() && j < 2; j++) {
        const std::string& name = a.filaments[j].name;
        if (name == previous_arc) continue;
        bool inTo = false;
        for (size_t i = 0; i < b.filaments.size() && i < 2; i++) inTo = inTo || b.filaments[i].name == name;
        if (!inTo) continue;
        previous_arc = name;
        // A filament that starts in the pot being left is walked forwards, one that ends there
        // backwards. All its points are appended, both ends included, so a joint contributes the
        // end points of both filaments.
        addFilament(a.filaments[j], !a.isStart[j]);
        return;
    }
}

void finishComponent() {
    // A closed component needs three points. A smaller one is dropped with a notice, and the walk
    // goes on with the remaining pots.
    if (points.size() < 3) {
        printf("\n\nnot enough points!!\n\n");
        return;
    }
    joined.filaments.push_back(Filament(points, true));
}

void clearPots() {
    if (verb) printf("%zu pots before\ndeleting: ", pots.size());
    for (auto it = pots.begin(); it != pots.end();) {
        if (it->second.done) {
            if (verb) printf("%s  ", it->first.c_str());
            // erase hands back the next element; the iterator to the removed one can no longer be
            // advanced.
            it = pots.erase(it);
        } else {
            ++it;
        }
    }
    if (verb) printf("\n%zu pots after\n", pots.size());
}

void printPots() {
    if (!verb) return;
    printf("%zu pots:\n", pots.size());
    for (const auto& [name, pot] : pots) printf("%s|%d   ", name.c_str(), pot.done ? 1 : 0);
    printf("\n");
}

void check_pots() {
    if (!checking || pots.empty()) return;
    // Cleared before the test for refused writing, so a refused attempt uses up the request as
    // well. With no pots the request stays set.
    checking = false;
    if (writing_refused("checking the pots")) return;
    FILE* txt = open_for_replacing("_tmp.txt", "w");
    FILE* nds = open_for_replacing("_tmp.nds", "w");
    if (txt) {
        // Each filament sits in the pots of both its ends, so its points are listed twice.
        for (const auto& [name, pot] : pots) {
            for (const Filament& f : pot.filaments) {
                if (f.edges.empty()) {
                    for (const Vertex& v : f.vertices)
                        fprintf(txt, "%f %f %f\n", v.location.x, v.location.y, v.location.z);
                    fprintf(txt, "\n");
                    continue;
                }
                // The starts give all the points but the last, which the lines after the loop add
                // along with the blank line that separates filaments.
                for (const Edge& e : f.edges) fprintf(txt, "%f %f %f\n", e.start.location.x, e.start.location.y, e.start.location.z);
                const Nodarium::Point& p = f.edges.back().end.location;
                fprintf(txt, "%f %f %f\n\n", p.x, p.y, p.z);
            }
        }
        close_file(txt);
    }
    if (nds) close_file(nds);
}
