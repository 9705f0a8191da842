// execution.cpp — running a decoded command: its handler, redirection and help; the small commands of
// the language itself.
#include "command/execution.h"

#include "foundation/registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

#include "command/aliases.h"
#include "command/outside_words.h"
#include "command/tangles/tangle_calc_commands.h"
#include "shell/memo.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "render/frame.h"
#include "scripting/lua.h"

namespace {
// commands whose "?" is their own word, not a request for help: `mode ?` and `blink ?` print the state,
// `helix ?` its usage, `lnknum ?` every pair's linking number
bool answers_own_question(const std::string& names) {
    const std::string primary = names.substr(0, names.find(','));
    for (const char* own : {"mode", "blink", "helix", "lnknum"})
        if (primary == own) return true;
    return false;
}
}  // namespace

bool commandDispatch::executeCallback(const char* name, char words[][command_word_size], int* ints, double* reals,
                                      unsigned char* types, int npar) {
    if (name[0] == '!') {
        executeFromHistory(name);
        return true;
    }
    returnCode = 1;
    const auto entry = callbacks.find(std::string_view(name));
    if (entry == callbacks.end()) {
        recordUnknown(name);
        return false;
    }
    // a line from outside runs only what its mark allows
    if (refused_from_outside(entry->second, words, ints, npar)) return true;
    if (npar == 1 && strcmp(words[1], "?") == 0 && !answers_own_question(entry->second.names)) {
        showHelp(words[0]);
        return true;
    }
    entry->second.kount++;
    // a table a count made too large for memory ends the command, never the program
    try {
        entry->second.handler(words, ints, reals, types, npar);
    } catch (const std::bad_alloc&) {
        complain("!couldn't get memory");
    }
    return true;
}

void commandDispatch::showHelp(const char* name) {
    if (!helpLoaded) {
        helpLoaded = true;
        loadHelp();
    }
    const auto entry = callbacks.find(std::string_view(name));
    if (entry == callbacks.end()) return;
    const std::vector<std::string> names = explode(",", entry->second.names, false);
    const auto help = helpInfo.find(std::string_view(names[0]));
    if (help != helpInfo.end()) {
        output(help->second);
    } else {
        output_it("would show help for `%s'\n", name);
    }
    if (names.size() > 1) {
        std::string line = plural(static_cast<int>(names.size()) - 1, "alternate name") + ": ";
        for (const std::string& other : names)
            if (other != name) line += other + " ";
        output_long_text(line + "\n");
    }
}

int execution_depth = 0;

namespace {
// set by the refusal: every command nested below it is refused too, without a word, until the outermost
// one returns, so that a line that runs itself twice stops as surely as one that runs itself once
bool execution_overflow = false;

// counts one level of nested execution for as long as it lives
struct ExecutionLevel {
    ExecutionLevel() { execution_depth++; }
    ~ExecutionLevel() {
        if (--execution_depth == 0) {
            execution_overflow = false;
            // the next command's lines from outside start a budget of their own
            gated_lua_instructions_spent = 0;
        }
    }
    ExecutionLevel(const ExecutionLevel&) = delete;
    ExecutionLevel& operator=(const ExecutionLevel&) = delete;
};
}  // namespace

int execute(char*, char words[][command_word_size], int* ints, double* reals, unsigned char* types, short*, int npar) {
    // an alias is bounded by its own depth; the commands it expands into count here
    if (alias(true, words, ints, reals, types, npar)) return 1;

    // A command may run lines (a knot file's command line, a txt or panel button, a timer, a script), and
    // one that runs itself would go on until the stack ran out.
    if (execution_overflow) return 1;
    if (execution_depth >= max_execution_depth) {
        execution_overflow = true;
        complain("!commands nested too deeply (%d)", max_execution_depth);
        return 1;
    }
    const ExecutionLevel level;

    FILE* redirect = nullptr;
    if (npar >= 2 && (strcmp(words[npar - 1], ">") == 0 || strcmp(words[npar - 1], ">>") == 0)) {
        FILE* stream = nullptr;
        if (open_file(words[npar], words[npar - 1][1] ? "a" : "w", &stream)) {
            redirect = stream;
            if (par_debug_mode) printf("opened file %s for echo\n", words[npar]);
            npar -= 2;
        } else if (file_writing_refused) {
            return 1;  // the command would print its redirection words instead of writing them
        }
    }
    if (!redirect && npar >= 1 && strcmp(words[npar], ">") == 0) {
        redirect = stdout;
        npar -= 1;
        if (par_debug_mode) printf("using `stdout' for command echo\n");
    }
    FILE* kept = fp_command_echo;
    if (redirect) fp_command_echo = redirect;

    const double started = par_verbose >= 3 ? elapsed_T() : 0.0;
    commandDispatch::returnCode = 1;
    if (!commandDispatch::executeCallback(words[0], words, ints, reals, types, npar))
        complain("!unknown command: `%s'", words[0]);

    if (redirect) {
        fp_command_echo = kept;
        if (redirect != stdout) fclose(redirect);
    }
    if (par_verbose >= 3) output_it("T = %.2f\n", elapsed_T() - started);
    check_if_redraw_needed();
    return commandDispatch::returnCode;
}

namespace {
void cheapo(char[][command_word_size], int*, double*, unsigned char*, int) {
    par_nseg = par_cheapo_nseg;
    par_ncur = par_cheapo_ncurve;
}

void luxo(char[][command_word_size], int*, double*, unsigned char*, int) {
    par_nseg = par_luxo_nseg;
    par_ncur = par_luxo_ncurve;
}

void NDpid(char[][command_word_size], int*, double*, unsigned char*, int) { output_it("%d\n", static_cast<int>(getpid())); }

void wand(char[][command_word_size], int*, double*, unsigned char*, int) {}

void joy(char[][command_word_size], int*, double*, unsigned char*, int) { output_it("no joy found\n"); }

void zangle_command(char words[][command_word_size], int*, double*, unsigned char*, int) {
    // copied first: zangle decodes a line of its own, which rewrites the record
    char fraction[command_word_size];
    snprintf(fraction, sizeof fraction, "%s", words[1]);
    zangle(fraction);
}

void do_while_do(char[][command_word_size], int*, double*, unsigned char*, int) { complain("!not implemented yet!"); }
}  // namespace

void DISPATCH_commands() {
    commandDispatch::addCallback("cheapo", cheapo);
    commandDispatch::addCallback("luxo", luxo);
    commandDispatch::addCallback("zangle", zangle_command);
    commandDispatch::addCallback("NDpid", NDpid);
    commandDispatch::addCallback("wand", wand);
    commandDispatch::addCallback("joy", joy);
}

void DISPATCH_control() { commandDispatch::addCallback("while,do", do_while_do); }
