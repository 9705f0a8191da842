// manipulation.cpp — direct manipulation: the edit actions on the picked bead or cylinder, the magnet's
// switch and the view window's keys.
#include "interact/manipulation.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/line_runner.h"
#include "construct/component_surgery.h"
#include "construct/modify.h"
#include "construct/simple_constructions.h"
#include "dynamics/forces.h"
#include "dynamics/relax.h"
#include "model/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/ui_state.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "interact/editing.h"
#include "interact/selection.h"
#include "interact/trackball.h"
#include "model/arrays.h"
#include "model/components.h"
#include "model/split.h"
#include "render/view.h"
#include "graphics/window_records.h"
#include "graphics/graphics.h"
#include "workbench/worm.h"

// Turns mouse presses, drags, releases and keys in the view window into edits of the knot. A press
// picks an object and stores it with its window position; manipulate_mouse then branches on
// edit_mode and usually installs a drag callback, and many of the edits happen only at the
// release. Drags and releases read what the press stored, so the press must come first. Keys only
// change edit_mode or the trackball's axis, so a held letter decides what the next press does.
// With edit_prohibit_unsafeness on, the press also saves a ".temp" snapshot that an unsafe result
// falls back to.
int edit_mode = 1, edit_mode_default = 1;
int manipulating = 0;
int magnet_on = 0;
int hover_bead = -1;
int mouse_state = 1;
int viewwindow_key_down = 0;
int x_mouse_down = 0, y_mouse_down = 0;
int object_at_press = -1, type_at_press = 0;
int edit_join_beads = 1, edit_prohibit_unsafeness = 1;
int add_loop_Nbead = 8;
double add_loop_elength = 1.0, add_loop_offset = 0.0;
int add_loop_offset_mode = 2;
int hover_cylinder = -1;
double change_length_angle_centre[3], change_length_angle_dir[3];
int pivot_worm_changing = 0;
double pivot_angle_down = 0;
WormSegment* pivot_wsp = nullptr;
int shift_key_pressed = 0;

namespace {
// keys typed into a window that gives them no meaning: one counter for the hint, one for the complaint
int anger_hint_count = 0;
int anger_level = 0;
}  // namespace

// Calls 4, 9 and 14 print the hint, calls 13 and 27 the complaint. Neither counter is ever reset,
// so stray keys add up over the whole run.
void become_angrier() {
    if (++anger_hint_count % 5 == 4) output_it("\nMaybe you want to be typing into the command window?\n\n");
    if (++anger_level % 14 == 13) complain("!Approaching maximum anger level!");
}

