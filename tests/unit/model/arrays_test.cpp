// The bead and component arrays: the allocate forms, growth that keeps the knot, failed growth that
// keeps the old arrays, link rebuilding and the reset of derived state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "command/model/components_commands.h"
#include "files/io.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "model/internal_knots.h"

namespace {

// Runs the allocate handler on a typed line ("allocate comps 2000") and returns what it printed.
std::string allocate(std::vector<std::string> words) {
    // Room for the command word and three arguments, so words may hold at most four entries. The
    // handler sees the arguments both as text and as integers.
    char w[4][command_word_size] = {};
    int ints[3] = {};
    double reals[3] = {};
    unsigned char types[3] = {};
    for (size_t k = 0; k < words.size(); k++) {
        snprintf(w[k], sizeof w[k], "%s", words[k].c_str());
        // Integer k - 1 belongs to word k: "allocate comps 2000" gives ints {0, 2000, 0}, because
        // atoi turns a word that is no number into 0.
        if (k > 0) ints[k - 1] = atoi(w[k]);
    }
    // Google Test permits one stdout capture at a time, so this helper must not be called while a
    // test has its own capture open.
    testing::internal::CaptureStdout();
    // The last argument counts the words after the command, so a bare "allocate" passes 0.
    allocate_beads_or_components(w, ints, reals, types, static_cast<int>(words.size()) - 1);
    return testing::internal::GetCapturedStdout();
}

// The arena as start-up leaves it, holding a closed component of 4 beads and an open one of 3.
class ArraysTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the start-up allocation says nothing
    }

    // Bead b gets coordinates 10b, 10b + 1 and 10b + 2, so a bead copied to the wrong place shows
    // at once: bead 5 must read 50, 51, 52. Beads 0 to 3 form the closed component and 4 to 6 the
    // open one.
    static void make_knot() {
        const int sizes[2] = {4, 3};
        number_of_beads = number_of_components = 0;
        for (int c = 0; c < 2; c++) {
            links[c].first = number_of_beads;
            for (int i = 0; i < sizes[c]; i++, number_of_beads++)
                for (int k = 0; k < 3; k++) location[number_of_beads][k] = number_of_beads * 10 + k;
            links[c].last = number_of_beads - 1;
            links[c].closed = c == 0;
            links[c].colour[0] = 0.25 * (c + 1);
            number_of_components++;
        }
        // Runs last, since the links are rebuilt from the first and last beads and the counts set
        // above.
        fix_next_prev_numbering();
    }

    // The ASSERT lines leave only this helper when they fail; the calling test goes on.
    static void expect_knot_intact() {
        ASSERT_EQ(number_of_components, 2);
        ASSERT_EQ(number_of_beads, 7);
        EXPECT_EQ(links[0].first, 0);
        EXPECT_EQ(links[0].last, 3);
        EXPECT_EQ(links[1].first, 4);
        EXPECT_EQ(links[1].last, 6);
        EXPECT_EQ(links[0].closed, 1);
        EXPECT_EQ(links[1].closed, 0);
        EXPECT_DOUBLE_EQ(links[1].colour[0], 0.5);
        for (int b = 0; b < 7; b++)
            for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(location[b][k], b * 10 + k) << b;
        // The open component is linked in a ring too: bead 6 leads back to 4 just as bead 3 leads
        // back to 0. Openness lives in the closed flag, not in the links.
        EXPECT_EQ(next_bead[3], 0);
        EXPECT_EQ(prev_bead[4], 6);
        EXPECT_EQ(next_bead[6], 4);
    }
};

