// braid.cpp — the `braid` command and the braiding panel's state and callbacks.
#include "construct/braid.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "command/arguments.h"
#include "foundation/line_runner.h"
#include "construct/braid_words.h"
#include "construct/construct.h"
#include "construct/transform.h"
#include "construct/warp.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "render/draw.h"
#include "graphics/window_records.h"

char braid_style_letter = 'l';
int braid_closing = 0;

char braiding_braid[23] = "";
int braiding_len = 0;
int braiding_ngens = 10;
int braiding_nstrings = 3;
int braiding_initialized = 0;

namespace {

constexpr int braiding_most_letters = 22;
int cheapo_luxo_notices = 0;

void usage_lines() {
    output_it("Example usages:\n");
    output_it("  braid dBac\n");
    output_it("  braid c^3aB(cd)^3\n");
    output_it("  braid -strings 7 (cb^2)^3DcA\n");
    output_it("  braid Abba rocks\n");
}

void run_silently(const char* line) {
    const int was = par_silent;
    par_silent = 1;
    char text[64];
    snprintf(text, sizeof text, "%s", line);
    run_line(text);
    par_silent = was;
}

// strings a panel letter needs: 'a' 2, 'b' 3, ...; 0 for an empty position
int strings_for(char c) { return c == '0' || c == '\0' ? 0 : std::tolower(static_cast<unsigned char>(c)) - 95; }

}  // namespace

void reset_braid() {
    braid_style_letter = 'l';
    braid_closing = 0;
}

void construct_braid(char words[][command_word_size], int count) {
    saveForUndo();
    int nstrings = -1;
    int tex = 0;
    int k = 1;
    while (k <= count && words[k][0] == '-') {
        const char* w = words[k];
        if (par_debug_mode) output_long_text(std::string(w) + "\n");
        if (scom(w, "-luxo")) {
            braid_style_letter = 'l';
        } else if (scom(w, "-cheapo")) {
            braid_style_letter = 'c';
        } else if (scom(w, "-super")) {
            braid_style_letter = 's';
        } else if (scom(w, "-lattice")) {
            braid_style_letter = 'r';
        } else if (scom(w, "-closed")) {
            braid_closing = 1;
        } else if (scom(w, "-open")) {
            braid_closing = 0;
        } else if (scom(w, "-strings")) {
            int i = 0;
            double r = 0;
            char copy[command_word_size];
            snprintf(copy, sizeof copy, "%s", k + 1 <= count ? words[k + 1] : "");
            if (k + 1 > count || decode_parameter(copy, i, r) != PAR_INT) {
                complain("!expecting an integer for the number of strings");
                return;
            }
            if (i < 2 || i > 26) {
                complain("!bad value of %d for number of strings", i);
                return;
            }
            nstrings = i;
            k++;
        } else if (scom(w, "-TeX") || scom(w, "-tex")) {
            tex = k + 1;
            k += 2;
        } else {
            complain("!unknown option `%s', choose from: -luxo, -cheapo, -lattice, -TeX texfile, -strings Nstrings", w);
            return;
        }
        k++;
    }
    if (k > count) {
        usage_lines();
        return;
    }
    std::string joined;
    for (int j = k; j <= count; j++) {
        if (j > k) joined += '*';
        joined += words[j];
    }
    if (par_debug_mode) output_long_text(joined + "\n");
    std::vector<char> word(joined.begin(), joined.end());
    word.push_back('\0');
    // the TeX words may lie beyond the arguments given: they read as empty
    static char empty[1] = "";
    char* texfile = tex && tex <= count ? words[tex] : empty;
    char* texmacro = tex && tex + 1 <= count ? words[tex + 1] : empty;
    if (!construct_braid_aux(braid_style_letter, nstrings, tex, texfile, texmacro, word.data())) return;
    if (braid_closing) {
        rotate_about("z", 90.0 / angle_units, 0, "", 2);
        wrap_around_cylinder("y", 5.0, 2);
        char line[] = "join all";
        run_line(line);
    }
    recolour_components();
    par_dirty = 1;
}

void braid_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    construct_braid(words, npar);
}

void braiding_init() {
    run_silently("braid a");
    for (char& c : braiding_braid) c = '\0';
    braiding_len = 0;
    braiding_initialized = 1;
    output_it("\nBraiding initialized.\n\n");
}

