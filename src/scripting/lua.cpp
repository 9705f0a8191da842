// lua.cpp — the interpreters, the running of Lua text and files, the console mode and the guards.
#include "scripting/lua.h"

#include <lua.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

#include "files/loading.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/version.h"
#include "model/arrays.h"
#include "scripting/lua_bounds.h"
#include "scripting/lua_capture.h"
#include "scripting/lua_functions.h"
#include "scripting/lua_patterns.h"
#include "scripting/lua_programs.h"

LuaVM* currentLuaVM = nullptr;
std::unordered_map<std::string, LuaVM*> namedLuaVMs;
bool sendLineToLuaVM = false;
unsigned char luaStackCheck = 0;
Timer luaTimer;
std::string runName;
bool shouldSet_luaSource = false;
unsigned char luaDebugFlag = 0;
int lua_calls_running = 0;

namespace {
// at the end of the program every interpreter is released, unless the end came from inside a script
struct ReleaseInterpretersAtExit {
    ~ReleaseInterpretersAtExit() {
        if (lua_calls_running > 0) return;
        for (auto& [name, vm] : namedLuaVMs) {
            lua_close(vm->L);
            delete vm;
        }
        namedLuaVMs.clear();
        if (currentLuaVM) {
            lua_close(currentLuaVM->L);
            delete currentLuaVM;
            currentLuaVM = nullptr;
        }
    }
};
// defined after the map, so it is destroyed before it
ReleaseInterpretersAtExit release_interpreters_at_exit;
}  // namespace

void complain_not_secure(const char* what) { complain("!secure mode: `%s' is not allowed", what); }

const char* gated_source() { return gated_line_source ? gated_line_source : "a line from outside"; }

