// The interpreters: the placeholders of executeND, the values paramND gives, the file patterns of dirND,
// the formats sprintfND takes, the secure-mode guards of every interpreter, the console mode and the
// capture of a command's answer from outside Lua.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/version.h"
#include "scripting/lua.h"
#include "scripting/lua_capture.h"
#include "scripting/lua_functions.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

// These tests drive the Lua interpreters at three levels: pure helpers called directly, one
// interpreter made for each test by the first fixture, and whole command lines sent through
// run_line by the console fixture. Scripts leave their results in Lua globals, which the C++ side
// reads back as text, while printed output and complaints are collected apart from them. The flag
// run_securely is shared with the program, so the first fixture clears it before making its
// interpreter and again afterwards. The console tests also change sendLineToLuaVM and the prompt,
// which their own fixture puts back.
class Lua : public ::testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        run_securely = 0;
        // Made inside printed, so whatever the construction writes is captured and dropped.
        printed([&] { vm = new LuaVM("unit"); });
    }
    void TearDown() override {
        run_securely = 0;
        // The state is reached through the object, so it has to be closed before the object is
        // deleted.
        lua_close(vm->L);
        delete vm;
    }
    // the global's value as Lua's tostring gives it
    std::string global(const char* name) {
        lua_getglobal(vm->L, name);
        // luaL_tolstring pushes the text above the value, hence the two pops below. The text is
        // copied first, because Lua's pointer is good only while the string stays on the stack. An
        // unset global reads as "nil".
        const std::string text = luaL_tolstring(vm->L, -1, nullptr);
        lua_pop(vm->L, 2);
        return text;
    }
    // Returns only what the code printed; values come back through globals, read with global().
    std::string run(const std::string& code) {
        return printed([&] { vm->doString(code); });
    }
    LuaVM* vm = nullptr;
};

TEST(ScriptArguments, HighestPlaceholdersAreReplacedFirst) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<std::string> values;
        const char* expected;
    };
    // Twelve values make two-digit placeholders possible: replacing ARG1 first would turn ARG12
    // into "a2" and ARG10 into "a0" instead of "l" and "j". The order also decides the last case:
    // ARG2 becomes "z", then ARG1 becomes the text "ARG2", which stays. The other way round would
    // give "z z".
    const std::vector<std::string> twelve = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"};
    const Case cases[] = {
        {"every occurrence, in any order", "x ARG2 ARG1 ARG2", {"5", "7"}, "x 7 5 7"},
        {"ARG12 is not ARG1 followed by 2", "ARG12 ARG1 ARG10", twelve, "l a j"},
        {"no values leave the text", "ARG1", {}, "ARG1"},
        {"a value holding a placeholder is not searched again", "ARG2 ARG1", {"ARG2", "z"}, "z ARG2"},
    };
    for (const Case& c : cases) EXPECT_EQ(replace_script_arguments(c.text, c.values), c.expected) << c.what;
}

TEST(ScriptParameters, TheThirdWordDecidesTheType) {
    struct Case {
        const char* word;
        int type;
        const char* shown;
    };
    // The words are those a parameter's answer ends with, as "0.250000" in "vscale = 0.250000".
    // Without a point only the leading digits count, so "1e3" gives 1, and a word with no digits
    // gives 0.
    const Case cases[] = {
        {"on", LUA_TBOOLEAN, "true"},   {"true", LUA_TBOOLEAN, "true"},   {"off", LUA_TBOOLEAN, "false"},
        {"false", LUA_TBOOLEAN, "false"}, {"0.350000", LUA_TNUMBER, "0.35"}, {"42", LUA_TNUMBER, "42"},
        {"-7", LUA_TNUMBER, "-7"},      {"1e3", LUA_TNUMBER, "1"},        {"word", LUA_TNUMBER, "0"},
    };
    lua_State* L = luaL_newstate();
    for (const Case& c : cases) {
        push_parameter_word(L, c.word);
        EXPECT_EQ(lua_type(L, -1), c.type) << c.word;
        // This pushes the text on top, so the value itself is at -2 in the integer check below.
        EXPECT_STREQ(luaL_tolstring(L, -1, nullptr), c.shown) << c.word;
        // a word without a point is an integer, with one a float
        if (c.type == LUA_TNUMBER) {
            EXPECT_EQ(lua_isinteger(L, -2) != 0, std::string(c.word).find('.') == std::string::npos) << c.word;
        }
        // Drops both the value and its text, so each case starts from an empty stack.
        lua_settop(L, 0);
    }
    lua_close(L);
}

