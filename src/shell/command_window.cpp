// command_window.cpp — the Command Window: its ring of lines, its drawing, its font and colours.
#include "shell/command_window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/colours.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/text.h"
#include "panels/control_panel.h"
#include "render/view.h"
#include "foundation/version.h"
#include "shell/keyboard.h"
#include "shell/windows.h"

char text_vector[console_ring_lines][console_line_bytes];
int console_line = 0, console_column = 0;
int graphical_output_ready = 0;
int command_window_active = 1;
int console_font = 6;
double console_advance = 9.0, console_char_height = 15.0, console_line_skip = 21.0;
unsigned console_background = 0xFF333333u, console_text_colour = 0xFFFFFFFFu, console_cursor_colour = 0xFF0000FFu;
int console_cursor_shown = 1, console_cursor_column = -1;

namespace {
struct ConsoleFont {
    BitmapFont font;
    const char* name;
    double advance, height, skip;
};
const ConsoleFont console_fonts[7] = {
    {BitmapFont::times_10, "Times Roman 10", 8, 13, 18},   {BitmapFont::times_24, "Times Roman 24", 8, 13, 18},
    {BitmapFont::helvetica_10, "Helvetica 10", 8, 13, 18}, {BitmapFont::helvetica_12, "Helvetica 12", 8, 13, 18},
    {BitmapFont::helvetica_18, "Helvetica 18", 9, 13, 33}, {BitmapFont::fixed_8x13, "Fixed Width 8x13", 8, 13, 18},
    {BitmapFont::fixed_9x15, "Fixed Width 9x15", 9, 15, 21},
};

bool command_window_open() { return window_info[2].open != 0; }

void start_new_line() { console_line = (console_line + console_ring_lines - 1) % console_ring_lines; }

// The current ring line shows the input line (the prompt and the typed text). Output that arrives while it
// does takes its place, and the input line comes back below the output once the output ends its line.
bool input_line_shown = false;
bool input_line_interrupted = false;

// the input line on the current line, or on a new one when output holds the current line
void show_input_line() {
    if (!input_line_shown && console_column > 0) {
        text_vector[console_line][console_column] = 0;
        console_column = 0;
        start_new_line();
    }
    input_line_interrupted = false;
    refresh_InputLine(InputLine, InputLine_cursor);
}


// The input line scrolls when the prompt and the typed line are wider than the window: it is drawn
// input_line_shift pixels left of the margin, so the cursor block stays inside, at least
// cursor_margin_cells cells from either edge. The shift holds while the cursor moves inside the view and
// changes only as much as the cursor needs, as in a text field; a line that fits is not shifted at all.
constexpr double text_margin = 9;
constexpr double cursor_margin_cells = 2;
double input_line_shift = 0;

// where the scrolled input line and its cursor block are drawn (window x of its left edge)
struct ScrolledInputLine {
    bool scrolled = false;   // false: the line and its cursor are drawn from the margin, in cells
    double cursor_x = 0;     // the cursor block's left edge
    int first_character = 0; // the first character drawn (those left of the window are skipped)
    double text_x = 0;       // where that character starts
};

// the scrolled drawing of the current input line for the current shift
ScrolledInputLine scrolled_input_line() {
    ScrolledInputLine view;
    if (!input_line_shown || console_cursor_column < 0) return view;
    const char* line = text_vector[console_line];
    const BitmapFont font = console_fonts[console_font].font;
    const auto advance_of = [font](char c) { return graphics().bitmap_width(font, static_cast<unsigned char>(c)); };
    const double width = window_info[2].width;
    const int length = static_cast<int>(strlen(line));
    double line_end = text_margin;
    for (int k = 0; k < length; k++) line_end += advance_of(line[k]);
    if (line_end <= width && (console_cursor_column + 1) * console_advance <= width) return view;
    view.scrolled = true;
    // the cursor stands on the character after the prompt and the text before it, measured in the
    // font's own widths so that it sits on that character in a proportional font too
    const int under = std::min(std::max(console_cursor_column - 1, 0), length);
    double x = text_margin;
    for (int k = 0; k < under; k++) x += advance_of(line[k]);
    const double cursor_left = x, cursor_right = x + console_advance, margin = cursor_margin_cells * console_advance;
    double shift = input_line_shift;
    if (cursor_left - shift < text_margin + margin) shift = cursor_left - text_margin - margin;
    if (cursor_right - shift > width - margin) shift = cursor_right - (width - margin);
    // no more blank past the line's end than a cursor there needs
    shift = std::min(shift, std::max(line_end + console_advance, cursor_right) + margin - width);
    input_line_shift = shift = std::max(shift, 0.0);
    view.cursor_x = cursor_left - shift;
    // bitmap text starts only at a raster position inside the window: skip what lies left of it
    x = text_margin - shift;
    int k = 0;
    for (; k < length && x < 0; k++) x += advance_of(line[k]);
    view.first_character = k;
    view.text_x = x;
    return view;
}

void redisplay_command_window() {
    if (!doing_graphics || !command_window_open()) return;
    graphics().set_window(window_info[2].id);
    graphics().post_redisplay();
    select_view_window();
}

void set_packed_colour(unsigned packed) {
    graphics().colour((packed & 0xFF) / 255.0f, ((packed >> 8) & 0xFF) / 255.0f, ((packed >> 16) & 0xFF) / 255.0f,
                      ((packed >> 24) & 0xFF) / 255.0f);
}

}  // namespace

