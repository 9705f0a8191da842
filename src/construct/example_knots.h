// example_knots.h — a small zoo of named example knots, built by the program's own constructions, for
// the unit tests and benchmarks that need "a trefoil of 5,000 beads" rather than particular coordinates.
#pragma once

// the examples; every component of every example is closed
enum class ExampleKnot {
    unknot,          // a circle of radius 8.25 in the x-y plane about the origin: 1 component, exactly `beads`
    trefoil,         // the (2, 3) torus knot on the torus R 8.25, d 2.75: 1 component, exactly `beads`
    figure_eight,    // the two-mode Lissajous knot (3, 2, 1, 3) with phases 1.6, 2.7, 0.3, amplitude 8.25:
                     // 1 component, exactly `beads`
    hopf_link,       // the Hopf fibres over the equator points of longitude 0 and 180 degrees: 2 components
                     // of beads / 2 each
    torus_link_2_4,  // the (2, 4) torus link on the torus R 8.25, d 2.75: 2 components of beads / 2 each
    random_polygon,  // a circle of beads one unit apart about the origin, every bead then moved by a seeded
                     // uniform draw of up to half a unit along each axis: 1 component, exactly `beads`
};

// the number of examples, for loops over the zoo
constexpr int example_knot_count = 6;
// bead count of an example built with beads 0: 1000 for the random polygon, 80 for the others
int example_knot_default_beads(ExampleKnot which);

// replaces the current knot by the example with about `beads` beads (0: the default count), growing the
// arrays when they are too small; the random polygon is drawn from the generator seeded with `seed`.
// Names and metadata are what the constructions leave; par_new, par_verbose, par_Ntorus, par_Rtorus, the
// profile pair and the generator's state are as they were. False after a complaint when a construction
// refused (too few beads); the knot is then what that construction left. The knot types hold from 40
// beads on (the zoo's test checks them there); far fewer beads may cut corners through other strands.
bool build_example_knot(ExampleKnot which, int beads = 0, int seed = 1);
// the example's name: "unknot", "trefoil", "figure-eight", "Hopf link", "(2, 4) torus link", "random polygon"
const char* example_knot_name(ExampleKnot which);
