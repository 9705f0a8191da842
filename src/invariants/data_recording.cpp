// data_recording.cpp — the data recorder and the `data` command.
#include "invariants/data_recording.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"

// Values arrive one at a time through the data_record overloads and wait in a slot per letter. A
// record is then made by walking a format text, in which /x stands for the field of letter x and
// other characters are copied. Each piece goes through put to the console and, if open, the data
// file; only the coordinates go to the file alone. In averaging mode the numeric slots hold sums,
// so data_count_average_trial must follow the values of each trial, and writing a record divides
// by that count and sets it back to zero.
bool recording_data = false;
// While set, the numeric overloads add to their slots instead of replacing them, and the writers
// print means with "%f". Texts, the linking-number table and the fields '#', '$', 'I' and 'N' are
// not averaged.
bool data_record_averages = false;

namespace {
// the open data file and its name as given
FILE* data_file = nullptr;
std::string data_file_name;
// records written since the file was opened
int records_written = 0;
// printed by '#'; 1 when a file is opened, one more after each record
int trial_number = 1;
// "data +" since the last record: the divisor of the sums in averaging mode
int averaging_count = 0;
// the format of the records, and whether one is set
std::string data_format_text;
bool have_format = false;
// pieces are printed and written only while set
bool output_enabled = true;
// set only while `data -n` writes its record
bool no_newline = false;
// which 'E' slot the next 'E' value goes to
int e_toggle = 0;

// the int slots
int slot_B[3] = {0, 0, 0};  // BFACF moves by length change −2, 0, +2
// Letter case matters: 'w', 'L' and 'T' are int slots here, while 'W', 'l' and 't' are separate
// double slots.
int slot_L = 0, slot_P = 0, slot_T = 0, slot_U = 0, slot_w = 0;
// the 64-bit slots of the Alexander values, each with whether its value (or a sum of them) overflowed
struct WideSlot {
    long long value = 0;
    bool overflowed = false;
};
WideSlot slot_D, slot_E[2];
// the double slots; slot_other takes every letter without its own, 'M' among them
double slot_equals = 0, slot_R = 0, slot_V = 0, slot_W = 0, slot_a = 0, slot_b = 0, slot_e = 0, slot_g = 0,
       slot_l = 0, slot_q = 0, slot_t = 0, slot_other = 0;

// the Dowker and HOMFLY text buffers, made on first use, and their running lengths
constexpr int text_buffer_size = 1012;
char* dowker_text = nullptr;
int dowker_length = 0;
char* homfly_text = nullptr;
int homfly_length = 0;
// the file, ID and user texts
std::string file_text, id_text, user_text;
// These flags tell a text that was never recorded, shown as "?", from one recorded as empty, shown
// as nothing.
bool have_file_text = false, have_id_text = false, have_user_text = false;

// the linking-number table and the component count it was made for
std::vector<int> lnk_table;
int lnk_size = 0;
bool have_lnk_table = false;

// one piece of a record: printed and written to the file while output is enabled
void put(const char* text) {
    // With output disabled neither the console nor the file sees anything, which lets data_format
    // run a whole format purely as a test.
    if (!output_enabled) return;
    if (strlen(text) >= static_cast<size_t>(output_it_limit))
        output_long_text(text);
    else
        output_it(text);
    if (data_file) fputs(text, data_file);
}

// Finds the slot for an int value, or null for a letter or 'B' index that has none; data_record
// then drops the value. The index matters for 'B' only, and as the two-argument overload passes 0,
// a 'B' value without an index lands in the middle slot.
int* int_slot(char letter, int index) {
    switch (letter) {
        case 'B':
            if (index == -2) return &slot_B[0];
            if (index == 0) return &slot_B[1];
            if (index == 2) return &slot_B[2];
            return nullptr;
        case 'L': return &slot_L;
        case 'P': return &slot_P;
        case 'T': return &slot_T;
        case 'U': return &slot_U;
        case 'w': return &slot_w;
        default: return nullptr;
    }
}

// Unlike int_slot this never returns null, so a double under an unlisted letter replaces or adds
// to what /M prints. The type of the argument picks the table: 'L' recorded as a double goes to
// slot_other, not to slot_L.
double* double_slot(char letter) {
    switch (letter) {
        case '=': return &slot_equals;
        case 'R': return &slot_R;
        case 'V': return &slot_V;
        case 'W': return &slot_W;
        case 'a': return &slot_a;
        case 'b': return &slot_b;
        case 'e': return &slot_e;
        case 'g': return &slot_g;
        case 'l': return &slot_l;
        case 'q': return &slot_q;
        case 't': return &slot_t;
        default: return &slot_other;
    }
}

// appends text to a buffer of text_buffer_size bytes while its length is below limit, as much as fits
void append_text(char* buffer, int& length, const char* text, int limit, bool newline_to_blank) {
    // The limit (1008 for both callers) decides only whether to start; the copy itself may run on
    // to 1011 characters plus the terminator. With length 1000 and a 20-character text, room is
    // 1012 - 1 - 1000 = 11, so 11 characters are kept, length becomes 1011, and later calls return
    // here.
    if (length >= limit) return;
    const int room = text_buffer_size - 1 - length;
    int n = static_cast<int>(strnlen(text, static_cast<size_t>(room)));
    memcpy(buffer + length, text, static_cast<size_t>(n));
    // Only the last character copied is looked at, so line breaks inside the text stay. The blank
    // keeps pieces that each end in a newline on one line of the record.
    if (newline_to_blank && n > 0 && buffer[length + n - 1] == '\n') buffer[length + n - 1] = ' ';
    length += n;
    buffer[length] = 0;
}

// the averaging divisor, or false after the complaint when nothing was recorded
bool averaging_divisor_ok() {
    // Zero means no data_count_average_trial since the last record, and dividing by it would give
    // no mean. The caller then leaves the field empty, but the rest of the record is still
    // written.
    if (averaging_count != 0) return true;
    complain("!no data values recorded");
    return false;
}

void put_int(int value) {
    char text[64];
    snprintf(text, sizeof text, "%d", value);
    put(text);
}

void put_double(const char* format, double value) {
    // The largest double printed with "%f" takes 309 digits, a sign, a point and six decimals, 317
    // characters, so 400 hold any value.
    char text[400];
    snprintf(text, sizeof text, format, value);
    put(text);
}

// a 64-bit slot "%lld", or its mean "%f" in averaging mode; "overflow" for a value that did not fit
void put_wide(const WideSlot& slot) {
    // Tested before the averaging mode, because a sum that has overflowed has no usable mean
    // either.
    if (slot.overflowed) {
        put("overflow");
        return;
    }
    if (data_record_averages) {
        if (averaging_divisor_ok()) put_double("%f", static_cast<double>(slot.value) / averaging_count);
        return;
    }
    char text[64];
    snprintf(text, sizeof text, "%lld", slot.value);
    put(text);
}

void put_text_or_unknown(bool have, const std::string& text) { put(have ? text.c_str() : "?"); }

// format takes the character as a text, so that the end of the format (no character) shows as
// nothing and the complaint still ends with its closing quote
void complain_char(const char* format, char c) {
    const char shown[2] = {c, 0};
    complain(format, shown);
}

// one field of a header or a record; false for a letter that is no field
bool put_field(char letter, bool header) {
    // Names the field when header is set and prints its value otherwise. The fields '*', '/', ':',
    // '?' and '@' have no heading and print the same text both ways. The accepted letters do not
    // depend on header, which is why a header run is enough to check a format.
    char text[400];
    switch (letter) {
        case '#':
            if (header) put("Trial"); else put_int(trial_number);
            return true;
        case '$':
            if (header) put("Time"); else put_double("%f", elapsed_T());
            return true;
        case '*': put(hostname[0] ? hostname : "?"); return true;
        case '/': put("/"); return true;
        case '0':
            if (header) put("User 0"); else put_text_or_unknown(have_user_text, user_text);
            return true;
        case ':': {
            // getcwd fails when the folder's path does not fit the buffer; the field is then
            // empty.
            if (!getcwd(text, sizeof text)) text[0] = 0;
            text[222] = 0;  // at most 222 characters of the folder
            put(text);
            return true;
        }
        case '=':
            if (header) put("TED"); else data_write(slot_equals);
            return true;
        case '?': put(user ? user : "?"); return true;
        case '@':
            get_the_date(text, false);
            put(text);
            return true;
        case 'B':
            if (header) put("BFACF -2 moves, BFACF 0 moves, BFACF +2 moves");
            else data_write(slot_B[0], slot_B[1], slot_B[2]);
            return true;
        case 'C':
            if (header) put("Coords"); else data_write_coords();
            return true;
        case 'D':
            if (header) put("Alex ev."); else put_wide(slot_D);
            return true;
        case 'E':
            if (header) {
                put("Alex ev. A, Alex ev. B");
            } else {
                put_wide(slot_E[0]);
                put(", ");
                put_wide(slot_E[1]);
            }
            return true;
        case 'F':
            if (header) put("Linking Numbers"); else data_write_full_lnknum();
            return true;
        case 'I':
            if (header) put("iteration"); else put_int(par_iteration);
            return true;
        case 'L':
            if (header) put("Linking Number"); else data_write(slot_L);
            return true;
        case 'M':
            if (header) put("Mean length"); else data_write(slot_other);
            return true;
        case 'N':
            if (header) put("Nbeads"); else put_int(number_of_beads);
            return true;
        case 'P':
            if (header) put("Piercings"); else data_write(slot_P);
            return true;
        case 'R':
            if (header) put("R"); else data_write(slot_R);
            return true;
        case 'T':
            if (header) put("BFACF entropy"); else data_write(slot_T);
            return true;
        case 'U':
            if (header) put("Unsigned Linking Number"); else data_write(slot_U);
            return true;
        case 'V':
            if (header) put("V"); else data_write(slot_V);
            return true;
        case 'W':
            if (header) put("Space Writhe"); else data_write(slot_W);
            return true;
        case 'a':
            if (header) put("ACN"); else data_write(slot_a);
            return true;
        case 'b':
            if (header) put("ABN"); else data_write(slot_b);
            return true;
        case 'd':
            if (header) {
                put("DT code");
            } else {
                // The buffer exists only after the first use, and put needs a real text, so it is
                // made here if nothing was recorded yet; the field is then empty.
                alloc_dowker();
                put(dowker_text);
            }
            return true;
        case 'e':
            if (header) put("Energy"); else data_write(slot_e);
            return true;
        case 'f':
            if (header) put("File"); else put_text_or_unknown(have_file_text, file_text);
            return true;
        case 'g':
            if (header) put("RoG"); else data_write(slot_g);
            return true;
        case 'h':
            if (header) {
                put("HOMFLY");
            } else {
                alloc_homfly();
                put(homfly_text);
            }
            return true;
        case 'i':
            if (header) put("ID"); else put_text_or_unknown(have_id_text, id_text);
            return true;
        case 'l':
            if (header) put("Length"); else data_write(slot_l);
            return true;
        case 'n':
            put(header ? "name" : (knot_name ? knot_name : "?"));
            return true;
        case 'q':
            if (header) put("EQ Measure"); else data_write(slot_q);
            return true;
        case 't':
            if (header) put("Thickness"); else data_write(slot_t);
            return true;
        case 'w':
            if (header) put("Writhe"); else data_write(slot_w);
            return true;
        default:
            return false;
    }
}
}  // namespace

