// lua.h — the embedded scripting language: named interpreters, the running of Lua text and files, the
// console mode, the secure-mode guards of the user's interpreters, the environment a line from outside is
// given, and the Yrda reader built on a script.
// Script functions: scripting/lua_functions.h; output capture: lua_capture.h; hooks: lua_hooks.h.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "foundation/timer.h"

struct lua_State;

// one named interpreter; made with new, never copied
// what an interpreter of a gated line may spend: instructions and bytes, and whether it ran out
struct LuaBudget {
    size_t bytes = 0;                  // held now
    size_t byte_cap = 0;               // 0: no cap
    long long instructions = 0;        // counted in steps of the hook
    bool out_of_bytes = false;         // an allocation was refused
    bool out_of_instructions = false;  // the budget ran out (every later instruction fails too)
};
// the limits of an interpreter made for a line under the gate
constexpr long long gated_lua_instructions = 10000000;
constexpr size_t gated_lua_bytes = 16u << 20;
// how the budget's complaints name the line: its source, or "a line from outside"
const char* gated_source();

class LuaVM {
public:
    // a fresh state with the standard libraries, the script functions, the guards, the module path
    // and Nodarium-init.lua; bounded: the interpreter of a gated line instead, whose environment holds only
    // what stays inside the program (computing, the clock, print, the program's functions but those that
    // reach files or programs; anything else is refused by name), with the line's budget (an allocator
    // cap, a counting hook)
    explicit LuaVM(const std::string& name, bool bounded = false);
    LuaVM(const LuaVM&) = delete;
    LuaVM& operator=(const LuaVM&) = delete;

    // runs a chunk of text; an error is reported as "!an error: …" (complaint and standard output; for a
    // line from outside the complaint alone)
    void doString(const std::string& text);
    // runs NAME.lua found along the read path; an error is reported through CheckLua
    void doFile(const std::string& name);

    std::unique_ptr<LuaBudget> budget;  // set for a bounded interpreter; before L, which uses it
    lua_State* L;                        // the state; released by lua_close
    std::string name;                    // the name it was made under
};

// the interpreter of the `lua` command, the console mode, the hooks and the callbacks; null at start
extern LuaVM* currentLuaVM;
// the interpreters made by lua_doFile, by name; entries are never removed
extern std::unordered_map<std::string, LuaVM*> namedLuaVMs;
// set while the console mode is on: the decoder hands every line to luaRunLine
extern bool sendLineToLuaVM;
// 1: executeND and executeND_orig print the stack after each run
extern unsigned char luaStackCheck;
// the stopwatch timeND reads; restarted by `lua run`
extern Timer luaTimer;
// the file of a `lua run` in progress (empty otherwise): luaDebug and luaSource are set only in paths holding it
extern std::string runName;
// set by `lua run`; cleared once doFile has set luaSource
extern bool shouldSet_luaSource;
// the value doFile gives the global luaDebug
extern unsigned char luaDebugFlag;

// the number of Lua calls in progress (a script may run command lines that reach Lua again)
extern int lua_calls_running;
// counts one Lua call for its lifetime
struct LuaCallInProgress {
    LuaCallInProgress() { lua_calls_running++; }
    ~LuaCallInProgress() { lua_calls_running--; }
    LuaCallInProgress(const LuaCallInProgress&) = delete;
    LuaCallInProgress& operator=(const LuaCallInProgress&) = delete;
};

// runs FILE.lua in the interpreter of that name, made on first use; refused in secure mode
void lua_doFile(const std::string& file, const std::string& name);
// true for status 0; otherwise complains "!…" with the message on the stack and returns false
bool CheckLua(lua_State* L, int status);
// prints every slot of the stack from the bottom, then runs "echo -f"
void dumpLuaStack(lua_State* L);
// releases the current interpreter (the `lua` sub-command "close"); refused while Lua code runs, since
// the running code belongs to it; false then
bool close_current_lua_vm();
// the current interpreter, made under the name "VM" (with an empty arg table) when there is none
LuaVM* ensure_current_lua_vm();
// the interpreter of the lines under the gate: bounded, of their own (nothing they define reaches the
// user's interpreters), with the outside environment only, made on first use
LuaVM* gated_lua_vm();
// releases it; the gate calls this when its outermost line ends
void close_gated_lua_vm();
// the instructions the gated lines of the outermost command in progress have spent: one budget for them
// all, so that a knot file of many command lines is stopped as soon as one; 0 when that command ends
extern long long gated_lua_instructions_spent;

// one console-mode line: "lua … end" leaves the mode, anything else runs as Lua in the current
// interpreter; with no interpreter the line is dropped (the closing line still leaves the mode)
void luaRunLine(const char* text);

// reads a Yrda lattice-sequence file through "lua do load-yrda FILE"; 1 when it made a knot
int load_yrda_file(const char* name);

// the complaint of a Lua facility refused in secure mode, with the facility's name
void complain_not_secure(const char* what);
