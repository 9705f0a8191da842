// The example zoo: every example's components, closedness and bead count, its knot type shown by the
// determinant and linking number of its projection's crossings, the random polygon's seeding, the
// settings left as they were, growth past the arrays' capacity and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "construct/example_knots.h"
#include "construct/torus.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "invariants/gauss_code.h"
#include "model/arrays.h"
#include "support/knot_fixture.h"

namespace {

using knot_fixture::Beads;
using knot_fixture::beads;

// one passage of a component through a crossing, read from the extended Gauss code
struct Passage {
    bool over;
    int crossing;  // numbered from 1
    int sign;
};

std::vector<std::vector<Passage>> passages_of(const std::string& code) {
    std::vector<std::vector<Passage>> components(1);
    for (size_t i = 0; i < code.size();) {
        if (code[i] == '|') {
            components.emplace_back();
            i++;
            continue;
        }
        const bool over = code[i] == 'a';
        char* end = nullptr;
        const int crossing = static_cast<int>(strtol(code.c_str() + i + 1, &end, 10));
        i = static_cast<size_t>(end - code.c_str());
        components.back().push_back({over, crossing, code[i] == '+' ? 1 : -1});
        i++;
    }
    return components;
}

// The crossings of the current knot's projection, as the invariants module finds them. The symmetric
// examples put crossings on beads when seen straight along z, so the knot is first tilted a little
// (about x, then about y) into a generic direction.
std::vector<std::vector<Passage>> crossings_of_current_knot() {
    const double a = 0.1234, b = 0.0567;
    newSKnot();
    for (int c = 0; c < number_of_components; c++) {
        for (int i = links[c].first; i <= links[c].last; i++) {
            const double* p = location[i];
            const double y = p[1] * std::cos(a) - p[2] * std::sin(a), z = p[1] * std::sin(a) + p[2] * std::cos(a);
            addVertexToSFilament(p[0] * std::cos(b) + z * std::sin(b), y, -p[0] * std::sin(b) + z * std::cos(b));
        }
        completeSFilament();
    }
    testing::internal::CaptureStdout();
    const std::string code = egc();
    testing::internal::GetCapturedStdout();
    return passages_of(code);
}

// The determinant of the diagram (|det| of the colouring matrix with one row and column struck out):
// 1 for the unknot, 3 for the trefoil, 5 for the figure-eight knot, 2 for the Hopf link, 4 for the
// (2, 4) torus link. Needs every component to pass under somewhere, as every linked component does.
long determinant(const std::vector<std::vector<Passage>>& components) {
    // arc a starts at an under passage and runs to the next one along its component
    std::vector<int> over_arc, in_arc, out_arc;
    int arcs = 0;
    for (const auto& passages : components) {
        std::vector<size_t> unders;
        for (size_t i = 0; i < passages.size(); i++)
            if (!passages[i].over) unders.push_back(i);
        if (unders.empty()) {
            if (passages.empty() && components.size() == 1) return 1;  // a diagram without crossings
            return -1;
        }
        const int first_arc = arcs;
        const int count = static_cast<int>(unders.size());
        // passages before the first under lie on the component's last arc; the j-th under starts arc j
        int current = first_arc + count - 1, started = 0;
        for (const Passage& p : passages) {
            const size_t x = static_cast<size_t>(p.crossing);
            if (over_arc.size() <= x) over_arc.resize(x + 1, -1), in_arc.resize(x + 1, -1), out_arc.resize(x + 1, -1);
            if (p.over) {
                over_arc[x] = current;
            } else {
                in_arc[x] = current;
                current = first_arc + started++;
                out_arc[x] = current;
            }
        }
        arcs += count;
    }
    const int n = static_cast<int>(over_arc.size()) - 1;  // crossings 1 .. n
    if (n == 0) return components.size() == 1 ? 1 : 0;
    if (arcs != n) return -1;
    std::vector<std::vector<double>> m(n, std::vector<double>(n, 0));
    for (int x = 1; x <= n; x++) {
        m[x - 1][over_arc[x]] += 2;
        m[x - 1][in_arc[x]] -= 1;
        m[x - 1][out_arc[x]] -= 1;
    }
    // Gaussian elimination on the leading (n - 1) x (n - 1) minor
    const int size = n - 1;
    double det = 1;
    for (int col = 0; col < size; col++) {
        int pivot = col;
        for (int r = col + 1; r < size; r++)
            if (std::fabs(m[r][col]) > std::fabs(m[pivot][col])) pivot = r;
        if (std::fabs(m[pivot][col]) < 1e-9) return 0;
        if (pivot != col) std::swap(m[pivot], m[col]), det = -det;
        det *= m[col][col];
        for (int r = col + 1; r < size; r++) {
            const double f = m[r][col] / m[col][col];
            for (int k = col; k < size; k++) m[r][k] -= f * m[col][k];
        }
    }
    return std::lround(std::fabs(det));
}

// half the signed crossings between components 0 and 1
int linking_number(const std::vector<std::vector<Passage>>& components) {
    int sum = 0;
    for (const Passage& p : components[0])
        for (const Passage& q : components[1])
            if (p.crossing == q.crossing) sum += p.sign;
    return sum / 2;
}

class ExampleKnots : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        initialize_parameters();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        set_torus_cos_sin_function(0);
        testing::internal::GetCapturedStdout();
    }

    static bool build(ExampleKnot which, int beads = 0, int seed = 1) {
        testing::internal::CaptureStdout();
        const bool built = build_example_knot(which, beads, seed);
        testing::internal::GetCapturedStdout();
        return built;
    }
};

