// midi.h — notes through the MIDI synthesiser: notes by number or name, the success note, melodies
// of the knot (its edge directions, its Dowker code), a pitch from its crossing count.
#pragma once

#include <map>
#include <string>

// 1 while the synthesiser runs (the `composed` of the control commands)
extern int composed;
// the current instrument (1-based General MIDI program, 0: not set) and its name
extern int midi_instrument;
extern std::string midi_instrument_name;
// program number → name, from doc/midi.txt
extern std::map<int, std::string> midi_instruments;
// the default velocity, the success note, the code method
extern int midi_play_volume, midi_success_note, midi_code_method;

// where messages go (synthesiser k, status, data): the platform synthesiser; tests put a recorder here
extern int (*midi_note_sink)(int synth, int status, int data1, int data2);
// starts and stops the output behind the sink (count synthesisers); tests replace them too
extern bool (*midi_output_open)(int count);
extern void (*midi_output_close)();
// the pause between notes: the program's nap (which keeps the display alive) once the commands are in
extern void (*midi_nap)(double seconds);

// starts the synthesiser: bank 0, the current instrument, `composed` set
void init_MIDI();
// stops and disposes the synthesiser (the shut-down calls it)
void close_MIDI();
// plays 108 notes of a test pattern
void testMIDI();
// the note name's number (a4 69, c#5 73, bb3 58, c 60), -1 for an invalid name
int midi_note_number(const char* name);
// releases the note, then strikes it with the velocity (clamped); 0 without a synthesiser
int play_MIDI(int note, int velocity);
// the `play` form: mode 4 parses the name; fewer than 2 arguments take the play volume
int play_MIDI(const char* name, int note, int mode, int velocity, int nargs);
// the success note, velocity 122
void play_success();
// the index 0..5 of +x, +y, +z, -x, -y, -z nearest the direction from p to q
int dir_max(const double p[3], const double q[3]);
// the knot's melody along its edges, dt between notes (0.05 s with fewer than 2 arguments)
void play_along(int nargs, double dt);
// mode >= 1 puts the step at the bead (mode >= 2 also sets the step time); mode 0 takes one step
void play_at_bead(int bead, int mode, double dt);
// the Dowker code melody, stopped after maxtime seconds (10.8 with fewer than 2 arguments)
void play_code(int nargs, double maxtime);
// the note of a crossing count: 102 for none down to 20 for 71 or more
int xing_note(int crossings);
// three synthesisers mixed: programs 40, 9, 104 and middle C on each
void qtzTest();
// reads doc/midi.txt once into the instrument table
void load_midi_instruments();
