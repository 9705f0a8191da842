// modes.cpp — the program modes and the idle loop.
#include "shell/modes.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/line_runner.h"
#include "dynamics/relax.h"
#include "interact/zoo_grid.h"
#include "files/zoos.h"
#include "foundation/console.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "interact/manipulation.h"
#include "model/arrays.h"
#include "interact/sketching.h"
#include "interact/trackball.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/view.h"
#include "graphics/graphics.h"
#include "shell/keyboard.h"
#include "shell/windows.h"
#include "tangles/tangle_calc.h"
#include "interact/tangle_holder_select.h"
#include "model/tangle_holders.h"
#include "render/tangle_stack_view.h"
#include "render/tsolver_view.h"
#include "interact/tsolver_pointer.h"
#include "interact/rpath_pointer.h"
#include "render/rpath_view.h"
#include "tangles/tangle_solver.h"
#include "workbench/celtic.h"

// Ties the view window's callbacks to the current program mode and runs a stored command line at
// idle time. A mode change arrives through the install_mode_callbacks hook at
// switch_mode_callbacks, which undoes what the last mode flagged as changed, then installs the
// callbacks of the new one. In mode 0 the idle callback is idle_function, which hands a copy of
// the stored command to run_line and asks for a redisplay when the knot is dirty. The three flags
// reshape_replaced, lookat_changed and passive_motion_installed carry the clean-up work from one
// switch to the next.
char* idle_function_command = nullptr;
char* idle_function_command_copy = nullptr;
bool idle_refresh = true;
bool drawControlPanel_idle = true;
bool reshape_replaced = false;
bool lookat_changed = false;
bool passive_motion_installed = false;
void (*passive_motion_target)(int x, int y) = nullptr;

namespace {
// Both strings are owned here and come from strdup. A null line leaves both pointers null, which
// mode 0 and idle_function read as "no idle command".
void set_idle_command(const char* line) {
    free(idle_function_command);
    free(idle_function_command_copy);
    idle_function_command = line ? strdup(line) : nullptr;
    idle_function_command_copy = line ? strdup(line) : nullptr;
}

// the trackball and the mouse-button callbacks of the modes that leave the mouse to it
void trackball_mouse(GraphicsServices& g) {
    g.set_mouse_callback(trackball_mouse_up_down);
    g.set_motion_callback(trackball_mouse_drag);
}

// The format must hold exactly one %s for text. The result goes through the shared output_buffer
// and is cut off at its size.
void print_debug(const char* format, const char* text) {
    snprintf(output_buffer, sizeof output_buffer, format, text);
    output_it(output_buffer);
}
}  // namespace

namespace {
// the view window's callbacks of mode n (the mode number is already recorded)
void switch_mode_callbacks(int n) {
    select_view_window();
    // the callbacks belong to the view window: without it there is nothing to switch
    if (!view_window_ready()) return;
    GraphicsServices& g = graphics();
    reset_default_display_func();
    // Installed before the switch so that modes 17 and 20, which bring their own reshape callback,
    // can replace it.
    g.set_reshape_callback(view_window_reshape);
    if (reshape_replaced) view_window_reshape(0, 0);
    if (lookat_changed) set_lookat(0, 0, 0, 0, 0, 0, 0, 0);
    // Cleared before the switch, because mode 20 sets both flags again for its own successor;
    // clearing them afterwards would lose its request.
    reshape_replaced = lookat_changed = false;

    // A case sets just the callbacks it names, and the others stay as they were. Modes 2 and 21,
    // for instance, leave the idle callback alone here.
    switch (n) {
    case 0:
        // The command survives a stay in another mode, so coming back to mode 0 resumes it.
        if (idle_function_command) {
            if (par_debug_mode) print_debug("Setting idle function to \"%s\".\n", idle_function_command);
            g.set_idle_callback(idle_function);
        } else {
            if (par_debug_mode) output_it("Setting idle function to NULL.\n");
            g.set_idle_callback(nullptr);
        }
        trackball_mouse(g);
        if (passive_motion_installed) {
            g.set_passive_motion_callback(nullptr);
            passive_motion_installed = false;
        }
        g.set_keyboard_callback(view_window_keyboard_down_function);
        g.set_keyboard_up_callback(view_window_keyboard_up_function);
        g.set_special_callback(monitor_window_special_function);
        // Points the mouse tracking back at the knot's own scale and shifts, since mode 18 points
        // it at those of the tangle calculator.
        track_mouse_set_params(&par_vscale, &par_xtrans, &par_ytrans);
        break;
    case 1:
        g.set_idle_callback(relax_knot);
        trackball_mouse(g);
        // -1 means no bead, so relaxation starts with nothing held by the pointer and the magnet
        // off.
        hover_bead = acquired_bead = -1;
        enable_magnet(0);
        break;
    case 2:
    case 21:
        g.set_mouse_callback(process_mouse_sketch);
        g.set_motion_callback(process_mouse_drag_sketch);
        g.set_keyboard_callback(nullptr);
        // Sketching acts on keys when they are released; the key-down callbacks are removed above
        // and below.
        g.set_keyboard_up_callback(sketch_keyboard_function);
        g.set_special_callback(nullptr);
        g.set_special_up_callback(sketch_special_function);
        break;
    case 4:
        g.set_idle_callback(nullptr);
        g.set_mouse_callback(nullptr);
        g.set_motion_callback(nullptr);
        g.set_display_callback(tangle_calc_display_function);
        break;
    case 8:
        g.set_idle_callback(zoo_display_next_knot);
        g.set_mouse_callback(zoo_terminate_loading);
        g.set_motion_callback(nullptr);
        break;
    case 11:
        g.set_idle_callback(nullptr);
        g.set_mouse_callback(zoo_load_knot);
        g.set_motion_callback(nullptr);
        g.set_display_callback(do_nothing);
        break;
    case 12:
        g.set_idle_callback(nullptr);
        g.set_mouse_callback(mouse_tangle_holder_select);
        g.set_motion_callback(nullptr);
        break;
    case 13:
        g.set_idle_callback(relax_knot_limit_fps);
        trackball_mouse(g);
        break;
    case 17:
        g.set_mouse_callback(celtic_mouse);
        g.set_motion_callback(celtic_mouse_drag);
        g.set_passive_motion_callback(celtic_mouse_move);
        g.set_keyboard_callback(celtic_keyboard_down_function);
        g.set_keyboard_up_callback(celtic_keyboard_up_function);
        g.set_display_callback(draw_celtic);
        g.set_reshape_callback(celtic_mouse_reshape);
        passive_motion_installed = true;
        break;
    case 18:
        g.set_idle_callback(nullptr);
        g.set_mouse_callback(tsolverMouseUpDownFunc);
        g.set_motion_callback(tsolverDragFunc);
        g.set_passive_motion_callback(tsolverMoveFunc);
        g.set_display_callback(tangle_solution2_display_function);
        knot_drawing_mode = 1;
        track_mouse_set_params(&tangcalc_scale, &tangcalc_xtrans, &tangcalc_ytrans);
        passive_motion_installed = true;
        break;
    case 20:
        g.set_idle_callback(nullptr);
        g.set_mouse_callback(tsolver_rpath_mouse);
        g.set_motion_callback(tsolver_rpath_drag);
        g.set_passive_motion_callback(tsolver_rpath_move);
        g.set_display_callback(tsolver_rpath_disp);
        g.set_reshape_callback(tsolver_rpath_reshape);
        // Called at once, since no resize event need follow the switch. The flags set next make
        // the following switch restore the reshape and look-at, and mode 0 remove the passive
        // motion.
        tsolver_rpath_reshape(0, 0);
        lookat_changed = passive_motion_installed = reshape_replaced = true;
        break;
    default:  // 3, 10 and the numbers no mode uses: only the number and the standard callbacks
        break;
    }
}
}  // namespace