void data_record(char letter, int value) { data_record(letter, value, 0); }

void data_record(char letter, int value, int index) {
    // The Alexander values have 64-bit slots, so an int given for them is passed on and the index
    // is ignored.
    if (letter == 'D' || letter == 'E') {
        data_record_wide(letter, value);
        return;
    }
    int* slot = int_slot(letter, index);
    if (!slot) return;
    // A count of zero marks the first trial after a record, whose value replaces the old sum, so
    // slots need no clearing. Values 4 and 6, each followed by data_count_average_trial, give 4,
    // then 4 + 6 = 10, and a mean of 10 / 2 = 5.000000.
    if (!data_record_averages || averaging_count == 0)
        *slot = value;
    else
        *slot += value;
}

void data_record_wide(char letter, long long value, bool overflowed) {
    if (letter != 'D' && letter != 'E') return;
    WideSlot& slot = letter == 'D' ? slot_D : slot_E[e_toggle];
    // The first 'E' value goes to slot 0, the second to slot 1, a third to slot 0 again. Only
    // writing a record sets the toggle back, not data_count_average_trial, so in averaging mode
    // each trial must supply both values to keep the two sums apart.
    if (letter == 'E') e_toggle = 1 - e_toggle;
    if (!data_record_averages || averaging_count == 0) {
        slot = {value, overflowed};
        return;
    }
    // Overflow sticks: once the flag is set the || skips the addition, and it stays set until a
    // first trial replaces the slot.
    slot.overflowed = slot.overflowed || overflowed || __builtin_add_overflow(slot.value, value, &slot.value);
}

