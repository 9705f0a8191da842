// panel_mouse.cpp — the pointer and the keys in the control-panel window.
#include "panels/panel_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "platform/clipboard.h"
#include "graphics/graphics.h"
#include "foundation/ui_state.h"
#include "graphics/window_records.h"

// The state of the pointer and keys in the panel: -1 idle, 0 a slider is dragged, 1 a button is
// held, 2 a radio item is held, 3 a slider's value is being typed. A press sets 0, 1 or 2, which
// finish_press ends; a double click on a value sets 3, during which the keyboard goes to the entry
// text instead of the other key handlers.
int cpanel_mouse_mode = -1;
// The slider being dragged in mode 0 or edited in mode 3. The end of a typed entry does not clear
// it, so cpanel_mouse_mode, not this pointer, tells whether it is in use.
SliderObject* the_slider = nullptr;
ButtonObject* the_button = nullptr;
RadioButtonObject* the_radio = nullptr;
double slider_double_click_time = 0.204;
// Zero-terminated text of the value being typed. The cursor is an index from 0 to the length; at
// most entry_max characters plus the terminator are stored, which fits the 16 bytes.
char slider_entry_text[16] = {};
int slider_entry_cursor = 0;
int slider_entry_length = 0;

namespace {
constexpr int left_button = 0, middle_button = 1, button_down = 0, button_up = 1;  // the window system's codes
constexpr int special_key_right = 102;                                            // its right-arrow key
constexpr int cursor_top_side = 12;
constexpr int dragged_knob_colour = int(0xffffbb44u);
constexpr int entry_max = 8;  // the text may grow to this many characters

// Colours put aside by a press, because the object's own fields are overwritten while it is held;
// the release writes them back.
int saved_knob_colour = 0, saved_high = 0, saved_low = 0;
double x_down = 0, y_down = 0;
// Bit number of the held item in the radio object's state, counted from the top.
int which_radio_item = 0;
// Stays 1 when the press landed in the radio column but off an item's outline; the release then
// changes nothing.
int ignore_radio_button = 1;
double x_cen_radio = 0, y_cen_radio = 0;
// Starts far enough below zero that a first press at time 0 is no double click: 0 - (-1.02) =
// 1.02, above the 0.204 limit.
double last_slider_press_time = -1.02;
// The point printed last by the coordinate readout, from which the next dx and dy are measured.
double readout_x = 0, readout_y = 0;

bool inside_box(double px, double py, double x, double y, double w, double h) {
    // Points exactly on an edge count as outside.
    return px > x && px < x + w && py > y && py < y + h;
}

// True when the integer is the slider's real variable. The code that stores a value then writes
// both the integer and the double, so the two stay equal.
bool int_only(const SliderObject* s) { return s->int_value && s->owns_value; }

// every slider placed again from its variable and the panel redrawn, when the window exists
void replace_sliders() {
    if (!control_panel_opened) return;
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_slider) set_slider_value(static_cast<SliderObject*>(o->record));
    refreshWindow(1);
}

// the press on an object: true when one took it
bool press_object(double px, double py) {
    PanelObject* o = panel_object_at(px, py);
    // False means that nothing lay under the pointer. An object that was hit but did not react,
    // such as a slider pressed beside its knob, still gives true, so the caller does not treat it
    // as a press on empty panel.
    if (!o) return false;
    if (o->kind == panel_kind_slider) process_slider(static_cast<SliderObject*>(o->record), px, py);
    else if (o->kind == panel_kind_button) process_button(static_cast<ButtonObject*>(o->record));
    else process_radio_button(static_cast<RadioButtonObject*>(o->record), px, py);
    return true;
}

// the held button follows the pointer in and out of its rectangle
void button_follow(double px, double py) {
    ButtonObject* b = the_button;
    if (!b) return;
    const bool inside = inside_box(px, py, b->x, b->y, b->width, b->height);
    // The release reads this flag to decide whether the button acts, so sliding off before letting
    // go cancels the press, and sliding back restores it.
    b->pressed_inside = inside;
    b->high_colour = inside ? b->press_colour : saved_high;
    b->low_colour = inside ? b->press_colour : saved_low;
}

