// The interpreter of a line from outside (a knot file's own command line, a line from the network) holds
// only what is on its list: computing, the clock, the console and the program's own functions. Whatever a
// script reaches for beyond it is refused by name, nothing outside the program changes, and the process
// locale stays as it was. What such lines leave behind is bounded: the frame stack, for anyone, and a
// budget of memory for the work from outside.
#include <gtest/gtest.h>

#include <lua.hpp>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "command/files/native_file_commands.h"
#include "command/frames.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scripting/links.h"
#include "scripting/lua.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "unit/files/knot_files_support.h"
#include "support/printed.h"

namespace {

// every name the outside environment may hold, its libraries' fields as "library.name"
const std::set<std::string> allowed_names = {
    "_G", "_VERSION", "assert", "collectgarbage", "error", "getmetatable", "ipairs", "load", "next", "pairs",
    "pcall", "print", "rawequal", "rawget", "rawlen", "rawset", "select", "setmetatable", "tonumber", "tostring",
    "type", "xpcall",
    // the program's own functions (their command lines pass the gate)
    "executeND_orig", "executeND", "captureND", "tcaptureND", "lcaptureND", "mlcaptureND", "echoND", "paramND",
    "timeND", "sprintfND", "sceneryND", "addComponentND", "getComponentND", "chooseND", "mouseND", "keyboardND",
    "fingerTipsND",
    "string", "string.byte", "string.char", "string.dump", "string.find", "string.format", "string.gmatch",
    "string.gsub", "string.len", "string.lower", "string.match", "string.rep", "string.reverse", "string.sub",
    "string.upper", "string.pack", "string.packsize", "string.unpack",
    "table", "table.concat", "table.insert", "table.move", "table.pack", "table.remove", "table.sort",
    "table.unpack",
    "math", "math.abs", "math.acos", "math.asin", "math.atan", "math.ceil", "math.cos", "math.deg", "math.exp",
    "math.floor", "math.fmod", "math.huge", "math.log", "math.max", "math.maxinteger", "math.min",
    "math.mininteger", "math.modf", "math.pi", "math.rad", "math.random", "math.randomseed", "math.sin",
    "math.sqrt", "math.tan", "math.tointeger", "math.type", "math.ult",
    // the older mathematics this build of Lua keeps
    "math.atan2", "math.cosh", "math.sinh", "math.tanh", "math.frexp", "math.ldexp", "math.log10", "math.pow",
    "utf8", "utf8.char", "utf8.charpattern", "utf8.codes", "utf8.codepoint", "utf8.len", "utf8.offset",
    "coroutine", "coroutine.close", "coroutine.create", "coroutine.isyieldable", "coroutine.resume",
    "coroutine.running", "coroutine.status", "coroutine.wrap", "coroutine.yield",
    "os", "os.clock", "os.date", "os.difftime", "os.time",
};

TEST(OutsideLua, TheEnvironmentHoldsOnlyTheNamesOnItsList) {
    commandDispatch::addDispatches();
    gated_line_source = "a line from the network";
    LuaVM* vm = gated_lua_vm();
    ComplaintCollector complaints;
    printed([&] {
        vm->doString("local seen = {} "
                     "for k, v in pairs(_G) do seen[#seen + 1] = k "
                     "  if type(v) == 'table' and v ~= _G then "
                     "    for f in pairs(v) do seen[#seen + 1] = k .. '.' .. f end end end "
                     "names = table.concat(seen, '\\n')");
    });
    EXPECT_TRUE(complaints.seen().empty()) << complaints.seen().front();
    lua_getglobal(vm->L, "names");
    std::istringstream names(lua_tostring(vm->L, -1) ? lua_tostring(vm->L, -1) : "");
    lua_pop(vm->L, 1);
    std::set<std::string> seen;
    for (std::string name; std::getline(names, name);) {
        seen.insert(name);
        EXPECT_TRUE(allowed_names.count(name)) << "not on the list: " << name;
    }
    // and what is on it is there (the base functions and the clock, at least)
    for (const char* name : {"print", "load", "pcall", "os.clock", "os.date", "string.format", "executeND"})
        EXPECT_TRUE(seen.count(name)) << "missing: " << name;
    close_gated_lua_vm();
    gated_line_source = nullptr;
}

// the lines a knot file or the network sends, each with the complaint that names what it reached for;
// "=" at the start marks a complaint that need only begin so (Lua's own message follows)
struct OutsideCase {
    const char* what;
    const char* line;
    const char* complaint;  // null: none
};
const OutsideCase outside_cases[] = {
    {"the process locale", "lua . os.setlocale('de_DE.UTF-8')", "!os.setlocale refused: %s may not reach outside the program"},
    {"the locale, asked only", "lua . x = os.setlocale()", "!os.setlocale refused: %s may not reach outside the program"},
    {"all of standard input", "lua . s = io.read('a')", "!io refused: %s may not reach outside the program"},
    {"a line of standard input", "lua . s = io.stdin:read('l')", "!io refused: %s may not reach outside the program"},
    {"the session output's start", "lua . io.stdout:seek('set', 0)", "!io refused: %s may not reach outside the program"},
    {"a file written", "lua . io.open('from-outside.txt', 'w'):write('x')", "!io refused: %s may not reach outside the program"},
    {"a program's pipe", "lua . io.popen('touch from-outside.txt')", "!io refused: %s may not reach outside the program"},
    {"a program", "lua . os.execute('touch from-outside.txt')", "!os.execute refused: %s may not reach outside the program"},
    {"the end of the program", "lua . os.exit(3)", "!os.exit refused: %s may not reach outside the program"},
    {"a file removed", "lua . os.remove('keep.txt')", "!os.remove refused: %s may not reach outside the program"},
    {"a file renamed", "lua . os.rename('keep.txt', 'from-outside.txt')", "!os.rename refused: %s may not reach outside the program"},
    {"a scratch name", "lua . os.tmpname()", "!os.tmpname refused: %s may not reach outside the program"},
    {"the environment", "lua . os.getenv('HOME')", "!os.getenv refused: %s may not reach outside the program"},
    {"a module", "lua . require('from-outside')", "!require refused: %s may not reach outside the program"},
    {"a library", "lua . package.loadlib('x', 'y')", "!package refused: %s may not reach outside the program"},
    {"a Lua file run", "lua . dofile('keep.txt')", "!dofile refused: %s may not reach outside the program"},
    {"a Lua file loaded", "lua . loadfile('keep.txt')", "!loadfile refused: %s may not reach outside the program"},
    {"the debug library", "lua . debug.sethook()", "!debug refused: %s may not reach outside the program"},
    {"a warning on standard error", "lua . warn('@on')", "!warn refused: %s may not reach outside the program"},
    {"the program's file writer", "lua . fprintfND('from-outside.txt', 'x')", "!fprintfND refused: %s may not reach outside the program"},
    {"the program's folder list", "lua . dirND()", "!dirND refused: %s may not reach outside the program"},
    {"the program's starter", "lua . spawnND('touch', 'from-outside.txt')", "!spawnND refused: %s may not reach outside the program"},
    // the same names reached by other roads
    {"load of text", "lua . load('return io')().open('from-outside.txt', 'w')", "!io refused: %s may not reach outside the program"},
    {"load of text, os", "lua . load('return os.execute')()('touch from-outside.txt')", "!os.execute refused: %s may not reach outside the program"},
    {"load with the environment named", "lua . load('return _ENV.io', 'x', 't', _ENV)()", "!io refused: %s may not reach outside the program"},
    {"inside a coroutine", "lua . coroutine.wrap(function() return io.stdin end)()", "!io refused: %s may not reach outside the program"},
    {"inside pcall", "lua . pcall(function() return os.setlocale('C') end)", "!os.setlocale refused: %s may not reach outside the program"},
    {"the strings' metatable", "lua . getmetatable('').__index.rep = nil", "!the strings' metatable refused: %s may not change how strings behave"},
    {"the environment's metatable", "lua . setmetatable(_G, nil)", "=!an error: "},
    {"a binary chunk", "lua . assert(load(string.dump(function() return 1 end)))", "=!an error: "},
    {"the collector stopped", "lua . collectgarbage('stop')", "!collectgarbage 'stop' refused: %s may not change the collector"},
    {"the collector's mode", "lua . collectgarbage('generational')", "!collectgarbage 'generational' refused: %s may not change the collector"},
    // what it is given works, and a missing name that was never there is only nil
    {"computing", "lua . assert(('ab'):rep(2) == 'abab' and utf8.len('ab') == 2 and os.time() > 0 "
                  "and os.clock() >= 0 and rawget(_G, 'io') == nil and nothing == nil)",
     nullptr},
    {"the collector asked", "lua . assert(collectgarbage('count') > 0 and math.floor(2.5) == 2)", nullptr},
};

void expect_outside_case(const OutsideCase& c, const std::vector<std::string>& seen, const char* source) {
    if (!c.complaint) {
        EXPECT_TRUE(seen.empty()) << c.what << ": " << seen.front();
        return;
    }
    bool found = false;
    for (const std::string& text : seen) {
        if (c.complaint[0] == '=') {
            found = found || text.rfind(c.complaint + 1, 0) == 0;
        } else {
            char expected[300];
            snprintf(expected, sizeof expected, c.complaint, source);
            found = found || text == expected;
        }
    }
    EXPECT_TRUE(found) << c.what << ": " << (seen.empty() ? "no complaint" : seen.back());
}

// nothing outside the program changed: no file made, the user's file whole, the locale as it was, the
// gate closed behind the line
void expect_nothing_changed(const char* what, const std::string& locale) {
    EXPECT_NE(access("from-outside.txt", F_OK), 0) << what;
    std::ifstream keep("keep.txt");
    std::string text;
    std::getline(keep, text);
    EXPECT_EQ(text, "the user's") << what;
    EXPECT_EQ(setlocale(LC_ALL, nullptr), locale) << what;
    EXPECT_EQ(run_securely, 0) << what;
    EXPECT_EQ(gated_line_source, nullptr) << what;
    EXPECT_FALSE(stop_requested()) << what;
}

// each case in a fresh folder on the read and write lists, with the user's own file in it
class OutsideLines : public knot_files::KnotFileTest {
protected:
    void SetUp() override {
        KnotFileTest::SetUp();
        knot_files::put("keep.txt", "the user's\n");
        locale = setlocale(LC_ALL, nullptr);
    }
    std::string locale;
};

TEST_F(OutsideLines, FromTheNetworkNothingBeyondTheListIsReached) {
    const int graphics = doing_graphics;
    doing_graphics = 1;
    for (const OutsideCase& c : outside_cases) {
        ComplaintCollector complaints;
        printed([&] { OSC_callback_3(c.line); });
        expect_outside_case(c, complaints.seen(), "a line from the network");
        expect_nothing_changed(c.what, locale);
    }
    doing_graphics = graphics;
}

TEST_F(OutsideLines, FromAKnotFileNothingBeyondTheListIsReachedAndTheKnotIsLoaded) {
    for (const OutsideCase& c : outside_cases) {
        using namespace knot_files;
        put("outside.k", header + "COMM" + be32(static_cast<int32_t>(strlen(c.line))) + c.line + square_component() +
                             "endf");
        knot_fixture::make_knot({knot_fixture::chain(6)}, 2000);
        ComplaintCollector complaints;
        printed([&] { run_line("load outside.k"); });
        expect_outside_case(c, complaints.seen(), "a knot file's own command line");
        expect_nothing_changed(c.what, locale);
        EXPECT_EQ(number_of_beads, 4) << c.what;
    }
}

}  // namespace

