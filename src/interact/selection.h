// selection.h — picking in the view window: which bead, cylinder or component handle lies under the
// pointer (in window pixels, whatever its depth), the selection it yields and the `select` command.
#pragma once

#include "foundation/registry.h"

// the picked object: kind 0 nothing, 1 bead, 2 cylinder (by its first bead), 4 component handle
extern int type_of_object_selected;
// its bead, cylinder start bead or component number; -1 with kind 0
extern int object_selected_ID;
// pick radius in window pixels
extern double select_threshold;
// size factor of every feedback marker (`select scale`)
extern double selectScale;
// when set, picking ignores beads, or cylinders
extern unsigned char skip_beads, skip_cylinders;
// 0 off, 3 BFACF preview, 4 component selection
extern int selection_mode;
// component under the pointer in component selection, and the one under it at the press (-1 none)
extern int selected_component, selected_component_mouse_down;
// 1 while the pointer is over nothing selectable: events go to the trackball
extern unsigned char selection_ignore_event;
// per component: the command line a click runs and the popup text of a hover; null until allocated
struct SelectionAction {
    char* action;
    char* popup;
};
extern SelectionAction* selection_action;
extern int number_selection_actions;
// hides its popup when shown, then frees one action's texts
void free_action(SelectionAction& s);
// a malloc'ed copy of the text (free() it), null when out of memory
char* copy_text(const char* text);
// a table of max_number_components entries; growing the capacity drops every stored action
void allocate_selection_actions();
// the view window's passive-motion, motion and mouse callbacks; nothing without the view window
void install_selection_callbacks(void (*passive)(int, int), void (*motion)(int, int),
                                 void (*mouse)(int, int, int, int));
// selection mode 0: the trackball has the mouse again and nothing is selected
void selection_off();
// the feedback drawer of the current edit action
extern void (*pfun_draw_selected_object)();
// command word run on selection events (`select callback`)
extern char selection_callback[command_word_size];
// window depth of the component handles: mean projected depth of the components' first beads
extern double handle_depth;
// the bead last drawn as hovered by the magnet feedback (-1 before any)
extern int stupid_bug;
// colour of the highlighted component (packed, red in the low byte; opaque white)
extern unsigned selection_colour;

// picks at GLUT position (x, y) (y from the top) within select_threshold pixels: a handle (with
// edit_show_stuff bit 8) hides beads, a bead hides cylinders; ties go to the lower number, overlapping
// cylinder rectangles to the last; posts a redisplay when the result changed
void select_something(int x, int y);
// skip beads and cylinders unless the text names them ("b", "c")
void set_objects_selected(const char* letters);
// clears the selection (kind 0, id -1, mode 0, no component, scale 1.0, no callback)
void reset_selections();
// the drawer for edit_mode, then a refresh of the view window
void set_draw_selected_object();
// window and world position of the handle of the component whose first bead is given
void component_handle_position(double* window_out, double* world_out, int bead);
// the frame's selection step (the map pair, the highlighted component, the feedback of manipulation)
void draw_selected_object();

// The feedback draws with GL, so it lives in the GL library, which installs it with the graphics: the
// frame step and the drawer of each edit action. Until then (and headless) nothing is drawn.
struct SelectionFeedback {
    void (*frame_step)() = nullptr;                // draw_selected_object's drawing
    void (*(*drawer_for)(int edit_mode))() = nullptr;  // the drawer of an edit action; null draws nothing
};
void install_selection_feedback(const SelectionFeedback& feedback);

// component selection and the BFACF preview: passive motion, drag and press callbacks
void mouseMoveSelect(int x, int y);
void mouseDragSelect(int x, int y);
void mouseUpDownSelect(int button, int state, int x, int y);
void mouseMoveBFACF(int x, int y);
void mouseDragBFACF(int x, int y);
void mouseUpDownBFACF(int button, int state, int x, int y);

