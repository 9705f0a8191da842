// selection.cpp — picking, the selection it yields and the `select` command.
#include "interact/selection.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "interact/trackball.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "render/view.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"

int type_of_object_selected = 0;
int object_selected_ID = -1;
double select_threshold = 12.0;
double selectScale = 1.0;
unsigned char skip_beads = 0, skip_cylinders = 0;
int selection_mode = 0;
int selected_component = -1, selected_component_mouse_down = -1;
unsigned char selection_ignore_event = 1;
SelectionAction* selection_action = nullptr;
int number_selection_actions = 0;
// Starts as an empty function, not null, so it can be called before set_draw_selected_object has
// run.
void (*pfun_draw_selected_object)() = [] {};
char selection_callback[command_word_size] = "";
double handle_depth = 0.0;
int stupid_bug = -1;
unsigned selection_colour = 0xffffffffu;

namespace {
// the hover popup belongs to the overlays above; nothing to show without them
void show_popup(const char* text, int x, int y) {
    if (view_overlay.popup) view_overlay.popup(text, x, y);
}

// the previous pick, to post a redisplay only when it changed
int last_kind = 0, last_id = -1;
// the pick in progress, for the cylinder iterator
double pick_point[3];
int pick_kind, pick_id;

double window_distance(const double a[3], const double b[3]) { return std::hypot(a[0] - b[0], a[1] - b[1]); }

// Runs once per cylinder from select_something. The iterator passes nothing but two ints, so the
// point and the result travel through the pick variables above. Depth is set to 0 at both ends
// because pick_point has 0 there too, which leaves a test in the window plane.
void pick_cylinder(int b, int) {
    double a[3], e[3];
    project(a, location[b]);
    project(e, location[next_bead[b]]);
    a[2] = e[2] = 0;
    if (inside_rect(a, e, select_threshold, pick_point)) pick_kind = 2, pick_id = b;
}

// Equal to none of the kinds select_something stores (0, 1, 2, 4), so the first move of the BFACF
// preview posts a redisplay.
int bfacf_last_kind = -108;

SelectionFeedback feedback_in_force;
void draw_nothing() {}
}  // namespace

void free_action(SelectionAction& s) {
    // the popup shows this text without a copy: hide it before the text goes
    if (s.popup && view_overlay.popup_text && view_overlay.popup_text() == s.popup) show_popup(nullptr, 0, 0);
    // Both pointers become null after the frees, so a second call on the same entry does no harm.
    std::free(s.action);
    std::free(s.popup);
    s.action = s.popup = nullptr;
}

// The text must not be null. The length counts the closing zero, so "abc" takes 4 bytes.
char* copy_text(const char* text) {
    const size_t n = std::strlen(text) + 1;
    char* out = static_cast<char*>(std::malloc(n));
    if (out) std::memcpy(out, text, n);
    return out;
}

// a table of max_number_components entries; growing the capacity drops every stored action
void allocate_selection_actions() {
    if (number_selection_actions >= max_number_components) return;
    for (int k = 0; k < number_selection_actions; k++) free_action(selection_action[k]);
    std::free(selection_action);
    // calloc leaves both texts of each entry null, which the callbacks read as no action and no
    // popup. If it fails, the count becomes 0, so the bounds checks refuse every index and a later
    // call tries again.
    selection_action = static_cast<SelectionAction*>(std::calloc(max_number_components, sizeof(SelectionAction)));
    number_selection_actions = selection_action ? max_number_components : 0;
}

void install_selection_callbacks(void (*passive)(int, int), void (*motion)(int, int),
                                 void (*mouse)(int, int, int, int)) {
    if (!view_window_ready()) return;
    // The view window is selected before the three callbacks are set, since GLUT attaches
    // callbacks to the current window.
    select_view_window();
    GraphicsServices& g = graphics();
    g.set_passive_motion_callback(passive);
    g.set_motion_callback(motion);
    g.set_mouse_callback(mouse);
}

// Leaves the picked kind and number as they are. reset_selections clears those as well, but does
// not touch the callbacks.
void selection_off() {
    selection_mode = 0;
    install_selection_callbacks(nullptr, trackball_mouse_drag, trackball_mouse_up_down);
    selected_component = -1;
}

