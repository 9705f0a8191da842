// complain.h — the program's one reporter of errors and notices, and its fatal exits.
// A text beginning with "!" is an error (always shown); any other text is a notice (not repeated).
#pragma once

#include "foundation/word_size.h"

// count of complaints since the `until` command last reset it
extern int until_complaints;
// bytes of panickExitFilename, a file name given as one command word
constexpr int panick_file_name_size = command_word_size;
// name of the note file the fatal path writes (relative: it lands in the working folder)
extern char panickExitFilename[panick_file_name_size];

// sees every complaint before it is reported (tests install one to collect them); null by default
extern void (*complaint_observer)(const char* text);
// speaks the fatal path's message; installed by the speech module, null: nothing is said
extern void (*fatal_exit_speech)(const char* message);

// reports one complaint: sets par_panic, prints " *** text", and in die-upon-complaint mode
// turns an error into the fatal exit
void complain(const char* text);
// formatting forms: format into oi_comment (bounded), then complain(oi_comment)
void complain(const char* format, const char* text);
void complain(const char* format, double real);
void complain(const char* format, int integer);
void complain(const char* format, int first, int second);
// a complaint naming a source line and file
void bad_complain(const char* message, int line, const char* file);
// the alert box, which has no dialog here: 1 when button1 is "OK" and button2 is not (the text is then
// complained); else "!ALERT: text" and 0
int alert_box(const char* text, const char* button1, const char* button2);
// prints the reason and ends the process with status 1022 at once
[[noreturn]] void panic_exit(const char* reason);
// the fatal path: message on standard error and console, note file, speech, 3 s pause, status 1022
[[noreturn]] void fatal_complaint_exit(const char* text);

// the current date as "%a %e %b %Y %T %Z" into buffer (at most 102 bytes); UTC when utc is true
void get_the_date(char* buffer, bool utc);

// the exit status of both fatal exits
constexpr int fatal_exit_status = 1022;
