// console.h — the one output routine every text the user sees goes through, its sinks and the
// shared scratch buffers in which messages are formatted before they are handed on.
#pragma once

#include <cstdio>
#include <string>

// record file of the `record` command; receives every text, even when silenced
extern FILE* fp_record;
// echo file of '>' and '>>' redirection, open for the duration of one command
extern FILE* fp_command_echo;

// general scratch text: messages, command lines built before decoding, file names found
extern char comment[800];
// general scratch text for messages
extern char output_buffer[800];
// buffer of the one-value formatting wrappers and of the formatting forms of `complain`
extern char oi_comment[400];

// texts of this many bytes or more are refused by output_it(text)
constexpr int output_it_limit = 399;

// the one output routine: record file, then (unless silenced) echo file, log file and exactly one
// visible destination: a script's capture, the Command Window, or standard output
void output_it(const char* text);
// the same for a string, cut in halves until every piece fits
void output_it(std::string text);
// output_it only when par_verbose is non-zero
void output_it_if_verbose(const char* text);

// one-value formatting wrappers: format into oi_comment (bounded), then output_it(oi_comment)
void output_it(const char* format, const char* text);
void output_it(const char* format, char character);
void output_it(const char* format, double real);
void output_it(const char* format, int integer);
// the three coordinates as "%f %f %f", no line end; the format is not used
void output_it(const char* format, const double v[3]);

// prints a text of any length: split at line ends, then at 398 characters
void output_long_text(const std::string& text);
