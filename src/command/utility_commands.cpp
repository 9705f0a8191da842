// utility_commands.cpp — the shell-like and utility commands.
#include "command/utility_commands.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "command/arguments.h"
#include "command/control.h"
#include "command/decoder.h"
#include "command/invariants/extents_commands.h"
#include "files/io.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/timer.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "invariants/geometry.h"
#include "model/arrays.h"
#include "model/knot_metadata.h"
#include "shell/reset.h"

// Carries out the small console commands for folders, time, text and scratch files, beside helper
// routines for pauses, bounding boxes and bead positions. DISPATCH_util ties the command names to
// their handlers. A handler gets its line already decoded, with npar arguments: the first is
// words[1] as text but ints[0], reals[0] and types[0] as a value, so the numeric arrays lag the
// words by one. pushd_command and popd_command share directory_stack and change it in step with
// the working folder of the process. Some routines do part of their work by passing further
// command lines to the decoder.
std::vector<std::string> directory_stack;

namespace {

// keys typed into a window that gives them no meaning: one counter for the hint, one for the complaint
int anger_hint_count = 0;
// Counts the same keys as anger_hint_count but with a period of 14 instead of 5, so the two
// messages come at their own rhythm.
int anger_level = 0;

// argument k, or "" when the command has fewer
const char* argument(char words[][command_word_size], int npar, int k) { return k <= npar ? words[k] : ""; }

// the working folder; false when it cannot be determined (for instance after it was removed)
bool working_folder(std::string& folder) {
    std::vector<char> buffer(PATH_MAX);
    // getcwd reports ERANGE when the path does not fit, so the buffer doubles and the call is
    // repeated. Any other error ends the loop with errno still set, which the callers turn into
    // their message.
    while (!getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return false;
        buffer.resize(buffer.size() * 2);
    }
    folder = buffer.data();
    return true;
}

// runs `pwd` unrecorded, then prints the top of the stack (only the top)
void show_directory_stack() {
    char line[] = "pwd";
    // The decoder takes a writable line, hence the local array instead of a string literal.
    decode_line_nomemo(line);
    if (directory_stack.empty()) output_it("empty\n");
    else output_long_text(directory_stack.back() + "\n");
}

// the local or UTC broken-down time of now
struct tm now_as_tm(bool utc) {
    const time_t now = time(nullptr);
    struct tm parts {};
    // The _r forms fill the caller's own struct, so a later time call elsewhere cannot overwrite
    // the result.
    if (utc) gmtime_r(&now, &parts);
    else localtime_r(&now, &parts);
    return parts;
}

}  // namespace

void pwd_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    std::string folder;
    if (!working_folder(folder)) {
        complain("!can't determine the working directory: %s", strerror(errno));
        return;
    }
    output_long_text(folder + "\n");
}

void cd_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const char* folder = argument(words, npar, 1);
    if (chdir(folder) != 0) complain("!directory `%s' doesn't exists", folder);
}

void pushd_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    const char* folder = argument(words, npar, 1);
    std::string here;
    if (!working_folder(here)) {
        // without the folder we stand in there is nothing to return to
        complain("!can't determine the working directory: %s", strerror(errno));
        return;
    }
    // The old folder is saved before the move, because after chdir it could no longer be asked
    // for. If the move fails the entry is taken off again, so a failed pushd leaves the stack as
    // it was.
    directory_stack.push_back(here);
    if (chdir(folder) != 0) {
        complain("!directory `%s' doesn't exist", folder);
        directory_stack.pop_back();
        return;
    }
    if (par_debug_mode) show_directory_stack();
}

void popd_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    if (directory_stack.empty()) {
        complain("!directory stack empty");
        return;
    }
    // The entry is removed only after the move succeeded. When the saved folder can't be entered,
    // the stack is shown and keeps its top, so popd can be tried again.
    if (chdir(directory_stack.back().c_str()) != 0) {
        show_directory_stack();
        return;
    }
    directory_stack.pop_back();
}

void noop(char[][command_word_size], int*, double*, unsigned char*, int) {}

