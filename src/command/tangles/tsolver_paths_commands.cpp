// tsolver_paths_commands.cpp — zoos, distance files, reaction paths and knot-distance graphs.
#include "command/tangles/tsolver_paths_commands.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/preferences.h"
#include "command/tangles/tangle_commands.h"
#include "command/tangles/tsolver_commands.h"
#include "construct/homeomorphisms.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/timer.h"
#include "foundation/ui_state.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "interact/zoo_grid.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "panels/history.h"
#include "panels/vexilon_panels.h"
#include "render/rpath_view.h"
#include "tangles/tangle_solver.h"
#include "tangles/tsolver_zoo.h"
#include "tangles/vexilon/fraction_zoo.h"
#include "tangles/vexilon/knot_distance.h"
#include "tangles/vexilon/reaction_paths.h"
#include "tangles/vexilon/tangle_zoo.h"
#include "tangles/vexilon/vexilon.h"

// Lets the user pick fractions from grids of rational tangles and knots, and searches a table of
// knot distances for paths between knots. Grid requests load a zoo, cells are then built or picked
// one at a time, and a pick is written into the tangle equation. Searches either run in-process
// through KnotDistance or, when tsolver_legacy is set, go out as a construct line whose results
// come back through the subcommands at the end. The two roads share the zoo pointers, the current
// path node and the tube sizes, so these must be set before a line is run.
std::string tsolver_distance_file;
// Selects the bitfield version: 2 is uncompressed, 4 compressed. It also goes along with each
// stored reaction pathway, so a lookup names the form as well as the fraction.
int tsolver_distance_form = 4;
// Slot of the numbered 3-D path files, kept within 0 to 9 by load_previous_3dpath.
int vexilon_3d_index = 0;

