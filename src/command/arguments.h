// arguments.h — typing of command arguments: numbers, fractions, on/off words and escape words.
// Every argument word of a decoded line gets a type code and an integer and a real value.
#pragma once

enum ParType : unsigned char { PAR_REAL = 1, PAR_INT = 2, PAR_WORD = 4, PAR_BAD = 128 };

// types one argument word and sets i and r; may rewrite the word itself (the \E escape, command_word_size bytes)
unsigned char decode_parameter(char* word, int& i, double& r);
// \t: the rate read from text times the seconds since the previous rate word
void decode_rate_real(const char* text, double& r);
// \ri: a uniform integer from "N", "+-N" or "[a/b]", both ends included; false when nothing reads
bool decode_random_integer(const char* text, int& i);
// \rr: a random real from "X", "+-X", "[a/b]", "mMsS" or "{a/b}"; false (with a complaint) when it does not read
bool decode_random_real(const char* text, double& r);
// \rl: a real spread evenly on a log scale in "[a/b]"; r is unchanged on a complaint
void decode_random_log_real(const char* text, double& r);
// \c: the bead and component counts "nb", "nc", "nbm1", "ncm1"; anything else complains and gives 0
unsigned char decode_constant(const char* text, int& i, double& r);
// 0 when last is not below count; else 1 when each type from first to last shares a bit with mask
bool checkParTypes(const unsigned char* types, int first, int last, int count, int mask);
