// tangle_templates.cpp — closures, the cube and tangle templates.
#include "tangles/tangle_templates.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "construct/conway.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "model/knot_name.h"
#include "tangles/tangle_solver.h"

// Saves the current link as a template in a linked list keyed by command letter, and closes
// tangles from the calculator stack into knots. A lookup by letter can fall back to loading a
// file, which replaces the current link before installing it. The three closures work in place:
// they move beads, add or tie links and set free_ends to 0, while the tangles stay on the stack. A
// template fill also leaves its holder circles in shared display state.
TangleTemplate* first_tangletemplate = nullptr;
TangleTemplate* last_tangletemplate = nullptr;
char template_suffix[64] = "";
int (*tangle_template_loader)(const char* file) = nullptr;
const char* reserved_tangle_commands = "e><#*rxy@_0i?co!~zZ+-.,ND";

// strchr also finds the terminating zero, so without the first test '\0' would count as reserved.
bool is_reserved_tangle_command(char c) { return c != '\0' && strchr(reserved_tangle_commands, c) != nullptr; }

namespace {
TangleTemplate* find_template(char c) {
    for (TangleTemplate* t = first_tangletemplate; t; t = t->next)
        if (t->command_letter == c) return t;
    return nullptr;
}
}  // namespace

void free_all_tangle_templates() {
    for (TangleTemplate* t = first_tangletemplate; t;) {
        // The link is read before the delete, since t is gone afterwards. The beads in bead_refs
        // belong to tangles and are not freed here.
        TangleTemplate* next = t->next;
        delete t;
        t = next;
    }
    first_tangletemplate = last_tangletemplate = nullptr;
}

TangleTemplate* install_tangle_template(const char* name) {
    // All checks come before the list is touched, so a refused install leaves an earlier template
    // of the same letter as it was.
    if (number_of_tangle_holders < 1) {
        complain("!need at least one tangle holder");
        return nullptr;
    }
    if (number_of_components < 2) {
        complain("!too few components (%d) to install as tangle template", number_of_components);
        return nullptr;
    }
    // A later fill indexes bead_refs with these numbers unchecked, so out-of-range ones must be
    // stopped here.
    for (int h = 0; h < number_of_tangle_holders; h++)
        for (int b : tangleholder[h].bead)
            if (b < 0 || b >= number_of_beads) {
                complain("!bad value of %d for bead index in tangle holder %d", b, h);
                return nullptr;
            }
    char letter = (name && name[0]) ? name[0] : 't';
    if (is_reserved_tangle_command(letter)) {
        print_formatted("`%c' is a reserved tangle command\n", letter);
        letter = 't';
    } else if (letter >= 'a' && letter <= 'k') {
        // A zero count means the letter has no expected size, and any number of holders is
        // accepted. A mismatch does not refuse the install but moves it to `t'.
        const int expected = get_number_tangle_holders(nullptr, letter);
        if (expected > 0 && expected != number_of_tangle_holders) {
            print_formatted("command `%c' expects %d tangle holders, current link has %d\n", letter, expected,
                            number_of_tangle_holders);
            letter = 't';
        }
    }
    // An existing entry is refilled in place and keeps its position in the list, so a letter
    // occurs at most once. Every other field is assigned below.
    TangleTemplate* t = find_template(letter);
    if (t) {
        if (par_verbose) output_it("overwriting previous template...\n");
    } else {
        t = new TangleTemplate;
        t->prev = last_tangletemplate;
        (last_tangletemplate ? last_tangletemplate->next : first_tangletemplate) = t;
        last_tangletemplate = t;
    }
    t->command_letter = letter;
    t->nhold = number_of_tangle_holders;
    t->holders.assign(tangleholder, tangleholder + number_of_tangle_holders);
    t->nbeads = number_of_beads;
    // The coordinates are copied flat, three per bead: bead 2 occupies entries 6 to 8. The copy
    // lets the template outlive the current link.
    t->positions.assign(&location[0][0], &location[0][0] + 3 * static_cast<size_t>(number_of_beads));
    t->ncomps = number_of_components;
    t->comp_first.resize(static_cast<size_t>(number_of_components));
    t->comp_last.resize(static_cast<size_t>(number_of_components));
    t->comp_closed.resize(static_cast<size_t>(number_of_components));
    for (int c = 0; c < number_of_components; c++) {
        t->comp_first[c] = links[c].first;
        t->comp_last[c] = links[c].last;
        t->comp_closed[c] = links[c].closed;
    }
    // Sized once here; each fill overwrites the entries, which mean nothing between fills.
    t->bead_refs.assign(static_cast<size_t>(number_of_beads), nullptr);
    // the link is a template now, no longer the knot it was named as
    name_the_knot(nullptr);
    for (int c = 0; c < number_of_components; c++) links[c].name[0] = '\0';
    resetMetas();
    if (par_verbose)
        print_formatted("current link installed as tangle template with tangle calculator command `%c'\n", letter);
    return t;
}

