// lua_commands.cpp — `lua`.
#include "command/scripting/lua_commands.h"

#include <lua.hpp>

#include <cstdio>
#include <cstring>
#include <string>

#include "command/arguments.h"
#include "foundation/common_utilities.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/version.h"
#include "scripting/lua.h"
#include "scripting/lua_hooks.h"

namespace {

// the file of the last `lua run`; another file starts from a fresh interpreter
std::string lastRunFile = "not set";
// the file `lua rerun` runs again
std::string rerunFile;

// The same string is printed and then run by `lua test`. Lua's long brackets carry the newlines
// and inner double quotes through without escapes.
const char* const test_code =
    "-- the demonstration of `lua test': the view's scale and rotation are read back from\n"
    "-- the program and handed to a frame function that keeps them while the grid is hidden\n"
    "executeND(paramND('vscale'), captureND('rotate euler'), [[show ~grid\n"
    "vscale = 0.45\n"
    "untran\n"
    "tfunction 3 \"vscale = ARG1;rotate ARG2;show ~grid\"]])\n";

// words first .. npar joined with single blanks
std::string joined(char words[][command_word_size], int first, int npar) {
    std::string text;
    // When first is greater than npar the result is empty; `lua . x = 1` joins words 2 to 4 into
    // "x = 1".
    for (int k = first; k <= npar; k++) {
        if (k > first) text += ' ';
        text += words[k];
    }
    return text;
}

void print(const std::string& text) { output_long_text(text); }

// Prepares the interpreter and then sends a `lua do` line through run_line, which comes back into
// lua() and ends in do_file.
void run_file(char words[][command_word_size], int npar) {
    shouldSet_luaSource = true;
    luaTimer.restart();
    if (npar < 2) {
        output_it("usage: lua run LUA_FILE [optional arguments]\n");
        return;
    }
    if (currentLuaVM) currentLuaVM->doString("arg = {}");
    const std::string file = words[2];
    if (file != lastRunFile) {
        // A different file needs a new interpreter; if the current one cannot be closed, nothing
        // is run and lastRunFile still names the old file.
        if (!close_current_lua_vm()) return;
        lastRunFile = "not set";
    }
    // runName is set just while the line below runs, whereas rerunFile stays for `lua rerun`. It
    // holds the file name without arguments, so a rerun does not repeat them.
    lastRunFile = runName = rerunFile = file;
    // `lua run a.lua 3 4` becomes `lua do a.lua 3 4`.
    std::string line = "lua do";
    for (int k = 2; k <= npar; k++) line += std::string(" ") + words[k];
    run_line(line.c_str());
    runName.clear();
}

void do_file(LuaVM* vm, char words[][command_word_size], int npar) {
    if (npar < 2) {
        output_it("usage: lua do LUA_FILE [optional arguments]\n");
        return;
    }
    // An empty table first, or a call with fewer arguments would still see the later ones of the
    // call before.
    vm->doString("arg = {}");
    // the arguments go in as Lua strings, never as source, so no quote in them can run as code
    lua_State* L = vm->L;
    lua_getglobal(L, "arg");
    if (lua_istable(L, -1)) {
        for (int k = 3; k <= npar; k++) {
            lua_pushstring(L, words[k]);
            // The string just pushed is on top, so the table is at -2, and lua_rawseti pops the
            // string again. words[3] becomes arg[1].
            lua_rawseti(L, -2, k - 2);
        }
    }
    // Removes what lua_getglobal pushed, table or not, so the stack is level before the file runs.
    lua_pop(L, 1);
    vm->doFile(words[2]);
}

void exec(LuaVM* vm, char words[][command_word_size], int npar) {
    if (npar < 2) {
        output_it("usage: lua exec NODARIUM_COMMAND\n");
        return;
    }
    lua_State* L = vm->L;
    // Both exits go back to this height, which also drops the error message a failed lua_pcall
    // leaves on the stack.
    const int top = lua_gettop(L);
    lua_getglobal(L, "executeND");
    if (!lua_isfunction(L, -1)) {
        lua_settop(L, top);
        complain("!something went wrong");
        return;
    }
    lua_pushstring(L, words[2]);
    // Lives until the function returns and so spans the call below.
    LuaCallInProgress running;
    // A protected call turns a Lua error into a status here instead of letting it reach Lua's
    // panic handler.
    if (lua_pcall(L, 1, 0, 0) != LUA_OK) complain("!on no!");
    lua_settop(L, top);
}

// The type found for the argument picks which of its forms goes on the stack; a type other than
// these three pushes nothing.
void push(LuaVM* vm, unsigned char type, const char* word, int integer, double real) {
    if (type == PAR_REAL) lua_pushnumber(vm->L, real);
    else if (type == PAR_INT) lua_pushinteger(vm->L, integer);
    else if (type == PAR_WORD) lua_pushstring(vm->L, word);
}

}  // namespace

