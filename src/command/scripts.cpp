// scripts.cpp — script files, echo and recording.
#include "command/scripts.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "command/files/io_commands.h"
#include "command/home.h"
#include "command/preferences.h"
#include "files/internal_files.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/version.h"

char* last_script_file_read = nullptr;
char* record_file_name = nullptr;
int script_depth = 0;

bool decode_script_line(const char* line) {
    const size_t length = strlen(line);
    size_t at = 0;
    do {
        // each piece in a buffer of its own: the decoder writes into its text
        char piece[input_line_size];
        const size_t n = length - at < static_cast<size_t>(script_line_length) ? length - at : script_line_length;
        memcpy(piece, line + at, n);
        piece[n] = 0;
        at += n;
        if (!decode_line_nomemo(piece)) return false;
    } while (at < length);
    return true;
}

bool enter_script(const char* name) {
    if (script_depth >= max_script_depth) {
        complain("!scripts nested too deeply (more than 64), not reading `%s'", name);
        return false;
    }
    script_depth++;
    return true;
}

void leave_script() {
    if (script_depth > 0) script_depth--;
}

namespace {
bool ends_with(const char* text, const char* tail) {
    const size_t n = strlen(text), m = strlen(tail);
    return n >= m && strcmp(text + n - m, tail) == 0;
}

// Reads and decodes the lines of an open script file. Each level reads into a line buffer of its
// own: the outer line (the standard-input line, or a script line split at ';') is still being
// decoded while this runs, and overwriting it would corrupt the commands that follow.
void run_script_lines(FILE* f) {
    char line[input_line_size];
    read_from_file = 1;
    bad_input_lines = 0;
    for (int got; (got = read_input_line(line, f)) != 0;) {
        if (stop_requested() || !main_looping) break;
        if (got < 0) continue;
        if (!decode_script_line(line)) break;
        if (bad_input_lines >= 11) {
            complain("File seems to contain non-ascii characters, ignoring remainder of file.");
            break;
        }
    }
    read_from_file = 0;
}

// Says it recorded only when every write and the close succeeded; a recording cut short (a full disk,
// a file-size limit) is kept as far as it got, and said to be cut.
void close_record_file() {
    if (!fp_record) return;
    // cleared first: a complaint about the close goes to the console, not into the stream being closed
    FILE* f = fp_record;
    fp_record = nullptr;
    const bool written = !ferror(f);
    const bool closed = close_file(f) == 1;
    const char* name = record_file_name ? record_file_name : "";
    if (!written || !closed) {
        complain("!`%s' not written whole", name);
        return;
    }
    if (par_verbose) output_it("recorded information in file `%s'\n", name);
}
}  // namespace

int read_input_from_file(const char* name) {
    if (ends_with(name, ".lua")) {
        std::string line = std::string("lua run ") + name;
        std::vector<char> text(line.begin(), line.end());
        text.push_back(0);
        decode_line_nomemo(text.data());
        return 1;
    }
    if (name[0] == ':') {
        // copied: the in-memory file's lines rewrite the decoded-line record the name may live in
        const std::string inner(name + 1);
        executeInt(inner.c_str());
        return 1;
    }
    if (name[0] == '&') {
        if (name[1] == 0) read_resource_file_from_directory(nodarium_resource_directory, "nodariumrc.nds");
        else read_resource_file_from_directory(preferences_folder, name + 1);
        return 1;
    }

    FILE* f = nullptr;
    if (!open_file(name, "r", &f)) return 0;
    if (!enter_script(name)) {
        fclose(f);
        return 0;
    }
    allocate_string(&last_script_file_read, name);
    if (par_debug_mode) output_long_text(std::string("Reading input from file `") + name + "'.\n");
    run_script_lines(f);
    fclose(f);
    leave_script();
    return 1;
}