// Works in three passes, handles, then beads, then cylinders, and each later pass runs only if
// nothing has been found so far. The outcome is gathered in pick_kind and pick_id and published at
// the end, so the globals never hold a half-finished pick.
void select_something(int x, int y) {
    pick_point[0] = x;
    // The pointer's y counts from the top and projected y from the bottom: in a window 600 high, y
    // 10 becomes 590.
    pick_point[1] = window_info[0].height - y;
    pick_point[2] = 0;
    pick_kind = 0, pick_id = -1;
    // Any start value above the threshold will do, as a candidate must also lie within
    // select_threshold. With 12 this is 1226.4.
    double best = select_threshold * 102.2;
    update_current_projection();
    if ((edit_show_stuff & 8) && number_of_components > 0) {
        for (int c = 0; c < number_of_components; c++) {
            double w[3], world[3];
            component_handle_position(w, world, links[c].first);
            w[2] = 0;
            const double d = window_distance(w, pick_point);
            if (d <= select_threshold && d < best) best = d, pick_kind = 4, pick_id = c;
        }
    }
    if (pick_kind == 0 && !skip_beads) {
        for (int b = 0; b < number_of_beads; b++) {
            double w[3];
            project(w, location[b]);
            const double d = window_distance(w, pick_point);
            if (d <= select_threshold && d < best) best = d, pick_kind = 1, pick_id = b;
        }
    }
    if (pick_kind == 0 && !skip_cylinders && next_bead) for_all_cylinders(pick_cylinder);
    type_of_object_selected = pick_kind;
    object_selected_ID = pick_id;
    if (pick_kind != last_kind || pick_id != last_id) postRedisplayForWindow(0);
    last_kind = pick_kind;
    last_id = pick_id;
}

void set_objects_selected(const char* letters) {
    // Both are skipped first and each letter then lets one back in: "b" leaves only beads, "bc"
    // allows both, and a null or empty text skips both. Component handles are not affected.
    skip_beads = skip_cylinders = 1;
    for (; letters && *letters; letters++) {
        if (*letters == 'b') skip_beads = 0;
        if (*letters == 'c') skip_cylinders = 0;
    }
}

void reset_selections() {
    type_of_object_selected = 0;
    object_selected_ID = -1;
    selection_mode = 0;
    selected_component = -1;
    selectScale = 1.0;
    selection_callback[0] = 0;
}

// A drawer chosen earlier stays in pfun_draw_selected_object until set_draw_selected_object or a
// BFACF move looks it up again.
void install_selection_feedback(const SelectionFeedback& feedback) { feedback_in_force = feedback; }

void set_draw_selected_object() {
    void (*drawer)() = feedback_in_force.drawer_for ? feedback_in_force.drawer_for(edit_mode) : nullptr;
    // An edit mode without a drawer gets the empty function, so the frame step can call the
    // pointer without a null test.
    pfun_draw_selected_object = drawer ? drawer : draw_nothing;
    refreshWindow(0);
}

void component_handle_position(double* window_out, double* world_out, int bead) {
    const double cx = window_info[0].width / 2.0, cy = window_info[0].height / 2.0;
    double p0[3], p1[3], mid[3], m[3];
    for (int k = 0; k < 3; k++) mid[k] = 0.5 * (location[bead][k] + location[next_bead[bead]][k]);
    project(p0, location[bead]);
    project(p1, location[next_bead[bead]]);
    project(m, mid);
    // From here on positions are relative to the window centre, so m is also the direction from
    // the centre to the middle of the component's first edge.
    p0[0] -= cx, p0[1] -= cy, p1[0] -= cx, p1[1] -= cy, m[0] -= cx, m[1] -= cy;
    p0[2] = p1[2] = m[2] = 0;
    double d[3], n[3], t[3];
    sub_vector(d, p1, p0);
    const double mm = magnitude(m);
    for (int k = 0; k < 3; k++) n[k] = mm > 0 ? m[k] / mm : 0;
    // The two cross products keep only the part of n at right angles to the projected edge, on the
    // side away from the centre. For ends (100, -20) and (100, 20) relative to the centre, m is
    // (100, 0), n becomes (1, 0) and the handle lands at (140, 0), 40 pixels out. If the edge
    // points straight at the centre, or m is zero, n is zero and the handle sits on the midpoint.
    cross(t, n, d);
    cross(n, d, t);
    const double nn = magnitude(n);
    for (int k = 0; k < 3; k++) n[k] = nn > 0 ? n[k] / nn : 0;
    window_out[0] = m[0] + 40 * n[0] + cx;
    window_out[1] = m[1] + 40 * n[1] + cy;
    // Only the world position depends on this depth; picking compares just x and y.
    window_out[2] = handle_depth;
    unproject(world_out, window_out);
}

