// The counting pattern functions: every case gives what the library's own functions give (results, error
// messages, the empty-match rules), and a pattern that backtracks for ever stops once a stop is asked.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <string>

#include "foundation/run_flags.h"
#include "scripting/lua_patterns.h"

namespace {

// runs the chunk, which returns values, and joins them (tostring) with "|"; an error gives "error: ..."
std::string results(lua_State* L, const char* chunk) {
    // The height on entry marks where this chunk's values begin. A caller may already have values
    // on the stack, and these are neither reported nor removed.
    const int top = lua_gettop(L);
    std::string text;
    // The order matters: a chunk that fails to compile leaves its message where the function would
    // be, so the call must not follow. Either failure leaves one error value on top, while
    // LUA_MULTRET keeps however many values a successful chunk returns.
    if (luaL_loadstring(L, chunk) != LUA_OK || lua_pcall(L, 0, LUA_MULTRET, 0) != LUA_OK) {
        // luaL_loadstring names the chunk after its own text, so a position Lua puts in front of
        // the message is the same in both states for the same chunk.
        text = std::string("error: ") + lua_tostring(L, -1);
    } else {
        // The chunk's results lie from top + 1 upwards. For example, find giving 1 and 3 becomes
        // "1|3", a nil shows as "nil", and a chunk that returns nothing gives an empty text.
        for (int k = top + 1; k <= lua_gettop(L); k++) {
            if (k > top + 1) text += "|";
            // luaL_tolstring also converts nil and booleans, for which lua_tostring would give
            // null. It pushes the converted string and leaves the value at k alone, so the pop
            // below must follow or the loop's upper bound would grow with each round.
            text += luaL_tolstring(L, k, nullptr);
            lua_pop(L, 1);
        }
    }
    // Drops the results or the error message alike, so the same state can take the next chunk.
    lua_settop(L, top);
    return text;
}

// Two separate interpreters with the same standard libraries, of which only one gets the counting
// functions. The other keeps the library's own and serves as the reference.
struct States {
    States() {
        luaL_openlibs(library);
        luaL_openlibs(counting);
        install_counting_patterns(counting);
    }
    ~States() {
        lua_close(library);
        lua_close(counting);
    }
    // Each object owns its two states and closes them, so a copy would close the same states a
    // second time.
    States(const States&) = delete;
    States& operator=(const States&) = delete;
    // These initializers run before the constructor's body, which therefore already finds both
    // states created.
    lua_State* library = luaL_newstate();
    lua_State* counting = luaL_newstate();
};

// No expected values are written down: the linked Lua library supplies them, case by case. A new
// chunk must return values that print alike in both states, so not a bare table or function, whose
// text holds its address. A call that isn't last in a return list gives only its first value: the
// end anchor case yields "3|nil", from a match at 3 and a failed one.
TEST(CountingPatterns, GiveWhatTheLibraryGives) {
    struct Case {
        const char* what;
        const char* chunk;
    };
    const Case cases[] = {
        {"plain find", "return ('hello world'):find('o w')"},
        {"plain find from the end", "return ('hello'):find('l', -2)"},
        {"find asked plain with specials", "return ('a.b+c'):find('.b+', 1, true)"},
        {"find past the end fails", "return ('abc'):find('', 5)"},
        {"find empty at the end", "return ('abc'):find('', 4)"},
        {"find zero start counts as one", "return ('abc'):find('a', 0)"},
        {"find with captures", "return ('key = value'):find('(%w+)%s*=%s*(%w+)')"},
        {"position captures", "return ('hello'):match('()ll()')"},
        {"anchored match", "return ('abcabc'):match('^abc'), ('xabc'):match('^abc')"},
        {"end anchor", "return ('abc'):find('c$'), ('abca'):find('c$')"},
        {"dollar inside is a letter", "return ('a$b'):find('a$b')"},
        {"classes and their complements", "return ('A1 b_!'):gsub('%a', 'L'), ('A1 b_!'):gsub('%W', '.')"},
        {"every class and its complement over every byte",
         "local s = '' for c = 0, 255 do s = s .. string.char(c) end local t = {} "
         "for k in ('acdglpsuwxzACDGLPSUWXZbB.'):gmatch('.') do t[#t + 1] = select(2, s:gsub('%' .. k, '')) end "
         "return table.concat(t, ',')"},
        {"sets, ranges and negation", "return ('abc-123]'):gsub('[a-b%d]', '#'), ('abc-123]'):gsub('[^%a-]', '#')"},
        {"a set holding ] first", "return ('a]b'):find('[]]')"},
        {"a dash at the set's end", "return ('a-b'):gsub('[b-]', '+')"},
        {"quantifiers greedy and lazy", "return ('<a><b>'):match('<(.*)>'), ('<a><b>'):match('<(.-)>')"},
        {"optional and plus", "return ('colour color'):gsub('colou?r', 'C'), ('aaab'):match('a+')"},
        {"back reference", "return ('say \"hi\" then'):match('([\"\\'])(.-)%1')"},
        {"balanced", "return ('f(a(b)c) d'):match('%b()'), ('((x'):match('%b()')"},
        {"frontier", "return ('THE (quick) fox'):gsub('%f[%a]%a+', 'W')"},
        {"frontier at both ends", "return ('ab'):find('%f[%z]'), ('ab'):find('%f[%a]')"},
        {"zeros in subject and pattern", "return ('a\\0b\\0c'):find('\\0c'), ('a\\0b'):find('%z')"},
        {"nested captures", "return ('2024-12-28'):match('((%d+)-(%d+))-(%d+)')"},
        {"gmatch words", "local t = {} for w in ('one two  three'):gmatch('%a+') do t[#t + 1] = w end "
                         "return table.concat(t, ',')"},
        {"gmatch pairs", "local t = {} for k, v in ('a=1, b=2'):gmatch('(%w+)=(%w+)') do t[#t + 1] = k .. v end "
                         "return table.concat(t, ',')"},
        {"gmatch empty matches", "local t = {} for w in ('abc'):gmatch('x*') do t[#t + 1] = '[' .. w .. ']' end "
                                 "return table.concat(t)"},
        {"gmatch from a start", "local t = {} for w in ('a b c'):gmatch('%a', 3) do t[#t + 1] = w end "
                                "return table.concat(t)"},
        {"gmatch anchor is a letter", "local n = 0 for w in ('^a^a'):gmatch('^a') do n = n + 1 end return n"},
        {"gsub with a string", "return ('hello world'):gsub('o', '0')"},
        {"gsub with captures and %0 and %%", "return ('x=1, y=2'):gsub('(%w+)=(%w+)', '%2=%1 (%0) 100%%')"},
        {"gsub with a position capture", "return ('abc'):gsub('()b', '%1')"},
        {"gsub with a table", "return ('$a $b $c'):gsub('%$(%w)', {a = 1, b = true, c = false})"},
        {"gsub with a function", "return ('1 2 3'):gsub('%d', function(d) if d ~= '2' then return d * 2 end end)"},
        {"gsub count limit", "return ('aaaa'):gsub('a', 'b', 2)"},
        {"gsub empty pattern", "return ('abc'):gsub('', '-')"},
        {"gsub after a match the empty match moves on", "return ('abc'):gsub('%w*', '<%0>')"},
        {"gsub anchored once", "return ('aaa'):gsub('^a', 'b')"},
        {"gsub keeps the string when nothing changed", "local s = 'abc' return rawequal(s:gsub('x', 'y'), s)"},
        {"gsub a number replacement", "return ('a1'):gsub('%d', 7)"},
        {"error: ends with %", "return ('a'):find('a%')"},
        {"error: missing ]", "return ('a'):find('[a')"},
        {"error: frontier without set", "return ('a'):find('%fa')"},
        {"error: %b without arguments", "return ('a'):find('%b')"},
        {"error: bad capture index", "return ('a'):find('%1')"},
        {"error: unfinished capture", "return ('a'):match('(a')"},
        {"error: close without open", "return ('a'):match('a)')"},
        {"error: bad replacement index", "return ('a'):gsub('a', '%2')"},
        {"error: bad escape in replacement", "return ('a'):gsub('a', '%x')"},
        {"error: bad replacement value", "return ('a'):gsub('a', {a = {}})"},
        {"error: bad replacement type", "return ('a'):gsub('a', true)"},
        {"error: too many captures", "return ('a'):match(('()'):rep(33))"},
        {"error: too complex", "return ('a'):rep(300):match(('a?'):rep(300))"},
        {"error: not a string", "return string.find({}, 'a')"},
    };
    // One pair serves all the cases. The chunks keep their variables local, so nothing passes from
    // one to the next.
    States states;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An error is compared as text like any result, so the wording of the message must agree
        // too.
        EXPECT_EQ(results(states.counting, c.chunk), results(states.library, c.chunk));
    }
}

