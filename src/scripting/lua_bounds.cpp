// lua_bounds.cpp — library calls that charge their work to a bounded interpreter's budget before they start,
// and the asking for a stop that every loop over what a script hands the program's C code does as it goes.
// The table functions follow the library's own (their checks, messages and order of element reads and
// writes); they only add the charge and the asking. Errors leave through lua_error (a long jump): nothing
// here owns a destructor.
#include "scripting/lua_bounds.h"

#include <lua.hpp>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "foundation/run_flags.h"
#include "scripting/lua.h"
#include "scripting/lua_patterns.h"

namespace {

// the budget of a bounded interpreter is its allocator's data; the others have none
LuaBudget* budget_of(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LuaBudget*>(ud);
}

}  // namespace

uint64_t lua_work_left(lua_State* L) {
    const LuaBudget* budget = budget_of(L);
    if (!budget) return UINT64_MAX;
    if (budget->out_of_instructions || budget->instructions >= gated_lua_instructions) return 0;
    return static_cast<uint64_t>(gated_lua_instructions - budget->instructions);
}

void raise_instructions_spent(lua_State* L) {
    LuaBudget* budget = budget_of(L);
    if (budget) {
        budget->out_of_instructions = true;
        if (budget->instructions < gated_lua_instructions) budget->instructions = gated_lua_instructions;
    }
    // from here every instruction fails, so that no pcall in the script swallows the stop
    lua_Hook hook = lua_gethook(L);
    if (hook) lua_sethook(L, hook, LUA_MASKCOUNT, 1);
    lua_pushfstring(L, "%s may run at most %d Lua instructions", gated_source(),
                    static_cast<int>(gated_lua_instructions));
    lua_error(L);
    abort();  // lua_error does not return
}

void charge_lua_work(lua_State* L, uint64_t units) {
    LuaBudget* budget = budget_of(L);
    if (!budget) return;
    if (units > lua_work_left(L)) raise_instructions_spent(L);
    budget->instructions += static_cast<long long>(units);
}

namespace lua_bounds_detail {
int countdown = lua_steps_between_checks;

bool ask_for_a_stop() {
    if (!stop_requested()) {
        countdown = lua_steps_between_checks;
        return false;
    }
    countdown = 1;  // while the stop holds, every step asks again
    return true;
}
}  // namespace lua_bounds_detail