void data_record(char letter, double value) {
    double* slot = double_slot(letter);
    if (!data_record_averages || averaging_count == 0)
        *slot = value;
    else
        *slot += value;
}

void data_record(char letter, const char* text) {
    // A null text is ignored and the earlier text stays.
    if (!text) return;
    switch (letter) {
        case 'd':
            alloc_dowker();
            // A text starting with '!' empties the buffer, and the rest of that text is dropped.
            // Other texts are appended, so a code can be handed over in pieces, and it must be
            // cleared before the next code begins.
            if (text[0] == '!') {
                dowker_text[0] = 0;
                dowker_length = 0;
            } else {
                append_text(dowker_text, dowker_length, text, 1008, false);
            }
            break;
        case 'h':
            alloc_homfly();
            if (text[0] == '!') {
                homfly_text[0] = 0;
                homfly_length = 0;
            } else {
                append_text(homfly_text, homfly_length, text, 1008, true);
            }
            break;
        case 'f':
            file_text = text;
            have_file_text = true;
            break;
        case 'i':
            id_text = text;
            have_id_text = true;
            break;
        case '0':
            user_text = text;
            have_user_text = true;
            break;
        default:
            break;
    }
}

void data_record(char letter, const int* table, int n) {
    if (letter != 'F' || !table || n < 0) return;
    // The table is copied, n rows of n, so the caller may free or change its own afterwards.
    lnk_table.assign(table, table + static_cast<size_t>(n) * static_cast<size_t>(n));
    lnk_size = n;
    have_lnk_table = true;
}

