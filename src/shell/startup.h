// startup.h — start-up and shut-down of the program, and the flags that say how it runs.
#pragma once

#include <cstdio>

#include "foundation/timer.h"

// non-zero when the program runs with its GLUT windows (0 with "-nographics" or "-stdin")
extern int doing_graphics;
// set by "-supersilent": silences the console like par_silent and survives every reset
extern int super_silent;
// set by "-exhibit": the program runs as an unattended exhibit; complaints are swallowed
extern int exhibit_mode;
// the log file "NDput.log" opened by "-log", closed at exit
extern FILE* fp_log;
// the program clock, started at the beginning of start-up
extern Timer globalTimer;
// the host name cut at its first '.', or $HOSTNAME; set at start-up before any scratch name is made
extern char hostname[22];

// seconds since start-up on the program clock
double elapsed_T();
// milliseconds since start-up, rounded
unsigned elapsed_Tms();

// starts the program and runs it to its end; returns the exit status
int initND(int argc, char** argv);
