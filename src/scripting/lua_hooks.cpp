// lua_hooks.cpp — the input hooks and the moment callbacks of scripts.
#include "scripting/lua_hooks.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/frame_hooks.h"
#include "foundation/parameters.h"
#include "foundation/script_input_hooks.h"
#include "scripting/lua.h"

// Passes input events and moments of the running program to global functions of the current Lua
// interpreter. An input event must find its switch on and currentLuaVM set; call_input_hook then
// calls a global with a fixed name and hands back the truth of its result. The relax, draw and
// resize callbacks go another way: set_callback puts an adapter in a function-pointer slot and the
// global's name in a string, and the adapter later calls that name through call_moment_callback.
// Slot and name are set and cleared together.
unsigned char luaPassiveOn = 0, luaMotionOn = 0, luaMouseOn = 0, luaKeyboardOn = 0;
void (*relaxCallbackLua)(int) = nullptr;
void (*resizeCallbackLua)(int, int) = nullptr;
std::string relaxCallbackFunction, drawCallbackFunction, resizeCallbackFunction;
// May be null, so set_mouse_handling tests it before both of its calls.
void (*install_view_passive_motion)(void (*)(int, int)) = nullptr;

namespace {
// calls the global `function` with the arguments the pusher leaves and one result; its truth, false when
// the global is no function (found is false then) or the call failed. The stack is left as it was.
template <class Push>
bool call_input_hook(const char* function, int nargs, Push push, bool& found) {
    // Cleared before the first return, so a missing interpreter reads as not found too.
    found = false;
    if (!currentLuaVM) return false;
    lua_State* L = currentLuaVM->L;
    // This height is restored on both paths below, so neither an error message nor a result piles
    // up on the interpreter's stack.
    const int top = lua_gettop(L);
    lua_getglobal(L, function);
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, top);
        return false;
    }
    found = true;
    // push must leave exactly nargs values, because lua_pcall takes that many off the top and
    // expects the function right below them.
    push(L);
    bool result = false;
    LuaCallInProgress running;
    // After an error result stays false, so the event counts as not handled.
    if (CheckLua(L, lua_pcall(L, nargs, 1, 0))) result = lua_toboolean(L, -1);
    lua_settop(L, top);
    return result;
}

// calls the named callback with integer arguments; a failing one is reported and removed
template <class Clear>
void call_moment_callback(const std::string& function, int a, int b, int nargs, Clear clear) {
    if (!currentLuaVM) return;
    lua_State* L = currentLuaVM->L;
    const int top = lua_gettop(L);
    // The name is looked up at call time, so a script may redefine the function without
    // registering it again. If the global is gone, lua_pcall fails on the nil and the callback is
    // removed.
    lua_getglobal(L, function.c_str());
    lua_pushinteger(L, a);
    if (nargs == 2) lua_pushinteger(L, b);
    LuaCallInProgress running;
    if (!CheckLua(L, lua_pcall(L, nargs, 0, 0))) {
        complain("something went wrong!");
        // clear empties the very string that function refers to, so the name is of no use after
        // this point.
        clear();
    }
    lua_settop(L, top);
}

void relaxCallback(int stage) {
    call_moment_callback(relaxCallbackFunction, stage, 0, 1, [] {
        relaxCallbackLua = nullptr;
        relaxCallbackFunction.clear();
    });
}
void drawCallback(int a, int b) {
    call_moment_callback(drawCallbackFunction, a, b, 2, [] {
        drawCallbackLua = nullptr;
        drawCallbackFunction.clear();
    });
}
void resizeCallback(int width, int height) {
    call_moment_callback(resizeCallbackFunction, width, height, 2, [] {
        resizeCallbackLua = nullptr;
        resizeCallbackFunction.clear();
    });
}

// sets one slot when the interpreter has a global function of that name, else clears it
template <class Adapter>
void set_callback(const char* name, Adapter*& slot, Adapter* adapter, std::string& function, const char* what) {
    // Without an interpreter the name cannot be checked, and the earlier callback stays.
    if (!currentLuaVM) return;
    lua_State* L = currentLuaVM->L;
    const int top = lua_gettop(L);
    lua_getglobal(L, name);
    const bool exists = lua_isfunction(L, -1);
    lua_settop(L, top);
    // A wrong name also removes the callback set before: with f registered, asking for a missing g
    // leaves the slot null and the name empty.
    if (!exists) {
        complain("!function `%s' does not exist", name);
        slot = nullptr;
        function.clear();
        return;
    }
    slot = adapter;
    function = name;
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "%s callback set to `%s'\n", what, name);
        output_it(output_buffer);
    }
}

// the view window's pointer reaches the scripts through the ground-floor hooks
bool mouse_hook(int x, int y, int button, int state) { return lua_Mouse(x, y, button, state); }
bool motion_hook(int x, int y) { return lua_MouseMotion(x, y); }
// The comma expression assigns both hooks during static initialization; the constant merely
// carries it.
const bool pointer_hooks_installed = (script_mouse_hook = mouse_hook, script_motion_hook = motion_hook, true);
}  // namespace

