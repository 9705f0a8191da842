// help.cpp — the help texts and the help window.
#include "shell/help.h"

#include <algorithm>
#include <cstring>

#include "foundation/line_runner.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "panels/control_panel.h"
#include "shell/command_window.h"
#include "graphics/graphics.h"
#include "shell/keyboard.h"
#include "shell/windows.h"

// Turns help texts into a list of lines and shows them, printed on the console when there are no
// graphics, otherwise in a window with a close button and drag scrolling. A text comes from a file
// or from a command's own help entry, and both go through show_help_text, which filters the lines,
// measures the widest and opens the window. The window callbacks draw, scroll and close using the
// state shared in this file. The lines must therefore be stored before the window is opened, and
// closing the window drops them.
bool help_handoff_special_key = false;
bool help_show_whatsnew_F1 = false;
char help_filename[32] = "";
int newness_level = 0;

namespace {
const char* const close_label = "close window";
const char* const drag_hint = "(click and drag text)";
constexpr BitmapFont help_font = BitmapFont::fixed_9x15;
constexpr BitmapFont label_font = BitmapFont::helvetica_18;
// the help font's glyphs reach 3 pixels below the baseline (a fourth for the raster's rounding)
constexpr double help_font_descent = 4;
// the room kept between the drag hint and the button
constexpr double hint_gap = 5;

std::vector<std::string> shown_lines;
int help_window = 0;
bool help_open = false;
int help_width = 0, help_height = 0;
// scroll_offset is how many pixels the text has moved up. The other two hold the pointer height
// and the offset at the last press, so that a drag is worked out from its start instead of being
// summed over motion events.
double scroll_offset = 0, press_y = 0, offset_at_press = 0;
bool over_button = false, corner_warning = false;
double last_corner_distance = 1e30;
// the button's box and label position, in window coordinates with the origin at the centre
double box_ll[2] = {0, 0}, box_ur[2] = {0, 0}, label_at[2] = {0, 0};
// Both limits apply to baselines in window coordinates: lines above top_limit are skipped, and
// drawing stops below the lower limit.
double top_limit = 0, bottom_limit = 0;
// where the text stops for "More...." when not all of it fits, so that the hint below it clears the button
double more_limit = 0;

// Strips blanks at both ends, so that help_lines recognises an indented BEGIN HELP or one with a
// carriage return.
std::string trimmed(const char* line) {
    std::string s = line;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.back())) s.pop_back();
    size_t k = 0;
    while (k < s.size() && blank(s[k])) k++;
    return s.substr(k);
}

// Must run again whenever help_width or help_height changes, since drawing and hit testing both
// use its results. For a height of 400 the bottom is at -200, the label's baseline at -180, the
// box runs from -187 to -160 and bottom_limit is -142.5.
void layout_window() {
    const int label_width = gloot_strwidth2(label_font, close_label);
    const double bottom = -help_height / 2.0;
    label_at[0] = -label_width / 2.0;
    label_at[1] = bottom + 20;
    box_ll[0] = label_at[0] - 5;
    box_ll[1] = label_at[1] - 7;
    box_ur[0] = label_at[0] + label_width + 5;
    box_ur[1] = label_at[1] + 20;
    // A baseline slightly above the window's upper edge still counts as visible, so the parts of
    // letters below it do not vanish too early while scrolling.
    top_limit = help_height / 2.0 + 10;
    bottom_limit = box_ur[1] + 17.5;
    // The hint starts at the text's left edge, one line below "More....", so it can reach down to the
    // button's top. In a window too narrow for it to end left of the button the text stops early enough
    // for the hint to clear the button: "More...." takes the first line below the limit, at most a line
    // lower, and the hint a line below that.
    const double hint_right = -help_width / 2.0 + 5 + gloot_strwidth2(help_font, drag_hint);
    const double hint_clear = box_ur[1] + hint_gap + help_font_descent + 2 * help_line_pitch;
    more_limit = hint_right + hint_gap <= box_ll[0] ? bottom_limit : std::max(bottom_limit, hint_clear);
}

// the pointer in window coordinates (origin at the centre, y up)
void to_window(int x, int y, double* wx, double* wy) {
    *wx = x - help_width / 2.0;
    *wy = help_height / 2.0 - y;
}

bool inside_button(double wx, double wy) {
    return wx >= box_ll[0] && wx <= box_ur[0] && wy >= box_ll[1] && wy <= box_ur[1];
}

