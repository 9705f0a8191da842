// line_runner.h — the one road by which a module below the command language hands a line to it.
// The language's decoder installs itself when the program is loaded; without it a line does nothing.
#pragma once

#include <cstddef>
#include <cstdio>

// bytes of a line buffer of the readers: at most 547 characters and the end
constexpr int input_line_size = 548;
// the longest line any reader takes; a longer one is refused whole
constexpr int longest_input_line = input_line_size - 1;

// true, after "!line too long (%d characters, at most 547)", when a line of length characters is too long
bool refuse_long_line(size_t length);
// Reads one line of stream (up to its line feed, which is dropped) into buffer, of input_line_size bytes:
// 1 read, 0 at the end of the stream, -1 refused as too long (after the complaint; the rest of the line up
// to its line feed is read and dropped, and buffer is empty)
int read_input_line(char* buffer, FILE* stream);

// the installed decoder: decodes and runs a writable line; 1 go on reading the current input, 0 stop it
using LineDecoder = int (*)(char* text);
extern LineDecoder line_decoder;

// decodes and runs the (writable) line; the decoder writes into it. 1 when no decoder is installed
int run_line(char* text);
// the same on a copy of the text
int run_line(const char* text);
// formats a line (cut at longest_input_line characters) into a buffer of its own and runs it
int run_line_formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// run_line with par_silent set, restored afterwards whatever the command did to it
int run_line_silently(char* text);
int run_line_silently(const char* text);

// the installed runner of lines from outside (the language's gate, which runs them confined: secure mode,
// no writing, nothing defined that outlives the line); source names the line in the gate's complaints
using GatedLineRunner = void (*)(const char* text, const char* source);
extern GatedLineRunner gated_line_runner;
// runs text under the gate; without an installed gate the line is dropped
void run_gated_line(const char* text, const char* source);
