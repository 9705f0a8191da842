// specials.h — the `show` specials and the overlays of the view window: backdrop, clip plane, utility
// sphere, view-window texts and the 3dop display options. Only what reset sets stands so far.
#pragma once

#include "foundation/parameters.h"  // utility_sphere_centre, utility_sphere_radius

// offset of the bead and component labels
extern double label_offset[3];
// the view-window text strings are blanked
extern bool vwt_string_blank;
// colours with alpha switch blending on
extern bool trigger_alpha_on_colour;
// non-zero while the clip plane is on
extern int clip_plane_on;

// the special mode of `show`; two empty words and 0 change nothing
void set_special_mode(const char* word, const char* word2, int npar);
// backdrop corner colours, line width 1.0, no line smoothing
void reset_specials();
// resets the 3dop display options (a grey scheme when anaglyph is non-zero)
void init_3d_display_options(int anaglyph);
// the hue span of the spectrum colouring of an open component; 254 at start
extern double ochmax;
// clears the 20 view-window text slots
void init_view_window_texts();
// the utility sphere defaults (centre at the origin, radius 6.0)
void utility_sphere_init();

// 1 while the utility sphere is shown (the sphere bit 0x400 of special_mode)
extern int show_utility_sphere;
// change callback of the panels' specials check boxes (the toolkit has already written special_mode):
// copies the sphere bit and refreshes the view when the value changed
void set_special_mode_from_panel(int old, int* value);
// a wire-frame handle at a point: an icosahedron when flag is set, else a tetrahedron; nothing headless
void wireHandle(const double point[3], int flag, double size);
// draws the scene-space specials chosen in special_mode; so far the rotors (bit 0x20000000)
void draw_specials();
// a rotor's path, and while it is enabled its handle and the line to the bead it holds; all rotors
struct rotor;
void rotor_draw(rotor* r);
void rotor_draw();

// 1 while a background image is shown behind the knot; drawn by draw_background_image (none loads yet)
extern int show_background_image;
void draw_background_image();
// the view-fixed readouts chosen in special_mode, drawn after the scene; none is built yet
void draw_specials_camera();
// non-zero while the viewport overlay is shown; its drawer (no overlay objects exist yet)
extern int vpshow;
void draw_viewport_objects();
// the component whose shadow the shadow bit draws, and the height of the grid plane it falls on
extern int shadowComponent;
extern double grid_z;
// the test solids of the drawing bit 0x100; none is built yet
void polyhedraTest();
// hands the direction towards the viewer (the screen's z axis in knot coordinates) to the normal slot
void normal_to_viewer();