// The steps build on one another, each starting from the capacity the one before left. A request
// below the present capacity prints nothing and shrinks nothing. The byte counts follow from the
// capacity: 50000 beads at 112 bytes make 5600000, and 2002 components at 128 bytes make 256256.
TEST_F(ArraysTest, AllocateWalksThroughItsForms) {
    EXPECT_EQ(allocate({"allocate"}), "current maximum number of beads is 20000\n");
    EXPECT_EQ(allocate({"allocate", "comps"}), "Current maximum number of components is 1022.\n");
    EXPECT_EQ(allocate({"allocate", "1000"}), "");
    EXPECT_EQ(max_number_beads, 20000);
    EXPECT_EQ(allocate({"allocate", "50000"}),
              "freeing bead memory\n\ngot memory for 50000 beads: 5.60 megabytes (5600000 bytes)\n");
    EXPECT_EQ(allocate({"allocate"}), "current maximum number of beads is 50000\n");
    EXPECT_EQ(allocate({"allocate", "beads", "60000"}),
              "freeing bead memory\n\ngot memory for 60000 beads: 6.72 megabytes (6720000 bytes)\n");
    EXPECT_EQ(allocate({"allocate", "components", "2000"}),
              "got memory for 2002 components: 256 kilobytes (256256 bytes)\n");
    EXPECT_EQ(allocate({"allocate", "comps"}), "Current maximum number of components is 2000.\n");
    EXPECT_EQ(allocate({"allocate", "comps", "10"}), "");
    // The stored capacity is the request plus 2, while the command reports it without them: 2000
    // typed, 2002 stored, 2000 printed.
    EXPECT_EQ(max_number_components, 2002);
}

TEST_F(ArraysTest, BeadGrowthKeepsTheKnot) {
    make_knot();
    allocate({"allocate", "50000"});
    EXPECT_EQ(max_number_beads, 50000);
    expect_knot_intact();
    EXPECT_EQ(par_nbeads, 7);
    EXPECT_EQ(par_ncomps, 2);
}

TEST_F(ArraysTest, ComponentGrowthKeepsTheKnotAndGivesEveryRecordTheDefaults) {
    make_knot();
    links[0].cyl_rad = 0.3;  // not kept by the store: it starts from the default again
    allocate({"allocate", "comps", "2000"});
    EXPECT_EQ(max_number_components, 2002);
    expect_knot_intact();
    // Goes two records past max_number_components, so the defaults must reach records 2002 and
    // 2003 as well.
    for (int r = 0; r < 2004; r++) {
        ASSERT_DOUBLE_EQ(links[r].cyl_rad, 0.9) << r;
        ASSERT_EQ(links[r].ncur, 3) << r;
        ASSERT_EQ(links[r].nseg, 12) << r;
        ASSERT_DOUBLE_EQ(links[r].twist, 0) << r;
        ASSERT_EQ(links[r].drawing_style[0], 0) << r;
    }
}

// fails the allocation numbered fail_at (counting from 0) and every later one
int calls = 0;
int fail_at = 0;
// The count goes up on failed calls too. With fail_at at 2, calls 0 and 1 get memory and call 2
// onwards get null; calls must be set back to 0 before each run.
void* failing_calloc(size_t count, size_t size) { return calls++ >= fail_at ? nullptr : calloc(count, size); }

TEST_F(ArraysTest, FailedBeadGrowthKeepsTheOldArraysAndTheKnot) {
    make_knot();
    // A mark outside the fields expect_knot_intact checks, to show that the velocity array also
    // survives.
    velocity[2][1] = 7;
    // Fails the growth at each of its first seven allocations in turn. At fail_at 6 six blocks
    // have already been obtained, and the old arrays must still be the ones in use.
    for (fail_at = 0; fail_at < 7; fail_at++) {
        double (*old_location)[3] = location;
        int* old_next = next_bead;
        calls = 0;
        arrays_calloc = failing_calloc;
        std::string out = allocate({"allocate", "50000"});
        // Put back before the checks, so that neither they nor later tests run with the failing
        // allocator.
        arrays_calloc = calloc;
        // The whole output is compared: "freeing bead memory" must not appear, as nothing old may
        // be given up before the new memory is there.
        EXPECT_EQ(out, " *** can't get memory for 50000 beads\n") << fail_at;
        EXPECT_EQ(max_number_beads, 20000);
        EXPECT_EQ(location, old_location);
        EXPECT_EQ(next_bead, old_next);
        EXPECT_DOUBLE_EQ(velocity[2][1], 7);
        expect_knot_intact();
    }
    // and the arrays still grow once memory is there
    allocate({"allocate", "50000"});
    EXPECT_EQ(max_number_beads, 50000);
    expect_knot_intact();
}

