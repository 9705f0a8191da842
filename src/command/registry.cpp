// registry.cpp — the command registry, execute and help.
#include "command/registry.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "command/aliases.h"
#include "command/console.h"
#include "command/frames.h"
#include "command/history.h"
#include "command/home.h"
#include "command/memo.h"
#include "command/parameters.h"
#include "command/reset.h"
#include "command/preferences.h"
#include "command/scripts.h"
#include "construct/transform.h"
#include "construct/construct.h"
#include "construct/homeomorphisms.h"
#include "files/internal_knots.h"
#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/strings.h"
#include "files/io.h"
#include "foundation/utility_commands.h"
#include "invariants/data_recording.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/clusters.h"
#include "model/refine.h"
#include "model/split.h"
#include "model/components.h"
#include "model/filament_harness.h"
#include "model/pots.h"
#include "panels/toolkit.h"
#include "render/component_colours.h"
#include "render/frame.h"
#include "scripting/speech.h"
#include "shell/function_keys.h"
#include "shell/startup.h"
#include "tangles/tangle_calc.h"

// Maps command names to handlers and runs one parsed command line at a time. The DISPATCH
// functions called from addDispatches fill the callbacks map, and a name can be run only after
// that. execute gives the line to alias first, then strips a trailing redirect and passes the rest
// to executeCallback, which looks the name up, counts the use and calls the handler. A handler
// reports back through the shared returnCode, which execute returns. Names that aren't found go to
// recordUnknown, and the help texts are read when help is first asked for.
commandDispatch::NameMap<commandDispatch::Callback> commandDispatch::callbacks;
// Keyed by the unknown word; the set holds the values lastButtonProcessed had when the word turned
// up.
commandDispatch::NameMap<std::set<std::string>> commandDispatch::unknownCommands;
commandDispatch::NameMap<std::string> commandDispatch::helpInfo;
// Set back to 1 before each dispatch, so a handler has to write it only to report something else.
int commandDispatch::returnCode = 1;
// Counts calls of addCallback, not names: "while,do" adds one here but two entries to callbacks.
int commandDispatch::registrationCount = 0;
bool commandDispatch::helpLoaded = false;


// Each name in the comma list gets an entry of its own with its own kount, and each entry keeps
// the full list so that help can find the other names. Registering a name again replaces its
// entry, so the last registration wins and its count starts from 0.
void commandDispatch::addCallback(const char* names, CommandHandler handler) {
    registrationCount++;
    for (const std::string& piece : explode(",", names, false))
        callbacks[piece] = Callback{piece, handler, names, 0};
}

// The result tells whether the name was known, not whether the handler succeeded; that is left in
// returnCode.
bool commandDispatch::executeCallback(const char* name, char words[][260], int* ints, double* reals,
                                      unsigned char* types, int npar) {
    // Tested before the lookup, so a history line is neither counted under its own name nor
    // recorded as unknown.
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
    // Only a lone `?' asks for help; with more arguments it reaches the handler like other words.
    // A help request doesn't raise kount.
    if (npar == 1 && strcmp(words[1], "?") == 0) {
        showHelp(words[0]);
        return true;
    }
    // Counted before the call, so `cdinfo' lists itself with 1 on its first run, while `cdclear'
    // ends with its own count at 0.
    entry->second.kount++;
    entry->second.handler(words, ints, reals, types, npar);
    return true;
}

void recordUnknown(const char* word) {
    if (word[0] == '~') return;
    // From 102 words on nothing more is added, not even a new label for a word already held, until
    // clearKounts empties the map.
    if (commandDispatch::unknownCommands.size() >= 102) return;
    // A word is kept only with a button to blame it on; without one it is dropped here.
    if (lastButtonProcessed.empty()) return;
    commandDispatch::unknownCommands[word].insert(lastButtonProcessed);
}

