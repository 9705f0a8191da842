// celtic_diagram.cpp — strand tracing and diagram completion, bulk editing, the copy to the bead arrays
// and the tiling transforms.
#include "workbench/celtic_diagram.h"

#include <cmath>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/strings.h"
#include "foundation/vectors.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "model/components.h"
#include "model/knot_metadata.h"

// Traces strands over the Celtic cells, turns them into an alternating diagram and copies that
// into the bead arrays; it also edits cells in bulk and transforms the tiling. A position is a
// cell plus a number from 0 to 3, held in current_cell and current_tert. find_new_knot_path starts
// a strand and repeated add_knot_path_segment calls extend it until it closes, while celtic_xing
// pairs the points whose segments cross. Crossing signs are assigned once the strands are closed,
// and the copy lifts or lowers the crossing beads by those signs. The tracing state is global, so
// one trace runs at a time.
CelticCell* current_cell = nullptr;
int current_tert = 0;
CelticCell* previous_cell = nullptr;
int previous_tert = -1;
int accumulated_turning_angle = 0;
int bad_path = 0;
int crossing_kounter = 0, nugatory_kounter = 0;
int initial_parity = 1;
int draw_nugatory = 0;
int celtic_verbose = 1;
int smallest_component = 1000000;
int auto_complete_knot_diagram = 1;
// Indexed by the same numbers as the direction constants NW to S below; the two orders must agree.
const char* const dir_name[6] = {"NW", "SE", "N", "E", "W", "S"};
// Gives the opposite direction: 0 and 1 swap, as do 2 and 5, and 3 and 4.
const int neg_dir[6] = {1, 0, 5, 4, 3, 2};

int celtic_copy_actions = 3;
int no_nugatories = 0;
int minimum_component_points = 0;
int active_test_debug = 0, active_test_count = 0;

namespace {
// The value none lies outside 0 to 5 and marks a strand that has no previous position yet.
constexpr int NW = 0, SE = 1, N = 2, E = 3, W = 4, S = 5, none = 1022;
constexpr int X = 99;  // an impossible pair
// turning angles by the direction back to the previous position (row) and the move (column)
constexpr int turn_table[6][6] = {
    {X, 0, X, 1, X, -1}, {0, X, -1, X, 1, X}, {X, 1, X, 2, -2, 0},
    {-1, X, -2, X, 0, 2}, {X, -1, 2, 0, X, -2}, {1, X, 0, -2, 2, X},
};

// Brings negative numbers into 0 to 3 as well: for -1 the remainder is -1, adding 4 gives 3, and
// the result is 3.
int m4(int k) { return ((k % 4) + 4) % 4; }

KnotPathPoint* next_cyclic(const KnotPath* path, const KnotPathPoint* p) { return p->next ? p->next : path->first; }

// Marking the path closed makes later segment calls refuse it, and bad_path tells the caller that
// it did not end properly.
void close_bad_path() {
    bad_path = 1;
    if (last_path) last_path->closed = 1;
}
}  // namespace

// Angles count in eighths of a full turn. With the previous position to the W, a move E is
// straight and gives 0, while a move N gives 2. A pair marked X fails and leaves the angle unset.
int check_turning_angle(int move, int came_from, int* angle) {
    if (came_from == none) {
        *angle = 0;
        return 1;
    }
    if (move < 0 || move > 5 || came_from < 0 || came_from > 5 || turn_table[came_from][move] == X) return 0;
    *angle = turn_table[came_from][move];
    return 1;
}

int bad_turn() { return 0; }

// Called before the new point is added, so the last point of the path is the one the crossing
// segment leaves from. The first strand over a side leaves that point in the slots of both cells;
// the second finds it there and the two become partners. The two slots must hold the same pointer
// on entry.
int celtic_xing(CelticCell* a, int side_a, CelticCell* b, int side_b) {
    if (a->xing[side_a] != b->xing[side_b]) {
        output_it("celtic_xing(): inconsistent information.\n");
        return 0;
    }
    KnotPathPoint* here = last_path ? last_path->last : nullptr;
    KnotPathPoint* q = a->xing[side_a];
    if (!q) {
        a->xing[side_a] = b->xing[side_b] = here;
    } else if (here) {
        here->partner = q;
        q->partner = here;
    }
    return 1;
}

