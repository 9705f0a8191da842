// homfly.h — the HOMFLY polynomial by the legacy road: the link's crossing file piped into the outside
// program "homfly", its answer printed plain, in Mathematica form or on one line.
#pragma once

#include <cstdio>
#include <string>

extern bool homfly_legacy;
extern std::string homfly_executable;
// 0 plain, 1 Mathematica form, 2 one line
extern int homfly_output_format;
// run the program from the working folder rather than the resource folder (or the helpers folder)
extern bool homfly_use_local;
// when set, a knot that makes the program fail is saved as PREFIX<count>.k
extern std::string homfly_savebad_prefix;
extern int homfly_savebad_count;
// saves the knot under a file name through the save routine; filled in by the command layer
extern bool (*homfly_save_knot)(const char* file);

// writes the crossing file of the link for the crossing list just built
void write_homfly_crossing_file(FILE* out);
// the legacy computation: the crossing file is file when given (and then kept), else a temporary one
void homfly_legacy_compute(const char* file);
// the `option` words of the legacy road; n counts them
void set_HOMFLY_output_option(const char* w, const char* w2, int n);
// after a failed run of the program named program, with how it ended (its exit status, or the signal
// that ended it when signal is not 0): the alert, the hint, and the save of the bad knot when a prefix is set
void handle_homfly_crash(const std::string& program, int status, int signal);
// the c-component unlink's polynomial ((-(L + L^-1)) / M)^(c-1), spelt as the program answers it
std::string unlink_homfly_text(int components);
// shows or sets the crossing projection (x, y, z, view or test)
void set_xing_projection(const char* word, int nwords);