struct ZooCase {
    ExampleKnot which;
    const char* name;
    int components;
    int beads_built;     // at the default count
    long determinant;    // -1: not checked
    int linking_number;  // |lk| of a two-component link
};
const ZooCase zoo_cases[] = {
    {ExampleKnot::unknot, "unknot", 1, 80, 1, 0},
    {ExampleKnot::trefoil, "trefoil", 1, 80, 3, 0},
    {ExampleKnot::figure_eight, "figure-eight", 1, 80, 5, 0},
    {ExampleKnot::hopf_link, "Hopf link", 2, 80, 2, 1},
    {ExampleKnot::torus_link_2_4, "(2, 4) torus link", 2, 80, 4, 2},
    {ExampleKnot::random_polygon, "random polygon", 1, 1000, -1, 0},
};

TEST_F(ExampleKnots, EveryExampleHasItsComponentsBeadsAndKnotType) {
    ASSERT_EQ(std::size(zoo_cases), static_cast<size_t>(example_knot_count));
    for (const ZooCase& z : zoo_cases) {
        SCOPED_TRACE(z.name);
        EXPECT_STREQ(example_knot_name(z.which), z.name);
        EXPECT_EQ(example_knot_default_beads(z.which), z.beads_built);
        ASSERT_TRUE(build(z.which));
        ASSERT_EQ(number_of_components, z.components);
        EXPECT_EQ(number_of_beads, z.beads_built);
        EXPECT_TRUE(all_components_closed());
        knot_fixture::expect_sound_links();
        const auto crossings = crossings_of_current_knot();
        if (z.determinant >= 0) {
            EXPECT_EQ(determinant(crossings), z.determinant);
        }
        if (z.components == 2) {
            EXPECT_EQ(links[1].last - links[1].first, links[0].last - links[0].first);
            EXPECT_EQ(std::abs(linking_number(crossings)), z.linking_number);
        }
    }
}

TEST_F(ExampleKnots, BeadCountsAreTakenAndTheKnotTypeHoldsAtSeveralSizes) {
    for (const ZooCase& z : zoo_cases) {
        for (int beads : {40, 301, 5000}) {
            SCOPED_TRACE(std::string(z.name) + " of " + std::to_string(beads));
            ASSERT_TRUE(build(z.which, beads));
            EXPECT_EQ(number_of_beads, z.components == 2 ? beads / 2 * 2 : beads);
            if (z.determinant >= 0 && beads < 5000) {
                EXPECT_EQ(determinant(crossings_of_current_knot()), z.determinant);
            }
        }
    }
}

