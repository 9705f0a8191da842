// command_window.h — the Command Window: the console of the windowed program. Its text is a ring of
// 57 lines, the current (input) line at the bottom; plus the text helpers other windows draw with.
#pragma once

#include <string>

#include "foundation/registry.h"
#include "graphics/graphics.h"
#include "graphics/text.h"

// lines of the ring, bytes of one line (128 characters and the end)
constexpr int console_ring_lines = 57;
constexpr int console_line_bytes = 130;
constexpr int console_line_limit = 128;
// the ring; the line (console_line + i) mod 57 is i lines older than the current one
extern char text_vector[console_ring_lines][console_line_bytes];
// the current line and the write position in it
extern int console_line, console_column;
// console text goes into the ring (set when the Command Window is created); before that, standard output
extern int graphical_output_ready;
// the Command Window draws itself
extern int command_window_active;

// appearance: font (index of the console font table), cell advance, cursor height, line skip
extern int console_font;
extern double console_advance, console_char_height, console_line_skip;
// packed colours (red in the low byte)
extern unsigned console_background, console_text_colour, console_cursor_colour;
// the cursor block is drawn; its cell (negative hides it)
extern int console_cursor_shown, console_cursor_column;

// empties every ring line and starts at line 0, column 0
void clear_console_lines();
// appends console text to the ring and posts a redisplay of the Command Window
void graphical_output_it(const char* text);
// ends the current line at the write position and starts a new one
void make_new_line();
// restarts the current line with the prompt
void kill_graphical_input_line();
// the current line is emptied for output (the sent line's echo): the input line is not shown until asked for
void release_input_line();
// the current line becomes prompt + text, with the cursor block after cursor characters; when they are
// wider than the window, the line is drawn shifted left so that the cursor stays in sight
void refresh_InputLine(const char* text, int cursor);
// every non-empty line, oldest first, each with a line end
std::string get_monitor_window_text();
// the ring in storage order, on standard output
void print_text_vectors();

// display and reshape callbacks of the Command Window
void draw_monitor_window();
void draw_monitor_window2();
void gloot_monitor_window_reshape(int w, int h);

// bitmap text at a raster position in the console font
void draw_fw_text_new(double x, double y, double z, const char* s);
// marked-up text: `X switches fonts, ^{..} and _{..} raise and lower in the companion font; with
// set_position the raster position is set to position first
extern BitmapFont draw_text_font, draw_text_font_sup_sub, draw_text_font_save;
extern int draw_text_em, draw_text_mode;
void draw_text(const char* s, int set_position, const double* position);
// start a superscript (kind other than 2) or subscript (kind 2) group; end it
void draw_text_sup_sub(int kind);
void draw_text_normal();
// width in pixels of a text in the console font
int gloot_strwidth_fw(const char* s);
// the proportional font by index (`font`); with nargs 2 or more also the stroke-font scale
void set_prop_font(int n);
void set_prop_font_new(int n, double scale, int nargs);
// the stroke-font routines: no stroke font ships, so they draw nothing
int init_glf_font();
int init_glf_font_fish();


// the usage of `wincom` for the bits of mask
void windowCommandUsage(int mask);
// the body of `wincom`
void window_command(char words[][command_word_size], int* ints, double* reals, int npar);