// Splits the help file at "---\n" into pieces. The first line of a piece is the key and the rest,
// trimmed and ended by one newline, is the body.
void commandDispatch::loadHelp() {
    printf("loading help...\n");
    fflush(stdout);
    const std::string path = std::string(nodarium_home ? nodarium_home : "") + "/doc/Help.txt";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        complain("can't open help file `%s'", path.c_str());
        return;
    }
    std::ostringstream whole;
    whole << in.rdbuf();
    for (const std::string& piece : explode("---\n", whole.str(), false)) {
        const size_t newline = piece.find('\n');
        std::string key, body;
        if (newline == std::string::npos) {
            key = piece;
            body = piece.empty() ? "" : piece.substr(0, piece.size() - 1);
        } else {
            key = piece.substr(0, newline);
            body = lrtrim(piece.substr(newline + 1), " \n\r\t\f\v") + "\n";
        }
        // A piece that starts with a newline has no key and is skipped; when a key occurs twice,
        // the later body replaces the earlier one.
        if (!key.empty()) helpInfo[key] = body;
    }
}

// Help is stored under the first name of a group, so its aliases share one text: `do ?' finds
// "while,do" and looks up "while". An unregistered name prints nothing.
void commandDispatch::showHelp(const char* name) {
    if (!helpLoaded) {
        // Set before the attempt, so a help file that can't be opened brings one complaint and not
        // one for each request.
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
        // Counts the names besides the one asked for: `do ?' announces 1 and lists "while".
        std::string line = plural(static_cast<int>(names.size()) - 1, "alternate name") + ": ";
        for (const std::string& other : names)
            if (other != name) line += other + " ";
        output_long_text(line + "\n");
    }
}

// Without `all' only the names used since the last clearKounts are listed.
void commandDispatch::listCallbacks(char words[][260], int*, double*, unsigned char*, int npar) {
    const bool all = npar >= 1 && strcmp(words[1], "all") == 0;
    // listed by name, so that the listing reads the same in every run
    std::vector<const Callback*> listed;
    for (const auto& [name, entry] : callbacks)
        if (all || entry.kount != 0) listed.push_back(&entry);
    std::sort(listed.begin(), listed.end(), [](const Callback* a, const Callback* b) { return a->name < b->name; });
    for (const Callback* entry : listed)
        output_long_text(entry->name + " " + std::to_string(entry->kount) + " " + entry->names + "\n");
    // The first number counts registrations and the second distinct names, so aliases raise only
    // the second and a repeated registration only the first.
    output_long_text(std::to_string(registrationCount) + " commands (" + std::to_string(callbacks.size()) +
                     " with aliases)\n");
    if (unknownCommands.empty()) return;
    output_it("\nunknown commands:\n");
    for (const auto& [word, labels] : unknownCommands) {
        std::string line = word + ":";
        bool first = true;
        for (const std::string& label : labels) {
            line += first ? " " : ", ";
            line += label;
            first = false;
        }
        output_long_text(line + "\n");
    }
}

void commandDispatch::clearKounts(char[][260], int*, double*, unsigned char*, int) {
    // registrationCount stays, since the registrations themselves aren't touched.
    for (auto& [name, entry] : callbacks) entry.kount = 0;
    unknownCommands.clear();
}

// The one list of modules, in the program's registration order; modules join it as they are built.
void commandDispatch::addDispatches() {
    DISPATCH_admin();
    DISPATCH_admin();
    DISPATCH_beads_comps();
    DISPATCH_clusters();
    DISPATCH_commands();
    DISPATCH_component_colours();
    DISPATCH_construct_transform();
    DISPATCH_construct();
    DISPATCH_control();
    DISPATCH_data();
    DISPATCH_edgeOPS();
    DISPATCH_FilamentOps();
    DISPATCH_frame();
    DISPATCH_geometry();
    DISPATCH_goodies();
    DISPATCH_home();
    DISPATCH_example();
    DISPATCH_homeomorphisms();
    DISPATCH_initND();
    DISPATCH_initND();
    DISPATCH_internal_knots();
    DISPATCH_io();
    DISPATCH_meta();
    DISPATCH_old_construct();
    DISPATCH_parameters();
    DISPATCH_play();
    DISPATCH_pots();
    DISPATCH_refine();
    DISPATCH_scripts();
    DISPATCH_split();
    DISPATCH_Testing();
    DISPATCH_util();
    // Registered last, so these two would replace a module's command of the same name.
    addCallback("cdinfo", listCallbacks);
    addCallback("cdclear", clearKounts);
}