// Writes one header or record piece by piece as it reads the format. An unknown field or escape
// ends it at once with false: earlier pieces are already out, and the newline, the counters and
// the averaging count are left alone. "/N\t//" gives the bead count, a tab and a single slash.
bool data_record(bool header, const char* format) {
    if (!format) {
        complain("!no data format set!");
        return false;
    }
    if (output_enabled && !data_file) complain("!no file open for recording!");
    for (const char* p = format; *p; p++) {
        if (*p == '/') {
            const char letter = p[1];
            if (letter == 0 || !put_field(letter, header)) {
                complain_char("!unknown data field `%s'", letter);
                return false;
            }
            p++;
        } else if (*p == '\\') {
            const char escaped = p[1];
            if (escaped == '\\')
                put("\\");
            else if (escaped == 'n')
                put("\n");
            else if (escaped == 't')
                put("\t");
            else {
                complain_char("!unknown escaped character `%s'", escaped);
                return false;
            }
            p++;
        } else {
            const char piece[2] = {*p, 0};
            put(piece);
        }
    }
    if (!no_newline) put("\n");
    // Flushed after each record so that someone reading the file during a run sees whole records.
    if (data_file) fflush(data_file);
    e_toggle = 0;
    // This is what starts a new average: the sums stay in their slots until the next values
    // replace them. A header does this too, including the silent one data_format runs.
    averaging_count = 0;
    if (!header) {
        // the numbers end at the top of the int range instead of wrapping round to negative ones
        if (!checked_add(trial_number, 1, trial_number))
            complain("!the trial number can go no higher than %d", trial_number);
        records_written = saturating_add(records_written, 1);
    }
    return true;
}

void data_write(int a, int b, int c) {
    char text[200];
    if (data_record_averages) {
        if (!averaging_divisor_ok()) return;
        // A double divisor keeps the fractions: a sum of 3 over 2 trials gives 1.500000, not 1.
        const double n = averaging_count;
        snprintf(text, sizeof text, "%f, %f, %f", a / n, b / n, c / n);
    } else {
        snprintf(text, sizeof text, "%d, %d, %d", a, b, c);
    }
    put(text);
}

void data_write_full_lnknum() {
    if (!have_lnk_table) {
        complain("!no linking numbers available");
        return;
    }
    // read with the count the table was made for: the knot may have changed since
    const int n = lnk_size;
    char text[64];
    // Prints the upper triangle row by row, the diagonal entry as it is and the others halved in
    // whole numbers; entries below the diagonal are not read. For n = 2 and the table 3, 4, 4, -1
    // the numbers are 3, 2 and -1.
    for (int a = 0; a < n; a++) {
        if (a > 0) put(" ");
        snprintf(text, sizeof text, " %d", lnk_table[static_cast<size_t>(a * n + a)]);
        put(text);
        for (int b = a + 1; b < n; b++) {
            snprintf(text, sizeof text, " %d", lnk_table[static_cast<size_t>(a * n + b)] / 2);
            put(" ");
            put(text);
        }
    }
}

void data_write(int value) {
    if (data_record_averages) {
        if (averaging_divisor_ok()) put_double("%f", value / static_cast<double>(averaging_count));
    } else {
        put_int(value);
    }
}