// the end of a press of modes 0 to 2; radio releases at (px, py)
void finish_press(double px, double py) {
    switch (cpanel_mouse_mode) {
    case 0:
        if (!the_slider) {
            fputs("the_slider is null", stdout);
            break;
        }
        the_slider->knob_colour = saved_knob_colour;
        the_slider = nullptr;
        break;
    case 1:
        if (!the_button) {
            fputs("the_button is null", stdout);
            break;
        }
        // The handler reads the_button, so the pointer is cleared only afterwards. The button's
        // callback therefore runs while the mode is still 1.
        process_button_mouse_up();
        the_button = nullptr;
        break;
    case 2:
        if (!the_radio) {
            fputs("the_radio is null", stdout);
            break;
        }
        process_radio_mouse_up_aux(px, py);
        the_radio = nullptr;
        break;
    }
    // Reached even when the pointer was null, so a broken press cannot leave the panel stuck in
    // its mode.
    cpanel_mouse_mode = -1;
}

void report_impossible_cursor() { complain("!impossible value for cursor position detected!"); }
}  // namespace

void cpanel_mouse_to_internal(int x, int y, double* px, double* py) {
    const WindowInfo& w = window_info[1];
    // Panel units per pixel; a window of zero width or height gets 1 so nothing is divided by
    // zero. Window y grows downward and panel y upward, hence height - y below: with ymin 0, ymax
    // 100 and height 200, y = 50 gives (200 - 50) * 0.5 = 75.
    const double ux = w.width ? (w.xmax - w.xmin) / w.width : 1, uy = w.height ? (w.ymax - w.ymin) / w.height : 1;
    *px = w.xmin + x * ux;
    *py = w.ymin + (w.height - y) * uy;
    // Turns the point back by the panel's rotation about the window's centre, so that hit tests
    // can use unrotated rectangles. At a quarter turn an offset of (1, 0) becomes (0, -1).
    if (control_panel_rotation != 0) {
        const double cx = (w.xmin + w.xmax) / 2, cy = (w.ymin + w.ymax) / 2;
        const double dx = *px - cx, dy = *py - cy, c = std::cos(control_panel_rotation),
                     s = std::sin(control_panel_rotation);
        *px = cx + dx * c + dy * s;
        *py = cy - dx * s + dy * c;
        if (par_debug_mode >= 1000) fputs("r", stdout);
    }
}

PanelObject* panel_object_at(double px, double py) {
    // Walks only the visible list, and the first active match wins, so list order decides between
    // overlapping objects. Edges are outside.
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible)
        if (o->active && px > o->x1 && px < o->x2 && py > o->y1 && py < o->y2) return o;
    return nullptr;
}

// ---- presses

void process_slider(SliderObject* s, double px, double py) {
    if (!*s->active) return;
    const double t = elapsed_T();
    // A second press counts as a double click only to the right of value_x; further left, quick
    // presses remain ordinary ones, so a knob there can be grabbed again at once.
    if (t - last_slider_press_time < slider_double_click_time && px > s->value_x) {
        process_slider_double_click(s, px, py);
        return;
    }
    last_slider_press_time = t;
    // A roller can be grabbed anywhere on its track, other sliders only by the knob.
    const bool inside = (s->flags & slider_roller)
                            ? inside_box(px, py, s->track_x, s->track_y, s->track_w, s->track_h)
                            : inside_box(px, py, s->knob_x, s->knob_y, s->knob_w, s->knob_h);
    if (!inside) {
        // a press beside the knob moves nothing: the knobs show their variables again
        replace_sliders();
        return;
    }
    x_down = px, y_down = py;
    // The colour must be saved before it is overwritten, since finish_press restores it from here.
    saved_knob_colour = s->knob_colour;
    s->knob_colour = dragged_knob_colour;
    the_slider = s;
    cpanel_mouse_mode = 0;
}

