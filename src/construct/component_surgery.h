// component_surgery.h — whole-component edits that keep the curve: reaping components by property,
// reordering them (`swap`), reversing and renumbering their beads (`revbeads`, `shift`), cutting one at
// a bead, and joining open components end to end (`join`).
#pragma once

// ends farther apart than par_join_threshold are not joinable; one flag per bead, kept in the memory of
// spare_bead_buffer and meaningful for end beads only
extern int* threshold_bead_flags;

// deletes the components chosen by how ("open", "closed", "large"/"long" N, "small"/"short" N, a bare
// count N: fewer than N beads, "all"); count and bound are the integer values of arguments 1 and 2,
// count_given that argument 1 was an integer
void reap_components(const char* how, int count, int bound, bool count_given, int npar);
// the numeric form: with an empty how, deletes the components of fewer than n beads
void reap_components(const char* how, int n);

class Knot;
// the reordered copy becomes the knot (after an undo snapshot), recoloured
void put_back_components(Knot& k);
// exchanges components n and m (both valid), reporting them at verbosity 2
void swap_two_components(int n, int m);

// reverses the bead order of every component, of component c (count at least 1) or, for "random",
// of each with probability one half
void reverse_beads(const char* word, int component, int count);
// rotates which bead of closed components is bead 0: by n (or by that fraction of the beads when
// by_fraction), all components or (count 2) component c; "random" and "minx" .. "maxz" choose n themselves
void shift_beads(int n, double fraction, bool by_fraction, int component, const char* word, int count);
void shift_beads(int n, int component, const char* word, int count);
// the negated index of the extreme bead named by word ("minx" .. "maxz"), or -1 after a complaint
int shift_zero_bead_to_position(const char* word, int component, int count);
// opens a closed component after the bead or splits an open one there
void cut_component_at_bead(int bead, int count);

// rebuilds threshold_bead_flags
void setup_join_threshold_bead_flags();
int setup_join_threshold_bead_flags_aux(int bead);
// the first and last joinable ends, and the joinable end nearest to bead (not bead itself); -1 when none
int first_open_bead();
int last_open_bead();
int closest_bead(int bead, int);
void closest_bead_aux(int target, int candidate, int* best, double* best_distance);
// joins the components ending at beads a and b (closes one whose two ends they are); 1 when joined
int join_components_at_beads(int a, int b, int);
// the `join` engine; 1 when something was joined or closed
int join_components_at_beads_2(const char* w1, const char* w2, int b1, int b2, int count);