namespace {

// the word that leads every construct line for the outside knot-distance program
constexpr int protocol_word = 27182;
// Holds the legacy path already escaped, and only after a successful search. It does not record
// the form it was found for, so a change of form needs tsolver_forget_distances_file.
std::string cached_bitfield;
// The pair A, B whose neighbours distZoo now holds. The starting pair is not co-prime, so no
// request that passes the checks in tsolver_load_zoo_dist1 can match it.
int last_dist1_A = -10221022, last_dist1_B = -10221022;
// -999 until the first shortest-path request
int first_shortest = -999;
// the saved tube sizes live with the preferences
double& saved_vscale = vexilon_tube_first;
// Both names are references, so saving a size here changes the preference variable itself.
double& saved_radius = vexilon_tube_second;

// The buffer from escape_spaces is released here after copying; null text or a null result gives
// an empty string.
std::string escaped(const char* text) {
    char* e = escape_spaces(text ? text : "");
    std::string s = e ? e : "";
    free(e);
    return s;
}

// the in-process road's bitfield file, or "" after the form's complaint
std::string bitfield_file() {
    // The legacy road has its own search, cache and complaints. In-process the file sought is the
    // same for either form, and the form chooses just the wording of the complaint.
    if (tsolver_legacy) return tsolver_find_distances_file();
    if (findDistanceFile2021()) return escaped(tsolver_distance_file.c_str());
    if (tsolver_distance_form == 2)
        complain("!Can't find knot distances file (uncompressed bitfield version).");
    else
        complain("!Can't find knot distances file (compressed bitfield version).");
    return "";
}

// Combines the debug, compression and naming settings into the flag bits that the callers extend
// with their own.
int naming_flags() {
    int flags = 0;
    if (par_debug_mode) flags |= KnotDistance::flag_debug;
    if (tsolver_distance_form == 4) flags |= KnotDistance::flag_compressed;
    if (vexilon_zoo_second == 1) flags |= KnotDistance::flag_names;
    return flags;
}

// runs the knot-distance module in-process; its output lines become the last commands and run
bool run_knot_distance(const std::vector<int>& arguments) {
    // The module takes its folder from this variable rather than from the arguments, so it is set
    // before Main.
    KnotDistance::scratch_folder = preferences_folder ? preferences_folder : "";
    const bool ok = KnotDistance::Main(arguments, tsolver_distance_file);
    if (!ok && !KnotDistance::error.empty()) complain("!%s", KnotDistance::error.c_str());
    lastCommands.clear();
    // The loop walks a copy, so a decoded line that starts another knot-distance run cannot change
    // the list under it. The lines are run even when Main reported failure.
    const std::vector<std::string> lines = KnotDistance::output;
    for (const std::string& line : lines) {
        char text[input_line_size];
        // The decoder gets a writable buffer, cut to input_line_size, while lastCommands keeps the
        // whole line.
        snprintf(text, sizeof text, "%s", line.c_str());
        lastCommands.push_back(line);
        decode_line_nomemo(text);
    }
    return ok;
}

// Clears the stage for a grid and saves the tube sizes before any cell replaces them with its own;
// after_pick puts the saved ones back.
void prepare_for_zoo() {
    run_line("go 0");
    for (const char* line : {"sphere off", "colour off", "txt init", "select off", "scenery off", "mode s"})
        run_line(line);
    saved_vscale = par_vscale;
    saved_radius = par_radius_cylinder;
    set_nodarium_mode(0);
    run_line("string");
}

// Ends a pick: the user's tube sizes return and the solver button and panel show the new equation.
void after_pick() {
    par_vscale = saved_vscale;
    par_radius_cylinder = saved_radius;
    set_tangle_solver2_button();
    vexilon_panel_refresh();
}

// Builds from a text such as (7/3)N. Output is silenced only for the construction, and the earlier
// setting is restored rather than forced to 0.
void build_rational(int p, int q, char closure) {
    char calc[80];
    snprintf(calc, sizeof calc, "(%d/%d)%c", p, q, closure);
    const int silent = par_silent;
    par_silent = 1;
    construct_tangle_new(calc, "", 0, 1);
    par_silent = silent;
}

// Handles zoos 2 to 4. With select 0 the cell is drawn; otherwise the fraction is stored in the
// pair of equation variables chosen here. Only the distance zoo uses the closure N, since its
// entries are knots.
void construct_tsolver_frac_zoo(int index, int select) {
    RatZoo* zoo = nullptr;
    int* first = nullptr;
    int* second = nullptr;
    char closure = '.';
    if (tsolver_which_zoo == 2) {
        zoo = f1g1Zoo;
        first = &tangle_solver_f1, second = &tangle_solver_g1;
    } else if (tsolver_which_zoo == 3) {
        zoo = f2g2Zoo;
        first = &tangle_solver_f2, second = &tangle_solver_g2;
    } else {
        zoo = distZoo;
        first = &tangle_solver_Z, second = &tangle_solver_V;
        closure = 'N';
    }
    if (!zoo) {
        complain("!ctsfrz: null");
        return;
    }
    if (tsolver_which_zoo == 4) {
        // index counts from 1 and current from 0; tsolver_dist1_prev_next steps on from this
        // value.
        zoo->current = index - 1;
        vexilon_dist1_buttons_active = 1;
        vexilon_panel_refresh();
    }
    // An on-demand zoo holds just the page beginning at start, so the index is made relative to
    // it: start 25 and index 28 give entry 2. A zoo held whole would use entry 27 for the same
    // index.
    const int k = (zoo->on_demand ? index - zoo->start : index) - 1;
    // Cells past the end of the list are normal on the last page; they are emptied so that no
    // earlier knot stays on show.
    if (k < 0 || k >= zoo->count) {
        run_line("delete all");
        snprintf(comment, sizeof comment, "---");
        complain("!index out of bounds.");
        return;
    }
    const int p = zoo->numerators[static_cast<size_t>(k)], q = zoo->denominators[static_cast<size_t>(k)];
    // The fraction may be absent from the named list, in which case the caption has an empty name.
    const FractionEntry* e = find_fraction(p, q);
    snprintf(comment, sizeof comment, "%d: %s %d/%d", index, e ? e->display.c_str() : "", p, q);
    if (select == 0) {
        par_radius_cylinder = 0.4;
        build_rational(p, q, closure);
        return;
    }
    *first = p;
    *second = q;
    run_line("delete all");
    after_pick();
    // A pick from the distance list is solved at once, while a pick from an on-demand zoo fills
    // one part of the equation and waits for the user.
    if (!zoo->on_demand) solve_tangle_equation2();
}

}  // namespace

