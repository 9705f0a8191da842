// tsolver_commands.cpp — the words of `tsolver` and the solve road.
#include "command/tangles/tsolver_commands.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "command/decoder.h"
#include "files/loading.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"
#include "model/arrays.h"
#include "model/internal_knots.h"
#include "model/tangle_holders.h"
#include "panels/history.h"
#include "command/tangles/tangle_commands.h"
#include "command/tangles/tsolver_paths_commands.h"
#include "panels/vexilon_panels.h"
#include "tangles/tangle_solver.h"
#include "tangles/tangle_templates.h"
#include "tangles/vexilon/fractions.h"
#include "tangles/vexilon/solver.h"
#include "tangles/vexilon/vexilon.h"

// Takes the numbers of a tangle equation, has it solved and shows the solution. tsolver_command
// puts the numbers into the tangle_solver globals, and solve_tangle_equation2 hands them to the
// solver and runs the command lines it returns. In the solution view `new` resets shared row and
// string counters, which `eqbox` and `title` then advance. `eqbox` also saves its knots under four
// corner names, from which `get` loads, so a view has to be built before anything can be fetched.
// The panels reach the same functions through vexilon_actions.
std::vector<std::string> lastCommands;

namespace {
// where the texts of the shown solution go: the next view-window string, the row of the next title and
// of the next line under each equation, and how many equations were built
int string_number = 0;
// Titles start at -20 and move by -20, while the lines under the equations start at 20 and move by
// 20. start_solution_view must put the same values back for each new view.
int rows[3] = {-20, 20, 20};
int eqbox_count = 0;
bool panels_built = false;

void run_command(const char* line) {
    char text[input_line_size];
    snprintf(text, sizeof text, "%s", line);
    run_line(text);
}

// the solver's two-holder template "s" (holder 1 left, holder 0 right), installed once; the user's knot
// and holders are kept
void install_solver_template() {
    // Without this test every solve would load the template file again.
    if (check_if_installed_tangle_command(false, 's')) return;
    // Kept so that the messages of the loading can be muted and the user's own setting put back at
    // the end. A return added in between would leave the program silent.
    const int silent = par_silent;
    par_silent = 1;
    const bool had_knot = number_of_components > 0;
    if (had_knot) saveInternally(".vexilon-user");
    // A full copy is needed, since the template's holders are about to take over the same array
    // from index 0.
    std::vector<TangleHolder> holders(tangleholder, tangleholder + number_of_tangle_holders);
    number_of_tangle_holders = 0;
    // The template is installed only if its file could be loaded.
    if (load_link_from_file("vexilon-s.k", " ", 1)) install_tangle_template("s");
    if (had_knot) {
        loadInternally(".vexilon-user", false, false, false);
    } else {
        // There was no knot before, so emptying the counts removes the template's knot from view.
        number_of_beads = number_of_components = 0;
    }
    // The entries go back before the count, which brings back the number the user had, possibly 0.
    for (size_t k = 0; k < holders.size(); k++) tangleholder[k] = holders[k];
    number_of_tangle_holders = static_cast<int>(holders.size());
    par_silent = silent;
}

void build_solver_panels() {
    if (panels_built) return;
    // Set before the panels are added, so a call that comes back here in the meantime does not add
    // them twice.
    panels_built = true;
    add_Vexilon_R_panel_objects();
    add_Vexilon_X_panel_objects();
}

void start_solution_view(char words[][command_word_size], const int* ints, int npar) {
    // The count includes the word `new` itself, so four parameters make five words.
    if (npar < 5) {
        complain("!Needs four parameters.");
    } else {
        // In `tsolver new 3 1 i j` the 3 is words[2] and so ints[1], the 1 is ints[2], and the
        // names are the first letters of words[4] and words[5].
        tangle_solver_num_solutions = ints[1];
        tangle_solver_num_free_params = ints[2];
        tangle_solver_name_i = words[4][0];
        tangle_solver_name_j = words[5][0];
        if (tangle_solver_num_free_params != 1 && tangle_solver_num_free_params != 2)
            complain("!Bad value of %d for num free params.", tangle_solver_num_free_params);
        tsolver_refresh_buttons();
        par_radius_cylinder = tsolver_cyl_rad;
        set_nodarium_mode(18);
        refresh_view_window();
    }
    // Every view starts counting afresh; otherwise its texts would continue below those of the
    // last solution and its first equation would not count as the first.
    string_number = 0;
    rows[0] = -20, rows[1] = 20, rows[2] = 20;
    eqbox_count = 0;
    run_command("spec +vwt");
    run_command("nstring");
    output_it("\n");
    tangle_template_set_masses();
}

// builds one side's knot from its calculator string and keeps it as the snapshot name
void build_side(const char* calc, const char* name, int slot) {
    construct_tangle_new(calc, "", 0, 1);
    // The circle globals hold one circle at a time, so they are copied into this side's slot
    // before the next side is built. tsolver_get reads the slots back for the sphere.
    for (int k = 0; k < 3; k++) tsolver_slot_circle_loc[slot][k] = tsolver_circle_loc[k];
    tsolver_slot_circle_scale[slot] = tsolver_circle_scale;
    saveInternally(name);
}

void equation_box(const char* calc, const char* knot) {
    const int silent = par_silent;
    par_silent = 1;
    if (eqbox_count == 0) {
        // Slots 0 to 3 stand for ul, ur, ll and lr. tsolver_get and the `get` word use the same
        // order, so all three have to change together.
        build_side(calc, ".ul", 0);
        build_side(knot, ".ur", 1);
        // Places a `Get` text whose command fetches this corner. string_number is raised at each
        // use, so every text gets a string of its own.
        run_line_formatted("nstring +30 cm+%d \"%s\" %d \"%s\"", rows[1], "Get", string_number++, "tsolver get ul");
        run_line_formatted("nstring -50 cm+%d \"%s\" %d \"%s\"", rows[1], "Get", string_number++, "tsolver get ur");
    } else if (eqbox_count == 1) {
        build_side(calc, ".ll", 2);
        build_side(knot, ".lr", 3);
        run_line_formatted("nstring +30 +%d \"%s\" %d \"%s\"", rows[2], "Get", string_number++, "tsolver get ll");
        run_line_formatted("nstring -50 +%d \"%s\" %d \"%s\"", rows[2], "Get", string_number++, "tsolver get lr");
    }
    // Counted for any equation, though only the first two build knots. place_text uses the count
    // to choose its row.
    eqbox_count++;
    par_silent = silent;
}

void place_text(const char* text) {
    static const char* const formats[3] = {"nstring cm %d \"%s\" %d", "nstring cm cm+%d \"%s\" %d",
                                           "nstring cm +%d \"%s\" %d"};
    static const int steps[3] = {-20, 20, 20};
    // Before any equation the text is a title, after the first it goes under that one, and from
    // the second on it goes under the second. Two titles land at -20 and -40, two lines under an
    // equation at 20 and 40.
    const int c = eqbox_count < 3 ? eqbox_count : 2;
    run_line_formatted(formats[c], rows[c], text, string_number++);
    rows[c] += steps[c];
}

void set_options(char words[][command_word_size], int npar) {
    if (npar < 2) {
        output_it("!Choose one of: cat rat zero\n");
        return;
    }
    // Several options may stand on one line. Of `cat` and `rat` the last one wins, while `zero`
    // switches over each time, so giving it twice changes nothing.
    for (int k = 2; k <= npar; k++) {
        const char* w = words[k];
        if (scom(w, "cat")) {
            vexilon_zoo_second = 1;
        } else if (scom(w, "rat")) {
            vexilon_zoo_second = 2;
        } else if (scom(w, "zero")) {
            tsolver_use_horizontal_0 = !tsolver_use_horizontal_0;
            output_it("option is ");
            output_it(tsolver_use_horizontal_0 ? "on\n" : "off\n");
        }
    }
}
}  // namespace