void clear_console_lines() {
    memset(text_vector, 0, sizeof text_vector);
    console_line = 0;
    console_column = 0;
}

void graphical_output_it(const char* text) {
    if (!graphical_output_ready) {
        fputs(text, stdout);
        fflush(stdout);
        return;
    }
    // a prompt printed on its own asks for the input line, which holds the one prompt
    if (doing_graphics && command_window_open() && !program_prompt.empty() && program_prompt == text) {
        show_input_line();
        return;
    }
    if (input_line_shown) {
        console_column = 0;
        text_vector[console_line][0] = 0;
        input_line_shown = false;
        input_line_interrupted = true;
    }
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; p++) {
        char* line = text_vector[console_line];
        const unsigned c = *p;
        if (c == 8 || c == 127) {
            if (console_column > 0) console_column--;
        } else if (c == 9) {
            line[console_column] = 0;
            if (doing_graphics && command_window_open()) {
                graphics().set_window(window_info[2].id);
                draw_monitor_window();
                select_view_window();
            }
        } else if (c == 10) {
            if (new_lines_as_tabs && console_column < 98) {
                while (console_column % 30 != 0 && console_column <= 97) line[console_column++] = ' ';
            } else {
                line[console_column] = 0;
                console_column = 0;
                start_new_line();
            }
        } else {
            if (console_column >= console_line_limit) {
                line[console_column] = 0;
                console_column = 0;
                start_new_line();
                line = text_vector[console_line];
            }
            line[console_column++] = static_cast<char>(c);
        }
    }
    text_vector[console_line][console_column] = 0;
    if (input_line_interrupted && console_column == 0 && doing_graphics && command_window_open()) show_input_line();
    redisplay_command_window();
}

void release_input_line() {
    console_column = 0;
    text_vector[console_line][0] = 0;
    input_line_shown = false;
    input_line_interrupted = false;
}

void make_new_line() {
    text_vector[console_line][console_column] = 0;
    console_column = 0;
    start_new_line();
    text_vector[console_line][0] = 0;
}

void kill_graphical_input_line() {
    if (!graphical_output_ready) return;
    console_column = 0;
    text_vector[console_line][0] = 0;
    input_line_shown = true;
    output_it(program_prompt.c_str());
}

void refresh_InputLine(const char* text, int cursor) {
    if (!command_window_open()) return;
    // output on the current line stays: the input line goes below it
    if (!input_line_shown && console_column > 0) {
        text_vector[console_line][console_column] = 0;
        console_column = 0;
        start_new_line();
    }
    input_line_shown = true;
    input_line_interrupted = false;
    snprintf(text_vector[console_line], console_line_bytes, "%s%s", program_prompt.c_str(), text);
    console_column = static_cast<int>(strlen(text_vector[console_line]));
    console_cursor_column = static_cast<int>(program_prompt.size()) + cursor + 1;
    // the shift follows every edit, so the cursor's path decides it, not which edits one redraw shows
    if (!scrolled_input_line().scrolled) input_line_shift = 0;
    redisplay_command_window();
}

std::string get_monitor_window_text() {
    std::string text;
    for (int i = console_ring_lines - 1; i >= 0; i--) {
        const char* line = text_vector[(console_line + i) % console_ring_lines];
        if (line[0]) text += std::string(line) + "\n";
    }
    return text;
}

void print_text_vectors() {
    printf("\n\n\n");
    for (int k = 0; k < console_ring_lines; k++) printf("%d: %s\n", k, text_vector[k]);
    fflush(stdout);
}

