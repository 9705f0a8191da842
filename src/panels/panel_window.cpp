// panel_window.cpp — the control-panel window: opening, reshaping and drawing the visible widgets,
// all through the graphics services so the headless build draws nothing.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/line_runner.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "panels/portals.h"
#include "panels/toolkit.h"
#include "graphics/graphics.h"

namespace {
// Creates the control-panel window, keeps its geometry in window_info[1] and paints the visible
// widgets through graphics(). open_control_panel comes first: it fixes the range of panel units,
// registers the callbacks and runs the start-up script. Later reshapes change only the recorded
// pixel size, so the same units stretch over the new window and the units-per-pixel helpers
// convert between the two. Each redraw sets the projection from that range, marks labels for
// measuring if the size has changed, and then draws each object by its kind.
BitmapFont panel_font = BitmapFont::helvetica_12;
// No window has a size of -1, so the first draw differs from these and marks every label for
// measuring.
int remembered_width = -1, remembered_height = -1;

// Any size other than 10 or 12 selects the 18 point font. With the stroke font in use the bitmap
// font is left as it was.
void pick_font(int width) {
    if (use_glf_font) return;
    const int size = control_panel_font_size(width);
    panel_font = size == 10 ? BitmapFont::helvetica_10 : size == 12 ? BitmapFont::helvetica_12 : BitmapFont::helvetica_18;
}

void set_colour_undimmed(int packed) {
    const unsigned c = unsigned(packed);
    graphics().colour((c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
                      ((c >> 24) & 0xff) / 255.0f);
}

void set_colour(int packed) {
    unsigned c = unsigned(packed);
    // While the panel is off each component is halved. The mask removes the bit shifted in from
    // the neighbouring byte, and alpha is set back to opaque: 0xff0080ff becomes 0xff00407f.
    if (!control_panel_on) c = ((c >> 1) & 0x7f7f7fu) | 0xff000000u;
    graphics().colour((c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
                      ((c >> 24) & 0xff) / 255.0f);
}

// panel units per pixel in x and in y
double units_per_pixel() {
    const WindowInfo& w = window_info[1];
    // 160 units across 400 pixels give 0.4. A width still at 0 yields 1 instead of a division by
    // zero.
    return w.width ? (w.xmax - w.xmin) / w.width : 1;
}
double units_per_pixel_y() {
    const WindowInfo& w = window_info[1];
    return w.height ? (w.ymax - w.ymin) / w.height : 1;
}

double text_width(const char* text) {
    int pixels = 0;
    // The cast keeps characters above 127 from turning into negative codes where char is signed.
    for (const char* c = text; *c; ++c) pixels += graphics().bitmap_width(panel_font, static_cast<unsigned char>(*c));
    return pixels * units_per_pixel();
}

void draw_text(double x, double y, const char* text) {
    if (use_glf_font) {
        const double at[3] = {x, y, 0.2};
        draw_prop_stroke_text(text, at, glf_scale);
        return;
    }
    GraphicsServices& g = graphics();
    g.raster_position(x, y, 0.2);
    for (const char* c = text; *c; ++c) g.bitmap_character(panel_font, static_cast<unsigned char>(*c));
}

void line_path(int kind, const double (*points)[2], int n) {
    GraphicsServices& g = graphics();
    g.begin_primitive(kind);
    for (int i = 0; i < n; i++) {
        const double v[3] = {points[i][0], points[i][1], 0.1};
        g.vertex(v);
    }
    g.end_primitive();
}

// the ribbed roller in a unit box about the origin: 22 quads round the y axis, only the front ribs show
void draw_roller() {
    GraphicsServices& g = graphics();
    // A step is about 16.4 degrees and a rib covers 0.3 of it, about 4.9 degrees, which leaves
    // gaps that make the turning visible.
    const double step = 2 * M_PI / 22, rib = 0.3 * step;
    g.begin_primitive(0);
    for (int i = 0; i < 22; i++) {
        const double t0 = i * step, t1 = t0 + rib;
        const double n[3] = {std::sin(t0 + rib / 2), 0, std::cos(t0 + rib / 2)};
        g.normal(n);
        const double a[3] = {0.5 * std::sin(t0), -0.5, 0.5 * std::cos(t0)},
                     b[3] = {0.5 * std::sin(t1), -0.5, 0.5 * std::cos(t1)},
                     c[3] = {0.5 * std::sin(t1), 0.5, 0.5 * std::cos(t1)},
                     d[3] = {0.5 * std::sin(t0), 0.5, 0.5 * std::cos(t0)};
        // The corners run counter-clockwise seen from outside the roller. With face culling
        // switched on in open_control_panel, this order is what drops the ribs at the back;
        // reversing it would show those instead.
        g.vertex(a);
        g.vertex(b);
        g.vertex(c);
        g.vertex(d);
    }
    g.end_primitive();
}

// a turn about the y axis, in degrees, as a column-order matrix
void rotate_about_y(double degrees) {
    const double a = degrees * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // A positive angle carries the front of the roller towards +x; at 90 degrees the point (0, 0,
    // 1) lands on (1, 0, 0).
    const double m[16] = {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
    graphics().multiply_matrix(m);
}

// the typed value: a white field, the text in black, a red mark under the cursor
void draw_enter_value(const SliderObject* s) {
    GraphicsServices& g = graphics();
    const double ux = units_per_pixel();
    g.line_width(2);
    g.colour(1, 1, 1, 1);
    g.fill_rectangle(s->value_x, s->value_y, s->value_x + s->value_w, s->value_y + s->value_h);
    g.colour(0, 0, 0, 1);
    const double x = s->value_x + 1.02, y = s->value_y + s->value_h / 3;
    char before[16];
    // Copies only the characters left of the cursor, so that their measured width gives the place
    // of the red mark.
    snprintf(before, sizeof before, "%.*s", slider_entry_cursor, slider_entry_text);
    const double cursor_x = x + text_width(before);
    draw_text(x, y, slider_entry_text);
    g.colour(1, 0, 0, 1);
    const double mark[2][2] = {{cursor_x, y - 0.7}, {cursor_x + text_width("0") / ux * units_per_pixel_y(), y - 0.7}};
    line_path(2, mark, 2);
    g.line_width(1);
}

void draw_slider(const PanelObject* o, SliderObject* s) {
    GraphicsServices& g = graphics();
    const bool active = o->active;
    // An inactive slider keeps this ghost colour for its value text too, since the value colour is
    // set only when it is active.
    set_colour(active ? s->knob_colour : cpanel_ghost_colour);
    if (s->flags & slider_roller) {
        g.push_matrix();
        // The transformations act on the ribs in reverse order: the roller is turned while still a
        // unit shape, then stretched to the track and moved to its centre. Scaling after the turn
        // keeps the ribs inside the track at every angle. The push and pop confine all this to the
        // one slider.
        g.translate(s->track_x + s->track_w / 2, s->track_y + s->track_h / 2, 0);
        g.scale(s->track_w, s->track_h, 1);
        rotate_about_y(s->roller_angle);
        draw_roller();
        g.pop_matrix();
    } else {
        g.fill_rectangle(s->knob_x, s->knob_y, s->knob_x + s->knob_w, s->knob_y + s->knob_h);
    }
    // the value text is never dimmed
    if (active) set_colour_undimmed(cpanel_svalue_colour);
    // Both tests are needed: mode 3 says that some value is being typed, and the_slider says
    // whose. Every other slider goes on showing its stored value.
    if (cpanel_mouse_mode == 3 && the_slider == s) {
        draw_enter_value(s);
    } else if (s->int_value && s->owns_value) {
        char text[32];
        snprintf(text, sizeof text, "%d", *s->int_value);
        // Centres the number by allowing 2.5 panel units a character: "128" counts as 7.5, so in a
        // field 15 wide it starts 3.75 from the left. Values of the other kind start at the
        // field's left edge.
        draw_text(s->value_x + (s->value_w - 2.5 * double(strlen(text))) / 2, s->value_y + s->value_h / 3, text);
    } else {
        char text[64];
        value_field_text(*s->value, text, sizeof text);
        draw_text(s->value_x, s->value_y + s->value_h / 3, text);
    }
    set_colour(active ? cpanel_label_colour : cpanel_ghost_colour);
    draw_text(s->label_x, s->label_y + s->label_h / 3, s->label);
    set_colour(active ? cpanel_sbox_colour : cpanel_ghost_colour);
    g.outline_rectangle(s->x, s->y, s->x + s->width, s->y + s->height);
    g.outline_rectangle(s->track_x, s->track_y, s->track_x + s->track_w, s->track_y + s->track_h);
    g.outline_rectangle(s->value_x, s->value_y, s->value_x + s->value_w, s->value_y + s->value_h);
    g.outline_rectangle(s->label_x, s->label_y, s->label_x + s->label_w, s->label_y + s->label_h);
}

void draw_button(PanelObject* o, ButtonObject* b) {
    GraphicsServices& g = graphics();
    const bool high = *b->state != 0;
    // Label positions are worked out once and kept in the record until the flag is set again,
    // which draw_control_panel does when the window size changes.
    if (o->measure_label) {
        o->measure_label = 0;
        const double ux = units_per_pixel(), uy = units_per_pixel_y();
        if (b->is_label) {
            b->high_x = b->low_x = b->x;
        } else {
            // The centring is done in pixels and turned back into units. At 0.4 units per pixel a
            // 40 unit box is 100 pixels wide; a 60 pixel label leaves 20 on each side, an offset
            // of 8 units.
            const long B = std::lround(b->label_w / ux);
            b->high_x = b->label_x + (double(B) - text_width(b->high_label.c_str()) / ux) / 2 * ux;
            b->low_x = b->label_x + (double(B) - text_width(b->low_label.c_str()) / ux) / 2 * ux;
        }
        // The text height is estimated as 1.6 times the width of an "x" in pixels, then converted
        // with the vertical scale.
        b->high_y = b->low_y = b->label_y + (b->label_h - 1.6 * (text_width("x") / ux) * uy) / 2;
    }
    int fill = high ? b->high_colour : b->low_colour;
    if (!o->active) fill = cpanel_ghost_colour;
    set_colour(fill);
    if (!b->is_label && !b->is_tab) g.fill_rectangle(b->x, b->y, b->x + b->width, b->y + b->height);
    const int text_colour = high ? b->high_label_colour : b->low_label_colour;
    set_colour(o->active ? text_colour : cpanel_ghost_colour);
    // An inactive button shows its low label even while its state is on.
    draw_text(high ? b->high_x : b->low_x, high ? b->high_y : b->low_y,
              (high && o->active ? b->high_label : b->low_label).c_str());
    if (b->is_tab) {
        const double x = b->x, y = b->y, w = b->width, h = b->height;
        const double outline[4][2] = {{x + w, y}, {x + 0.9 * w, y + 0.9 * h}, {x + 0.1 * w, y + 0.9 * h}, {x, y}};
        // A tab's id is compared with the current panel mask, so it must hold a mask and not a
        // panel number. The points run from bottom right over the top to bottom left, which leaves
        // the bottom edge as the one not spelled out.
        line_path(b->id == current_control_panel ? 2 : 3, outline, 4);
    }
}

void draw_radio_button(const PanelObject* o, const RadioButtonObject* r) {
    // The items share the height equally, and each mark gets a square cell of that side at the
    // left.
    const double rs = r->height / r->count;
    for (int k = 0; k < r->count; k++) {
        // Item 0 is at the top although y grows upwards: with y 0, height 30 and three items, the
        // centres are at 25, 15 and 5.
        const double cx = r->x + rs / 2, cy = r->y + (r->count - 1 - k + 0.5) * rs;
        // The state is a bit mask with one bit per item, so 5 marks items 0 and 2.
        const bool chosen = (*r->state >> k) & 1;
        const double a = r->outline_half, f = r->fill_half;
        // Other modes draw no mark, only the item texts.
        if (r->mode == 0 || r->mode == 1) {
            const double diamond[4][2] = {{cx, cy - a}, {cx + a, cy}, {cx, cy + a}, {cx - a, cy}};
            const double square[4][2] = {{cx - a, cy - a}, {cx + a, cy - a}, {cx + a, cy + a}, {cx - a, cy + a}};
            // The fill goes first so that the border is painted over its edge.
            if (chosen) {
                set_colour(o->active ? cpanel_rbfill_colour : cpanel_ghost_colour);
                const double dfill[4][2] = {{cx, cy - f}, {cx + f, cy}, {cx, cy + f}, {cx - f, cy}};
                const double sfill[4][2] = {{cx - f, cy - f}, {cx + f, cy - f}, {cx + f, cy + f}, {cx - f, cy + f}};
                line_path(1, r->mode == 0 ? dfill : sfill, 4);
            }
            set_colour(o->active ? cpanel_rbborder_colour : cpanel_ghost_colour);
            line_path(3, r->mode == 0 ? diamond : square, 4);
        }
        set_colour(o->active ? cpanel_label_colour : cpanel_ghost_colour);
        draw_text(r->x + rs, r->y + (r->count - 1 - k) * rs + rs / 3, r->items[k].c_str());
    }
}
}  // namespace

void control_panel_reshape(int w, int h) {
    if (enable_view_subwindows) return;
    GraphicsServices& g = graphics();
    // open_control_panel calls this with 0, 0 just to have the size read back; the viewport is
    // then left alone.
    if (w > 0 && h > 0) g.viewport(0, 0, w, h);
    // The recorded size comes from the window itself, not from the arguments. The unit range in
    // xmin to ymax stays unchanged, so the widgets scale with the window.
    const WindowGeometry at = g.window_geometry();
    WindowInfo& cp = window_info[1];
    cp.x = at.x, cp.y = at.y;
    cp.width = cp.view_width = at.width;
    cp.height = cp.view_height = at.height;
    snprintf(cp.name, sizeof cp.name, "%s", "cpanel");
    pick_font(cp.width);
}

void cpanel_set_colour(int colour) { set_colour(colour); }

void make_roller_dlist(char*) {}

// Both x values come before the y values. The limits are inclusive, so a rectangle ending exactly
// at xscreen fits.
int size_OK(int x1, int x2, int y1, int y2) { return 0 <= x1 && x2 <= xscreen && 0 <= y1 && y2 <= yscreen ? 1 : 0; }

void control_panel_complain(const char* text) { fprintf(stderr, " *** Control Panel: %s\n", text); }

void auto_set_prop_font_size() { pick_font(window_info[1].width); }

// Stored in radians and applied at the next draw, which turns the picture about the window's
// centre.
void set_control_panel_rotation(double degrees) { control_panel_rotation = degrees * M_PI / 180; }

void open_control_panel(const char*, const char*, double, int, int x_argument) {
    // Done before the graphics test, so the masks hold valid values in a run without windows as
    // well. Entry 9 starts at mask 8, which is subpanel 3.
    for (int& s : last_subpanel) s = 1;
    last_subpanel[9] = 8;
    if (!doing_graphics) return;
    control_panel_opened = 1;
    int x, y, w, h;
    if (open_windows_in_a_root_window) {
        sub_window_size_and_position(0, 1, &x, &y, &w, &h);
    } else if (xscreen == 1440 && yscreen == 900) {
        x = 813, y = 44, w = 344, h = 663;
    } else if (yscreen > 776) {
        // The shape is kept at 429 by 827: a screen 1024 wide gives a width of 343 and, from that,
        // a height of 661.
        w = xscreen <= 1282 ? xscreen * 429 / 1280 : 429;
        h = w * 827 / 429;
        // Keeps the right edge at least 8 pixels inside the screen.
        x = std::min(x_argument, xscreen - w - 8);
        y = yscreen - h - 30;
    } else {
        x = 633, y = 47, w = 283, h = 545;
    }
    (void)y;  // a top-level window is placed at y 15 whatever was planned
    GraphicsServices& g = graphics();
    WindowInfo& cp = window_info[1];
    cp.open = 1;
    g.init_display_mode(display_mode_double | display_mode_depth);
    // Units per pixel, chosen so that the planned width spans 160 units. It is set before the cap
    // below, so a planned 429 opens at 428 pixels and spans about 159.6 units.
    double s = 160.0 / w;
    int cw = w, ch = h;
    if (open_windows_in_a_root_window) {
        cp.id = g.create_sub_window(window_info[3].id, x, 0, cw, ch);
    } else {
        if (cw >= 429 || ch >= 826) cw = 428, ch = 825;
        // on a screen too small for it the panel is moved onto it, and made smaller at its own shape
        const WindowPlace fitted = place_within_screen({x, 15, cw, ch}, xscreen, yscreen);
        if (fitted.width < cw || fitted.height < ch) {
            // The smaller ratio is used for both sides, which keeps the shape. Dividing s by it
            // keeps the unit range: at k = 0.5 half the pixels carry twice the units each.
            const double k = std::min(static_cast<double>(fitted.width) / cw, static_cast<double>(fitted.height) / ch);
            cw = static_cast<int>(cw * k), ch = static_cast<int>(ch * k);
            s /= k;
        }
        // Placed again because the size may have shrunk since the first fitting.
        const WindowPlace at = place_within_screen({x, 15, cw, ch}, xscreen, yscreen);
        g.init_window_geometry(at.x, at.y, cw, ch);
        cp.id = g.create_window("Nodarium Control Panel");
    }
    g.ortho_projection(0, cw * s, 0, ch * s, -50, 50);
    g.enable(GLCapability::cull_face, true);
    g.set_display_callback(draw_control_panel);
    window_picture_drawer[1] = draw_control_panel;
    g.set_reshape_callback(control_panel_reshape);
    g.set_mouse_callback(control_panel_mouse_down_up);
    g.set_motion_callback(control_panel_mouse_move);
    g.set_keyboard_callback(control_panel_keyboard_function);
    g.set_special_callback(control_panel_special_function);
    // This range must agree with the projection set above: each redraw rebuilds its projection
    // from it, and the units-per-pixel helpers divide it by the window size.
    cp.xmin = cp.ymin = 0;
    cp.xmax = cw * s;
    cp.ymax = ch * s;
    control_panel_reshape(0, 0);
    panel_font = BitmapFont::helvetica_12;
    // the home folder's panel start-up script runs once the windows are up
    char line[64];
    snprintf(line, sizeof line, "%s", "tfunc .2 <interface/init.nds");
    run_line(line);
    // Masks 1 and 1 are panel 0, subpanel 0. The choice is made after the script has run, so it is
    // the last one made here.
    set_control_panel_subpanel(1, 1);
    select_view_window();
}

void draw_control_panel_objects() {
    GraphicsServices& g = graphics();
    const double n[3] = {0, 0, 1};
    g.normal(n);
    // The stroke scale is shared with other text drawing, so it is saved here and put back after
    // the loop.
    const double saved_scale = glf_scale;
    glf_scale = 3.0;
    ndui_draw_init(current_control_panel);
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible) {
        // A hidden object stays in the visible list and is skipped only when painting.
        if (o->hidden) continue;
        if (o->kind == panel_kind_slider) draw_slider(o, static_cast<SliderObject*>(o->record));
        else if (o->kind == panel_kind_button) draw_button(o, static_cast<ButtonObject*>(o->record));
        else draw_radio_button(o, static_cast<RadioButtonObject*>(o->record));
    }
    glf_scale = saved_scale;
}

void draw_control_panel_objects_alt() { draw_control_panel_objects(); }

void cpanel_set_to_redraw(double w, double h) {
    // Recording the size here means that the next draw marks the labels only if the window's own
    // size differs from it.
    remembered_width = int(std::lround(w));
    remembered_height = int(std::lround(h));
    pick_font(remembered_width);
    resize_button_text();
}

void draw_control_panel() {
    if (!use_control_panel) return;
    GraphicsServices& g = graphics();
    WindowInfo& cp = window_info[1];
    g.set_window(cp.id);
    g.enable(GLCapability::lighting, false);
    if (!control_panel_opened || !control_panel_drawing || enable_view_subwindows) return;
    // Without the depth test the order of painting decides what lies on top, which the widgets
    // rely on when they draw text and borders over their fills.
    g.enable(GLCapability::depth_test, false);
    if (cp.width != remembered_width || cp.height != remembered_height) {
        // Walks the full list, not the visible one, so that buttons on panels shown later are
        // centred for the new size too.
        for (PanelObject* o = first_panel_object; o; o = o->next) o->measure_label = 1;
        remembered_width = cp.width, remembered_height = cp.height;
    }
    current_control_panel_background_colour = cpanel_background_colour;
    const unsigned bg = unsigned(cpanel_background_colour);
    g.clear_colour((bg & 0xff) / 255.0f, ((bg >> 8) & 0xff) / 255.0f, ((bg >> 16) & 0xff) / 255.0f, 1);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.ortho_projection(cp.xmin, cp.xmax, cp.ymin, cp.ymax, -50, 50);
    if (control_panel_rotation != 0) {
        const double cx = (cp.xmin + cp.xmax) / 2, cy = (cp.ymin + cp.ymax) / 2;
        const double c = std::cos(control_panel_rotation), s = std::sin(control_panel_rotation);
        // The last column holds the shift that keeps the centre in place. For a quarter turn about
        // (80, 150) it is (230, 70), and the centre maps to (-150 + 230, 80 + 70), which is
        // itself.
        const double turn[16] = {c, s, 0, 0, -s, c, 0, 0, 0, 0, 1, 0, cx - c * cx + s * cy, cy - s * cx - c * cy, 0, 1};
        g.multiply_matrix(turn);
    }
    draw_control_panel_objects();
    drawControlPanelPortals(current_control_panel);
    // With the swap held the finished picture stays in the back buffer until something else swaps
    // it.
    if (!hold_window_swap) g.swap_buffers();
    // Makes the view window current again, so that drawing that follows does not land in the
    // panel.
    select_view_window();
}