void draw_selected_object() {
    if (doing_graphics && view_window_ready() && feedback_in_force.frame_step) feedback_in_force.frame_step();
}

void mouseMoveSelect(int x, int y) {
    static int previous = -1;
    // Starts from nothing selectable, with events going to the trackball, and only a picked
    // cylinder changes that. A bead in reach is picked before its cylinders, so unless skip_beads
    // is set, pointing at a bead selects no component.
    selected_component = -1;
    selection_ignore_event = 1;
    select_something(x, y);
    // The old popup is hidden on every move and shown again below if the component has a text, so
    // it follows the pointer and disappears with the component.
    show_popup(nullptr, 0, 0);
    if (type_of_object_selected == 2) {
        selected_component = which_component(object_selected_ID);
        selection_ignore_event = 0;
        const int c = selected_component;
        if (selection_action && c >= 0 && c < number_selection_actions && selection_action[c].popup)
            show_popup(selection_action[c].popup, x, y);
    }
    if (selected_component != previous) postRedisplayForWindow(0);
    previous = selected_component;
}

void mouseUpDownSelect(int button, int state, int x, int y) {
    // The flag was set by the last move or drag. Over the background the whole press goes to the
    // trackball.
    if (selection_ignore_event) {
        trackball_mouse_up_down(button, state, x, y);
        return;
    }
    if (state == 0) {
        selected_component_mouse_down = selected_component;
        return;
    }
    const int c = selected_component;
    // A release counts as a click only on the component that was pressed. The index is checked
    // against the table because components may outnumber its entries.
    if (selection_action && c >= 0 && c < number_selection_actions && c == selected_component_mouse_down &&
        selection_action[c].action && selection_action[c].action[0]) {
        // run_line gets the copy in comment, cut to that buffer's size if the command is longer.
        snprintf(comment, sizeof comment, "%s", selection_action[c].action);
        run_line(comment);
    }
    // Until the next move picks again, further presses belong to the trackball.
    selection_ignore_event = 1;
    selected_component = selected_component_mouse_down = -1;
}

void mouseDragSelect(int x, int y) {
    if (selection_ignore_event) {
        trackball_mouse_drag(x, y);
        return;
    }
    mouseMoveSelect(x, y);
    // mouseMoveSelect sets the flag to 1 when the pointer leaves the component. It is cleared
    // again here so that the release still reaches mouseUpDownSelect and not the trackball, which
    // never saw the press.
    selection_ignore_event = 0;
    // Press on component 2 and drag over 5: the selection becomes -1 and a release there runs
    // nothing. Drag back to 2 and the release runs its command.
    if (selected_component != selected_component_mouse_down) {
        selected_component = -1;
        show_popup(nullptr, 0, 0);
    }
}

void mouseMoveBFACF(int x, int y) {
    selection_ignore_event = 1;
    select_something(x, y);
    if (type_of_object_selected == 1) {
        selection_ignore_event = 0;
        // the preview shows where the bead would flex
        void (*flex)() = feedback_in_force.drawer_for ? feedback_in_force.drawer_for(32) : nullptr;
        // The flex drawer is requested by its own number, 32, whatever edit_mode is, and it stays
        // in place when the pointer leaves the bead.
        pfun_draw_selected_object = flex ? flex : draw_nothing;
    }
    if (type_of_object_selected != bfacf_last_kind) postRedisplayForWindow(0);
    bfacf_last_kind = type_of_object_selected;
}

void mouseUpDownBFACF(int button, int state, int x, int y) {
    if (selection_ignore_event) {
        trackball_mouse_up_down(button, state, x, y);
        return;
    }
    if (state == 0) {
        selected_component_mouse_down = selected_component;
        return;
    }
    // The release ends the gesture and hands later events to the trackball until a move finds a
    // bead again.
    selection_ignore_event = 1;
    selected_component = selected_component_mouse_down = -1;
}

void mouseDragBFACF(int x, int y) {
    if (selection_ignore_event) {
        trackball_mouse_drag(x, y);
        return;
    }
    mouseMoveBFACF(x, y);
    // As in mouseDragSelect, a gesture begun on a bead keeps its events even after the pointer has
    // left it.
    selection_ignore_event = 0;
    if (selected_component != selected_component_mouse_down) selected_component = -1;
}
