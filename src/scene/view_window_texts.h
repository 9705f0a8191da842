// view_window_texts.h — text strings and clickable buttons placed over the view window (`string` in camera
// space, `nstring` in window pixels), the control panel drawn inside the view, a text file over the view
// and the title in the stroke font.
#pragma once

// one text slot; a button also has a command and its frame
struct ViewWindowText {
    char text[200];
    char command[40];
    double position[3];
    int group;   // `string` uses 0, `nstring` 1
    int font;
    int active;
    int button;
    int state;   // 0 .. 3, set for the slot under the mouse
    double box[4][3];      // the button's frame in camera coordinates (depth 0.6)
    int box_pixels[4][2];  // and in window pixels
};
constexpr int view_window_text_slots = 20;
extern ViewWindowText vwt[view_window_text_slots];
// set when any button has been placed
extern int view_window_text_active_buttons;
// a character that `nstring` turns into a blank in its text; 0 for none (the reset clears it)
extern char vwt_string_blank;
// draws the objects of the current control panel (the root fills it); the cpanel special calls it
extern void (*draw_panel_objects_in_view)();

// empties all 20 slots and clears the buttons
void init_view_window_texts();
// `string`: group, slot, camera position, font, the short and the long text, the argument count
void place_text_string(int group, int slot, const double position[3], int font, const char* short_text,
                       const char* text, int count);
// `nstring`: slot, the command, the x and y specifications, the text, and the argument count
void new_place_string(int slot, const char* command, const char* xspec, const char* yspec, const char* text,
                      int count);
// reads an `nstring` coordinate over an extent; align gets 0 left, 1 centre, 2 right
int nstring_coordinate(const char* spec, int extent, int* align);
// the highest button slot whose pixel box strictly holds the window point (y from the top); -1 for none
int view_window_text_which_button(int x, int y);
// draws the active slots of a group
void draw_view_window_text_strings(int group);
// the cpanel special
void draw_control_panel_in_view_window();
// draws a text file over the view at a fixed place on the screen
void put_text_file_in_view_window(const char* file);
// the title in the stroke font; draw_intro_message passes 0
void draw_Quor(int flag);
void draw_intro_message();
