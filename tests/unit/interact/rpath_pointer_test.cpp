// The pointer in the reaction-path view: a drag moves the tree by the pointer's travel (y inverted), the
// edge under the pointer marks its child, and a release there sets the solver's knots to the edge's two ends
// and solves.
#include <gtest/gtest.h>

#include "graphics/window_records.h"
#include "interact/rpath_pointer.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "tangles/tangle_solver.h"
#include "tangles/vexilon/reaction_paths.h"

using namespace knot_fixture;

namespace {

class RpathPointer : public CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        window_info[0].height = 400;
        last_rpp = nullptr;
        rpath_root = rpath_make_node(5, 1, nullptr);
        child = rpath_make_node(3, 1, rpath_root);
        rpath_set_children(rpath_root, new ReactionPathNode*[1]{child}, 1);
        // the root at (0, 0), its child 102.2 to the right
        rpath_graph_layout_node(rpath_root, 0, 0, 0, 0);
        rpath_offset[0] = 100, rpath_offset[1] = 200, rpath_offset[2] = 0;
        rpath_hover = nullptr;
    }
    void TearDown() override { tsolver_reaction_path_free(rpath_root); }
    ReactionPathNode* child = nullptr;
};

TEST_F(RpathPointer, ADragMovesTheTreeByThePointersTravel) {
    tsolver_rpath_mouse(0, 0, 50, 60);
    tsolver_rpath_drag(80, 20);
    EXPECT_DOUBLE_EQ(rpath_offset[0], 130);
    EXPECT_DOUBLE_EQ(rpath_offset[1], 240);
    tsolver_rpath_drag(50, 60);
    EXPECT_DOUBLE_EQ(rpath_offset[0], 100);
    EXPECT_DOUBLE_EQ(rpath_offset[1], 200);
}

TEST_F(RpathPointer, AReleaseOnAnEdgeSolvesForItsEnds) {
    // the middle of the edge: x 100 + 51, y 400 - 200 from the top
    tsolver_rpath_move(151, 200);
    EXPECT_EQ(rpath_hover, child);
    tsolver_rpath_move(151, 120);
    EXPECT_EQ(rpath_hover, nullptr);
    // a release away from any edge does nothing
    tangle_solver_A = 7;
    tsolver_rpath_mouse(0, 1, 151, 120);
    EXPECT_EQ(tangle_solver_A, 7);
    tsolver_rpath_move(151, 202);
    ASSERT_EQ(rpath_hover, child);
    printed([] { tsolver_rpath_mouse(0, 1, 151, 202); });
    EXPECT_EQ(tangle_solver_A, 5);
    EXPECT_EQ(tangle_solver_B, 1);
    EXPECT_EQ(tangle_solver_Z, 3);
    EXPECT_EQ(tangle_solver_V, 1);
}

}  // namespace