// the mode switch of the ground floor reaches the windows through this hook, like the decoder's road
const bool mode_callbacks_installed = (install_mode_callbacks = switch_mode_callbacks, true);
// the 4-D panel's movie sets the idle command from below the shell
const bool idle_command_hook_installed = (set_idle_command_line = set_idle_function, true);

void idle_function() {
    if (!idle_function_command) return;
    // the decoder may write into its line, so each turn gets a fresh copy
    free(idle_function_command_copy);
    idle_function_command_copy = strdup(idle_function_command);
    run_line(idle_function_command_copy);
    // The dirty flags are only read here. The redraw is posted, not done on the spot, so the idle
    // turn ends first.
    if (idle_refresh && (par_dirty || par_location_dirty) && view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
}

// The command must be stored before set_nodarium_mode(0), because the mode 0 switch reads it to
// choose the idle callback. For example, ("none", 1) and ("", 0) both clear the command and turn
// redisplays on again, while ("-noredraw", 1) keeps the present command.
void set_idle_function(const char* line, int npar) {
    if (!doing_graphics) return;
    const bool null_word = npar >= 1 && line && (scom(line, "NULL") || scom(line, "none") || scom(line, "null"));
    if (npar >= 1 && line && !null_word) {
        if (npar == 1 && scom(line, "-noredraw")) idle_refresh = false;
        else set_idle_command(line);
    } else {
        set_idle_command(nullptr);
        idle_refresh = true;
    }
    set_nodarium_mode(0);
}

void setIdleFunction(const char* word, int value, int npar) {
    if (word && strcmp(word, "runloop") == 0) cocoaTest(value);
    else set_idle_function(word, npar);
}

void setRunLoop(int n) { cocoaTest(n); }

// Bypasses the stored idle command: the next switch to mode 0 puts that command, or nothing, in
// place of f.
void idleFunc(void (*f)()) {
    if (view_window_ready()) graphics().set_idle_callback(f);
}

// The target is recorded even without a window. A null f still installs the wrapper, which then
// ignores the motion.
void setPassiveMotionFunction(void (*f)(int x, int y)) {
    passive_motion_target = f;
    if (view_window_ready()) graphics().set_passive_motion_callback(yflippedPassiveMotionFunction);
}

// In a window 600 high, y = 0 at the top becomes 600 and y = 590 becomes 10.
void yflippedPassiveMotionFunction(int x, int y) {
    if (passive_motion_target) passive_motion_target(x, graphics().window_geometry().height - y);
}

void findagoodname(int, int) {}

void do_nothing() {}

// With n = 3 the line printed is "gumby1022: would do a `3' somehow". 64 bytes hold the text for
// every int.
void cocoaTest(int n) {
    char text[64];
    snprintf(text, sizeof text, "would do a `%d' somehow", n);
    gumby(text);
}

void gumby(const char* text) { print_debug("gumby1022: %s\n", text); }

void cocoaIdleFunc(void (*)()) {}

void reset_modes() {
    drawControlPanel_idle = true;
}