namespace {
// the picked object is the one picked at the press
bool same_as_press() { return object_selected_ID == object_at_press && type_of_object_selected == type_at_press; }

// Zeroing the picked type makes the matching release take this route too, because manipulate_mouse
// picks again only at a press and sends type 0 here.
void to_trackball(int button, int state, int x, int y) {
    type_of_object_selected = 0;
    mouse_state = state;
    if (view_window_ready()) graphics().set_motion_callback(trackball_mouse_drag);
    trackball_mouse_up_down(button, state, x, y);
}

// A null f removes the drag callback. Nothing happens until the view window is ready, so callers
// need no test of their own.
void set_motion(void (*f)(int, int)) {
    if (view_window_ready()) graphics().set_motion_callback(f);
}

// Looks for a join after each step because the dragged ends have just changed their window
// positions; the release then joins whatever pair was found last.
void move_bead_cyl_drag(int x, int y) {
    if (type_at_press == 1 || type_at_press == 2) {
        edit_knot_move_bead(x, y);
        edit_check_for_join();
    }
}

// the drags of the actions that act at the release on what is under the pointer then
void repick_drag(int x, int y) { select_something(x, y); }

// the pivot segment's chosen angle
double& pivot_angle(WormSegment* w) { return pivot_worm_changing == 1 ? w->phi : pivot_worm_changing == 2 ? w->tau : w->theta; }

// The value of elapsed_T() at the last pivot press, by which the release tells a click from a
// drag.
double pivot_press_time = 0;

void pivot_drag(int x, int) {
    if (type_at_press != 1 || !pivot_wsp) return;
    // One radian per 108 pixels, measured from the press and not from the last event, so rounding
    // doesn't build up. From 1.0, a drag of 216 pixels to the right gives 3.0.
    const double angle = real_mod((x - x_mouse_down) / 108.0 + pivot_angle_down, 2 * M_PI);
    pivot_angle(pivot_wsp) = angle;
    // With Shift held at the press, all later segments take this same angle; they don't keep their
    // own values plus the change.
    if (shift_key_pressed)
        for (WormSegment* w = pivot_wsp->next; w; w = w->next) pivot_angle(w) = angle;
    refreshWindow(0);
}

// the pivot press remembers the angle, its release cycles the angle after a quick click, else re-embeds
void pivot_mouse(int state, int x) {
    if (state == 0) {
        if (type_of_object_selected != 1 || !pivot_wsp) return;
        shift_key_pressed = (graphics().modifiers() & modifier_shift) != 0;
        pivot_press_time = elapsed_T();
        pivot_angle_down = pivot_angle(pivot_wsp);
        refreshWindow(0);
    } else if (elapsed_T() - pivot_press_time < 0.2 && std::abs(x - x_mouse_down) <= 9) {
        // Reached when the release follows within 0.2 of the press and at most 9 pixels to either
        // side; vertical movement isn't looked at. The choice runs 0, 1, 2 and back to 0.
        pivot_worm_changing = (pivot_worm_changing + 1) % 3;
        refreshWindow(0);
    } else {
        // The drag changes segment angles only, so the worms are embedded anew once, when it ends.
        embed_worms();
    }
}

// bead b is an end of the open component c
bool open_component_end(int b, int c) { return !links[c].closed && (b == links[c].first || b == links[c].last); }

// the bend direction at b, pointing away from its centre of curvature; zero at an open end
void bend_direction(double* w, int b) {
    // Cleared first so that the early returns, and a bead on a straight strand, leave a zero
    // vector that callers can add or scale without a test.
    w[0] = w[1] = w[2] = 0;
    const int c = which_component(b);
    if (c < 0 || open_component_end(b, c)) return;
    const double* p = location[prev_bead[b]];
    const double* q = location[b];
    const double* n = location[next_bead[b]];
    double np[3], bp[3], nb[3], inner[3], out[3];
    sub_vector(np, n, p);
    sub_vector(bp, q, p);
    sub_vector(nb, n, q);
    // The first product is the normal of the bend's plane, the second lies in that plane at right
    // angles to the chord. With neighbours at (-1,0,0) and (1,0,0) and the bead at (0,1,0), inner
    // is (0,0,-2) and out is (0,4,0), so w becomes (0,1,0).
    cross(inner, bp, nb);
    cross(out, np, inner);
    const double m = magnitude(out);
    if (m > 0)
        for (int k = 0; k < 3; k++) w[k] = out[k] / m;
}

void magnet_drag(int x, int y) {
    if (acquired_bead < 0 || acquired_bead >= number_of_beads) return;
    magnet_mouse_loc[0] = x;
    // Mouse y counts from the top and projected y from the bottom: in a window 600 high, y = 100
    // becomes 500. The third coordinate keeps the bead's depth from the press.
    magnet_mouse_loc[1] = window_info[0].height - y;
    // The slot just past the last possible bead holds the magnet's target point. While pushing or
    // pulling, the pointer doesn't move it.
    if (!magnet_push_pull) unproject(location[max_number_beads], magnet_mouse_loc);
    edit_check_for_join();
    postRedisplayForWindow(0);
}
}  // namespace

void change_length_angle_drag(int x, int) {
    if (type_at_press != 2 || object_at_press < 0 || object_at_press >= number_of_beads) return;
    const int b = object_at_press, n = next_bead[b];
    // 200 pixels to the right double the length, 200 to the left halve it. The factor stays
    // positive, so the two beads can't change places.
    const double f = std::pow(2.0, (x - x_mouse_down) / 200.0);
    for (int k = 0; k < 3; k++) {
        // Computed from the midpoint and half-vector of the press, not from the current positions,
        // so returning the pointer to its start restores the old length.
        location[n][k] = change_length_angle_centre[k] + f * change_length_angle_dir[k];
        location[b][k] = change_length_angle_centre[k] - f * change_length_angle_dir[k];
    }
    par_location_dirty = 1;
    par_dirty = 1;
    postRedisplayForWindow(0);
}