int find_new_knot_path(int talk) {
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        for (int t = 3; t >= 0; t--) {
            // A position counts as free until a segment has left it or reached it, so repeated
            // calls find the strands one after another until no active cell has a free position.
            if (c->visits[t]) continue;
            current_cell = c;
            current_tert = t;
            // With no previous cell, the first segment has no incoming direction and its turn is
            // taken as 0.
            previous_cell = nullptr;
            previous_tert = -1;
            accumulated_turning_angle = 0;
            new_knot_path();
            add_point_to_path(c->tert_centre[t], c->index, t, c->normal);
            bad_path = 0;
            if (talk) {
                char line[120];
                snprintf(line, sizeof line, "New path started at (%f, %f).\n", c->tert_centre[t][0],
                         c->tert_centre[t][1]);
                output_it(line);
            }
            return 1;
        }
    }
    if (talk) output_it("Can't find any new paths.\n");
    return 0;
}

// Makes one move: it works out where the strand came from, rules out moves, takes the first one
// left and updates the path. It returns 1 for the closing move as well; the call after that
// returns 0 because the path is closed.
int add_knot_path_segment() {
    if (!current_cell) {
        complain("!no current_cell");
        return 0;
    }
    if (!last_path) {
        output_it("No current path.\n");
        return 0;
    }
    if (last_path->closed) {
        if (celtic_verbose) output_it("Current path is complete.\n");
        return 0;
    }
    CelticCell* C = current_cell;
    const int t = current_tert;
    // A lies across side t - 1 and B across side t. The identification of a side gives the number
    // of the neighbour's side glued to it, so positions in A and B are expressed through iden.
    const int tm = m4(t - 1), tp = m4(t + 1);
    CelticCell* A = C->nbr[tm];
    CelticCell* B = C->nbr[t];
    CelticCell* P = previous_cell;
    const int p = previous_tert;
    // Recovers the direction back to the previous position. Position iden + 1 across side t - 1 is
    // NW and position iden is W; across side t, iden is SE and iden + 1 is S; inside the same
    // cell, t - 1 is N and t + 1 is E.
    int came_from = none;
    if (P) {
        if (P == A) {
            if (p == m4(C->iden[tm] + 1)) came_from = NW;
            else if (p == C->iden[tm]) came_from = W;
            else {
                complain("!Impossible situation A.");
                return 0;
            }
        } else if (P == B) {
            if (p == C->iden[t]) came_from = SE;
            else if (p == m4(C->iden[t] + 1)) came_from = S;
            else {
                complain("!Impossible situation B.");
                return 0;
            }
        } else if (P == C) {
            if (p == tm) came_from = N;
            else if (p == tp) came_from = E;
            else {
                complain("!Impossible situation C.");
                return 0;
            }
        }
    }
    bool allowed[6] = {true, true, true, true, true, true};
    // A strand may not return into the cell it has just left. Arriving over a diagonal also rules
    // out the sharp turn that turn_table marks as impossible, such as N after coming from NW.
    if (P && A == P) {
        allowed[NW] = allowed[W] = false;
        if (p == m4(C->iden[tm] + 1)) allowed[N] = false;
    }
    if (P && B == P) {
        allowed[SE] = allowed[S] = false;
        if (p == C->iden[t]) allowed[E] = false;
    }
    // A missing or inactive neighbour, or a primary break recorded on either side of the edge,
    // stops moves into that neighbour. The strand can still turn within its own cell, by N at side
    // t - 1 or by E at side t.
    if (!A || !A->active || A->pbreak[m4(C->iden[tm])] || C->pbreak[tm]) allowed[NW] = allowed[W] = false;
    if (!B || !B->active || B->pbreak[m4(C->iden[t])] || C->pbreak[t]) allowed[SE] = allowed[S] = false;
    // A secondary break does the reverse: it stops the diagonal and the turn inside the cell,
    // leaving W or S to run on into the neighbour.
    if (C->sbreak[tm]) allowed[N] = allowed[NW] = false;
    if (C->sbreak[t]) allowed[E] = allowed[SE] = false;
    // Moves spent by an earlier passage through this position are not offered again.
    for (int m = 0; m < 6; m++)
        if (C->used[t][m]) allowed[m] = false;
    if (P == C) {
        if (p == tm) allowed[NW] = allowed[N] = false;
        if (p == tp) allowed[SE] = allowed[E] = false;
    }
    // The order of the constants is the order of preference: the crossing diagonals NW and SE come
    // first, so a strand bends only where they are ruled out.
    int move = -1;
    for (int m = 0; m < 6 && move < 0; m++)
        if (allowed[m]) move = m;
    if (move < 0) {
        output_it("\n\n");
        complain("!Couldn't find a valid move.  Probably due to bad breakline placement.");
        close_bad_path();
        return 0;
    }
    CelticCell* target = nullptr;
    int target_tert = 0;
    // With t = 0 the NW move crosses side 3; if that side is glued to side 1 of A, the strand
    // lands on position 2 of A.
    switch (move) {
    case NW: target = A; target_tert = m4(C->iden[tm] + 1); break;
    case SE: target = B; target_tert = m4(C->iden[t]); break;
    case N: target = C; target_tert = tm; break;
    case E: target = C; target_tert = tp; break;
    case W: target = A; target_tert = m4(C->iden[tm]); break;
    default: target = B; target_tert = m4(C->iden[t] + 1); break;
    }
    if (!target) {
        char line[220];
        snprintf(line, sizeof line,
                 "!current_cell is void!  previous_tert is %d/%d, tried to move %s/%d/%d.  %d %d %d %d", t, p,
                 dir_name[move], C->index, t, A ? A->index : -1, B ? B->index : -1, C->iden[tm], C->iden[t]);
        complain(line);
        close_bad_path();
        return 0;
    }
    // Can arise where a cell is its own neighbour, for example when side t - 1 is identified with
    // itself.
    if (target == C && target_tert == t) {
        char line[300];
        snprintf(line, sizeof line,
                 "!Position not updated!  current = %d/%d, previous = %d/%d, up/current/previous tert = up = "
                 "%d/%d/%d.\n",
                 C->index, t, P ? P->index : -1, p, m4(t - 1), t, p);
        complain(line);
        output_it("B: up is %d\n", m4(t - 1));
        output_it("Attempted move %s.\n", dir_name[move]);
        close_bad_path();
        return 0;
    }
    // The state moves on before the crossing is recorded, but the path still ends at the departing
    // point, which celtic_xing relies on.
    previous_cell = C;
    previous_tert = t;
    current_cell = target;
    current_tert = target_tert;
    if (move == NW && !celtic_xing(C, tm, A, m4(C->iden[tm]))) return 0;
    if (move == SE && !celtic_xing(C, t, B, m4(C->iden[t]))) return 0;
    int angle = 0;
    if (!check_turning_angle(move, came_from, &angle)) {
        complain("!Impossible turning angle.");
        return 0;
    }
    uint8_t* spent = C->used[t];
    if (move == NW || move == SE) {
        // A diagonal passage uses up the position completely.
        for (int m = 0; m < 6; m++) spent[m] = 1;
    } else {
        // Any other move rules out the diagonals and its own pair, N with S or E with W. The
        // remaining pair stays open for a second passage.
        spent[NW] = spent[SE] = 1;
        if (move == N || move == S) spent[N] = spent[S] = 1;
        else spent[E] = spent[W] = 1;
    }
    if (celtic_verbose) {
        char line[240];
        snprintf(line, sizeof line,
                 "new point (%f, %f) in cell %d/%d, just moved %s from %d/%d (turned %d/%d), possible moves: ",
                 target->tert_centre[target_tert][0], target->tert_centre[target_tert][1], target->index,
                 target_tert, dir_name[move], C->index, t, angle, accumulated_turning_angle + angle);
        output_it(line);
        for (int m = 0; m < 6; m++)
            if (allowed[m]) output_it("%s ", dir_name[m]);
        output_it("\n");
    }
    // The turn belongs to the point being left, which is still the last one on the path.
    last_path->last->turn = angle;
    accumulated_turning_angle += angle;
    // The counters are bytes and stop at 255 so that they cannot wrap to zero and make the
    // position look free.
    if (target->visits[target_tert] < 255) target->visits[target_tert]++;
    if (C->visits[t] < 255) C->visits[t]++;
    KnotPathPoint* first = last_path->first;
    // Back at the start: the strand is closed without adding the first point a second time. The
    // comparison uses the cell's index, so indices must be unique within the grid.
    if (first->cell == target->index && first->tert == target_tert) {
        if (celtic_verbose) output_it("Path completed!\n");
        last_path->closed = 1;
        // The sum is reduced to 3 to 10, and the first point receives the turn that completes a
        // multiple of 8. A sum of 6 gives r = 6 and a first turn of 2, making 8; a sum of -6 gives
        // r = 10 and a first turn of -2, making -8.
        int r = accumulated_turning_angle & 7;
        if (r < 3) r += 8;
        accumulated_turning_angle = r - 8;
        first->turn = 8 - r;
        return 1;
    }
    add_point_to_path(target->tert_centre[target_tert], target->index, target_tert, target->normal);
    return 1;
}