void process_button(ButtonObject* b) {
    if (!*b->active) return;
    // Saved before the press colour goes in; the other way round the button would keep its pressed
    // look after the release.
    saved_high = b->high_colour, saved_low = b->low_colour;
    the_button = b;
    b->pressed_inside = 1;
    cpanel_mouse_mode = 1;
    b->high_colour = b->low_colour = b->press_colour;
    graphics().post_redisplay();
}

void process_radio_button(RadioButtonObject* r, double px, double py) {
    if (!*r->active) return;
    x_down = px, y_down = py;
    // Only the column of knobs reacts. A press further right leaves the mode at -1, so its release
    // does nothing.
    if (px > r->x + r->knob_w) return;
    the_radio = r;
    ignore_radio_button = 1;
    cpanel_mouse_mode = 2;
    // Rows are k = 0 at the bottom, while items are numbered from the top. With 4 items of pitch
    // 10, a press 27 above r->y gives k = 2, item 4 - 1 - 2 = 1 and a centre 25 above r->y. The
    // clamp keeps presses at the rim on a real item.
    const int k = std::max(0, std::min(r->count - 1, int(std::trunc((py - r->y) / r->pitch))));
    which_radio_item = r->count - 1 - k;
    x_cen_radio = r->x + r->knob_w / 2;
    y_cen_radio = r->y + (k + 0.5) * r->pitch;
    const double R = r->outline_half, dx = px - x_cen_radio, dy = py - y_cen_radio;
    // Mode 1 tests a square outline and mode 0 a round one, both of half-width R about the item's
    // centre; other modes accept the whole row.
    if (r->mode == 1) {
        if (std::fabs(dx) <= R && std::fabs(dy) <= R) ignore_radio_button = 0;
    } else if (r->mode == 0) {
        if (dx * dx + dy * dy <= R * R) ignore_radio_button = 0;
    } else {
        ignore_radio_button = 0;
    }
}

// ---- drags

void process_slider_move_aux(double px, double py) {
    if (!the_slider) return;
    // The toolkit's overload does the moving; it gets the address of x_down, the reference point
    // set by the press.
    process_slider_move_aux(the_slider, &x_down, px);
    y_down = py;
    GraphicsServices& g = graphics();
    // The redisplay is meant for the panel's window, so that is made current first, and the view
    // window is selected again afterwards.
    g.set_window(window_info[1].id);
    g.post_redisplay();
    select_view_window();
}

void process_slider_move(int x, int y) {
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    process_slider_move_aux(px, py);
}

void process_button_move(int x, int y) {
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    button_follow(px, py);
    graphics().post_redisplay();
}

// A held radio item does not follow the pointer; the place of the release alone decides.
void process_radio_move(int, int) {}

// ---- releases

void process_button_mouse_up() {
    ButtonObject* b = the_button;
    b->high_colour = saved_high, b->low_colour = saved_low;
    // The state is toggled before the callback, which therefore sees the new value. The caller
    // must have made sure that the_button is not null.
    if (b->pressed_inside) {
        *b->state = 1 - *b->state;
        if (b->callback) {
            b->callback(b->id);
            lastButtonProcessed = b->low_label;
        }
    }
    b->pressed_inside = 0;
}

void process_radio_mouse_up_aux(double px, double py) {
    RadioButtonObject* r = the_radio;
    if (!r || ignore_radio_button) return;
    const int old = *r->state;
    // The release is measured against the centre stored at the press, so letting go over another
    // item changes nothing.
    const double R = r->outline_half, dx = px - x_cen_radio, dy = py - y_cen_radio;
    // Mode 1 flips one bit and keeps the others: state 5 with item 1 becomes 7. Mode 0 leaves a
    // single bit set: item 2 gives 4.
    if (r->mode == 1) {
        if (!(std::fabs(dx) <= R && std::fabs(dy) <= R)) return;
        *r->state ^= 1 << which_radio_item;
    } else if (r->mode == 0) {
        if (!(dx * dx + dy * dy <= R * R)) return;
        *r->state = 1 << which_radio_item;
    }
    // Runs for each accepted release, even if the same item was chosen again; the old value is
    // passed so the receiver can compare.
    if (r->changed) r->changed(old, r->state);
}

