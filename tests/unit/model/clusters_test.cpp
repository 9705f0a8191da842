// Identity clusters: which gluings are taken and which refused (and that refusals change nothing),
// the marks of members and neighbours, the cluster limit, and fixing members onto one position.
#include <gtest/gtest.h>

#include "foundation/parameters.h"
#include "model/clusters.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Captures the notices a gluing prints so that they don't clutter the test output, and hands back
// only the result: 1 when the gluing is taken, 0 when it is refused. Tests that check the notice
// text go through run() instead.
int glue(int b1, int b2) {
    testing::internal::CaptureStdout();
    const int done = glue_beads_aux("", b1, b2, 2);
    testing::internal::GetCapturedStdout();
    return done;
}

class Clusters : public testing::Test {
protected:
    // Registers the commands before each test, because the tests drive the code through command
    // text such as "glue fix".
    void SetUp() override { commandDispatch::addDispatches(); }
};

TEST_F(Clusters, TheEndsOfAnOpenChainGlueButNeighboursOfAClosedLoopDoNot) {
    // The chain is component 0 with beads 0 to 4, and the square is component 1. F1 and L1 are
    // therefore the two ends of a closed loop, which lie next to each other.
    make_knot({chain(5), square()});
    EXPECT_EQ(run("glue F1 L1"), " *** beads can't be adjacent\n");
    EXPECT_EQ(number_identity_clusters, 0);
    EXPECT_EQ(run("glue F0 L0"), "");
    EXPECT_EQ(cluster[0], 1);
    EXPECT_EQ(cluster[4], 1);
    EXPECT_EQ(cluster[1], -1);
    EXPECT_EQ(cluster[3], -1);
    // With only five beads, the two members and their neighbours 1 and 3 leave bead 2 as the one
    // unmarked bead.
    EXPECT_EQ(cluster[2], 0);
    EXPECT_TRUE(links[0].closed == 0);
    expect_near({beads()[4]}, {{0, 0, 0}});  // the second bead moved onto the first
}

TEST_F(Clusters, MembersJoinAnExistingClusterButClustersDoNotMerge) {
    make_knot({chain(30)});
    ASSERT_EQ(glue(5, 12), 1);
    ASSERT_EQ(glue(12, 20), 1);
    EXPECT_EQ(cluster[20], 1);
    EXPECT_EQ(cluster[21], -1);
    ASSERT_EQ(glue(25, 28), 1);
    EXPECT_EQ(cluster[25], 2);
    // Cluster 1 now holds beads 5, 12 and 20, and cluster 2 holds 25 and 28. The positions are
    // kept to show that the refusals below move nothing.
    const Beads before = beads();
    EXPECT_EQ(run("glue 5 28"), " *** union of clusters not yet implemented\n");
    // Bead 6 carries -1 as the neighbour of bead 5, and that alone refuses the pair, although bead
    // 9 is still free.
    EXPECT_EQ(run("glue 6 9"), " *** one of those beads is already adjacent to a cluster\n");
    EXPECT_EQ(run("glue 9 9"), " *** invalid arguments (2): 9 9\n");
    // The beads run from 0 to 29, so 30 is the first index out of range.
    EXPECT_EQ(run("glue 9 30"), " *** invalid arguments (2): 9 30\n");
    EXPECT_EQ(cluster[9], 0);
    expect_near(beads(), before);

    testing::internal::CaptureStdout();
    show_identity_clusters();
    // Beads with mark 0 are left out of the listing, and neighbours show the negated number of
    // their cluster.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Bead #4 in cluster -1. Bead #5 in cluster 1. Bead #6 in cluster -1. Bead #11 in cluster -1. \n"
              "Bead #12 in cluster 1. Bead #13 in cluster -1. Bead #19 in cluster -1. Bead #20 in cluster 1. \n"
              "Bead #21 in cluster -1. Bead #24 in cluster -2. Bead #25 in cluster 2. Bead #26 in cluster -2. \n"
              "Bead #27 in cluster -2. Bead #28 in cluster 2. Bead #29 in cluster -2. \n");
}

TEST_F(Clusters, RefusalsAreQuietWithoutVerbosity) {
    make_knot({chain(10)});
    par_verbose = 0;
    EXPECT_EQ(run("glue 3 4"), "");
    EXPECT_EQ(glue(3, 4), 0);
}

TEST_F(Clusters, NoMoreThan127ClustersWhateverTheVerbosity) {
    make_example(ExampleKnot::random_polygon, 800);
    // A spacing of six keeps the marks of different pairs apart: pair i touches beads 6i - 1 to 6i
    // + 4. The last pair is 756 and 759, so beads 770 and 775 are still free and only the limit
    // can refuse them.
    for (int i = 0; i < 127; i++) ASSERT_EQ(glue(6 * i, 6 * i + 3), 1) << i;
    EXPECT_EQ(number_identity_clusters, 127);
    EXPECT_EQ(run("glue 770 775"), " *** too many clusters\n");
    par_verbose = 0;
    EXPECT_EQ(glue(770, 775), 0);
    EXPECT_EQ(cluster[770], 0);
}

TEST_F(Clusters, FixClustersPutsEveryMemberOnItsLowestMember) {
    make_knot({chain(20)});
    ASSERT_EQ(glue(2, 8), 1);
    ASSERT_EQ(glue(8, 14), 1);
    // Writing to the array directly pulls two members off the shared position, one in y and one in
    // z. Bead 2, the lowest member, stays at (2, 0, 0).
    location[8][1] = 3;
    location[14][2] = 4;
    run("glue fix");
    expect_near({beads()[2], beads()[8], beads()[14]}, {{2, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(run("glue list"), "2.000000 0.000000 0.000000\n");
}

TEST_F(Clusters, InitializeForgetsTheClustersAndTheNextGluingStartsAfresh) {
    make_knot({chain(20)});
    ASSERT_EQ(glue(2, 8), 1);
    EXPECT_EQ(run("glue init"), "");
    EXPECT_EQ(run("glue show"), "Identity clusters not enabled.\n");
    ASSERT_EQ(glue(10, 15), 1);
    EXPECT_EQ(cluster[10], 1);
    EXPECT_EQ(cluster[2], 0);  // the stale marks went with the old array
}

}  // namespace

namespace {

TEST_F(Clusters, GrowingTheArraysKeepsTheGluedBeadsGlued) {
    make_knot({chain(30)});
    ASSERT_EQ(glue(5, 12), 1);
    run("allocate 5000");
    ASSERT_EQ(number_of_beads, 30);
    EXPECT_EQ(cluster[5], 1);
    EXPECT_EQ(cluster[12], 1);
    EXPECT_EQ(cluster[13], -1);
    // Bead 2000 lies far beyond the 30 beads in use, so its mark must read 0 and not leftover
    // memory.
    EXPECT_EQ(cluster[2000], 0);
    EXPECT_EQ(number_identity_clusters, 1);
}

}  // namespace
