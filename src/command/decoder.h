// decoder.h — the command-line decoder: the one entry through which every command line passes.
// It splits a line into commands and words, types the arguments and hands each command to execute.
#pragma once

#include <cstdio>

#include "foundation/line_runner.h"
#include "foundation/registry.h"

// the decoded-line record, rewritten by every decoded command and valid only until the next one:
// words, word 0 the command word; each at most 258 characters
extern char command[command_word_limit][command_word_size];
// integer value of argument k at index k - 1
extern int ipar[command_word_limit];
// real value of argument k at index k - 1
extern double rpar[command_word_limit];
// type code (ParType) of argument k at index k - 1
extern unsigned char par_type[command_word_limit];
// column at which word k begins in the line (after the opening quote of a quoted word)
extern short par_begin[command_word_limit];
// number of arguments: the number of words less one
extern int npar;

// lines refused for non-ASCII bytes; the 42nd ends the program
extern int bad_input_lines;
// 1 while a "#" repeat runs; the forced exit clears it to stop the repeat
extern int repeating_command_line;
// the line buffer of the standard-input loop (and of the script reader)
extern char input_line[input_line_size];

// decodes and runs a (writable) line; 1 means go on reading the current input, 0 stop it
int decode_line(char* text);
// the same operation: the decoder never records lines in the typed-line memo
int decode_line_nomemo(char* text);
// decode_line with par_silent set, restored afterwards whatever the command did to it
int decode_line_silently(char* text);
// formats the integer with the printf format into comment and decodes that
int decode_line(const char* format, int value);
// the "#" form: "#N command" runs the command N times
void execute_input_line_repeatedly(const char* text);
// the standard-input loop: prompt, read, decode, until a line yields 0
void parse_input_lines();
// one step of a reading loop: prompt when asked, read a line of at most 547 characters (a longer one is
// refused whole and leaves the buffer empty); at the end of the stream "stop", or "nop" with "-Dnop" on a
// terminal
void get_line(char* buffer, FILE* stream, int prompt);
// removes trailing bytes whose value, read as signed, is at most 13; returns the new length
int strip_terminals(char* text);
// ends the text at its first such byte
void fix_end_of_line(char* text);

// the reset: no bad input line counted
void reset_decoder();
