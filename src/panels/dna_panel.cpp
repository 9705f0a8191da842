// dna_panel.cpp — the DNA loop workbench's search and display pages.
#include "panels/dna_panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "graphics/window_records.h"
#include "panels/toolkit.h"
#include "panels/utility_sphere_panel.h"
#include "workbench/dna.h"

namespace {
// Builds the search and display pages of the DNA loop panel and holds the callbacks their widgets
// run. Widgets are bound directly to the workbench's variables; the callbacks then recompute what
// depends on them, such as cached cosines or the packed background colour, and redraw window 0
// where the picture is affected. Larger operations go out through the function table
// dna_panel_actions, mostly as a numeric code. A static flag guards each page and the sliders they
// share, so the builders may be called repeatedly and in either order.
constexpr int panel = dna_panel_mask;
// Subpanels are bit masks, so the OR, 6, places one widget on both pages.
constexpr int search_page = 2, display_page = 4, both_pages = search_page | display_page;
// The constant is too large for a signed int, hence the unsigned literal and the cast.
constexpr int button_colour = int(0xff33ff44u);
constexpr double pitch = 48.0 / 7;  // the height of one radio item
constexpr double button_height = 6.5;
constexpr int linear = slider_horizontal | slider_linear, logarithmic = slider_horizontal | slider_log;
constexpr double deg = M_PI / 180.0;

void redraw() { refreshWindow(0); }

// Entries of the action table may be null, here and in the three functions below; the widget then
// does nothing.
void act(int code) {
    if (dna_panel_actions.do_action) dna_panel_actions.do_action(code);
}

void browse(int delta) {
    if (dna_panel_actions.browse_up_down) dna_panel_actions.browse_up_down(delta);
}

void browse_load() {
    if (dna_panel_actions.browse_load) dna_panel_actions.browse_load();
}

void browse_format() {
    if (dna_panel_actions.browser_set_format) dna_panel_actions.browser_set_format();
}

// A one-item check box keeps its tick in bit 0, which is why the state is masked before it is
// passed on.
void exclude_changed(int, int* state) { dna_set_exclude_intradomainal(*state & 1); }

void show_changed(int, int*) { dna_showstuff(); }

// Radio groups call back with an item and a state pointer, sliders with no arguments; this adapts
// redraw to the first form.
void redraw_changed(int, int*) { redraw(); }

// The code is the argument act receives when the button is pressed. Label and colour are given
// twice, for the low and the high state, so the button looks the same in both.
void button(double x, double y, double w, int code, const char* label, int page) {
    add_button2(x, y, w, button_height, nullptr, act, code, label, label, button_colour, button_colour, panel, page);
}

// a row label with a min and a max slider
void min_max_row(double y, const char* label, double* min, double* max, double low, double high, void (*changed)()) {
    add_label(4, y, 16, 8, label, panel, search_page);
    add_slider2(linear, min, nullptr, " min", changed, panel, search_page, 22, y, 10, 66, low, high);
    add_slider2(linear, max, nullptr, " max", changed, panel, search_page, 90, y, 10, 66, low, high);
}

// the two sliders both pages show
void add_shared_sliders() {
    static bool built = false;
    if (!first_time(built)) return;
    add_slider2(linear, &dna_cone_angle, nullptr, " cone", redraw, panel, both_pages, 4, 28, 10, 152, 0, 180);
    add_slider2(linear, &dna_fan_angle, nullptr, " fangle", redraw, panel, both_pages, 4, 16, 10, 152, 0, 180);
}
}  // namespace

void dna_showstuff() {
    // Bit 0 is the first item, " arcs", of the Show group.
    knot_drawing_mode = dna_drawmode & 1;
    if (dna_panel_actions.update_text) dna_panel_actions.update_text();
    redraw();
}

// The clamp comes first so that the grey level fits in one byte. At 0.5 the level is lround(127.5)
// = 128, and par_back becomes 0xff808080: the same byte three times, with the top byte full.
void dna_background_value_set() {
    par_background_value = std::clamp(par_background_value, 0.0, 1.0);
    const unsigned v = unsigned(std::lround(255 * par_background_value));
    par_back = int(v | v << 8 | v << 16 | 0xffu << 24);
    redraw();
}

