// toolkit.h — the control-panel widget toolkit: sliders, buttons and radio buttons in one object list,
// their layout in panel units (origin lower left, 160 units wide), the slider mappings and the switching of panels.
#pragma once

#include <cstddef>
#include <string>

struct SliderObject;
struct ButtonObject;
struct RadioButtonObject;

// object kinds
constexpr int panel_kind_slider = 0;
constexpr int panel_kind_button = 1;
constexpr int panel_kind_radio = 2;

// slider flags
constexpr int slider_horizontal = 0x80;    // frame length wide, thickness high
constexpr int slider_vertical = 0x40;      // frame thickness wide, length high
constexpr int slider_roller = 0x100;       // a ribbed roller instead of a knob
constexpr int slider_narrow_label = 0x800; // 10.2-unit label box instead of 23
constexpr int slider_log = 1, slider_linear = 2, slider_power = 4;  // flags & 7: the mapping

// one widget of the control panel
struct PanelObject {
    PanelObject* prev = nullptr;          // the object list, in creation order
    PanelObject* next = nullptr;
    PanelObject* next_visible = nullptr;  // the visible list
    int kind = 0;                         // panel_kind_…
    int panel_mask = 0;                   // bit n: on panel n
    int subpanel_mask = 1;                // bit k: on subpanel k; -1 every subpanel
    int active = 1;                       // 0: drawn in the ghost colour, ignores the mouse
    int hidden = 0;                       // 1: not drawn, still takes presses
    int measure_label = 0;                // buttons: measure and centre the labels at the next drawing
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;  // hit box, strict on every side
    void* record = nullptr;               // SliderObject, ButtonObject or RadioButtonObject
};

struct SliderObject {
    double x = 0, y = 0, height = 0, width = 0;                  // the frame
    double track_x = 0, track_y = 0, track_h = 0, track_w = 0;
    double value_x = 0, value_y = 0, value_h = 0, value_w = 0;
    double label_x = 0, label_y = 0, label_h = 0, label_w = 0;
    double fraction = 0;          // knob place along its travel: 0 left end, 1 right end
    double roller_angle = 0;      // degrees
    double knob_x0 = 0, knob_x1 = 0, knob_y0 = 0, knob_y1 = 0;  // knob travel
    double knob_x = 0, knob_y = 0, knob_h = 0, knob_w = 0;
    int flags = 0;
    double power = 2, minimum = 0, maximum = 1;
    double log_min = 0, log_max = 0, pow_min = 0, pow_max = 0;  // mapping caches
    double* value = nullptr;      // bound double
    int* int_value = nullptr;     // bound int
    int owns_value = 0;           // 1: value is the slider's own, mirroring the int
    double initial_value = 0;
    int initial_int = 0;
    void (*callback)() = nullptr; // after the user changed the value
    int knob_colour = 0;          // packed, red in the low byte
    int record_size = 0;
    int* active = nullptr;
    char label[32] = {};
    double own_value = 0;         // storage for an owned value
};

struct ButtonObject {
    double x = 0, y = 0, width = 0, height = 0;
    double label_x = 0, label_y = 0, label_h = 0, label_w = 0;
    double high_x = 0, high_y = 0, low_x = 0, low_y = 0;  // where the label texts start, once measured
    int high_font = 0, low_font = 0;                        // written only to PostScript
    int high_colour = 0, low_colour = 0, press_colour = 0, high_label_colour = 0, low_label_colour = 0;
    std::string high_label, low_label;
    int* state = nullptr;         // dummy_long when made without a state
    int pressed_inside = 0;       // a held press is inside the button
    int* measure_label = nullptr;
    int is_label = 0;
    void (*callback)(int) = nullptr;
    int id = 0;
    int is_tab = 0;
    int record_size = 0;
    int* active = nullptr;
};

struct RadioButtonObject {
    double x = 0, y = 0, height = 0, width = 0;
    int count = 1;                // items
    int mode = 0;                 // 0 exclusive (diamonds), 1 independent check boxes (squares)
    double fill_half = 0, outline_half = 0;  // 0.4 r and 0.45 r; the outline is the hit radius
    double knob_w = 0, label_w = 0, pitch = 0, text_h = 0;
    int* state = nullptr;         // bit k: item k chosen
    int own_state = 0;
    int record_size = 0;
    int* active = nullptr;
    void (*changed)(int old_state, int* state) = nullptr;
    std::string* items = nullptr; // count labels
    ~RadioButtonObject() { delete[] items; }
};

// the object list and the visible list
extern PanelObject* first_panel_object;
extern PanelObject* last_panel_object;
extern PanelObject* first_visible_panel_object;
extern PanelObject* last_visible_panel_object;
// exponent given to a power-mapped slider when it is made
extern double power_slider_power;
// the state word of every button made without one
extern int dummy_long;

