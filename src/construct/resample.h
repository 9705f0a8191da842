// resample.h — resampling a one-component knot to a new bead count (`nbeads`) and morphing between a
// stored shape and the current knot (`deform`). The stored starting shape lives in the acceleration
// array until the next `deform`; the target goes into the velocity array while a morph runs.
#pragma once

#include <functional>

// 1 when the tube twist is re-fitted at every morph frame
extern int deform_twist_fixing;
// bead count of the stored shape; 0 when nothing is stored
extern int deform_stored_nbeads;

// the `nbeads` engine: a count, a signed change ("+", "-5"), "mult" F, or "A:B:C:D"
void new_change_number_of_beads(char* word, int n, double f);
// resamples the one component to n beads (relative for a word starting with + or -); 1 when done
int change_number_of_beads(const char* word, int n);
// the current positions become the stored shape and the knot is emptied
void deform_store_shape();
// stores the shape, then load() puts the target knot in its place; when it fails the knot comes back as
// it was, and false
bool deform_store_and_load(const std::function<bool()>& load);
// called at each shape of a morph with its fraction, and whether the frame is to be shown
using DeformFrame = std::function<void(double fraction, bool show)>;
// "interp" with p, or the animation of "go"/"rgo" in i2 steps (10 unless given; count is the argument
// count); refused without a stored shape of a reachable bead count. frame runs after each blend.
void deform_morph(bool interp, bool rgo, int i2, double p, int count, const DeformFrame& frame);