// Keeps the cosine in step with the slider's degrees, 60 giving 0.5, and clears the made flag
// because the existing zones belong to the old limit. The view is redrawn only if bit 32, the "
// zones" item, is on.
void dna_slider_set_close() {
    dna_close_cos = cos(dna_close_deg * deg);
    dna_zone_of_avoidance_is_made = 0;
    if (dna_drawmode & 32) redraw();
}

// Minimum and maximum swap because the cosine falls as the angle grows from 0 to 180. A window of
// 30 to 120 degrees gives a cosine range of -0.5 to 0.866. Nothing is redrawn, since these limits
// serve the search.
void dna_slider_set_stuff() {
    dna_intangle_cos_min = cos(dna_intangle_max * deg);
    dna_intangle_cos_max = cos(dna_intangle_min * deg);
}

void add_dna_loop_search_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    const int p = search_page;
    add_label(4, 275, 80, 10, "DNA looping search", panel, p);
    add_shared_sliders();
    add_slider2(logarithmic, &dna_length0, nullptr, " length0", nullptr, panel, p, 4, 258, 10, 152, 5, 150);
    add_slider2(logarithmic, &dna_length1, nullptr, " length1", nullptr, panel, p, 4, 246, 10, 152, 5, 150);
    add_slider2(linear, &dna_close_deg, nullptr, " close", dna_slider_set_close, panel, p, 4, 234, 10, 152, 0, 90);
    // The slider calls take two variable pointers, one of them null: the first for a double, the
    // second for an int, as here.
    add_slider2(logarithmic, nullptr, &dna_nedges, " Nedges", nullptr, panel, p, 4, 222, 10, 152, 9, 30);
    button(4, 208, 20, 108, "ACN", p);
    add_radio_button2(28, 208, 100, pitch, 1, &dna_exclude_intradomainal, " exclude intradomainal xings",
                      exclude_changed, panel, p);
    min_max_row(194, "inv", &dna_acnI_min, &dna_acnI_max, 0, 3, nullptr);
    min_max_row(182, "dir", &dna_acnD_min, &dna_acnD_max, 0, 3, nullptr);
    // Only this row needs a callback, because its limits are also kept as cosines; the rows around
    // it just store their values.
    min_max_row(170, "intang", &dna_intangle_min, &dna_intangle_max, 0, 180, dna_slider_set_stuff);
    min_max_row(158, "arc", &dna_arc_min, &dna_arc_max, 70, 120, nullptr);
    add_slider2(logarithmic, &dna_default_search_time, nullptr, " search", nullptr, panel, p, 4, 146, 10, 152, 0.5,
                102.2);
    button(4, 132, 30, 3, "set spar", p);
    button(37, 132, 30, 4, "set ipar", p);
    button(70, 132, 86, 5, "set from file and search", p);
    button(4, 122, 36, 102, "search", p);
    button(43, 122, 36, 107, "stop", p);
    button(82, 122, 36, 105, "inv", p);
    button(121, 122, 35, 106, "dir", p);
    button(4, 112, 36, 103, "pre", p);
    button(43, 112, 36, 110, "HJ", p);
    button(82, 112, 36, 104, "post", p);
    button(121, 112, 35, 109, "remake", p);
    add_label(4, 98, 24, 8, "Browse:", panel, p);
    add_radio_button2(30, 98, 60, pitch, 1, &par_verbose, " verbose output", nullptr, panel, p);
    add_slider2(linear, nullptr, &dna_browse_digits, " format", browse_format, panel, p, 4, 86, 10, 92, 2, 5);
    add_slider2(linear, nullptr, &dna_browse_count, " num soln", nullptr, panel, p, 4, 74, 10, 92, 10, 1000);
    // The callback carries no value; the slider's number is in dna_browse_index, its bound
    // variable.
    add_slider2(linear, nullptr, &dna_browse_index, " load", browse_load, panel, p, 4, 62, 10, 92, 0, 100);
    // These three bypass the button helper, which is tied to act, and share browse instead. They
    // differ in the step passed: 0 for load, -1 for prev and 1 for next.
    add_button2(4, 48, 28, button_height, nullptr, browse, 0, "load", "load", button_colour, button_colour, panel, p);
    add_button2(35, 48, 28, button_height, nullptr, browse, -1, "prev", "prev", button_colour, button_colour, panel,
                p);
    add_button2(66, 48, 28, button_height, nullptr, browse, 1, "next", "next", button_colour, button_colour, panel,
                p);
    add_label(104, 98, 24, 8, "method", panel, p);
    // A group's y is its bottom edge, so its height is subtracted to hang it below its heading: 98
    // - 2 * 48 / 7 is about 84.3.
    add_radio_button2(104, 98 - 2 * pitch, 50, 2 * pitch, 0, &dna_method, "default|planar", nullptr, panel, p);
    add_label(104, 72, 24, 8, "join", panel, p);
    add_radio_button2(104, 72 - 2 * pitch, 50, 2 * pitch, 0, &dna_join, "bezier|line", nullptr, panel, p);
    button(4, 4, 50, 1, "--> Display", p);
}

