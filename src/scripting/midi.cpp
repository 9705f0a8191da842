// midi.cpp — notes through the MIDI synthesiser.
#include "scripting/midi.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "invariants/dowker.h"
#include "model/arrays.h"
#include "model/iterators.h"
#include "platform/midi_synth.h"
#include "workbench/scenery.h"

// Turns single notes, edge directions and Dowker codes into MIDI messages, sent through function
// pointers that can be swapped for the sink, the output and the nap. Melodies and named notes end
// in strike(), which drops them while `composed` is 0, so init_MIDI() has to succeed first; the
// two test routines write to the sink themselves. The melodies block in midi_nap() between notes.
// last_direction is shared by the walk along all edges and the stepping by bead, so each affects
// which note the other strikes next.
int composed = 0;
int midi_instrument = 0;
std::string midi_instrument_name;
std::map<int, std::string> midi_instruments;
int midi_play_volume = 127, midi_success_note = 88, midi_code_method = 1;

int (*midi_note_sink)(int, int, int, int) = midi_synth_send;
bool (*midi_output_open)(int) = midi_synth_open;
void (*midi_output_close)() = midi_synth_close;
void (*midi_nap)(double) = [](double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
};

namespace {

// Status bytes for channel 0; adding a channel number addresses another one, so note_on + 2 is
// 146.
constexpr int note_on = 144, controller = 176, program_change = 192;
bool instruments_loaded = false;
double note_duration = 0.15;
int last_direction = 0;
int step_bead = 0;
double step_time = 0.15;

int clamp(int v, int lo, int hi) { return std::max(lo, std::min(hi, v)); }

// a note-on with velocity 0 first ends the note when it still sounds
int strike(int note, int velocity) {
    if (!composed) return 0;
    note = clamp(note, 0, 114);
    if (velocity > 0) midi_note_sink(0, note_on, note, 0);
    // Velocity 0 skips the release above, so a single message goes out and it ends the note.
    return midi_note_sink(0, note_on, note, clamp(velocity, 0, 127));
}

// plays the direction's note ("A4" .. "F4") when it differs from the last one
void play_direction(int k) {
    if (k == last_direction) return;
    char name[8];
    snprintf(name, sizeof name, "%c4", 'A' + k);
    // Direction 0 gives "A4", which is note 69, and direction 5 gives "F4", note 65.
    play_MIDI(midi_note_number(name), 127);
    last_direction = k;
}

// The nap is taken even when the direction has not changed, so a straight run holds its note for
// as many beats as it has edges.
void along_edge(int i, int, int j, int) {
    play_direction(dir_max(location[i], location[j]));
    midi_nap(note_duration);
}

}  // namespace

void init_MIDI() {
    // Closing first lets this serve as a restart; if the open then fails, `composed` stays 0 and
    // strike() remains silent.
    close_MIDI();
    if (!midi_output_open(1)) return;
    composed = 1;
    // The bank has to go out before the program, since a bank choice takes effect with the next
    // program change.
    midi_note_sink(0, controller, 0, 0);
    // programs go out 0-based, as `play p N` sends them
    midi_note_sink(0, program_change, std::max(midi_instrument - 1, 0), 0);
}

void close_MIDI() {
    if (composed) midi_output_close();
    composed = 0;
}

void testMIDI() {
    if (!composed) return;
    for (int i = 0; i < 108; i++) {
        // The divisor runs through 13 to 17, so r is at most 16 and the notes stay within 44 to
        // 96. For i = 20, r is 20 % 13 = 7 and the note is 67.
        const int r = i % ((i % 5) + 13);
        const int notes[4] = {r + 60, 80 - r, 60 - r, r + 80};
        const int note = notes[i % 4];
        midi_note_sink(0, note_on, note, clamp(midi_play_volume, 0, 127));
        midi_nap(0.108);
        midi_note_sink(0, note_on, note, 0);
    }
}

