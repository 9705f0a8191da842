// One library call of a line from outside runs no longer than its budget: every C function the outside
// interpreter is given is bounded by the size of its arguments or its result, or refuses, or charges its
// work to the instruction budget before it starts; and every one whose loop walks what the script hands it
// asks the clock as it goes, since one step of such a loop (an element read through a chain of tables) can
// cost thousands of instructions' worth. The charged functions give what the library gives.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scripting/links.h"
#include "scripting/lua.h"
#include "scripting/lua_functions.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "unit/files/knot_files_support.h"

namespace {

// what bounds the work of each C function of the outside environment
enum class Bound {
    arguments,  // the size of its arguments (or a constant)
    result,     // the size of its result, which the memory cap bounds
    counted,    // it runs Lua code or command lines, which the budget's hook and clock count
    refused,    // it refuses a line from outside
    charged,    // it charges its work to the instruction budget before it starts
};

// what a function is reviewed for: its bound, and whether a loop of the program's own C code in it walks a
// table or a text the script hands it, and so asks the clock and the interrupt every few thousand steps
struct Review {
    Bound bound;
    bool walks = false;
    Review(Bound b, bool w = false) : bound(b), walks(w) {}
};
constexpr bool walking = true;

// every function reviewed, and why it is bounded
const std::map<std::string, Review> reviewed = {
    {"assert", Bound::arguments},
    {"collectgarbage", Bound::arguments},  // only collect, step and look: at most one cycle of the capped heap
    {"error", Bound::arguments},
    {"getmetatable", Bound::arguments},
    {"ipairs", Bound::arguments},  // one element for each step of the loop
    {"load", Bound::arguments},    // its text; a reader function is called for each piece
    {"next", Bound::arguments},
    {"pairs", Bound::arguments},
    {"pcall", Bound::counted},
    {"print", Bound::arguments},
    {"rawequal", Bound::arguments},
    {"rawget", Bound::arguments},
    {"rawlen", Bound::arguments},
    {"rawset", Bound::arguments},
    {"select", Bound::arguments},
    {"setmetatable", Bound::arguments},
    {"tonumber", Bound::arguments},
    {"tostring", Bound::arguments},
    {"type", Bound::arguments},
    {"xpcall", Bound::counted},
    {"executeND_orig", Bound::counted},
    {"executeND", Bound::charged},  // placeholders can multiply the text at each step
    {"captureND", Bound::counted},
    {"tcaptureND", Bound::counted},
    {"lcaptureND", Bound::counted},
    {"mlcaptureND", Bound::counted},
    {"echoND", {Bound::arguments, walking}},  // line by line
    {"paramND", Bound::counted},
    {"timeND", Bound::arguments},
    {"sprintfND", Bound::arguments},  // a width or precision past 300 is refused
    {"sceneryND", Bound::refused},
    {"addComponentND", {Bound::arguments, walking}},  // each field read may walk a chain
    {"getComponentND", Bound::arguments},  // the beads of one component
    {"chooseND", {Bound::arguments, walking}},
    {"mouseND", Bound::refused},
    {"keyboardND", Bound::refused},
    {"fingerTipsND", Bound::arguments},
    {"string.byte", Bound::arguments},  // a slice of its string
    {"string.char", Bound::arguments},
    {"string.dump", Bound::arguments},
    {"string.find", Bound::counted},  // the matcher's steps ask for a stop
    {"string.format", Bound::arguments},  // Lua takes widths and precisions of two digits at most
    {"string.gmatch", Bound::counted},
    {"string.gsub", {Bound::counted, walking}},  // a table or function replacement for each match
    {"string.len", Bound::arguments},
    {"string.lower", Bound::arguments},
    {"string.match", Bound::counted},
    {"string.rep", Bound::result},  // of an empty string and separator "" at once
    {"string.reverse", Bound::arguments},
    {"string.sub", Bound::arguments},
    {"string.upper", Bound::arguments},
    {"string.pack", Bound::result},  // sizes in its format pad the result
    {"string.packsize", Bound::arguments},
    {"string.unpack", Bound::arguments},  // each item reads its data, or its format
    {"table.concat", {Bound::charged, walking}},
    {"table.insert", {Bound::charged, walking}},  // the length may come from __len
    {"table.move", {Bound::charged, walking}},
    {"table.pack", Bound::arguments},
    {"table.remove", {Bound::charged, walking}},
    {"table.sort", {Bound::charged, walking}},
    {"table.unpack", {Bound::charged, walking}},  // besides Lua's own cap of the stack
    {"math.abs", Bound::arguments},
    {"math.acos", Bound::arguments},
    {"math.asin", Bound::arguments},
    {"math.atan", Bound::arguments},
    {"math.ceil", Bound::arguments},
    {"math.cos", Bound::arguments},
    {"math.deg", Bound::arguments},
    {"math.exp", Bound::arguments},
    {"math.floor", Bound::arguments},
    {"math.fmod", Bound::arguments},
    {"math.log", Bound::arguments},
    {"math.max", Bound::arguments},
    {"math.min", Bound::arguments},
    {"math.modf", Bound::arguments},
    {"math.rad", Bound::arguments},
    {"math.random", Bound::arguments},
    {"math.randomseed", Bound::arguments},
    {"math.sin", Bound::arguments},
    {"math.sqrt", Bound::arguments},
    {"math.tan", Bound::arguments},
    {"math.tointeger", Bound::arguments},
    {"math.type", Bound::arguments},
    {"math.ult", Bound::arguments},
    {"math.atan2", Bound::arguments},
    {"math.cosh", Bound::arguments},
    {"math.sinh", Bound::arguments},
    {"math.tanh", Bound::arguments},
    {"math.frexp", Bound::arguments},
    {"math.ldexp", Bound::arguments},
    {"math.log10", Bound::arguments},
    {"math.pow", Bound::arguments},
    {"utf8.char", Bound::arguments},
    {"utf8.codes", Bound::arguments},
    {"utf8.codepoint", Bound::arguments},  // a slice of its string
    {"utf8.len", Bound::arguments},
    {"utf8.offset", Bound::arguments},  // it stops at the string's end
    {"coroutine.close", Bound::counted},
    {"coroutine.create", Bound::arguments},
    {"coroutine.isyieldable", Bound::arguments},
    {"coroutine.resume", Bound::counted},
    {"coroutine.running", Bound::arguments},
    {"coroutine.status", Bound::arguments},
    {"coroutine.wrap", Bound::arguments},
    {"coroutine.yield", Bound::arguments},
    {"os.clock", Bound::arguments},
    {"os.date", Bound::arguments},  // its format, each conversion of a fixed size
    {"os.difftime", Bound::arguments},
    {"os.time", Bound::arguments},
};

// a fresh gated interpreter for a line from the network, closed at the end
struct GatedVM {
    GatedVM() {
        commandDispatch::addDispatches();
        gated_line_source = "a line from the network";
        gated_lua_instructions_spent = 0;
        vm = gated_lua_vm();
    }
    ~GatedVM() {
        close_gated_lua_vm();
        gated_lua_instructions_spent = 0;
        gated_line_source = nullptr;
    }
    LuaVM* vm;
};

TEST(OutsideBounds, EveryFunctionOfTheEnvironmentIsReviewed) {
    GatedVM gated;
    ComplaintCollector complaints;
    printed([&] {
        gated.vm->doString("local seen = {} "
                           "for k, v in pairs(_G) do "
                           "  if type(v) == 'function' then seen[#seen + 1] = k end "
                           "  if type(v) == 'table' and v ~= _G then "
                           "    for f, g in pairs(v) do "
                           "      if type(g) == 'function' then seen[#seen + 1] = k .. '.' .. f end end end end "
                           "names = table.concat(seen, '\\n')");
    });
    ASSERT_TRUE(complaints.seen().empty()) << complaints.seen().front();
    lua_getglobal(gated.vm->L, "names");
    std::istringstream names(lua_tostring(gated.vm->L, -1) ? lua_tostring(gated.vm->L, -1) : "");
    lua_pop(gated.vm->L, 1);
    std::set<std::string> seen;
    for (std::string name; std::getline(names, name);) {
        seen.insert(name);
        EXPECT_TRUE(reviewed.count(name)) << "not reviewed: " << name;
    }
    for (const auto& [name, bound] : reviewed) EXPECT_TRUE(seen.count(name)) << "no longer given: " << name;
}

// a line whose one call would run for ever, or past its budget; the complaint has %s for the line's source,
// "=" at its start when it need only begin so (Lua's own message follows), null for none
struct RunawayCase {
    const char* function;
    const char* what;
    const char* line;
    const char* complaint;
};
const char* const spent = "!an error: %s may run at most 10000000 Lua instructions";
const RunawayCase runaway_cases[] = {
    {"string.rep", "2^50 empty strings are one empty string",
     "lua . assert(string.rep('', 2^50) == '' and (''):rep(2^40, '') == '' and ('ab'):rep(2, ',') == 'ab,ab')",
     nullptr},
    {"string.rep", "a long result meets the memory cap", "lua . s = ('x'):rep(2^30)",
     "!an error: %s may use at most 16 MiB of Lua memory"},
    {"table.move", "a range of 2^50", "lua . table.move({}, 1, 2^50, 2)", spent},
    {"table.move", "inside pcall, the next instruction fails too", "lua . pcall(table.move, {}, 1, 2^50, 2) x = 1",
     spent},
    {"table.concat", "2^50 elements a C __index makes", "lua . t = setmetatable({}, {__index = table.concat}) "
                                                        "print(#table.concat(t, '', 1, 2^50))",
     spent},
    {"table.insert", "a length of 2^50 from __len",
     "lua . t = setmetatable({}, {__len = function() return 2^50 end}) table.insert(t, 1, 'x')", spent},
    {"table.remove", "a length of 2^50 from __len",
     "lua . t = setmetatable({}, {__len = function() return 2^50 end}) table.remove(t, 1)", spent},
    {"table.sort", "2^30 elements a C __index makes",
     "lua . t = setmetatable({}, {__len = function() return 2^30 end, __index = rawlen}) table.sort(t)", spent},
    {"table.sort", "a length is read once, so a __len that grows later is not believed",
     "lua . n = 0 t = setmetatable({}, {__len = function() n = n + 1 return n == 1 and 1 or 2^30 end, "
     "__index = rawlen}) table.sort(t) assert(n == 1)",
     nullptr},
    {"table.unpack", "past the stack Lua refuses at once", "lua . table.unpack({}, 1, 2^40)",
     "=!an error: [string \"table.unpack({}, 1, 2^40)\"]:1: too many results to unpack"},
    {"table.unpack", "within the stack it is charged",
     "lua . t = setmetatable({}, {__index = table.concat}) for i = 1, 100 do table.unpack(t, 1, 900000) end", spent},
    {"executeND", "placeholders that double the text 59 times",
     "lua . a = {'x'} for k = 2, 60 do a[k] = ('ARG' .. (k - 1)):rep(2) end a[61] = 'ARG60' executeND(table.unpack(a))",
     spent},
    {"sprintfND", "a precision of 999999999",
     "lua . f = string.char(37) .. '.999999999f' print(#sprintfND(f, 1e308))",
     "!sprintfND takes a width and precision of at most 300: `%%.999999999f'"},
    {"sprintfND", "a width of 999999999", "lua . print(#sprintfND(string.char(37) .. '999999999d', 1))",
     "!sprintfND takes a width and precision of at most 300: `%%999999999d'"},
    {"sprintfND", "too few arguments leave the stack whole", "lua . assert(sprintfND() == '' and #sprintfND('x') == 0)",
     "!sprintfND needs a format with one conversion of d, i, e, f or g: `'"},
    {"string.pack", "a size of two thousand million pads into the memory cap", "lua . string.pack('c2000000000', '')",
     "!an error: %s may use at most 16 MiB of Lua memory"},
    {"string.unpack", "Lua's own: no size past its data", "lua . string.unpack('c2000000000', '')", "=!an error: "},
    {"string.format", "Lua's own: no width of three digits",
     "lua . string.format(string.char(37) .. '999d', 1)", "=!an error: "},
};

// the case's complaint was made, once, and no other budget ran out
void expect_runaway_case(const RunawayCase& c, const std::vector<std::string>& seen, const char* source) {
    for (const std::string& text : seen) EXPECT_NE(text.rfind("!time is up", 0), 0u) << c.what << ": " << text;
    if (!c.complaint) {
        EXPECT_TRUE(seen.empty()) << c.what << ": " << seen.front();
        return;
    }
    char expected[300];
    snprintf(expected, sizeof expected, c.complaint[0] == '=' ? c.complaint + 1 : c.complaint, source);
    int found = 0;
    for (const std::string& text : seen)
        found += c.complaint[0] == '=' ? text.rfind(expected, 0) == 0 : text == expected;
    EXPECT_EQ(found, 1) << c.what << ": " << (seen.empty() ? "no complaint" : seen.back());
}

TEST(OutsideBounds, EveryChargedFunctionHasARunawayCase) {
    std::set<std::string> cased;
    for (const RunawayCase& c : runaway_cases) cased.insert(c.function);
    for (const auto& [name, review] : reviewed)
        if (review.bound == Bound::charged) {
            EXPECT_TRUE(cased.count(name)) << name;
        }
    for (const char* name : {"string.rep", "sprintfND"}) EXPECT_TRUE(cased.count(name)) << name;
}

TEST(OutsideBounds, ALineFromTheNetworkStopsWithinItsBudgetAndTheNextRuns) {
    commandDispatch::addDispatches();
    const int graphics = doing_graphics;
    doing_graphics = 1;
    for (const RunawayCase& c : runaway_cases) {
        SCOPED_TRACE(c.what);
        ComplaintCollector complaints;
        printed([&] { OSC_callback_3(c.line); });
        expect_runaway_case(c, complaints.seen(), "a line from the network");
        EXPECT_FALSE(stop_requested());
        ComplaintCollector next;
        EXPECT_EQ(printed([&] { OSC_callback_3("lua . print(6 * 7)"); }), "`lua . print(6 * 7)'\n42\n");
        EXPECT_TRUE(next.seen().empty());
    }
    doing_graphics = graphics;
}

class OutsideBoundsFromAKnotFile : public knot_files::KnotFileTest {};

TEST_F(OutsideBoundsFromAKnotFile, TheLineStopsWithinItsBudgetTheKnotIsLoadedAndTheNextLineRuns) {
    using namespace knot_files;
    for (const RunawayCase& c : runaway_cases) {
        SCOPED_TRACE(c.what);
        const std::string line = c.line;
        ASSERT_LE(line.size(), 180u) << "a COMM line holds 180 characters";
        put("runaway.k", header + "COMM" + be32(static_cast<int32_t>(line.size())) + line + square_component() +
                             "endf");
        knot_fixture::make_knot({knot_fixture::chain(6)}, 2000);
        ComplaintCollector complaints;
        const std::string out = printed([&] { run_line("load runaway.k"); });
        expect_runaway_case(c, complaints.seen(), "a knot file's own command line");
        EXPECT_NE(out.find("knot loaded from `runaway.k'"), std::string::npos) << out;
        EXPECT_EQ(number_of_beads, 4);
        EXPECT_FALSE(stop_requested());
        ComplaintCollector next;
        EXPECT_EQ(printed([&] { run_line("param nbeads"); }), "nbeads = 4\n");
        EXPECT_TRUE(next.seen().empty());
    }
}

// A line whose one call walks a chain of 1990 __index tables (each element read some 2000 look-ups), or a
// text of millions of pieces: in a few tens of milliseconds of setting up, far less work than the budget's
// instructions, it hands a loop of the program's own C code hours of work or many seconds of it. Each names
// the function whose loop must stop; or the instruction, or the call, each of which does as much work as
// the memory cap allows (texts of zero bytes compared piece by piece, a full collection of the heap), so
// that a thousand of them are tens of seconds.
struct ChainCase {
    const char* function;
    const char* what;
    const char* line;
};
#define CHAIN "t={} for i=1,1990 do t=setmetatable({},{__index=t}) end "
#define FILLED_CHAIN "t={} for i=1,5e5 do t[i]='x' end for i=1,1990 do t=setmetatable({},{__index=t}) end "
const ChainCase chain_cases[] = {
    {"table.concat", "5e5 strings through the chain",
     "lua . " FILLED_CHAIN "print(#table.concat(t,'',1,5e5))"},
    {"table.concat", "inside pcall, over and over: the next instruction fails",
     "lua . " FILLED_CHAIN "for k=1,20 do pcall(table.concat,t,'',1,1e5) end"},
    {"table.unpack", "4e5 values", "lua . " CHAIN "table.unpack(t,1,4e5)"},
    {"table.move", "5e5 elements", "lua . " CHAIN "table.move(t,1,5e5,1,{})"},
    {"table.insert", "at 1 of a length of 5e5",
     "lua . " CHAIN "t=setmetatable({},{__index=t,__len=function() return 5e5 end}) table.insert(t,1,'x')"},
    {"table.remove", "at 1 of a length of 5e5",
     "lua . " CHAIN "t=setmetatable({},{__index=t,__len=function() return 5e5 end}) table.remove(t,1)"},
    {"table.sort", "3e4 numbers read through the chain, written past it",
     "lua . b={('x'):rep(3e4):byte(1,-1)} t=b for i=1,1990 do t=setmetatable({},{__index=t}) end "
     "t=setmetatable({},{__index=t,__newindex=b,__len=function() return 3e4 end}) table.sort(t)"},
    {"table.sort", "3000 texts of 4 MB compared", "lua . s=('x'):rep(4e6) t={} for i=1,3000 do t[i]=s end table.sort(t)"},
    {"string.gsub", "a replacement table whose every look-up walks the chain",
     "lua . " CHAIN "s=('x'):rep(1e6) print(#s:gsub('.',t))"},
    {"addComponentND", "5e5 points whose every field walks the chain",
     "lua . p={x=1,y=2,z=3} for i=1,1990 do p=setmetatable({},{__index=p}) end t={} for i=1,5e5 do t[i]=p end "
     "addComponentND(t)"},
    {"echoND", "four million lines", "lua . echoND(('x\\n'):rep(4e6))"},
    {"chooseND", "four million items and weights", "lua . s=('a,'):rep(4e6) print(#chooseND(s,s))"},
    {"chooseND", "a delimiter of three million bytes compared at every place",
     "lua . print(chooseND(('a'):rep(5e6),'',('a'):rep(3e6)..'b'))"},
    {"<", "texts of 7.5 million zero bytes compared, four times a turn",
     "lua . local a=('\\0'):rep(7.5e6) local b=a..'y' for i=1,1e9 do local c=b<a or b<a or b<a or b<a end"},
    {"<=", "the same, at most",
     "lua . local a=('\\0'):rep(7.5e6) local b=a..'y' for i=1,1e9 do local c=b<=a or b<=a or b<=a end"},
    {"collectgarbage", "full collections of a heap of 2e5 tables",
     "lua . t={} for i=1,2e5 do t[i]={} end for i=1,1e9 do collectgarbage() collectgarbage() collectgarbage() end"},
};
#undef CHAIN
#undef FILLED_CHAIN

// the budget these cases run under, and the time its stop may take to come
constexpr const char* chain_budget = "0.3";
constexpr double chain_budget_seconds = 0.3, stop_within_seconds = 1.0;

// runs each case under the small budget: the budget's complaint alone, once, within the budget and a
// second; then check, with what it printed (the knot loaded, the next line run)
template <class Run, class Check>
void run_chain_cases(const char* source, Run run, Check check) {
    // each begins with the knot of six beads made here (the maker prints, so it goes first)
    setenv(outside_run_seconds_variable, chain_budget, 1);
    char up[200];
    snprintf(up, sizeof up, "!time is up: %s may run for %s seconds", source, chain_budget);
    for (const ChainCase& c : chain_cases) {
        SCOPED_TRACE(c.what);
        knot_fixture::make_knot({knot_fixture::chain(6)}, 2000);
        ComplaintCollector complaints;
        const auto start = std::chrono::steady_clock::now();
        const std::string out = printed([&] { run(c.line); });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(complaints.seen(), std::vector<std::string>{up}) << c.function;
        EXPECT_LE(took.count(), chain_budget_seconds + stop_within_seconds) << c.function;
        EXPECT_FALSE(stop_requested()) << "the budget went with the line";
        check(out);
    }
    unsetenv(outside_run_seconds_variable);
}

TEST(OutsideBounds, EveryLoopThatWalksWhatTheScriptGivesHasAChainCase) {
    std::set<std::string> cased;
    for (const ChainCase& c : chain_cases) {
        cased.insert(c.function);
        const std::string line = c.line;
        EXPECT_LE(line.size(), 180u) << c.what << ": a COMM line holds 180 characters";
    }
    for (const auto& [name, review] : reviewed)
        if (review.walks) {
            EXPECT_TRUE(cased.count(name)) << name;
        }
}

TEST(OutsideBounds, AChainFromTheNetworkStopsWithinItsBudgetAndTheNextLineRuns) {
    commandDispatch::addDispatches();
    const int graphics = doing_graphics;
    doing_graphics = 1;
    run_chain_cases("a line from the network", [](const char* line) { OSC_callback_3(line); }, [](const std::string&) {
        EXPECT_EQ(number_of_beads, 6) << "a stopped call adds nothing";
        ComplaintCollector next;
        EXPECT_EQ(printed([&] { OSC_callback_3("lua . print(6 * 7)"); }), "`lua . print(6 * 7)'\n42\n");
        EXPECT_TRUE(next.seen().empty());
    });
    doing_graphics = graphics;
}

TEST_F(OutsideBoundsFromAKnotFile, AChainStopsWithinItsBudgetTheKnotIsLoadedAndTheNextLineRuns) {
    using namespace knot_files;
    run_chain_cases(
        "a knot file's own command line",
        [&](const char* line) {
            put("chain.k", header + "COMM" + be32(static_cast<int32_t>(strlen(line))) + line + square_component() +
                               "endf");
            run_line("load chain.k");
        },
        [&](const std::string& out) {
            EXPECT_NE(out.find("knot loaded from `chain.k'"), std::string::npos) << out.substr(0, 300);
            EXPECT_EQ(number_of_beads, 4);
            ComplaintCollector next;
            EXPECT_EQ(printed([&] { run_line("param nbeads"); }), "nbeads = 4\n");
            EXPECT_TRUE(next.seen().empty());
        });
}

// what a chunk gives, as text: its results, or false and its error message
std::string results_of(lua_State* L, const std::string& chunk) {
    const std::string code = "local r = table.pack(pcall(function() " + chunk + " end)) "
                             "for i = 1, r.n do r[i] = tostring(r[i]) end "
                             "results = table.concat(r, ' ', 1, r.n)";
    if (luaL_dostring(L, code.c_str()) != LUA_OK) {
        const std::string message = lua_tostring(L, -1);
        lua_pop(L, 1);
        return "chunk failed: " + message;
    }
    lua_getglobal(L, "results");
    const std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "(none)";
    lua_pop(L, 1);
    return text;
}

TEST(OutsideBounds, TheChargedFunctionsGiveWhatTheLibraryGives) {
    const char* const chunks[] = {
        "local t = {1, 2, 3} table.insert(t, 2, 9) table.insert(t, 7) return table.concat(t, ',')",
        "table.insert({1}, 5, 2)",
        "table.insert({}, 1, 2, 3)",
        "table.insert('x', 1)",
        "local t = setmetatable({}, {__len = function() return math.maxinteger end}) "
        "table.insert(t, math.maxinteger, 'v') return rawget(t, math.maxinteger)",
        "local t = {1, 2, 3} return table.remove(t, 1), table.remove(t), table.concat(t, ',')",
        "return table.remove({}), table.remove({}, 0), table.remove({5}, 2)",
        "table.remove({1}, 5)",
        "return table.concat({1, 2, 'x'}, '-', 2, 3), table.concat({}), table.concat({1, 2}, ', ', 3)",
        "table.concat({1, {}, 3})",
        "return table.concat(setmetatable({}, {__len = function() return 3 end, __index = function(_, i) "
        "return i * i end}), ' ')",
        "local t = table.move({1, 2, 3}, 1, 3, 2) return table.concat(t, ',')",
        "local t = table.move({1, 2, 3}, 2, 3, 1) return table.concat(t, ',')",
        "local t = table.move({1, 2}, 1, 2, 3, {9, 8}) return table.concat(t, ',')",
        "table.move({}, 1, math.maxinteger, 2)",
        "table.move({}, -1, math.maxinteger, 1)",
        "table.move({}, 1, 2)",
        "table.move(1, 1, 2, 1)",
        "return table.move({}, 3, 2, 1) ~= nil",
        "return select('#', table.unpack({1, nil, 3}, 1, 3)), table.unpack({1, 2, 3}, 2)",
        "return table.unpack({1, 2}, 3), select('#', table.unpack({}, 5, 4))",
        "table.unpack({}, 1, 2^40)",
        "table.unpack({}, 'x')",
        "local t = {3, 1, 2} table.sort(t) return table.concat(t, ',')",
        "local t = {3, 1, 2} table.sort(t, function(a, b) return a > b end) return table.concat(t, ',')",
        "table.sort({3, 1, 2}, 5)",
        "table.sort({1, 'x'})",
        "table.sort('x')",
        "table.sort({5, 4, 3, 2, 1}, function() return true end)",
        "local store = {3, 1, 2} local t = setmetatable({}, {__len = function() return #store end, "
        "__index = store, __newindex = store}) table.sort(t) return table.concat(store, ','), rawlen(t)",
        // a table with a metatable of any kind is sorted through a stand-in, and so are its errors
        "local t = setmetatable({3, 1, 2}, {__index = function() return 0 end}) table.sort(t) "
        "return table.concat(t, ','), getmetatable(t) ~= nil",
        "local t = setmetatable({3, 1, 2}, {}) table.sort(t, function(a, b) return a > b end) "
        "return table.concat(t, ',')",
        "table.sort(setmetatable({5, 4, 3, 2, 1}, {}), function() return true end)",
        "table.sort(setmetatable({1, 'x'}, {}))",
        "local t = {'b', 'a', ('c'):rep(10000), 'c'} table.sort(t) return t[1], t[2], t[3], #t[4]",
        "return ('ab'):rep(3, '-'), ('x'):rep(0), string.rep('', 5), string.rep('', 5, ''), ('x'):rep(-1, '')",
        "string.rep()",
        "string.rep('x', 'y')",
        "string.rep('', 2.5)",
        "return string.rep(12, 2)",
    };
    lua_State* plain = luaL_newstate();
    luaL_openlibs(plain);
    GatedVM gated;
    for (const char* chunk : chunks) {
        ComplaintCollector complaints;
        EXPECT_EQ(results_of(gated.vm->L, chunk), results_of(plain, chunk)) << chunk;
        EXPECT_TRUE(complaints.seen().empty()) << chunk;
    }
    lua_close(plain);
}

TEST(ScriptArguments, TheWorkOfReplacingIsBoundedAsItGoes) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> values;
        uint64_t work;     // given
        bool within;       // done whole
        const char* text_after;
        uint64_t left;     // work left afterwards
    };
    const Case cases[] = {
        // each step reads the text and writes the result
        {"a step costs what it reads and writes", "ARG1 ARG1", {"xy"}, 100, true, "xy xy", 100 - 9 - 5},
        {"a placeholder absent costs its reading", "abc", {"v"}, 10, true, "abc", 10 - 3 - 3},
        {"work short of a step leaves the text", "ARG2", {"q", "ARG1ARG1"}, 10, false, "ARG2", 10},
        {"steps done before the shortage stay done", "ARG2", {"qqqqqqqq", "ARG1ARG1"}, 20, false, "ARG1ARG1",
         20 - 4 - 8},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        uint64_t work = c.work;
        EXPECT_EQ(replace_script_arguments_within(text, c.values, work), c.within) << c.what;
        EXPECT_EQ(text, c.text_after) << c.what;
        EXPECT_EQ(work, c.left) << c.what;
    }
    // a doubling at every step, unbounded, is refused once it passes the work given
    std::vector<std::string> doubling = {"x"};
    for (int k = 2; k <= 60; k++) doubling.push_back("ARG" + std::to_string(k - 1) + "ARG" + std::to_string(k - 1));
    std::string text = "ARG60";
    uint64_t work = 10000000;
    EXPECT_FALSE(replace_script_arguments_within(text, doubling, work));
    EXPECT_LE(text.size(), 10000000u);
}

}  // namespace
