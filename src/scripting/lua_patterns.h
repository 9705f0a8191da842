// lua_patterns.h — string.find, string.match, string.gmatch and string.gsub on a matcher of our own that
// behaves as the library's and counts its steps, so that a pattern that backtracks for ever stops when
// stop_requested() says so (the instruction hook cannot reach inside a C function).
#pragma once

struct lua_State;

// the error a stopped Lua call ends with; the runners of Lua text stay quiet about it while the stop holds
extern const char lua_stop_message[];
// raises lua_stop_message as a Lua error (does not return)
int raise_lua_stop(lua_State* L);
// true when the error value on top of the stack is lua_stop_message and stop_requested() holds
bool is_lua_stop(lua_State* L);
// matcher steps between two asks of stop_requested()
constexpr long pattern_steps_between_checks = 1 << 16;

// replaces the four pattern functions of the state's string table (and so of the strings' metatable)
void install_counting_patterns(lua_State* L);
