// lua_functions.cpp — the script functions.
#include "scripting/lua_functions.h"

#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string_view>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/print_formats.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "model/component_selection.h"
#include "model/filament_harness.h"
#include "platform/child_process.h"
#include "scripting/hand_tracking.h"
#include "scripting/lua.h"
#include "scripting/lua_bounds.h"
#include "scripting/lua_capture.h"
#include "scripting/lua_hooks.h"
#include "workbench/scenery.h"

namespace {

// "!wrong number of arguments (%d) for %s command"; no results, so callers can return it at once
int wrong_count(int count, const char* function) {
    char text[160];
    snprintf(text, sizeof text, "!wrong number of arguments (%d) for %s command", count, function);
    complain(text);
    return 0;
}

// the argument as text by Lua's own conversion (a number becomes its text, there on the stack), as it
// lies on the stack: valid while the argument stays there; "" when it has none
std::string_view argument_view(lua_State* L, int index) {
    size_t length = 0;
    const char* text = lua_isstring(L, index) ? lua_tolstring(L, index, &length) : nullptr;
    return text ? std::string_view(text, length) : std::string_view();
}

// the same, copied
std::string argument_text(lua_State* L, int index) { return std::string(argument_view(L, index)); }

// runs command text line by line, without history, also while the console is in Lua mode
void run_command_text(lua_State* L, const std::string& text) {
    const bool console = sendLineToLuaVM;
    sendLineToLuaVM = false;
    if (text.find('\n') == std::string::npos) {
        run_line(text.c_str());
    } else {
        // many short lines run long without a Lua instruction between them: each asks first
        for (const std::string& piece : explode("\n", text, false)) {
            if (stop_requested()) break;
            run_line(lrtrim(piece, capture_white_space).c_str());
        }
    }
    sendLineToLuaVM = console;
    if (luaStackCheck == 1) dumpLuaStack(L);
}

// the output of a command line, collected by a capture of its own; the console mode is kept aside
std::vector<std::string> captured_lines(const std::string& command) {
    const bool console = sendLineToLuaVM;
    sendLineToLuaVM = false;
    CaptureRecord record;
    open_capture(&record);
    run_line(command.c_str());
    close_capture();
    sendLineToLuaVM = console;
    return record.lines;
}

// a table of the words under keys first, first + 1, ...
void push_words(lua_State* L, const std::vector<std::string>& words, int first) {
    lua_createtable(L, static_cast<int>(words.size()), 0);
    for (size_t k = 0; k < words.size(); k++) {
        lua_pushinteger(L, static_cast<lua_Integer>(k) + first);
        lua_pushstring(L, words[k].c_str());
        lua_settable(L, -3);
    }
}

// a table with the fields x, y and z
void push_point(lua_State* L, const double p[3]) {
    lua_createtable(L, 0, 3);
    const char* names[3] = {"x", "y", "z"};
    for (int k = 0; k < 3; k++) {
        lua_pushnumber(L, p[k]);
        lua_setfield(L, -2, names[k]);
    }
}

int executeND_orig(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, "executeND_orig");
    run_command_text(L, argument_text(L, 1));
    return 0;
}

int executeND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n < 1 || n > 1022) return wrong_count(n, "executeND");
    bool within = true;
    {
        std::vector<std::string> replacements;
        for (int k = 1; k < n; k++) {
            if (lua_isstring(L, k)) {
                replacements.push_back(argument_text(L, k));
            } else {
                snprintf(output_buffer, sizeof output_buffer, "argument #%d passed to executeND() is invalid", k);
                complain(output_buffer);
                replacements.push_back("INVALID" + std::to_string(k));
            }
        }
        // a value holding the next placeholders multiplies the text at each step: the budget bounds it
        const uint64_t left = lua_work_left(L);
        uint64_t work = left;
        std::string text = argument_text(L, n);
        within = replace_script_arguments_within(text, replacements, work);
        if (within) {
            charge_lua_work(L, left - work);
            run_command_text(L, text);
        }
    }
    // the budget's error leaves by a long jump: the texts above are gone by then
    if (!within) raise_instructions_spent(L);
    return 0;
}

// the three one-line captures: mode 0 a string, 1 words keyed from 0, 2 words keyed from 1
int capture_first_line(lua_State* L, int mode, const char* function) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, function);
    if (lua_type(L, 1) != LUA_TSTRING) {
        complain("!was expecting a string");
        return 0;
    }
    const std::string command = argument_text(L, 1);
    lua_settop(L, 0);
    const std::vector<std::string> lines = captured_lines(command);
    if (lines.empty()) return 0;
    if (mode == 0) {
        lastCapture = lrtrim(lines[0], capture_white_space);
        lua_pushstring(L, lastCapture.c_str());
    } else {
        push_words(L, capture_words(lines[0]), mode == 1 ? 0 : 1);
    }
    return 1;
}