TEST(ScriptFilePatterns, WildcardsMatchWholeNamesAndOtherCharactersAreLiteral) {
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // The star does not cross a slash, so "sub/a.lua" fails, and the point is literal, so "alua"
    // fails. Names such as "a(b" and "[x]+" hold characters special to a regular expression, which
    // have to match themselves.
    const Case cases[] = {
        {"*.lua", "a.lua", true},        {"*.lua", "my file_2-b.lua", true}, {"*.lua", "alua", false},
        {"*.lua", "a.lua.bak", false},    {"*.lua", "sub/a.lua", false},      {"??.k", "ab.k", true},
        {"??.k", "abc.k", false},         {"?????", "abcde", true},           {"a(b", "a(b", true},
        {"[x]+", "[x]+", true},           {"[x]+", "x", false},               {"a|b", "a", false},
        {"^$.k", "^$.k", true},
    };
    for (const Case& c : cases) {
        std::regex expression;
        // An unescaped "a(b" is no valid expression and would make std::regex throw.
        ASSERT_NO_THROW(expression = std::regex(wildcard_regex(c.pattern), std::regex::ECMAScript)) << c.pattern;
        // regex_match must use up the whole name; a search would also accept "a.lua.bak".
        EXPECT_EQ(std::regex_match(c.name, expression), c.matches) << c.pattern << " on " << c.name;
    }
}

TEST_F(Lua, SprintfFormatsOneValueAndRefusesOtherFormats) {
    // One chunk makes all three calls, and its whole output is a single complaint: the first two
    // formats pass quietly, and the refused one gives an empty string without stopping the script.
    EXPECT_EQ(run("a = sprintfND('%5.2f', '3.14159') b = sprintfND('%d', '42') c = sprintfND('%x%d', 1)"),
              " *** sprintfND needs a format with one conversion of d, i, e, f or g: `%x%d'\n");
    EXPECT_EQ(global("a"), " 3.14");
    EXPECT_EQ(global("b"), "42");
    EXPECT_EQ(global("c"), "");
    // Converting a double outside the range of int, or a nan, to int is undefined in C++, so both
    // need an answer chosen beforehand.
    run("d = sprintfND('%d', '1e300') e = sprintfND('%d', 'nan')");
    EXPECT_EQ(global("d"), "2147483647");  // clamped, never undefined
    EXPECT_EQ(global("e"), "0");
}

TEST_F(Lua, EveryGuardRefusesInSecureModeAndReturnsNil) {
    struct Case {
        const char* call;
        const char* name;
    };
    const Case cases[] = {
        {"os.execute('true')", "os.execute"},  {"io.popen('true')", "io.popen"},
        {"os.exit(3)", "os.exit"},             {"os.remove('x')", "os.remove"},
        {"os.rename('x', 'y')", "os.rename"},  {"os.tmpname()", "os.tmpname"},
        {"io.open('x')", "io.open"},           {"io.lines('x')", "io.lines"},
        {"io.input('x')", "io.input"},         {"io.output('x')", "io.output"},
        {"dofile('x')", "dofile"},             {"loadfile('x')", "loadfile"},
        {"package.loadlib('x', 'y')", "package.loadlib"}, {"fprintfND('x', 'y')", "fprintfND"},
        {"dirND()", "dirND"},
        // the originals must not be reachable through the guards' upvalues or the registry
        {"debug.getupvalue(io.open, 1)", "debug.getupvalue"}, {"debug.getregistry()", "debug.getregistry"},
        {"debug.setupvalue(io.open, 1, print)", "debug.setupvalue"},
        {"debug.upvaluejoin(io.open, 1, io.lines, 1)", "debug.upvaluejoin"},
        // a scratch file and the environment; the hook that holds a gated line's budget
        {"io.tmpfile()", "io.tmpfile"},        {"os.getenv('HOME')", "os.getenv"},
        {"debug.sethook()", "debug.sethook"},
    };
    // Set after the fixture has made the interpreter, so the guards have to look at the flag when
    // they are called, not when they are installed.
    run_securely = 1;
    for (const Case& c : cases) {
        // A new collector for each case lets the comparison demand exactly one complaint, with the
        // name of that function.
        ComplaintCollector complaints;
        run(std::string("result = ") + c.call);
        EXPECT_EQ(complaints.seen(), (std::vector<std::string>{std::string("!secure mode: `") + c.name + "' is not allowed"}))
            << c.call;
        EXPECT_EQ(global("result"), "nil") << c.call;
    }
    // what touches no file or program stays
    ComplaintCollector complaints;
    // With no argument io.input only returns the current input file, so it passes here although
    // io.input('x') is refused above. The repeated string is "ababab", of length 6.
    run("kind = io.type(io.input()) n = #string.rep('ab', 3)");
    EXPECT_TRUE(complaints.seen().empty());
    EXPECT_EQ(global("kind"), "file");
    EXPECT_EQ(global("n"), "6");
}

