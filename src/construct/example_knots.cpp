// example_knots.cpp — the example zoo, each entry one or two calls of the real constructions.
#include "construct/example_knots.h"

#include <climits>
#include <cmath>

#include "construct/lissajous.h"
#include "construct/simple_constructions.h"
#include "construct/torus.h"
#include "foundation/complain.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "model/arrays.h"

namespace {

// the default torus of the constructions, fixed here so that a test's parameter changes do not reach the zoo
constexpr double example_radius = 8.25;
constexpr double example_tube = 2.75;

// What the constructions read besides their arguments, put back when a build ends, so that a test or
// benchmark building from the zoo sees its own settings and its own random stream afterwards.
class SavedSettings {
public:
    SavedSettings()
        : new_(par_new), ntorus_(par_Ntorus), verbose_(par_verbose), rtorus_(par_Rtorus), cosine_(torus_cosine),
          sine_(torus_sine), rand_(rand_state), cached_(gaussian_cached), cached_value_(gaussian_cached_value) {}
    ~SavedSettings() {
        par_new = new_;
        par_Ntorus = ntorus_;
        par_verbose = verbose_;
        par_Rtorus = rtorus_;
        torus_cosine = cosine_;
        torus_sine = sine_;
        rand_state = rand_;
        gaussian_cached = cached_;
        gaussian_cached_value = cached_value_;
    }
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

private:
    int new_, ntorus_, verbose_;
    double rtorus_;
    double (*cosine_)(double);
    double (*sine_)(double);
    int rand_;
    unsigned char cached_;
    double cached_value_;
};

// grows the arrays the way the `allocate` command does (the knot comes back afterwards), for counts
// that the constructions' own check would refuse to grow to
void make_room(int beads, int components) {
    if (beads > max_number_beads)
        allocate_beads_or_components("beads", 0, beads < INT_MAX - 1022 ? beads + 1022 : beads, 2);
    if (components >= max_number_components) allocate_beads_or_components("components", 0, components + 102, 2);
}

void build_hopf_link(int beads) {
    par_Ntorus = beads / 2;
    construct_hopf_unknot(90, 0, 0, 2);
    if (number_of_components != 1) return;
    par_new = 0;
    construct_hopf_unknot(90, 180, 0, 2);
}

void build_random_polygon(int beads, int seed) {
    const double e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0}, origin[3] = {0, 0, 0};
    construct_unknot(beads, beads / (2 * M_PI), e1, e2, origin);
    if (number_of_components != 1) return;
    sRandSimple(seed);
    for (int b = 0; b < number_of_beads; b++)
        for (int k = 0; k < 3; k++) location[b][k] += rand_uniform() - 0.5;
    par_location_dirty = 1;
    par_dirty = 1;
}

}  // namespace

int example_knot_default_beads(ExampleKnot which) {
    return which == ExampleKnot::random_polygon ? 1000 : 80;
}

const char* example_knot_name(ExampleKnot which) {
    switch (which) {
    case ExampleKnot::unknot: return "unknot";
    case ExampleKnot::trefoil: return "trefoil";
    case ExampleKnot::figure_eight: return "figure-eight";
    case ExampleKnot::hopf_link: return "Hopf link";
    case ExampleKnot::torus_link_2_4: return "(2, 4) torus link";
    case ExampleKnot::random_polygon: return "random polygon";
    }
    return "?";
}

bool build_example_knot(ExampleKnot which, int beads, int seed) {
    if (beads == 0) beads = example_knot_default_beads(which);
    const bool is_link = which == ExampleKnot::hopf_link || which == ExampleKnot::torus_link_2_4;
    const int components = is_link ? 2 : 1;
    // the links share the count out evenly
    const int expected_beads = is_link ? beads / 2 * 2 : beads;

    SavedSettings saved;
    const int complaints_before = until_complaints;
    make_room(beads, components);
    par_new = 1;
    par_verbose = 0;
    par_Rtorus = example_radius;
    set_torus_cos_sin_function(0);
    const double e1[3] = {1, 0, 0}, e2[3] = {0, 1, 0}, origin[3] = {0, 0, 0};
    switch (which) {
    case ExampleKnot::unknot: construct_unknot(beads, example_radius, e1, e2, origin); break;
    case ExampleKnot::trefoil: construct_torus_knot("", 2, 3, beads, example_radius, example_tube, 0, 0, 7); break;
    // one-mode Lissajous knots all have Arf invariant 0, so neither the figure-eight knot nor the trefoil
    // is among them; the two-mode form reaches it
    case ExampleKnot::figure_eight: construct_2mode_lissajous_knot(3, 2, 1, 3, 1.6, 2.7, 0.3, beads, 8); break;
    case ExampleKnot::hopf_link: build_hopf_link(beads); break;
    case ExampleKnot::torus_link_2_4:
        construct_torus_knot("", 2, 4, beads, example_radius, example_tube, 0, 0, 7);
        break;
    case ExampleKnot::random_polygon: build_random_polygon(beads, seed); break;
    }
    // a refusal may leave an old knot of the same shape in place: the complaint tells
    if (until_complaints == complaints_before && number_of_components == components &&
        number_of_beads == expected_beads && all_components_closed())
        return true;
    complain("!could not build the example knot `%s'", example_knot_name(which));
    return false;
}