void braiding() {
    if (!braiding_initialized) braiding_init();
    const int old_ngens = braiding_ngens;
    if (braiding_len > braiding_ngens) braiding_ngens = braiding_len;
    if (braiding_ngens > braiding_most_letters) braiding_ngens = braiding_most_letters;
    int needed = 0;
    for (int i = 0; i < braiding_len; i++)
        if (strings_for(braiding_braid[i]) > needed) needed = strings_for(braiding_braid[i]);
    for (int i = braiding_len; i < braiding_ngens; i++) braiding_braid[i] = '0';
    braiding_braid[braiding_ngens] = '\0';
    if (needed > braiding_nstrings) {
        braiding_nstrings = needed;
        reset_sliders();
        refreshWindow(1);
    } else if (braiding_ngens > old_ngens) {
        reset_sliders();
        refreshWindow(1);
    }
    if (!convert_braid_to_Nodarium(braiding_nstrings, braiding_ngens, braiding_braid)) return;
    recolour_components();
    centre_link();
    refreshWindow(0);
}

void do_braiding(int letter) {
    if (!braiding_initialized) braiding_init();
    if (letter == -1) {
        if (braiding_len > 0) braiding_braid[--braiding_len] = '0';
    } else if (braiding_len < braiding_most_letters) {
        braiding_braid[braiding_len++] = static_cast<char>(letter);
    }
    braiding();
}

void braiding_ngens_nstrings() {
    if (!braiding_initialized) braiding_init();
    if (braiding_len > braiding_ngens) braiding_len = braiding_ngens;
    for (int i = 0; i < braiding_most_letters && braiding_braid[i]; i++)
        if (strings_for(braiding_braid[i]) > braiding_nstrings) braiding_braid[i] = '0';
    braiding();
}

void braiding_cheapo_luxo(int luxo) {
    if (!braiding_initialized) braiding_init();
    run_silently(luxo ? "braid -luxo a" : "braid -cheapo a");
    if (cheapo_luxo_notices < 4) {
        cheapo_luxo_notices++;
        if (knot_drawing_mode & 1)
            output_it("\n\n\n **** Difference between `cheapo' and `luxo' easier to see in `Beads & Sticks' mode.\n\n");
    }
    braiding();
}

void braiding_reset(int) {
    if (!braiding_initialized) braiding_init();
    reset_braid();
}

void braiding_action(int k) {
    if (!braiding_initialized) braiding_init();
    if (k != 0) return;
    char warp_line[] = "warp rec 1";
    run_line(warp_line);
    char join_line[] = "join all";
    run_line(join_line);
}

void add_braiding_cpan_objects(int panel_mask, double y) {
    const double button_h = 6.494975372680712;
    const int colour = default_button_colour;
    add_label(4.0, y, 60, 10, "Braids", panel_mask);
    struct RowButton {
        const char* label;
        double x;
        void (*callback)(int);
        int id;
    };
    const RowButton row[] = {
        {"reset", 23.7, braiding_reset, 0},         {"cheapo", 50.96, braiding_cheapo_luxo, 0},
        {"luxo", 78.22, braiding_cheapo_luxo, 1},   {"close", 105.48, braiding_action, 0},
        {"delete", 132.74, do_braiding, -1},
    };
    for (const RowButton& b : row)
        add_button(b.x, y, 23.56, button_h, nullptr, b.callback, b.id, b.label, b.label, colour, colour, panel_mask);
    const double y1 = y - 9.793970447216854;
    for (int k = 0; k <= 10; k++) {
        const double x = 3.7 + k * 14.209090909090907;
        const char lower[2] = {static_cast<char>('a' + k), '\0'};
        const char upper[2] = {static_cast<char>('A' + k), '\0'};
        add_button(x, y1, 10.509090909090908, button_h, nullptr, do_braiding, lower[0], lower, lower, colour, colour,
                   panel_mask);
        add_button(x, y1 - 3 - button_h, 10.509090909090908, button_h, nullptr, do_braiding, upper[0], upper, upper,
                   colour, colour, panel_mask);
    }
    const double y2 = y1 - 22.989950745361426;
    const int flags = slider_horizontal | slider_linear;
    add_slider(flags, nullptr, &braiding_ngens, " ngens", braiding_ngens_nstrings, panel_mask, 5.0, y2, 10, 150, 1, 22);
    add_slider(flags, nullptr, &braiding_nstrings, " nstrings", braiding_ngens_nstrings, panel_mask, 5.0, y2 - 12, 10,
               150, 2, 12);
}
