// frame.h — the frame of the view window: its start-up GL state, the frame function that clears,
// draws and swaps, and the redraw policy (which changes make the view dirty, when a redisplay is posted).
#pragma once

#include "graphics/graphics.h"

// the frame function, the view window's display callback: draw_everything by default
extern void (*pfun_draw_everything)();
// the knot drawer the frame calls: draw_knot by default
extern void (*pfun_draw_knot)();
// tube passes of the glowing frame; 22 at start
extern int glowing_steps;
// mirror copies of the symmetry display: 0 none, 1 through x -> -x, 2 through x -> -x and z -> -z
extern int symmetry_mirror;
// par_location_dirty as the last frame found it
extern int recalculate_energy_for_drawing;
// the display chosen by `dfunc`: 0 normal
extern int default_display_func;
// 1 double buffering (the frame swaps), 0 single buffering (the frame flushes)
extern int double_buffering_view_window;
// the buffer bits (clear_colour_bit, clear_depth_bit) every frame clears
extern unsigned view_window_clear_mask;
// the next frame clears colour and depth whatever the mask, then this resets
extern int clear_once;
// the triptych projection flag
extern int draw_as_triptych;
// while set the frame leaves its picture in the back buffer (no swap), for the image grabs
extern int hold_view_swap;
// the field of view and viewing distance recorded when the start-up projection was set
extern double last_par_fovy, last_par_viewing_distance;
// running count of GL errors reported
extern int gl_error_count;
// set during a graphics panic (a failed GL state); reset clears it
extern int currently_having_a_graphics_panic;
// text buffers of txt objects that show the Dowker code and the crossing information; null when none
extern char* dowker_code_for_display;
extern char* xinginfo_for_display;
// store those text pointers (the txt objects call them when such an object is made, refilled or deleted)
void set_dowker_code_for_display(char* text);
void set_xinginfo_for_display(char* text);

// draws one frame of the view window: clears to par_back and swaps (nothing while par_drawing is 0);
// the stereo views draw the whole frame themselves
void draw_everything();
// one view of the frame: the background, the knot through pfun_draw_knot, the overlays, the texts
// and the swap; without graphics the knot drawer alone, for the exporters
void draw_frame_once();
// the scene of one view without clearing or swapping: the knot and what is drawn in model space
// under the view transformation, then the camera overlays and the window's texts
void draw_scene_sequence();
// the whole frame for both eyes of the stereo and anaglyph views, and of side-by-side stereo; until
// the stereo camera exists both eyes see the one ordinary view
void draw_everything_stereo();
void draw_everything_sstereo();
// the translation, rotL and the scale of the view on the current model-view matrix
void apply_view_transformation();
// the knot as a stack of ever wider tubes
void draw_everything_glowing();
// the knot drawn draw_symmetry_N times about z (with mirror copies), and flattened onto z = 0
void draw_knot_symmetry();
void draw_knot_flatten();
// the start-up GL state of the view window, with the view window current; enters program mode 0
void init_graphics();
// reports a pending GL error with the label: "*** OpenGL Error in %s: %d %s %d\n\n"
void check_for_GLerror(const char* label);
// called after every command: with graphics, while commands come from a file or standard input,
// posts a redisplay of the view window when something drawn changed
void check_if_redraw_needed();
// compares the 33 watched display values with the copy taken at the last change, sets par_dirty on
// a difference and retakes the copy; returns par_dirty
int check_for_dirt();
// what the view window clears each frame: "zf" colour and depth, "f" colour, "z" depth, "n" nothing
void set_clear_function(int what, const char* word, int mode, int npar);
// 1 double buffering, 0 single
void set_buffering_mode(int mode);
// sets the GL clear colour from a packed colour when it differs from the last one set
void set_clear_colour_view_window(int packed);
// sets the GL clear colour from a packed colour (red in the low byte, alpha in the high byte)
void set_gl_clear_colour(int packed);
// the same as set_gl_clear_colour, by its other name (for the other windows)
void set_clear_colour(int packed);
// the frame function: "reset" makes it the plain knot frame
void set_default_display_func(const char* word, int a, int b, int c, int npar);
// re-installs the display chosen by default_display_func as the current window's display callback
void reset_default_display_func();
// stores n in draw_as_triptych and redisplays; n non-zero loads the triptych projection
void set_triptych(int n);

// the GL implementation's report of the current window
GLInfoReport read_gl_info();
// body of `GLinfo`: the GL version, vendor and renderer; with a word more the extensions ("ext") or
// the limits and buffer depths; notes whether an accumulation buffer is present
void GL_info(int npar, const char* word);
// the current GL projection and model-view matrices, column order
void read_gl_matrices(double projection[16], double modelview[16]);
// with n non-zero stores n as the screen width (height) override and returns 0; with n 0 returns the
// override, or the screen's own size while none is set (0 without graphics)
int Nodarium_screenWidth(int n);
int Nodarium_screenHeight(int n);
// value-changed callbacks of the control panels: redisplay the view window when the knot is dirty;
// the second also asks for a new projection
void redisplay_view_window();
void redisplay_view_window2();

// the reset: no graphics panic in progress
void reset_graphics_panic();