void help_display() {
    GraphicsServices& g = graphics();
    g.clear_colour(0, 0, 0, 1);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.colour(1.0f, over_button ? 0.8f : 0.6f, over_button ? 0.6f : 0.4f, 1.0f);
    g.fill_rectangle(box_ll[0], box_ll[1], box_ur[0], box_ur[1]);
    if (corner_warning) {
        g.colour(1, 0, 0, 1);
        g.outline_rectangle(box_ll[0] - 5, box_ll[1] - 5, box_ur[0] + 5, box_ur[1] + 5);
    }
    g.colour(1, 1, 1, 1);
    const double left = -help_width / 2.0 + 5;
    double y = help_height / 2.0 - 15 + scroll_offset;
    // a text that fits down to its last line needs no "More...." and no hint, so no room for them
    const bool fits = y - (static_cast<double>(shown_lines.size()) - 1) * help_line_pitch >= bottom_limit;
    // Decided anew at each redraw, because scroll_offset raises y: once the text is dragged up far
    // enough for its last line to clear bottom_limit, the hint disappears.
    const double limit = fits ? bottom_limit : more_limit;
    for (const std::string& line : shown_lines) {
        // A text that does not fit is sure to get here, since its last line lies below
        // bottom_limit and more_limit is never lower than that.
        if (y < limit) {
            drawHelpText(left, y, 0, "More....");
            drawHelpText(left, y - help_line_pitch, 0, drag_hint);
            break;
        }
        if (y <= top_limit) drawHelpText(left, y, 0, line.c_str());
        // Lines scrolled off the top are not drawn but still take their step, which keeps the rest
        // in place.
        y -= help_line_pitch;
    }
    // the label lies in the button's plane: with the depth test on, the box would hide it
    g.enable(GLCapability::depth_test, false);
    g.colour(0, 0, 0, 1);
    draw_prop_text2(label_font, label_at[0], label_at[1], 0, close_label);
    g.enable(GLCapability::depth_test, true);
    g.swap_buffers();
}

void help_reshape(int w, int h) {
    help_width = w;
    help_height = h;
    // One unit is one pixel with the origin at the centre, the same system to_window converts the
    // pointer into; the two must stay in step or the button would not react where it is drawn.
    graphics().ortho_projection(-w / 2.0, w / 2.0, -h / 2.0, h / 2.0, -1, 1);
    graphics().viewport(0, 0, w, h);
    graphics().enable(GLCapability::lighting, false);
    layout_window();
}

void help_mouse(int, int state, int x, int y) {
    double wx, wy;
    to_window(x, y, &wx, &wy);
    // Neither the button nor the state is looked at here, so a release over the box closes the
    // window as a press does. The return matters, as the window no longer exists after the call.
    if (inside_button(wx, wy)) {
        stop_providing_help();
        return;
    }
    if (state == 0) {
        press_y = y;
        offset_at_press = scroll_offset;
    }
}

void help_motion(int, int y) {
    scroll_offset = help_scroll_after_drag(press_y, y, offset_at_press);
    graphics().post_redisplay();
}

void help_passive_motion(int x, int y) {
    double wx, wy;
    to_window(x, y, &wx, &wy);
    const bool over = inside_button(wx, wy);
    // Squared distance from the window's upper left corner. The bound 17432 is a radius of about
    // 132 pixels, and the warning needs the pointer to be coming closer: going from (60, 80) to
    // (50, 70) takes d from 10000 to 7400 and warns, going back clears it.
    const double d = static_cast<double>(x) * x + static_cast<double>(y) * y;
    const bool warning = d < 17432 && d < last_corner_distance;
    last_corner_distance = d;
    if (warning) {
        snprintf(output_buffer, sizeof output_buffer,
                 "\n\n\n\n *** Use the `%s' button to close the help window.\n     The close window gadget will "
                 "close Nodarium!\n",
                 close_label);
        output_it(output_buffer);
    }
    // Redraws only when the look of the button or the red outline changes, not at each motion
    // event.
    if (over != over_button || warning != corner_warning) {
        over_button = over;
        corner_warning = warning;
        graphics().post_redisplay();
    }
}

// closed through the window system: the window is gone already (a help window the program replaced
// or closed itself is not the one open now)
void help_window_closed() {
    if (!help_open || graphics().current_window() != help_window) return;
    help_open = false;
    help_window = 0;
    delete_help();
}

void help_special(int key, int x, int y) {
    if (help_handoff_special_key) {
        monitor_window_special_function(key, x, y);
        return;
    }
    // Key 1 is F1 in GLUT's numbering. The key does something only while help_show_whatsnew_F1 is
    // set, which provide_help clears, and when there is a folder to write to.
    if (key != 1 || !help_show_whatsnew_F1 || !preferences_folder) return;
    const std::string file = std::string(preferences_folder) + "/whatsnew.dat";
    if (FILE* fp = open_for_replacing(file.c_str(), "w")) {
        fprintf(fp, "%d\n", newness_level);
        close_file(fp);
    }
    output_it("\n\nNot showing `What's New' upon next startup.\n\n");
}
}  // namespace