void echo_input_line(const char* text) {
    std::string shown;
    for (const char* p = text; *p; p++) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '\n') shown += "!!NL";
        else if (c == '\r') shown += "!!CR";
        else if (c < 13 || c >= 128) shown += "!!XX";
        else shown += static_cast<char>(c);
    }
    output_long_text(shown + "\n");
}

void echo(char words[][command_word_size], int npar) {
    if (npar == 1 && strcmp(words[1], "-f") == 0) {
        output_it("\t");
        return;
    }
    if (npar == 1 && strcmp(words[1], "-p") == 0) {
        output_long_text(program_prompt);
        return;
    }
    const bool no_line_end = npar >= 1 && strcmp(words[1], "-n") == 0;
    // the words together may pass the 399 characters one output_it takes
    std::string text;
    for (int k = no_line_end ? 2 : 1, first = 1; k <= npar; k++, first = 0) {
        if (!first) text += ' ';
        if (strcmp(words[k], "\\f") == 0) text += last_script_file_read ? last_script_file_read : "";
        else text += words[k];
    }
    if (!no_line_end) text += '\n';
    output_long_text(text);
}

void record_info(const char* name) {
    if (writing_refused("record")) return;
    char candidate[1100];
    snprintf(candidate, sizeof candidate, "%s.txt", name);
    // Created exclusively, so that a file of the chosen name is never overwritten, even one that
    // appears between the test and the creation.
    FILE* f = nullptr;
    for (int k = 1;; k++) {
        // in place: a recording is read while it grows
        f = open_for_replacing(candidate, "wx", nullptr, true);
        if (f || errno != EEXIST || k > 1000000) break;
        snprintf(candidate, sizeof candidate, "%s-%d.txt", name, k);
    }
    allocate_string(&record_file_name, candidate);
    if (!f) {
        complain("!can't open file `%s' for writing", candidate);
        return;
    }
    if (par_verbose) output_it("file `%s' opened for recording information\n", candidate);
    const time_t now = time(nullptr);
    struct tm utc;
    gmtime_r(&now, &utc);
    fprintf(f, "%% recorded %d-%02d-%02d %02d:%02d:%02d UTC\n\n", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
            utc.tm_hour, utc.tm_min, utc.tm_sec);
    fp_record = f;
}

void record_info(const char* name, const char* line, int npar) {
    close_record_file();
    if (npar == 0) return;
    if (npar >= 3) complain("!extra arguments ignored");
    // copied first: opening the file and running the line rewrite the decoded-line record
    const std::string file(name);
    const std::string command_line = npar >= 2 ? std::string(line) : std::string();
    record_info(file.c_str());
    if (npar == 1) return;
    std::vector<char> text(command_line.begin(), command_line.end());
    text.push_back(0);
    decode_line(text.data());
    close_record_file();
}

namespace {
void read_script_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    if (npar == 0) return;
    if (npar == 1) {
        const std::string name(words[1]);
        read_input_from_file(name.c_str());
        return;
    }
    if (npar == 2 && strcmp(words[2], "silent") == 0) {
        const std::string name(words[1]);
        const int kept = par_silent;
        par_silent = 1;
        read_input_from_file(name.c_str());
        par_silent = kept;
        return;
    }
    executeFileWithParameters(words, ints, reals, types, npar);
}
}  // namespace

void read(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar) {
    read_script_command(words, ints, reals, types, npar);
    // A `stop` in the script ends that script only, as it does for "<": the reader of this line
    // (standard input or an outer script) goes on.
    commandDispatch::returnCode = 1;
}

void echo(char words[][command_word_size], int*, double*, unsigned char*, int npar) { echo(words, npar); }

void record_info(char words[][command_word_size], int*, double*, unsigned char*, int npar) {
    record_info(words[1], words[2], npar);
}

void DISPATCH_scripts() {
    commandDispatch::addCallback("read", read);
    commandDispatch::addCallback("echo", static_cast<CommandHandler>(echo));
    commandDispatch::addCallback("record", static_cast<CommandHandler>(record_info));
}

void reset_script_reading() {
    reading_not_interrupted = 1;
}
