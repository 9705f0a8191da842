// Ordinary scripts in the interpreter of a line from outside, whose hook asks the clock every
// outside_hook_step instructions, against the same interpreter asking every 1000 and against a plain
// state without a hook: loops of arithmetic, of function calls, of field reads, and of building a text.
// Each run is a few hundred thousand instructions, well inside the line's instruction budget.
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <cstdlib>
#include <memory>

#include "foundation/run_flags.h"
#include "scripting/lua.h"
#include "scripting/lua_bounds.h"

namespace {

constexpr const char* arithmetic = "local s = 0 for i = 1, 1e5 do s = s + i * i % 7 end";
constexpr const char* calls =
    "local function f(a, b) return a + b end local s = 0 for i = 1, 1e5 do s = f(s, i) end";
constexpr const char* fields =
    "local p = {x = 1, y = 2, z = 3} local s = 0 for i = 1, 1e5 do s = s + p.x * p.y - p.z end";
constexpr const char* text = "local t = {} for i = 1, 2e4 do t[#t + 1] = tostring(i) end local x = table.concat(t, ',')";

enum class Kind { plain, every_1000, bounded };

void run_script(benchmark::State& state, Kind kind, const char* script) {
    std::unique_ptr<LuaVM> vm;
    lua_State* L = nullptr;
    if (kind == Kind::plain) {
        L = luaL_newstate();
        luaL_openlibs(L);
    } else {
        vm = std::make_unique<LuaVM>("bench", true);
        L = vm->L;
        if (kind == Kind::every_1000) lua_sethook(L, lua_gethook(L), LUA_MASKCOUNT, 1000);
    }
    // the hook reads the clock only while a budget runs, as it does for a line from outside
    setenv(outside_run_seconds_variable, "100000", 1);
    start_outside_budget("a benchmark");
    if (luaL_loadstring(L, script) != LUA_OK) state.SkipWithError("the script does not load");
    for (auto _ : state) {
        if (vm) vm->budget->instructions = 0;
        lua_pushvalue(L, -1);
        if (lua_pcall(L, 0, 0, 0) != LUA_OK) {
            state.SkipWithError(lua_tostring(L, -1));
            break;
        }
    }
    stop_outside_budget();
    unsetenv(outside_run_seconds_variable);
    lua_close(L);
    if (vm) vm->L = nullptr;
}

void BM_arithmetic_plain(benchmark::State& s) { run_script(s, Kind::plain, arithmetic); }
void BM_arithmetic_every_1000(benchmark::State& s) { run_script(s, Kind::every_1000, arithmetic); }
void BM_arithmetic_bounded(benchmark::State& s) { run_script(s, Kind::bounded, arithmetic); }
void BM_calls_plain(benchmark::State& s) { run_script(s, Kind::plain, calls); }
void BM_calls_every_1000(benchmark::State& s) { run_script(s, Kind::every_1000, calls); }
void BM_calls_bounded(benchmark::State& s) { run_script(s, Kind::bounded, calls); }
void BM_fields_plain(benchmark::State& s) { run_script(s, Kind::plain, fields); }
void BM_fields_every_1000(benchmark::State& s) { run_script(s, Kind::every_1000, fields); }
void BM_fields_bounded(benchmark::State& s) { run_script(s, Kind::bounded, fields); }
void BM_text_plain(benchmark::State& s) { run_script(s, Kind::plain, text); }
void BM_text_every_1000(benchmark::State& s) { run_script(s, Kind::every_1000, text); }
void BM_text_bounded(benchmark::State& s) { run_script(s, Kind::bounded, text); }

}  // namespace

BENCHMARK(BM_arithmetic_plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_arithmetic_every_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_arithmetic_bounded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_calls_plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_calls_every_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_calls_bounded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_fields_plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_fields_every_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_fields_bounded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_text_plain)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_text_every_1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_text_bounded)->Unit(benchmark::kMicrosecond);