bool trace_path_step() { return add_knot_path_segment() != 0; }

// A crossing lies halfway along the segment from p to the next point, with the last point joined
// to the first.
void crossing_mid(double out[3], const KnotPath* path, const KnotPathPoint* p) {
    midpoint(out, p->location, next_cyclic(path, p)->location);
}

int get_next_mid(double out[3], const KnotPath* path, const KnotPathPoint* point) {
    const KnotPathPoint* q = point;
    // The search starts after point and takes at most one lap, so it can end on point itself.
    for (int k = 0; k < path->npoints; k++) {
        q = next_cyclic(path, q);
        if (q->crossing) {
            crossing_mid(out, path, q);
            return 1;
        }
    }
    return 0;
}

int draw_nugatories(KnotPath* path, void (*plot)(const double mid[3])) {
    if (!path->closed || !path->first) return 0;
    int n = 0;
    for (KnotPathPoint* p = path->first; p; p = p->next) {
        n++;
        if (!p->crossing) continue;
        double here[3], there[3];
        crossing_mid(here, path, p);
        // When the next crossing met along the strand lies at the same place, the strand has
        // looped back on itself with no other crossing in between, which is what counts as
        // nugatory here.
        if (get_next_mid(there, path, p) && equal_vector(here, there)) {
            nugatory_kounter++;
            if (draw_nugatory && plot) plot(here);
        }
    }
    // The number of points is returned so that callers can find the smallest component; a path
    // that is not closed gives 0.
    return n;
}