// Marker lines and all that lies between them are left out of the result. A line longer than 223
// characters arrives from fgets in pieces, each of which becomes a line of its own and is tested
// for markers.
std::vector<std::string> help_lines(FILE* fp, bool lua) {
    std::vector<std::string> lines;
    char line[224];
    bool in_lua_help = false, in_comment = false, in_hidden = false;
    while (fgets(line, sizeof line, fp)) {
        // From a Lua file only the text between BEGIN HELP and END HELP is kept; there may be
        // several such blocks. The other markers are looked for inside them only.
        if (lua) {
            const std::string t = trimmed(line);
            if (t == "BEGIN HELP") {
                in_lua_help = true;
                continue;
            }
            if (t == "END HELP") {
                in_lua_help = false;
                continue;
            }
            if (!in_lua_help) continue;
        }
        if (in_comment) {
            if (strncmp(line, "*/", 2) == 0) in_comment = false;
            continue;
        }
        if (in_hidden) {
            if (strncmp(line, "%`+", 3) == 0) in_hidden = false;
            continue;
        }
        if (strncmp(line, "/*", 2) == 0) {
            in_comment = strncmp(line, "*/", 2) != 0;
            continue;
        }
        if (strncmp(line, "%`-", 3) == 0) {
            in_hidden = true;
            continue;
        }
        // Cuts the line at its first control character, normally the newline. Without the unsigned
        // cast, bytes above 127 would be negative where char is signed and would end the line too.
        // Empty lines are kept as spacing.
        size_t k = 0;
        while (line[k] && static_cast<unsigned char>(line[k]) >= 32) k++;
        lines.emplace_back(line, k);
    }
    return lines;
}

// The order of the limits matters. The minimum width comes after the screen limit and so wins on a
// narrow screen, while for the height the screen limit comes last and wins. A text 300 wide asks
// for 310 and gets 487; one 600 wide gets 610 if the screen allows; on a screen 1000 high the
// window is at most 890 high.
void help_window_size(int lines, int width, int label_width, int screen_width, int screen_height, int* w, int* h) {
    int ww = std::max(width + 10, label_width + 20);
    ww = std::min(ww, screen_width - 10);
    if (ww < 488) ww = 487;
    double hh = std::max((lines - 3) * help_line_pitch, 122.0);
    hh = std::min(hh, static_cast<double>(screen_height - 110));
    *w = ww;
    *h = static_cast<int>(hh);
}

const std::vector<std::string>& help_text() { return shown_lines; }

// Pointer y grows downwards, so dragging up scrolls forward: from 300 to 250 with offset 40 gives
// 90. Dragging down from 300 to 400 would give -60 and is held at 0, the start of the text.
double help_scroll_after_drag(double at_press, double y, double offset) { return std::max(0.0, at_press - y + offset); }

namespace {
// shows a help text: in the help window, or printed without windows
void show_help_text(FILE* fp, bool lua) {
    shown_lines = help_lines(fp, lua);
    int width = 0;
    for (const std::string& line : shown_lines) width = std::max(width, gloot_strwidth2(help_font, line.c_str()));
    if (shown_lines.empty()) return;
    if (!doing_graphics) {
        for (const std::string& line : shown_lines) output_long_text(line + "\n");
        return;
    }
    start_providing_help(static_cast<int>(shown_lines.size()), width);
}
}  // namespace

// The result tells whether the file could be opened, not whether it held any lines. The ending
// .lua selects the filter for help blocks.
int read_help_file(const char* name) {
    open_file_also_look_in_Nodarium_home = 1;
    FILE* fp = nullptr;
    if (!open_file(name, "r", &fp)) return 0;
    show_help_text(fp, ends_in(".lua", name) != 0);
    fclose(fp);
    return 1;
}