void nap_command(char[][command_word_size], int*, double* reals, unsigned char* types, int npar) {
    // An integer argument is read from reals too, so `nap 2` and `nap 0.5` take the same road. A
    // word, or any other number of arguments, does nothing.
    if (npar == 1 && (types[0] == PAR_INT || types[0] == PAR_REAL)) graphicsNap(reals[0]);
}

void date_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar == 1 && strcmp(words[1], "-info") == 0) {
        // `www` shows its notice and hands the address to the opener as one argument
        char line[] = "www https://man7.org/linux/man-pages/man3/strftime.3.html";
        decode_line_nomemo(line);
        return;
    }
    const bool utc = npar >= 1 && strcmp(words[1], "-u") == 0;
    const char* format = "%a %e %b %Y %T %Z";
    // The last argument is the format unless it is -u. So `date -u iso` gives UTC as "%F %T %Z",
    // `date %Y` prints the local year, and `date -u` keeps the default format.
    if (npar >= 1 && strcmp(words[npar], "-u") != 0) format = strcmp(words[npar], "iso") == 0 ? "%F %T %Z" : words[npar];

    const struct tm parts = now_as_tm(utc);
    // 102 bytes hold 101 characters and the closing zero, which is why the complaint below names
    // sizeof buffer - 1.
    char buffer[102];
    if (strftime(buffer, sizeof buffer, format, &parts) == 0) {
        // 0 is also the length of an honestly empty result; only a non-empty format overflowed
        if (format[0] != 0) {
            complain("!the date does not fit in %d characters", static_cast<int>(sizeof buffer) - 1);
            return;
        }
        // strftime leaves the buffer unspecified when it returns 0, so an empty format needs its
        // own terminator before the text is used.
        buffer[0] = 0;
    }
    std::string text = buffer;
    // The C library may name the zone of gmtime_r "GMT" under %Z, while this command speaks of
    // UTC. The replacement runs over the whole finished text, literal parts of the format
    // included.
    findAndReplaceAll(text, "GMT", "UTC");
    output_it("%s\n", text.c_str());
}

void util_command(char words[][command_word_size], int* ints, double* reals, unsigned char*, int npar) {
    const char* option = argument(words, npar, 1);
    if (strcmp(option, "UTC") == 0) {
        const struct tm t = now_as_tm(true);
        // struct tm counts years from 1900 and months from 0, so a tm_year of 125 and a tm_mon of
        // 0 print as 2025-01.
        snprintf(output_buffer, sizeof output_buffer, "%d-%02d-%02d %02d:%02d:%02d UTC\n", t.tm_year + 1900,
                 t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
        output_it(output_buffer);
    } else if (strcmp(option, "sbd") == 0) {
        if (npar < 3) {
            complain("!usage: util sbd DATE1 DATE2 [N]");
            return;
        }
        // The optional N is the fourth argument, hence ints[3]; when it is missing or 0, as_period
        // is false.
        const bool as_period = npar >= 4 && ints[3] != 0;
        const std::string result = secondsBetweenDates(words[2], words[3], as_period);
        if (!result.empty()) output_it("%s\n", result.c_str());
    } else if (strcmp(option, "ftime") == 0) {
        char text[time_period_size];
        get_time_period(text, npar >= 2 ? reals[1] : 0.0);
        output_it("%s\n", text);
    } else if (strcmp(option, "last") == 0) {
        if (last_file_loaded) output_long_text(std::string(last_file_loaded) + "\n");
        else output_it("no last file loaded\n");
    } else {
        snprintf(output_buffer, sizeof output_buffer, "unknown option `%s'\nchoose from: UTC sbd ftime last\n",
                 option);
        output_it(output_buffer);
    }
}

void explode_command(char words[][command_word_size], int* ints, double*, unsigned char*, int npar) {
    if (npar < 2) {
        output_it("Usage: explode DELIMITER STRING [MAXLENGTH]\n");
        return;
    }
    // Without MAXLENGTH, explodeM is given 0 as its third argument.
    for (const std::string& chunk : explodeM(words[1], words[2], npar >= 3 ? ints[2] : 0))
        output_long_text(chunk + "\n");
}

std::string scratch_stem() {
    if (!scratch_directory) return "";
    char stem[300];
    // With folder /tmp, process 42 and host abc this gives "/tmp/ND42abc". The process id and host
    // keep the names of runs that share one folder apart. tempfile_command compares prefixes with
    // exactly this text.
    snprintf(stem, sizeof stem, "%s/ND%d%s", scratch_directory, static_cast<int>(getpid()), hostname);
    return stem;
}

void tempfile_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar != 1) {
        char name[300];
        unique_file_name(name);
        output_it("%s\n", name);
        return;
    }
    // Only this run's own scratch names may be removed: anything else could name the user's files.
    const std::string stem = scratch_stem();
    const char* prefix = words[1];
    // The order of the tests matters: an empty stem would match every prefix, and prefix +
    // stem.size() lies inside the text only once the stem has matched. With stem "/tmp/ND42abc",
    // "/tmp/ND42abc_x" is accepted, while "/tmp/ND42abc/../x" is refused for the slash after the
    // stem.
    if (stem.empty() || strncmp(prefix, stem.c_str(), stem.size()) != 0 || strchr(prefix + stem.size(), '/')) {
        complain("!tempfile removes only scratch files, whose names begin with `%s'",
                 stem.empty() ? "(no scratch folder)" : stem.c_str());
        return;
    }
    remove_temporary_files(prefix);
}

