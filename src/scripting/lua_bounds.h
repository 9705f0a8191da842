// lua_bounds.h — library calls whose work no argument's size bounds (a repeat count, an index range, a length a
// metatable gives) charge it to the instruction budget of a bounded interpreter before they start, as a quick
// refusal: the budget's hook counts Lua instructions only, and one C call can loop for ever without any. What
// bounds them in time is the asking for a stop that every loop of ours over what a script hands it does.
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

// A loop of the program's own C code over what a script hands it (a table's elements, a string's pieces)
// runs where the instruction hook cannot reach, and one step may cost far more than an instruction (an element
// read through a chain of __index tables). So every such loop asks for a stop as it goes: each step counts
// down one counter that all these loops share, so that many short calls add up, and every
// lua_steps_between_checks steps the counter asks stop_requested() (the running budget's clock and the
// interrupt). What one step costs at most: one element read or write through an __index or __newindex
// chain, which Lua cuts at 2000 tables, ending at most in one metamethod call, which is Lua code the hook
// counts or a C function of the environment, itself bounded by its arguments or asking as it goes (work
// that grows with a text's length, as a comparison of two long strings, counts a step for every 4 KiB). So
// between two asks lie at most a few million table look-ups: some tens of milliseconds.
constexpr int lua_steps_between_checks = 1024;

// What bounds one Lua instruction of a bounded interpreter: the bytes it may touch, which the memory cap
// (gated_lua_bytes) bounds. A comparison of two strings (<, <=, and == of two of one length) reads both,
// at most 16 MiB together; where they hold zero bytes the library compares piece by piece between them,
// some 10 ns a byte in a sanitized build on a busy machine: up to about 100 ms for the longest. A
// concatenation of many operands writes one result within the cap; a call or a return copies at most the
// stack, itself within the cap; a library function called on a long string (a case change, a numeric
// string read as a number) or a full collection of the capped heap reads or writes within the cap too, at
// a few ns a byte. So every instruction ends within about 100 ms, and comparing, the worst, takes two
// instructions at least (the test and its jump): the budget's hook asks the clock every outside_hook_step
// instructions, so that at most eight such comparisons, under a second, lie between two asks (every 1000,
// it was up to a minute). Tight loops run a fifth to a third slower than with an ask every 1000
// (bench/lua_hooks.cpp): the hook's count makes Lua trace every instruction anyway, and each ask is one
// reading of the clock; and a line from outside runs at most gated_lua_instructions.
constexpr int outside_hook_step = 16;
namespace lua_bounds_detail {
extern int countdown;
bool ask_for_a_stop();
}  // namespace lua_bounds_detail
// one step of such a loop (or as many as one piece of work is worth): true when the loop must end and its
// call fail with stop_lua_call (from then on every step says so while the stop holds); for loops that own
// what a long jump would not release
inline bool lua_loop_stop_asked(int steps = 1) {
    return (lua_bounds_detail::countdown -= steps) <= 0 && lua_bounds_detail::ask_for_a_stop();
}
// fails the call with the stop; every later instruction of the interpreter fails too while the stop
// holds, so that no pcall swallows it (the complaint, or "interrupting mildly...", has been made)
[[noreturn]] void stop_lua_call(lua_State* L);
// both at once, for loops that own nothing a long jump would skip
inline void lua_loop_step(lua_State* L, int steps = 1) {
    if (lua_loop_stop_asked(steps)) stop_lua_call(L);
}

// string.rep that gives "" at once when both the string and the separator are empty (the library would copy
// nothing as often as the count says); for every interpreter
void install_quick_empty_repeat(lua_State* L);
// table.concat, insert, move, remove, sort and unpack charging the elements they visit, and asking for a
// stop between element reads; for the bounded interpreter
void install_charged_table_functions(lua_State* L);