// Finds the in-process file once and keeps its unescaped path; later calls succeed without looking
// at the disk again.
bool findDistanceFile2021() {
    if (!tsolver_distance_file.empty()) return true;
    bool found = false;
    if (!fileExists("tDistvalues3.lzwe")) return false;
    const std::string path = getFullPathname("tDistvalues3.lzwe", found);
    if (!found) return false;
    tsolver_distance_file = path;
    return true;
}

// Serves the legacy road. A form other than 2 or 4 yields an empty string without a complaint, and
// a failed search is not remembered, so the next call looks again.
std::string tsolver_find_distances_file() {
    if (!cached_bitfield.empty()) return cached_bitfield;
    const char* name = nullptr;
    const char* missing = nullptr;
    if (tsolver_distance_form == 2) {
        name = "tDistvalues3.dat";
        missing = "!Can't find knot distances file (uncompressed bitfield version).";
    } else if (tsolver_distance_form == 4) {
        name = "tDistvalues3.dat.gz";
        missing = "!Can't find knot distances file (compressed bitfield version).";
    } else {
        return "";
    }
    bool found = false;
    const std::string path = fileExists(name) ? getFullPathname(name, found) : "";
    if (!found) {
        complain(missing);
        return "";
    }
    // The path becomes one word of a space-separated construct line, so its spaces must be
    // escaped.
    cached_bitfield = escaped(path.c_str());
    if (par_debug_mode) print_formatted("Using `%s' as the distances file.\n", cached_bitfield.c_str());
    return cached_bitfield;
}

// Drops just the legacy path, so that the next search follows the current form;
// tsolver_distance_file stays.
void tsolver_forget_distances_file() { cached_bitfield.clear(); }

// ---- zoos

int tsolver_load_zoo_fg(RatZoo* zoo, int n) {
    if (!zoo) {
        complain("!rslzfg: null pointer");
        return 0;
    }
    // Must precede the legacy command: the tzoo subcommand reads its fractions into whatever
    // tangZoo points to.
    tangZoo = zoo;
    if (tsolver_legacy) {
        char line[input_line_size];
        snprintf(line, sizeof line, "construct tzoo %d %d", n, zoo->start);
        print_formatted(">>> using old method tzoo: %s\n", line);
        decode_line(line);
        // The command returns no result here, so success is judged by whether the zoo has entries.
        return zoo->count > 0 ? 1 : 0;
    }
    bool ok = false;
    const std::vector<VexilonTangleZoo::Fraction> pairs = VexilonTangleZoo::getTangles(n, zoo->start, ok);
    if (!ok) {
        complain("!%s", VexilonTangleZoo::errorMessage().c_str());
        return 0;
    }
    return tsolverReadFractions(pairs, static_cast<int>(pairs.size()), zoo) ? 1 : 0;
}

// Returns 1 when distZoo is ready for the current A/B and 0 after a complaint.
int tsolver_load_zoo_dist1() {
    make_rat_zoos();
    const int A = tangle_solver_A, B = tangle_solver_B;
    if (std::gcd(std::abs(A), std::abs(B)) != 1) {
        complain("!A and B must be co-prime");
        return 0;
    }
    // With an even A the closure is a two-component link, not a knot. Comparing with 0 also works
    // for negative values, where the remainder of an odd number is -1.
    if (A % 2 == 0) {
        complain("!A must be odd");
        return 0;
    }
    const std::string bits = bitfield_file();
    if (bits.empty()) return 0;
    // Besides saving a search, this keeps start as tsolver_zoo_nav left it; filling the list again
    // in-process would return every page turn to the first page.
    if (A == last_dist1_A && B == last_dist1_B) return 1;
    char line[input_line_size];
    snprintf(line, sizeof line, "construct KnotDistance %d %d %d %s %s %d %% A", protocol_word, A, B, bits.c_str(),
             preferences_folder_escaped ? preferences_folder_escaped : "", naming_flags());
    // The line is shown on both roads but executed only on the legacy one; in-process the same
    // numbers go in as arguments.
    print_formatted("A: %s\n", line);
    if (tsolver_legacy) {
        decode_line(line);
        last_dist1_A = A, last_dist1_B = B;
        return 1;
    }
    print_formatted("%s\n", line);
    // On failure the remembered pair is left alone, so asking again for the same A/B runs the
    // search again.
    if (!run_knot_distance({A, B, naming_flags()})) return 0;
    // the knots one step from A/B, in slot order
    bool ok = false;
    // The lookup gets a copy, so the pair remembered below is the one that was asked for.
    int q = B;
    const int slot = KnotDistance::check_for_rational(KnotDistance::p_table(), KnotDistance::q_table(), A, q, ok);
    if (!ok) {
        complain("!%s", KnotDistance::error.c_str());
        return 0;
    }
    distZoo->numerators.clear();
    distZoo->denominators.clear();
    for (int k : KnotDistance::neighbour_slots(slot)) {
        distZoo->numerators.push_back(KnotDistance::p_table()[k]);
        distZoo->denominators.push_back(KnotDistance::q_table()[k]);
    }
    distZoo->count = static_cast<int>(distZoo->numerators.size());
    distZoo->start = 0;
    distZoo->current = 0;
    // Marks the list as held whole, which makes cells index it directly and a pick solve
    // immediately.
    distZoo->on_demand = 0;
    last_dist1_A = A, last_dist1_B = B;
    return 1;
}

