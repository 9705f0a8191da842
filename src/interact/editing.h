// editing.h — the editing mode of the view window: picking, moving and joining beads and components,
// and the window-line utilities other subsystems call (the line of sight through a window position
// and the bead nearest to a line).
#pragma once

// what the editing feedback shows (bits: 1 help, 2 cylinder length, 4 position, 8 handles, 16 edge
// angle, 32 turning angle)
extern int edit_show_stuff;
// entering edit mode switches the drawing to beads and cylinders
extern int edit_auto_set_to_BnS;
// directions a move may not change (bits: 1 none, 2 x, 4 y, 8 z, 16 r, 32 xy, 64 yz, 128 zx), and its
// split for the panel's two radio groups (value & 31, (value >> 5) & 7)
extern int edit_movement_constraint, edit_movement_constraint1, edit_movement_constraint2;
// 1 move whole components, 2 move beads with a region of influence
extern int dirman_what_to_move;
// a move is under way (between press and release), and the feedback shows its displacement
extern unsigned char edit_knot_got_bead;
extern int report_delta_movement;
// the grabbed bead or cylinder (its first bead), its component, the grabbed point at the press and its
// window position and depth
extern int this_component, grabbed_object;
extern double loc_at_mouse_down_world[3], grab_window_position[3];
// the add-loop settings' two "fix at" boxes
extern int add_loop_fix_Nbead, add_loop_fix_elength;

// enters edit mode (program mode 3, manipulation on, an undo snapshot, the default action); the Edit
// panel builds its widgets and switches the drawing first
void edit_start();
// leaves it: back to the mode before, manipulation off
void edit_finish();
// copies the constraint into the radio values and reports it (silent the first time)
void update_movement_constraints();
// the radio groups: the whole constraint becomes value & 31, or (value << 5) & 255
void movement_constraint_callback1(int old, int* value);
void movement_constraint_callback2(int old, int* value);
// drops the components of v the constraint forbids; nothing for "none"
void apply_movement_constraints(double* v);
// the move action: grab at the press of the picked bead or cylinder, release at the release
void edit_knot_get_bead(int button, int state);
// one drag step: the grabbed point follows the pointer at its own window depth, neighbours along
void edit_knot_move_bead(int x, int y);
// the Edit panel's callbacks
void edit_change_edit_mode(int old, int* value);
void abso_frac_callback(int old, int* value);
void edit_check_for_refresh(int old, int* value);
// (the Edit panel's widgets and their activity callbacks are in panels/edit_panel.h)

// the line of sight through window position (x, y) (GLUT's y, from the top): point unprojected at
// depth 0, dir the unit vector from the depth-1 point to it (towards the viewer)
void get_line_thru_window_pos(int x, int y, double* point, double* dir);
// the same through the centre of the view window
void get_line_thru_centre_of_window(double* point, double* dir);
// the bead whose direction from point makes the smallest angle with the line (largest |cos|); ties keep
// the lower number; 0 without beads
int closest_bead_to_line(double* point, double* dir);
// the bead closest to the line through (x, y), and its component
int closest_bead_to_line_of_window_position(int x, int y);
int closest_component_to_line_of_window_position(int x, int y);
// the specials' alternative press: buttons 1 and 2 delete the component nearest the line through (x, y), button 0
// duplicates it; nothing without components
void do_special_mouse_alt(int button, int x, int y);