void celtic_compute_xings_aux(KnotPath* path) {
    if (!path->closed || !path->first) return;
    KnotPathPoint* start = path->first;
    int sign = initial_parity;
    // A strand crossed by one already handled carries signs set through its partners. Starting
    // from such a point keeps the alternation in step with the earlier strand; otherwise the
    // strand starts at its first point with initial_parity.
    for (KnotPathPoint* p = path->first; p; p = p->next)
        if (p->crossing) {
            start = p;
            sign = p->crossing;
            break;
        }
    KnotPathPoint* p = start;
    for (int k = 0; k < path->npoints; k++, p = next_cyclic(path, p)) {
        if (!p->partner) continue;
        // Only the passage with sign 1 is counted, since its partner carries -1 and would count
        // the same crossing twice.
        if (sign == 1) crossing_kounter++;
        p->crossing = sign;
        // The flip comes before the partner is set, so the partner gets the opposite sign and the
        // next crossing on this strand gets that sign as well.
        sign = -sign;
        p->partner->crossing = sign;
    }
}

void celtic_compute_xings() {
    crossing_kounter = 0;
    // Old signs must be cleared on every path first, because the pass below takes a nonzero sign
    // as its starting point.
    for (KnotPath* path = first_path; path; path = path->next)
        for (KnotPathPoint* p = path->first; p; p = p->next) p->crossing = 0;
    for (KnotPath* path = first_path; path; path = path->next) celtic_compute_xings_aux(path);
    nugatory_kounter = 0;
    smallest_component = 1000000;
    for (KnotPath* path = first_path; path; path = path->next) {
        const int n = draw_nugatories(path);
        if (n < smallest_component) smallest_component = n;
    }
}