std::string template_file_name(char c, int* nholders) {
    char name[16] = "";
    const int n = get_number_tangle_holders(name, c);
    if (nholders) *nholders = n;
    if (n == 0) return "";
    std::string file = std::string(name) + "tpoly" + template_suffix + ".k";
    // The star is replaced in the whole name, suffix included: a name of "6*" with no suffix gives
    // "6stpoly.k".
    for (char& ch : file)
        if (ch == '*') ch = 's';
    return file;
}

TangleTemplate* install_template_from_file(char c) {
    int n = 0;
    const std::string file = template_file_name(c, &n);
    if (n == 0 || !tangle_template_loader) return nullptr;
    // Cleared first so that a file bringing no holders cannot pass the count test below with
    // holders left from the previous link.
    number_of_tangle_holders = 0;
    TangleTemplate* t = nullptr;
    if (tangle_template_loader(file.c_str())) {
        if (number_of_tangle_holders == n) {
            t = install_tangle_template(std::string(1, c).c_str());
        } else {
            char text[400];
            snprintf(text, sizeof text, "!file `%s' loaded, but has wrong number of tangle holders (has %d, expecting %d)",
                     file.c_str(), number_of_tangle_holders, n);
            complain(text);
        }
    }
    // The template has its own copy of the holders, so the global count is dropped whether or not
    // the install worked.
    number_of_tangle_holders = 0;
    return t;
}

TangleTemplate* check_if_installed_tangle_command(bool load, char c) {
    // Installed templates win over files, so a file is read only when the letter is not found.
    if (TangleTemplate* t = find_template(c)) return t;
    return load ? install_template_from_file(c) : nullptr;
}

bool tangle_template_set_masses() {
    TangleTemplate* t = find_template('s');
    if (!t) {
        complain("!tangle template `s' not installed");
        return false;
    }
    if (t->nhold != 2) {
        complain("!tangle template has wrong number (%d) of tangle holders", t->nhold);
        return false;
    }
    // The weight is stored in the template and reaches beads only at the next fill; holder 1 keeps
    // its own mass.
    t->holders[0].holder_mass = tangle_solver_set_bead_masses ? 0.0 : 1.0;
    return true;
}

namespace {
Bead* bead_at(Tangle* t, double x, double y, double z) {
    Bead* b = new_Bead(t);
    b->pos[0] = x;
    b->pos[1] = y;
    b->pos[2] = z;
    return b;
}
}  // namespace

bool put_tangle_in_1star_polyhedron(Tangle* t) {
    if (!t) {
        output_it("No tangles on tangle stack.\n");
        return false;
    }
    // An end has one empty link slot, so a closed tangle cannot be closed again; free_ends is set
    // to 0 below to record that.
    if (t->free_ends != 4) {
        complain("!Tangle has %d free ends, expecting 4.", t->free_ends);
        return false;
    }
    t->free_ends = 0;
    const double o = tangle_1star_offset, z = tangle_zhigh;
    Bead* nw = t->end[NW];
    Bead* ne = t->end[NE];
    Bead* se = t->end[SE];
    Bead* sw = t->end[SW];
    // Each arc runs over two new beads, moved outward in y and lifted to tangle_zhigh. With an
    // offset of 0.5, an NW end at (-1, 1) gets its arc bead at (-1, 1.5).
    Bead* top_left = bead_at(t, nw->pos[0], nw->pos[1] + o, z);
    Bead* top_right = bead_at(t, ne->pos[0], ne->pos[1] + o, z);
    Bead* bottom_right = bead_at(t, se->pos[0], se->pos[1] - o, z);
    Bead* bottom_left = bead_at(t, sw->pos[0], sw->pos[1] - o, z);
    tie_beads(nw, top_left), tie_beads(top_left, top_right), tie_beads(top_right, ne);
    tie_beads(sw, bottom_left), tie_beads(bottom_left, bottom_right), tie_beads(bottom_right, se);
    // The arcs enlarge the box, so the stored corners and draw scale no longer hold.
    t->centred = 0;
    return true;
}