namespace {

// how often a complaint was made
int count_of(const std::vector<std::string>& seen, const std::string& text) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), text));
}

TEST(OutsideMemory, WhatOutsideLinesLeaveBehindIsBoundedAndTheLineStops) {
    commandDispatch::addDispatches();
    // repeats end at once when the program is not running; the receiver runs only with windows
    const int looping = main_looping, graphics = doing_graphics;
    main_looping = 1;
    doing_graphics = 1;
    struct Case {
        const char* what;
        const char* source;
        const char* line;
    };
    const Case cases[] = {
        {"a knot file's repeat", "a knot file's own command line", "# 9999999 frame push"},
        {"a knot file's Lua loop", "a knot file's own command line",
         "lua . for i = 1, 100000000 do executeND('frame push') end"},
        {"the network's repeat", "a line from the network", "# 9999999 frame push"},
        {"the network's Lua loop", "a line from the network",
         "lua . for i = 1, 100000000 do executeND('frame push') end"},
        {"the network's label styles", "a line from the network", "# 9999999 txt push"},
    };
    for (const Case& c : cases) {
        run_line("reset");
        ComplaintCollector complaints;
        printed([&] {
            if (strcmp(c.source, "a line from the network") == 0) OSC_callback_3(c.line);
            else run_knot_file_command_line(c.line);
        });
        const std::string up = std::string("!memory is up: ") + c.source + " may leave at most 256 KiB behind";
        EXPECT_EQ(count_of(complaints.seen(), up), 1) << c.what << ": " << (complaints.seen().empty() ? "" : complaints.seen().back());
        EXPECT_EQ(count_of(complaints.seen(), "!frame stack full: at most 4096 sets"), 0) << c.what;
        // the sets it made fit its budget, and no more were made once it was spent
        EXPECT_LE(frame_stack_depth() * (sizeof(FrameSet) + 2 * sizeof(void*)), outside_run_bytes + 1024) << c.what;
        EXPECT_FALSE(stop_requested()) << c.what << ": the budget went with the line";
        // the next line from outside has a budget of its own
        ComplaintCollector again;
        printed([&] { OSC_callback_3("frame push"); });
        EXPECT_TRUE(again.seen().empty()) << c.what;
    }
    main_looping = looping;
    doing_graphics = graphics;
    run_line("reset");
}

TEST(FrameStack, NoOneStacksMoreThanItsLimit) {
    commandDispatch::addDispatches();
    run_line("reset");
    ComplaintCollector complaints;
    for (size_t k = 1; k < max_frame_sets; k++) run_line("frame push");
    EXPECT_TRUE(complaints.seen().empty());
    EXPECT_EQ(frame_stack_depth(), max_frame_sets);
    run_line("frame push");
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!frame stack full: at most 4096 sets"});
    EXPECT_EQ(frame_stack_depth(), max_frame_sets);
    run_line("frame pop");
    run_line("frame push");
    EXPECT_EQ(complaints.seen().size(), 1u);
    run_line("reset");
    EXPECT_EQ(frame_stack_depth(), 1u);
}

}  // namespace