void stop_lua_call(lua_State* L) {
    // the hooks fail every instruction while the stop holds: set them to run at each one, here and in the
    // main thread, which a coroutine's error returns to
    lua_Hook hook = lua_gethook(L);
    if (hook) lua_sethook(L, hook, LUA_MASKCOUNT, 1);
    if (lua_checkstack(L, 1)) {
        lua_rawgeti(L, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
        lua_State* main = lua_tothread(L, -1);
        lua_pop(L, 1);
        if (main && main != L && (hook = lua_gethook(main)) != nullptr) lua_sethook(main, hook, LUA_MASKCOUNT, 1);
    }
    raise_lua_stop(L);
    abort();  // lua_error does not return
}

namespace {

// elements between first and last, both included (0 for an empty range), without overflow
uint64_t range_count(lua_Integer first, lua_Integer last) {
    if (last < first) return 0;
    const uint64_t span = static_cast<lua_Unsigned>(last) - static_cast<lua_Unsigned>(first);
    return span == UINT64_MAX ? UINT64_MAX : span + 1;
}

int quick_empty_repeat(lua_State* L) {
    size_t length = 0, separator = 0;
    luaL_checklstring(L, 1, &length);
    luaL_checkinteger(L, 2);
    luaL_optlstring(L, 3, "", &separator);
    if (length == 0 && separator == 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    // the arguments are checked: the library's function raises only its own errors
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// each element a library loop visits is charged about as an instruction; where a metamethod or a C
// comparator may stand behind each visit, as a function call
constexpr uint64_t plain_visit = 1, called_visit = 16;

uint64_t visit_cost(lua_State* L, int arg) {
    if (!lua_getmetatable(L, arg)) return plain_visit;
    lua_pop(L, 1);
    return called_visit;
}

// count visits of cost each, saturating
uint64_t visits(uint64_t count, uint64_t cost) { return count > UINT64_MAX / cost ? UINT64_MAX : count * cost; }

// what a table argument must allow: reading, writing, its length
constexpr int tab_r = 1, tab_w = 2, tab_l = 4;

bool has_field(lua_State* L, const char* key, int n) {
    lua_pushstring(L, key);
    return lua_rawget(L, -n) != LUA_TNIL;
}

// a table, or anything whose metatable gives what the function needs
void check_table(lua_State* L, int arg, int what) {
    if (lua_type(L, arg) == LUA_TTABLE) return;
    int n = 1;
    if (lua_getmetatable(L, arg) && (!(what & tab_r) || has_field(L, "__index", ++n)) &&
        (!(what & tab_w) || has_field(L, "__newindex", ++n)) && (!(what & tab_l) || has_field(L, "__len", ++n)))
        lua_pop(L, n);
    else
        luaL_checktype(L, arg, LUA_TTABLE);
}

lua_Integer checked_length(lua_State* L, int arg, int what) {
    check_table(L, arg, what | tab_l);
    return luaL_len(L, arg);
}

int charged_insert(lua_State* L) {
    lua_Integer pos;
    lua_Integer e = checked_length(L, 1, tab_r | tab_w);
    e = luaL_intop(+, e, 1);  // the first empty element
    switch (lua_gettop(L)) {
    case 2: pos = e; break;
    case 3: {
        pos = luaL_checkinteger(L, 2);
        luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u < static_cast<lua_Unsigned>(e), 2,
                      "position out of bounds");
        charge_lua_work(L, visits(range_count(luaL_intop(+, pos, 1), e), visit_cost(L, 1)));
        for (lua_Integer i = e; i > pos; i--) {
            lua_loop_step(L);
            lua_geti(L, 1, i - 1);
            lua_seti(L, 1, i);
        }
        break;
    }
    default: return luaL_error(L, "wrong number of arguments to 'insert'");
    }
    lua_seti(L, 1, pos);
    return 0;
}

int charged_remove(lua_State* L) {
    const lua_Integer size = checked_length(L, 1, tab_r | tab_w);
    lua_Integer pos = luaL_optinteger(L, 2, size);
    if (pos != size)
        luaL_argcheck(L, static_cast<lua_Unsigned>(pos) - 1u <= static_cast<lua_Unsigned>(size), 1,
                      "position out of bounds");  // argument 1, as this version of the library says
    charge_lua_work(L, visits(range_count(pos, size), visit_cost(L, 1)));
    lua_geti(L, 1, pos);
    for (; pos < size; pos++) {
        lua_loop_step(L);
        lua_geti(L, 1, pos + 1);
        lua_seti(L, 1, pos);
    }
    lua_pushnil(L);
    lua_seti(L, 1, pos);
    return 1;
}

int charged_move(lua_State* L) {
    const lua_Integer f = luaL_checkinteger(L, 2);
    const lua_Integer e = luaL_checkinteger(L, 3);
    const lua_Integer t = luaL_checkinteger(L, 4);
    const int tt = !lua_isnoneornil(L, 5) ? 5 : 1;  // the destination table
    check_table(L, 1, tab_r);
    check_table(L, tt, tab_w);
    if (e >= f) {
        luaL_argcheck(L, f > 0 || e < LUA_MAXINTEGER + f, 3, "too many elements to move");
        const lua_Integer n = e - f + 1;
        luaL_argcheck(L, t <= LUA_MAXINTEGER - n + 1, 4, "destination wrap around");
        charge_lua_work(L, visits(static_cast<uint64_t>(n), std::max(visit_cost(L, 1), visit_cost(L, tt))));
        if (t > e || t <= f || (tt != 1 && !lua_compare(L, 1, tt, LUA_OPEQ))) {
            for (lua_Integer i = 0; i < n; i++) {
                lua_loop_step(L);
                lua_geti(L, 1, f + i);
                lua_seti(L, tt, t + i);
            }
        } else {
            for (lua_Integer i = n - 1; i >= 0; i--) {
                lua_loop_step(L);
                lua_geti(L, 1, f + i);
                lua_seti(L, tt, t + i);
            }
        }
    }
    lua_pushvalue(L, tt);
    return 1;
}

void add_field(lua_State* L, luaL_Buffer* b, lua_Integer i) {
    lua_loop_step(L);
    lua_geti(L, 1, i);
    if (!lua_isstring(L, -1))
        luaL_error(L, "invalid value (%s) at index %I in table for 'concat'", luaL_typename(L, -1),
                   static_cast<LUAI_UACINT>(i));
    luaL_addvalue(b);
}

// each element read is a step; the buffer's copying of the pieces is bounded by the memory cap, which the
// result must fit
int charged_concat(lua_State* L) {
    luaL_Buffer b;
    lua_Integer last = checked_length(L, 1, tab_r);
    size_t separator_length = 0;
    const char* separator = luaL_optlstring(L, 2, "", &separator_length);
    lua_Integer i = luaL_optinteger(L, 3, 1);
    last = luaL_optinteger(L, 4, last);
    charge_lua_work(L, visits(range_count(i, last), visit_cost(L, 1)));
    luaL_buffinit(L, &b);
    for (; i < last; i++) {
        add_field(L, &b, i);
        luaL_addlstring(&b, separator, separator_length);
    }
    if (i == last) add_field(L, &b, i);
    luaL_pushresult(&b);
    return 1;
}

int charged_unpack(lua_State* L) {
    lua_Integer i = luaL_optinteger(L, 2, 1);
    const lua_Integer e = luaL_opt(L, luaL_checkinteger, 3, luaL_len(L, 1));
    if (i > e) return 0;
    lua_Unsigned n = static_cast<lua_Unsigned>(e) - static_cast<lua_Unsigned>(i);  // one less than the count
    if (n >= static_cast<unsigned int>(INT_MAX) || !lua_checkstack(L, static_cast<int>(++n)))
        return luaL_error(L, "too many results to unpack");
    charge_lua_work(L, visits(n, visit_cost(L, 1)));
    // the stack has room for the n values, so for the stop's message while fewer are pushed
    for (; i < e; i++) {
        lua_loop_step(L);
        lua_geti(L, 1, i);
    }
    lua_loop_step(L);
    lua_geti(L, 1, e);
    return static_cast<int>(n);
}

constexpr const char* invalid_order = "invalid order function for sorting";

// __len of the stand-in below: the length read once
int fixed_length(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    return 1;
}

// __index and __newindex of the stand-in: one step, then the element of the table (upvalue 1) as the
// library would have read or written it
int stepped_index(lua_State* L) {
    lua_loop_step(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 2);
    lua_gettable(L, -2);
    return 1;
}

int stepped_newindex(lua_State* L) {
    lua_loop_step(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_settable(L, -3);
    return 0;
}

// the order sort uses without a function of the script's, as one step, or more for long strings: Lua
// compares strings byte by byte, and one comparison of two long ones is much work
int stepped_less(lua_State* L) {
    size_t a = 0, b = 0;
    if (lua_type(L, 1) == LUA_TSTRING) lua_tolstring(L, 1, &a);
    if (lua_type(L, 2) == LUA_TSTRING) lua_tolstring(L, 2, &b);
    lua_loop_step(L, 1 + static_cast<int>(std::min<size_t>(a + b, size_t{1} << 30) >> 12));
    lua_pushboolean(L, lua_compare(L, 1, 2, LUA_OPLT));
    return 1;
}

// table.sort, charged n log n; upvalue 1 the library's own. A table with a metatable is handed on as a
// stand-in whose entries are the table's, each read and write a step of the loop (a read may walk a chain of
// __index tables where no hook reaches), and whose length is the number charged: the length is read once.
// Without an order function of the script's, the comparisons are steps too.
int charged_sort(lua_State* L) {
    luaL_checktype(L, 1, LUA_TTABLE);
    const bool own_length = luaL_getmetafield(L, 1, "__len") != LUA_TNIL;
    if (own_length) lua_pop(L, 1);
    const bool stand_in = lua_getmetatable(L, 1) != 0;
    if (stand_in) lua_pop(L, 1);
    const lua_Integer n = own_length ? luaL_len(L, 1) : static_cast<lua_Integer>(lua_rawlen(L, 1));
    if (n > 1) {
        luaL_argcheck(L, n < INT_MAX, 1, "array too big");
        if (!lua_isnoneornil(L, 2)) luaL_checktype(L, 2, LUA_TFUNCTION);
        // about n log n comparisons, each reading two elements
        const uint64_t count = static_cast<uint64_t>(n);
        const uint64_t cost = lua_iscfunction(L, 2) ? called_visit : visit_cost(L, 1);
        charge_lua_work(L, visits(count * static_cast<uint64_t>(std::bit_width(count)), cost));
    }
    if (stand_in) {
        lua_newtable(L);
        lua_createtable(L, 0, 3);
        lua_pushvalue(L, 1);
        lua_pushcclosure(L, stepped_index, 1);
        lua_setfield(L, -2, "__index");
        lua_pushvalue(L, 1);
        lua_pushcclosure(L, stepped_newindex, 1);
        lua_setfield(L, -2, "__newindex");
        lua_pushinteger(L, n);
        lua_pushcclosure(L, fixed_length, 1);
        lua_setfield(L, -2, "__len");
        lua_setmetatable(L, -2);
        lua_replace(L, 1);
    }
    if (lua_isnoneornil(L, 2)) {
        lua_settop(L, 2);
        lua_pushcfunction(L, stepped_less);
        lua_replace(L, 2);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    if (lua_pcall(L, lua_gettop(L) - 1, 0, 0) == LUA_OK) return 0;
    // the library's own error names the place of its caller, which is here: name the script's
    if (lua_type(L, -1) == LUA_TSTRING && strcmp(lua_tostring(L, -1), invalid_order) == 0)
        return luaL_error(L, "%s", invalid_order);
    return lua_error(L);
}

}  // namespace

void install_quick_empty_repeat(lua_State* L) {
    lua_getglobal(L, LUA_STRLIBNAME);
    if (lua_istable(L, -1)) {
        lua_getfield(L, -1, "rep");
        lua_pushcclosure(L, quick_empty_repeat, 1);
        lua_setfield(L, -2, "rep");
    }
    lua_pop(L, 1);
}

void install_charged_table_functions(lua_State* L) {
    lua_getglobal(L, LUA_TABLIBNAME);
    if (lua_istable(L, -1)) {
        const luaL_Reg functions[] = {{"concat", charged_concat}, {"insert", charged_insert},
                                      {"move", charged_move},     {"remove", charged_remove},
                                      {"unpack", charged_unpack}, {nullptr, nullptr}};
        luaL_setfuncs(L, functions, 0);
        lua_getfield(L, -1, "sort");
        lua_pushcclosure(L, charged_sort, 1);
        lua_setfield(L, -2, "sort");
    }
    lua_pop(L, 1);
}