// Traces the whole grid afresh and returns 1 only when no limit or bad path stopped it. Stopping
// early leaves the paths made so far in the list and the two outputs unset.
int complete_knot_diagram(int* segments, int* paths) {
    if (!firstcell) {
        complain("!No cells.");
        return 0;
    }
    path_hue = 33;
    celtic_verbose = 0;
    current_point_index = 0;
    delete_knot_paths();
    // Five steps per cell when indices run from 0: with ten cells the last index is 9 and the
    // limit is 50.
    const int limit = 5 * lastcell->index + 5;
    int steps = 0, strands = 0;
    while (find_new_knot_path(0)) {
        if (strands >= 10222) {
            complain("!String limit exceeded, aborting!  Probably due to bad breakline pattern.");
            return 0;
        }
        // The larger of that limit and the steps already taken, plus one, bounds a single strand
        // so that a path that never closes cannot run forever.
        const int strand_limit = (limit > steps ? limit : steps) + 1;
        strands++;
        int kount = 0;
        while (add_knot_path_segment()) {
            steps++;
            if (++kount >= strand_limit) {
                char line[160];
                snprintf(line, sizeof line, "!Infinite loop detected!!  Aborting!!  (kount = %d, kount_limit = %d",
                         strand_limit, limit);
                complain(line);
                return 0;
            }
        }
        // The loop above ends in the same way for a finished strand and for a dead end; bad_path
        // tells them apart.
        if (bad_path) {
            complain("!Bad path found.");
            return 0;
        }
    }
    crossing_kounter = nugatory_kounter = 0;
    // Runs after the strands are complete, because a point's partner may lie on a strand traced
    // later.
    for (KnotPath* path = first_path; path; path = path->next) celtic_compute_xings_aux(path);
    draw_nugatory = 0;
    smallest_component = 1000000;
    for (KnotPath* path = first_path; path; path = path->next) {
        const int n = draw_nugatories(path);
        if (n < smallest_component) smallest_component = n;
    }
    if (par_verbose) {
        std::string line = std::to_string(steps) + " knot path segments in " + plural(strands, "component") + ", " +
                           plural(crossing_kounter, "crossing") + ", " +
                           plural(nugatory_kounter, "nugatory crossing") + ", smallest component " +
                           plural(smallest_component, "point") + "\n";
        output_it(line);
    }
    if (segments) *segments = steps;
    if (paths) *paths = strands;
    return 1;
}

void celtic_auto_complete() {
    // The test for cells avoids the complaint that completing an empty grid would raise.
    if (auto_complete_knot_diagram && firstcell) complete_knot_diagram(nullptr, nullptr);
}

void print_out_path(const KnotPath* path) {
    if (!path) return;
    for (const KnotPathPoint* p = path->first; p; p = p->next) {
        char line[160];
        snprintf(line, sizeof line, "%d: (%f, %f), turning angle = %d ", p->index, p->location[0], p->location[1],
                 p->turn);
        output_it(line);
        if (p->partner) output_it("crosses edge %d.\n", p->partner->index);
        else output_it("\n");
    }
}

// ---- bulk editing

void clear_breaklines(int mask) {
    for (CelticCell* c = firstcell; c; c = c->next) {
        // Bit 1 clears the primary breaks, bit 2 the secondary ones, and bit 4 switches the cells
        // on.
        if (mask & 1) memset(c->pbreak, 0, 4);
        if (mask & 2) memset(c->sbreak, 0, 4);
        if (mask & 4) c->active = 1;
    }
    refreshWindow(0);
}

