// keyboard.cpp — the keys.
#include "shell/keyboard.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "model/internal_knots.h"
#include "shell/memo.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "interact/manipulation.h"
#include "panels/control_panel.h"
#include "panels/panel_mouse.h"
#include "platform/clipboard.h"
#include "render/frame.h"
#include "render/view_rotation.h"
#include "scripting/lua.h"
#include "scripting/lua_hooks.h"
#include "shell/command_window.h"
#include "shell/events.h"
#include "shell/function_keys.h"
#include "graphics/graphics.h"
#include "shell/modes.h"
#include "foundation/way_out.h"
#include "foundation/version.h"
#include "shell/windows.h"

// Keys pressed in the Command Window edit one fixed buffer; Return echoes it, runs it, stores it
// in a ring of past lines and clears it. The cursor never passes the end index, and the end index
// stays below the buffer size so a terminator fits. Special keys go to a script hook first, then
// to function keys, line editing, history or view commands. View-window keys go to the same hook
// and on to direct manipulation, until bindkey installs callbacks that run bound lines on key
// release. The full-screen toggle saves the window's geometry before enlarging it, so that the
// next toggle can restore it.
char InputLine[input_line_bytes];
int InputLine_cursor = 0, InputLine_end = 0;
char memorized_lines[memorized_line_count][input_line_bytes];
int memory_line = 0, memory_line_offset = 0;
unsigned char fullscreen_on = 0, fullscreen_report = 0, returned_from_fullscreen = 0;