TEST_F(ExampleKnots, TorusExamplesLieOnTheirTorus) {
    for (ExampleKnot which : {ExampleKnot::trefoil, ExampleKnot::torus_link_2_4}) {
        ASSERT_TRUE(build(which));
        for (int b = 0; b < number_of_beads; b++) {
            const double from_core = std::hypot(std::hypot(location[b][0], location[b][1]) - 8.25, location[b][2]);
            EXPECT_NEAR(from_core, 2.75, 1e-9) << example_knot_name(which) << " bead " << b;
        }
    }
}

TEST_F(ExampleKnots, TheRandomPolygonFollowsItsSeedAndLeavesTheCallersStream) {
    sRandSimple(77);
    const int state = rand_state;
    ASSERT_TRUE(build(ExampleKnot::random_polygon, 500, 5));
    EXPECT_EQ(rand_state, state) << "the caller's generator is as it was";
    const Beads first = beads();
    ASSERT_TRUE(build(ExampleKnot::random_polygon, 500, 5));
    knot_fixture::expect_near(beads(), first, 0);
    ASSERT_TRUE(build(ExampleKnot::random_polygon, 500, 6));
    int moved = 0;
    for (int b = 0; b < 500; b++) moved += beads()[b] != first[b];
    EXPECT_GT(moved, 490);

    // every bead within half a unit per axis of its place on the circle of beads one unit apart
    const double radius = 500 / (2 * M_PI);
    double longest = 0;
    for (int b = 0; b < 500; b++) {
        const double t = 2 * M_PI * b / 500;
        EXPECT_LE(std::fabs(location[b][0] - radius * std::cos(t)), 0.5) << b;
        EXPECT_LE(std::fabs(location[b][1] - radius * std::sin(t)), 0.5) << b;
        EXPECT_LE(std::fabs(location[b][2]), 0.5) << b;
        const int n = next_bead[b];
        longest = std::max(longest, std::hypot(location[n][0] - location[b][0], location[n][1] - location[b][1],
                                               location[n][2] - location[b][2]));
    }
    EXPECT_LT(longest, 1 + std::sqrt(3.0));
}

TEST_F(ExampleKnots, SettingsAreAsTheyWereAndTheArraysGrowAsNeeded) {
    par_Ntorus = 33;
    par_Rtorus = 2;
    par_new = 0;
    par_verbose = 2;
    set_torus_cos_sin_function(2);
    for (const ZooCase& z : zoo_cases) ASSERT_TRUE(build(z.which)) << z.name;
    EXPECT_EQ(number_of_components, 1) << "each example replaced the one before";
    EXPECT_EQ(par_Ntorus, 33);
    EXPECT_EQ(par_Rtorus, 2);
    EXPECT_EQ(par_new, 0);
    EXPECT_EQ(par_verbose, 2);
    EXPECT_EQ(torus_cosine, cSquare);
    set_torus_cos_sin_function(0);

    // far past twice the capacity, which the constructions alone refuse
    ASSERT_TRUE(build(ExampleKnot::trefoil, 50000));
    EXPECT_EQ(number_of_beads, 50000);
    EXPECT_GE(max_number_beads, 50000);
}

TEST_F(ExampleKnots, TooFewBeadsAreRefusedWithAComplaint) {
    struct Case {
        ExampleKnot which;
        int beads;
    };
    for (const Case& c : {Case{ExampleKnot::unknot, 2}, Case{ExampleKnot::figure_eight, 2},
                          Case{ExampleKnot::hopf_link, 5}, Case{ExampleKnot::trefoil, -4},
                          Case{ExampleKnot::random_polygon, 1}}) {
        SCOPED_TRACE(example_knot_name(c.which));
        ASSERT_TRUE(build(ExampleKnot::unknot, 12));
        testing::internal::CaptureStdout();
        EXPECT_FALSE(build_example_knot(c.which, c.beads));
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string(" *** could not build the example knot `") + example_knot_name(c.which) + "'\n"),
                  std::string::npos)
            << out;
    }
}

}  // namespace