namespace {

// how a guard decides: always refused while secure, refused only for a file name (io.input, io.output),
// or a searcher of require (the first file searcher complains, the others are quiet)
enum Guard { guard_always = 0, guard_named = 1, guard_searcher = 2, guard_quiet_searcher = 3 };

// the closure standing in for a library function: upvalues are the original, its name and the guard kind
int guarded_call(lua_State* L) {
    const int kind = static_cast<int>(lua_tointeger(L, lua_upvalueindex(3)));
    const bool applies = kind != guard_named || lua_type(L, 1) == LUA_TSTRING;
    if (run_securely && applies) {
        if (kind != guard_quiet_searcher) complain_not_secure(lua_tostring(L, lua_upvalueindex(2)));
        lua_pushnil(L);
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// replaces field of the table on the top of the stack by a guard (nothing when the field is no function)
void guard_field(lua_State* L, const char* field, const char* name, Guard kind) {
    lua_getfield(L, -1, field);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_pushstring(L, name);
    lua_pushinteger(L, kind);
    lua_pushcclosure(L, guarded_call, 3);
    lua_setfield(L, -2, field);
}

// the same for entry k of the table on the top of the stack
void guard_entry(lua_State* L, int k, const char* name, Guard kind) {
    lua_rawgeti(L, -1, k);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_pushstring(L, name);
    lua_pushinteger(L, kind);
    lua_pushcclosure(L, guarded_call, 3);
    lua_rawseti(L, -2, k);
}

// a loader with its mode argument (at index upvalue 2) forced to text: Lua does not check binary chunks,
// and a crafted one takes the interpreter (and the program) down
int text_only_load(lua_State* L) {
    const int mode = static_cast<int>(lua_tointeger(L, lua_upvalueindex(2)));
    if (lua_gettop(L) < mode) lua_settop(L, mode);
    lua_pushliteral(L, "t");
    lua_replace(L, mode);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// dofile, reading text only
int text_only_dofile(lua_State* L) {
    const char* file = luaL_optstring(L, 1, nullptr);
    lua_settop(L, 1);
    if (luaL_loadfilex(L, file, "t") != LUA_OK) return lua_error(L);
    lua_call(L, 0, LUA_MULTRET);
    return lua_gettop(L) - 1;
}

// require's searcher of Lua files, reading text only; upvalues: the package table and its searchpath
int text_only_searcher(lua_State* L) {
    const char* name = luaL_checkstring(L, 1);
    lua_getfield(L, lua_upvalueindex(1), "path");
    if (!lua_isstring(L, -1)) return luaL_error(L, "'package.path' must be a string");
    lua_pushvalue(L, lua_upvalueindex(2));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, -3);
    lua_call(L, 2, 2);
    if (lua_isnil(L, -2)) return 1;  // the list of files tried
    lua_pop(L, 1);
    const char* file = lua_tostring(L, -1);
    if (luaL_loadfilex(L, file, "t") != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, file, lua_tostring(L, -1));
    lua_pushstring(L, file);
    return 2;
}

void make_loader_text_only(lua_State* L, const char* field, int mode) {
    lua_getfield(L, -1, field);
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    lua_pushinteger(L, mode);
    lua_pushcclosure(L, text_only_load, 2);
    lua_setfield(L, -2, field);
}

// every way of loading a chunk reads text only
void install_text_only_loading(lua_State* L) {
    lua_pushglobaltable(L);
    make_loader_text_only(L, "load", 3);
    make_loader_text_only(L, "loadfile", 2);
    lua_pushcfunction(L, text_only_dofile);
    lua_setfield(L, -2, "dofile");
    lua_pop(L, 1);
    lua_getglobal(L, "package");
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "searchers");
        lua_getfield(L, -2, "searchpath");
        if (lua_istable(L, -2) && lua_isfunction(L, -1)) {
            lua_pushvalue(L, -3);
            lua_insert(L, -2);
            lua_pushcclosure(L, text_only_searcher, 2);
            lua_rawseti(L, -2, 2);
        } else {
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// in secure mode a script may neither start programs, touch files nor end the program
void install_secure_guards(lua_State* L) {
    lua_getglobal(L, "os");
    guard_field(L, "execute", "os.execute", guard_always);
    guard_field(L, "exit", "os.exit", guard_always);
    guard_field(L, "remove", "os.remove", guard_always);
    guard_field(L, "rename", "os.rename", guard_always);
    guard_field(L, "tmpname", "os.tmpname", guard_always);
    guard_field(L, "getenv", "os.getenv", guard_always);
    lua_pop(L, 1);
    lua_getglobal(L, "io");
    guard_field(L, "popen", "io.popen", guard_always);
    guard_field(L, "open", "io.open", guard_always);
    guard_field(L, "lines", "io.lines", guard_always);
    guard_field(L, "tmpfile", "io.tmpfile", guard_always);
    guard_field(L, "input", "io.input", guard_named);
    guard_field(L, "output", "io.output", guard_named);
    lua_pop(L, 1);
    lua_pushglobaltable(L);
    guard_field(L, "dofile", "dofile", guard_always);
    guard_field(L, "loadfile", "loadfile", guard_always);
    lua_pop(L, 1);
    // the originals live in the guards' upvalues: the debug functions that reach upvalues and the
    // registry would hand them back
    lua_getglobal(L, "debug");
    if (lua_istable(L, -1)) {
        guard_field(L, "getupvalue", "debug.getupvalue", guard_always);
        guard_field(L, "setupvalue", "debug.setupvalue", guard_always);
        guard_field(L, "upvaluejoin", "debug.upvaluejoin", guard_always);
        guard_field(L, "getregistry", "debug.getregistry", guard_always);
        // the budget of a gated line's interpreter is a hook
        guard_field(L, "sethook", "debug.sethook", guard_always);
    }
    lua_pop(L, 1);
    lua_getglobal(L, "package");
    guard_field(L, "loadlib", "package.loadlib", guard_always);
    lua_getfield(L, -1, "searchers");
    // entry 1 serves package.preload; the others read files
    if (lua_istable(L, -1)) {
        guard_entry(L, 2, "require", guard_searcher);
        guard_entry(L, 3, "require", guard_quiet_searcher);
        guard_entry(L, 4, "require", guard_quiet_searcher);
    }
    lua_pop(L, 2);
}

// sets a global to a text without going through Lua source, so no quote in it can end the literal
void set_global_text(lua_State* L, const char* name, const std::string& text) {
    lua_pushstring(L, text.c_str());
    lua_setglobal(L, name);
}

// the allocator of a bounded interpreter: growth past the cap is refused, which Lua reports as an error
void* bounded_allocate(void* ud, void* block, size_t old_size, size_t new_size) {
    LuaBudget& budget = *static_cast<LuaBudget*>(ud);
    if (!block) old_size = 0;  // then it tells the kind of object, not a size
    if (new_size == 0) {
        free(block);
        budget.bytes -= old_size;
        return nullptr;
    }
    if (new_size > old_size && budget.bytes - old_size + new_size > budget.byte_cap) {
        budget.out_of_bytes = true;
        return nullptr;
    }
    void* moved = realloc(block, new_size);
    if (!moved) return nullptr;
    budget.bytes = budget.bytes - old_size + new_size;
    return moved;
}

// the user's interpreters hear a stop every this many instructions (a bounded one: outside_hook_step)
constexpr int hook_step = 1000;

// the instruction budget, counted and the clock asked every outside_hook_step instructions: once it is
// spent, every further instruction fails again, so that no pcall in the script can swallow the stop
void count_instructions(lua_State* L, lua_Debug*) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    LuaBudget& budget = *static_cast<LuaBudget*>(ud);
    if (stop_requested()) {
        lua_sethook(L, count_instructions, LUA_MASKCOUNT, 1);
        raise_lua_stop(L);
    }
    budget.instructions += outside_hook_step;
    if (!budget.out_of_instructions && budget.instructions < gated_lua_instructions) return;
    raise_instructions_spent(L);
}

// the hook of every other interpreter: Lua stops when a stop is asked (a mild interrupt), and fails at
// every instruction while the stop holds, so that no pcall can swallow it; then counts in steps again
void stop_when_asked(lua_State* L, lua_Debug*) {
    if (!stop_requested()) {
        if (lua_gethookcount(L) != hook_step) lua_sethook(L, stop_when_asked, LUA_MASKCOUNT, hook_step);
        return;
    }
    lua_sethook(L, stop_when_asked, LUA_MASKCOUNT, 1);
    raise_lua_stop(L);
}

// xpcall whose message handler runs after the unwinding: Lua runs a handler called from inside the
// budget's hook with hooks off, where a handler that never ends would never be stopped
int bounded_xpcall(lua_State* L) {
    const int n = lua_gettop(L);
    luaL_checktype(L, 2, LUA_TFUNCTION);
    lua_pushvalue(L, 1);
    for (int k = 3; k <= n; k++) lua_pushvalue(L, k);
    if (lua_pcall(L, n - 2, LUA_MULTRET, 0) == LUA_OK) {
        lua_pushboolean(L, 1);
        lua_insert(L, n + 1);
        return lua_gettop(L) - n;
    }
    lua_pushvalue(L, 2);
    lua_insert(L, -2);
    lua_call(L, 1, 1);
    lua_pushboolean(L, 0);
    lua_insert(L, -2);
    return 2;
}

// setmetatable without finalizers: Lua runs __gc with hooks off (and again when the state is closed)
int bounded_setmetatable(lua_State* L) {
    if (lua_istable(L, 2)) {
        lua_pushliteral(L, "__gc");
        if (lua_rawget(L, 2) != LUA_TNIL) return luaL_error(L, "%s may not set finalizers", gated_source());
        lua_pop(L, 1);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// The interpreter of a line from outside starts from an empty environment and is given only what cannot
// reach past the program: computing, its own functions, the console and the clock. Reaching for anything
// else names it in a refusal.

// what the refusal raises: the runners of Lua text stay quiet about it, its complaint has been made
char outside_refusal_mark = 0;

[[noreturn]] void refuse_outside(lua_State* L, const char* what, const char* doing) {
    if (!refused_by_gate(what, doing)) {
        char text[300];
        snprintf(text, sizeof text, "!%s refused: %s may not %s", what, gated_source(), doing);
        complain(text);
    }
    lua_pushlightuserdata(L, &outside_refusal_mark);
    lua_error(L);
    abort();  // lua_error does not return
}

bool is_outside_refusal(lua_State* L) {
    return lua_type(L, -1) == LUA_TLIGHTUSERDATA && lua_touserdata(L, -1) == &outside_refusal_mark;
}

// the base functions and libraries a line from outside gets as they are
constexpr const char* outside_base_names[] = {
    "assert", "error",  "ipairs", "next",     "pairs",  "pcall",     "print",
    "rawequal", "rawget", "rawlen",     "rawset", "select",   "tonumber", "tostring", "type",
    "load",   "_VERSION", "string",     "table",  "math",     "utf8",   "coroutine",
};
// of os, the clock and the calendar
constexpr const char* outside_os_names[] = {"clock", "time", "date", "difftime"};
// the program's functions that reach files or start programs stay out
constexpr const char* outside_withheld_functions[] = {"fprintfND", "dirND", "spawnND"};
// what a script may reach for that a line from outside is not given (besides those functions): refused
// by name
constexpr const char* outside_withheld_names[] = {"io", "debug", "package", "require", "dofile", "loadfile", "warn"};

// __index of the environment: a withheld name is refused, any other missing one is nil
int outside_global_index(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const char* key = lua_tostring(L, 2);
    for (const auto& names : {std::span<const char* const>(outside_withheld_names),
                              std::span<const char* const>(outside_withheld_functions)})
        for (const char* name : names)
            if (strcmp(key, name) == 0) refuse_outside(L, name, "reach outside the program");
    return 0;
}

// __index of the outside os table: every other os function is refused by name
int outside_os_index(lua_State* L) {
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    char what[80];
    snprintf(what, sizeof what, "os.%s", lua_tostring(L, 2));
    refuse_outside(L, what, "reach outside the program");
}

// collectgarbage with the options that only look or collect; upvalue 1 the library's own
int outside_collectgarbage(lua_State* L) {
    const char* option = luaL_optstring(L, 1, "collect");
    bool allowed = false;
    for (const char* looks : {"collect", "count", "step", "isrunning"})
        if (strcmp(option, looks) == 0) allowed = true;
    if (!allowed) {
        char what[80];
        snprintf(what, sizeof what, "collectgarbage '%s'", option);
        refuse_outside(L, what, "change the collector");
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// getmetatable, but not of a string: the strings' metatable is shared by every string of the state;
// upvalue 1 the library's own
int outside_getmetatable(lua_State* L) {
    if (lua_type(L, 1) == LUA_TSTRING) refuse_outside(L, "the strings' metatable", "change how strings behave");
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// gives the table at the top of the stack a metatable with this __index, which a script can neither read
// nor replace
void lock_with_index(lua_State* L, lua_CFunction index) {
    lua_newtable(L);
    lua_pushcfunction(L, index);
    lua_setfield(L, -2, "__index");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, -2);
}

// builds the environment of a line from outside from the state's opened libraries and makes it the
// state's global table, so that every chunk, and every `load` without an environment of its own, sees it
void install_outside_environment(lua_State* L) {
    lua_pushglobaltable(L);
    const int opened = lua_gettop(L);
    lua_newtable(L);
    const int env = lua_gettop(L);
    for (const char* name : outside_base_names) {
        lua_getfield(L, opened, name);
        lua_setfield(L, env, name);
    }
    for (const char* name : script_function_names) {
        bool withheld = false;
        for (const char* w : outside_withheld_functions) withheld = withheld || strcmp(w, name) == 0;
        if (withheld) continue;
        lua_getfield(L, opened, name);
        lua_setfield(L, env, name);
    }
    lua_newtable(L);
    lua_getfield(L, opened, "os");
    for (const char* name : outside_os_names) {
        lua_getfield(L, -1, name);
        lua_setfield(L, -3, name);
    }
    lua_pop(L, 1);
    lock_with_index(L, outside_os_index);
    lua_setfield(L, env, "os");
    lua_getfield(L, opened, "collectgarbage");
    lua_pushcclosure(L, outside_collectgarbage, 1);
    lua_setfield(L, env, "collectgarbage");
    // all its code runs where the budget counts: no message handler inside the hook, no finalizers
    lua_pushcfunction(L, bounded_xpcall);
    lua_setfield(L, env, "xpcall");
    lua_getfield(L, opened, "getmetatable");
    lua_pushcclosure(L, outside_getmetatable, 1);
    lua_setfield(L, env, "getmetatable");
    lua_getfield(L, opened, "setmetatable");
    lua_pushcclosure(L, bounded_setmetatable, 1);
    lua_setfield(L, env, "setmetatable");
    lua_pushvalue(L, env);
    lua_setfield(L, env, "_G");
    lua_pushvalue(L, env);
    lock_with_index(L, outside_global_index);
    lua_pop(L, 1);
    // the strings' metatable (whose __index is the string library) is neither handed out nor changed
    lua_pushliteral(L, "");
    if (lua_getmetatable(L, -1)) {
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "__metatable");
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    lua_pushvalue(L, env);
    lua_rawseti(L, LUA_REGISTRYINDEX, LUA_RIDX_GLOBALS);
    lua_settop(L, opened - 1);
}

// the libraries a line from outside draws its environment from; io, debug and package are never opened
void open_outside_libraries(lua_State* L) {
    const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},          {LUA_STRLIBNAME, luaopen_string},
                                  {LUA_TABLIBNAME, luaopen_table},    {LUA_MATHLIBNAME, luaopen_math},
                                  {LUA_UTF8LIBNAME, luaopen_utf8},    {LUA_COLIBNAME, luaopen_coroutine},
                                  {LUA_OSLIBNAME, luaopen_os}};
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
}

lua_State* new_state(LuaBudget* budget) {
    if (!budget) return luaL_newstate();
    budget->byte_cap = gated_lua_bytes;
    return lua_newstate(bounded_allocate, budget);
}

LuaVM* gated_vm = nullptr;

}  // namespace

LuaVM::LuaVM(const std::string& vm_name, bool bounded)
    : budget(bounded ? std::make_unique<LuaBudget>() : nullptr), L(new_state(budget.get())), name(vm_name) {
    if (budget) {
        // a line from outside: only what its environment is given, and the budget counts its code from here
        open_outside_libraries(L);
        install_counting_patterns(L);
        install_quick_empty_repeat(L);
        install_charged_table_functions(L);
        register_script_functions(L);
        install_text_only_loading(L);
        install_outside_environment(L);
        lua_sethook(L, count_instructions, LUA_MASKCOUNT, outside_hook_step);
    } else {
        luaL_openlibs(L);
        install_program_functions(L);
        install_counting_patterns(L);
        install_quick_empty_repeat(L);
        register_script_functions(L);
        install_text_only_loading(L);
        install_secure_guards(L);
        const std::string resource = nodarium_resource_directory ? nodarium_resource_directory : "";
        lua_getglobal(L, "package");
        lua_pushstring(L, ("./?.lua;" + resource + "/Lua/?.lua").c_str());
        lua_setfield(L, -2, "path");
        lua_pop(L, 1);
        set_global_text(L, "ndhome_path", nodarium_home ? nodarium_home : "");
        doFile("Nodarium-init.lua");
        lua_sethook(L, stop_when_asked, LUA_MASKCOUNT, hook_step);
    }
    if (par_verbose >= 2) {
        snprintf(output_buffer, sizeof output_buffer, "created Lua VM `%s'\n", name.c_str());
        output_it(output_buffer);
    }
}

void LuaVM::doString(const std::string& text) {
    if (!L) {
        complain("!no Lua VM");
        return;
    }
    LuaCallInProgress running;
    int status = luaL_loadbufferx(L, text.c_str(), text.size(), text.c_str(), "t");
    if (status == LUA_OK) status = lua_pcall(L, 0, 0, 0);
    if (status == LUA_OK) return;
    // a stop was told already (the mild interrupt's notice, or the budget's complaint), or a refusal
    if (is_lua_stop(L) || is_outside_refusal(L)) {
        lua_pop(L, 1);
        return;
    }
    const char* message = lua_tostring(L, -1);
    char cap[160];
    if (budget && budget->out_of_bytes && !budget->out_of_instructions &&
        (status == LUA_ERRMEM || (message && strcmp(message, "not enough memory") == 0))) {
        snprintf(cap, sizeof cap, "%s may use at most %d MiB of Lua memory", gated_source(),
                 static_cast<int>(gated_lua_bytes >> 20));
        message = cap;
    }
    // the error of a line from outside is told once, as its refusals are
    snprintf(comment, sizeof comment, "!an error: %s%s", message ? message : "(no message)", budget ? "" : "\n");
    complain(comment);
    if (!budget) {
        fputs(comment, stdout);
        fflush(stdout);
    }
    lua_pop(L, 1);
}

void LuaVM::doFile(const std::string& file) {
    if (!L) {
        complain("!no Lua VM");
        return;
    }
    std::string name_lua = file;
    appendExtension(".lua", name_lua);
    FILE* stream = nullptr;
    write_found_file_into_comment = 1;
    if (!open_file(name_lua.c_str(), "r", &stream)) return;
    fclose(stream);
    const std::string path = comment;
    if (runName.empty() || path.find(runName) != std::string::npos) {
        doString(luaDebugFlag ? "luaDebug = true" : "luaDebug = false");
        if (shouldSet_luaSource) {
            set_global_text(L, "luaSource", path);
            shouldSet_luaSource = false;
        }
    }
    LuaCallInProgress running;
    int status = luaL_loadfilex(L, path.c_str(), "t");
    if (status == LUA_OK) status = lua_pcall(L, 0, LUA_MULTRET, 0);
    CheckLua(L, status);
}

void lua_doFile(const std::string& file, const std::string& name) {
    if (run_securely) {
        complain_not_secure("lua_doFile");
        return;
    }
    LuaVM*& vm = namedLuaVMs[name];
    if (!vm) vm = new LuaVM(name);
    vm->doFile(file);
}

bool CheckLua(lua_State* L, int status) {
    if (!L) return false;
    if (status == LUA_OK) return true;
    if (is_lua_stop(L) || is_outside_refusal(L)) {
        lua_pop(L, 1);
        return false;
    }
    const char* message = lua_tostring(L, -1);
    complain("!%s", message ? message : "(no message)");
    lua_pop(L, 1);
    return false;
}

void dumpLuaStack(lua_State* L) {
    const int top = lua_gettop(L);
    snprintf(output_buffer, sizeof output_buffer, "stack (%d entr%s):\n", top, top == 1 ? "y" : "ies");
    output_it(output_buffer);
    for (int k = 1; k <= top; k++) {
        std::string line = std::to_string(k) + ": ";
        switch (lua_type(L, k)) {
        case LUA_TBOOLEAN: line += lua_toboolean(L, k) ? "true" : "false"; break;
        case LUA_TNUMBER: {
            char number[40];
            snprintf(number, sizeof number, "%g", lua_tonumber(L, k));
            line += number;
            break;
        }
        case LUA_TSTRING: line += "`" + std::string(lua_tostring(L, k)) + "'"; break;
        default: line += lua_typename(L, lua_type(L, k)); break;
        }
        output_long_text(line + "\n");
    }
    run_line("echo -f");
}

bool close_current_lua_vm() {
    if (!currentLuaVM) return true;
    if (lua_calls_running > 0) {
        complain("!the Lua VM is running a script and cannot be closed now");
        return false;
    }
    if (par_verbose >= 2) {
        printf("closing %s\n", currentLuaVM->name.c_str());
        fflush(stdout);
    }
    lua_close(currentLuaVM->L);
    delete currentLuaVM;
    currentLuaVM = nullptr;
    return true;
}

LuaVM* ensure_current_lua_vm() {
    if (!currentLuaVM) {
        currentLuaVM = new LuaVM("VM");
        currentLuaVM->doString("arg = {}");
    }
    return currentLuaVM;
}

long long gated_lua_instructions_spent = 0;

LuaVM* gated_lua_vm() {
    if (!gated_vm) {
        gated_vm = new LuaVM("gated", true);
        gated_vm->budget->instructions = gated_lua_instructions_spent;
    }
    return gated_vm;
}

void close_gated_lua_vm() {
    if (!gated_vm) return;
    gated_lua_instructions_spent = gated_vm->budget->instructions;
    lua_close(gated_vm->L);
    delete gated_vm;
    gated_vm = nullptr;
}

void luaRunLine(const char* text) {
    const std::vector<std::string> words = explode(" ", lrtrim(text, capture_white_space), false);
    if (words.size() >= 2 && words.front() == "lua" && words.back() == "end") {
        sendLineToLuaVM = false;
        set_program_prompt("Nodarium> ", 1);
        return;
    }
    if (currentLuaVM) currentLuaVM->doString(text);
}

int load_yrda_file(const char* name) {
    // the script opens the file itself: it gets the path the read path found, quoted as one word
    bool found = false;
    const std::string path = getFullPathname(name, found);
    if (!found) return 0;
    const int components = number_of_components;
    run_line(("lua do load-yrda \"" + path + "\"").c_str());
    return number_of_components > components ? 1 : 0;
}

namespace {
// the loader hands Yrda files to the scripting from the moment the program is loaded
const bool yrda_reader_installed = (yrda_file_reader = load_yrda_file, true);
}  // namespace