// k chooses what the grid is for: 0 for A/B, 1 for Z/V, 2 for f1/g1, 3 for f2/g2 and 4 for the
// knots at distance one. The first two share the general fraction list.
void tsolver_load_zoo(int k) {
    if (!vexilon_panel_x_built) {
        complain("!something is wrong!");
        return;
    }
    prepare_for_zoo();
    // Set before the grid is made, because construct_tsolver_zoo_cell uses it to decide where its
    // entries come from.
    tsolver_which_zoo = k;
    vexilon_dist1_buttons_active = 0;
    vexilon_panel_refresh();
    const int size = vexilon_zoo_first;
    if (k == 0 || k == 1) {
        if (read_fractions() <= 0) return;
        which_fraction_to_set = k;
        // The stored index counts from 0, the grid's cells from 1.
        tsolver_zoo(tsolver_load_zoo_index[k] + 1, size, size, 3);
    } else if (k == 2 || k == 3) {
        make_rat_zoos();
        RatZoo* zoo = k == 2 ? f1g1Zoo : f2g2Zoo;
        zoo->on_demand = 1;
        // Only one page of fractions is requested, beginning at the zoo's start.
        if (tsolver_load_zoo_fg(zoo, size * size)) tsolver_zoo(zoo->start + 1, size, size, 3);
    } else if (k == 4) {
        if (tsolver_load_zoo_dist1() == 1) tsolver_zoo(distZoo->start + 1, size, size, 3);
    }
}

// Moves by one full page, so a grid of 5 by 5 steps 25 entries, and then loads the zoo again to
// show it.
void tsolver_zoo_nav(int down) {
    const int size = vexilon_zoo_first;
    const int step = down ? size * size : -size * size;
    const int k = tsolver_which_zoo;
    if (k >= 2 && k <= 4) {
        RatZoo* zoo = k == 2 ? f1g1Zoo : k == 3 ? f2g2Zoo : distZoo;
        if (!zoo) {
            tsolver_load_zoo(k);
            return;
        }
        // The distance list has a known end: with 30 entries and a step of 25, start may go from 0
        // to 25 but not to 50. On-demand zoos are not stopped here.
        if (k == 4 && zoo->start + step >= zoo->count) return;
        zoo->start = std::max(0, zoo->start + step);
    } else if (k == 0 || k == 1) {
        const int count = read_fractions();
        int& index = tsolver_load_zoo_index[k];
        // Keeps the last page full: 100 entries and a step of 25 allow at most index 75. The outer
        // limit of 0 covers lists shorter than a page.
        index = std::max(0, std::min(index + step, count - std::abs(step)));
    }
    tsolver_load_zoo(k);
}

void tsolver_dist1_prev_next(int d) {
    if (!distZoo || distZoo->count <= 0) {
        complain("!Absurd size for distance 1 zoo!");
        return;
    }
    tsolver_which_zoo = 4;
    // Adding count before the remainder makes the walk circular: with 8 entries, current 0 and d
    // -1 give 7, hence cell 8. Passing select 1 stores the knot, and current is updated on the
    // way.
    construct_tsolver_zoo_cell((distZoo->current + d + distZoo->count) % distZoo->count + 1, 1);
}