void draw_monitor_window() {
    if (!command_window_active) return;
    GraphicsServices& g = graphics();
    const unsigned bg = console_background;
    g.clear_colour((bg & 0xFF) / 255.0f, ((bg >> 8) & 0xFF) / 255.0f, ((bg >> 16) & 0xFF) / 255.0f,
                   ((bg >> 24) & 0xFF) / 255.0f);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.enable(GLCapability::lighting, false);
    g.enable(GLCapability::depth_test, false);
    // a reshape or another font since the last edit moves the view of a long input line too
    const ScrolledInputLine input = scrolled_input_line();
    if (!input.scrolled) input_line_shift = 0;
    if (console_cursor_shown == 1 && console_cursor_column >= 0) {
        set_packed_colour(console_cursor_colour);
        if (input.scrolled)
            g.fill_rectangle(input.cursor_x, 6, input.cursor_x + console_advance, console_char_height + 6);
        else
            g.fill_rectangle(console_cursor_column * console_advance, 6,
                             (console_cursor_column + 1) * console_advance, console_char_height + 6);
    }
    set_packed_colour(console_text_colour);
    const BitmapFont font = console_fonts[console_font].font;
    double y = 9;
    for (int i = 0; i < console_ring_lines; i++) {
        const char* line = text_vector[(console_line + i) % console_ring_lines];
        if (i == 0 && input.scrolled) {
            g.raster_position(input.text_x, y, 0);
            draw_bitmap_string(font, line + input.first_character);
        } else if (line[0]) {
            g.raster_position(text_margin, y, 0);
            draw_bitmap_string(font, line);
        }
        if (y > window_info[2].height) break;
        y += console_line_skip;
    }
    if (!hold_window_swap) g.swap_buffers();
}

void draw_monitor_window2() {
    if (!doing_graphics || !command_window_open()) return;
    graphics().set_window(window_info[2].id);
    draw_monitor_window();
    select_view_window();
}

void gloot_monitor_window_reshape(int w, int h) {
    WindowInfo& r = window_info[2];
    r.width = r.view_width = w;
    r.height = r.view_height = h;
    const WindowGeometry at = graphics().window_geometry();
    r.x = at.x;
    r.y = at.y;
    graphics().ortho_projection(0, w, 0, h, -1, 1);
    graphics().viewport(0, 0, w, h);
}

void draw_fw_text_new(double x, double y, double z, const char* s) {
    draw_prop_text2(console_fonts[console_font].font, x, y, z, s);
}

int gloot_strwidth_fw(const char* s) { return gloot_strwidth2(console_fonts[console_font].font, s); }

void set_prop_font(int n) {
    if (n == prop_font_index) return;
    use_glf_font = 0;
    if (n >= 0 && n <= 6) {
        prop_font = console_fonts[n].font;
    } else if (n == 21) {
        use_glf_font = 1;
        fish_version = 0;
        glf_scale = 16.0;
    }
    prop_font_index = n;
    resize_button_text();
}

void set_prop_font_new(int n, double scale, int nargs) {
    set_prop_font(n);
    if (nargs >= 2) glf_scale = scale;
}

int init_glf_font() { return 1; }
int init_glf_font_fish() { return 0; }

void windowCommandUsage(int mask) {
    output_it("Usage:\n");
    if (mask & 1) output_it("  wincom title|name arena|control|command|all TITLE\n");
    if (mask & 2) output_it("  wincom font 4|5|6   (default is 6)\n");
    if (mask & 4) output_it("  wincom colour|color FONT_COLOUR\n");
    if (mask & 8) output_it("  wincom bgcolour|bgcolor BACKGROUND_COLOUR\n");
    if (mask & 16) output_it("  wincom ccolour|ccolor CURSOR_COLOUR\n");
}

namespace {
// a colour specification into a packed colour; false (nothing changed) when it does not parse
bool packed_colour(char* spec, unsigned* packed) {
    int r = 0, g = 0, b = 0;
    if (!get_colour_by_name(spec, &r, &g, &b)) return false;
    *packed = 0xFF000000u | (static_cast<unsigned>(b) << 16) | (static_cast<unsigned>(g) << 8) |
              static_cast<unsigned>(r);
    return true;
}

bool is_number(const char* word) {
    if (!word[0]) return false;
    char* end = nullptr;
    strtod(word, &end);
    return *end == 0;
}
}  // namespace