void solve_tangle_equation2() {
    const int flags = tangle_solver_flags();
    solvable2 = solvable;
    // An equation without solution returns before the solver is called. The browsing position goes
    // back to 0, so it does not carry over to the next equation.
    if (!solvable) {
        tsolver_activate_buttons(0);
        tangle_solver_N = tangle_solver_i = tangle_solver_j = 0;
        return;
    }
    if (tsolver_legacy) {
        output_it("using legacy method\n");
        char line[input_line_size];
        // The same values follow in the same order as in the Vexilon_DOZEZ call below; the two
        // lists have to stay in step.
        snprintf(line, sizeof line, "construct Vexilon %d  %d %d %d %d %d %d %d %d %d %d %d %d", 31415, tangle_solver_A,
                 tangle_solver_B, tangle_solver_Z, tangle_solver_V, tangle_solver_f1, tangle_solver_g1, tangle_solver_f2,
                 tangle_solver_g2, tangle_solver_N, tangle_solver_i, tangle_solver_j, flags);
        // Saved before it is decoded, so the history has the line even if running it fails.
        save_to_history(line);
        output_it(line);
        output_it("\n");
        decode_line(line);
        return;
    }
    // Has to come before the script is run, and puts the user's knot and holders back before it
    // returns.
    install_solver_template();
    const bool ok = Vexilon::Vexilon_DOZEZ({tangle_solver_A, tangle_solver_B, tangle_solver_Z, tangle_solver_V,
                                            tangle_solver_f1, tangle_solver_g1, tangle_solver_f2, tangle_solver_g2,
                                            tangle_solver_N, tangle_solver_i, tangle_solver_j, flags});
    if (!ok) print_formatted("%s\n", Vexilon::errorMessage.c_str());
    lastCommands.clear();
    // The loop walks its own copy, so a script line that leads to a change of NDcommand cannot
    // upset it.
    const std::vector<std::string> script = Vexilon::NDcommand;
    for (const std::string& line : script) {
        char text[input_line_size];
        snprintf(text, sizeof text, "%s", line.c_str());
        // The decoder gets a buffer of its own, and the unchanged line is then kept for `tsolver
        // last`.
        decode_line_nomemo(text);
        lastCommands.push_back(line);
    }
}