// Draws one cell, or takes its fraction when select is 1. Zoos 2 to 4 are passed on; the rest read
// the general fraction list.
void construct_tsolver_zoo_cell(int index, int select) {
    if (tsolver_which_zoo >= 2 && tsolver_which_zoo <= 4) {
        construct_tsolver_frac_zoo(index, select);
        return;
    }
    const int count = read_fractions();
    if (count <= 0) return;
    // The double remainder wraps any index into the list: with 100 entries, index 101 shows the
    // first and index 0 the last.
    const FractionEntry& e = fzoo[current_fzoo].entries[static_cast<size_t>(((index - 1) % count + count) % count)];
    snprintf(comment, sizeof comment, "%d: %s   %d/%d\n", index, e.display.c_str(), e.p, e.q);
    if (select == 1) {
        output_it(comment);
        run_line("delete all");
        par_vscale = saved_vscale;
        par_radius_cylinder = saved_radius;
        int* pair[4][2] = {{&tangle_solver_A, &tangle_solver_B},
                           {&tangle_solver_Z, &tangle_solver_V},
                           {&tangle_solver_f1, &tangle_solver_g1},
                           {&tangle_solver_f2, &tangle_solver_g2}};
        // Guards the table of four variable pairs above, whose row order matches the values of
        // which_fraction_to_set.
        if (which_fraction_to_set < 0 || which_fraction_to_set >= 4) {
            bad_complain("!Impossible (or at least extremely unlikely) situation.", __LINE__, __FILE__);
            return;
        }
        *pair[which_fraction_to_set][0] = e.p;
        *pair[which_fraction_to_set][1] = e.q;
        after_pick();
        return;
    }
    if (vexilon_zoo_second == 2) {
        par_radius_cylinder = 0.4;
        build_rational(e.p, e.q, 'N');
    } else {
        par_vscale = 0.35;
        par_radius_cylinder = 0.9;
        // A missing picture is expected here, so the complaint is switched off just for this load.
        open_file_complain_when_file_not_found = 0;
        zoo_load(e.name.c_str());
        open_file_complain_when_file_not_found = 1;
        // No components means that no picture was loaded, so the knot is built from its fraction
        // instead.
        if (number_of_components == 0) {
            par_radius_cylinder = 0.4;
            build_rational(e.p, e.q, 'N');
        }
    }
    // A factor of -1 on the third axis turns the knot into its mirror image.
    if (e.marked) scale_link(1, 1, -1, 0, "", 1);
}

// ---- reaction paths

