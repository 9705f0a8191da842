// view_rotation.h — every way of setting the knot's on-screen orientation rotL: turns about the knot's or
// the screen's axes, resets, the 24 axis-aligned orientations, two row vectors, a viewing direction,
// the printouts (matrix, Euler angles, restoring commands) and baking the orientation into the beads.
#pragma once

// the 24 two-letter orientation names RU (the knot axes pointing right and up; upper case negative)
extern const char* const rotation_preset_names[24];
// the notice of the numbered form has been shown
extern bool preset_notice_shown;

// turns rotL about a knot axis "x", "y", "z", "r" (random) or a screen axis "i", "j", "k" by the angle
// in angle units (graphics only); resets ("identity", "home", "norotate", "unit"), two-letter names,
// "preset" and "fix"; n is the argument count of the command that gave the word
void rotate(const char* word, double angle, int n);
// rotL from a two-letter orientation name
void rotationPreset(const char* ru);
// the numbered orientation 0 .. 23
void rotationPreset(int index, int n);
// n 6: the rows of rotL become R, U and R x U; n 0 or 1 print; "euler", "angles", "test" print (and
// with "test" apply) the Euler angles as commands
void set_or_show_viewmatrix(const char* word, double a, double b, double c, double d, double e, double f, int n);
// turns the view so that (x, y, z) points at the viewer with the named knot axis up (graphics only)
void rotate_to_view_direction(double x, double y, double z, char up, int n);
// bakes rotL into the bead coordinates (the caller resets rotL)
void fix_orientation();
// rotL = Rz(z) Ry(y) Rx(x)
void rotateEulerAngles(double z, double y, double x);
// the first two rows of rotL as "%f %f %f %f %f %f\n"
void viewMatrix(char* out, int size);

// registers rotate, untran, viewmatrix and aug8
void DISPATCH_transform();