TEST_F(Lua, RequireReadsModuleFilesOnlyOutsideSecureMode) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nodarium-lua-require";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "mod.lua") << "return {answer = 42}\n";
    // The folder goes in as a Lua value, not pasted into the code, so its characters need no
    // quoting.
    lua_pushstring(vm->L, (folder.string() + "/?.lua").c_str());
    lua_setglobal(vm->L, "modules");
    run("package.path = modules");

    run_securely = 1;
    {
        ComplaintCollector complaints;
        // A refused require raises an error instead of returning nil, so pcall catches it and
        // leaves ok false.
        run("ok = pcall(require, 'mod')");
        EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!secure mode: `require' is not allowed"}));
        EXPECT_EQ(global("ok"), "false");
    }
    run_securely = 0;
    // The same interpreter now loads the same module, so the refusal must not have left a lasting
    // mark on it.
    run("answer = require('mod').answer");
    EXPECT_EQ(global("answer"), "42");
    std::filesystem::remove_all(folder);
}

// Lua does not check binary chunks, and a crafted one crashes the interpreter: every loader reads text only,
// in secure mode or not, and a text chunk loads as before
TEST_F(Lua, EveryLoaderRefusesBinaryChunks) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nodarium-lua-binary";
    std::filesystem::create_directories(folder);
    lua_pushstring(vm->L, folder.string().c_str());
    lua_setglobal(vm->L, "folder");
    // string.dump gives the function as a binary chunk, kept both as a Lua string and as a file
    // that loadfile, dofile and require can find.
    run("chunk = string.dump(function() return 42 end)"
        " local f = io.open(folder .. '/bin.lua', 'wb') f:write(chunk) f:close()"
        " package.path = folder .. '/?.lua'");
    struct Case {
        const char* what;
        const char* code;
    };
    // load and loadfile return nil and a message when they fail, so assert turns that into an
    // error for pcall; dofile and require raise their own. The reader hands out the chunk once and
    // then nil, which ends the input.
    const Case cases[] = {
        {"load with mode b", "ok, message = pcall(function() return assert(load(chunk, 'x', 'b'))() end)"},
        {"load with no mode", "ok, message = pcall(function() return assert(load(chunk))() end)"},
        {"load from a reader", "ok, message = pcall(function() local s = chunk return assert(load(function() local t = s s = nil return t end, 'x', 'bt', {}))() end)"},
        {"loadfile", "ok, message = pcall(function() return assert(loadfile(folder .. '/bin.lua', 'b'))() end)"},
        {"dofile", "ok, message = pcall(dofile, folder .. '/bin.lua')"},
        {"require", "ok, message = pcall(require, 'bin')"},
    };
    for (const Case& c : cases) {
        run(c.code);
        EXPECT_EQ(global("ok"), "false") << c.what;
        // Only part of the message is compared, since the loaders put different text around it.
        EXPECT_NE(global("message").find("attempt to load a binary chunk"), std::string::npos)
            << c.what << ": " << global("message");
    }
    // The mode 'bt' asks for binary and text alike, and text still has to be accepted: 6 * 7 gives
    // 42.
    run("answer = load('return 6 * 7', 'x', 'bt')()");
    EXPECT_EQ(global("answer"), "42");
    std::filesystem::remove_all(folder);
}

TEST_F(Lua, NamedInterpretersAreNotMadeInSecureMode) {
    run_securely = 1;
    ComplaintCollector complaints;
    printed([] { lua_doFile("anything", "secure-unit"); });
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!secure mode: `lua_doFile' is not allowed"}));
    // The refusal has to come before the interpreter is stored under its name, or later lines
    // could find it.
    EXPECT_EQ(namedLuaVMs.count("secure-unit"), 0u);
}