namespace {

// Grows the tree depth first. In-process each child has fewer crossings than its parent, so the
// recursion ends at knots below two crossings.
void reaction_path_add_children(ReactionPathNode* node) {
    if (!node) {
        bad_complain("assertion failed: rpp != NULL", __LINE__, __FILE__);
        return;
    }
    const int c = node->crossings;
    if (par_debug_mode) print_formatted("finding children of %d/%d (%d xings)", node->p, node->q, c);
    if (c < 2) {
        if (par_debug_mode) output_it(" unknot\n");
        return;
    }
    // Walks the chain of nodes from the root. A fraction already expanded elsewhere stays a leaf
    // here, so shared parts of the tree are not searched twice.
    for (ReactionPathNode* n = rpath_root; n; n = n->next)
        if (n != node && n->expanded && n->p == node->p && n->q == node->q) {
            if (par_debug_mode) output_it(" already seen\n");
            return;
        }
    node->expanded = 1;
    const int m = std::min(rpath_root ? rpath_root->crossings : c, c);
    // The rpdata subcommand attaches its children to this node, so it must be set before the
    // legacy line runs.
    reaction_path_current = node;
    const int flags = 1 | naming_flags();
    char line[input_line_size];
    snprintf(line, sizeof line, "construct KnotDistance %d %d %d %s %s %d %d %% B", protocol_word, node->p, node->q,
             bitfield_file().c_str(), preferences_folder_escaped ? preferences_folder_escaped : "", flags, m);
    print_formatted("B: %s\n", line);
    if (tsolver_legacy) {
        decode_line(line);
    } else {
        print_formatted("%s\n", line);
        KnotDistance::scratch_folder = preferences_folder ? preferences_folder : "";
        if (!KnotDistance::Main({node->p, node->q, flags, m}, tsolver_distance_file)) {
            if (!KnotDistance::error.empty()) complain("!%s", KnotDistance::error.c_str());
            return;
        }
        // the children: the knots one step away with fewer crossings, in slot order
        bool ok = false;
        int q = node->q;
        const int slot = KnotDistance::check_for_rational(KnotDistance::p_table(), KnotDistance::q_table(), node->p, q, ok);
        if (!ok) return;
        std::vector<ReactionPathNode*> kids;
        for (int k : KnotDistance::neighbour_slots(slot)) {
            const int kp = KnotDistance::p_table()[k], kq = KnotDistance::q_table()[k];
            // The comparison is strict: a knot with 5 crossings keeps neighbours with 4 or fewer.
            // Allowing equal counts would let the search wander between knots of the same size.
            if (KnotDistance::crossing_number(kp, kq) < c) kids.push_back(rpath_make_node(kp, kq, node));
        }
        // A node without children gets a null array and a count of 0. The array is handed over to
        // rpath_set_children and not released here.
        ReactionPathNode** array = kids.empty() ? nullptr : new ReactionPathNode*[kids.size()];
        for (size_t i = 0; i < kids.size(); i++) array[i] = kids[i];
        rpath_set_children(node, array, static_cast<int>(kids.size()));
    }
    if (par_debug_mode) print_formatted("adding %d children to %d/%d\n", node->child_count, node->p, node->q);
    // Reached on both roads, with the children set either just above or by
    // tsolver_reaction_pathway_data.
    for (int i = 0; i < node->child_count; i++) reaction_path_add_children(node->children[i]);
}

// Receives the outside program's answer: count pairs of raw ints, p then q, which become the
// children of reaction_path_current.
void tsolver_reaction_pathway_data(int count, const char* file) {
    FILE* stream = nullptr;
    if (!open_file_silently(file, "r", &stream)) {
        complain("!Can't open temporary file.");
        return;
    }
    ReactionPathNode* node = reaction_path_current;
    if (!node || count < 0) {
        fclose(stream);
        return;
    }
    if (par_debug_mode) print_formatted("To node %d/%d adding: ", node->p, node->q);
    std::vector<ReactionPathNode*> kids;
    for (int i = 0; i < count; i++) {
        int pq[2];
        // A short file ends the loop, and the complete pairs read so far are kept.
        if (fread(pq, sizeof(int), 2, stream) != 2) break;
        kids.push_back(rpath_make_node(pq[0], pq[1], node));
        if (par_debug_mode) print_formatted("%d/%d ", pq[0], pq[1]);
    }
    fclose(stream);
    if (par_debug_mode) output_it("\n");
    ReactionPathNode** array = kids.empty() ? nullptr : new ReactionPathNode*[kids.size()];
    for (size_t i = 0; i < kids.size(); i++) array[i] = kids[i];
    rpath_set_children(node, array, static_cast<int>(kids.size()));
}

void show_rpath_tree() {
    set_nodarium_mode(20);
    refresh_view_window();
}

// copies the scratch files of the 3-D paths into the preferences folder (no shell)
void copy_scratch_files() {
    if (!preferences_folder) return;
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path to(preferences_folder);
    // With an error code the iterator does not throw; an unreadable folder simply gives an empty
    // loop.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::current_path(ec), ec)) {
        const std::string name = e.path().filename().string();
        // Searching backwards from position 0 tests for the prefix alone.
        if (name.rfind("__3drp", 0) != 0 || !e.is_regular_file(ec)) continue;
        fs::rename(e.path(), to / name, ec);
        if (ec) {
            // A rename can fail between file systems, so the file is copied instead, and the
            // source is removed only once the copy has succeeded.
            fs::copy_file(e.path(), to / name, fs::copy_options::overwrite_existing, ec);
            if (!ec) fs::remove(e.path(), ec);
        }
    }
}

