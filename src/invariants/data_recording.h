// data_recording.h — the data recorder: measuring operations offer their results under field letters
// while a data file is open, and the `data` command writes them as records in a format of those letters.
#pragma once

// a data file is open; measuring operations offer values only while it is set
extern bool recording_data;
// averaging mode: offered values are summed and records print their means
extern bool data_record_averages;

// stores an int value under its letter ('B' takes the index 0 slot)
void data_record(char letter, int value);
// stores an int value; the index picks the slot of 'B' (−2, 0 or +2) and is ignored otherwise
void data_record(char letter, int value, int index);
// stores an Alexander value under 'D' or 'E' (another letter is ignored) at its full 64 bits; with
// overflowed (or when a sum of averaging mode leaves the range) the record says "overflow"
void data_record_wide(char letter, long long value, bool overflowed = false);
// stores a double value; letters without a slot of their own share the slot that 'M' prints
void data_record(char letter, double value);
// appends a text to 'd' or 'h' (a text beginning with "!" empties it), or replaces 'f', 'i' or '0'
void data_record(char letter, const char* text);
// 'F' only: keeps a copy of the n × n linking-number table
void data_record(char letter, const int* table, int n);
// writes one header line or one data record in the format; false when the format is faulty
bool data_record(bool header, const char* format);

// prints three ints "%d, %d, %d", or in averaging mode their means "%f, %f, %f"
void data_write(int a, int b, int c);
// prints the 'F' table: the diagonal, then each entry above it halved
void data_write_full_lnknum();
// prints an int "%d", or its mean "%f" in averaging mode
void data_write(int value);
// prints a double "%.15g", or its mean "%f" in averaging mode
void data_write(double value);
// prints an int "%d" whatever the mode
void data_write_noaverage(int value);
// prints a double "%f" whatever the mode
void data_write_noaverage(double value);
// prints a text, or "?" for none
void data_write(const char* text);
// writes every bead "%.12f %.12f %.12f " to the data file only
void data_write_coords();
// makes the Dowker text buffer, with its notice, when it does not exist yet
void alloc_dowker();
// makes the HOMFLY text buffer, with its notice, when it does not exist yet
void alloc_homfly();

// `data open`: reports the open file, or closes it and opens the named one
void data_open(const char* name, int nwords);
// `data close`: closes the file and reports the records written
void data_close();
// `data trial`: sets (with a value) and reports the next trial number
void data_trial(const char* text, int value, int nwords);
// `data format`: sets and checks the format (with a text) or reports it
void data_format(const char* format, int nwords);
// the format set by data_format, null while none is set
const char* data_current_format();
// one more trial summed into the averages
void data_count_average_trial();
// writes one record in the current format without ending its line
void data_record_without_newline();

// the reset: data recording keeps no averages
void reset_data_recording();
