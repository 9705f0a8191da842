// preferences.cpp — the preferences folder, the GUI preferences and the admin commands.
#include "command/preferences.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "command/decoder.h"
#include "command/scripts.h"
#include "dynamics/relax.h"
#include "files/zoos.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/text_helpers.h"
#include "foundation/timer.h"
#include "interact/editing.h"
#include "panels/control_panel.h"
#include "platform/opener.h"
#include "render/frame.h"
#include "scene/accumulation.h"
#include "scene/stereo.h"
#include "shell/events.h"
#include "foundation/way_out.h"
#include "foundation/version.h"
#include "shell/windows.h"
#include "tangles/vexilon/vexilon.h"
#include "workbench/dna.h"

// Finds or creates the per-user folder under HOME, replays the scripts kept there through the
// command decoder, and writes the GUI choices back in the form of commands. read_user_preferences
// has to run first: it sets preferences_folder, which the existence test and write_gui_pref_file
// build their paths from. A saved `guipref` line takes the same road as a typed one, from the
// decoder through the handler registered in DISPATCH_admin to set_guipref. The remaining functions
// are small commands, of which `require` can call the decoder again from inside its own handler.
const char* tutorial_site = "nodarium.example.org";

namespace {
// the traces of this module, switched on (and kept on) by the debug mode
bool tracing = false;

// The flush brings each message out at once even when standard output is a pipe or a file, so the
// last step reached stays visible if the program dies.
void trace(const char* text) {
    if (!tracing) return;
    printf("%s\n", text);
    fflush(stdout);
}

// A path too long for the buffer counts as missing, since testing a cut-off path could find some
// other file.
bool exists_in_preferences_folder(const char* name) {
    char path[1100];
    const int n = snprintf(path, sizeof path, "%s/%s", preferences_folder, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return false;
    struct stat info;
    return stat(path, &info) == 0;
}

// runs the preferences folder's file name from the main loop, once start-up has finished
void queue_preference_script(const char* name) {
    char line[1100];
    snprintf(line, sizeof line, "tfunc .02 <&%s", name);
    decode_line_nomemo(line);
}

// an "ifnot" line that itself runs `require` must not go on for ever
int ifnot_depth = 0;
// Each level keeps a line buffer of input_line_size on the stack while the decoder runs inside it,
// so the limit bounds stack use as well as time.
constexpr int max_ifnot_depth = 64;
}  // namespace

int open_preferences_folder() {
    if (par_debug_mode) tracing = true;
    trace("open_preferences_folder ():");
    const char* home = getenv("HOME");
    // an empty HOME names no folder; taken as a path it would put the folder at the root
    if (!home || !home[0]) {
        if (tracing) printf("environment variable `%s' not set\n", "HOME");
        return 0;
    }
    // snprintf returns the length it wanted to write, so a result of the buffer size or more means
    // the path was cut and must not be created.
    const int n = snprintf(comment, sizeof comment, "%s/%s", home, ".Nodarium");
    if (n < 0 || static_cast<size_t>(n) >= sizeof comment) return 0;
    if (tracing) printf("Looking for application folder `%s'.\n", comment);
    // Creating first and accepting EEXIST below needs no separate existence test, and makes the
    // first and later starts share one path.
    if (mkdir(comment, 0700) == 0) {
        trace("Folder created successfully");
        return 1;
    }
    if (errno == EEXIST) {
        trace("Folder exists");
        return 1;
    }
    // errno is read here before trace prints, because printing may change it. ENOENT arises when
    // HOME itself names a missing directory, as mkdir creates only the last part of a path.
    trace(errno == ENOENT ? "Path not found" : "errno not expected value");
    return 0;
}

void read_user_preferences() {
    if (!open_preferences_folder()) {
        trace("Can't open preferences folder");
        return;
    }
    // Copied before anything else runs, because comment is a shared scratch buffer that other
    // commands print into.
    allocate_string(&preferences_folder, comment);
    // The escaped copy comes from strdup and is owned here; freeing the old one lets this function
    // run again without a leak, and freeing null is harmless.
    free(preferences_folder_escaped);
    preferences_folder_escaped = escape_spaces(preferences_folder);

    if (exists_in_preferences_folder("pref.nds")) {
        // Without the windows there is no main loop to run a timer function, so it runs at once.
        if (doing_graphics) queue_preference_script("pref.nds");
        else read_input_from_file("&pref.nds");
    } else if (tracing) {
        printf("Preferences file `%s' not found.\n", "pref.nds");
    }
    if (!doing_graphics) return;

    // The screen size is part of the name, so each size has its own layout: a 1920 by 1080 screen
    // looks for "winlayout_l_1920x1080.nds".
    char layout[200];
    snprintf(layout, sizeof layout, "%s_%s_%dx%d.nds", "winlayout", "l", Nodarium_screenWidth(0),
             Nodarium_screenHeight(0));
    // The cast gives the list a single element type, since layout alone would decay to char*
    // beside the const char* literals.
    for (const char* name : {static_cast<const char*>(layout), "cpanelMemo.nds", "guipref.nds"}) {
        if (!exists_in_preferences_folder(name)) {
            if (tracing) printf("Memo file `%s' not found.\n", name);
            continue;
        }
        queue_preference_script(name);
        // The mere presence of the memo file turns this on; the flag is set now, while the queued
        // script runs later.
        if (strcmp(name, "cpanelMemo.nds") == 0) panel_remember_settings = 1;
    }
    fflush(stdout);
}

void write_gui_pref_file() {
    // A run without graphics never read the file; writing it would put the defaults over the user's choices.
    if (!preferences_folder || !doing_graphics) return;
    char path[1100];
    const int n = snprintf(path, sizeof path, "%s/%s", preferences_folder, "guipref.nds");
    if (n < 0 || static_cast<size_t>(n) >= sizeof path) return;
    // Asked before the file is opened, so a refusal leaves the existing preferences untouched.
    if (writing_refused("writing the preferences")) return;
    // a failed write leaves the old preferences in place
    FILE* f = open_for_replacing(path, "w");
    if (!f) return;
    dna_write_preferences(f);
    vexilon_write_preferences(f);
    // Two switches packed into one number: labels count 1 and progressive 2, so both on gives
    // "guipref zoo 3", which set_guipref takes apart with & 1 and & 2.
    fprintf(f, "guipref %s %d\n", "zoo", (zoo_show_labels ? 1 : 0) + (progressive_zoo ? 2 : 0));
    fprintf(f, "guipref %s %d %d\n", "edit", edit_show_stuff, edit_auto_set_to_BnS);
    // Written only when set, because set_guipref can turn this flag on but has no form that turns
    // it off.
    if (www_no_warning) fprintf(f, "guipref %s\n", "WWW");
    close_file(f);
}

// npar counts the option word too, and ints[0] belongs to it, so values start at ints[1]. "guipref
// edit 1 0" arrives with npar 3, ints[1] = 1 and ints[2] = 0. A line with too few values changes
// nothing.
void set_guipref(const char* option, const char* word, int* ints, double* reals, int npar) {
    if (npar < 1 || !option) return;
    if (scom_igcase(option, "zoo")) {
        if (npar < 2) return;
        zoo_show_labels = ints[1] & 1;
        progressive_zoo = ints[1] & 2;
    } else if (scom_igcase(option, "edit")) {
        if (npar < 3) return;
        edit_show_stuff = ints[1];
        edit_auto_set_to_BnS = ints[2];
    } else if (scom_igcase(option, "Vexilon")) {
        if (npar < 2) return;
        // WORD takes the second place, so numbers start at index 2. Each argument is handed over
        // both as an integer and as a real, with 0 for those not given.
        vexilon_set_preferences(word, npar >= 3 ? ints[2] : 0, npar >= 4 ? ints[3] : 0, npar >= 3 ? reals[2] : 0.0,
                                npar >= 4 ? reals[3] : 0.0);
    } else if (scom_igcase(option, "WWW")) {
        www_no_warning = true;
    }
}

char* escape_spaces(const char* text) {
    if (!text) {
        complain("!impossible situation");
        // The loop below dereferences text, so null must not get past this point.
        ExitNodarium(0);
    }
    std::string escaped;
    for (const char* c = text; *c; c++) {
        // '#' is escaped as well because it introduces the codes; otherwise a literal "#20" would
        // look like a blank. "a b#1" becomes "a#20b#231".
        if (*c == ' ' || *c == '#' || *c == '%') {
            char code[8];
            snprintf(code, sizeof code, "#%02x", static_cast<unsigned char>(*c));
            escaped += code;
        } else {
            escaped += *c;
        }
    }
    return strdup(escaped.c_str());
}

void YouTube(const char* name) {
    if (!name) return;
    char line[input_line_size];
    snprintf(line, sizeof line, "www %s/tut/%s", tutorial_site, name);
    // Goes through the decoder as a `www` line, so it needs that command to be registered.
    decode_line_nomemo(line);
}

void YouTube(int which) {
    if (which == 0) YouTube("basic-sketching");
}

// A failed requirement does not end the loop: later ones are still checked and may complain too,
// and ok never returns to true. Options that take operands move k past them, so that operands are
// not read as options.
bool require_check(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    bool ok = true;
    const char* ifnot_line = nullptr;
    // the integer value of argument k, or 0 when the line has no such argument
    auto value = [&](int k) { return k <= npar ? ints[k - 1] : 0; };
    for (int k = 1; k <= npar; k++) {
        const char* word = words[k];
        if (scom_igcase(word, "NDbuild")) {
            const int needed = value(++k);
            if (nodarium_build_number < needed) {
                complain("!requires Nodarium build number of at least %d,\n     you are running %d", needed,
                         nodarium_build_number);
                ok = false;
            }
        } else if (scom_igcase(word, "cPanelTabLayout")) {
            const int needed = value(++k);
            if (needed != control_panel_tab_layout) {
                // A mismatch fails quietly outside debug mode, though an "ifnot" line still runs.
                if (par_debug_mode)
                    complain("!requires Control Panel tab layout %d, you have %d", needed, control_panel_tab_layout);
                ok = false;
            }
        } else if (scom(word, "winsize")) {
            const int width = value(k + 1), height = value(k + 2);
            // Both operands were read relative to the old k; with "winsize 800 600" at k = 1 they
            // are arguments 2 and 3, and the loop goes on at 4.
            k += 2;
            if (!doing_graphics) {
                complain("must be in graphics mode");
                ok = false;
            } else if (window_info[0].width != width || window_info[0].height != height) {
                snprintf(oi_comment, sizeof oi_comment, "!requires view window dimensions of %dx%d, you have %dx%d",
                         width, height, window_info[0].width, window_info[0].height);
                complain(oi_comment);
                ok = false;
            }
        } else if (scom(word, "nonanaglyph")) {
            if (anaglyph_drawing) ok = false;
        } else if (scom(word, "safe")) {
            if (!check_if_safe()) ok = false;
        } else if (scom(word, "video")) {
            // This option and "audio" fail unconditionally, while "midi" has an empty branch and
            // so passes.
            complain("!Requires support for video");
            ok = false;
        } else if (scom(word, "audio")) {
            complain("!Requires support for audio");
            ok = false;
        } else if (scom(word, "midi")) {
        } else if (scom(word, "nopendingtfuncs")) {
            double longest = 0.0;
            if (tfuncs_pending(longest)) {
                complain("!not possible due a technical limitation, please try again in %f seconds", longest);
                ok = false;
            }
        } else if (scom(word, "accbuff")) {
            if (!doing_graphics) ok = false;
        } else if (scom(word, "hwaccbuff")) {
            if (!doing_graphics) {
                ok = false;
            } else if (!hw_accumulation_buffer_present) {
                complain("!Requires graphics hardware support for the accumulation buffer");
                ok = false;
            }
        } else if (scom(word, "notexist")) {
            if (k + 1 > npar) {
                complain("!needs a file name");
                ok = false;
            } else {
                const char* file = words[++k];
                struct stat info;
                // Any failure of stat counts as the file not existing, not just a missing name.
                if (stat(file, &info) == 0) {
                    complain("!file `%s' exists", file);
                    ok = false;
                }
            }
        } else if (scom(word, "ifnot")) {
            // Only remembered here and run after the loop, so its position among the options does
            // not matter; if there are several, the last one counts.
            if (k + 1 <= npar) ifnot_line = words[++k];
        } else {
            complain("!unknown option `%s'", word);
        }
    }
    if (ifnot_line && !ok) {
        // At the limit the line is skipped, but the result is still false.
        if (ifnot_depth >= max_ifnot_depth) {
            complain("!`require' nested too deeply in its own `ifnot' lines");
            return ok;
        }
        // copied: decoding rewrites the words the line lives in
        char line[input_line_size];
        snprintf(line, sizeof line, "%s", ifnot_line);
        ifnot_depth++;
        // May overwrite words and ints, so nothing after this call reads them; only the local ok
        // is used.
        decode_line(line);
        ifnot_depth--;
    }
    return ok;
}

void getNodariumAge_obsolete_but_still_neat() {
    // The birth date is parsed as text, with its own zone, as the original date formatter did.
    struct tm birth = {};
    const char* rest = strptime("1992-05-29 20:25:11 +0000", "%Y-%m-%d %H:%M:%S %z", &birth);
    if (!rest) return;
    // Saved before timegm, which normalizes the structure and resets tm_gmtoff. timegm reads the
    // fields as UTC, so the zone's offset is subtracted: 0 for this text, 7200 for a "+0200" one.
    const long offset = birth.tm_gmtoff;
    const double birth1970 = static_cast<double>(timegm(&birth) - offset);
    const time_t tloc = time(nullptr);
    const double now1970 = static_cast<double>(tloc);
    if (par_debug_mode) {
        snprintf(output_buffer, sizeof output_buffer, "tloc %ld, now1970 %f, birth1970 %f\n",
                 static_cast<long>(tloc), now1970, birth1970);
        output_it(output_buffer);
    }
    char period[200];
    get_time_period(period, now1970 - birth1970);
    output_it("I am %s old!\n", period);
}

void age_command(char[][command_word_size], int*, double*, unsigned char*, int npar) {
    const double age = static_cast<double>(time(nullptr) - nodarium_birth_time);
    char period[200];
    get_time_period(period, age);
    output_it("I am %s old!\n", period);
    // The minutes count down to an age of 1041372288 seconds and turn negative beyond it.
    if (npar >= 1) printf("%f  %.1f minutes\n", age, (1041372288.0 - age) / 60.0);
}

// words[2] is passed even when only one argument was given and may then hold old text; npar tells
// how many words count.
void www(char words[][command_word_size], int*, double*, unsigned char*, int npar) { www(words[1], words[2], npar); }

void require(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    const bool ok = require_check(words, ints, reals, types, npar);
    // set after the check: an "ifnot" line leaves its own result behind
    commandDispatch::returnCode = ok ? 1 : 0;
}

void guipref(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    set_guipref(words[1], words[2], ints, reals, npar);
}

void check_hostname(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (hostname[0]) output_it("%s\n", hostname);
    else output_it("not set\n");
}

void pid(char[][command_word_size], int*, double*, unsigned char*, int) { output_it("%d\n", static_cast<int>(getpid())); }

void just_ignore_this(char words[][command_word_size], int*, double*, unsigned char*, int) {
    if (par_debug_mode) output_it(">> %s\n", words[0]);
}

// Must run before the preference scripts are decoded, since their `guipref` lines are looked up
// here. A comma-separated list gives several command words the same handler.
void DISPATCH_admin() {
    commandDispatch::addCallback("age", age_command);
    commandDispatch::addCallback("www", www);
    commandDispatch::addCallback("require", require);
    commandDispatch::addCallback("guipref", guipref);
    commandDispatch::addCallback("hostname", check_hostname);
    commandDispatch::addCallback("pid", pid);
    commandDispatch::addCallback("Screen,view:,cpanel:,command:", just_ignore_this);
}