// Takes a bare fraction, or the word neighbours or shortest followed by one. The word shifts the
// numbers by one place, which is why they are read from ints[1] in the first case and ints[2] in
// the others.
void make_3drpath(char words[][command_word_size], int* ints, int npar) {
    // the graph's scripts and pictures go to the scratch and preferences folders
    if (writing_refused("3drpath")) return;
    const std::string bits = tsolver_legacy ? tsolver_find_distances_file() : (findDistanceFile2021() ? escaped(tsolver_distance_file.c_str()) : "");
    if (bits.empty()) {
        complain("!no way!");
        return;
    }
    int flags = KnotDistance::flag_graph | naming_flags();
    if (vexilon_3d_reaction_path % 2 == 1) flags |= KnotDistance::flag_flat;
    const char* folder = preferences_folder_escaped ? preferences_folder_escaped : "";
    char line[input_line_size];
    std::vector<int> vector;
    const int words_after = npar - 1;
    if (words_after < 3) {
        vector = {ints[1], ints[2], flags};
        snprintf(line, sizeof line, "construct KnotDistance %d %d %d %s %s %d %% C1", protocol_word, ints[1], ints[2],
                 bits.c_str(), folder, flags);
    } else if (scom(words[2], "neighbours")) {
        flags |= KnotDistance::flag_neighbours;
        vector = {ints[2], ints[3], flags};
        snprintf(line, sizeof line, "construct KnotDistance %d %d %d %s %s %d %% C2", protocol_word, ints[2], ints[3],
                 bits.c_str(), folder, flags);
    } else if (scom(words[2], "shortest")) {
        flags |= KnotDistance::flag_shortest;
        // Without a target fraction the request goes by slot, and Z and V are sent as 0. For "3dr
        // short 7 3 1 1" npar is 6, so the target 1/1 is used.
        const bool by_slot = npar < 6;
        if (by_slot) flags |= KnotDistance::flag_by_slot;
        // Only the first shortest-path request resets the index; later ones use the slot the user
        // has browsed to.
        if (first_shortest == -999) {
            vexilon_3d_index = 0;
            first_shortest = 0;
        }
        const int Z = by_slot ? 0 : ints[4], V = by_slot ? 0 : ints[5];
        vector = {ints[2], ints[3], flags, Z, V, vexilon_3d_index};
        snprintf(line, sizeof line, "construct KnotDistance %d %d %d %s %s %d %d %d %d %% C3", protocol_word, ints[2],
                 ints[3], bits.c_str(), folder, flags, Z, V, vexilon_3d_index);
    } else {
        complain("!choose one of: neighbours shortest");
        return;
    }
    print_formatted("C: %s\n", line);
    if (tsolver_legacy) {
        // The legacy line is put in the history before it is run.
        save_to_history(line);
        decode_line(line);
        return;
    }
    print_formatted("%s\n", line);
    run_knot_distance(vector);
}

}  // namespace

void tsolver_reaction_pathway(int p, int q, int max, int nargs) {
    rpath_hover = nullptr;
    rpath_root = nullptr;
    // A pathway stored for the same fraction and form is shown again without a new search.
    if (ReactionPathNode* held = find_previous_rpath(p, q, tsolver_distance_form)) {
        rpath_root = held;
        show_rpath_tree();
        return;
    }
    // Checked once before the recursion, so a missing file stops the work here.
    if (bitfield_file().empty()) return;
    Timer watch;
    // nargs counts the subcommand's numbers, so below 3 no maximum was given and the knot's own
    // crossing number stands in.
    if (nargs < 3) max = KnotDistance::crossing_number(p, q);
    rpath_offset[0] = rpath_unplaced, rpath_offset[1] = rpath_offset[2] = 0;
    print_formatted("Reaction pathway from N(%d/%d) to unknot, maximum crossing number of %d\n", p, q, max);
    last_rpp = nullptr;
    // The root must be in place before the expansion, which scans from it and takes its crossing
    // bound from it.
    rpath_root = rpath_make_node(p, q, nullptr);
    reaction_path_add_children(rpath_root);
    if (par_debug_mode) {
        output_it("\n");
        for (ReactionPathNode* n = rpath_root; n; n = n->next) {
            print_formatted("%d/%d: ", n->p, n->q);
            for (int i = 0; i < n->child_count; i++) print_formatted("%d/%d: ", n->children[i]->p, n->children[i]->q);
            output_it("\n");
        }
    }
    // Layout waits until the tree is complete and gives the root the full circle.
    rpath_graph_layout_node(rpath_root, 0, 0, rpath_graph_angle, 2 * M_PI);
    show_rpath_tree();
    select_view_window();
    // Passing null stops an idle callback left from an earlier graph when relaxing is off.
    if (doing_graphics) graphics().set_idle_callback(rpath_relax ? rpath_graph_relax : nullptr);
    add_to_previous_rpaths(rpath_root, tsolver_distance_form);
    vexilon_panel_refresh();
    const double seconds = watch.T();
    char period[120];
    get_time_period(period, seconds);
    print_formatted("found rpath in %s (%f s)\n", period, seconds);
}

