// lua_bounds.h — library calls whose work no argument's size bounds (a repeat count, an index range, a length a
// metatable gives) charge it to the instruction budget of a bounded interpreter before they start: the budget's
// hook counts Lua instructions only, and one C call can loop for ever without any.
#pragma once

#include <cstdint>

struct lua_State;

// the units of work a bounded interpreter may still charge (about one for each instruction), or UINT64_MAX
// for an interpreter without a budget
uint64_t lua_work_left(lua_State* L);
// charges units of work to the budget of a bounded interpreter (nothing without one); past what is left the
// budget is spent and the call fails with its error, as the hook fails the instruction past the last
void charge_lua_work(lua_State* L, uint64_t units);
// the budget's error: "… may run at most N Lua instructions", raised with every later instruction failing too
[[noreturn]] void raise_instructions_spent(lua_State* L);

// string.rep that gives "" at once when both the string and the separator are empty (the library would copy
// nothing as often as the count says); for every interpreter
void install_quick_empty_repeat(lua_State* L);
// table.concat, insert, move, remove, sort and unpack charging the elements they visit; for the bounded
// interpreter
void install_charged_table_functions(lua_State* L);
