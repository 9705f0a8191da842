// console.h — the one output routine every text the user sees goes through, its sinks and the
// shared scratch buffers in which messages are formatted before they are handed on. The visible
// destinations beyond standard output belong to higher modules, which install them here.
#pragma once

#include <cstdio>
#include <string>

// record file of the `record` command; receives every text, even when silenced
extern FILE* fp_record;
// echo file of '>' and '>>' redirection, open for the duration of one command
extern FILE* fp_command_echo;
// the log file "NDput.log" opened by "-log", closed at exit
extern FILE* fp_log;

// while 1, a line end in console text advances to the next column stop instead of a new line
// (the Command Window lays out the `param` listing in columns)
extern int new_lines_as_tabs;

// a destination of visible console text
using ConsoleSink = void (*)(const char* text);
// offered every visible text first; returns true when it took it (a running script's capture)
using ConsoleCapture = bool (*)(const char* text);
// the script capture, installed by the scripting module; null when there is none
extern ConsoleCapture console_capture;
// the Command Window, installed by the windowed shell; null: standard output
extern ConsoleSink console_window;

// bytes of the shared scratch texts comment and output_buffer
constexpr int scratch_text_size = 800;
// bytes of oi_comment, the buffer of the one-value formatting wrappers
constexpr int oi_comment_size = 400;

// general scratch text: messages, command lines built before decoding, file names found
extern char comment[scratch_text_size];
// general scratch text for messages
extern char output_buffer[scratch_text_size];
// buffer of the one-value formatting wrappers and of the formatting forms of `complain`
extern char oi_comment[oi_comment_size];

// texts of this many bytes or more are refused by output_it(text)
constexpr int output_it_limit = 399;

// the one output routine: record file, then (unless silenced) a script's capture, which takes the text
// whole; else echo file, log file and one visible destination: the Command Window or standard output
void output_it(const char* text);
// a notice beside a command's answer (a helper's "still working"): shown as output_it shows it and kept
// in the record and the log, but never taken by a script's capture or the command's echo file, so that
// what the command answers is the same however long it takes
void output_notice(const char* text);
// writes a text straight to the Command Window (standard output until one is installed)
void write_to_window(const char* text);
// the same for a string, cut in halves until every piece fits
void output_it(std::string text);
// output_it only when par_verbose is non-zero
void output_it_if_verbose(const char* text);

// console text of several values formatted into a bounded buffer of 400 bytes, then output_it
__attribute__((format(printf, 1, 2))) void print_formatted(const char* format, ...);
// one-value formatting wrappers: format into oi_comment (bounded), then output_it(oi_comment)
void output_it(const char* format, const char* text);
void output_it(const char* format, char character);
void output_it(const char* format, double real);
void output_it(const char* format, int integer);
// the three coordinates as "%f %f %f", no line end; the format is not used
void output_it(const char* format, const double v[3]);

// A progress line: text a long run shows without a line end while it works (marks, "writing vertices: ").
// While a run holds one, the console follows whether the last text shown left its line open; a complaint
// or a notice that comes meanwhile ends the line first, so that it begins a line of its own. What is
// printed when no such text stands open is unchanged. Runs may nest (they share the one line).
class ProgressLine {
  public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    // progress text put straight on standard output, shown even when the console is silenced
    void put_on_standard_output(const char* text);
    // the run's own closing text ends the line: nothing stands open
    void closed();
    // ends a line left open on standard output, however silenced the console is
    void end_standard_output_line();
};
// ends the open progress line with a line end; nothing when none stands open or the console is silenced
// (the text to come is not shown either)
void end_progress_line();

// prints a text of any length: split at line ends, then at 398 characters
void output_long_text(const std::string& text);
// prints the text with the white space at both ends removed, then a newline, through output_it
void usage(const char* text);