TEST_F(Lua, ErrorsAreReportedAndTheInterpreterStaysUsable) {
    const std::string shown = run("error('broken')");
    EXPECT_NE(shown.find("!an error: [string \"error('broken')\"]:1: broken"), std::string::npos) << shown;
    EXPECT_EQ(run("print(1 + 1)"), "2\n");
    // Neither the error nor the good line may leave a value behind; leftovers would pile up with
    // every line run.
    EXPECT_EQ(lua_gettop(vm->L), 0);
}

// the console mode reaches the current interpreter, made by the lua command
class LuaConsole : public ::testing::Test {
protected:
    void SetUp() override { commandDispatch::addDispatches(); }
    void TearDown() override {
        // The flag goes down first: while it is up, the close below would be handed to Lua as text
        // instead of running as a command.
        sendLineToLuaVM = false;
        set_program_prompt("Nodarium> ", 1);
        printed([] { run_line("lua close"); });
    }
    static std::string line(const char* text) {
        return printed([&] { run_line(text); });
    }
};

TEST_F(LuaConsole, LinesGoToLuaUntilLuaEnd) {
    line("lua begin");
    EXPECT_TRUE(sendLineToLuaVM);
    EXPECT_EQ(program_prompt, "Lua> ");
    EXPECT_EQ(line("y = 2"), "");
    EXPECT_EQ(line("print(y); print('a % b')"), "2\na % b\n");  // the line reaches Lua unchanged
    EXPECT_EQ(line("lua end"), "");
    EXPECT_FALSE(sendLineToLuaVM);
    EXPECT_EQ(program_prompt, "Nodarium> ");
    // Leaving the mode does not close the interpreter: y still holds the 2 set inside it.
    EXPECT_EQ(line("lua . print(y)"), "2\n");

    // any line of two words or more from lua to end leaves, and one word alone does not
    line("lua begin");
    line("lua");
    EXPECT_TRUE(sendLineToLuaVM);
    // Blanks around the line do not matter, nor do the words between the first and the last.
    line("  lua something else end  ");
    EXPECT_FALSE(sendLineToLuaVM);
}

TEST_F(LuaConsole, ScriptFunctionsRunCommandLinesWhileTheConsoleIsInLuaMode) {
    line("lua begin");
    // ARG1 becomes 0.25, so the command run is "vscale = 0.25". It has to reach the command reader
    // although the console sends typed lines to Lua; paramND then reads the value back as a
    // number. An empty name gives the text "missing argument".
    EXPECT_EQ(line("executeND(0.25, 'vscale = ARG1') print(paramND('vscale'), paramND(''))"), "0.25\tmissing argument\n");
    EXPECT_TRUE(sendLineToLuaVM);
    line("lua end");
}

TEST_F(LuaConsole, WithNoInterpreterLinesAreDroppedAndLuaEndStillLeaves) {
    line("lua close");
    line("lua begin");
    line("lua close");
    // The mode is switched by hand around the close, to reach a state where it is on but no
    // interpreter is left.
    sendLineToLuaVM = false;
    line("lua close");
    sendLineToLuaVM = true;
    // The line neither prints nor makes a new interpreter to run in.
    EXPECT_EQ(line("print('dropped')"), "");
    line("lua end");
    EXPECT_FALSE(sendLineToLuaVM);
}

TEST_F(LuaConsole, TheAnswerOfACommandIsCapturedExactly) {
    line("vscale = 0.25");
    line("lua . x = 1");
    // The quote comes through unchanged, and the answer carries no line ending.
    EXPECT_EQ(lua_captureND_internal("echo it's"), "it's");
    EXPECT_EQ(lua_captureND_internal("param vscale"), "vscale = 0.250000");
    // a command that prints nothing leaves the previous answer
    EXPECT_EQ(lua_captureND_internal("lua . x = 2"), "vscale = 0.250000");
}

}  // namespace