TEST_F(ArraysTest, FailedComponentGrowthKeepsTheOldRecords) {
    make_knot();
    // Successful growth would put this back to the default 0.9, so finding 0.4 afterwards shows
    // the old record was left alone.
    links[1].cyl_rad = 0.4;
    FilamentC* old_links = links;
    calls = 0;
    fail_at = 0;
    arrays_calloc = failing_calloc;
    std::string out = allocate({"allocate", "comps", "5000"});
    arrays_calloc = calloc;
    // The message names the 5000 asked for, without the two extra records.
    EXPECT_EQ(out, " *** can't get memory for 5000 components\n");
    EXPECT_EQ(links, old_links);
    EXPECT_EQ(max_number_components, 1024);
    EXPECT_DOUBLE_EQ(links[1].cyl_rad, 0.4);
    expect_knot_intact();
}

TEST_F(ArraysTest, GrowthRecreatesTheClusterArrayAtTheNewCapacityKeepingItsMarks) {
    ASSERT_EQ(allocate_cluster(), 1);
    cluster[5] = 3;
    allocate_beads(30000, 1);
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(cluster[5], 3);
    // Bead 25000 lies beyond the old capacity of 20000, so its mark has no old value and must
    // start at 0.
    EXPECT_EQ(cluster[25000], 0);
    cluster[29999] = 1;  // in range now (the sanitizer would catch a short block)
}

TEST_F(ArraysTest, GraphModeGrowthSwapsLinksForAdjacency) {
    // Both settings must be in place before allocate_beads, which picks links or adjacency by the
    // mode it finds.
    par_graph_mode = 1;
    graph_representation = 2;
    allocate_beads(21000, 1);
    EXPECT_EQ(prev_bead, nullptr);
    EXPECT_EQ(next_bead, nullptr);
    ASSERT_NE(adjacent_list, nullptr);
    // Writes beyond the 21000 beads asked for: the list needs at least 21005 rows of ten entries.
    adjacent_list[21004][9] = 1;
    number_of_beads = 2;
    number_of_components = 1;
    links[0].first = 0;
    links[0].last = 1;
    fix_next_prev_numbering();  // no links to touch; only the mirrors
    EXPECT_EQ(par_nbeads, 2);

    // The mode is a global that SetUp does not reset, so leaving it at 1 would carry graph mode
    // into later tests.
    par_graph_mode = 0;  // back to a knot: the adjacency goes, the links come back
    allocate_beads(22000, 1);
    EXPECT_EQ(adjacent_list, nullptr);
    ASSERT_NE(next_bead, nullptr);
}

struct LinkCase {
    const char* what;
    int first, last, closed;
    // Both lists are indexed by bead number, not by place in the component, so a case has to start
    // at bead 0.
    std::vector<int> next, prev;
};
const LinkCase link_cases[] = {
    {"a one-bead closed component links the bead to itself", 0, 0, 1, {0}, {0}},
    {"a two-bead open component still runs cyclically", 0, 1, 0, {1, 0}, {1, 0}},
    {"a closed component of four", 0, 3, 1, {1, 2, 3, 0}, {3, 0, 1, 2}},
};

TEST_F(ArraysTest, LinksRunCyclicallyOverEveryComponent) {
    for (const LinkCase& c : link_cases) {
        number_of_components = 1;
        number_of_beads = c.last + 1;
        links[0].first = c.first;
        links[0].last = c.last;
        links[0].closed = c.closed;
        fix_next_prev_numbering();
        for (int b = c.first; b <= c.last; b++) {
            EXPECT_EQ(next_bead[b], c.next[b]) << c.what;
            EXPECT_EQ(prev_bead[b], c.prev[b]) << c.what;
        }
        EXPECT_EQ(par_nbeads, c.last + 1) << c.what;
        EXPECT_EQ(par_ncomps, 1) << c.what;
    }
}