int captureND(lua_State* L) { return capture_first_line(L, 0, "captureND"); }
int tcaptureND(lua_State* L) { return capture_first_line(L, 1, "tcaptureND"); }
int lcaptureND(lua_State* L) { return capture_first_line(L, 2, "lcaptureND"); }

int mlcaptureND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, "mlcaptureND");
    const std::string command = argument_text(L, 1);
    lua_settop(L, 0);
    const std::vector<std::string> lines = captured_lines(command);
    if (lines.empty()) return 0;
    lua_createtable(L, static_cast<int>(lines.size()), 0);
    for (size_t k = 0; k < lines.size(); k++) {
        lua_pushinteger(L, static_cast<lua_Integer>(k) + 1);
        push_words(L, capture_words(lines[k]), 1);
        lua_settable(L, -3);
    }
    return 1;
}

int echoND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, "echoND");
    bool stopped = false;
    {
        std::string text = argument_text(L, 1);
        while (!text.empty() && text.back() == '\n') text.pop_back();
        // line by line as it goes: the text may hold millions
        for (size_t from = 0; from != std::string::npos;) {
            if ((stopped = lua_loop_stop_asked())) break;
            const size_t end = text.find('\n', from);
            output_long_text(text.substr(from, end == std::string::npos ? end : end - from) + "\n");
            from = end == std::string::npos ? end : end + 1;
        }
    }
    // the stop leaves by a long jump: the texts above are gone by then
    if (stopped) stop_lua_call(L);
    return 0;
}

int paramND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, "paramND");
    const std::string name = argument_text(L, 1);
    if (name.empty()) {
        lua_pushstring(L, "missing argument");
        return 1;
    }
    lua_settop(L, 0);
    const std::vector<std::string> lines = captured_lines("param " + name);
    if (lines.empty()) {
        lua_pushstring(L, "unknown");
        return 1;
    }
    const std::vector<std::string> words = explode(" ", lrtrim(lines[0], capture_white_space), false);
    if (words.size() != 3) lua_pushstring(L, "unknown");
    else push_parameter_word(L, words[2]);
    return 1;
}

int timeND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 0) return wrong_count(n, "timeND");
    lua_pushnumber(L, luaTimer.T());
    return 1;
}

int sprintfND(lua_State* L) {
    // the two slots it reads and pops are there even when a script gives fewer
    if (lua_gettop(L) < 2) lua_settop(L, 2);
    const std::string value = argument_text(L, -1);
    const std::string format = argument_text(L, -2);
    lua_pop(L, 2);
    char text[800];
    const FormatConversion found = single_conversion(format.c_str(), "dieEfFgG");
    const char conversion = found.conversion;
    if (!conversion) {
        complain("!sprintfND needs a format with one conversion of d, i, e, f or g: `%s'", format.c_str());
        lua_pushstring(L, "");
        return 1;
    }
    // the C library writes a field of any width or precision whole before the buffer cuts it
    if (found.widest > format_widest_field) {
        snprintf(text, sizeof text, "!sprintfND takes a width and precision of at most %d: `%%s'",
                 format_widest_field);
        complain(text, format.c_str());
        lua_pushstring(L, "");
        return 1;
    }
    const double number = atof(value.c_str());
    // the format was checked to hold exactly this one conversion
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    if (conversion == 'd' || conversion == 'i') {
        // the whole part; out of the int range (or not a number) it is clamped
        const int whole = number >= 2147483647.0 ? 2147483647 : number <= -2147483648.0 ? -2147483647 - 1
                          : number == number ? static_cast<int>(number) : 0;
        snprintf(text, sizeof text, format.c_str(), whole);
    } else {
        snprintf(text, sizeof text, format.c_str(), number);
    }
#pragma GCC diagnostic pop
    lua_pushstring(L, text);
    return 1;
}

int fprintfND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 2) return wrong_count(n, "fprintfND");
    if (run_securely) {
        complain_not_secure("fprintfND");
        lua_pushnil(L);
        return 1;
    }
    const std::string name = argument_text(L, 1), text = argument_text(L, 2);
    FILE* file = nullptr;
    if (!open_file(name.c_str(), "w", &file)) return 0;
    fwrite(text.data(), 1, text.size(), file);
    close_file(file);
    return 0;
}

