// saving.h — the `save` and `osave` commands: name resolution (store snapshots, the preferences folder,
// the last names used, automatic and dated names), the format choice, the writers of the text formats
// and NEWSUD, and the ring of recent saves. A failed save leaves any existing file as it was.
#pragma once

#include <cstdio>
#include <string>

// the reply to a save without a file
constexpr char save_usage[] =
    "\nUsage:\n  save KNOT_FILE\n  save KNOT_FILE FORMAT\n    where FORMAT is one of: txt vect locs locd  (general "
    "knots)\n                            news newsud clk     (lattice knots)\n    all FORMAT options are "
    "case-insenstive\n    for txt vect news and newsud, you can also save in that\n    format by specifying it as "
    "the file name extension:\n  save KNOT_FILE.FORMAT\n                          ";

// the printf conversion of each coordinate of the text formats ("%.15g" at start)
extern char ascii_coord_format[12];
// the next save appends to its file instead of replacing it
extern int append_save;
// 1: the new NEWSUD writer (the whole string, or nothing on failure); 0 the old letter-by-letter one
extern int output_newsud_coordinates_use_new;
// the name of the last knot file saved (heap text), null before any save
extern char* last_file_saved;
// program-clock seconds of the last successful save
extern double timer_last_time_saved;

// the name saved n saves ago (0 the newest), or ""
std::string lookbackFile(int n);
// the prefix of dated names, and the last dated name made (prefix and letters)
std::string dated_prefix();
std::string last_dated_name();

// the writer for every format: name as given (dated, last-name and random forms resolved here), the
// format par_save_format; 1 when saved, 0 when not
int save_link_to_file(const char* name, int count);
// name resolution and format choice (format_word, or value when value_is_integer and the word is a number); npar counts the
// words from the name on; restores par_save_format afterwards
int new_save_link_to_file(const char* name, const char* format_word, int value, bool value_is_integer, int npar);
// the same with par_silent set for the call
int silent_new_save_link_to_file(const char* name, const char* format_word, int value, bool value_is_integer,
                                 int npar);
// writes the knot in text format format (3, 5, 6, 10, 12, 13, 15, 16, 17, 19, 20, 22 or 100); false when the
// format needs one component and the knot has another number
bool output_ascii_coordinates(FILE* f, int format);
// writes the NEWSUD string and a line feed; 1 when written
int output_newsud_coordinates(FILE* f);
// the raw dump of `osave`: counts, bead ranges, links and positions in machine order; 1 when written
int old_save_link_to_file(const char* name, int count);
// a dated save command (names beginning with "/" shorter than 10 characters)
void saveDated(const char* name);
// true when text is one floating conversion, "%%" allowed besides
bool is_single_real_format(const char* text);