void edit_check_for_join() {
    // Cleared before any return, so a failed check leaves no pending join and try_to_join_ends
    // does nothing.
    join_bead1 = join_bead2 = -1;
    if (!edit_join_beads || type_of_object_selected == 0 || object_selected_ID < 0) return;
    if (type_of_object_selected != 1 && type_of_object_selected != 2) return;
    const int c = which_component(object_selected_ID);
    if (c < 0 || c >= number_of_components || links[c].closed) return;
    double best = 1e8;
    for (int k = 0; k < number_of_components; k++) {
        if (links[k].closed) continue;
        // The dragged component is compared with itself as well, which lets its two ends close up.
        // The pairs of a bead with itself are skipped below, so a component of one bead finds no
        // partner there.
        const int pairs[4][2] = {{links[k].first, links[c].first},
                                 {links[k].first, links[c].last},
                                 {links[k].last, links[c].first},
                                 {links[k].last, links[c].last}};
        for (const auto& pair : pairs) {
            if (pair[0] == pair[1]) continue;
            double a[3], b[3], d[3];
            // Distances are taken between projected points, so ends that look close on the screen
            // can join even when they are far apart in depth.
            project(a, location[pair[0]]);
            project(b, location[pair[1]]);
            sub_vector(d, a, b);
            const double distance = magnitude(d);
            if (distance > 4 * select_threshold) continue;
            if (distance < best) {
                best = distance;
                join_bead1 = pair[0];
                join_bead2 = pair[1];
            }
        }
    }
}

void try_to_join_ends() {
    if (join_bead1 < 0 || join_bead2 < 0) return;
    // without the press's snapshot, a refused join must go back to just before it, not further
    if (!edit_prohibit_unsafeness) saveInternally(".temp");
    // The undo state must be saved before the components are joined, so that undo brings back the
    // open ends.
    allowSaveForUndo = true;
    saveForUndo();
    join_components_at_beads(join_bead1, join_bead2, 0);
    postRedisplayForWindow(0);
    if (!check_if_safe()) {
        // When edit_prohibit_unsafeness is on, ".temp" dates from the press, so a refused join
        // also takes back the drag that led to it.
        loadInternally(".temp", false, true, false);
        output_it("\n");
        complain("Not allowing join because it would lead to unsafe position.");
    } else {
        output_it("\n\n *** Joining ends, click `undo' button if you didn't want that.\n\n");
    }
}

double acquire_loc[3];
unsigned char revert_edit_mode_on_release = 0;
int join_bead1 = -1, join_bead2 = -1;

void enable_manipulation(int on) {
    manipulating = on;
    if (view_window_ready()) {
        // Callbacks are registered for the current window, so the view window has to be selected
        // first.
        select_view_window();
        GraphicsServices& g = graphics();
        if (on) {
            // No drag callback yet: the press installs the one its action needs.
            g.set_motion_callback(nullptr);
            g.set_mouse_callback(manipulate_mouse);
            g.set_passive_motion_callback(manipulate_move);
        } else {
            g.set_mouse_callback(trackball_mouse_up_down);
            g.set_motion_callback(trackball_mouse_drag);
            g.set_passive_motion_callback(txt_auto_hide ? view_overlay.mouse_move : nullptr);
        }
    }
    if (on) {
        set_objects_selected("bc");
    } else {
        acquired_bead = -1;
        hover_bead = -1;
    }
}

// Acts only on a change of state, so repeated calls do nothing. Switching off also ends
// manipulation, even if it was on before the magnet, and leaves edit_mode_default as it is.
void enable_magnet(int on) {
    if (on && !magnet_on) {
        magnet_on = 1;
        // The ordinary actions run from 1 to 64 and the magnet's start at 16384, so this replaces
        // an ordinary default with drag and keeps a default of push or pull.
        if (edit_mode_default <= 9999) edit_mode_default = edit_mode = 65536;
        set_draw_selected_object();
        enable_manipulation(1);
    } else if (!on && magnet_on) {
        magnet_on = 0;
        enable_manipulation(0);
        type_of_object_selected = 0;
    }
}