int sceneryND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 1) return wrong_count(n, "sceneryND");
    // scenery is not among the words a line from outside may run, and this reaches it past the command words
    if (refused_by_gate("sceneryND", "build scenery")) return 0;
    if (lua_type(L, 1) != LUA_TSTRING) {
        complain("!was expecting a string");
        return 0;
    }
    createSceneryFromString(lua_tostring(L, 1), 0);
    return 0;
}

int addComponentND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n < 1 || n > 2) return wrong_count(n, "addComponentND");
    if (!lua_istable(L, 1)) {
        complain("!was expecting a table");
        return 0;
    }
    const bool closed = n < 2 || lua_toboolean(L, 2);
    double point[3] = {0, 0, 0};
    addPointToFilament(point, 1);
    lua_pushnil(L);
    while (lua_next(L, 1)) {
        if (lua_istable(L, -1)) {
            const char* names[3] = {"x", "y", "z"};
            for (int k = 0; k < 3; k++) {
                // a field may be read through a chain of tables: each read is a step
                if (lua_loop_stop_asked()) {
                    // a stopped call adds nothing
                    pointKnot = Knot();
                    stop_lua_call(L);
                }
                lua_getfield(L, -1, names[k]);
                point[k] = lua_tonumber(L, -1);
                lua_pop(L, 1);
            }
            addPointToFilament(point, 2);
        }
        lua_pop(L, 1);
    }
    addPointToFilament(point, closed ? 12 : 4);
    return 0;
}

int getComponentND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n < 1 || n > 3) return wrong_count(n, "getComponentND");
    const int c = static_cast<int>(lua_tointeger(L, 1));
    const int first = n >= 2 ? static_cast<int>(lua_tointeger(L, 2)) : 1;
    const int last = n >= 3 ? static_cast<int>(lua_tointeger(L, 3)) : -1;
    if (!getComponent(c, first, last)) return 0;
    lua_settop(L, 0);
    lua_newtable(L);
    double point[3];
    for (lua_Integer k = 1; getComponent(point); k++) {
        lua_loop_step(L);
        lua_pushinteger(L, k);
        push_point(L, point);
        lua_settable(L, -3);
    }
    return 1;
}

int chooseND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n < 1 || n > 3) {
        complain("!expecting 1, 2 or 3 arguments");
        return 0;
    }
    bool chosen = false;
    {
        // the texts are read where they lie on the stack: a long one, copied and split into pieces, would
        // be many times its size outside the interpreter's memory cap
        const std::string_view items = argument_view(L, 1);
        const std::string_view weights = n >= 2 ? argument_view(L, 2) : std::string_view();
        std::string_view separator = n >= 3 ? argument_view(L, 3) : std::string_view();
        if (separator.empty()) separator = items.find(',') != std::string_view::npos ? "," : " ";
        // its texts may be long: it asks for a stop as it reads them
        std::string choice;
        chosen = thingWithProbabilities(items, weights, separator, [] { return lua_loop_stop_asked(); }, choice);
        if (chosen) lua_pushstring(L, choice.c_str());
    }
    // the stop leaves by a long jump: the texts above are gone by then
    if (!chosen) stop_lua_call(L);
    return 1;
}

int mouseND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n > 1) return wrong_count(n, "mouseND");
    // the switches hand later pointer and key events to the user's interpreter
    if (refused_by_gate("mouseND", "define Lua hooks")) return 0;
    set_mouse_handling(n == 1 ? argument_text(L, 1).c_str() : "");
    return 0;
}

int dirND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n > 1) return wrong_count(n, "dirND");
    if (run_securely) {
        complain_not_secure("dirND");
        lua_pushnil(L);
        return 1;
    }
    const std::string pattern = n == 1 ? argument_text(L, 1) : std::string();
    std::regex expression;
    bool ok = true;
    if (n == 1) {
        const std::string text = wildcard_regex(pattern);
        if (par_verbose >= 2) output_long_text("regex is >>" + text + "<<\n");
        try {
            expression = std::regex(text, std::regex::ECMAScript);
        } catch (const std::regex_error&) {
            complain("!bad file pattern `%s'", pattern.c_str());
            ok = false;
        }
    }
    lua_settop(L, 0);
    lua_newtable(L);
    if (!ok) return 1;
    lua_Integer k = 1;
    for (const std::string& name : filesInDir(".")) {
        if (n == 1 && !std::regex_match(name, expression)) continue;
        lua_pushinteger(L, k++);
        lua_pushstring(L, name.c_str());
        lua_settable(L, -3);
    }
    return 1;
}

int keyboardND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n > 1) return wrong_count(n, "keyboardND");
    // the switches hand later pointer and key events to the user's interpreter
    if (refused_by_gate("keyboardND", "define Lua hooks")) return 0;
    set_keyboard_handling(n == 1 ? argument_text(L, 1).c_str() : "");
    return 0;
}

