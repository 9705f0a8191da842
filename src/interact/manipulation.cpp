// manipulation.cpp — direct manipulation: the move action of edit mode and the magnet's switch.
#include "interact/manipulation.h"

#include "construct/component_surgery.h"
#include "construct/modify.h"
#include "dynamics/forces.h"
#include "dynamics/relax.h"
#include "files/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/vectors.h"
#include <cstdio>

#include "interact/editing.h"
#include "interact/selection.h"
#include "interact/trackball.h"
#include "model/arrays.h"
#include "model/split.h"
#include "panels/txt.h"
#include "render/view.h"
#include "shell/command_window.h"
#include "shell/graphics.h"
#include "shell/windows.h"

int edit_mode = 1, edit_mode_default = 1;
int acquired_bead = -1;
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

namespace {
// the picked object is the one picked at the press
bool same_as_press() { return object_selected_ID == object_at_press && type_of_object_selected == type_at_press; }

void to_trackball(int button, int state, int x, int y) {
    type_of_object_selected = 0;
    mouse_state = state;
    if (view_window_ready()) graphics().set_motion_callback(trackball_mouse_drag);
    trackball_mouse_up_down(button, state, x, y);
}

void set_motion(void (*f)(int, int)) {
    if (view_window_ready()) graphics().set_motion_callback(f);
}

void move_bead_cyl_drag(int x, int y) {
    if (type_at_press == 1 || type_at_press == 2) {
        edit_knot_move_bead(x, y);
        edit_check_for_join();
    }
}

// the drags of the actions that act at the release on what is under the pointer then
void repick_drag(int x, int y) { select_something(x, y); }

void magnet_drag(int x, int y) {
    if (acquired_bead < 0 || acquired_bead >= number_of_beads) return;
    magnet_mouse_loc[0] = x;
    magnet_mouse_loc[1] = window_info[0].height - y;
    if (!magnet_push_pull) unproject(location[max_number_beads], magnet_mouse_loc);
    edit_check_for_join();
    postRedisplayForWindow(0);
}
}  // namespace

void edit_check_for_join() {
    join_bead1 = join_bead2 = -1;
    if (!edit_join_beads || type_of_object_selected == 0 || object_selected_ID < 0) return;
    if (type_of_object_selected != 1 && type_of_object_selected != 2) return;
    const int c = which_component(object_selected_ID);
    if (c < 0 || c >= number_of_components || links[c].closed) return;
    double best = 1e8;
    for (int k = 0; k < number_of_components; k++) {
        if (links[k].closed) continue;
        const int pairs[4][2] = {{links[k].first, links[c].first},
                                 {links[k].first, links[c].last},
                                 {links[k].last, links[c].first},
                                 {links[k].last, links[c].last}};
        for (const auto& pair : pairs) {
            if (pair[0] == pair[1]) continue;
            double a[3], b[3], d[3];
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
    allowSaveForUndo = true;
    saveForUndo();
    join_components_at_beads(join_bead1, join_bead2, 0);
    postRedisplayForWindow(0);
    if (!check_if_safe()) {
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
        select_view_window();
        GraphicsServices& g = graphics();
        if (on) {
            g.set_motion_callback(nullptr);
            g.set_mouse_callback(manipulate_mouse);
            g.set_passive_motion_callback(manipulate_move);
        } else {
            g.set_mouse_callback(trackball_mouse_up_down);
            g.set_motion_callback(trackball_mouse_drag);
            g.set_passive_motion_callback(txt_auto_hide ? txt_mouse_move : nullptr);
        }
    }
    if (on) {
        set_objects_selected("bc");
    } else {
        acquired_bead = -1;
        hover_bead = -1;
    }
}

void enable_magnet(int on) {
    if (on && !magnet_on) {
        magnet_on = 1;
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
        object_at_press = object_selected_ID;
        type_at_press = type_of_object_selected;
        x_mouse_down = x, y_mouse_down = y;
        if (edit_prohibit_unsafeness) saveInternally(".temp");
    }
    if (button != 0 || type_of_object_selected == 0) {
        to_trackball(button, state, x, y);
        return;
    }
    mouse_state = state;
    const int kind = type_of_object_selected, id = object_selected_ID;
    if (kind == 4) {
        if (state == 0) {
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
            if (state == 1) try_to_join_ends();
            break;
        case 2:
            set_motion(repick_drag);
            postRedisplayForWindow(0);
            if (state == 1 && same_as_press()) {
                allowSaveForUndo = true;
                if (kind == 2) cut_component_at_bead(id, 1);
                else delete_bead(id);
            }
            break;
        case 4:
            set_motion(repick_drag);
            if (state == 0 && kind != 2) {
                type_of_object_selected = type_at_press = 0;
                postRedisplayForWindow(0);
            } else if (state == 1 && kind == 2 && same_as_press()) {
                allowSaveForUndo = true;
                saveForUndo();
                split_knot("cyl", id, 1, 3, id);
                postRedisplayForWindow(0);
            }
            break;
        case 32:
            set_motion(repick_drag);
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
                acquired_bead = hover_bead >= 0 ? hover_bead : id;
                if (acquired_bead >= 0 && acquired_bead < number_of_beads) {
                    for (int k = 0; k < 3; k++) acquire_loc[k] = location[max_number_beads][k] = location[acquired_bead][k];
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
    hover_bead = acquired_bead = -1;
    type_of_object_selected = 0;
    object_at_press = -1, type_at_press = 0;
    set_motion(nullptr);
    if (revert_edit_mode_on_release) {
        edit_mode = edit_mode_default;
        set_draw_selected_object();
        revert_edit_mode_on_release = 0;
    }
    if (edit_prohibit_unsafeness && !check_if_safe()) {
        postRedisplayForWindow(0);
        loadInternally(".temp", false, true, false);
        output_it("\n");
        complain("!Prohibiting operation because it creates an unsafe position.");
    }
}

void manipulate_move(int x, int y) {
    select_something(x, y);
    hover_bead = type_of_object_selected == 1 ? object_selected_ID : -1;
    if (txt_auto_hide) txt_mouse_move(x, y);
}

void viewport_keyboard_function(unsigned char key, int down, int x, int y) {
    // the script keyboard hook is not built yet: it takes no key
    magnet_push_pull = 0;
    revert_edit_mode_on_release = 0;
    viewwindow_key_down = down;
    if (key == 127) {
        // deleting the selected components comes with the component operations' keep/delete
        return;
    }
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
    if (running_simulation && (edit_mode == 16384 || edit_mode == 32768 || edit_mode == 65536)) {
        if (down) {
            double p[3];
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
            edit_mode = 65536;
            set_draw_selected_object();
            return;
        }
    }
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
        case 'x': case 'y': case 'z': set_trackball_mode(1, key - 'x'); break;
        case 'i': case 'j': case 'k': set_trackball_mode(2, key - 'i'); break;
        default: break;  // the "typing into the command window?" hint comes with its counter
        }
    } else {
        edit_mode = edit_mode_default;
        set_trackball_mode(0, 0);
    }
    set_draw_selected_object();
}