void data_write(double value) {
    if (data_record_averages) {
        if (averaging_divisor_ok()) put_double("%f", value / averaging_count);
    } else {
        put_double("%.15g", value);
    }
}

void data_write_noaverage(int value) { put_int(value); }

void data_write_noaverage(double value) { put_double("%f", value); }

void data_write(const char* text) { put(text ? text : "?"); }

void data_write_coords() {
    // The coordinates bypass put and go only to the file, so both of its conditions are tested
    // here. Nothing shows on the console.
    if (!output_enabled || !data_file) return;
    for (int b = 0; b < number_of_beads; b++)
        fprintf(data_file, "%.12f %.12f %.12f ", location[b][0], location[b][1], location[b][2]);
}

void alloc_dowker() {
    if (dowker_text) return;
    output_it("Allocating space for dowker code\n");
    // The () fills the buffer with zeros, so it is a valid empty text before the first append. It
    // is kept from then on; a '!' text empties it without freeing it.
    dowker_text = new char[text_buffer_size]();
    dowker_length = 0;
}

void alloc_homfly() {
    if (homfly_text) return;
    output_it("Allocating space for HOMFLY poly\n");
    homfly_text = new char[text_buffer_size]();
    homfly_length = 0;
}

void data_open(const char* name, int nwords) {
    // Without a name this only reports the state, and nwords below 2 means the command had none.
    if (nwords < 2 || !name || !name[0]) {
        if (data_file)
            output_it("data currently being written to file `%s'\n", data_file_name.c_str());
        else
            output_it("no data file currently opened\n");
        return;
    }
    // The old file is closed before the new one is tried, so if opening fails nothing is being
    // recorded any more.
    if (data_file) data_close();
    FILE* stream = nullptr;
    // a recording is read while it grows: written where it is
    open_file_writes_in_place = 1;
    if (!open_file(name, "w", &stream)) return;
    data_file = stream;
    data_file_name = name;
    output_it("data will be written to file `%s'\n", data_file_name.c_str());
    recording_data = true;
    trial_number = 1;
    records_written = 0;
    // Sums gathered before the file was opened do not enter its first record, as the next values
    // replace them.
    averaging_count = 0;
}

void data_close() {
    if (!data_file) {
        output_it("no data file currently opened\n");
        return;
    }
    // The number of records is reported only if closing succeeded, but the state is cleared either
    // way, so the stream is not used again.
    const bool closed = close_file(data_file) == 1;
    data_file = nullptr;
    if (closed) {
        char text[400];
        snprintf(text, sizeof text, "%d data records written to file `%s'", records_written, data_file_name.c_str());
        output_it(text);
        if (data_record_averages) output_it(" (averages)");
        output_it("\n");
    }
    data_file_name.clear();
    recording_data = false;
}

void data_trial(const char*, int value, int nwords) {
    // Sets the number the next record prints for /#. The count of records reported on closing is
    // separate and does not change.
    if (nwords >= 2) trial_number = value;
    output_it("next data trial number is %d\n", trial_number);
}

void data_format(const char* format, int nwords) {
    if (nwords >= 2 && format && format[0]) {
        data_format_text = format;
        have_format = true;
        output_enabled = false;
        // A header run with output off checks each field and escape before the format is accepted,
        // so a bad letter is found now and not in the middle of a record.
        const bool ok = data_record(true, data_format_text.c_str());
        output_enabled = ok;
        if (!ok) {  // its complaint has been printed; a refused format is not reported
            // The earlier format has been overwritten by now, so a refused one leaves no format
            // set at all.
            data_format_text.clear();
            have_format = false;
            return;
        }
    }
    if (have_format) {
        const std::string text = "current data format is `" + data_format_text + "'\n";
        output_long_text(text);
    } else {
        output_it("no data format set\n");
    }
}

// The pointer is into the stored text, so it holds only until data_format changes that text; null
// means no format, which data_record answers with a complaint.
const char* data_current_format() { return have_format ? data_format_text.c_str() : nullptr; }

// Call this after a trial's values are recorded: raised before the first trial, it would make
// those values add to the old sums instead of replacing them.
void data_count_average_trial() { averaging_count++; }

void data_record_without_newline() {
    no_newline = true;
    data_record(false, data_current_format());
    // Cleared whether or not the record succeeded, so that later records end their lines again.
    no_newline = false;
}

void reset_data_recording() {
    // Only averaging is turned off; an open file, the format, the trial number and the recorded
    // values stay as they are.
    data_record_averages = false;
}
