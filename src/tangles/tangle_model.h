// tangle_model.h — the tangle calculator's model: four-ended tangles as small bead-and-link models in
// the x-y plane on a stack, and the operations of the tangle calculus on them (elementary tangles,
// twists, turns and reflections, sums and products, duplication). A strand passing under lies at
// tangle_zlow; every other bead at z = 0. The ends are NW, NE, SE, SW, the corners of the box.
#pragma once

// one point of a tangle's strands, owned by its tangle's bead list
struct Bead {
    int under = 0;                 // placed at tangle_zlow at a crossing
    Bead* link[2] = {nullptr, nullptr};  // the neighbours along the strand; a free end has one empty slot
    Bead* next = nullptr;          // next bead of the tangle's list (allocation order)
    double pos[3] = {0, 0, 0};
    int has_mass = 0;              // set from the holder's mass by a template fill
    double bead_mass = 0;
    int mark = 0;                  // visit mark of the walks
    int holder = 0;                // 1-based template holder the bead was placed into, 0 for none
};

// the ends of a tangle
enum TangleEnd { NW = 0, NE = 1, SE = 2, SW = 3 };

// one entry of the stack
struct Tangle {
    Bead* end[4] = {nullptr, nullptr, nullptr, nullptr};  // NW, NE, SE, SW
    Bead* first_bead = nullptr;
    Bead* last_bead = nullptr;
    double max_corner[3] = {0, 0, 0};  // the box after the tangle was last centred for drawing
    double min_corner[3] = {0, 0, 0};
    int centred = 0;                   // max_corner, min_corner and draw_scale are valid
    double draw_scale = 1;             // scales the tangle to unit half-size for drawing
    double template_scale = 1;         // its own scale in a template holder
    int id = 0;                        // running number of every tangle made
    int free_ends = 4;                 // 0 once closed
    Tangle* next = nullptr;            // the tangle below
};

// a fraction, unreduced
struct rational {
    long long numerator;
    long long denominator;
};
rational sumRationals(rational a, rational b);
rational reciprocal(rational r);

// the stack: first_tangle the top, last_tangle the bottom
extern Tangle* first_tangle;
extern Tangle* last_tangle;
extern int number_of_tangles;
extern int next_tangle_id;

// the working geometry, refreshed from the par_tangle_ parameters before every calculator command
extern double tangle_a, tangle_zlow, tangle_zhigh, tangle_1star_offset;
// the offset the caller sets before each reflection in z
extern double tangle_reflection_offset;
// 1 math (the default) or 2 biology: biology mirrors every elementary tangle
extern int tangle_sense;
// copies the four par_tangle_ parameters into the working values
void init_tc_parameters();

// construction
Tangle* new_tangle();
Bead* new_Bead(Tangle* tangle);
void tie_beads(Bead* a, Bead* b);
// type 0 "0", 1 a crossing (digits), 2 "i", 3 "_", 4 "X" (flat crossing)
Tangle* new_type_0_1_Infinity_tangle(int type);
void add_type1_tangle(Tangle* tangle);
// the elementary tangle of the type; type 1 with a digit c of 2..9 gets c - 1 more half-twists
void construct_0_N_Infinity_tangle(char c, int type);
// the integral tangle of n half-twists (negative n: the mirror)
void construct_N_tangle(long long n);

// transformations of one tangle
void offset_beads_in_tangle(double dx, double dy, Tangle* tangle);
void centre_beads_in_tangle(double min[3], double max[3], Tangle* tangle);
void centre_tangle(Tangle* tangle);
void transform_tangle(Tangle* tangle, double a, double b, double c, double d);
void reflect_tangle_in_z(Tangle* tangle);
void rotate_and_reflect_tangle(Tangle* tangle);
void twist_bottom_strands(char sign, Tangle* tangle);
// "@", "r", "x" or "y" on the top tangle
void tangle_unary_operation(char c);

// combination: right is tangle 0 (the top), left tangle 1; the sum takes the left tangle's place
void add_tangles(Tangle* right, Tangle* left);
void mult_tangles(Tangle* right, Tangle* left);
void tangle_binary_operation(char c, Tangle* top, Tangle* second);

// the stack
int remove_first_tangle();
void roll_tangle_stack(char c);
void exchange_top_two_tangles();
void dup_tangle();
void free_beads_in_tangle(Tangle* tangle);
// drops every tangle
void clear_tangle_stack();
// the tangle at depth k from the top (0 the top), or null
Tangle* tangle_at(int k);
// the number of beads of a tangle
int tangle_bead_count(const Tangle* tangle);

// walking and marking
int mark_beads_in_tangle(Tangle* tangle);
int mark_beads_in_tangles(Tangle* top, int n);
Bead* find_first_marked_bead(Tangle* tangle);
Bead* find_first_unmarked_bead(Tangle* tangle);
Bead* find_first_marked_bead_in_tangles(Tangle* top, int n);
Bead* tangle_start_of_strand(Bead* bead);
Bead* next_bead_in_knot(Bead* bead, Bead* previous);
Bead* new_bead_copy_of(Bead* bead, Tangle* tangle);

// the "Z" reflection of the top tangle (offset par_tangle_zlow): the mirror image of a crossing
void mirror_top_tangle();
