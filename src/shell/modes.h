// modes.h — the program modes and the idle loop: which callbacks the view window has while the user
// sketches, relaxes, browses a zoo or works a tangle tool, and the idle command of mode 0.
#pragma once

#include "foundation/ui_state.h"

// the idle command line run at every idle turn in program mode 0, or null when none is set
extern char* idle_function_command;
// the copy of it handed to the decoder each turn (the decoder writes into its line)
extern char* idle_function_command_copy;
// after each idle command, redisplay the view window when the knot is dirty
extern bool idle_refresh;
// the synchronous relaxation redraws the control panel before it starts; reset sets it again
extern bool drawControlPanel_idle;
// (nodarium_mode, set_nodarium_mode and fps_count are in foundation/ui_state.h)
// a mode installed its own reshape callback: the next switch calls the standard one once
extern bool reshape_replaced;
// a mode changed the look-at: the next switch restores the default one
extern bool lookat_changed;
// a mode installed a passive-motion callback: mode 0 removes it
extern bool passive_motion_installed;
// the callback behind the y-flipping passive-motion wrapper, or null
extern void (*passive_motion_target)(int x, int y);

// the idle callback of mode 0: runs the idle command, then redisplays a dirty knot when idle_refresh
void idle_function();
// with graphics sets or (no argument, or a prefix of NULL, none or null) clears the idle command;
// "-noredraw" alone only stops the redisplays; either way the mode becomes 0
void set_idle_function(const char* line, int npar);
// "runloop" (exactly) calls cocoaTest(value); any other word goes to set_idle_function
void setIdleFunction(const char* word, int value, int npar);
// calls cocoaTest(n)
void setRunLoop(int n);
// installs f as the idle callback (null removes it); nothing without an open view window
void idleFunc(void (*f)());
// installs f behind the y-flipping wrapper as the current window's passive-motion callback
void setPassiveMotionFunction(void (*f)(int x, int y));
// passes x and (window height - y) on to passive_motion_target, so that y grows upwards
void yflippedPassiveMotionFunction(int x, int y);
// empty callbacks; do_nothing is the display of mode 11
void findagoodname(int, int);
void do_nothing();
// the platform's run-loop hooks: placeholders that only report
void cocoaTest(int n);
void gumby(const char* text);
void cocoaIdleFunc(void (*)());

// the reset: the synchronous relaxation redraws the control panel again
void reset_modes();