void celtic_clear_stuff(const char* which) {
    int mask;
    // "all" means both kinds of break and leaves activity alone; an unrecognised word also
    // switches the cells on.
    if (scom(which, "all")) mask = 3;
    else if (scom(which, "secondary")) mask = 2;
    else if (scom(which, "primary")) mask = 1;
    else if (scom(which, "active")) mask = 4;
    else {
        clear_breaklines(7);
        return;
    }
    clear_breaklines(mask);
    refreshWindow(0);
}

void randomize_breaklines(const char* which, int nvalues, double p) {
    if (scom(which, "active")) {
        if (nvalues < 2) p = 0.8;
        for (CelticCell* c = firstcell; c; c = c->next) c->active = p > rand_uniform() ? 1 : 0;
        return;
    }
    const bool secondary = scom(which, "secondary");
    if (!secondary && !scom(which, "primary")) return;
    if (nvalues < 2) p = 0.2;
    for (CelticCell* c = firstcell; c; c = c->next) {
        if (!c->active) continue;
        // A side between two active cells is reached from each of them, so it is drawn twice and
        // the later draw decides.
        for (int k = 0; k < 4; k++) {
            CelticCell* n = c->nbr[k];
            if (!n || !n->active) continue;
            const int back = m4(c->iden[k]);
            uint8_t* set_c = secondary ? c->sbreak : c->pbreak;
            uint8_t* other_c = secondary ? c->pbreak : c->sbreak;
            uint8_t* set_n = secondary ? n->sbreak : n->pbreak;
            uint8_t* other_n = secondary ? n->pbreak : n->sbreak;
            // Setting one kind of break clears the other kind on both cells, so these writes never
            // leave a side with both. A failed draw clears only the kind being randomised.
            if (p > rand_uniform()) {
                set_c[k] = 1;
                other_c[k] = 0;
                set_n[back] = 1;
                other_n[back] = 0;
            } else {
                set_c[k] = 0;
                set_n[back] = 0;
            }
        }
    }
}

void set_active_inside_outside(char letter, int on, double rmin, double rmax, double cx, double cy) {
    if (letter != 'i' && letter != 'o') {
        complain("first argument should be `inside' or `outside'");
        return;
    }
    const double centre[3] = {cx, cy, 0};
    for (CelticCell* c = firstcell; c; c = c->next) {
        const double r = length_segment(c->centre, centre);
        // Both limits are strict: with rmin 2 and rmax 5, a cell at distance exactly 5 counts as
        // outside. Cells not selected keep their state.
        const bool in = rmin < r && r < rmax;
        if (in == (letter == 'i')) c->active = uint8_t(on);
    }
}

void set_active_inside_outside_plane(char letter, int on, double cx, double cy, double dx, double dy) {
    if (letter != 'i' && letter != 'o') {
        complain("first argument should be `pinside' or `poutside'");
        return;
    }
    const double d[3] = {dx, dy, 0};
    if (is_a_zero_vector(d)) {
        complain("!direction can not be a null vector");
        return;
    }
    if (par_verbose) {
        char line[100];
        snprintf(line, sizeof line, "line at (%.1f, %.1f) angle %.1f\n", cx, cy, atan2(dy, dx) * 180 / M_PI);
        output_it(line);
    }
    for (CelticCell* c = firstcell; c; c = c->next) {
        const double v[3] = {c->centre[0] - cx, c->centre[1] - cy, c->centre[2]};
        const double s = dot(v, d);
        // The direction is perpendicular to the dividing line, and cells on the line count as
        // inside. With the line through (0, 0) and direction (1, 0), a cell at x = -1 gives s = -1
        // and is inside.
        if ((letter == 'i') == (s <= 0)) c->active = uint8_t(on);
    }
}