bool put_tangles_in_cube() {
    Tangle* T[6];
    Tangle* t = first_tangle;
    // All six are collected before any bead moves, so a short stack is left unchanged.
    for (int k = 0; k < 6; k++, t = t ? t->next : nullptr) {
        if (!t) {
            output_it("This can't happen!!\n");
            return false;
        }
        T[k] = t;
    }
    output_it("Centering tangles ... ");
    double lo[3], hi[3];
    for (Tangle* p : T) centre_beads_in_tangle(lo, hi, p);
    output_it("Done.\n");
    output_it("Rotating beads ... ");
    const double r2 = std::sqrt(2.0);
    double R = 0;
    for (Tangle* p : T)
        for (Bead* b = p->first_bead; b; b = b->next) {
            // A turn by 45 degrees points the corners at the neighbouring faces: NE (1, 1) goes to
            // (0, 1.41) and NW (-1, 1) to (-1.41, 0). R ends as the largest distance from the z
            // axis over all six, so the faces share one size.
            const double x = b->pos[0], y = b->pos[1];
            b->pos[0] = (x - y) / r2;
            b->pos[1] = (x + y) / r2;
            R = std::max(R, std::hypot(b->pos[0], b->pos[1]));
        }
    output_it("Done.\n");
    output_it("Placing beads ... ");
    // The face distance exceeds R, so a tangle's in-plane extent stops short of the cube's edges.
    const double d = 1.2 * R;
    static const double e[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    auto dot = [](const double q[3], const double u[3]) { return q[0] * u[0] + q[1] * u[1] + q[2] * u[2]; };
    for (int k = 0; k < 6; k++)
        for (Bead* b = T[k]->first_bead; b; b = b->next) {
            // q is a copy because pos is overwritten one coordinate at a time. Lifted by d along
            // its own z, tangle 0 lands at z = +d, 1 at z = -d, 2 and 3 at y = +d and -d, 4 and 5
            // at x = +d and -d. Even tangles have their axes permuted cyclically, odd ones are
            // also negated.
            const double q[3] = {b->pos[0], b->pos[1], b->pos[2] + d};
            b->pos[0] = dot(q, e[k]);
            b->pos[1] = dot(q, e[(k + 2) % 6]);
            b->pos[2] = dot(q, e[(k + 4) % 6]);
        }
    output_it("Done.\n");
    // Each row is tangle, end, tangle, end, and the 24 ends occur once each. In the first row,
    // tangle 0's NW lies near (-R, 0, d) and tangle 5's SW near (-d, 0, R), on either side of one
    // edge. The table depends on the placement above and must change with it.
    static const int edges[12][4] = {{0, NW, 5, SW}, {0, NE, 2, SE}, {0, SE, 4, NE}, {0, SW, 3, NW},
                                     {1, NW, 4, SW}, {1, NE, 3, SE}, {1, SE, 5, NE}, {1, SW, 2, NW},
                                     {2, NE, 4, SE}, {2, SW, 5, NW}, {3, NE, 5, SE}, {3, SW, 4, NW}};
    for (const auto& g : edges) tie_beads(T[g[0]]->end[g[1]], T[g[2]]->end[g[3]]);
    for (Tangle* p : T) {
        p->free_ends = 0;
        p->centred = 0;
    }
    return true;
}

bool put_tangles_in_template(TangleTemplate* tp) {
    const double a = tangle_a;
    std::vector<Tangle*> T(static_cast<size_t>(tp->nhold));
    Tangle* t = first_tangle;
    double S = 0;
    for (int k = 0; k < tp->nhold; k++, t = t ? t->next : nullptr) {
        if (!t) {
            complain("!put_tangles_in_template (): null TanglePtr");
            return false;
        }
        T[k] = t;
        centre_tangle(t);
        const double hx = t->max_corner[0], hy = t->max_corner[1];
        const double radius = tp->holders[k].radius;
        // The half-diagonal plus clearance, over the holder's radius: with a = 1, half-sizes 3 and
        // 4, par_close 0.3 and radius 2, it is 5.5 / 2 = 2.75. The largest value becomes S, which
        // enlarges the whole template so that every tangle fits; the tangles keep their size.
        t->template_scale = (0.2 * a + std::sqrt(hx * hx + hy * hy) + par_close) / (radius > 0 ? radius : 1);
        S = std::max(S, t->template_scale);
    }
    for (int k = 0; k < tp->nhold; k++) {
        const TangleHolder& h = tp->holders[k];
        for (Bead* b = T[k]->first_bead; b; b = b->next) {
            const double x = b->pos[0], y = b->pos[1], z = b->pos[2];
            // The holder's axes u, v, w turn the tangle, and only the holder's centre is scaled by
            // S. This must precede the adding of template beads, which join tangle 0's list with
            // final positions and would otherwise be moved again and tagged as holder 1.
            for (int i = 0; i < 3; i++) b->pos[i] = x * h.u[i] + y * h.v[i] + z * h.w[i] + S * h.centre[i];
            b->holder = k + 1;
        }
        T[k]->centred = 0;
    }
    Tangle* top = T[0];
    for (int i = 0; i < tp->nbeads; i++) {
        const double* p = &tp->positions[3 * static_cast<size_t>(i)];
        // The link's beads all go to the top tangle's list, so that tangle owns them even where
        // they connect others.
        tp->bead_refs[i] = bead_at(top, S * p[0], S * p[1], S * p[2]);
    }
    for (int c = 0; c < tp->ncomps; c++) {
        // comp_last is inclusive, so the loop ties up to it and stops; only a closed component
        // gets the link back to its first bead.
        for (int i = tp->comp_first[c]; i < tp->comp_last[c]; i++) tie_beads(tp->bead_refs[i], tp->bead_refs[i + 1]);
        if (tp->comp_closed[c]) tie_beads(tp->bead_refs[tp->comp_last[c]], tp->bead_refs[tp->comp_first[c]]);
    }
    // each end meets the nearest holder bead: beads 0..3 lie at 45, 135, 225 and 315 degrees
    static const int holder_bead_of_end[4] = {1, 0, 3, 2};  // NW, NE, SE, SW
    for (int k = 0; k < tp->nhold; k++) {
        const TangleHolder& h = tp->holders[k];
        // A bead has two link slots, so the holder bead needs one still empty here, as at the end
        // of an open component.
        for (int e = 0; e < 4; e++) tie_beads(T[k]->end[e], tp->bead_refs[h.bead[holder_bead_of_end[e]]]);
        for (int b : h.bead) {
            // Only holder beads are marked, and has_mass is 1 even when the mass itself is 0.
            tp->bead_refs[b]->has_mass = 1;
            tp->bead_refs[b]->bead_mass = h.holder_mass;
        }
        T[k]->free_ends = 0;
    }
    tsolver_circle_scale = tp->holders[0].radius * S;
    for (int i = 0; i < 3; i++) tsolver_circle_loc[i] = tp->holders[0].centre[i] * S;
    set_tangle_holder_display(tp->nhold);
    for (int k = 0; k < tp->nhold; k++) {
        const TangleHolder& h = tp->holders[k];
        TangleHolderDisplay& d = tangleHolderForDisplay[k];
        // The radius uses the tangle's own scale, not S, giving 5.5 in the example above, while
        // the centre is stored unscaled.
        d.radius = h.radius * T[k]->template_scale;
        for (int i = 0; i < 3; i++) {
            d.centre[i] = h.centre[i];
            d.u[i] = h.u[i];
            d.v[i] = h.v[i];
            d.w[i] = h.w[i];
        }
    }
    return true;
}