// the panel colours, packed with red in the low byte, then green, blue and alpha
extern int cpanel_svalue_colour;            // slider value text
extern int cpanel_sbox_colour;              // slider frame and boxes
extern int cpanel_sbutton_colour;           // slider knob (copied into each slider)
extern int cpanel_label_colour;             // slider labels, radio items, labels and recoloured tabs
extern int cpanel_rbfill_colour;            // radio knob fill
extern int cpanel_rbborder_colour;          // radio knob outline
extern int cpanel_ghost_colour;             // inactive objects
extern int cpanel_press_colour;             // a button while pressed (copied into each button)
extern int button_high_colour;              // buttons' high colour when recoloured
extern int button_low_colour;               // buttons' low colour when recoloured
extern int button_high_label_colour;        // buttons' high-label colour when recoloured
extern int button_low_label_colour;         // buttons' low-label colour (copied into each button)
extern int cpanel_background_colour;        // panel background; labels and tab buttons
extern int default_button_colour;           // what panel definitions give their ordinary buttons
extern int current_control_panel_background_colour;  // the background in use, copied at each drawing
// 0 makes the panel inert and dims its colours; 0 stops all drawing of the panel
extern int control_panel_on;
extern int control_panel_drawing;
// the panel is drawn turned by this angle (radians) about the centre of its world
extern double control_panel_rotation;
// copies the current panel colours into every object
void recolour_panel();

// a page builder's guard: true the first time for that flag, which it then sets
inline bool first_time(bool& built) {
    if (built) return false;
    built = true;
    return true;
}

// constructors: each appends one object (not yet visible) and returns it, or null when nothing was added
PanelObject* add_slider(int flags, double* value, int* int_value, const char* label, void (*callback)(),
                        int panel_mask, double x, double y, double thickness, double length, double minimum,
                        double maximum);
PanelObject* add_slider2(int flags, double* value, int* int_value, const char* label, void (*callback)(),
                         int panel_mask, int subpanel_mask, double x, double y, double thickness, double length,
                         double minimum, double maximum);
PanelObject* add_button(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                        const char* label, const char* low_label, int high_colour, int low_colour, int panel_mask);
PanelObject* add_button2(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                         const char* label, const char* low_label, int high_colour, int low_colour, int panel_mask,
                         int subpanel_mask);
PanelObject* add_label(double x, double y, double w, double h, const char* text, int panel_mask);
PanelObject* add_label(double x, double y, double w, double h, const char* text, int panel_mask, int subpanel_mask);
PanelObject* add_tab_button(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                            const char* label, const char* low_label, unsigned int label_colour, int panel_mask);
PanelObject* add_tab_button2(double x, double y, double w, double h, int* state, void (*callback)(int), int id,
                             const char* label, const char* low_label, unsigned int label_colour, int panel_mask,
                             int subpanel_mask);
PanelObject* add_radio_button(double x, double y, double w, double h, int mode, int* state, const char* items,
                              int panel_mask);
PanelObject* add_radio_button2(double x, double y, double w, double h, int mode, int* state, const char* items,
                               void (*changed)(int, int*), int panel_mask, int subpanel_mask);

// the slider's label becomes a blank and the text
void modify_slider_label(SliderObject* s, const std::string& text);
// gives a button the text as both labels and asks for measuring; a null object is ignored
void rename_button_not_used(PanelObject* o, const char* text);
// re-reads the bound variable and places the knob (the fraction is not clamped)
void set_slider_value(SliderObject* s);
// the value a fraction maps to, or false for a slider without a mapping
bool slider_value_at(const SliderObject* s, double fraction, double* value);
// as reset_sliders, posting the redisplay only when redraw is non-zero
void reset_sliders2(int redraw);
// shows the panel with the subpanel last shown on it
void set_control_panel(int panel_mask);
// the subpanel mask last shown on the panel
int nduiGetLastSubpanel(int panel_mask);
// the last-subpanel table, indexed by a panel mask's bit number
extern int last_subpanel[32];
// the four hooks
void nduiDrawInitFunc(void (*f)(int));
void nduiEnterFunc(void (*f)(int, int));
void nduiLeaveFunc(void (*f)(int, int));
void nduiSetnameFunc(void (*f)(int, int));
// the enter hook installed, or null
void (*ndui_enter_hook())(int, int);
// runs the set-name hook, when installed
void ndui_setname(int panel_mask, int subpanel_mask);
// runs the draw-init hook for a panel (before its widgets are drawn)
void ndui_draw_init(int panel_mask);
// the number of objects and the bytes their records use
void panel_objects_memory(int* count, long* bytes);

// (lastButtonProcessed, the label of the button pressed most recently, is kept by the registry,
// which files unknown command words under it)

// ---- arithmetic of the panel window and its pointer, kept apart from drawing so it runs headless

// the screen's value field: fixed point with up to 4 decimals below a million, "%.3g" from there (and for NaN)
void value_field_text(double v, char* out, size_t size);
// the standard shape: false when W by H is near enough; else true with the size to reshape to
bool control_panel_aspect_snap(int W, int H, int* w, int* h);
// the panel's bitmap font size for a window width: 10, 12 or 18
int control_panel_font_size(int width);
// moves a grabbed slider's knob by the horizontal motion from *x_down to px, writes the bound variable
// (an int rounded, halves away from zero), runs the callback, and makes px the new *x_down
void process_slider_move_aux(SliderObject* s, double* x_down, double px);

// ---- text metrics and drawing into another window (the txt objects and the in-view panel use these)
enum class BitmapFont;
// pixel width of a text in a bitmap font, as the window system measures it (0 without graphics)
int cpanel_text_pixel_width(BitmapFont font, const char* text);
// the size record's pretence and the drawing into another window: cpanel_set_to_redraw and
// draw_control_panel_objects_alt in panels/control_panel.h