int celtic_border(int ncols, int nrows, int width, int nvalues, double innerR) {
    // A missing value falls back on a default, and a missing row count on the column count.
    if (nvalues < 1) ncols = 12;
    if (nvalues < 2) nrows = ncols;
    if (nvalues < 3) width = 2;
    if (nvalues < 4) innerR = 4.0;
    if (!celtic_primary_grid(ncols, nrows, celt_RECT, 4, innerR, 0)) return 0;
    int row = 0, col = 0;
    for (CelticCell* c = firstcell; c; c = c->next) {
        // Switches off the interior and leaves a frame: 12 x 12 with width 2 turns off rows and
        // columns 2 to 9, 64 cells, and keeps 80. The row and column are counted along the list,
        // so this relies on cells being listed row by row.
        if (width <= row && row < nrows - width && width <= col && col < ncols - width) c->active = 0;
        if (++col == celtic_regular_grid_ncols) {
            col = 0;
            row++;
        }
    }
    return 1;
}

namespace {
CelticCell* active_test_cursor = nullptr;
}  // namespace

// A small command reader for setting cells from text: "new" makes a grid, pattern words fill it
// through a cursor that persists between calls, "update" rewinds the cursor and "draw" traces the
// result.
void active_test(const char* word, int a, int b, int nargs) {
    if (active_test_debug) {
        char line[400];
        snprintf(line, sizeof line, "%s %d %d %d\n", word, a, b, nargs);
        fputs(line, stdout);
        fflush(stdout);
    }
    if (strcmp(word, "d") == 0) {
        active_test_debug = 1;
        return;
    }
    if (strcmp(word, "new") == 0) {
        // With nargs below 3 the grid is 5 x 5, with 3 it is a x a, and beyond that a x b; both
        // sizes are then held within 1 to 102.
        int m = nargs < 3 ? 5 : a;
        int n = nargs < 3 ? 5 : nargs == 3 ? a : b;
        m = m < 1 ? 1 : m > 102 ? 102 : m;
        n = n < 1 ? 1 : n > 102 ? 102 : n;
        char line[60];
        snprintf(line, sizeof line, "celtic grid %d %d", m, n);
        celtic_primary_grid(m, n, celt_RECT, 3, 4.0, 0);
        output_it("%s\n", line);
        active_test_count = m * n;
        active_test_cursor = firstcell;
        return;
    }
    if (strcmp(word, "update") == 0) {
        if (active_test_count == 0) complain("!no cells");
        else active_test_cursor = firstcell;
        return;
    }
    if (strcmp(word, "draw") == 0) {
        complete_knot_diagram(nullptr, nullptr);
        return;
    }
    if (nargs == 2 && (word[0] == '.' || word[0] == 'x' || word[0] == 'O')) {
        if (active_test_count == 0) {
            complain("!no cells");
            return;
        }
        for (const char* s = word; *s && active_test_cursor; s++) {
            // A dot switches the cell off and other characters switch it on. The cursor continues
            // where the last word stopped, so "x.x" followed by "..x" sets six cells in a row, and
            // characters past the last cell are ignored.
            active_test_cursor->active = *s == '.' ? 0 : 1;
            if (active_test_debug) output_it("%d ", active_test_cursor->index);
            active_test_cursor = active_test_cursor->next;
        }
        if (active_test_debug) output_it("\n");
        return;
    }
    complain("unknown option `%s'", word);
}

// ---- the copy into the bead arrays

