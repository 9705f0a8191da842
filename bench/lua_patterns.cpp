// Pattern calls per second: the library's string functions against the counting ones, side by side, on
// ordinary patterns over subjects of growing length (find a word, match a number, gsub the vowels,
// gmatch the words).
#include <benchmark/benchmark.h>

#include <lua.hpp>

#include <string>

#include "scripting/lua_patterns.h"

namespace {
// a state whose global `run(s)` makes the pattern call once; s is a text of n letters and spaces
void run_pattern(benchmark::State& state, bool counting, const char* body) {
    lua_State* L = luaL_newstate();
    luaL_openlibs(L);
    if (counting) install_counting_patterns(L);
    const std::string chunk = std::string("return function(s) ") + body + " end";
    luaL_dostring(L, chunk.c_str());
    std::string subject;
    while (subject.size() < static_cast<size_t>(state.range(0))) subject += "lorem ipsum 42 dolor ";
    subject.resize(static_cast<size_t>(state.range(0)));
    subject += " target";
    for (auto _ : state) {
        lua_pushvalue(L, -1);
        lua_pushlstring(L, subject.data(), subject.size());
        lua_call(L, 1, 0);
    }
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    lua_close(L);
}

constexpr const char* find_word = "local a = s:find('t%a+t')";
constexpr const char* match_number = "local a = s:match('(%d+)%s+(%a+)')";
constexpr const char* gsub_vowels = "local a = s:gsub('[aeiou]', '')";
constexpr const char* gmatch_words = "for w in s:gmatch('%a+') do end";

void BM_find_library(benchmark::State& s) { run_pattern(s, false, find_word); }
void BM_find_counting(benchmark::State& s) { run_pattern(s, true, find_word); }
void BM_match_library(benchmark::State& s) { run_pattern(s, false, match_number); }
void BM_match_counting(benchmark::State& s) { run_pattern(s, true, match_number); }
void BM_gsub_library(benchmark::State& s) { run_pattern(s, false, gsub_vowels); }
void BM_gsub_counting(benchmark::State& s) { run_pattern(s, true, gsub_vowels); }
void BM_gmatch_library(benchmark::State& s) { run_pattern(s, false, gmatch_words); }
void BM_gmatch_counting(benchmark::State& s) { run_pattern(s, true, gmatch_words); }
}  // namespace

BENCHMARK(BM_find_library)->Arg(100)->Arg(10000);
BENCHMARK(BM_find_counting)->Arg(100)->Arg(10000);
BENCHMARK(BM_match_library)->Arg(100)->Arg(10000);
BENCHMARK(BM_match_counting)->Arg(100)->Arg(10000);
BENCHMARK(BM_gsub_library)->Arg(100)->Arg(10000);
BENCHMARK(BM_gsub_counting)->Arg(100)->Arg(10000);
BENCHMARK(BM_gmatch_library)->Arg(100)->Arg(10000);
BENCHMARK(BM_gmatch_counting)->Arg(100)->Arg(10000);
