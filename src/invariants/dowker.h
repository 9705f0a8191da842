// dowker.h — the Dowker (DT) and extended Gauss codes of the crossing list, the bridge count of the
// diagram, and the record files that collect every code computed while they are open.
#pragma once

#include <cstdio>
#include <vector>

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
// one crossing's two labels in the view: first beside the crossing at angle, second at angle + π
struct CrossingLabel {
    double x, y;
    int sign;
    double angle;
    int first, second;
};
// receives the crossing labels of every code made, with the three sums (total, local, nonlocal) of the
// Lk = Tw + Wr form or null; installed with the code commands for the view's text overlay, null: none
extern void (*dowker_crossing_labels)(const std::vector<CrossingLabel>& labels, const int* sums);
// keeps the knot in a file before a code's complaint turns fatal (die-upon-complaint mode); installed
// with the code commands, null: nothing kept
extern void (*dowker_keep_bad_knot)();
// the record files and their names
extern FILE* fp_dowker;
extern FILE* fp_length;
extern FILE* fp_orient;
extern char dowker_record_dowker_file[300];
extern char dowker_record_length_file[300];
extern char dowker_record_orient_file[300];

// the code of the crossing list in the chosen projection, to the console, the record files, the buffers
// and (named) a file of its own; with detail a line of each crossing's data after its piece, with pinfo
// the file also holds its label line
void compute_dowker_code(bool detail, bool pinfo, const char* file);
// the code for the view window into text (dowker_code_size bytes) and its summary into info
// (xinginfo_size bytes), silently
void get_dowker_code2(char* text, char* info);
// the same without silencing and without the summary
void get_dowker_code(char* text);
// the Dowker pass in bridge-number mode; the caller reads bridge_number
void compute_dowker_code_for_bridge_number();
// opens the record files: named from a base (w2, "knot" for npar 1 or less), or the three names w2 to w4
// with npar 4 or more; for Gauss codes the one file w2 ("gauss" for npar 1 or less)
void dowker_record_open(const char* w2, const char* w3, const char* w4, int npar);
// closes whatever record file is open and prints the summary
void dowker_record_close(bool complain);
// whether a and b (0 ≤ a, b < n) are at most w apart cyclically modulo n
bool is_local(int a, int b, int n, int w);