void window_command(char words[][command_word_size], int* ints, double* reals, int npar) {
    if (!doing_graphics) return;
    if (npar == 0) {
        windowCommandUsage(4095);
        return;
    }
    const char* w = words[1];
    if (npar == 3 && is_number(words[1]) && is_number(words[2]) && is_number(words[3]) && reals[0] > 0) {
        console_advance = reals[0];
        console_char_height = reals[1];
        console_line_skip = reals[2];
    } else if (strcmp(w, "font") == 0) {
        if (npar != 2) {
            windowCommandUsage(2);
        } else if (ints[1] < 0 || ints[1] > 6) {
            output_it("Usage: wincom font WHICH\n");
            output_it("where WHICH is from 0 to 6\n");
        } else {
            const ConsoleFont& f = console_fonts[ints[1]];
            console_font = ints[1];
            console_advance = f.advance;
            console_char_height = f.height;
            console_line_skip = f.skip;
            snprintf(output_buffer, sizeof output_buffer, "%s %.0fx%.0f %.0f\n", f.name, f.advance, f.height, f.skip);
            output_it(output_buffer);
            redisplay_command_window();
        }
    } else if (strcmp(w, "colour") == 0 || strcmp(w, "color") == 0) {
        if (npar == 2) packed_colour(words[2], &console_text_colour);
        else windowCommandUsage(4);
    } else if (strcmp(w, "bgcolour") == 0 || strcmp(w, "bgcolor") == 0) {
        if (npar == 2) packed_colour(words[2], &console_background);
        else windowCommandUsage(8);
    } else if (strcmp(w, "ccolour") == 0 || strcmp(w, "ccolor") == 0) {
        if (npar == 2) packed_colour(words[2], &console_cursor_colour);
        else windowCommandUsage(16);
    } else if (strcmp(w, "name") == 0 || strcmp(w, "title") == 0) {
        if (npar > 2) {
            std::string title = words[3];
            for (int k = 4; k <= npar; k++) title += std::string(" ") + words[k];
            setWindowTitle(words[2], title);
        } else {
            windowCommandUsage(1);
        }
    } else if (strcmp(w, "cursor") == 0) {
        console_cursor_shown = ints[1] != 0 ? 1 : 0;
    } else if (strcmp(w, "size") == 0) {
    } else {
        snprintf(output_buffer, sizeof output_buffer, "unknown option `%s'\n", w);
        output_it(output_buffer);
        windowCommandUsage(4095);
    }
    redisplay_command_window();
}

// --- marked-up text

BitmapFont draw_text_font = BitmapFont::helvetica_12, draw_text_font_sup_sub = BitmapFont::helvetica_10,
           draw_text_font_save = BitmapFont::helvetica_12;
int draw_text_em = 11, draw_text_mode = 0;

namespace {
// moves the raster position up (or down) by that many pixels, through the knot coordinates it stands for
void shift_raster(double pixels) {
    double at[3];
    if (!graphics().raster_window_position(at)) return;
    at[1] += pixels;
    double world[3];
    unproject(world, at);
    graphics().raster_position(world[0], world[1], world[2]);
}

struct MarkupFont {
    char letter;
    BitmapFont font, companion;
};
const MarkupFont markup_fonts[] = {
    {'0', BitmapFont::helvetica_10, BitmapFont::helvetica_10}, {'H', BitmapFont::helvetica_18, BitmapFont::helvetica_10},
    {'P', BitmapFont::fixed_9x15, BitmapFont::fixed_8x13},     {'T', BitmapFont::times_24, BitmapFont::times_10},
    {'h', BitmapFont::helvetica_12, BitmapFont::helvetica_10}, {'p', BitmapFont::fixed_8x13, BitmapFont::fixed_8x13},
    {'t', BitmapFont::times_10, BitmapFont::times_10},
};
}  // namespace

void draw_text_sup_sub(int kind) {
    graphics().push_current_attributes();
    draw_text_font_save = draw_text_font;
    draw_text_mode = kind == 2 ? 2 : 1;
    draw_text_font = draw_text_font_sup_sub;
    shift_raster(kind == 2 ? -0.4 * draw_text_em : 0.3 * draw_text_em);
}

void draw_text_normal() {
    draw_text_font = draw_text_font_save;
    draw_text_mode = 0;
    graphics().pop_attributes();
}

void draw_text(const char* s, int set_position, const double* position) {
    GraphicsServices& g = graphics();
    if (set_position && position) g.raster_position(position[0], position[1], position[2]);
    for (const char* p = s; *p; p++) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < '^' || c > '}') {
            g.bitmap_character(draw_text_font, c);
            continue;
        }
        if (c == '`') {
            const char next = p[1];
            if (!next) return;
            p++;
            bool switched = false;
            for (const MarkupFont& f : markup_fonts) {
                if (f.letter != next) continue;
                const bool changed = f.font != draw_text_font;
                draw_text_font = f.font;
                draw_text_font_sup_sub = f.companion;
                if (changed) draw_text_em = g.bitmap_width(draw_text_font, 'M');
                switched = true;
                break;
            }
            if (!switched) g.bitmap_character(draw_text_font, static_cast<unsigned char>(next));
        } else if (c == '^' || c == '_') {
            if (draw_text_mode == 0) draw_text_sup_sub(c == '_' ? 2 : 1);
        } else if (c == '{') {
            if (draw_text_mode == 0) g.push_current_attributes();
        } else if (c == '}') {
            draw_text_normal();
        } else {
            g.bitmap_character(draw_text_font, c);
        }
    }
}