void which_command(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    if (npar < 1) {
        output_it("Usage:\n");
        output_it("  which FILENAME\n");
        output_it("  finds where FILENAME is located\n");
        return;
    }
    bool found = false;
    open_file_complain_when_file_not_found = 0;  // open_file restores it
    const std::string path = getFullPathname(words[1], found);
    if (found) output_long_text(path + "\n");
    else output_long_text("file `" + std::string(words[1]) + "' not found\n");
}

void get_time(double* t) { *t = elapsed_T(); }

void nap_time(double seconds) { graphicsNap(seconds); }

void nap_time_new(double seconds, unsigned char type, double, const char*, int npar) {
    if (npar == 1 && type != PAR_WORD) graphicsNap(seconds);
}

void become_angrier() {
    // The remainder is 4 on the 4th, 9th and 14th key, so the hint comes early and then every
    // fifth time. The complaint below first comes on the 13th key and again on the 27th.
    if (++anger_hint_count % 5 == 4) output_it("\nMaybe you want to be typing into the command window?\n\n");
    if (++anger_level % 14 == 13) complain("!Approaching maximum anger level!");
}

double knot_bbox(int i, char letter) {
    // Both corners are found anew on each call, although a single coordinate is returned. The
    // index is not checked, so i must be 0, 1 or 2.
    double max[3] = {0, 0, 0}, min[3] = {0, 0, 0};
    find_link_extent(max, min);
    return letter == 'x' ? max[i] : min[i];
}

int check_if_2SAP() {
    if (number_of_components != 2) return 0;
    double max0[3] = {0, 0, 0}, min0[3] = {0, 0, 0}, max1[3] = {0, 0, 0}, min1[3] = {0, 0, 0};
    find_component_extent(max0, min0, 0);
    find_component_extent(max1, min1, 1);
    // Only the two opposite corners of each box are compared. Equal boxes do not mean equal
    // curves, so 1 says that the components fill the same extent and nothing more.
    return equal_vector_within_epsilon(max0, max1) && equal_vector_within_epsilon(min0, min1) ? 1 : 0;
}

int get_bead_location(double out[3], double t) {
    const double whole = std::floor(t);
    // beads past the count hold stale or no positions, and next_bead is only set up to the count
    const int i = whole >= INT_MIN && whole <= INT_MAX ? static_cast<int>(whole) : -1;
    // Written as !(whole >= 0), the test also refuses NaN, for which every comparison is false.
    // The message goes into `comment` instead of being printed, so the caller decides whether to
    // show it.
    if (!(whole >= 0) || i >= number_of_beads || !location || !next_bead) {
        snprintf(comment, sizeof comment, "!bad bead number of %d", i);
        return 0;
    }
    // f is the fraction of the way to the following bead: t = 2.25 gives i = 2 and f = 0.25, hence
    // 0.75 of bead 2 plus 0.25 of its successor. The successor comes from next_bead, not from i +
    // 1, so the link's own order is followed.
    const double f = t - i;
    const int j = next_bead[i];
    for (int k = 0; k < 3; k++) out[k] = (1.0 - f) * location[i][k] + f * location[j][k];
    return 1;
}