void manipulate_mouse(int button, int state, int x, int y) {
    if (state == 0) {
        select_something(x, y);
        // Kept apart from the current pick, which repick_drag changes as the pointer moves;
        // same_as_press compares the two.
        object_at_press = object_selected_ID;
        type_at_press = type_of_object_selected;
        x_mouse_down = x, y_mouse_down = y;
        // Taken before any action can change the knot, and at every press, including those that
        // end up turning the view.
        if (edit_prohibit_unsafeness) saveInternally(".temp");
    }
    // A press on empty space, or with another button, goes to the trackball, so the view can still
    // be turned during manipulation.
    if (button != 0 || type_of_object_selected == 0) {
        to_trackball(button, state, x, y);
        return;
    }
    mouse_state = state;
    const int kind = type_of_object_selected, id = object_selected_ID;
    // Words shorter than four characters are not run. This sends event 0 at the press and again at
    // the release, ahead of the action; event 1 follows at the end of the release.
    if (std::strlen(selection_callback) >= 4) callbackSelection(0);
    if (kind == 4) {
        if (state == 0) {
            // Here id is a component number, and bit 0 of its flags marks it as selected, so a
            // click toggles the selection.
            links[id].flags ^= 1u;
            set_motion(nullptr);
            postRedisplayForWindow(0);
        }
    } else {
        switch (edit_mode) {
        case 1:
            set_motion(move_bead_cyl_drag);
            edit_knot_get_bead(button, state);
            if (state == 0) edit_check_for_join();
            postRedisplayForWindow(0);
            // Comes after edit_knot_get_bead has handled the release, and uses the pair found by
            // the last drag step or by the press.
            if (state == 1) try_to_join_ends();
            break;
        case 2:
            set_motion(repick_drag);
            postRedisplayForWindow(0);
            // The drag keeps picking, so moving off the object before letting go cancels the
            // deletion.
            if (state == 1 && same_as_press()) {
                allowSaveForUndo = true;
                // A cylinder goes by the number of its first bead, so id fits both calls.
                if (kind == 2) cut_component_at_bead(id, 1);
                else delete_bead(id);
            }
            break;
        case 4:
            set_motion(repick_drag);
            if (state == 0 && kind != 2) {
                // Only cylinders can be split. With type_at_press at 0, same_as_press stays false
                // at the release, whatever the drag picks in between.
                type_of_object_selected = type_at_press = 0;
                postRedisplayForWindow(0);
            } else if (state == 1 && kind == 2 && same_as_press()) {
                allowSaveForUndo = true;
                saveForUndo();
                split_knot("cyl", id, 1, 3, id);
                postRedisplayForWindow(0);
            }
            break;
        case 8:
            if (state == 1) {
                if (type_at_press == 1 || type_at_press == 2) {
                    double u[3], v[3], centre[3], radius;
                    int count;
                    get_add_loop_parameters(u, v, centre, &radius, &count, type_at_press, object_at_press);
                    // par_new is 0 only while the loop is built, then gets its old value back.
                    const int saved_new = par_new;
                    par_new = 0;
                    allowSaveForUndo = true;
                    construct_unknot(count, radius, u, v, centre);
                    par_new = saved_new;
                } else {
                    output_it("Not implemented yet.\n");
                }
                postRedisplayForWindow(0);
            }
            break;
        case 16:
            if (kind != 1 && kind != 2) break;
            set_motion(change_length_angle_drag);
            if (state == 0 && kind == 2) {
                const int n = next_bead[id];
                for (int k = 0; k < 3; k++) {
                    change_length_angle_centre[k] = 0.5 * (location[id][k] + location[n][k]);
                    change_length_angle_dir[k] = 0.5 * (location[n][k] - location[id][k]);
                }
                output_it("\n\n *** Move mouse to the left to decrease length, to the right to increase length.\n\n");
                // the window system's left-right arrows cursor
                if (view_window_ready()) graphics().set_cursor_shape(11);
            } else if (state == 0) {
                output_it("\n\n *** Not implemented for beads yet, try clicking on a cylinder.\n\n");
            } else {
                set_cursor(0, 0);
            }
            break;
        case 64:
            if (kind == 1) {
                set_motion(pivot_drag);
                pivot_mouse(state, x);
            }
            // Returns ahead of the shared release code, so a pivot keeps its drag callback and
            // pick, sends no event 1, and gets neither the mode revert nor the unsafe check.
            return;
        case 32:
            set_motion(repick_drag);
            // Acts on the bead under the pointer at the release, which need not be the one
            // pressed.
            if (state == 1 && kind == 1 && is_bead_flexible(id)) {
                flex_bead_number(id);
                postRedisplayForWindow(0);
            }
            break;
        case 16384:
        case 32768:
        case 65536:
            if (kind != 1) break;
            set_motion(magnet_drag);
            postRedisplayForWindow(0);
            if (state == 1) try_to_join_ends();
            if (state == 0) {
                // The bead last seen under the moving pointer goes before the one picked by the
                // press.
                acquired_bead = hover_bead >= 0 ? hover_bead : id;
                if (acquired_bead >= 0 && acquired_bead < number_of_beads) {
                    for (int k = 0; k < 3; k++) acquire_loc[k] = location[max_number_beads][k] = location[acquired_bead][k];
                    // Must come before the next two lines: it supplies the bead's depth, while x
                    // and y are then replaced by the pointer's. Unprojecting at that depth puts
                    // the target under the pointer, level with the bead.
                    project(magnet_mouse_loc, location[acquired_bead]);
                    magnet_mouse_loc[0] = x;
                    magnet_mouse_loc[1] = window_info[0].height - y;
                    if (!magnet_push_pull) unproject(location[max_number_beads], magnet_mouse_loc);
                    edit_check_for_join();
                }
            }
            break;
        default:
            break;
        }
    }
    if (state != 1) return;
    join_bead1 = join_bead2 = -1;
    hover_cylinder = hover_bead = acquired_bead = -1;
    type_of_object_selected = 0;
    object_at_press = -1, type_at_press = 0;
    if (std::strlen(selection_callback) >= 4) callbackSelection(1);
    set_motion(nullptr);
    // A letter key let go in mid-drag could not change the action then, so the return to the
    // default happens here.
    if (revert_edit_mode_on_release) {
        edit_mode = edit_mode_default;
        set_draw_selected_object();
        revert_edit_mode_on_release = 0;
    }
    // Checked after the action is complete; on failure everything since the press is undone, the
    // drag included.
    if (edit_prohibit_unsafeness && !check_if_safe()) {
        postRedisplayForWindow(0);
        loadInternally(".temp", false, true, false);
        output_it("\n");
        complain("!Prohibiting operation because it creates an unsafe position.");
    }
}