namespace {
// the bound line of each 7-bit key; made on first use
std::vector<std::string>* exhibit_keyboard_action = nullptr;
// Width, height, x, y, in the order resize_window takes them. Filled when fullScreen enlarges the
// window and read when it shrinks it again.
int fullscreen_saved_geometry[4] = {0, 0, 0, 0};

// Names handed to the script's keyboard hook. A key number without an entry, such as 104 or 107,
// reaches the hook as "other" together with its number.
const std::map<int, std::string> special_key_names = {
    {1, "F1"},     {2, "F2"},   {3, "F3"},     {4, "F4"},    {5, "F5"},    {6, "F6"},   {7, "F7"},
    {8, "F8"},     {9, "F9"},   {10, "F10"},   {11, "F11"},  {12, "F12"},  {100, "left"},
    {101, "up"},   {102, "right"}, {103, "down"}, {106, "home"},
};


// Zeroes the whole buffer, not just the first byte, and resets both indices with it so they can't
// point into old text.
void clear_input_line() {
    memset(InputLine, 0, sizeof InputLine);
    InputLine_cursor = InputLine_end = 0;
}

// Offset 1 is the newest line, because memory_line is the slot to be written next. The second
// modulo keeps the index in range when the subtraction goes negative: with memory_line 0 and
// offset 1, -1 % 54 is -1, and adding 54 gives slot 53. A slot not yet written is all zeros and
// recalls an empty line.
void recall(int offset) {
    const char* slot = memorized_lines[((memory_line - offset) % memorized_line_count + memorized_line_count) %
                                       memorized_line_count];
    memset(InputLine, 0, sizeof InputLine);
    snprintf(InputLine, sizeof InputLine, "%s", slot);
    InputLine_cursor = InputLine_end = static_cast<int>(strlen(InputLine));
}

// The offset stops at 53: from 53 the minimum gives 52, plus 1 is 53 again. An offset of 54 would
// wrap round to memory_line itself, the slot due to be overwritten.
void history_back() {
    memory_line_offset = std::min(memory_line_offset, memorized_line_count - 2) + 1;
    recall(memory_line_offset);
}

// Stepping forward from the newest line (offset 1), or while nothing is recalled (offset 0), ends
// at an empty line instead of wrapping to the oldest.
void history_forward() {
    if (memory_line_offset <= 1) {
        memory_line_offset = 0;
        clear_input_line();
    } else {
        memory_line_offset--;
        recall(memory_line_offset);
    }
}

// Typing or moving in the line ends mode 8; in other modes this does nothing.
void leave_zoo_loading() {
    if (nodarium_mode == 8) set_nodarium_mode(0);
}

// Makes 128 empty strings, an empty one meaning unbound. A second call keeps the table, so earlier
// bindings survive each new bindkey.
void ensure_binding_table() {
    if (!exhibit_keyboard_action) exhibit_keyboard_action = new std::vector<std::string>(128);
}

void send_line() {
    fps_count = 0;
    InputLine[InputLine_end] = 0;
    // the echo takes the place of the line as it was shown while typed
    if (graphical_output_ready) release_input_line();
    snprintf(output_buffer, sizeof output_buffer, "%s%s\n", program_prompt.c_str(), InputLine);
    output_it(output_buffer);
    // Set before the line runs, so the flag already holds while the command executes.
    allowSaveForUndo = true;
    // The command runs from its own buffer, so InputLine itself is not handed to it.
    std::vector<char> line(input_line_size);
    snprintf(line.data(), line.size(), "%s", InputLine);
    serve_mild_interrupt();
    // A return value of 0 from run_line is the request to quit the program.
    if (run_line(line.data()) == 0) ExitNodarium(0);
    memory_line_offset = 0;
    // An empty line is run but takes no history slot. When the ring is full, the write replaces
    // the oldest line: after slot 53 the index goes back to 0.
    if (InputLine[0]) {
        snprintf(memorized_lines[memory_line], input_line_bytes, "%s", line.data());
        memory_line = (memory_line + 1) % memorized_line_count;
    }
    memorizeLine(line.data());
    clear_input_line();
    if (par_debug_mode >= 4) output_it("Checking for dirt ... ");
    // Called at every debug level; only the messages around it depend on par_debug_mode. The
    // redraw below needs graphics, a view window that is ready and one of the two dirty flags.
    const int dirt = check_for_dirt();
    if (par_debug_mode >= 4) output_it(dirt ? "found some.\n" : "still clean.\n");
    if (doing_graphics && (par_dirty || par_location_dirty) && view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
    reset_sliders();
}
}  // namespace

// Codes below 32 are control characters (1 is Ctrl-A, 11 is Ctrl-K), and 200 to 203 do the work of
// the arrow keys. Whatever the case did, the end of the function terminates the text again and
// redraws the line, so cases only have to keep the buffer and its two indices in step.
void monitor_window_keyboard_function(unsigned char key, int, int) {
    leave_zoo_loading();
    switch (key) {
    case 1: InputLine_cursor = 0; break;
    case 3:
    case 24: clipboard_copy(2); break;
    case 4:
        if (InputLine_cursor < InputLine_end) {
            // Moves the tail with its terminator: for "abc" with the cursor at 1, two bytes ('c'
            // and the zero) shift left, giving "ac" with the cursor unmoved.
            memmove(InputLine + InputLine_cursor, InputLine + InputLine_cursor + 1, InputLine_end - InputLine_cursor);
            InputLine_end--;
        }
        break;
    case 5: InputLine_cursor = InputLine_end; break;
    case 8:
    case 127:
        if (InputLine_end == 0 || InputLine_cursor == 0) break;
        // One byte more than in the case above, since the source starts at the cursor itself:
        // "abc" with the cursor at 2 moves 'c' and the zero onto 'b'. At position 0 there is
        // nothing to the left, hence the check before it.
        memmove(InputLine + InputLine_cursor - 1, InputLine + InputLine_cursor, InputLine_end - InputLine_cursor + 1);
        InputLine_cursor--;
        InputLine_end--;
        break;
    case 11:
        if (InputLine_cursor < InputLine_end) {
            memset(InputLine + InputLine_cursor, 0, input_line_bytes - InputLine_cursor);
            InputLine_end = InputLine_cursor;
        }
        break;
    case 13: send_line(); break;
    case 21: clear_input_line(); break;
    case 22: clipboard_paste(2); break;
    case 27: run_line("exit force"); break;
    case 200: history_back(); break;
    case 201: InputLine_cursor = std::min(InputLine_cursor + 1, InputLine_end); break;
    case 202: history_forward(); break;
    case 203: InputLine_cursor = std::max(InputLine_cursor - 1, 0); break;
    default:
        // the line holds at most 101 characters: a key that would push its end past them is dropped
        if (InputLine_cursor <= 98 && InputLine_end < input_line_bytes - 1) {
            // Opens a gap at the cursor without moving the terminator, which is written anew after
            // the end index grows. The end can reach 101, the buffer's last byte. Codes without a
            // case of their own, tab included, are inserted like letters.
            memmove(InputLine + InputLine_cursor + 1, InputLine + InputLine_cursor, InputLine_end - InputLine_cursor);
            InputLine[InputLine_cursor++] = static_cast<char>(key);
            InputLine[++InputLine_end] = 0;
        }
        break;
    }
    InputLine[InputLine_end] = 0;
    refresh_InputLine(InputLine, InputLine_cursor);
}

void monitor_window_special_function(int key, int x, int y) {
    const int mods = graphics().modifiers();
    const auto found = special_key_names.find(key);
    // When the hook returns true the key is used up, and neither the built-in action nor the
    // redraw follows.
    if (lua_Keyboard(found != special_key_names.end() ? found->second.c_str() : "other", key, x, y)) return;
    if (key <= 0 || key > 108) return;
    bool acted = true;
    if (key >= 1 && key <= 12) {
        // Keys 1 to 12 become indices 0 to 11, so F1 is passed as 0.
        process_function_key((mods & modifier_shift) != 0, (mods & modifier_control) != 0, key - 1);
    } else {
        switch (key) {
        case 100:
            leave_zoo_loading();
            InputLine_cursor = std::max(InputLine_cursor - 1, 0);
            break;
        case 101:
            leave_zoo_loading();
            history_back();
            break;
        case 102:
            leave_zoo_loading();
            InputLine_cursor = std::min(InputLine_cursor + 1, InputLine_end);
            break;
        case 103:
            leave_zoo_loading();
            history_forward();
            break;
        case 104:
            if (allow_cpanel_in_view) {
                run_line("txt subw toggle");
                run_line("accbuff clear");
            }
            break;
        case 105:
        case 108:
            if (allow_cpanel_in_view) {
                run_line("reset all");
                run_line("txt subw on");
            }
            break;
        case 106:
            // Clears the shift as well as the rotation; either one alone would leave the view
            // displaced.
            par_xtrans = par_ytrans = par_ztrans = 0;
            rotate("identity", 0, 1);
            break;
        case 107:
            // With the flag clear, the key restores the standard size and sets the flag; with it
            // set, the key runs "full" instead.
            if (!returned_from_fullscreen) {
                return_from_fullscreen();
                returned_from_fullscreen = 1;
            } else {
                run_line("full");
            }
            break;
        default: acted = false; break;
        }
    }
    // Keys 13 to 99 have no action, so they skip the dirt check and the redraw.
    if (!acted) return;
    if (key >= 100 && key <= 103) refresh_InputLine(InputLine, InputLine_cursor);
    check_for_dirt();
    if (par_dirty && view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
}

namespace {
// the panel window hands the keys it does not use to the Command Window's keyboard
const bool panel_keys_installed =
    (panel_other_key = monitor_window_keyboard_function, panel_other_special_key = monitor_window_special_function,
     true);
}  // namespace

// the other view-window keys belong to direct manipulation
// (a script's keyboard hook sees every key but Escape first)
void view_window_keyboard_down_function(unsigned char key, int x, int y) {
    // Escape bypasses the script hook, so a script that claims every key can't block the exit
    // command.
    if (key == 27) monitor_window_keyboard_function(27, x, y);
    else if (!lua_Keyboard(key, 1, x, y)) viewport_keyboard_function(key, 1, x, y);
}

// The press of Escape has already been handled, so its release is dropped here.
void view_window_keyboard_up_function(unsigned char key, int x, int y) {
    if (key != 27 && !lua_Keyboard(key, 0, x, y)) viewport_keyboard_function(key, 0, x, y);
}

// The view window is selected first because the callbacks are set without naming a window. They
// take the place of the ordinary view-window key handlers.
void set_keyboard_exhibit_mode() {
    select_view_window();
    graphics().set_keyboard_callback(exhibit_keyboard_down_func);
    graphics().set_keyboard_up_callback(exhibit_keyboard_up_func);
    ensure_binding_table();
}

// Deliberately empty: the bound line runs on release, so holding a key down doesn't repeat it.
void exhibit_keyboard_down_func(unsigned char, int, int) {}

void exhibit_keyboard_up_func(unsigned char key, int x, int y) {
    if (key == 27) {
        monitor_window_keyboard_function(27, x, y);
        return;
    }
    // The table covers codes 0 to 127 only; a larger code would index past its end.
    if (key >= 128 || !exhibit_keyboard_action) return;
    const std::string& line = (*exhibit_keyboard_action)[key];
    if (!line.empty()) run_line(line.c_str());
    graphics().post_redisplay();
}

void alert_keyboard_function(unsigned char, int, int) {}

// With npar 0 it lists the bindings, with 1 it clears the key's binding, with 2 or more it sets
// it. Each form, listing included, first switches the view window to exhibit keys. Only the first
// byte of key counts, so "ab" binds 'a'.
void bindkey(const char* key, const char* line, int npar) {
    if (!doing_graphics) return;
    set_keyboard_exhibit_mode();
    if (npar == 0) {
        for (int k = 0; k < 128; k++) {
            const std::string& bound = (*exhibit_keyboard_action)[k];
            if (bound.empty()) continue;
            snprintf(output_buffer, sizeof output_buffer, "%c --> %s\n", k, bound.c_str());
            output_it(output_buffer);
        }
        return;
    }
    const unsigned char code = static_cast<unsigned char>(key[0]);
    if (code >= 128) return;
    (*exhibit_keyboard_action)[code] = npar >= 2 ? line : "";
}

// Whether anything is stored depends on InputLine, not on text; the recall position is reset in
// either case.
void memorize_line(const char* text) {
    memory_line_offset = 0;
    if (!InputLine[0]) return;
    snprintf(memorized_lines[memory_line], input_line_bytes, "%s", text);
    memory_line = (memory_line + 1) % memorized_line_count;
}

void show_memory() {
    printf("memory_line_offset = %d, memory_line = %d\n\n", memory_line_offset, memory_line);
    printf(">>> %s\n", memorized_lines[(memory_line - memory_line_offset + memorized_line_count) % memorized_line_count]);
    // Starts at the slot to be overwritten next, so a full ring prints from oldest to newest.
    for (int k = 0; k < memorized_line_count; k++) {
        const int slot = (memory_line + k) % memorized_line_count;
        printf("%d: %s\n", slot, memorized_lines[slot]);
    }
    fflush(stdout);
}

void reset_InputLine() { clear_input_line(); }

void fullScreen(const char* word) {
    if (!view_window_ready()) return;
    // "d" only turns reporting on and leaves the window as it is.
    if (strcmp(word, "d") == 0) {
        fullscreen_report = 1;
        return;
    }
    select_view_window();
    GraphicsServices& g = graphics();
    if (!fullscreen_on) {
        const WindowGeometry at = g.window_geometry();
        fullscreen_saved_geometry[0] = at.width;
        fullscreen_saved_geometry[1] = at.height;
        fullscreen_saved_geometry[2] = at.x;
        fullscreen_saved_geometry[3] = at.y;
        g.full_screen();
    } else {
        resize_window(0, "nop", fullscreen_saved_geometry[0], fullscreen_saved_geometry[1],
                      fullscreen_saved_geometry[2], fullscreen_saved_geometry[3], 0, 4);
        if (resizeCallbackLua) resizeCallbackLua(fullscreen_saved_geometry[0], fullscreen_saved_geometry[1]);
    }
    fullscreen_on = !fullscreen_on;
    if (fullscreen_report) {
        output_it("fullscreen is ");
        output_it(fullscreen_on ? "on\n" : "off\n");
    }
}

void return_from_fullscreen() {
    if (!doing_graphics) return;
    // Each open window is asked to redraw before the view window gets its fixed size.
    for (int k = number_of_window_records - 1; k >= 0; k--) {
        if (!window_info[k].open) continue;
        graphics().set_window(window_info[k].id);
        graphics().post_redisplay();
    }
    resize_window(0, "nop", 827, 827, 5, 5, 0, 4);
}