bool lua_Mouse(int x, int y, int button, int state) {
    if (!luaMouseOn || !currentLuaVM) return false;
    bool found = false;
    const bool handled = call_input_hook("__mouseFunc", 4, [&](lua_State* L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
        lua_pushinteger(L, button);
        lua_pushboolean(L, state != 0);
    }, found);
    if (!found) output_it("not found\n");
    return handled;
}

bool lua_MouseMotion(int x, int y) {
    // Motion needs both switches: after the action "motion" alone luaMouseOn is still 0 and
    // nothing is called.
    if (!luaMotionOn || !luaMouseOn || !currentLuaVM) return false;
    bool found = false;
    // found is not looked at here, so a missing function passes without the message lua_Mouse
    // prints.
    return call_input_hook("__mouseMotionFunc", 2, [&](lua_State* L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
    }, found);
}

void lua_MousePassiveMotion(int x, int y) {
    if (!luaPassiveOn || !currentLuaVM) return;
    bool found = false;
    call_input_hook("__mousePassiveMotionFunc", 2, [&](lua_State* L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
    }, found);
}

bool lua_Keyboard(unsigned char key, int down, int x, int y) {
    if (!luaKeyboardOn || !currentLuaVM) return false;
    bool found = false;
    const char text[2] = {static_cast<char>(key), 0};
    const bool handled = call_input_hook("__keyboardFunc", 4, [&](lua_State* L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
        // The explicit length makes even key 0 arrive as a one-byte string instead of an empty
        // one.
        lua_pushlstring(L, text, 1);
        lua_pushboolean(L, down != 0);
    }, found);
    if (!found) output_it("not found\n");
    return handled;
}

bool lua_Keyboard(const char* name, int code, int x, int y) {
    if (!luaKeyboardOn || !currentLuaVM) return false;
    bool found = false;
    const bool handled = call_input_hook("__keyboardFunc", 4, [&](lua_State* L) {
        lua_pushinteger(L, x);
        lua_pushinteger(L, y);
        lua_pushstring(L, name);
        // An ordinary key sends a boolean in this place, so a script can tell the two kinds apart
        // by the type of the fourth argument.
        lua_pushinteger(L, code);
    }, found);
    if (!found) output_it("not found\n");
    return handled;
}

void setRelaxCallback(const char* name) { set_callback(name, relaxCallbackLua, &relaxCallback, relaxCallbackFunction, "relax"); }
void setDrawCallback(const char* name) { set_callback(name, drawCallbackLua, &drawCallback, drawCallbackFunction, "draw"); }
void setResizeCallback(const char* name) {
    set_callback(name, resizeCallbackLua, &resizeCallback, resizeCallbackFunction, "resize");
}

void resetLua() {
    // The view window's passive-motion callback is not removed here; with luaPassiveOn at 0
    // lua_MousePassiveMotion returns at once.
    luaPassiveOn = luaMotionOn = luaMouseOn = luaKeyboardOn = 0;
    relaxCallbackLua = nullptr;
    drawCallbackLua = nullptr;
    resizeCallbackLua = nullptr;
    relaxCallbackFunction.clear();
    drawCallbackFunction.clear();
    resizeCallbackFunction.clear();
}

bool set_mouse_handling(const char* action) {
    // Actions add up: "mouse" followed by "motion" leaves both switches on. A null or empty action
    // clears all three.
    if (!action || !action[0]) {
        luaPassiveOn = luaMotionOn = luaMouseOn = 0;
        if (install_view_passive_motion) install_view_passive_motion(nullptr);
        output_it("all mouse handling turned off\n");
    } else if (!strcmp(action, "mouse")) {
        luaMouseOn = 1;
        output_it("handling mouse\n");
    } else if (!strcmp(action, "motion")) {
        luaMotionOn = 1;
        output_it("handling mouse motion\n");
    } else if (!strcmp(action, "passive")) {
        luaPassiveOn = 1;
        if (install_view_passive_motion) install_view_passive_motion(lua_MousePassiveMotion);
        output_it("handling mouse passive motion\n");
    } else {
        // An unknown action changes no switch, so handling that was on stays on.
        complain("!unknown action `%s'", action);
        return false;
    }
    return true;
}

bool set_keyboard_handling(const char* action) {
    if (!action || !action[0]) {
        luaKeyboardOn = 0;
        if (par_verbose >= 2) output_it("keyboard handling turned off\n");
    } else if (!strcmp(action, "keyboard")) {
        luaKeyboardOn = 1;
        if (par_verbose >= 2) output_it("handling keyboard\n");
    } else {
        complain("!unknown action `%s'", action);
        return false;
    }
    return true;
}
