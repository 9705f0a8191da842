// Piercing points written by bisection lie on the sphere within its tolerance, one line per piercing;
// the octant census of a knot in the positive octant gives all to octant 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "command/invariants/stats_commands.h"
#include "foundation/registry.h"
#include "invariants/stats.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

TEST(Stats, PiercingPointsLieOnTheSphere) {
    // one edge dips through (both ends outside), the next leaves from inside
    make_knot({{{{-3, 0.5, 0}, {3, 0.5, 0}, {0, 0.2, 0.1}, {0.1, 5, 0}}, false}});
    const std::string file = testing::TempDir() + "pierce.txt";
    const std::string said = printed([&] { statsPierce(1.0, file.c_str(), 3); });
    EXPECT_EQ(said, "knot pierces a sphere of radius 1.000000 4 times\nintersection locations written to `" + file +
                        "'\n");
    std::ifstream in(file);
    int lines = 0;
    double x, y, z;
    while (in >> x >> y >> z) {
        lines++;
        EXPECT_NEAR(std::sqrt(x * x + y * y + z * z), 1.0, 1e-4);
    }
    EXPECT_EQ(lines, 4);
    std::remove(file.c_str());
}

TEST(Stats, TheOctantCensusOfAKnotInThePositiveOctant) {
    commandDispatch::addDispatches();  // its txt lines must reach the txt command, which does nothing here
    make_knot({{{{1, 1, 1}, {2, 1, 1}, {2, 2, 1}}, true}});
    const std::string said = printed([] { statsOctant(0, 1); });
    EXPECT_EQ(said,
              "\n0: 3 (100.00%)  1: 0 (0.00%)  2: 0 (0.00%)  3: 0 (0.00%)\n"
              "4: 0 (0.00%)  5: 0 (0.00%)  6: 0 (0.00%)  7: 0 (0.00%)\noutside radius 0.000000\n");
}

}  // namespace
