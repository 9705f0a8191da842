// resample.h — resampling a one-component knot to a new bead count (`nbeads`) and morphing between a
// stored shape and the current knot (`deform`). The stored starting shape lives in the acceleration
// array until the next `deform`; the target goes into the velocity array while a morph runs.
#pragma once

// 1 when the tube twist is re-fitted at every morph frame
extern int deform_twist_fixing;
// bead count of the stored shape; 0 when nothing is stored
extern int deform_stored_nbeads;

// the `nbeads` engine: a count, a signed change ("+", "-5"), "mult" F, or "A:B:C:D"
void new_change_number_of_beads(char* word, int n, double f);
// resamples the one component to n beads (relative for a word starting with + or -); 1 when done
int change_number_of_beads(const char* word, int n);
// the `deform` engine: "twfix", "store", "go", "rgo", "interp", and the file forms "to FILE [N]" (animates
// from the current knot to the file's) and "by FILE P" (the shape a fraction P of the way there)
void deform_knot(const char* w1, const char* w2, int i2, int i3, double p, int count);
// re-fits the tube twist at morph fraction p when twist fixing is on
void fix_twist_while_deforming(double p);

