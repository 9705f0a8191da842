// bfacf.cpp — the BFACF engine's settings, the knot made from the bead arrays, the taut tests, the shape
// ratios and the readers of the command's words.
#include "lattice/bfacf.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <tuple>

#include "construct/transform.h"
#include "dynamics/relax.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "lattice/moves.h"
#include "model/arrays.h"

int bfacf_method = 1;
bool equilateral = true;

int bfacf_is_running = 0;
int bfacf_step_size = 1000;
double bfacf_nap = -0.1;
double bfacf_jitter = 0.001;
int bfacf_energy_filtering = 0;
bool bfacf_auto_centre = false;
bool bfacf_needs_refill = false;
bool bfacf_stop_at_target = false;
bool bfacf_search = false;
int bfacf_target = 0, bfacf_target_new = 0;
int bfacf_min_found = 2000000000, bfacf_min_seen = 2000000000;
std::string bfacf_prestep_command;
std::string bfacf_search_find_command;
std::string bfacf_found_target_command, bfacf_found_improvement_command;
std::string bfacf_wall_action;
std::string bfacf_last_knot_name;
std::string bfacf_tclasp_command, bfacf_parsite_command;
int clk_plot_choice = 1;
int clk_fill_offset[3] = {0, 0, 0};
int bfacf_wall_position = 16008;
int clk_curbs[2][3] = {{clk_no_curb, clk_no_curb, clk_no_curb}, {clk_no_curb, clk_no_curb, clk_no_curb}};
std::vector<int> bfacf_length_window;
int bfacf_length_window_next = 0;
int recombo_min_distance = 0, recombo_max_distance = 108;
bool bfacf_first_use_done = false;

namespace {

// Halves go outward on both sides of zero: 2.5 gives 3 and -2.5 gives -3.
int round_half_away(double x) { return static_cast<int>(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5)); }

}  // namespace

// Turns the bead arrays into a new lattice knot: the size is checked, the beads are snapped to
// integer sites, each component is added edge by edge, and the pool and lattice are set up last.
// The caller receives the knot; every failure returns null, and a knot already begun is freed
// first.
CubicLatticeKnot* bfacf_input_start_configuration_from_arena() {
    if (number_of_beads < 4 || number_of_components < 1) {
        complain("!can't do it for one reason or another");
        return nullptr;
    }
    double max[3], min[3];
    find_link_extent(max, min);
    const char axis[3] = {'x', 'y', 'z'};
    char text[120];
    for (int k = 0; k < 3; k++) {
        const double extent = max[k] - min[k];
        // The extent may be at most two less than the lattice size: for a size of 100, an extent
        // of 98 passes and 99 is refused.
        if (extent > lattice_size[k] - 2) {
            snprintf(text, sizeof text, "!too big (%.0f) in the %c-direction, maximum is %d!", extent, axis[k],
                     lattice_size[k] - 2);
            complain(text);
            return nullptr;
        }
    }
    bool off_centre = false;
    for (int k = 0; k < 3; k++) {
        // A knot that is small enough may still lie too far to one side. With a size of 100, a
        // coordinate beyond 48 either way causes centring. This moves the beads themselves, so it
        // has to come before the shift below is taken from bead 0.
        const double half = lattice_size[k] / 2.0 - 2;
        if (max[k] > half || min[k] < -half) off_centre = true;
    }
    if (off_centre) {
        output_it("centering knot before loading it into BFACF engine\n");
        centre_link();
    }
    double shift[3];
    // One shift, which puts bead 0 on an integer site, is applied to all beads so that unit steps
    // survive the rounding. Beads at -0.5 and 0.5 rounded alone would land on -1 and 1, two apart;
    // if the first is bead 0, the shift is -0.5 and they land on -1 and 0.
    for (int k = 0; k < 3; k++) shift[k] = round_half_away(location[0][k]) - location[0][k];
    auto site_of = [&](int b, int s[3]) {
        for (int k = 0; k < 3; k++) s[k] = round_half_away(location[b][k] + shift[k]);
    };
    CubicLatticeKnot* clk = new_clk();
    int lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    bool have_box = false;
    std::set<std::tuple<int, int, int>> visited;
    // Every refusal inside the loops goes through here, so that the half-built knot is released.
    auto fail = [&](const char* message) -> CubicLatticeKnot* {
        complain(message);
        free_clk(clk);
        return nullptr;
    };
    for (int c = 0; c < number_of_components; c++) {
        const int first = links[c].first, last = links[c].last;
        if (first > last) continue;
        _comp* comp = new_component(clk);
        int start[3], prev[3];
        site_of(first, start);
        copy_ivector(prev, start);
        // The loop runs one step past the last bead, and that extra step adds the closing edge
        // back to the start.
        for (int b = first; b <= last + 1; b++) {
            int at[3];
            // the bead after the last closes the ring at the first bead
            if (b <= last)
                site_of(b, at);
            else
                copy_ivector(at, start);
            if (b <= last) {
                // The set is shared by all components, so two components meeting at a site are
                // refused just like one that meets itself. The closing step is left out, since its
                // site is already in the set.
                if (!visited.insert({at[0], at[1], at[2]}).second) {
                    snprintf(text, sizeof text, "!bead #%d revisits lattice site (%d, %d, %d)", b, at[0], at[1],
                             at[2]);
                    return fail(text);
                }
                for (int k = 0; k < 3; k++) {
                    lo[k] = have_box ? std::min(lo[k], at[k]) : at[k];
                    hi[k] = have_box ? std::max(hi[k], at[k]) : at[k];
                }
                have_box = true;
            }
            // The first bead only gives the starting point; an edge needs a previous site.
            if (b == first) continue;
            if (!add_edge_to_knot(clk, comp, prev, at)) {
                // The step that add_edge_to_knot refused is reported; on the closing step b is
                // past the end, so the first bead is named instead.
                snprintf(text, sizeof text, "!bad increment of (%d, %d, %d) seen at bead #%d\n", at[0] - prev[0],
                         at[1] - prev[1], at[2] - prev[2], b <= last ? b : first);
                return fail(text);
            }
            copy_ivector(prev, at);
        }
    }
    // Components without beads were skipped above, so the knot can still be empty here.
    if (clk->ncomps == 0) return fail("!can't do it for one reason or another");
    // The pool leaves about 8 per cent of room above the edges in use, with a floor of 108000:
    // 10000 edges would ask for 10908 and get 108000, while 200000 edges get 216108.
    const int pool = std::max(108000, clk->used * 108 / 100 + 108);
    if (!bfacf_init_pool_and_lattice(clk, true, pool, lo, hi)) {
        free_clk(clk);
        return nullptr;
    }
    return clk;
}

