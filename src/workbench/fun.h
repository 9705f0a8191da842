// fun.h — the state of the `Fun` command's effects (the lottery oracle's draw and counters) and the
// restyling steps that act on the knot directly. The steps that run command lines are with the
// command (command/workbench/fun_commands.h).
#pragma once

#include <cstdint>

// components of the oracle's grid: knots 9.1 .. 9.49 of the knot table
constexpr int lottery_size = 49;
// the words of `Fun` are known only by their hashes: sdbm of the word that does nothing, djb2 of
// the word that runs the lottery oracle
constexpr uint32_t fun_quiet_sdbm = 1930218484u;
constexpr uint32_t fun_oracle_djb2 = 2088467159u;

// 1 for each component drawn by the last consultation
extern int lottery_selection[lottery_size];
// flags set by the last draw: 6 after a complete draw, 0 after a pick
extern int lottery_count;
// consultations since the oracle was set up
extern int lottery_consultations;
// program-clock seconds when the oracle was set up
extern double lottery_start_time;
// true while the "knot" material carries the restyling's red emission
extern bool fun_red_emission;

// "1 in n": the generator's integer below n came out 0
bool one_in(int n);
// reflects the knot at random in x, y (and rarely z), rarely turns it (about x and y too when
// all_axes), and draws one more integer that is not used
void fun_tweak_position(int all_axes);
// a new hue start, saturation, hue increment and value at random, then recolours the components
void fun_tweak_colours();