void process_radio_mouse_up(int x, int y) {
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    process_radio_mouse_up_aux(px, py);
}

void process_control_panel_mouse_up(int x, int y) {
    graphics().post_redisplay();
    // Mode 3 must survive here: the release of the double click that opened the entry arrives just
    // after it and would otherwise end the typing.
    if (cpanel_mouse_mode == -1 || cpanel_mouse_mode == 3) return;
    double px, py;
    cpanel_mouse_to_internal(x, y, &px, &py);
    finish_press(px, py);
    graphics().post_redisplay();
}

// ---- double clicks and typed values

void process_slider_double_click(SliderObject* s, double px, double py) {
    // A double click on the value starts typing, one on the label restores the initial value and
    // runs the callback, and one elsewhere only places the sliders again.
    if (inside_box(px, py, s->value_x, s->value_y, s->value_w, s->value_h)) {
        process_slider_enter_value(s);
    } else if (inside_box(px, py, s->label_x, s->label_y, s->label_w, s->label_h)) {
        if (int_only(s)) {
            *s->int_value = s->initial_int;
            *s->value = s->initial_int;
        } else {
            *s->value = s->initial_value;
        }
        if (s->callback) s->callback();
    }
    replace_sliders();
}

void process_slider_enter_value(SliderObject* s) {
    cpanel_mouse_mode = 3;
    the_slider = s;
    char text[64];
    if (int_only(s)) {
        snprintf(text, sizeof text, "%d", *s->int_value);
    } else {
        snprintf(text, sizeof text, "%f", *s->value);
        // trailing zeros go, the point stays: 3 gives "3."
        if (strchr(text, '.'))
            for (size_t n = strlen(text); n > 0 && text[n - 1] == '0'; n--) text[n - 1] = 0;
    }
    // At most seven characters are kept, one below entry_max, so there is room to type at least
    // one more: 3.141593 is shown as 3.14159, and 12.5 as 12.5.
    snprintf(slider_entry_text, sizeof slider_entry_text, "%.7s", text);
    slider_entry_cursor = slider_entry_length = int(strlen(slider_entry_text));
    graphics().post_redisplay();
}

void slider_edit_add(char c) {
    if (slider_entry_length >= entry_max) return;
    if (slider_entry_cursor < 0 || slider_entry_cursor > slider_entry_length) {
        report_impossible_cursor();
        return;
    }
    // Opens a gap at the cursor; the extra 1 carries the terminator along. For "12.5" with the
    // cursor at 1, four bytes move, and adding 3 gives "132.5".
    memmove(slider_entry_text + slider_entry_cursor + 1, slider_entry_text + slider_entry_cursor,
            size_t(slider_entry_length - slider_entry_cursor + 1));
    slider_entry_text[slider_entry_cursor++] = c;
    slider_entry_length++;
}

void slider_edit_delete() {
    if (slider_entry_cursor < 0 || slider_entry_cursor > slider_entry_length) {
        report_impossible_cursor();
        return;
    }
    if (slider_entry_cursor == 0) return;
    // Closes over the character before the cursor, terminator included: "12.5" with the cursor at
    // 2 becomes "1.5".
    memmove(slider_entry_text + slider_entry_cursor - 1, slider_entry_text + slider_entry_cursor,
            size_t(slider_entry_length - slider_entry_cursor + 1));
    slider_entry_cursor--;
    slider_entry_length--;
}