void add_dna_loop_display_panel_objects() {
    static bool built = false;
    if (!first_time(built)) return;
    // Sits behind the build guard, so the command runs once, when this page is first made, and not
    // on later visits.
    run_line("backface f");
    const int p = display_page;
    add_label(4, 275, 80, 10, "DNA looping display", panel, p);
    add_shared_sliders();
    add_slider2(logarithmic, &dna_cone_height, nullptr, " height", redraw, panel, p, 4, 258, 10, 152, 0.2, 5.0);
    add_slider2(logarithmic, nullptr, &dna_cone_slices, " slices", redraw, panel, p, 4, 246, 10, 152, 5, 102);
    add_slider2(logarithmic, nullptr, &dna_cone_stacks, " stacks", redraw, panel, p, 4, 234, 10, 152, 1, 30);
    add_slider2(logarithmic, &dna_fan_height, nullptr, " height", redraw, panel, p, 4, 220, 10, 152, 0.2, 5.0);
    add_label(4, 204, 24, 8, "Show:", panel, p);
    // The order of the items fixes the bits of dna_drawmode. The callbacks test 1 for arcs and 32
    // for zones, so inserting or moving an item means changing those tests too.
    add_radio_button2(4, 204 - 9 * pitch, 50, 9 * pitch, 1, &dna_drawmode,
                      " arcs| points| vectors| cones| fans| zones| perps| chords| text", show_changed, panel, p);
    add_label(70, 204, 40, 8, "Label font:", panel, p);
    add_radio_button2(70, 204 - 4 * pitch, 60, 4 * pitch, 0, &dna_label_font,
                      " Helvetica| Helvetica (sm)| Times| Other", redraw_changed, panel, p);
    gui_utility_sphere(70, 160, 86, 24, panel, p);
    add_slider2(logarithmic, &par_radius_cylinder, nullptr, " cyl-rad", redraw, panel, p, 4, 90, 10, 152, 0.02, 2.0);
    add_slider2(logarithmic, &dna_label_radius, nullptr, " offset", redraw, panel, p, 4, 78, 10, 152, 0.2, 2.0);
    add_slider2(logarithmic, &dna_vector_scale, nullptr, " vscale", redraw, panel, p, 4, 66, 10, 152, 0.2, 2.0);
    // Sets the slider's variable from the current background before the slider is made. Only the
    // second-lowest byte is read, which is enough for a grey: 0xff808080 gives 128 / 255, about
    // 0.502. A coloured background stays as it is until the slider is moved.
    par_background_value = ((unsigned(par_back) >> 8) & 255) / 255.0;
    add_slider2(linear, &par_background_value, nullptr, " bgvalue", dna_background_value_set, panel, p, 4, 54, 10,
                152, 0, 1);
    button(4, 4, 50, 2, "--> Search", p);
}
