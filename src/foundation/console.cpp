// console.cpp — output_it and its sinks.
#include "foundation/console.h"

#include <cstdarg>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"

// Passes console text through a fixed chain of sinks. What output_it accepts goes to the record
// file first, then, unless silenced, to a script's capture; if that declines it, the echo file,
// the log and one visible destination follow. The string, formatting and long-text forms prepare
// their text and end in that same routine. While a ProgressLine is held, show_text notes whether
// the line was left open, and end_progress_line uses those notes to let a complaint or notice
// start on a fresh line.
FILE* fp_record = nullptr;
FILE* fp_command_echo = nullptr;
FILE* fp_log = nullptr;
int new_lines_as_tabs = 0;
ConsoleCapture console_capture = nullptr;
ConsoleSink console_window = nullptr;

char comment[scratch_text_size];
char output_buffer[scratch_text_size];
char oi_comment[oi_comment_size];

namespace {
// the progress lines being held, and whether the text last shown, or last put on standard output,
// left its line open while one was held
int progress_lines = 0;
// Two flags are needed because the two lines can differ: in graphics mode shown text leaves
// standard output alone, and put_on_standard_output changes only the second flag.
bool shown_line_open = false;
bool standard_output_line_open = false;

// the log, then the Command Window or standard output: where every shown text goes
void show_text(const char* text, size_t length) {
    // The length test keeps text[length - 1] inside the text; an empty text leaves both flags as
    // they were.
    if (progress_lines && length) {
        shown_line_open = text[length - 1] != '\n';
        if (!doing_graphics) standard_output_line_open = shown_line_open;
    }
    if (fp_log) fputs(text, fp_log);
    if (doing_graphics) {
        write_to_window(text);
    } else {
        fwrite(text, 1, length, stdout);
        fflush(stdout);
    }
}
}  // namespace

void output_it(const char* text) {
    const size_t length = strlen(text);
    // Tested before the first sink, so a refused text is not even recorded in part. The complaint
    // comes back through output_it, but it is short, so the recursion ends.
    if (length >= static_cast<size_t>(output_it_limit)) {
        complain("!output length (%d) is too long!!", static_cast<int>(length));
        return;
    }
    if (fp_record) fputs(text, fp_record);
    if (par_silent || super_silent) return;
    // what a script captures it reads for itself: no one sees it, so neither the echo file nor the log
    // keeps it
    if (console_capture && console_capture(text)) return;
    if (fp_command_echo) fputs(text, fp_command_echo);
    show_text(text, length);
}

void output_notice(const char* text) {
    const size_t length = strlen(text);
    // Dropped without a complaint, unlike in output_it.
    if (length >= static_cast<size_t>(output_it_limit)) return;
    if (fp_record) fputs(text, fp_record);
    if (par_silent || super_silent) return;
    end_progress_line();
    show_text(text, length);
}

void write_to_window(const char* text) {
    if (console_window) {
        console_window(text);
        return;
    }
    fputs(text, stdout);
    fflush(stdout);
}

void output_it(std::string text) {
    if (text.size() < 398) {
        output_it(text.c_str());
        return;
    }
    // 800 bytes become two halves of 400, which are still too long, and then four pieces of 200,
    // printed in order.
    const size_t half = text.size() / 2;
    output_it(text.substr(0, half));
    output_it(text.substr(half));
}

void output_it_if_verbose(const char* text) {
    if (par_verbose) output_it(text);
}

// The wrappers take formats from the program's own code; the formatting is bounded by the buffer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
void output_it(const char* format, const char* text) {
    // A longer result is cut to 399 characters, exactly the length output_it refuses, so a
    // complaint appears instead of the cut text.
    snprintf(oi_comment, sizeof oi_comment, format, text);
    output_it(oi_comment);
}

void output_it(const char* format, char character) {
    snprintf(oi_comment, sizeof oi_comment, format, character);
    output_it(oi_comment);
}

void output_it(const char* format, double real) {
    snprintf(oi_comment, sizeof oi_comment, format, real);
    output_it(oi_comment);
}

void output_it(const char* format, int integer) {
    snprintf(oi_comment, sizeof oi_comment, format, integer);
    output_it(oi_comment);
}
#pragma GCC diagnostic pop

void output_it(const char*, const double v[3]) {
    snprintf(oi_comment, sizeof oi_comment, "%f %f %f", v[0], v[1], v[2]);
    output_it(oi_comment);
}

void output_long_text(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = (end == std::string::npos) ? text.size() : end + 1;
        // A line of 1000 bytes goes out as 398, 398 and 204; the line end stays with the last
        // piece.
        for (size_t piece = start; piece < end; piece += 398)
            output_it(text.substr(piece, std::min<size_t>(398, end - piece)).c_str());
        start = end;
    }
}

void usage(const char* text) {
    const char* blanks = " \n\r\t\f\v";
    const char* begin = text + strspn(text, blanks);
    // For a text of nothing but blanks begin already stands at the terminator, so end equals begin
    // and only the newline is printed.
    const char* end = begin + strlen(begin);
    while (end > begin && strchr(blanks, end[-1])) end--;
    // a usage text may be longer than one output_it call takes
    output_long_text(std::string(begin, end) + "\n");
}

void print_formatted(const char* format, ...) {
    char text[400];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    output_it(text);
}

ProgressLine::ProgressLine() { progress_lines++; }

ProgressLine::~ProgressLine() {
    // Only the last holder clears the flags. Tracking stops with it, and a flag left set would
    // give the next run a stray line end.
    if (--progress_lines > 0) return;
    progress_lines = 0;
    shown_line_open = standard_output_line_open = false;
}

void ProgressLine::put_on_standard_output(const char* text) {
    fputs(text, stdout);
    fflush(stdout);
    const size_t length = strlen(text);
    if (length) standard_output_line_open = text[length - 1] != '\n';
}

void ProgressLine::closed() { shown_line_open = standard_output_line_open = false; }

void ProgressLine::end_standard_output_line() {
    if (!standard_output_line_open) return;
    standard_output_line_open = false;
    fputc('\n', stdout);
    fflush(stdout);
}

void end_progress_line() {
    if (!progress_lines || par_silent || super_silent) return;
    if (shown_line_open) {
        // Cleared here because a script's capture may take the newline, and then show_text never
        // updates the flag.
        shown_line_open = false;
        output_it("\n");
    }
    // Outside graphics mode the newline above has normally cleared this flag through show_text, so
    // no second one follows. It is still set when the newline went to the window or a capture.
    if (standard_output_line_open) {
        standard_output_line_open = false;
        fputc('\n', stdout);
        fflush(stdout);
    }
}
