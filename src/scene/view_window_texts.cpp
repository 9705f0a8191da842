// view_window_texts.cpp — view-window strings, buttons, the in-view panel and the title.
#include "scene/view_window_texts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "scene/display_options.h"
#include "scene/render_services.h"
#include "scene/stereo.h"

// Keeps a fixed table of strings shown in the view window, some of which act as buttons, and draws
// them with a few other texts. place_text_string and new_place_string fill slots,
// draw_view_window_text_strings draws the active slots of one group, and
// view_window_text_which_button finds the button under the mouse. Button outlines are stored
// twice, in pixels for the mouse test and in scene coordinates for drawing, so both must be
// updated together.
ViewWindowText vwt[view_window_text_slots];
int view_window_text_active_buttons = 0;
// Zero means that no character is turned into a blank.
char vwt_string_blank = 0;
void (*draw_panel_objects_in_view)() = nullptr;

void init_view_window_texts() {
    for (ViewWindowText& t : vwt) {
        t.text[0] = t.command[0] = 0;
        t.active = t.button = 0;
    }
    view_window_text_active_buttons = 0;
}

// The argument count selects the action: 0 empties all slots, 1 toggles the slot, 2 replaces its
// text with short_text and 3 with text. From 4 on the position and group are set too and the slot
// becomes active; the font needs 5.
void place_text_string(int group, int slot, const double position[3], int font, const char* short_text,
                       const char* text, int count) {
    if (drawing_in_sstereo || !view_window_ready()) return;
    par_dirty = 1;
    if (count == 0) {
        init_view_window_texts();
        return;
    }
    if (slot < 0 || slot >= view_window_text_slots) {
        complain("!Parameter out of bounds.");
        return;
    }
    ViewWindowText& t = vwt[slot];
    if (count == 1) {
        t.active = !t.active;
        return;
    }
    const char* s = count == 2 ? short_text : text;
    if (!s) {
        printf("null string!\n");
        return;
    }
    if (strlen(s) >= 199) {
        complain("!text is too long");
        return;
    }
    if (count >= 4) {
        for (int k = 0; k < 3; k++) t.position[k] = position[k];
        t.active = 1;
        t.group = group;
        if (count >= 5) t.font = font;
    }
    snprintf(t.text, sizeof t.text, "%s", s);
}

// Reads a position such as "100", "-100" or "m-50" against a window extent. For an extent of 800
// these give 100, 800 - 100 = 700 and 400 - 50 = 350. The letters l, c and r set the alignment to
// 0, 1 and 2, and align keeps its value if none occurs.
int nstring_coordinate(const char* spec, int extent, int* align) {
    int sign = 1, base = 0, n = 0;
    const int half = extent / 2;
    for (const char* c = spec; *c; c++) {
        if (*c == '+') {
            sign = 1;
            if (base != half) base = 0;
        } else if (*c == '-') {
            sign = -1;
            if (base != half) base = extent;
        } else if (*c == 'm') {
            sign = 1;
            base = half;
        } else if (*c == 'l' || *c == 'c' || *c == 'r') {
            if (align) *align = *c == 'l' ? 0 : *c == 'c' ? 1 : 2;
        } else if (*c == 'f') {
        } else if (*c >= '0' && *c <= '9') {
            while (*c >= '0' && *c <= '9') n = 10 * n + (*c++ - '0');
            // The inner loop already stands past the last digit, so scanning must end here.
            // Letters after the number are therefore ignored: "r100" aligns right, "100r" does
            // not.
            break;
        } else {
            break;
        }
    }
    return sign * n + base;
}

void new_place_string(int slot, const char* command, const char* xspec, const char* yspec, const char* text,
                      int count) {
    if (drawing_in_sstereo || !view_window_ready()) return;
    if (count == 0) {
        init_view_window_texts();
        return;
    }
    if (count == 1 && *xspec && strncmp(xspec, "repos", strlen(xspec)) == 0) return;
    // The character stored here is shown as a space in strings placed later; with "_" the text
    // "a_b" appears as "a b".
    if (count == 2 && strcmp(xspec, "blank") == 0) {
        vwt_string_blank = yspec[0];
        return;
    }
    if (count < 3) return;
    if (slot < 0 || slot >= view_window_text_slots) {
        complain("!Parameter out of bounds.");
        return;
    }
    if (strlen(text) >= 199) {
        complain("!text is too long");
        return;
    }
    const int W = window_info[0].view_width, H = window_info[0].view_height;
    std::string s = text;
    if (vwt_string_blank)
        for (char& c : s)
            if (c == vwt_string_blank) c = ' ';
    // Measured after the blanks are put in, so the alignment uses the width of the text that is
    // shown.
    const int w = gloot_strwidth(s.c_str());
    select_view_window();
    int align = 0, ignored = 0;
    int x = nstring_coordinate(xspec, W, &align);
    const int y = nstring_coordinate(yspec, H, &ignored);
    // For x = 400 and a text 60 pixels wide, centring starts the text at 370 and right alignment
    // at 340.
    if (align == 1) x -= w / 2;
    if (align == 2) x -= w;
    ViewWindowText& t = vwt[slot];
    double p[3] = {static_cast<double>(x), static_cast<double>(y), 0.5};
    scene_unproject_camera(t.position, p);
    if (count == 4) {
        t.button = 0;
        t.command[0] = 0;
    } else {
        // a cut command would run something else than was asked
        if (strlen(command) > 39) {
            complain("!command too long");
            return;
        }
        snprintf(t.command, sizeof t.command, "%s", command);
        t.button = 1;
        // Replacing the last button with plain text leaves this at 1, which only costs a scan that
        // finds nothing.
        view_window_text_active_buttons = 1;
        // Corners run from lower left round to upper left, and the mouse test relies on that
        // order. Text at (100, 50) with width 60 gets a box from 90 to 170 across and from 40 to
        // 70 up.
        const int px[4][2] = {{x - 10, y - 10}, {x + w + 10, y - 10}, {x + w + 10, y + 20}, {x - 10, y + 20}};
        for (int k = 0; k < 4; k++) {
            t.box_pixels[k][0] = px[k][0];
            t.box_pixels[k][1] = px[k][1];
            double q[3] = {static_cast<double>(px[k][0]), static_cast<double>(px[k][1]), 0.6};
            scene_unproject_camera(t.box[k], q);
        }
    }
    t.group = 1;
    t.font = 0;
    snprintf(t.text, sizeof t.text, "%s", s.c_str());
    t.active = 1;
}

