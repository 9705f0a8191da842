// fun_commands.h — the effects behind `Fun`: a random restyling of the view played as command lines,
// and the lottery oracle over the 49 nine-crossing knots (state in workbench/fun.h).
#pragma once

// by word1: the quiet word does nothing, the oracle's word runs l649(word2), anything else restyles;
// vcyl_max, amp_lo and amp_hi bound the variable-cylinder wave as count (the argument count) says
void fun_stuff(const char* word1, const char* word2, int vcyl_max, double amp_lo, double amp_hi, int count);
// the oracle's set-up ("music" also starts the synthesiser), or with "pick" the pick
void l649(const char* word, int n);
// one consultation: a draw of exactly six knots, coloured and played
void l649();
// the pick: the six numbers shown, spoken and played
void l649_pick();
// comment to the console and a tab, then spoken
void l649_blurt();
// the emission step of the restyling on its own
void fun_tweak_emission();
// with probability p the additive clear function, else the ordinary one
void fun_with_clear_function(double p);
// complains "!Not implemented yet." and returns 1
int ask_for_password();
void do_fun_audio();
void demo_explode_knot();
void demo_do_zoom();