bool copy_celtic_knot_to_Nodarium_arena() {
    int steps = 0, strands = 0;
    if (!complete_knot_diagram(&steps, &strands)) return false;
    // These refusals come before the present knot is deleted, so it survives them.
    if (no_nugatories && nugatory_kounter > 0) return false;
    if (smallest_component < minimum_component_points) return false;
    delete_knot_component(0, "all", 1);
    resetMetas();
    // Each step stands for one path point, and each point yields two beads: itself and the middle
    // of the segment after it.
    if (!check_new_beads_comps_okay(2 * steps, strands, 1)) return false;
    int b = 0, c = 0, overs = 0;
    for (KnotPath* path = first_path; path; path = path->next) {
        if (!path->first) continue;
        const int start = b;
        for (KnotPathPoint* p = path->first; p; p = p->next) {
            const KnotPathPoint* q = next_cyclic(path, p);
            memcpy(location[b++], p->location, sizeof(double) * 3);
            double mid[3], n[3], un[3] = {0, 0, 0};
            midpoint(mid, p->location, q->location);
            midpoint(n, p->normal, q->normal);
            normalize_vector(un, n);
            // The middle bead moves 0.3 along the averaged unit normal, up for sign 1 and down for
            // -1; with sign 0 it stays at the midpoint.
            for (int j = 0; j < 3; j++) location[b][j] = mid[j] + un[j] * 0.3 * p->crossing;
            b++;
            if (p->crossing == 1) overs++;
        }
        links[c].first = start;
        links[c].last = b - 1;
        links[c].closed = 1;
        c++;
    }
    // The counts are set once the beads are in place, and the neighbour numbering is rebuilt from
    // them afterwards.
    number_of_beads = b;
    number_of_components = c;
    fix_next_prev_numbering();
    if (par_verbose) {
        char line[160];
        snprintf(line, sizeof line, "Celtic knot copied to Nodarium arena, %d beads, %d component%s, %d crossings.\n",
                 b, c, c >= 2 ? "s" : "", overs);
        output_it(line);
    }
    // Each crossing should have exactly one passage with sign 1, so this count must agree with the
    // one made while the signs were assigned.
    if (overs != crossing_kounter) complain("!WARNING: crossing miscount!!");
    return true;
}

// ---- tiling transforms

namespace {
template <class F>
void move_corners(F f, bool to_mesh) {
    for (CelticCell* c = firstcell; c; c = c->next) {
        // Each cell holds its own copy of its corners, so f is applied to a shared corner once per
        // cell; it must depend on the point alone or neighbours would come apart. The derived
        // locations are then recomputed.
        for (auto& v : c->corner) f(v);
        celtic_calculate_locations(c);
    }
    // Once the corners have moved, the construction values no longer describe the grid, so it has
    // to be saved as a mesh.
    if (to_mesh) celtic_grid_tag = celt_Mesh;
}
}  // namespace

void rotate_tiling(double degrees) {
    const double a = degrees * M_PI / 180, ca = cos(a), sa = sin(a);
    move_corners(
        [&](double* v) {
            // Positive angles turn clockwise with y upwards: 90 degrees takes (1, 0) to (0, -1).
            // Both results are computed before either is stored.
            const double x = v[0] * ca + v[1] * sa, y = v[1] * ca - v[0] * sa;
            v[0] = x;
            v[1] = y;
        },
        true);
}

void translate_tiling(double dx, double dy) {
    move_corners(
        [&](double* v) {
            v[0] += dx;
            v[1] += dy;
        },
        true);
}

void scale_tiling(int nvalues, double sx, double sy, double sz) {
    // One value scales all three axes; with two, z follows y.
    if (nvalues <= 1) sy = sz = sx;
    else if (nvalues == 2) sz = sy;
    move_corners(
        [&](double* v) {
            v[0] *= sx;
            v[1] *= sy;
            v[2] *= sz;
        },
        true);
}

void sphere_project_tiling(int nvalues, double radius) {
    if (nvalues < 1) radius = 10.0;
    move_corners(
        [&](double* v) {
            // The corner is reduced to a unit vector from the origin and stretched to the radius:
            // (3, 4, 0) with radius 10 becomes (6, 8, 0).
            double u[3] = {0, 0, 0};
            normalize_vector(u, v);
            for (int j = 0; j < 3; j++) v[j] = u[j] * radius;
        },
        true);
}

void flip_celtic_grid(int axis) {
    if (axis != 0 && axis != 1) return;
    // The grid keeps its kind here, unlike in the other transforms, and the diagram is then traced
    // again if automatic completion is on.
    move_corners([&](double* v) { v[axis] = -v[axis]; }, false);
    celtic_auto_complete();
}

void construct_dual_tiling() { celtic_grid_tag = celt_Mesh; }

int can_walk_around(CelticCell* cell, int k) {
    CelticCell* c = cell;
    for (int step = 0; step < 4; step++) {
        c = c->nbr[m4(k)];
        // Meeting a cell with a lower index ends the walk, so a loop of four cells is reported
        // from its lowest-numbered cell alone.
        if (!c || !c->active || c->index < cell->index) return 0;
    }
    return c == cell;
}
