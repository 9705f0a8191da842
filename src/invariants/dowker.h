// dowker.h — the Dowker (DT) and extended Gauss codes of the crossing list, the bridge count of the
// diagram, and the record files that collect every code computed while they are open.
#pragma once

#include <cstdio>

// +1 positive, −1 negative: multiplies every Dowker value
extern int dt_convention;
// the largest crossing count for which a code is made; the default means no limit
constexpr int dt_maxxings_unlimited = 1555111987;
extern int dt_maxxings;
// write a dummy Gauss code, not an empty line, for a diagram without crossings
extern int gauss_no_blank;
// codes attempted and completed since the record files were opened; codes refused for bad parity
// since they were closed
extern int dt_calc;
extern int dt_written;
extern int bad_parity_sums;
// the bridge count of the last code
extern int bridge_number;
// when set, the code text is also appended here (at most dowker_code_size bytes)
extern char* dowker_code;
constexpr int dowker_code_size = 8192;
// when set, receives "%d crossing%c   writhe %d" (at most xinginfo_size bytes)
extern char* xinginfo;
constexpr int xinginfo_size = 100;
// nothing goes to the console
extern bool dowker_quiet;
// the data recorder is not fed
extern bool computing_dowker_code_for_bridge_number;
// the record files and their names
extern FILE* fp_dowker;
extern FILE* fp_length;
extern FILE* fp_orient;
extern char dowker_record_dowker_file[300];
extern char dowker_record_length_file[300];
extern char dowker_record_orient_file[300];

// the whole `dowker` command; w1 to w4 are its first four argument words
void compute_dowker_code(const char* w1, const char* w2, const char* w3, const char* w4, int npar);
// the code for the view window into text (dowker_code_size bytes) and its summary into info
// (xinginfo_size bytes), silently
void get_dowker_code2(char* text, char* info);
// the same without silencing and without the summary
void get_dowker_code(char* text);
// the Dowker pass in bridge-number mode; the caller reads bridge_number
void compute_dowker_code_for_bridge_number();
// opens (or, for "close", closes) the record files
void dowker_record(const char* w1, const char* w2, const char* w3, const char* w4, int npar);
// closes whatever record file is open and prints the summary
void dowker_record_close(bool complain);
// whether a and b (0 ≤ a, b < n) are at most w apart cyclically modulo n
bool is_local(int a, int b, int n, int w);

// registers `dowker` and `gauss`
void register_dowker_commands();
