// The octant census of a knot in the positive octant gives all to octant 0.
#include <gtest/gtest.h>

#include <string>

#include "command/invariants/stats_commands.h"
#include "foundation/registry.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

TEST(StatsCommands, TheOctantCensusOfAKnotInThePositiveOctant) {
    commandDispatch::addDispatches();  // its txt lines must reach the txt command, which does nothing here
    make_knot({{{{1, 1, 1}, {2, 1, 1}, {2, 2, 1}}, true}});
    const std::string said = printed([] { statsOctant(0, 1); });
    EXPECT_EQ(said,
              "\n0: 3 (100.00%)  1: 0 (0.00%)  2: 0 (0.00%)  3: 0 (0.00%)\n"
              "4: 0 (0.00%)  5: 0 (0.00%)  6: 0 (0.00%)  7: 0 (0.00%)\noutside radius 0.000000\n");
}

}  // namespace