int midi_note_number(const char* name) {
    // Semitones of a to g in octave 0, where an octave begins at c; that is why a and b hold the
    // largest values. "c#5" gives 12 + 1 + 60 = 73.
    static const int base[7] = {21, 23, 12, 14, 16, 17, 19};
    if (!name || !name[0]) return -1;
    const int c = tolower(static_cast<unsigned char>(name[0]));
    if (c < 'a' || c > 'g') return -1;
    int note = base[c - 'a'];
    if (name[1] == '#') {
        if (c == 'b' || c == 'e') return -1;
        note++;
    } else if (name[1] == 'b') {
        if (c == 'c' || c == 'f') return -1;
        note--;
    }
    // Without a digit at the end the octave is 4, hence 48. The lowest valid result is 12, so -1
    // cannot be mistaken for a note.
    const char last = name[strlen(name) - 1];
    note += isdigit(static_cast<unsigned char>(last)) ? 12 * (last - '0') : 48;
    return note;
}

int play_MIDI(int note, int velocity) { return strike(note, velocity); }

int play_MIDI(const char* name, int note, int mode, int velocity, int nargs) {
    if (mode == 4) {
        note = midi_note_number(name);
        if (note < 0) {
            complain("!invalid note `%s'", name);
            return 0;
        }
    }
    // nargs tells which values the caller really gave: with none, the note is 60 whatever was
    // passed in.
    if (nargs < 2) velocity = midi_play_volume;
    note = nargs >= 1 ? clamp(note, 0, 114) : 60;
    return play_MIDI(note, velocity);
}

void play_success() {
    if (composed) strike(midi_success_note, 122);
}

// Takes the largest of the difference's three components and their negatives. From the origin to
// (1, -3, 2) the best goes from 1 to 2 to 3, giving index 4. The strict comparison leaves ties
// with the lower index, and coinciding points give 0.
int dir_max(const double p[3], const double q[3]) {
    const double d[3] = {q[0] - p[0], q[1] - p[1], q[2] - p[2]};
    int best = 0;
    double most = d[0];
    for (int k = 1; k < 6; k++) {
        const double dot = k < 3 ? d[k] : -d[k - 3];
        if (dot > most) {
            most = dot;
            best = k;
        }
    }
    return best;
}

void play_along(int nargs, double dt) {
    if (number_of_beads < 3) return;
    note_duration = nargs >= 2 ? dt : 0.05;
    // Counts the edge into bead 0 as already heard, so a walk that begins there strikes a note
    // only if the knot turns at that bead.
    last_direction = dir_max(location[prev_bead[0]], location[0]);
    for_all_pairs_of_adjacent_cylinders(along_edge);
}

void play_at_bead(int bead, int mode, double dt) {
    if (mode >= 1) {
        step_bead = bead;
        last_direction = 0;
        if (mode >= 2) step_time = dt;
        return;
    }
    if (number_of_beads < 1 || !next_bead) return;
    // The stored bead is not checked when it is set, and the knot may have fewer beads by now, so
    // the range is tested at each step.
    if (step_bead < 0 || step_bead >= number_of_beads) step_bead = 0;
    const int next = next_bead[step_bead];
    play_direction(dir_max(location[step_bead], location[next]));
    step_bead = next;
    midi_nap(step_time);
    scenery_set_bead(step_bead);
}