void process_slider_edit_text() {
    // Left first, so that the early returns below also end the entry.
    cpanel_mouse_mode = -1;
    SliderObject* s = the_slider;
    if (!s) {
        complain("!null slider pointer discovered!");
        return;
    }
    // An empty entry keeps the old value and does not run the callback.
    if (!slider_entry_text[0]) return;
    if (int_only(s)) {
        int v;
        if (sscanf(slider_entry_text, "%d", &v) == 1) {
            *s->int_value = v;
            *s->value = v;
        }
    } else {
        double v;
        if (sscanf(slider_entry_text, "%lf", &v) == 1) *s->value = v;
    }
    // The callback comes before the sliders are placed, so a value it adjusts is the one the knobs
    // show.
    if (s->callback) s->callback();
    replace_sliders();
}

// Receivers of the keys that arrive while no value is being typed; while null, those keys are
// dropped.
void (*panel_other_key)(unsigned char key, int x, int y) = nullptr;
void (*panel_other_special_key)(int key, int x, int y) = nullptr;

void control_panel_keyboard_function(unsigned char key, int x, int y) {
    if (cpanel_mouse_mode != 3) {
        if (panel_other_key) panel_other_key(key, x, y);
        return;
    }
    const bool cursor_ok = slider_entry_cursor >= 0 && slider_entry_cursor <= slider_entry_length;
    bool accepted = true;
    switch (key) {
    // These two keys are swallowed during an entry, without a redisplay.
    case 3:
    case 24:
        accepted = false;
        break;
    case 8:
        slider_edit_delete();
        break;
    case 13:
        process_slider_edit_text();
        break;
    case 22:
        clipboard_paste(1);
        break;
    // Abandons the entry: the slider's variable was never touched, so there is nothing to restore.
    case 27:
        cpanel_mouse_mode = -1;
        break;
    case '-':
        if (!cursor_ok) {
            report_impossible_cursor();
            return;
        }
        // A minus sign is taken only at the very start, and only once.
        if (slider_entry_cursor != 0 || slider_entry_text[0] == '-') return;
        slider_edit_add('-');
        break;
    case '.':
        // One point per text, none for integer sliders.
        if (strchr(slider_entry_text, '.') || slider_entry_length >= entry_max || !the_slider || int_only(the_slider))
            return;
        slider_edit_add('.');
        break;
    case 127:
        if (!cursor_ok) {
            report_impossible_cursor();
            return;
        }
        // Removes the character at the cursor, which stays put; at the end of the text there is
        // none to remove. The count includes the terminator: "12.5" with the cursor at 1 moves
        // three bytes and becomes "1.5".
        if (slider_entry_cursor < slider_entry_length) {
            memmove(slider_entry_text + slider_entry_cursor, slider_entry_text + slider_entry_cursor + 1,
                    size_t(slider_entry_length - slider_entry_cursor));
            slider_entry_length--;
        }
        break;
    case 201:
        if (slider_entry_cursor < slider_entry_length) slider_entry_cursor++;
        break;
    case 203:
        if (slider_entry_cursor > 0) slider_entry_cursor--;
        break;
    default:
        if (key >= '0' && key <= '9') slider_edit_add(char(key));
        else accepted = false;
    }
    if (accepted) graphics().post_redisplay();
}

void control_panel_special_function(int key, int x, int y) {
    if (cpanel_mouse_mode != 3) {
        if (panel_other_special_key) panel_other_special_key(key, x, y);
        return;
    }
    const int before = slider_entry_cursor;
    if (key == special_key_right) {
        if (slider_entry_cursor < slider_entry_length) slider_entry_cursor++;
    } else if (slider_entry_cursor > 0) {
        slider_entry_cursor--;
    }
    if (slider_entry_cursor != before) graphics().post_redisplay();
}

// ---- panel units, for the panel shown in another window

bool cave_cpanel_button_up_down(int button, int state, double px, double py) {
    // Coordinates come in panel units, so no pixel conversion is done. True is returned only for a
    // left press that hit an object; a release ends the press and gives false.
    if (button != left_button) return false;
    if (state == button_up) {
        cave_process_control_panel_mouse_up(px, py);
        return false;
    }
    return state == button_down && press_object(px, py);
}