// The mouse's y counts from the top and the boxes from the bottom, hence the flip: in a window 800
// high, y = 745 becomes 55. Slots are searched from the last, because later slots are drawn over
// earlier ones; a point on the edge misses.
int view_window_text_which_button(int x, int y) {
    if (!view_window_text_active_buttons) return -1;
    const int wy = window_info[0].view_height - y;
    for (int k = view_window_text_slots - 1; k >= 0; k--) {
        const ViewWindowText& t = vwt[k];
        if (!t.button || !t.active) continue;
        if (x > t.box_pixels[0][0] && x < t.box_pixels[1][0] && wy > t.box_pixels[0][1] && wy < t.box_pixels[2][1])
            return k;
    }
    return -1;
}

void draw_view_window_text_strings(int group) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    scene_colour(vwts_colour);
    for (const ViewWindowText& t : vwt) {
        if (!t.active || t.group != group) continue;
        put_string_at_xyz(1, t.font, t.position[0], t.position[1], t.position[2], t.text);
        if (!t.button) continue;
        static const float states[4][3] = {{0.1f, 0.7f, 0.3f}, {0.7f, 0.1f, 0.3f}, {0.1f, 0.3f, 0.7f}, {0.1f, 0.7f, 0.3f}};
        // A state outside 0 to 3 falls back to the first colour, which keeps the index within the
        // table.
        const float* c = states[t.state >= 0 && t.state < 4 ? t.state : 0];
        g.colour(c[0], c[1], c[2], 1.0f);
        g.begin_primitive(1);
        for (const auto& corner : t.box) g.vertex(corner);
        g.end_primitive();
        // The outline changed the current colour, so the text colour is set again for the next
        // string.
        scene_colour(vwts_colour);
    }
}

void draw_control_panel_in_view_window() {
    if (!doing_graphics || !draw_panel_objects_in_view) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    g.scale(0.05, 0.05, 0.05);
    // Applied before the scaling, this brings the middle of the panel to the origin, so the panel
    // is centred at a twentieth of its size.
    g.translate(-window_info[1].xmax / 2, -window_info[1].ymax / 2, 0);
    draw_panel_objects_in_view();
    g.pop_matrix();
}

void put_text_file_in_view_window(const char* file) {
    if (!doing_graphics) return;
    FILE* f = nullptr;
    if (!open_file_silently(file, "r", &f) || !f) return;
    graphics().colour(1, 1, 1, 1);
    // These are the view's axes in model space. Removing the shift and scale and then combining
    // the axes cancels the modelling transformation, so the text stays upright at the left edge
    // whatever the rotation.
    const double X[3] = {rotL[0], rotL[4], rotL[8]}, Y[3] = {rotL[1], rotL[5], rotL[9]},
                 Z[3] = {rotL[2], rotL[6], rotL[10]};
    const double s = 1 / par_vscale;
    char line[200];
    double h = 4.2;
    // A line longer than 199 characters arrives in pieces, and each piece takes a row of its own,
    // 0.2 below the one before.
    while (fgets(line, sizeof line, f)) {
        line[strcspn(line, "\n")] = 0;
        const double x = (-4.2 - par_xtrans) * s, y = (h - par_ytrans) * s, z = -par_ztrans * s;
        draw_fw_text(x * X[0] + y * Y[0] + z * Z[0], x * X[1] + y * Y[1] + z * Z[1], x * X[2] + y * Y[2] + z * Z[2],
                     line);
        h -= 0.2;
    }
    close_file(f);
}

void draw_Quor(int flag) {
    if (!doing_graphics) return;
    GraphicsServices& g = graphics();
    g.push_matrix();
    // With flag 0 the view scale is cancelled, so the message keeps its size at any zoom.
    if (!flag) g.scale(1 / par_vscale, 1 / par_vscale, 1 / par_vscale);
    g.translate(-2.27f, 0.859f, 0);
    g.scale(0.201f, 0.201f, 0.201f);
    static const char* const lines[4] = {"Nodarium", "knots built, relaxed", "and measured", "in one language"};
    static const double scales[4] = {0.01, 0.04, 0.04, 0.02};
    for (int k = 0; k < 4; k++) {
        // The four lines start at heights 5, -1.4, -7.8 and -14.2, before the scaling by 0.201.
        const double p[3] = {-8, 5 - 6.4 * k, 4};
        draw_prop_stroke_text(lines[k], p, scales[k]);
    }
    g.pop_matrix();
}

void draw_intro_message() { draw_Quor(0); }