// Digits build up a number and the sign after it strikes the note: "12+" plays 60 + 12 = 72. The
// letters a and b shorten or lengthen the notes that follow, so "aa" takes 0.15 s down to about
// 0.067 s.
void play_code(int nargs, double maxtime) {
    if (nargs < 2) maxtime = 10.8;
    static std::vector<char> code(15555);
    char info[xinginfo_size] = "";
    // The buffer outlives the call; clearing it keeps an earlier code from being played again if
    // nothing is written this time.
    code.assign(code.size(), 0);
    static_assert(dowker_code_size <= 15555, "the code buffer holds the longest code");
    get_dowker_code2(code.data(), info);
    const auto start = std::chrono::steady_clock::now();
    double duration = 0.15;
    int number = 0, bar = 0, velocity = midi_play_volume;
    for (const char* c = code.data(); *c; c++) {
        if (isdigit(static_cast<unsigned char>(*c))) {
            number = number * 10 + (*c - '0');
        } else if (*c == 'a') {
            duration /= 1.5;
        } else if (*c == 'b') {
            duration *= 1.5;
        } else if (*c == '|') {
            // Each bar sounds two semitones above the one before, from 40 up to the cap of 114.
            strike(std::min(40 + bar, 114), velocity);
            // The cap applies to the nap alone; duration itself keeps its value for later changes.
            midi_nap(std::min(duration, 5.0));
            bar += 2;
        } else if (*c == '+' || *c == '-') {
            if (midi_code_method == 2) velocity = clamp(velocity + (*c == '+' ? 5 : -5), 60, 127);
            strike(std::min(60 + number, 114), velocity);
            midi_nap(std::min(duration, 5.0));
            const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            // Time is looked at only after a crossing's note has rung, so the melody can overrun
            // by that note and any bars before it.
            if (took > maxtime) {
                complain("!code playing went over maximum time of %.1f seconds", maxtime);
                output_it("     enter `play code MAXTIME' where MAXTIME is the maximum number of seconds a knot is "
                          "allowed to play\n");
                return;
            }
            number = 0;
        } else {
            return;
        }
    }
    if (par_verbose)
        output_it("knot took %.1f seconds to play\n",
                  std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// Falls linearly with the count: 10 crossings give 0.859 * 82.2 + 20, rounded to 91.
int xing_note(int crossings) {
    return static_cast<int>(std::lround((1 - std::min(crossings / 71.0, 1.0)) * 82.2 + 20.0));
}

// Plays the three programs first on three channels of synthesiser 0, then on channel 0 of three
// synthesisers. All three stay open with `composed` set until the next close_MIDI().
void qtzTest() {
    close_MIDI();
    if (!midi_output_open(3)) return;
    composed = 1;
    const int programs[3] = {40, 9, 104};
    for (int ch = 0; ch < 3; ch++) midi_note_sink(0, program_change + ch, programs[ch], 0);
    for (int ch = 0; ch < 3; ch++) {
        midi_note_sink(0, note_on + ch, 60, 80);
        midi_nap(1.0);
        midi_note_sink(0, note_on + ch, 60, 0);
    }
    for (int s = 0; s < 3; s++) midi_note_sink(s, program_change, programs[s], 0);
    for (int s = 0; s < 3; s++) {
        midi_note_sink(s, note_on, 60, 80);
        midi_nap(1.0);
        midi_note_sink(s, note_on, 60, 0);
    }
}

void load_midi_instruments() {
    if (instruments_loaded) return;
    // Set before the file is opened, so a missing file is not tried again.
    instruments_loaded = true;
    FILE* f = nullptr;
    const std::string path = std::string(nodarium_home ? nodarium_home : ".") + "/doc/midi.txt";
    if (!open_file(path.c_str(), "r", &f)) return;
    char line[102];
    // k is the row number and must keep in step with the file: a row has to fit in 101 characters,
    // newline included, or it would count as two.
    for (int k = 0; fgets(line, sizeof line, f); k++) {
        size_t n = strlen(line);
        while (n > 0 && (line[n - 1] == ' ' || line[n - 1] == '\n' || line[n - 1] == '\r' || line[n - 1] == '\t'))
            line[--n] = 0;
        for (char* c = line; *c; c++)
            if (*c == '\t') *c = ' ';
        int selected = -1;
        // Row k names programs k and 64 + k: a word equal to either number selects it, and the
        // words after it form the name. In row 1, "1 X 65 Y" fills entries 2 and 66, as the table
        // is 1-based. Each name keeps a trailing space.
        for (char* w = strtok(line, " "); w; w = strtok(nullptr, " ")) {
            char number[16];
            snprintf(number, sizeof number, "%d", k);
            char other[16];
            snprintf(other, sizeof other, "%d", 64 + k);
            if (!strcmp(w, number)) selected = k;
            else if (!strcmp(w, other)) selected = 64 + k;
            else if (selected >= 0) midi_instruments[selected + 1] += std::string(w) + " ";
        }
    }
    fclose(f);
}