void tsolver_reaction_path(int) {
    // The target is 1/1, whose closure is the unknot.
    tangle_solver_Z = tangle_solver_V = 1;
    run_line_formatted("vexi 3dr short %d %d 1 1", tangle_solver_A, tangle_solver_B);
}

// Does nothing without graphics, and refreshes the panel only when memorize_pair reports success.
void memorize_previous_rpath(int A, int B, int Z, int V) {
    if (!doing_graphics) return;
    if (!memorize_pair(A, B, Z, V)) return;
    vexilon_panel_refresh();
}

void load_previous_rpath_new(int k) {
    // There are six remembered pairs, numbered 0 to 5; other values are ignored.
    if (k < 0 || k >= 6) return;
    const PreviousPair& s = previous_rpath_new[k];
    run_line_formatted("vexilon 3drp short %d %d %d %d", s.A, s.B, s.Z, s.V);
}

void load_previous_3dpath(int delta, int mode) {
    // Wraps in both directions: index 0 with delta -1 gives 29, then 9.
    vexilon_3d_index = ((vexilon_3d_index + delta) % 10 + 30) % 10;
    run_line("reset all");
    run_line("cyl-rad=.1");
    run_line_formatted("load &__3drpTemp%02d.k", vexilon_3d_index);
    run_line_silently("mode ks");
    if (mode == 1) {
        // Mode 1 adds the pictures and the annotations, mode 2 the annotations alone, and other
        // modes just the graph.
        run_line("mode s");
        run_line_formatted("<&__3drpImages%02d.nds", vexilon_3d_index);
    }
    if (mode == 1 || mode == 2) run_line_formatted("<&__3drpAnnote%02d.nds", vexilon_3d_index);
}

void vexoX_temp(int k) {
    refresh_view_window();
    if (k == 4) return;
    if (k == 3) {
        run_line("mode ~k");
        return;
    }
    // Only the file name matters, so the folder is stripped before the prefixes are compared.
    const std::string last = last_file_loaded ? std::filesystem::path(last_file_loaded).filename().string() : "";
    if (last.rfind("rpath", 0) == 0 || last.rfind("neigh", 0) == 0) {
        run_line("load *");
        if (k == 2) {
            run_line("scenery off");
            run_line("mode sk");
        }
    } else {
        // A delta of 0 shows the current slot in the chosen mode.
        load_previous_3dpath(0, k);
    }
}

void vexilon_example(int k) {
    if (vexilon_example_switch_cpanel) run_line("panel set vexilon 3");
    const std::string file = vexilon_example_file(k);
    if (!file.empty())
        run_line_formatted("load %s", file.c_str());
    else
        complain("!This can't happen!");
}

// Returns true once a subcommand is recognised, even if its arguments were refused, and false when
// the word belongs to none of these.
bool tsolver_paths_subcommand(const char* w, char words[][command_word_size], int* ints, int npar) {
    if (scom(w, "distances")) {
        // The zoos must exist before the fractions are read into distZoo.
        make_rat_zoos();
        tsolver_read_fractions(words[2], ints[2], distZoo);
    } else if (scom(w, "rpdata")) {
        tsolver_reaction_pathway_data(ints[3], words[5]);
    } else if (scom(w, "rpath")) {
        if (npar < 3)
            complain("!Needs two parameters.");
        else
            tsolver_reaction_pathway(ints[1], ints[2], ints[3], npar - 1);
    } else if (w[0] == '3' && w[1] == 'd' && scom(w, "3drpath")) {
        make_3drpath(words, ints, npar);
    } else if (scom(w, "tzoo")) {
        tsolver_read_fractions(words[2], ints[2], tangZoo);
    } else if (scom(w, "action")) {
        if (npar < 2)
            output_it("!Choose one of: copy memo\n");
        else if (scom(words[2], "copy"))
            copy_scratch_files();
        else if (scom(words[2], "memo"))
            memorize_previous_rpath(ints[2], ints[3], ints[4], ints[5]);
        else
            output_it("!Choose one of: copy memo\n");
    } else {
        return false;
    }
    return true;
}