// The knot is taut when no corner can be flipped across its unit square onto an empty site. It
// reads the loaded knot clkp, not the bead arrays. With nothing loaded it complains and returns
// false, which alone cannot be told from a knot that is not taut.
bool taut_bfacf() {
    if (!clkp) {
        complain("!nothing loaded to check, do a `bfacf load' first");
        return false;
    }
    for (_comp* c = clkp->first_comp; c; c = c->next) {
        _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next) {
            const _edge* s = e->next;
            if (!perp[e->dir][s->dir]) continue;
            // The site tested is e->loc moved by the step of the next edge: from (0, 0, 0) with a
            // next step of (0, 1, 0) it is (0, 1, 0). A zero lattice entry there ends the search.
            const int site[3] = {e->loc[0] + s->incr[0], e->loc[1] + s->incr[1], e->loc[2] + s->incr[2]};
            if (!clkp->lattice[lattice_index(site)]) return false;
        }
    }
    return true;
}

bool bead_is_flexible(int b) {
    double saved[3];
    // The bead is moved in the global array for the length of the test, so its old place must be
    // kept and put back before returning. With neighbours at (1, 0, 0) and (0, 1, 0), a bead at
    // (0, 0, 0) is tried at (1, 1, 0); the two edge lengths merely change places.
    copy_vector(saved, location[b]);
    // the flex: the bead mirrored through the midpoint of its neighbours
    for (int k = 0; k < 3; k++) location[b][k] = location[prev_bead[b]][k] + location[next_bead[b]][k] - saved[k];
    // This must run between the move and the restoring copy, and its result is held until the bead
    // is back.
    const bool safe = check_if_safe() != 0;
    copy_vector(location[b], saved);
    return safe;
}

// Puts the question to the bead arrays, so no loaded lattice knot is needed. Only beads within one
// degree of a right angle are flexed, and the first flexible one settles the answer.
bool taut_not_working() {
    for (int b = 0; b < number_of_beads; b++)
        if (std::fabs(angle_at_bead(b) - 90) < 1 && bead_is_flexible(b)) return false;
    return true;
}

// Adds up the three move counts that bfacf_number_moves reports for the loaded knot; without a
// knot it is 0.
int bfacf_entropy() {
    if (!clkp) return 0;
    int m = 0, z = 0, p = 0;
    bfacf_number_moves(clkp, &m, &z, &p);
    return m + z + p;
}

// Mean number of edges per corner. A flat 2 by 1 rectangle has 6 edges and 4 corners, giving 1.5.
// A corner is an edge whose direction differs from that of the one before it.
double bfacf_stos() {
    if (!clkp) return 0;
    int corners = 0;
    for (_comp* c = clkp->first_comp; c; c = c->next) {
        const _edge* e = c->first;
        for (int i = 0; i < c->n; i++, e = e->next)
            if (e->dir != e->prev->dir) corners++;
    }
    return corners ? static_cast<double>(clkp->used) / corners : 0;
}

