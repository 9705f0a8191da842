// keywords.h — matching of option words and keywords by abbreviation, and the word-bound helpers.
// A word matches a keyword when it is a non-empty leading part of it; callers test in a fixed order.
#pragma once

// 1 only while scomStrict runs: short abbreviations that match are reported
extern unsigned char checkForBadAbbreviations;
// 1 when the word being scanned began with a double quote (shared with the decoder)
extern unsigned char quoted_word_flag;

// 1 when word is a non-empty leading part of keyword (case-sensitive); absent texts match nothing
int scom(const char* word, const char* keyword);
// as scom, and a match by an abbreviation shorter than four letters is reported
int scomStrict(const char* word, const char* keyword);
// as scom, ignoring the case of the letters A to Z; never reports
int scom_igcase(const char* word, const char* keyword);
// as scom_igcase, and the word must be at least min_length long
int scom_igcase(const char* word, const char* keyword, int min_length);
// writes the abbreviation report (not during the first ten seconds of a run)
void scomPanic(const char* word, unsigned word_length, const char* keyword, unsigned keyword_length);
// the column of the first character of the next word at or after c (after an opening quote)
int b_word(const char* line, int c);
// the column just after the word that starts at c
int e_word(const char* line, int c);
// copies source[first..last] (never past its end) into destination; returns the number of characters copied
int scop(const char* source, char* destination, int first, int last);
// integer value of a text; hexadecimal after an "x"
int my_atoi(const char* text);