void cave_cpanel_button_drag(double px, double py) { button_follow(px, py); }

void cave_cpanel_drag(double px, double py) {
    switch (cpanel_mouse_mode) {
    case 0:
        if (the_slider) {
            // Calls the toolkit's move directly, without the window switching and redisplay of the
            // two-argument version.
            process_slider_move_aux(the_slider, &x_down, px);
            y_down = py;
        }
        break;
    case 1:
        cave_cpanel_button_drag(px, py);
        break;
    case 3:
        bad_complain("THIS CAN'T HAPPEN!", __LINE__, __FILE__);
        break;
    default:
        break;
    }
}

void cave_process_control_panel_mouse_up(double px, double py) {
    if (cpanel_mouse_mode == -1) return;
    if (cpanel_mouse_mode == 3) {
        bad_complain("THIS CAN'T HAPPEN!", __LINE__, __FILE__);
        cpanel_mouse_mode = -1;
        return;
    }
    finish_press(px, py);
}

// ---- the window's callbacks

void control_panel_mouse_down_up(int button, int state, int x, int y) {
    if (!control_panel_on) return;
    GraphicsServices& g = graphics();
    // The middle button, or the left one with shift, measures instead of operating: each release
    // prints the point and its distance from the previous one.
    if (button == middle_button || (button == left_button && (g.modifiers() & modifier_shift))) {
        g.set_cursor_shape(cursor_top_side);
        if (state == button_up) {
            double px, py;
            cpanel_mouse_to_internal(x, y, &px, &py);
            char line[160];
            snprintf(line, sizeof line, "x = %.1f, y = %.1f, dx = %.1f, dy = %.1f\n", px, py, px - readout_x,
                     py - readout_y);
            output_it(line);
            readout_x = px, readout_y = py;
        }
        return;
    }
    if (button != left_button) return;
    if (state == button_down) {
        allowSaveForUndo = true;
        fps_count = 0;
        double px, py;
        cpanel_mouse_to_internal(x, y, &px, &py);
        if (par_debug_mode >= 101) printf("mouse down at (%.2f, %.2f)\n", px, py);
        // A press on empty panel snaps the window's shape.
        if (!press_object(px, py)) fix_control_panel_aspect();
    } else if (state == button_up) {
        process_control_panel_mouse_up(x, y);
    }
}

void control_panel_mouse_move(int x, int y) {
    // Modes 2 and 3 ignore drags.
    if (cpanel_mouse_mode == 0) process_slider_move(x, y);
    else if (cpanel_mouse_mode == 1) process_button_move(x, y);
}

void fix_control_panel_aspect() {
    // in debug mode a burst of snaps (five within 20 seconds of each other) is cut short
    static long previous_ms = 0;
    static int calls = 0;
    const long now = long(elapsed_Tms());
    if (par_debug_mode) printf("iii: %ld %ld %d\n", now, previous_ms, calls);
    // The gap is measured from the previous call, including refused ones, so steady calling keeps
    // a burst alive. Calls one to five see before = 0 to 4 and pass; the sixth sees 5 and is
    // refused in debug mode.
    if (now - previous_ms >= 20001) calls = 0;
    const int before = calls++;
    previous_ms = now;
    if (par_debug_mode && before >= 5) {
        fputs("Ignoring fix_control_panel_aspect ().", stdout);
        return;
    }
    int w, h;
    // When the snap reports false, the window is left as it is.
    if (!control_panel_aspect_snap(window_info[1].width, window_info[1].height, &w, &h)) return;
    if (par_debug_mode) printf("Reshaping control panel to (%d, %d).\n", w, h);
    graphics().set_window(window_info[1].id);
    graphics().reshape_window(w, h);
    select_view_window();
}

void print_control_panel_coords() { complain("!Not implemented yet."); }

int dialogue_box(char*, char*, int, char*, char*, int) { return 1; }
