// text_helpers.h — small helpers shared by many command handlers: on/off flags set from option words,
// owned heap texts, file-name extensions, character tests, compact counts, progress and time stamps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// spare bytes every heap copy of allocate_string carries beyond its text, so that an extension fits in place
constexpr size_t heap_text_spare = 101;

// Sets or reports an on/off flag. With nwords >= 2 the word decides: a prefix of "toggle" flips it, a prefix
// of "enabled" or exactly "on" sets it, a prefix of "disabled" or exactly "off" clears it, any other word that
// begins with a letter returns 0 at once (nothing printed, nothing changed), any other word sets it to
// value != 0. Then prints "<label> is on" or "... off" and returns 1. With nwords < 2 it only reports.
int set_boolean(bool* flag, const char* word, int value, int nwords, const char* label);
// the same for an int flag, stored as 0 or 1, untouched when the result is 0
int set_boolean(int* flag, const char* word, int value, int nwords, const char* label);

// replaces the owner's heap text by a copy of text (the owner is left empty when text is missing)
void allocate_string(char** owner, const char* text);
// as allocate_string, but a missing text or a prefix of "none" leaves the owner empty
void allocate_frame_string(char** owner, const char* text);
// prints the text, or "<< none >>" when it is missing, and a line end
void show_frame_string(const char* text);

// 1 when the character c occurs in the text (the terminating zero does not count)
int contains(const char* text, char c);
// 1 when the text contains '.'
int contains_period(const char* text);
// 1 when the text contains ':'
int contains_collon(const char* text);
// true for blank, tab, newline, carriage return and backspace only
bool is_blank(int c);
// true when every character is a decimal digit (true for the empty text)
bool alldigits(const char* text);
// 1 when name ends with suffix, ignoring case; 1 for an empty suffix, 0 when it is longer than the name
int ends_in(const char* suffix, const char* name);
// appends extension to name in place (name is a buffer of size bytes) unless name already ends in it;
// returns 0, leaving name unchanged, when the result would not fit
int append_extension(const char* extension, char* name, size_t size);
// 1 when name ends in '.' and one to four characters, the '.' not first; traces each character it examines
int hasExtensionWithPeriod(const char* name);
// turns each line end into a blank; a line end in the last position ends the text instead
void clobber_newlines(char* text);

// n compactly with a k, M or G suffix ("2k", "1.50M", "1.500G") into buffer of size bytes
void get_SI(char* buffer, size_t size, int64_t n);
// prints the percentage 100 i / n as "- 42% \t"; nothing when n < 1
void show_progress(int i, int n);
// the current UTC time as "2024-05-01 13:45:07 UTC" into buffer of size bytes
void UTC(char* buffer, size_t size);
// the current local time with the strftime format "%c %Z" into buffer (at most 102 bytes, and at most size)
void get_the_date_old(char* buffer, size_t size);
// prints "<name> = <value>" of an environment variable, or "<name> is not set"; the stream is not used
void printenv(FILE* stream, const char* name);
// does nothing: the harmless occupant of a replaceable function slot
void do_nothing_function();
