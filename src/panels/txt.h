// txt.h — the txt objects: labels and text buttons drawn over the view window, the settings new objects
// take their look and placement from, the settings stack, the hover popup, button clicks and the in-view
// control panel. Everything but the drawing itself is plain data, so it runs headless.
#pragma once

#include <string>

#include "foundation/ui_state.h"

enum class BitmapFont;

// flag bits of a txt object (the list option prints the word as a number, so the values are fixed)
constexpr int TXT_WINDOW = 0x2;         // placed in view-window pixels; only these are clickable
constexpr int TXT_BEAD = 0x8;           // attached along the cylinder from bead `number`
constexpr int TXT_BCOMP = 0x10;         // attached to the first bead of component `number`
constexpr int TXT_ECOMP = 0x20;         // attached to the last bead of component `number`
constexpr int TXT_POINT = 0x40;         // attached to the 3-D point `pos`
constexpr int TXT_VOFFSET = 0x200;      // the attachment moves along the line of sight
constexpr int TXT_FILL = 0x1000;        // a box behind the text
constexpr int TXT_EPHEMERAL = 0x2000;   // deleted when a new knot is set up
constexpr int TXT_SELECT = 0x4000;      // radio-style within its group
constexpr int TXT_SELECTED = 0x8000;    // drawn in the selected colours
constexpr int TXT_DISABLED = 0x10000;   // neither drawn nor clickable
constexpr int TXT_DOWKER = 0x20000;     // its text is the Dowker code display buffer
constexpr int TXT_SILENT = 0x40000;     // its action runs silently
constexpr int TXT_TIMER = 0x80000;      // its text shows the time since creation

// buffer sizes of the texts other code fills
constexpr int txt_timer_size = 44;
constexpr int txt_xinginfo_size = 300;
constexpr int txt_dowker_size = 15555;
constexpr int txt_hack_size = 108;
// the group of the crossing labels
constexpr const char* txt_xing_group = "1849920988";

// one txt object; the list owns it, its text and its action
struct _txtString {
    int id = 0;                 // serial number, 1 for the first after txt_init
    std::string group;          // copied from txt_group at creation
    _txtString* next = nullptr;
    _txtString* prev = nullptr;
    char* s = nullptr;          // the text, never null
    double voffset[3] = {};     // only the third component is used, along the line of sight
    double offset[3] = {};      // added to the position when drawn; alignment writes its x
    double centre_shift = 0;    // the text's shift inside a fixed-width button
    double pos[3] = {};         // window x, y, z, or the 3-D point
    double colour[4] = {};
    double fill_colour[4] = {};
    double border_colour[4] = {};  // kept; nothing draws it
    double sel_colour[4] = {};
    double sel_fill_colour[4] = {};
    double pad_left = 0, pad_right = 0, pad_top = 0, pad_bottom = 0;  // box margins from the width of "M"
    double xfrac = 0, yfrac = 0;   // anchor as a fraction of the view's drawable width and height
    double hide_delay = 0;         // inactivity after which auto-hide skips it
    BitmapFont font{};
    int flags = 0;
    int width = 0;                 // pixel width of the text, or the fixed width
    int number = 0;                // bead or component
    double t = 0;                  // fraction along the cylinder from bead `number`
    char* action = nullptr;        // command line run on a click; null when none
    double expire_time = 0;        // program time after which it is deleted
    double awake_time = 0;         // program time before which it is not drawn
    double timer_start = 0;        // creation time of a timer object
    double fixed_width = 0;        // txt_fixed_width at creation
};

// the list in creation order; txt_last is the object the set operations change
extern _txtString* txt_first;
extern _txtString* txt_last;
extern int txt_next_id;
// the hover popup, outside the list; its text is the caller's (null: none shown)
extern _txtString* txt_popup;

