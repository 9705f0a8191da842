// Cables, doubles and companions sampled from the drawn tube: bead counts, the strands' places on the
// tube, the cable's one unbroken strand, the settings put back afterwards, and the refusals that keep the
// knot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "command/construct/companion_commands.h"
#include "render/companion.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "support/knot_fixture.h"

namespace {

using namespace knot_fixture;

class SatelliteTest : public CommandsTest {};

double distance(int a, int b) {
    double s = 0;
    for (int k = 0; k < 3; k++) s += (location[a][k] - location[b][k]) * (location[a][k] - location[b][k]);
    return std::sqrt(s);
}

// the longest and the median step between neighbours along component c
void steps_along(int c, double* longest, double* median) {
    std::vector<double> steps;
    for (int b = links[c].first; b <= links[c].last; b++) steps.push_back(distance(b, next_bead[b]));
    std::sort(steps.begin(), steps.end());
    *longest = steps.back();
    *median = steps[steps.size() / 2];
}

TEST_F(SatelliteTest, BeadCountsOfEachKind) {
    struct Case {
        const char* what;
        Handler handler;
        int components, beads_each;
    };
    const Case cases[] = {
        {"the cable runs twice round", cableKnot, 1, 160},
        {"the double is two parallel copies", doubleKnot, 2, 80},
        {"the companion adds the twelve clasp beads", companionKnot, 1, 172},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_example(ExampleKnot::trefoil, 80);
        run(c.handler, {"kind"});
        ASSERT_EQ(number_of_components, c.components);
        EXPECT_EQ(number_of_beads, c.components * c.beads_each);
        for (int k = 0; k < number_of_components; k++) {
            EXPECT_TRUE(links[k].closed) << "component " << k;
            EXPECT_EQ(links[k].last - links[k].first + 1, c.beads_each);
        }
        expect_sound_links();
    }
}

TEST_F(SatelliteTest, TheCableIsOneUnbrokenStrand) {
    // where the first strand hands over to the second, and where the second closes up on the first,
    // the step is no longer than the others: the twist was fitted to turn the tube half way round
    make_example(ExampleKnot::trefoil, 80);
    run(cableKnot, {"cable"});
    double longest, median;
    steps_along(0, &longest, &median);
    EXPECT_LT(longest, 1.5 * median);
    // the strands lie on opposite sides of the tube: the two beads sampled from one ring are a
    // diameter apart
    for (int i = 0; i < 80; i += 13) EXPECT_NEAR(distance(i, 80 + i), 2 * par_sradius, 1e-6) << "bead " << i;
}

TEST_F(SatelliteTest, TheDoubleLiesOnTheTubeOfTheGivenRadius) {
    make_example(ExampleKnot::unknot, 40);
    const double sradius = par_sradius;
    run(doubleKnot, {"double", "0.5"});
    ASSERT_EQ(number_of_components, 2);
    for (int i = 0; i < 40; i++) EXPECT_NEAR(distance(i, 40 + i), 1.0, 1e-9) << "bead " << i;
    // each copy closes on itself without a jump
    for (int c = 0; c < 2; c++) {
        double longest, median;
        steps_along(c, &longest, &median);
        EXPECT_LT(longest, 1.5 * median) << "component " << c;
    }
    EXPECT_EQ(par_sradius, sradius);
}

TEST_F(SatelliteTest, TheCompanionClaspIsPulledTogether) {
    make_example(ExampleKnot::unknot, 40);
    run(companionKnot, {"companion"});
    ASSERT_EQ(number_of_beads, 92);
    double longest, median;
    steps_along(0, &longest, &median);
    // the two strands meet at both joins instead of staying a tube's width apart
    EXPECT_LT(distance(0, 91), 2 * par_sradius);
    EXPECT_LT(distance(45, 46), 2 * par_sradius);
    EXPECT_LT(longest, 2 * par_sradius + median);
}

TEST_F(SatelliteTest, TubeSettingsComeBackAfterTheSampling) {
    // ten facets are sampled as twelve (four points a quarter turn apart), then ten again
    make_example(ExampleKnot::unknot, 30);
    par_nseg = 10;
    par_ncur = 2;
    par_twist_for_Alias = 0;
    knot_drawing_mode = 18;
    run(cableKnot, {"cable"});
    EXPECT_EQ(number_of_beads, 60);
    EXPECT_EQ(companion_sampling.velocity_count, 30);
    EXPECT_EQ(companion_sampling.acceleration_count, 30);
    EXPECT_EQ(companion_sampling.step, 3);
    EXPECT_EQ(par_nseg, 10);
    EXPECT_EQ(par_ncur, 2);
    EXPECT_EQ(par_twist_for_Alias, 0);
    EXPECT_EQ(par_twist_alignment, 0);
    EXPECT_EQ(knot_drawing_mode, 18);
}

TEST_F(SatelliteTest, RefusalsKeepTheKnot) {
    // bead counts are taken against the capacity, which the arrays never shrink below
    make_knot({}, 200);
    const int capacity = max_number_beads;
    struct Case {
        const char* what;
        int beads;  // 0: no component
        Handler handler;
        const char* said;
    };
    const Case cases[] = {
        {"no room for the cable", capacity / 2 + 1, cableKnot, " *** not enough space to construct knot"},
        {"no room for the double", capacity / 2 + 1, doubleKnot, " *** not enough space to construct knot"},
        {"no room for the companion's clasp", capacity / 2 - 5, companionKnot, " *** not enough space to construct knot"},
        {"nothing to build on", 0, doubleKnot, "nothing loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Part> parts;
        if (c.beads) parts.push_back(chain(c.beads, 0, true));
        make_knot(parts, 200);
        ASSERT_EQ(max_number_beads, capacity);
        const Beads before = beads();
        const double sradius = par_sradius;
        const std::string said = run(c.handler, {"kind", "0.7"});
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(number_of_components, c.beads ? 1 : 0);
        expect_near(beads(), before);
        EXPECT_EQ(par_sradius, sradius);
    }
}

TEST_F(SatelliteTest, AHiddenComponentGivesNothingToBuildFrom) {
    make_example(ExampleKnot::unknot, 20);
    links[0].flags |= 2;
    const Beads before = beads();
    const std::string said = run(cableKnot, {"cable"});
    EXPECT_NE(said.find("Construction failed"), std::string::npos) << said;
    expect_near(beads(), before);
}

TEST_F(SatelliteTest, ALinkOfMoreThanFortyComponentsIsRefused) {
    testing::internal::CaptureStdout();
    allocate_components(60, 1);
    testing::internal::GetCapturedStdout();
    std::vector<Part> parts;
    for (int k = 0; k < 41; k++) parts.push_back(chain(3, 2.0 * k, true));
    make_knot(parts, 400);
    const std::string said = run(doubleKnot, {"double"});
    EXPECT_NE(said.find(" *** too many components"), std::string::npos) << said;
    EXPECT_EQ(number_of_components, 41);
    EXPECT_EQ(number_of_beads, 123);
}

}  // namespace
