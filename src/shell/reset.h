// reset.h — `reset`, which returns every module to its start-up settings without restarting, and the
// small goodies commands registered beside it (glmatrix, GLinfo, chkmouse, NONPROP, func).
#pragma once

// set for the rest of the run by "reset keepview": later resets leave viewport, camera and perspective
extern bool reset_keeps_view;
// x, y, z factors every reset applies as the view's non-proportional scaling; set by `NONPROP`
extern double permanent_nonprop_scale[3];

// body of `glmatrix`: with graphics prints the projection, viewing and rotation matrices
void show_current_matrix();
// the body of `GLinfo` is GL_info, beside the GL report it prints (render/frame.h)
// the program's busy wait: with graphics loops on the program clock for seconds, without returns at once
void graphicsNap(double seconds);
// does nothing
void check_mouse_buttons_perform_action();
