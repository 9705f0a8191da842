// complain.cpp — complaints, their repeat filter and the fatal exits.
#include "foundation/complain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"

int until_complaints = 0;
char panickExitFilename[panick_file_name_size] = "Nodarium-panick-exit.txt";
void (*complaint_observer)(const char* text) = nullptr;
void (*fatal_exit_speech)(const char* message) = nullptr;

namespace {
// leading characters of earlier complaints: the only memory of the previous one
char repeat_store[9] = {0};
// set while the fatal path runs: a complaint raised on its way (its speech line) must not restart it
bool fatal_exit_running = false;
}

void complain(const char* text) {
    if (complaint_observer) complaint_observer(text);
    par_panic = 1;
    if (par_die_upon_complaint && text[0] == '!' && !fatal_exit_running) fatal_complaint_exit(text);
    if (exhibit_mode) return;
    until_complaints++;

    const size_t length = strlen(text);
    bool repeat = true;
    size_t n = 0;
    if (length >= 2) {
        n = (length < 10 ? length : 10) - 1;
        repeat = memcmp(text, repeat_store, n) == 0;
    }
    const bool error = text[0] == '!';
    if (par_debug_mode == 64387) fprintf(stderr, "Error: %s\n", text);
    if (!repeat || error) {
        // a complaint begins its own line after a run's progress text
        end_progress_line();
        output_it(" *** ");
        // the string form splits a long complaint (bad_complain can build 800 bytes) instead of refusing it
        output_it(std::string(error ? text + 1 : text));
        output_it("\n");
    }
    if (length >= 2) memcpy(repeat_store, text, n);
}

// Formats come from the program's own code; the formatting is bounded by the buffer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
void complain(const char* format, const char* text) {
    snprintf(oi_comment, sizeof oi_comment, format, text);
    complain(oi_comment);
}

void complain(const char* format, double real) {
    snprintf(oi_comment, sizeof oi_comment, format, real);
    complain(oi_comment);
}

void complain(const char* format, int integer) {
    snprintf(oi_comment, sizeof oi_comment, format, integer);
    complain(oi_comment);
}

void complain(const char* format, int first, int second) {
    snprintf(oi_comment, sizeof oi_comment, format, first, second);
    complain(oi_comment);
}
#pragma GCC diagnostic pop

void bad_complain(const char* message, int line, const char* file) {
    snprintf(comment, sizeof comment, "%s\n         Line %d in file %s", message, line, file);
    complain(comment);
}

void panic_exit(const char* reason) {
    par_silent = 0;
    output_it("    ****** Panic exit!  (reason: ");
    output_it(reason);
    output_it(") ******\n\n\n");
    fflush(nullptr);
    _exit(fatal_exit_status);
}

void fatal_complaint_exit(const char* text) {
    fatal_exit_running = true;
    par_silent = 0;
    // keep our own copy: the note, the speech line and the console all reuse shared buffers
    char message[400];
    snprintf(message, sizeof message, "%s", text[0] ? text + 1 : text);

    fprintf(stderr, "\n\n *** Fatal error: %s\n     I'm outa here!!\n\n", message);
    fflush(stderr);
    snprintf(output_buffer, sizeof output_buffer, "\n\n *** Fatal error: %s\n     I'm outa here!!\n\n", message);
    // the framing can carry a long message past output_it's limit: the string form prints it whole
    output_it(std::string(output_buffer));

    if (FILE* note = open_for_replacing(panickExitFilename, "w")) {
        char date[102];
        get_the_date(date, false);
        fprintf(note, "Nodarium exited with fatal error:\n%s\n", message);
        fprintf(note, "at %s\n", date);
        close_file(note);
    }

    if (fatal_exit_speech) fatal_exit_speech(message);

    usleep(3000000);
    fflush(nullptr);
    _exit(fatal_exit_status);
}

void get_the_date(char* buffer, bool utc) {
    time_t now = time(nullptr);
    struct tm parts;
    if (utc) gmtime_r(&now, &parts);
    else localtime_r(&now, &parts);
    if (strftime(buffer, 102, "%a %e %b %Y %T %Z", &parts) == 0) buffer[0] = 0;
}

int alert_box(const char* text, const char* button1, const char* button2) {
    if (strcmp(button1, "OK") == 0 && strcmp(button2, "OK") != 0) {
        complain(text);
        return 1;
    }
    complain("!ALERT: %s", text);
    return 0;
}