// the settings new objects take (values after txt_init in txt.cpp)
extern int txt_hidden;               // non-zero: nothing drawn, no button reacts
extern bool txt_have_buttons;        // an object with an action was made
extern bool txt_batch;               // creation and deletion request no redisplay
extern std::string txt_group;
extern int txt_default_flags;
extern double txt_voffset[3];
extern BitmapFont txtFont;
extern double txt_colour[4], txt_fill_colour[4], txt_border_colour[4], txt_sel_colour[4], txt_sel_fill_colour[4];
extern double txt_alpha;             // alpha of colour settings given without one
extern double txt_expire;            // life time of new objects, seconds
extern double txt_awake;             // offset of awake_time from its base
extern int txt_awake_base;           // 0 creation time, 1 the `if` timer origin
extern double txt_hide_delay;
extern double txt_fixed_width;       // > 0: new objects are buttons of this width
extern double txt_hspace, txt_lineskip, txt_depth;
extern int txt_align;                // 0 left, 1 right, 2 centred
extern bool txt_fill, txt_select, txt_silent, txt_border, txt_clobber;
extern char txtSpace;                // non-zero: this character becomes a blank in new texts
// (txt_auto_hide is in foundation/ui_state.h: the pointer code reads it)
extern bool txt_dowker_show_xings;   // the Dowker code labels its crossings
extern bool txt_use_next_ypos;
extern double txt_next_ypos;
extern bool txt_cursor_hidden;
extern double txt_cursor_timeout;
extern bool txt_blend_needed;
// placement memory of the last made object
extern double txt_prev_x, txt_prev_width, txt_prev_y, txt_prev_yfrac;
// pointer input
extern int txt_pressed_id;
extern double txt_last_activity;
// the in-view control panel
// (enable_view_subwindows, the in-view panel switch, is in foundation/ui_state.h)
extern double cpanel_scale, cpanel_xoffset, cpanel_yoffset;
extern int subwindow_whattodo;      // 0 nothing, 1 a widget took the press, 2 move, 3 scale
// the Lk/Tw/Wr text of the hack option (txt_hack_size bytes once made)
extern char* lktwwr_hack;

// the program clock the txt times are read from (elapsed_T; tests install their own)
extern double (*txt_clock)();
// pixel width of a text in a font, through the panel's text metrics
int txt_text_width(BitmapFont font, const char* text);
// the view window's drawable width and height
int txt_view_width();
int txt_view_height();

// frees every object and resets the settings
void txt_init();
// makes one object (see the placement rules in txt.cpp); xalign and yalign may be null; null when refused
_txtString* txt_add_new(int flags, int number, double t, const char* text, const char* action, double x, double y,
                        double z, const char* xalign, const char* yalign);
// removes one object; null does nothing
void txtDelete(_txtString* o);
// the first object whose text begins with text ("" the first object)
void txtDeleteMatch(const char* text);
void txtDeleteGroup(const std::string& group);
void txtDeleteGroup(int n);
// deletes every object marked ephemeral (called when a new knot is set up)
void txtDeleteEphemeral();
// "on" enables, "toggle" flips, anything else disables: every object ("all") or the group's
void txtGroupOnOffToggle(const char* which, const std::string& group, const char* mode);
void txtUnselect(const std::string& group);
// pushes the settings, or pops the newest back ("nothing to pop" on an empty stack)
void txtPushPop(bool push);
// shows, moves or (text null) removes the hover popup; y from the top; the text must outlive the popup
void txtPopup(const char* text, int x, int y);
// the 3-D point under the window position of the object with that id, (0, 0, 0) when none
void txt_get_location(double out[3], int id);
// every object's text colour becomes (r, g, b, 1)
void recolour_txt(double r, double g, double b);

// runs an object's action (radio selection, silent runs)
void txtExec(_txtString* o);
// runs the first object of the group with exactly this text
void txtExec(const char* text, const std::string& group);
// the click option: label matched ignoring case; npar 3 also matches the group
void txtClickOn(const char* label, const std::string& group, int npar);
// 'd' clears, anything else sets TXT_FILL ("fill") or TXT_SELECT ("select") on every object
void txtEnable(char mode, const char* what);
// changes txt_last: name, lastloaded, xinginfo, dowker, ypos, selected, NDbuild; true only for ypos
bool txtSet(const char* what, double value);
void txtSetToNDbuild();
// gives the button with the old label a new label and action
void replace_button(const char* old_label, const char* new_label, const char* action);

// the view window's mouse: a press or release (true when used here), a drag of the in-view panel,
// passive motion while objects auto-hide
bool txt_mouse_up_down(int button, int state, int x, int y);
void txt_mouse_drag(int x, int y);
void txt_mouse_move(int x, int y);
// the in-view panel's part of a press or release, with the panel point it hit
bool in_cpanel(double& px, double& py, int button, int state, int x, int y);

// the crossing labels of the Dowker code: open or close the group, one label pair beside a crossing,
// the Lk = Tw + Wr line from the three doubled sums
void txt_dowker(bool open);
void txt_dowker(double x, double y, int sign, double angle, int value);
void txt_dowker(int lk, int tw, int wr);

// one drawing pass over the view window (expiry, cursor hiding, every object, popup, in-view panel)
void txt_render();
// the pixel projection of the pass and its undoing
void txt_render_init();
void txt_render_finish();
// draws one object
void txt_render_aux(_txtString* o);
// draws the in-view control panel; with own_setup inside its own pixel projection
void view_window_cpanel_command(bool own_setup);