TEST_F(ArraysTest, LinkRebuildWithoutComponentsStillSetsTheMirrors) {
    number_of_components = 0;
    number_of_beads = 5;
    // Set to -1 so that the 0 expected for the components can only come from the rebuild.
    par_nbeads = par_ncomps = -1;
    fix_next_prev_numbering();
    EXPECT_EQ(par_nbeads, 5);
    EXPECT_EQ(par_ncomps, 0);
}

TEST_F(ArraysTest, OpenEndsAndClosedness) {
    EXPECT_TRUE(all_components_closed());  // no components
    make_knot();
    EXPECT_FALSE(all_components_closed());
    EXPECT_FALSE(is_open_end(0));  // closed component
    EXPECT_TRUE(is_open_end(4));
    EXPECT_FALSE(is_open_end(5));
    EXPECT_TRUE(is_open_end(6));
    // Only the flag changes and no links are rebuilt, yet bead 6 stops being an open end at once.
    links[1].closed = 1;
    EXPECT_TRUE(all_components_closed());
    EXPECT_FALSE(is_open_end(6));
}

TEST_F(ArraysTest, ResetZeroesMotionUnlessToldNotTo) {
    make_knot();
    velocity[1][0] = 2;
    acceleration[6][2] = 3;
    par_zero_vel_acc_upon_reset = 0;
    reset_stuff_for_new_knot();
    EXPECT_DOUBLE_EQ(velocity[1][0], 2);
    par_zero_vel_acc_upon_reset = 1;
    // Cleared first, so that the 1s checked below must come from the second reset.
    par_dirty = par_location_dirty = 0;
    reset_stuff_for_new_knot();
    EXPECT_DOUBLE_EQ(velocity[1][0], 0);
    EXPECT_DOUBLE_EQ(acceleration[6][2], 0);
    EXPECT_EQ(par_dirty, 1);
    EXPECT_EQ(par_location_dirty, 1);
    EXPECT_EQ(par_nbeads, 7);
    EXPECT_EQ(par_ncomps, 2);
}

TEST_F(ArraysTest, LoadedMassesAndIterationSurviveExactlyOneReset) {
    make_knot();
    // Differs from the default mass of 1, so the two resets can be told apart.
    for (int b = 0; b < 7; b++) mass[b] = 0.5;
    rmasses_set_to_1 = 0;  // as a file's mass section leaves it
    reset_par_iteration_value = 42;
    testing::internal::CaptureStdout();
    reset_stuff_for_new_knot();
    EXPECT_DOUBLE_EQ(mass[3], 0.5);
    EXPECT_EQ(par_iteration, 42);
    // The first reset used up both the loaded masses and the pending 42, so this one falls back to
    // masses of 1 and iteration 0.
    reset_stuff_for_new_knot();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");  // the mass reset is silenced
    for (int b = 0; b < 7; b++) EXPECT_DOUBLE_EQ(mass[b], 1.0) << b;
    EXPECT_EQ(par_iteration, 0);
}

struct SizeCase {
    // Wider than 32 bits, as the largest case is 5000000000 bytes.
    long long bytes;
    const char* text;
};
// Units are decimal, and the range is chosen from the byte count before rounding. So 999999 stays
// in kilobytes and prints as 1000, and 9999999 keeps two decimals as 10.00 while one byte more
// gives 10.0. The cases sit on both sides of each change of precision.
const SizeCase size_cases[] = {
    {0, "0 kilobytes"},           {999999, "1000 kilobytes"},       {1000000, "1.00 megabytes"},
    {9999999, "10.00 megabytes"}, {10000000, "10.0 megabytes"},     {99999999, "100.0 megabytes"},
    {100000000, "100 megabytes"}, {5000000000LL, "5000 megabytes"},
};

TEST(Megabytes, EachRangeHasItsOwnPrecision) {
    for (const SizeCase& c : size_cases) {
        // get_megabytes is not told the buffer's size, so the caller must leave enough room; the
        // longest text here takes 16 characters with its terminator.
        char text[40];
        get_megabytes(text, c.bytes);
        EXPECT_STREQ(text, c.text) << c.bytes;
    }
}

}  // namespace
