// editing.h — the editing mode of the view window: picking, moving and joining beads and components,
// and the window-line utilities other subsystems call (the line of sight through a window position
// and the bead nearest to a line).
#pragma once

// what the editing feedback shows (bits: 1 help, 2 cylinder length, 4 position, 8 handles, 16 edge
// angle, 32 turning angle)
extern int edit_show_stuff;
// entering edit mode switches the drawing to beads and cylinders
extern int edit_auto_set_to_BnS;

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