// The order matters: refusals come first, then `close` and `run`, which must not hold an
// interpreter pointer, and then the options that work on vm.
void lua(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    // The static initializer registers the reset callback once, on the first `lua` command,
    // however often the handler runs.
    static const bool reset_registered = (CommonUtilities::addResetCallback(resetLua), true);
    (void)reset_registered;
    const char* option = npar >= 1 ? words[1] : "";
    const auto is = [option](const char* word) { return strcmp(option, word) == 0; };

    if (run_securely && (is("run") || is("do") || is("rerun") || is("dovm"))) {
        complain_not_secure(option);
        return;
    }
    // a line from outside runs its Lua in an interpreter of its own and plants nothing in the user's
    if (gated_line_source) {
        // The 8 extra bytes leave room for "lua " and the terminating null.
        char what[command_word_size + 8];
        snprintf(what, sizeof what, "lua %s", option);
        if (is("relax") || is("draw") || is("resize")) {
            refused_by_gate(what, "define Lua hooks");
            return;
        }
        if (is(".vm") || is("push") || is("begin") || is("close") || is("tm")) {
            refused_by_gate(what, "reach the user's Lua interpreters");
            return;
        }
    }
    // Handled before an interpreter is fetched, since fetching could create one just to close it.
    // lastRunFile is forgotten only if the close succeeds.
    if (is("close")) {
        if (close_current_lua_vm()) lastRunFile = "not set";
        return;
    }
    // run_file may close the current interpreter, so a pointer fetched before this point could be
    // left dangling.
    if (is("run")) {
        run_file(words, npar);
        return;
    }

    LuaVM* vm = gated_line_source ? gated_lua_vm() : ensure_current_lua_vm();
    if (is("test")) {
        output_it("\nND: lua test\n");
        printf("the code is:\n%s\n", test_code);
        fflush(stdout);
        vm->doString(test_code);
    } else if (is(".")) {
        vm->doString(joined(words, 2, npar));
    } else if (is("do")) {
        do_file(vm, words, npar);
    } else if (is("rerun")) {
        if (rerunFile.empty()) {
            output_it("nothing to rerun\n");
        } else {
            vm->doString("demo = nil");
            // This may replace the current interpreter, so vm must not be used after it.
            run_line(("lua run " + rerunFile).c_str());
        }
    } else if (is("dovm")) {
        // The user types the interpreter's name first, but lua_doFile takes the file first.
        if (npar != 3) complain("!usage: lua dovm VMname LUA_FILE");
        else lua_doFile(words[3], words[2]);
    } else if (is(".vm")) {
        if (npar < 3) {
            complain("!usage: lua .vm VMname COMMAND");
            return;
        }
        // find is used because operator[] would add an empty entry for an unknown name.
        const auto found = namedLuaVMs.find(words[2]);
        if (found == namedLuaVMs.end()) complain("!no VM with name `%s'", words[2]);
        else found->second->doString(joined(words, 3, npar));
    } else if (is("begin")) {
        sendLineToLuaVM = true;
        set_program_prompt("Lua> ", 1);
    } else if (is("end")) {
        // the console mode is left through luaRunLine
    } else if (is("debug")) {
        // Any nonzero number is stored as 1; without a number the state is shown and left alone.
        if (npar == 2) luaDebugFlag = ints[1] != 0 ? 1 : 0;
        else if (npar == 1) output_it(luaDebugFlag ? "lua debug is on\n" : "lua debug is off\n");
    } else if (is("tm")) {
        lua_Mouse(ints[1], ints[2], ints[3], ints[4]);
    } else if (is("exec")) {
        exec(vm, words, npar);
    } else if (is("stack")) {
        if (npar >= 2 && !strcmp(words[2], "-n")) {
            output_it("%d\n", lua_gettop(vm->L));
        } else {
            print(vm->name + " ");
            dumpLuaStack(vm->L);
        }
    } else if (is("check")) {
        luaStackCheck = !luaStackCheck;
        output_it(luaStackCheck ? "luaStackCheck is on\n" : "luaStackCheck is off\n");
    } else if (is("version")) {
        output_it("Nodarium Lua Engine (NLE) Version %d ", 19);
        snprintf(output_buffer, sizeof output_buffer, "using Lua %s.%s.%s\n", LUA_VERSION_MAJOR, LUA_VERSION_MINOR,
                 LUA_VERSION_RELEASE);
        output_it(output_buffer);
    } else if (is("push")) {
        if (npar >= 2) push(vm, types[1], words[2], ints[1], reals[1]);
    } else if (is("p")) {
        double value = 0;
        // What gets printed is the text in output_buffer after the call; the number in value is
        // not used.
        check_parameter(npar >= 2 ? words[2] : "", "", -1, value);
        print(">>" + std::string(output_buffer) + "<<\n");
    } else if (is("list")) {
        for (const auto& [name, unused] : namedLuaVMs) print(name + "\n");
    } else if (is("relax")) {
        // Without a name this and the two options below pass an empty string.
        setRelaxCallback(npar >= 2 ? words[2] : "");
    } else if (is("draw")) {
        setDrawCallback(npar >= 2 ? words[2] : "");
    } else if (is("resize")) {
        setResizeCallback(npar >= 2 ? words[2] : "");
    } else {
        complain("!unknown option `%s'", option);
    }
}

void DISPATCH_lua() { commandDispatch::addCallback("lua", lua); }