// Only the counting state runs these chunks, since the library's own matcher doesn't look at the
// program's flags. Each function has to notice the stop in the middle of a match, and one that
// didn't would show as a test that hangs, not as a failed check.
TEST(CountingPatterns, StopWhenAStopIsAsked) {
    struct Case {
        const char* what;
        const char* chunk;
    };
    // each would run for hours: seven lazy repetitions over 3000 letters, never matching
    const Case cases[] = {
        {"find", "local s = ('a'):rep(3000) return s:find('.-.-.-.-.-.-.-b')"},
        {"match", "local s = ('a'):rep(3000) return s:match('.-.-.-.-.-.-.-b')"},
        {"gmatch", "local s = ('a'):rep(3000) for w in s:gmatch('.-.-.-.-.-.-.-b') do end"},
        {"gsub", "local s = ('a'):rep(3000) return s:gsub('.-.-.-.-.-.-.-b', '')"},
        {"greedy", "local s = ('a'):rep(3000) return s:find('.*.*.*.*.*.*.*b')"},
    };
    States states;
    // Zero stands for a stop already asked before the first chunk starts, and it stays so for all
    // five cases.
    reading_not_interrupted = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string got = results(states.counting, c.chunk);
        // The message is searched for inside the text because results() puts "error: " in front
        // and Lua may add a position.
        EXPECT_NE(got.find(lua_stop_message), std::string::npos) << got;
    }
    // The flags are global to the process, so they're set back for the check below and for later
    // tests. The loop uses EXPECT, which doesn't leave the test on a failure, so this point is
    // still reached.
    reading_not_interrupted = 1;
    mild_interrupt_unreported = 0;
    // The state that was stopped five times must still match properly. The match starts at letter
    // 1, the lazy parts stretch just far enough to cover "aa", and b is letter 3, hence "1|3".
    EXPECT_EQ(results(states.counting, "return ('aab'):find('.-.-.-b')"), "1|3");
}

}  // namespace
