// braiding_panel.cpp — the braiding panel: a braid of up to 22 letters typed one generator at a time and
// rebuilt after every click; its buttons run the braid, warp and join lines a user would type.
#include "panels/braiding_panel.h"

#include <cctype>
#include <cstdio>

#include "construct/braid.h"
#include "construct/braid_words.h"
#include "construct/construct.h"
#include "construct/transform.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"

// Keeps the typed letters in braiding_braid, pads them with '0' up to braiding_ngens and has the
// result converted to a knot. The letter buttons and sliders change these shared globals and then
// call braiding(), which settles both sizes before it converts. Each callback first runs
// braiding_init() if that has not happened yet. The first braiding_len places are the typed ones,
// though a slider change may have blanked some of them to '0'.
char braiding_braid[23] = "";
int braiding_len = 0;
int braiding_ngens = 10;
int braiding_nstrings = 3;
int braiding_initialized = 0;

namespace {

constexpr int braiding_most_letters = 22;
int cheapo_luxo_notices = 0;

void run_silently(const char* line) {
    const int was = par_silent;
    par_silent = 1;
    char text[64];
    // run_line gets a writable copy; text beyond 63 characters would be cut.
    snprintf(text, sizeof text, "%s", line);
    run_line(text);
    par_silent = was;
}

// strings a panel letter needs: 'a' 2, 'b' 3, ...; 0 for an empty position
int strings_for(char c) { return c == '0' || c == '\0' ? 0 : std::tolower(static_cast<unsigned char>(c)) - 95; }

}  // namespace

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
    // The buffer has 23 places, so 22 is the largest size that leaves room for the terminator
    // written below.
    if (braiding_ngens > braiding_most_letters) braiding_ngens = braiding_most_letters;
    int needed = 0;
    // The highest letter decides: 'c' needs 99 - 95 = 4 strings, and so does 'C', since case is
    // folded first.
    for (int i = 0; i < braiding_len; i++)
        if (strings_for(braiding_braid[i]) > needed) needed = strings_for(braiding_braid[i]);
    // With "aB" typed and braiding_ngens 10 the word becomes "aB00000000"; old letters beyond the
    // typed length are overwritten too.
    for (int i = braiding_len; i < braiding_ngens; i++) braiding_braid[i] = '0';
    braiding_braid[braiding_ngens] = '\0';
    // The string count only rises here: typing 'd' with 3 strings makes it 5. The sliders are
    // reset because their variable changed without being dragged.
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
    // -1 is the id of the delete button; other values are character codes. A letter typed into a
    // full braid is dropped, but the rebuild still runs.
    if (letter == -1) {
        if (braiding_len > 0) braiding_braid[--braiding_len] = '0';
    } else if (braiding_len < braiding_most_letters) {
        braiding_braid[braiding_len++] = static_cast<char>(letter);
    }
    braiding();
}

void braiding_ngens_nstrings() {
    if (!braiding_initialized) braiding_init();
    // The typed length is cut first, or braiding() would raise braiding_ngens back to it and undo
    // the slider.
    if (braiding_len > braiding_ngens) braiding_len = braiding_ngens;
    // A letter that needs too many strings becomes '0' in its place, so braiding() does not raise
    // the count again: with 3 strings, 'c' needs 4 and is blanked. Raising the slider later does
    // not bring it back.
    for (int i = 0; i < braiding_most_letters && braiding_braid[i]; i++)
        if (strings_for(braiding_braid[i]) > braiding_nstrings) braiding_braid[i] = '0';
    braiding();
}

void braiding_cheapo_luxo(int luxo) {
    if (!braiding_initialized) braiding_init();
    run_silently(luxo ? "braid -luxo a" : "braid -cheapo a");
    if (cheapo_luxo_notices < 4) {
        // Counts the click even when the drawing mode suppresses the hint.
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
    // the rectangle became an annulus about the z axis; the join may have left strands running backwards
    run_components_one_way_round('z');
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
    // Eleven letters reach 'k', which needs 12 strings, the top of the nstrings slider below.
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