void test_rays() {
    FILE* triad = nullptr;
    FILE* rays = nullptr;
    if (!open_file("rtriad.k", "r", &triad)) return;
    if (!open_file("rays.dat", "r", &rays)) {
        fclose(triad);
        return;
    }
    double r[3][3] = {};
    char line[102];
    for (int n = 1; n <= 8 && fgets(line, sizeof line, triad); n++)
        if (n == 2 || n == 5 || n == 8) {
            double* row = r[(n - 2) / 3];
            sscanf(line, "%lf%lf%lf", &row[0], &row[1], &row[2]);
        }
    snprintf(output_buffer, sizeof output_buffer, "rotated triad: (%f, %f, %f), (%f, %f, %f), (%f, %f, %f)\n",
             r[0][0], r[0][1], r[0][2], r[1][0], r[1][1], r[1][2], r[2][0], r[2][1], r[2][2]);
    output_it(output_buffer);

    // h is the third column of the matrix times 1.08. The ray runs from q - h to q + h, so it is
    // centred on the rotated point and, for a column of unit length, 2.16 long.
    const double h[3] = {1.08 * r[0][2], 1.08 * r[1][2], 1.08 * r[2][2]};
    char delete_line[] = "delete all";
    decode_line(delete_line);

    char letter = 0;
    double p[3] = {0, 0, 0};
    // The letter is read first and decides the verdict below. An empty file sets it to 0, which
    // ends in the complaint.
    if (fscanf(rays, "%c%lf%lf%lf", &letter, &p[0], &p[1], &p[2]) < 1) letter = 0;
    double q[3];
    // Multiplies the matrix by the point read from the file, row by row, to bring the point into
    // the rotated frame.
    for (int k = 0; k < 3; k++) q[k] = r[k][0] * p[0] + r[k][1] * p[1] + r[k][2] * p[2];
    char ray[200];
    snprintf(ray, sizeof ray, "line %f %f %f %f %f %f\n", q[0] - h[0], q[1] - h[1], q[2] - h[2], q[0] + h[0],
             q[1] + h[1], q[2] + h[2]);
    decode_line(ray);

    if (letter == 'i' || letter == 'n') {
        output_it(letter == 'i' ? "isolated clasp\n" : "normal crossing\n");
        char colour_line[40];
        snprintf(colour_line, sizeof colour_line, "colour all %s", letter == 'i' ? "red" : "green");
        decode_line(colour_line);
        char tube_line[] = "mcyl 0 .07";
        decode_line(tube_line);
    } else {
        complain("error!!!");
    }
    fclose(triad);
    fclose(rays);
}

void DISPATCH_util() {
    commandDispatch::addCallback("until", until_command);
    commandDispatch::addCallback("util", util_command);
    commandDispatch::addCallback("rmsd,rmsdistance", rmsdistance);
    // Names separated by commas share one handler, so `cwd` behaves just as `pwd` does.
    commandDispatch::addCallback("pwd,cwd", pwd_command);
    commandDispatch::addCallback("cd", cd_command);
    commandDispatch::addCallback("pushd", pushd_command);
    commandDispatch::addCallback("popd", popd_command);
    commandDispatch::addCallback("noop,nop", noop);
    commandDispatch::addCallback("nap,pause", nap_command);
    commandDispatch::addCallback("if", if_condition);
    commandDispatch::addCallback("seed", seed_command);
    commandDispatch::addCallback("date", date_command);
    commandDispatch::addCallback("explode", explode_command);
    commandDispatch::addCallback("tempfile", tempfile_command);
    commandDispatch::addCallback("which", which_command);
}
