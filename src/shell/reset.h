// reset.h — `reset`, which returns every module to its start-up settings without restarting, and the
// small goodies commands registered beside it (glmatrix, GLinfo, chkmouse, NONPROP, func).
#pragma once

#include "foundation/registry.h"

// set for the rest of the run by "reset keepview": later resets leave viewport, camera and perspective
extern bool reset_keeps_view;
// x, y, z factors every reset applies as the view's non-proportional scaling; set by `NONPROP`
extern double permanent_nonprop_scale[3];

// handler of `reset`
void reset_command(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// body of `glmatrix`: with graphics prints the projection, viewing and rotation matrices
void show_current_matrix();
// the body of `GLinfo` is GL_info, beside the GL report it prints (render/frame.h)
// the program's busy wait: with graphics loops on the program clock for seconds, without returns at once
void graphicsNap(double seconds);
// does nothing
void check_mouse_buttons_perform_action();
// handler of `chkmouse`: does nothing
void chkmouse(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// handler of `NONPROP x y z`: sets permanent_nonprop_scale for the next reset
void nonPropPerm(char words[][command_word_size], int* ints, double* reals, unsigned char* types, int npar);
// registers "reset", "glmatrix", "GLinfo", "chkmouse", "NONPROP" and "func,function"
void DISPATCH_goodies();