void tsolver_get(int k) {
    if (tangle_solver_num_solutions <= 0) {
        complain("!Nothing to get.");
        return;
    }
    // Indexed by k without a check, so callers must pass 0 to 3. The order is that of the slots
    // filled by equation_box.
    static const char* const names[4] = {"\\.ul", "\\.ur", "\\.ll", "\\.lr"};
    // Corners 0 and 2 are the calculator sides, the left column. Only these show the sphere,
    // placed at the circle stored when the side was built.
    if (k == 0 || k == 2) {
        for (int i = 0; i < 3; i++) utility_sphere_centre[i] = tsolver_slot_circle_loc[k][i];
        // the Dyna page's radius slider holds in Vexilon-X while the automatic radius is off
        utility_sphere_radius = (vexilon_autoset_sphere_radius || vexilon_mode == 2)
                                    ? tsolver_slot_circle_scale[k]
                                    : vexilon_autoset_sphere_radius_value;
        run_command("sphere on");
    } else {
        run_command("sphere off");
    }
    run_line_formatted("load %s", names[k]);
    set_nodarium_mode(0);
    run_command("panel set vexilon 1");
    run_command("spec -vwt");
    run_command("txt init");
    run_command("select init");
    save_to_history();
    // The count is compared before it is raised, so the hint stops once four gets have been
    // counted.
    if (tsolver_get_count++ < 4) output_it("\n\nMore options to control the dynamics can be found on the `Dyna' panel.\n\n");
}

void tsolver_browse(int k) {
    const int n = tangle_solver_num_solutions;
    // Without solutions there is nothing to step through, and the remainders below would divide by
    // zero.
    if (n <= 0) return;
    switch (k) {
    case 0: tangle_solver_N = (tangle_solver_N + 1) % n; break;
    // Adding n first keeps the value from going negative: with 5 solutions, going back from 0
    // gives (0 + 5 - 1) % 5 = 4.
    case 1: tangle_solver_N = (tangle_solver_N + n - 1) % n; break;
    // i and j are not wrapped here, unlike N, and may go below 0.
    case 2: tangle_solver_i++; break;
    case 3: tangle_solver_i--; break;
    case 4: tangle_solver_j++; break;
    case 5: tangle_solver_j--; break;
    // An unknown button returns without solving again.
    default: return;
    }
    solve_tangle_equation2();
}

void randomize_tangle_solver2() {
    // Fills in new numbers and updates the button, but leaves the solving to a separate step.
    tangle_solver_A = rand_integer(-6, 6);
    tangle_solver_B = rand_integer(-6, 6);
    tangle_solver_Z = rand_integer(-6, 6);
    tangle_solver_V = rand_integer(-6, 6);
    set_tangle_solver2_button();
}

