// The scenery list: the depth sort (deeper first, then higher priority, then list order), the bead shift
// with a negative step, the lattice fill by ID, and the deletions by name and by scenery group.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "foundation/complain.h"
#include "model/arrays.h"
#include "workbench/scenery.h"

namespace {

std::vector<std::string> complaints;
void collect(const char* text) { complaints.emplace_back(text); }

const char* cube =
    "# cube\n8\n-1 -1 -1\n1 -1 -1\n-1 1 -1\n1 1 -1\n-1 -1 1\n1 -1 1\n-1 1 1\n1 1 1\n"
    "f 0 2 3 1\nf 4 5 7 6\nf 0 1 5 4\nf 2 6 7 3\nf 0 4 6 2\nf 1 3 7 5\n";

std::vector<int> ids() {
    std::vector<int> v;
    for (SceneryObject* o = first_so; o; o = o->next) v.push_back(o->ID);
    return v;
}

TEST(Scenery, SortingIsDeeperFirstThenPriorityThenListOrder) {
    scenery_init();
    const int priorities[] = {0, 5, 0, 5};
    for (int p : priorities) {
        scenery_default_priority = p;
        createSceneryFromString(cube, 0);
    }
    scenery_default_priority = 0;
    // a transparent object keeps its projected depth, behind the opaque ones
    createSceneryFromString(cube, eobj_transparent);
    scenery_sort();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 0, 2, 4}));
    scenery_sort();
    EXPECT_EQ(ids(), (std::vector<int>{1, 3, 0, 2, 4}));
    scenery_init();
    EXPECT_FALSE(first_so);
}

TEST(Scenery, BeadShiftWrapsBothWays) {
    scenery_init();
    const int saved = number_of_beads;
    number_of_beads = 10;
    SceneryObject* o = new_sceneryObject(2, so_bead);
    o->attach_index = 2;
    scenery_bead_shift(-25);
    EXPECT_EQ(o->attach_index, 7);
    scenery_bead_shift(13);
    EXPECT_EQ(o->attach_index, 0);
    number_of_beads = saved;
    scenery_init();
}

TEST(Scenery, LatticeFillAndDeletion) {
    scenery_init();
    createSceneryFromString(cube, 0);
    scenery_group = 4;
    new_sceneryObject(1, 0);
    scenery_group = 0;
    std::vector<unsigned char> lattice(16 * 16 * 16, 0);
    complaints.clear();
    complaint_observer = collect;
    scenery_lattice_fill(0, 1, lattice.data(), 16, 8);
    scenery_lattice_fill(1, 1, lattice.data(), 16, 8);
    scenery_lattice_fill(7, 1, lattice.data(), 16, 8);
    complaint_observer = nullptr;
    int set = 0;
    for (unsigned char v : lattice) set += v;
    EXPECT_EQ(set, 27);
    EXPECT_EQ(complaints, (std::vector<std::string>{"!scenery object #1 is not of the right kind",
                                                     "!no scenery with ID number 7"}));
    scenery_delete(4);
    EXPECT_EQ(ids(), (std::vector<int>{0}));
    scenery_delete("cub", 1);
    EXPECT_EQ(ids(), (std::vector<int>{0}));
    scenery_delete("cube", 1);
    EXPECT_TRUE(ids().empty());
    scenery_init();
}

}  // namespace