// words[0] is the command and words[1] to words[npar] its arguments. The number arrays run one
// behind: ints[k], reals[k] and types[k] belong to words[k + 1].
int execute(char*, char words[][260], int* ints, double* reals, unsigned char* types, short*, int npar) {
    // A line that alias takes ends here, before a redirect is looked for or a registered command
    // of the same name is tried.
    if (alias(true, words, ints, reals, types, npar)) return 1;

    FILE* redirect = nullptr;
    // In `cmd a > file' npar is 3, with ">" in words[2] and the file in words[3]; the handler then
    // sees npar 1. The second character of the sign tells append from overwrite.
    if (npar >= 2 && (strcmp(words[npar - 1], ">") == 0 || strcmp(words[npar - 1], ">>") == 0)) {
        FILE* stream = nullptr;
        if (open_file(words[npar], words[npar - 1][1] ? "a" : "w", &stream)) {
            redirect = stream;
            if (par_debug_mode) printf("opened file %s for echo\n", words[npar]);
            npar -= 2;
        }
    }
    // A ">" with no file after it sends the echo to stdout.
    if (!redirect && npar >= 1 && strcmp(words[npar], ">") == 0) {
        redirect = stdout;
        npar -= 1;
        if (par_debug_mode) printf("using `stdout' for command echo\n");
    }
    // Without a redirect of its own a command leaves the current target alone, so a command run
    // from inside a redirected one still echoes to the outer file.
    FILE* kept = fp_command_echo;
    if (redirect) fp_command_echo = redirect;

    const double started = par_verbose >= 3 ? elapsed_T() : 0.0;
    commandDispatch::returnCode = 1;
    if (!commandDispatch::executeCallback(words[0], words, ints, reals, types, npar))
        complain("!unknown command: `%s'", words[0]);

    if (redirect) {
        // Put back before the file is closed, so fp_command_echo isn't left on a closed stream.
        // stdout is only borrowed and must stay open.
        fp_command_echo = kept;
        if (redirect != stdout) fclose(redirect);
    }
    if (par_verbose >= 3) output_it("T = %.2f\n", elapsed_T() - started);
    check_if_redraw_needed();
    return commandDispatch::returnCode;
}

namespace {
// Copies the values at the time of the call; a later change of the par_cheapo settings takes
// effect when `cheapo' runs again.
void cheapo(char[][260], int*, double*, unsigned char*, int) {
    par_nseg = par_cheapo_nseg;
    par_ncur = par_cheapo_ncurve;
}

// Writes the same two parameters as cheapo, so whichever ran last decides.
void luxo(char[][260], int*, double*, unsigned char*, int) {
    par_nseg = par_luxo_nseg;
    par_ncur = par_luxo_ncurve;
}

void NDpid(char[][260], int*, double*, unsigned char*, int) { output_it("%d\n", static_cast<int>(getpid())); }

// The empty body makes `wand' a known word that brings no complaint.
void wand(char[][260], int*, double*, unsigned char*, int) {}

void joy(char[][260], int*, double*, unsigned char*, int) { output_it("no joy found\n"); }

void zangle_command(char words[][260], int*, double*, unsigned char*, int) {
    // copied first: zangle decodes a line of its own, which rewrites the record
    char fraction[260];
    snprintf(fraction, sizeof fraction, "%s", words[1]);
    zangle(fraction);
}

void do_while_do(char[][260], int*, double*, unsigned char*, int) { complain("!not implemented yet!"); }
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
