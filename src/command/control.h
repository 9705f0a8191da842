// control.h — the control commands `if` and `until`: a command line run on a condition, or run again
// and again until a condition on the knot holds, within limits of time, of trials and of complaints.
#pragma once

#include "foundation/registry.h"

// --- limits and actions of `until`; they keep their values from one loop to the next
// longest run of one loop, in seconds (10.22 with graphics, 100000000 without)
extern double until_timelimit;
// most runs of the command line in one loop
extern int until_trialslimit;
// most complaints during one loop (counted in until_complaints, complain.h)
extern int until_complaintslimit;
// run the command line once before the condition is first tested
extern unsigned char until_do_once;
// report success with the time and the trials
extern unsigned char until_verbose;
// command line run when the condition was achieved, or null
extern char* until_execute_success;
// command line run when the time limit ended the loop, or null
extern char* until_execute_timeout;
// command line run when the trials limit ended the loop, or null
extern char* until_execute_trialsout;

// --- the running loop (one at a time)
// copy of the command line being repeated; null unless a loop runs
extern char* until_com;
// program-clock seconds at the start of the loop
extern double until_Tstart;
// until_Tstart plus until_timelimit
extern double until_Tend;
// runs of the command line so far
extern int until_trials;
// set when a limit ended the loop
extern int until_condition_aborted;

// handler of `if`: hands its words to the condition engine below
void if_condition(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the condition engine of `if`: w holds words 1 to 7, n the number of argument words, r1 and r3 the
// real values of words 1 and 3, type1 and type3 their type codes
void if_condition(unsigned char type1, unsigned char type3, const char (*w)[command_word_size], int n, double r1, double r3);
// value of a numeric keyword or parameter name; 1 with the value, or 0 after a complaint
int if_condition_aux(const char* word, double& value);
// evaluates a named condition and runs one of the lines; 1 for an unknown condition (after its
// complaint), else 0
int if_condition_boolean(const char* condition, const char* then_line, const char* else_line);
// runs one of the lines according to whether path opens for reading; 0
int if_condition_file_exists(const char* path, const char* then_line, const char* else_line);
// runs a copy of the line through decode_line (with par_debug_mode says so first)
void execute_if_condition(const char* line);

// handler of `until`: hands its words to do_until
void until_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// the body of `until`: w1 to w3 the words, types their type codes, v, k and type2 the real value,
// integer value and type of word 2, n the number of argument words
void do_until(const char* w1, const char* w2, const char* w3, const unsigned char* types, double v, int k,
              unsigned char type2, int n);
// asked before every further run of the repeated line: 1 to go on, 0 to stop (after the report)
int until_continue();
// sets the limits and actions of `until` to their defaults (called by `reset`)
void until_limits_reset();