void manipulate_move(int x, int y) {
    select_something(x, y);
    // The pick has one type, so at most one of hover_bead and hover_cylinder is set after a move.
    hover_bead = type_of_object_selected == 1 ? object_selected_ID : -1;
    // Manipulation has taken over the passive-motion callback, so the overlay hears of pointer
    // moves only through this call.
    if (txt_auto_hide && view_overlay.mouse_move) view_overlay.mouse_move(x, y);
    hover_cylinder = type_of_object_selected == 2 ? object_selected_ID : -1;
}

void get_add_loop_parameters(double* u, double* v, double* centre, double* radius, int* count, int kind, int object) {
    double t[3] = {0, 0, 1}, o[3] = {0, 0, 0};
    const int b = object;
    if (kind == 2) {
        const int n = next_bead[b];
        double wb[3], wn[3];
        for (int k = 0; k < 3; k++) centre[k] = 0.5 * (location[b][k] + location[n][k]);
        sub_vector(t, location[n], location[b]);
        bend_direction(wb, b);
        bend_direction(wn, n);
        // Adds the unit bend directions of both ends and scales the sum to length 1: (0,1,0) and
        // (1,0,0) give about (0.707,0.707,0). Opposite bends cancel to zero, and the loop then
        // stays centred on the cylinder.
        for (int k = 0; k < 3; k++) o[k] = wb[k] + wn[k];
        const double m = magnitude(o);
        for (int k = 0; k < 3; k++) o[k] = m > 0 ? o[k] / m : 0;
    } else {
        const int c = which_component(b);
        for (int k = 0; k < 3; k++) centre[k] = location[b][k];
        // An end of an open component has a neighbour on one side only, so the strand's direction
        // comes from that single edge; elsewhere it runs from the previous bead to the next.
        if (c >= 0 && !links[c].closed && b == links[c].first) sub_vector(t, location[next_bead[b]], location[b]);
        else if (c >= 0 && !links[c].closed && b == links[c].last) sub_vector(t, location[b], location[prev_bead[b]]);
        else sub_vector(t, location[next_bead[b]], location[prev_bead[b]]);
        bend_direction(o, b);
    }
    const double m = magnitude(t);
    if (m > 0)
        for (double& k : t) k /= m;
    // u and v are perpendicular to the strand, so the loop's plane cuts across it.
    make_orthonormal_triad(u, v, t);
    *count = add_loop_Nbead;
    *radius = *count > 1 ? add_loop_elength / (2 * std::sin(M_PI / *count)) : add_loop_elength;
    // The radius is that of a regular polygon: 8 beads with edge 1.0 give 1 / (2 sin(pi/8)), about
    // 1.307. An offset of 0.5 then shifts the centre by about 0.653 in mode 2 and by 0.5 in mode
    // 1.
    const double shift = add_loop_offset_mode == 2 ? add_loop_offset * *radius : add_loop_offset;
    for (int k = 0; k < 3; k++) centre[k] += shift * o[k];
}