double bfacf_vtos() {
    if (!clkp) return 0;
    int lx, ly, lz;
    clk_bounding_box(&lx, &ly, &lz, clkp);
    // Counts the lattice edges in a box of these side lengths: a 1 by 1 by 1 box gives 3 + 3 + 6 =
    // 12, the edges of a cube. A knot of 6 edges in it scores 50, as the result is a percentage.
    const double edges = lx + ly + lz + 3.0 * lx * ly * lz + 2.0 * (lx * ly + ly * lz + lz * lx);
    return edges > 0 ? 100.0 * clkp->used / edges : 0;
}

namespace {

// What must hold besides the keyword match. Exact demands the whole word; any and other add no
// condition, and other marks the entries that catch what the stricter fill and clear entries let
// through.
enum class Rule { any, exact, at_most_one_word, alone, next_0moves, next_tube, other };

// The keyword is matched against the typed word and the name is what the caller gets. They differ
// where spellings share a name, as center and centre do, or where one keyword has several
// meanings, as fill has.
struct OptionRule {
    const char* keyword;
    const char* name;
    Rule rule;
};

// the order of trial: a short prefix takes the first match
const OptionRule option_rules[] = {
    {"init", "init", Rule::any},          {"size", "size", Rule::any},
    {"mar11", "mar11", Rule::exact},      {"sfreeze", "sfreeze", Rule::exact},
    {"canload", "canload", Rule::exact},  {"load", "load", Rule::any},
    {"minedges", "minedges", Rule::any},  {"combine", "combine", Rule::at_most_one_word},
    {"prestep", "prestep", Rule::any},    {"step", "step", Rule::any},
    {"tstep", "tstep", Rule::any},        {"ntarget", "ntarget", Rule::any},
    {"target", "target", Rule::any},      {"nap", "nap", Rule::any},
    {"z", "z", Rule::any},                {"q", "q", Rule::any},
    {"zlen", "zlen", Rule::any},          {"prob", "prob", Rule::any},
    {"copy", "copy", Rule::any},          {"astep", "astep", Rule::any},
    {"freeze", "freeze", Rule::any},      {"thaw", "thaw", Rule::any},
    {"efreeze", "efreeze", Rule::any},    {"ndinfo", "ndinfo", Rule::any},
    {"distance", "distance", Rule::any},  {"check", "check", Rule::any},
    {"centre", "centre", Rule::any},      {"center", "centre", Rule::any},
    {"energy", "energy", Rule::any},      {"epar", "epar", Rule::any},
    {"equilateral", "equilateral", Rule::any}, {"write", "write", Rule::any},
    {"search", "search", Rule::any},      {"fill", "fill", Rule::alone},
    {"news", "news", Rule::any},          {"fill", "fill 0moves", Rule::next_0moves},
    {"clear", "clear 0moves", Rule::next_0moves}, {"fill", "fill tube", Rule::next_tube},
    {"clear", "clear tube", Rule::next_tube}, {"object", "object", Rule::any},
    {"fill", "fill shape", Rule::other},  {"image", "image", Rule::any},
    {"clear", "clear shape", Rule::other}, {"ldslab", "ldslab", Rule::any},
    {"fitslab", "fitslab", Rule::any},    {"info", "info", Rule::any},
    {"sphere", "sphere", Rule::any},      {"box", "box", Rule::any},
    {"invert", "invert", Rule::any},      {"dilate", "dilate", Rule::any},
    {"wall", "wall", Rule::any},          {"smbox", "smbox", Rule::any},
    {"squish", "squish", Rule::any},      {"curb", "curb", Rule::any},
    {"latshow", "show", Rule::any},       {"show", "show", Rule::any},
    {"statistics", "statistics", Rule::any}, {"color", "colour", Rule::any},
    {"colour", "colour", Rule::any},      {"length", "length", Rule::any},
    {"recentre", "recentre", Rule::any},  {"plot", "plot", Rule::any},
    {"zoik", "zoik", Rule::any},          {"method", "method", Rule::any},
    {"jitter", "jitter", Rule::any},      {"run", "run", Rule::any},
    {"runtolength", "runtolength", Rule::any}, {"sequence", "sequence", Rule::any},
    {"nedges", "nedges", Rule::any},      {"stop", "stop", Rule::any},
    {"setstep", "setstep", Rule::any},    {"test", "test", Rule::any},
    {"tclasp", "tclasp", Rule::any},      {"parsites", "parsites", Rule::any},
    {"mfunction", "mfunction", Rule::any}, {"recombo", "recombo", Rule::any},
    {"fcoffset", "fcoffset", Rule::any},  {"ereport", "ereport", Rule::any},
    {"hash", "hash", Rule::any},          {"stick", "stick", Rule::any},
    {"nsticks", "nsticks", Rule::any},    {"stos", "stos", Rule::any},
    {"vtos", "vtos", Rule::any},          {"moves", "moves", Rule::any},
    {"entropy", "entropy", Rule::any},
};

}  // namespace

