// Piercing points written by bisection lie on the sphere within its tolerance, one line per piercing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "invariants/stats.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

TEST(Stats, PiercingPointsLieOnTheSphere) {
    // one edge dips through (both ends outside), the next leaves from inside
    make_knot({{{{-3, 0.5, 0}, {3, 0.5, 0}, {0, 0.2, 0.1}, {0.1, 5, 0}}, false}});
    const std::string file = testing::TempDir() + "pierce.txt";
    const std::string said = printed([&] { statsPierce(1.0, file.c_str()); });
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

}  // namespace