// A word too long for the buffer is cut to fit and still terminated.
void setCallbackSelection(const char* word) { snprintf(selection_callback, sizeof selection_callback, "%s", word); }

void callbackSelection(int n) {
    // The 16 extra bytes leave room for the space, a 32-bit number with its sign and the
    // terminator.
    char line[command_word_size + 16];
    snprintf(line, sizeof line, "%s %d", selection_callback, n);
    run_line(line);
}

void viewport_keyboard_function(unsigned char key, int down, int x, int y) {
    // a script's keyboard hook has seen the key first (the view window's key handlers)
    magnet_push_pull = 0;
    // Cleared by each key event, and set again below only when a key comes up while a button is
    // held.
    revert_edit_mode_on_release = 0;
    viewwindow_key_down = down;
    if (key == 127) {
        if (down) {
            keep_delete_active_components((graphics().modifiers() & modifier_shift) != 0);
            postRedisplayForWindow(0);
        }
        return;
    }
    // Ctrl-Z (26) flips the selection of each component, Ctrl-A (1) selects them all. Their
    // releases return here too, so they don't reset the edit action.
    if (key == 26 || key == 1) {
        if (down) {
            for (int c = 0; c < number_of_components; c++) {
                if (key == 26) links[c].flags ^= 1u;
                else links[c].flags |= 1u;
            }
            postRedisplayForWindow(0);
        }
        return;
    }
    // Stands before the button test below, so the magnet can be switched between dragging, pushing
    // and pulling while it holds a bead.
    if (running_simulation && (edit_mode == 16384 || edit_mode == 32768 || edit_mode == 65536)) {
        if (down) {
            double p[3];
            // Only the direction is wanted, p is dropped. It points towards the viewer, so the
            // sign -1 for q pushes away and 1 for w pulls closer.
            get_line_thru_window_pos(x, y, p, magnet_push_pull_dhat);
            if (key == 'e' || key == 'q' || key == 'w') {
                if (key == 'e') edit_mode = 65536;
                else {
                    magnet_push_pull_dir = key == 'q' ? -1 : 1;
                    magnet_push_pull = 1;
                    edit_mode = key == 'q' ? 16384 : 32768;
                }
                set_draw_selected_object();
                return;
            }
            printf("%d\n", key);
        } else if (key == 'e' || key == 'q' || key == 'w') {
            // Goes back to drag, not to edit_mode_default, so the magnet keeps its hold.
            edit_mode = 65536;
            set_draw_selected_object();
            return;
        }
    }
    // With a button down the action must not change between press and release; a key release is
    // only noted for manipulate_mouse to act on.
    if (mouse_state != 1) {
        if (!down) revert_edit_mode_on_release = 1;
        return;
    }
    if (down) {
        switch (key) {
        case 'm': edit_mode = 1; break;
        case 'c':
        case 'd': edit_mode = 2; break;
        case 's': edit_mode = 4; break;
        case 'u': edit_mode = 8; break;
        case 'a': edit_mode = 16; break;
        case 'f': edit_mode = 32; break;
        case 'p': edit_mode = 64; break;
        // The axis number is the letter's distance from x, so x, y, z give 0, 1, 2; i, j, k do the
        // same in trackball mode 2.
        case 'x': case 'y': case 'z': set_trackball_mode(1, key - 'x'); break;
        case 'i': case 'j': case 'k': set_trackball_mode(2, key - 'i'); break;
        default: become_angrier(); break;
        }
    } else {
        // A key's release ends the temporary action and frees the trackball from its axis,
        // whichever key it was.
        edit_mode = edit_mode_default;
        set_trackball_mode(0, 0);
    }
    set_draw_selected_object();
}

// Clears the flag alone; unlike enable_magnet(0) it leaves the callbacks, the pick and
// manipulation as they are.
void reset_magnet() {
    magnet_on = 0;
}

// Leaves the window's callbacks in place; enable_manipulation(0) is what hands the mouse back to
// the trackball.
void reset_manipulating() {
    manipulating = 0;
}

void reset_acquired_bead() {
    acquired_bead = -1;
}
