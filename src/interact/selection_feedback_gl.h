// selection_feedback_gl.h — the feedback drawn over the knot for the selection: markers, wire cylinders,
// help lines and readouts, pie slices of the angles, the join preview, component handles and highlights.
// Part of nodarium_gl; the program installs it with its graphics.
#pragma once

// hands the frame step and the drawers of the edit actions to the selection module
void install_selection_feedback_gl();
// a filled fan of radius r at centre between the unit directions a and b
void draw_pie_slice(const double* centre, const double* a, const double* b, double radius);
// one help line, centred, below the one before (only with edit_show_stuff bit 1)
void show_help(const char* text);