// The word count includes the option word itself. A lone fill gives "fill"; fill followed by tube
// fails the alone and 0moves entries and gives "fill tube"; fill followed by a number ends at
// "fill shape". Null means that no entry fitted.
const char* bfacf_option(const char* word, int nwords, const char* next) {
    if (!word || !*word) return nullptr;
    for (const OptionRule& r : option_rules) {
        const bool matches = r.rule == Rule::exact ? std::string(word) == r.keyword : scom(word, r.keyword) != 0;
        if (!matches) continue;
        switch (r.rule) {
            case Rule::at_most_one_word:
                // Inside this switch, continue moves on to the next table entry, while break
                // accepts the present one.
                if (nwords > 2) continue;
                break;
            case Rule::alone:
                if (nwords != 1) continue;
                break;
            case Rule::next_0moves:
                // The count is checked first, so next is not looked at when there is no second
                // word.
                if (nwords < 2 || !scom(next, "0moves")) continue;
                break;
            case Rule::next_tube:
                if (nwords < 2 || !scom(next, "tube")) continue;
                break;
            default:
                break;
        }
        return r.name;
    }
    return nullptr;
}

// The table is tried in order, so a word that scom_igcase accepts for several names gets the
// number of the first. Both spellings of move 0 give 4, and 0 means no such method.
int bfacf_method_of_name(const char* name) {
    static const struct {
        const char* name;
        int method;
    } methods[] = {{"BFACF", 1}, {"BFACFq", 8}, {"kjc", 2}, {"pivot", 32}, {"move0", 4}, {"move 0 only", 4},
                   {"BFACFx", 16}};
    for (const auto& m : methods)
        if (scom_igcase(name, m.name)) return m.method;
    return 0;
}

const char* bfacf_method_name(int method) {
    switch (method) {
        case 1: return "BFACF";
        case 2: return "KJC";
        case 4: return "move 0 only";
        case 8: return "BFACFq";
        case 16: return "BFACFx";
        case 32: return "pivot";
        default: return "unknown";
    }
}

// Here n counts the option word too, so 2, 4 and 7 mean one, three and six numbers. A single 5
// gives -5 to 5 on each axis; three numbers give each axis its own half width; six give the low
// corner, then the high one. For a bare show or latshow the bounds are left as they came, so the
// caller must have filled them beforehand.
bool get_bfacf_min_max(const char* word, int low[3], int high[3], const int* numbers, int n) {
    // Only the first letter decides: words in l or s keep their box as given, the rest are moved
    // by clk_fill_offset.
    const bool showing = word[0] == 'l' || word[0] == 's';
    if (n == 2) {
        for (int k = 0; k < 3; k++) high[k] = numbers[0], low[k] = -numbers[0];
    } else if (n == 4) {
        for (int k = 0; k < 3; k++) high[k] = numbers[k], low[k] = -numbers[k];
    } else if (n == 7) {
        for (int k = 0; k < 3; k++) low[k] = numbers[k], high[k] = numbers[3 + k];
    } else if (!(n == 1 && (std::string(word) == "latshow" || std::string(word) == "show"))) {
        char text[400];
        snprintf(text, sizeof text, "Usage: clk %s SIZE\n       clk %s XSIZE YSIZE ZSIZE\n       clk %s XMIN YMIN ZMIN XMAX YMAX ZMAX\n",
                 word, word, word);
        output_it(text);
        return false;
    }
    // With an offset of (2, 0, 0), a size of 5 becomes -3 to 7 in x and stays -5 to 5 in y and z.
    if (!showing)
        for (int k = 0; k < 3; k++) low[k] += clk_fill_offset[k], high[k] += clk_fill_offset[k];
    if (par_verbose) {
        const char* label = nullptr;
        switch (word[0]) {
            case 'b': label = "Creating box"; break;
            case 'c': label = "Clearing lattice"; break;
            case 'f': label = "Filling lattice"; break;
            case 'l': label = "Showing lattice"; break;
            // Words beginning with sq share the letter with show but get no message.
            case 's': label = word[1] == 'q' ? nullptr : "Showing lattice"; break;
            default: break;
        }
        if (label)
            print_formatted("%s from (%d, %d, %d) to (%d, %d, %d)\n", label, low[0], low[1], low[2], high[0], high[1],
                            high[2]);
    }
    return true;
}
