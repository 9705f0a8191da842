// specials.h — the specials: everything the view window shows beside the knot's surface, chosen by the
// flag word special_mode (foundation/parameters.h) and drawn by the frame through two hooks, one inside
// the knot's modelling transformation and one for the view-fixed readouts. The specials' own parts
// (options and readouts, sphere, grids and clip plane, texts, labels, backdrop, plot, overlay, solids)
// have their own headers, gathered here for the frame and the panels.
#pragma once

#include "foundation/parameters.h"  // special_mode
#include "scene/backdrop.h"
#include "scene/display_options.h"
#include "scene/grids.h"
#include "scene/labels.h"
#include "scene/solids.h"
#include "scene/utility_sphere.h"
#include "scene/view_window_texts.h"
#include "scene/viewport_overlay.h"

// the hue span of the spectrum colouring of an open component; 254 at start
extern double ochmax;
// the component whose shadow the shadow bit draws
extern int shadowComponent;

// the bit named by a word of `show` (a prefix of a keyword, tested in a fixed order); 0 for none
unsigned special_bit_named(const char* name);
// changes special_mode from one word: "!" or "~" toggles, "+" sets, "-" clears, "." prints the word,
// anything else replaces; the second word is not read; an empty word changes nothing
void set_special_mode(const char* word, const char* word2, int npar);
// the single saved value of `show -push` and `show -pop`
extern unsigned special_mode_pushed;
// backdrop corner colours, line width 1.0, no line smoothing; nothing without graphics
void reset_specials();

// change callback of the panels' specials check boxes (the toolkit has already written special_mode):
// copies the sphere bit and refreshes the view when the value changed
void set_special_mode_from_panel(int old, int* value);
// the specials' mouse press: on the spin plane (when shown) it starts moving the plane, in program mode 10
void do_special_mouse(int button, int x, int y);

// the frame hooks: the scene-space specials, after the knot inside the modelling transformation; and the
// view-fixed readouts after it was popped. The first saves the lighting attribute when it draws, the
// second restores it only then.
void draw_specials();
void draw_specials_camera();
// true while draw_specials has saved the lighting attribute and draw_specials_camera has not restored it
extern bool specials_pushed_lighting;

// a rotor's path, and while it is enabled its handle and the line to the bead it holds; all rotors
struct rotor;
void rotor_draw(rotor* r);
void rotor_draw();

// the reset: the view-window text keeps its blanks and colours set no alpha
void reset_specials_switches();