void start_providing_help(int lines, int width) {
    // The old window goes without delete_help, because shown_lines already holds the text for the
    // new one.
    if (help_open) {
        graphics().destroy_window(help_window);
        help_open = false;
    }
    GraphicsServices& g = graphics();
    const int screen_width = g.screen_width(), screen_height = g.screen_height();
    int w = 0, h = 0;
    help_window_size(lines, width, gloot_strwidth2(label_font, close_label), screen_width, screen_height, &w, &h);
    help_width = w;
    help_height = h;
    scroll_offset = 0;
    over_button = corner_warning = false;
    // So large that the first pointer event inside the corner counts as coming closer; a value
    // left from an earlier window could suppress that warning.
    last_corner_distance = 1e30;
    g.init_display_mode(display_mode_double | display_mode_depth);
    g.init_window_geometry((screen_width - w) / 2, (screen_height - h) / 2, w, h);
    help_window = g.create_window("Nodarium Help");
    help_open = true;
    g.set_display_callback(help_display);
    g.set_reshape_callback(help_reshape);
    g.set_mouse_callback(help_mouse);
    g.set_motion_callback(help_motion);
    g.set_passive_motion_callback(help_passive_motion);
    g.set_special_callback(help_special);
    g.set_close_callback(help_window_closed);
    g.enable(GLCapability::depth_test, true);
    // Done here as well as in help_reshape, so that the button has its place even before a reshape
    // event arrives.
    layout_window();
    select_view_window();
}

// May be called with no window open; then it only drops the lines.
void stop_providing_help() {
    if (help_open) {
        graphics().destroy_window(help_window);
        help_open = false;
        help_window = 0;
        select_view_window();
    }
    delete_help();
}

void delete_help() { shown_lines.clear(); }

void provide_help() {
    if (!doing_graphics) return;
    help_show_whatsnew_F1 = false;
    // Emptied first so that the length test below can tell whether the line just run recorded a
    // name. A `help panel` command reached through it does so by way of record_help_file.
    help_filename[0] = 0;
    char line[input_line_size] = "<cpanel_help.nds";
    run_line(line);
    if (strlen(help_filename) < 2 || !read_help_file(help_filename)) complain("!no help file available");
}

// Tries three sources in order: a file help/NAME.txt, the command's own help text, then a
// complaint. A file therefore takes precedence over the built-in text.
void provide_help_on_function(const char* name) {
    char file[command_word_size + 16];
    snprintf(file, sizeof file, "help/%s.txt", name);
    open_file_also_look_in_Nodarium_home = 1;
    // A missing file is an ordinary case here, as the built-in text comes next, so open_file is
    // kept quiet.
    open_file_complain_when_file_not_found = 0;
    FILE* fp = nullptr;
    if (open_file(file, "r", &fp)) {
        // This opening only tests that the file exists; read_help_file opens it again itself.
        fclose(fp);
        read_help_file(file);
        return;
    }
    // the text "NAME ?" shows, so that a command's help is one text whichever way it is asked for
    std::string text;
    if (command_help_text(name, &text) && !text.empty()) {
        // Presents the string as a stream so that help_lines filters it like a file. The stream
        // reads from text's own buffer, so text must stay unchanged until fclose.
        if (FILE* entry = fmemopen(text.data(), text.size(), "r")) {
            show_help_text(entry, false);
            fclose(entry);
            return;
        }
    }
    // Limits the name in the message to 11 characters: "configuration" appears as "configurati".
    char shown[12];
    snprintf(shown, sizeof shown, "%s", name);
    complain("No help for command `%s' available yet", shown);
}

// Names longer than 31 characters are cut to fit help_filename.
void record_help_file(const char* name) { snprintf(help_filename, sizeof help_filename, "%s", name); }

void drawHelpText(double x, double y, double z, const char* text) { draw_prop_text2(help_font, x, y, z, text); }

// `help NAME` also works without graphics, where the text is printed; the panel and popup options
// do nothing then.
void help_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar == 1) {
        provide_help_on_function(words[1]);
        return;
    }
    if (npar < 2 || !doing_graphics) return;
    if (scom_igcase(words[1], "panel")) {
        if (npar == 2) {
            // With a file name alone the file is recorded whatever panel is current. Otherwise a
            // panel name, and with a further word a subpanel number, must match first. Each match
            // overwrites the one before, so the last one wins.
            record_help_file(words[2]);
        } else if (int n = ints[1]; get_control_panel_by_name(words[2], &n) && n >= 0 && n < 24 &&
                                    (1 << n) == current_control_panel) {
            if (npar == 3) record_help_file(words[3]);
            else if (ints[2] == current_control_subpanel) record_help_file(words[4]);
        }
    } else if (strcmp(words[1], "popup") == 0) {
        if (scom_igcase(words[2], "close")) {
            stop_providing_help();
            return;
        }
        // Set anew by each popup, so one without the word `handoff` gives the special keys back to
        // the help window.
        help_handoff_special_key = npar >= 3 && strcmp(words[3], "handoff") == 0;
        read_help_file(words[2]);
    } else {
        complain("!unknown option");
    }
}

void DISPATCH_help() { commandDispatch::addCallback("help", help_command); }

void reset_help_keys() {
    help_handoff_special_key = false;
}