int fingerTipsND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n != 0) return wrong_count(n, "fingerTipsND");
    lua_newtable(L);
    double point[3] = {0, 0, 0};
    const int count = fingertip(0, point);
    for (int k = 1; k <= count; k++) {
        fingertip(1, point);
        lua_pushinteger(L, k);
        push_point(L, point);
        lua_settable(L, -3);
    }
    return 1;
}

// spawnND(program, argument, ...): runs an outside program with these words as its argument vector,
// never through a shell; its exit status, or nil when it could not be run (or in secure mode)
int spawnND(lua_State* L) {
    const int n = lua_gettop(L);
    if (n < 1) return wrong_count(n, "spawnND");
    if (run_securely) {
        complain_not_secure("spawnND");
        lua_pushnil(L);
        return 1;
    }
    std::vector<std::string> arguments;
    for (int k = 1; k <= n; k++) arguments.push_back(argument_text(L, k));
    const int status = run_program_quietly(arguments);
    lua_settop(L, 0);
    if (status < 0) lua_pushnil(L);
    else lua_pushinteger(L, status);
    return 1;
}

const lua_CFunction script_functions[20] = {
    executeND_orig, executeND, captureND, tcaptureND, lcaptureND, mlcaptureND, echoND,
    paramND,        timeND,    sprintfND, fprintfND,  sceneryND,  addComponentND, getComponentND,
    chooseND,       mouseND,   dirND,     keyboardND, fingerTipsND, spawnND,
};

}  // namespace

const char* const script_function_names[20] = {
    "executeND_orig", "executeND", "captureND", "tcaptureND", "lcaptureND", "mlcaptureND", "echoND",
    "paramND",        "timeND",    "sprintfND", "fprintfND",  "sceneryND",  "addComponentND", "getComponentND",
    "chooseND",       "mouseND",   "dirND",     "keyboardND", "fingerTipsND", "spawnND",
};

void register_script_functions(lua_State* L) {
    for (int k = 0; k < 20; k++) {
        lua_pushcclosure(L, script_functions[k], 0);
        lua_setglobal(L, script_function_names[k]);
    }
}

std::string replace_script_arguments(std::string text, const std::vector<std::string>& replacements) {
    uint64_t work = UINT64_MAX;
    replace_script_arguments_within(text, replacements, work);
    return text;
}

bool replace_script_arguments_within(std::string& text, const std::vector<std::string>& replacements,
                                     uint64_t& work) {
    for (size_t k = replacements.size(); k >= 1; k--) {
        const std::string search = "ARG" + std::to_string(k);
        const std::string& value = replacements[k - 1];
        // the size of the result is known before it is built: the text is read and written once each
        size_t count = 0;
        for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, at + search.size()))
            count++;
        const uint64_t result = text.size() - count * search.size() + static_cast<uint64_t>(count) * value.size();
        const uint64_t cost = text.size() + result;
        if (cost > work) return false;
        work -= cost;
        if (count == 0) continue;
        std::string replaced;
        replaced.reserve(static_cast<size_t>(result));
        size_t from = 0;
        for (size_t at = text.find(search); at != std::string::npos; at = text.find(search, from)) {
            replaced.append(text, from, at - from).append(value);
            from = at + search.size();
        }
        replaced.append(text, from, std::string::npos);
        text.swap(replaced);
    }
    return true;
}

void push_parameter_word(lua_State* L, const std::string& word) {
    if (word == "on" || word == "true") lua_pushboolean(L, 1);
    else if (word == "off" || word == "false") lua_pushboolean(L, 0);
    else if (word.find('.') != std::string::npos) lua_pushnumber(L, atof(word.c_str()));
    else lua_pushinteger(L, atoi(word.c_str()));
}

std::string wildcard_regex(const std::string& pattern) {
    // the metacharacters the wildcard table leaves would make an ill-formed or unintended expression
    std::string text;
    for (const char c : pattern) {
        if (strchr("\\^$+()[]{}|/", c)) text += '\\';
        text += c;
    }
    const char* const klass = "[A-Za-z0-9_\\-\\ \\.]";
    findAndReplaceAll(text, ".", "\\.");
    findAndReplaceAll(text, "*", std::string(klass) + "*");
    findAndReplaceAll(text, "?????", std::string(klass) + "{5}");
    findAndReplaceAll(text, "????", std::string(klass) + "{4}");
    findAndReplaceAll(text, "???", std::string(klass) + "{3}");
    findAndReplaceAll(text, "??", std::string(klass) + "{2}");
    findAndReplaceAll(text, "?", klass);
    return text;
}

