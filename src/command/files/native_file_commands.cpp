// native_file_commands.cpp — running a knot file's own command line within its bounds.
#include "command/files/native_file_commands.h"

#include <cstdio>

#include "command/decoder.h"
#include "command/execution.h"
#include "files/native_file.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "scripting/lua.h"

int running_file_command_line = 0;

namespace {
// the reader of native files hands its COMM lines here, and the modules below the language their lines
// from outside, from the moment the program (or a test) is loaded
const bool runner_installed = (knot_file_command_line_runner = run_knot_file_command_line, true);
const bool gate_installed = (gated_line_runner = run_line_under_gate, true);
}  // namespace

bool refuse_write_from_file_command(const char* what) { return writing_refused(what); }

void run_knot_file_command_line(const char* text) { run_line_under_gate(text, "a knot file's own command line"); }

void run_line_under_gate(const char* text, const char* source) {
    // the line is decoded in the input line's buffer, as a typed line is
    snprintf(input_line, sizeof input_line, "%s", text);
    const int was_secure = run_securely;
    const int was_return = commandDispatch::returnCode;
    const char* was_source = gated_line_source;
    run_securely = 1;
    // a line from a knot file that a line from the network loads is still named by the outer source
    if (!gated_line_source) gated_line_source = source;
    // whatever the line starts ends within the budget of time of work from outside
    start_outside_budget(gated_line_source);
    running_file_command_line++;
    // every writer asks this one flag, through open_file's write modes or writing_refused
    file_writing_refused++;
    // the gate lets through only the words marked safe for a line from outside (command/outside_words.cpp);
    // a user's Lua console mode would hand the line to the user's own interpreter
    const bool was_lua_console = sendLineToLuaVM;
    sendLineToLuaVM = false;
    run_line(input_line);
    sendLineToLuaVM = was_lua_console;
    file_writing_refused--;
    running_file_command_line--;
    // what Lua the line ran lived in an interpreter of its own, which goes with the outermost line
    if (running_file_command_line == 0) {
        close_gated_lua_vm();
        // the count is kept for the next line from outside of the same command; a line that no command
        // runs (one from the network) leaves the next a budget of its own
        if (execution_depth == 0) gated_lua_instructions_spent = 0;
    }
    stop_outside_budget();
    gated_line_source = was_source;
    run_securely = was_secure;
    commandDispatch::returnCode = was_return;
}