void tsolver_command(char words[][command_word_size], int* ints, double*, unsigned char* types, int npar) {
    const char* w = words[1];
    // Tried again on each command for as long as no distance file is known.
    if (tsolver_distance_file.empty() && findDistanceFile2021())
        print_formatted("\nfound `%s'\n", tsolver_distance_file.c_str());
    if (npar >= 1 && strcmp(w, "legacy") == 0) {
        // `tsolver legacy` alone reports the present method; `legacy 0` chooses the modern one and
        // any other number the legacy one.
        if (npar >= 2) tsolver_legacy = ints[1] != 0;
        output_it(tsolver_legacy ? "using Vexilon Legacy\n" : "using Vexilon Modern\n");
        build_solver_panels();
        return;
    }
    build_solver_panels();
    // Four arguments that are all numbers state an equation directly, so `tsolver 1 2 3 4` gives
    // A=1, B=2, Z=3 and V=4. If one is a word, the line is read as an option below.
    if (npar == 4) {
        bool numbers = true;
        for (int k = 0; k < 4; k++) numbers = numbers && (types[k] & 2);
        if (numbers) {
            number_identity_clusters = 0;
            // A new equation starts at its first solution; positions browsed to in the previous
            // one mean nothing here.
            tangle_solver_N = tangle_solver_i = tangle_solver_j = 0;
            tangle_solver_A = ints[0], tangle_solver_B = ints[1], tangle_solver_Z = ints[2], tangle_solver_V = ints[3];
            set_tangle_solver2_button();
            solve_tangle_equation2();
            return;
        }
    }
    if (npar < 1) {
        complain("!unknown Vexilon option `%s'", w);
        return;
    }
    if (scom(w, "new")) {
        start_solution_view(words, ints, npar);
    } else if (scom(w, "init")) {
        set_nodarium_mode(0);
        run_command("delete all");
        refresh_view_window();
    } else if (scom(w, "eqbox")) {
        equation_box(words[2], words[3]);
    } else if (scom(w, "distances") || scom(w, "rpdata") || scom(w, "rpath") ||
               (w[0] == '3' && w[1] == 'd' && scom(w, "3drpath"))) {
        tsolver_paths_subcommand(w, words, ints, npar);
    } else if (scom(w, "get")) {
        static const char* const corners[4] = {"ul", "ur", "ll", "lr"};
        // Stays -1 when no corner matches, and tsolver_get, which does not check its index, is
        // then not called.
        int k = -1;
        for (int i = 0; i < 4; i++)
            if (strcmp(words[2], corners[i]) == 0) k = i;
        if (k < 0)
            complain("!unknown option `%s', choose from ul ur ll lr", words[2]);
        else
            tsolver_get(k);
        run_command("fixcofm=f");
        run_command("glue init");
    } else if (scom(w, "tzoo")) {
        tsolver_paths_subcommand(w, words, ints, npar);
    } else if (scom(w, "tdist")) {
        if (strcmp(words[2], "comp") == 0) {
            tsolver_distance_form = 4;
            // Called after either choice of form, so that distances held from the file are not
            // used with the other form.
            tsolver_forget_distances_file();
        } else if (strcmp(words[2], "uncomp") == 0) {
            tsolver_distance_form = 2;
            tsolver_forget_distances_file();
        } else {
            complain("!Unknown option, use one of: comp  uncomp");
        }
    } else if (scom(w, "title") || scom(w, "annote")) {
        place_text(words[2]);
    } else if (scom(w, "option")) {
        set_options(words, npar);
    } else if (scom(w, "action")) {
        tsolver_paths_subcommand(w, words, ints, npar);
    } else if (scom(w, "last")) {
        for (const std::string& line : lastCommands) print_formatted("%s\n", line.c_str());
    } else {
        complain("!unknown Vexilon option `%s'", w);
    }
}

// Registers the command names and fills the table of actions through which the panels call the
// solver. Until this has run, the entries set here do not lead to these functions.
void DISPATCH_vexilon() {
    commandDispatch::addCallback("tsolver,vexilon,vexi", tsolver_command);
    vexilon_actions.solve = solve_tangle_equation2;
    // Wrapped so that the panel is refreshed after the numbers change; the plain function does not
    // do that itself.
    vexilon_actions.randomize = [] {
        randomize_tangle_solver2();
        vexilon_panel_refresh();
    };
    vexilon_actions.browse = tsolver_browse;
    vexilon_actions.load_zoo = tsolver_load_zoo;
    vexilon_actions.zoo_nav = tsolver_zoo_nav;
    vexilon_actions.dist1_prev_next = tsolver_dist1_prev_next;
    vexilon_actions.path_to_unknot = tsolver_reaction_path;
    vexilon_actions.previous_pair = load_previous_rpath_new;
    vexilon_actions.temp = vexoX_temp;
    vexilon_actions.example = vexilon_example;
}
