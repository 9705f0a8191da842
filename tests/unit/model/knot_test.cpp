// The Knot over the bead arrays: the round trip, what goes back into the component records, names and
// metadata, growth of the arrays on the way back, the builder operations and the ids.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/parameters.h"
#include "invariants/names.h"
#include "model/knot_name.h"
#include "model/arrays.h"
#include "model/dictionary.h"
#include "model/knot.h"

namespace {

// The start-up arena holding a closed component of 5 beads and an open one of 5, with distinct records.
class KnotArraysTest : public testing::Test {
protected:
    void SetUp() override {
        testing::internal::CaptureStdout();
        // The growth tests depend on these sizes: they write 25000 beads and 1500 components to
        // exceed the 20000 and 1022 allocated here.
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        testing::internal::GetCapturedStdout();
        number_of_beads = number_of_components = 0;
        for (int c = 0; c < 2; c++) {
            FilamentC& r = links[c];
            r.first = number_of_beads;
            for (int i = 0; i < 5; i++, number_of_beads++)
                for (int k = 0; k < 3; k++) location[number_of_beads][k] = position(number_of_beads, k);
            r.last = number_of_beads - 1;
            // One closed and one open component, so each test meets both kinds.
            r.closed = c == 0;
            // Values depend on c, so a field copied from the wrong record shows up: the first
            // colour value is 0.1 for component 0 and 1.1 for component 1.
            r.colour[0] = 0.1 + c;
            r.colour[1] = 0.2;
            r.colour[2] = 0.3 * c;
            snprintf(r.name, sizeof r.name, "comp%d", c);
            r.cyl_rad = 0.5 + c;
            r.twist = 10.0 * (c + 1);
            number_of_components++;
        }
        fix_next_prev_numbering();
    }

    // Coordinates within a bead differ by 0.25 and beads by 1.5, so no two of them are equal and a
    // shifted index is noticed. Bead 5 has x = 4.5.
    static double position(int bead, int k) { return bead * 1.5 + k * 0.25 - 3; }
};

TEST_F(KnotArraysTest, RoundTripKeepsPositionsClosedFlagsAndColours) {
    Knot knot;
    knot.copyFromClassic();
    ASSERT_EQ(knot.numFilaments(), 2);
    // Five beads make five edges when closed and four when open.
    const int vertices[2] = {5, 5}, edges[2] = {5, 4};
    for (int c = 0; c < 2; c++) {
        const Filament& f = knot.filaments[c];
        EXPECT_EQ(f.numVertices(), vertices[c]) << c;
        EXPECT_EQ(f.numEdges(), edges[c]) << c;
        EXPECT_EQ(f.sanity(), 0) << c;
        EXPECT_EQ(f.closed, c == 0);
        // straight after the copy the indices are the bead numbers
        for (int i = 0; i < 5; i++) EXPECT_EQ(f.vertices[i].index, 5 * c + i);
        // and the positions are the component numbers, so the report needs no renumbering first
        EXPECT_EQ(f.position, c);
    }
    EXPECT_NE(knot.info().find("(1): 4 edges, open, vertices from 5 to 9\n"), std::string::npos) << knot.info();
    EXPECT_EQ(knot.numBeads(), 10);
    EXPECT_EQ(knot.numEdges(), 9);

    // wipe the arrays, then write the knot back
    for (int b = 0; b < 10; b++) location[b][0] = location[b][1] = location[b][2] = 99;
    // The records and both counters get wrong values as well, so whatever is right after
    // copyToClassic must come from the knot.
    links[0].closed = 0;
    links[1].colour[0] = 0;
    number_of_beads = 3;
    number_of_components = 7;
    par_dirty = 0;
    ASSERT_TRUE(knot.copyToClassic());

    ASSERT_EQ(number_of_components, 2);
    ASSERT_EQ(number_of_beads, 10);
    // The par_ counters have to follow the array counters, and par_dirty must be raised by the
    // write, having been cleared just before.
    EXPECT_EQ(par_nbeads, 10);
    EXPECT_EQ(par_ncomps, 2);
    EXPECT_EQ(par_dirty, 1);
    for (int b = 0; b < 10; b++)
        for (int k = 0; k < 3; k++) EXPECT_DOUBLE_EQ(location[b][k], position(b, k)) << b;
    for (int c = 0; c < 2; c++) {
        EXPECT_EQ(links[c].first, 5 * c);
        EXPECT_EQ(links[c].last, 5 * c + 4);
        EXPECT_EQ(links[c].closed, c == 0);
        EXPECT_DOUBLE_EQ(links[c].colour[0], 0.1 + c);
        EXPECT_DOUBLE_EQ(links[c].colour[2], 0.3 * c);
    }
    EXPECT_EQ(next_bead[4], 0);  // the neighbour links were rebuilt
    // The open component wraps from its last bead to its first as well, so next_bead alone does
    // not tell open from closed.
    EXPECT_EQ(next_bead[9], 5);
}

TEST_F(KnotArraysTest, RecordsKeepTheirOtherFieldsWhileBeadsAndColoursFollowTheFilaments) {
    Knot knot;
    knot.copyFromClassic();
    // Deleting the first filament shifts the other one down, so filament 0 and record 0 no longer
    // describe the same component.
    ASSERT_TRUE(knot.deleteFilament(0));
    ASSERT_TRUE(knot.copyToClassic());

    ASSERT_EQ(number_of_components, 1);
    ASSERT_EQ(number_of_beads, 5);
    // record 0 describes the former component 1 now ...
    EXPECT_EQ(links[0].first, 0);
    EXPECT_EQ(links[0].last, 4);
    EXPECT_EQ(links[0].closed, 0);
    EXPECT_DOUBLE_EQ(links[0].colour[0], 1.1);
    EXPECT_DOUBLE_EQ(links[0].colour[2], 0.3);
    for (int b = 0; b < 5; b++) EXPECT_DOUBLE_EQ(location[b][0], position(b + 5, 0));
    // ... but keeps what record 0 held before
    EXPECT_STREQ(links[0].name, "comp0");
    EXPECT_DOUBLE_EQ(links[0].cyl_rad, 0.5);
    EXPECT_DOUBLE_EQ(links[0].twist, 10.0);
}

TEST_F(KnotArraysTest, NameAndMetadataTravelBothWays) {
    // The name has to be a heap string because it is released with free at the end.
    knot_name = strdup("trefoil");
    // metasClassic is global, so pairs left by an earlier test would upset the counts below.
    metasClassic.clear();
    metasClassic.addPair("maker", "me");

    Knot knot;
    knot.copyFromClassic();
    EXPECT_EQ(knot.name, "trefoil");
    EXPECT_EQ(knot.metas.valueForName("maker"), "me");

    // an empty name and empty metas leave the current ones; the file's pairs are added
    Knot blank;
    // Only the filaments are taken over, so the name and metas of blank stay empty while its
    // metaMap has one pair to add.
    blank.filaments = knot.filaments;
    blank.metaMap["from"] = "file";
    ASSERT_TRUE(blank.copyToClassic());
    EXPECT_STREQ(knot_name, "trefoil");
    EXPECT_EQ(metasClassic.valueForName("maker"), "me");
    EXPECT_EQ(metasClassic.valueForName("from"), "file");

    // a name replaces the current one; non-empty metas replace every pair
    knot.name = "figure eight";
    knot.metas.clear();
    knot.metas.addPair("only", "this");
    // Any value other than 4 would do here: it must survive a write without the flag and change to
    // 4 once the flag is set.
    par_smooth_tubes_colouring_mode = 2;
    ASSERT_TRUE(knot.copyToClassic());
    EXPECT_STREQ(knot_name, "figure eight");
    // Only the new pair is left: "maker" and "from" are both gone.
    EXPECT_EQ(metasClassic.size(), 1);
    EXPECT_EQ(metasClassic.valueForName("only"), "this");
    EXPECT_EQ(par_smooth_tubes_colouring_mode, 2);

    // a knot whose filaments brought their own colours switches the tube colouring
    knot.flags = Knot::perFilamentColours;
    ASSERT_TRUE(knot.copyToClassic());
    EXPECT_EQ(par_smooth_tubes_colouring_mode, 4);
    free(knot_name);
    // Clearing the pointer keeps later code from reading or freeing the released string.
    knot_name = nullptr;
}

TEST_F(KnotArraysTest, EmptyArraysAndEmptyKnots) {
    number_of_components = number_of_beads = 0;
    knot_name = strdup("kept");
    Knot knot;
    // The name is read even when the arrays hold no component.
    knot.copyFromClassic();
    EXPECT_EQ(knot.numFilaments(), 0);
    EXPECT_EQ(knot.name, "kept");

    // Fills the arrays again, so that writing an empty knot has something to clear.
    SetUp();
    par_dirty = 0;
    ASSERT_TRUE(Knot().copyToClassic());
    EXPECT_EQ(number_of_components, 0);
    EXPECT_EQ(number_of_beads, 0);
    EXPECT_EQ(par_nbeads, 0);
    EXPECT_EQ(par_ncomps, 0);
    EXPECT_EQ(par_dirty, 1);
    free(knot_name);
    knot_name = nullptr;
}

// a knot of n open filaments of two beads each
Knot many_filaments(int n) {
    Knot knot;
    for (int i = 0; i < n; i++) {
        // addPoint appends to the newest filament, so newFilament must come first in each round.
        knot.newFilament();
        knot.addPoint(i, 0, 0);
        knot.addPoint(i, 1, 0);
    }
    return knot;
}

TEST_F(KnotArraysTest, WritingBackGrowsTheArraysToFitAndKeepsTheRecords) {
    // 1500 filaments exceed the 1022 records, while their 3000 beads still fit into the 20000
    // places. This case therefore needs only the component records to grow.
    Knot big = many_filaments(1500);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(big.copyToClassic());
    testing::internal::GetCapturedStdout();
    // The new size may exceed the need, so only a lower bound is checked.
    EXPECT_GE(max_number_components, 1500);
    EXPECT_EQ(number_of_components, 1500);
    EXPECT_EQ(number_of_beads, 3000);
    // Growing must carry the old records over: name and twist do not come from the knot and would
    // otherwise be lost.
    EXPECT_STREQ(links[1].name, "comp1");
    EXPECT_DOUBLE_EQ(links[1].twist, 20.0);
    EXPECT_DOUBLE_EQ(location[2999][1], 1.0);

    // The opposite case: a single filament needs one record but more beads than the arrays hold.
    Knot huge;
    huge.newFilament();
    for (int i = 0; i < 25000; i++) huge.addPoint(i, 0, 0);
    testing::internal::CaptureStdout();
    ASSERT_TRUE(huge.copyToClassic());
    testing::internal::GetCapturedStdout();
    EXPECT_GE(max_number_beads, 25000);
    EXPECT_EQ(number_of_beads, 25000);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_DOUBLE_EQ(location[24999][0], 24999);
    EXPECT_EQ(next_bead[24999], 0);
}

// fails every allocation
void* no_memory(size_t, size_t) { return nullptr; }

TEST_F(KnotArraysTest, WritingBackLeavesTheArraysWhenTheyCannotGrow) {
    const int beads_before = max_number_beads;
    // The first knot fails on the component records, the second on the beads. The loop variable is
    // a copy, which allows adding points to it.
    for (Knot knot : {many_filaments(1500), many_filaments(1)}) {
        if (knot.numFilaments() == 1)
            for (int i = 0; i < 25000; i++) knot.addPoint(i, 0, 0);
        // The failing allocator is in place only for this one write and is taken out before the
        // checks, because a failing ASSERT leaves the test at once.
        arrays_calloc = no_memory;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(knot.copyToClassic());
        const std::string out = testing::internal::GetCapturedStdout();
        arrays_calloc = calloc;
        EXPECT_NE(out.find("can't get memory"), std::string::npos) << out;
        // Room has to be secured before anything is written: after the failure the sizes, counts,
        // records and positions are all those of SetUp.
        EXPECT_EQ(max_number_beads, beads_before);
        ASSERT_EQ(number_of_components, 2);
        ASSERT_EQ(number_of_beads, 10);
        EXPECT_EQ(links[1].first, 5);
        EXPECT_STREQ(links[1].name, "comp1");
        for (int b = 0; b < 10; b++) EXPECT_DOUBLE_EQ(location[b][1], position(b, 1));
    }
}

TEST_F(KnotArraysTest, AppendingOneFilament) {
    Knot knot;
    knot.copyFromClassic();
    // The filament goes straight into the arrays behind the existing ones, as beads 10 to 14 in
    // record 2, with its closed flag kept.
    ASSERT_TRUE(knot.copyFilament(knot.filaments[0]));
    EXPECT_EQ(number_of_components, 3);
    EXPECT_EQ(number_of_beads, 15);
    EXPECT_EQ(links[2].first, 10);
    EXPECT_EQ(links[2].closed, 1);
    EXPECT_DOUBLE_EQ(location[14][0], position(4, 0));
    EXPECT_EQ(next_bead[14], 10);
}

TEST(Knot, BuilderReadsFilamentsAndClosesThemAtTheEnd) {
    Knot knot;
    knot.addPoint(1, 2, 3);  // no filament yet: ignored
    knot.newFilament();
    for (int i = 0; i < 4; i++) knot.addPoint(i, i * i, 0);
    // This marks the current filament as closed but adds no edge yet: four points still give three
    // edges.
    knot.setAttributes(1);
    float rgb[3] = {0.5f, 0.25f, 1.0f};
    knot.setColour(rgb);
    knot.newFilament();
    knot.addPoint(0, 0, 1);
    knot.addPoint(0, 0, 2);
    knot.setAttributes(0);
    EXPECT_EQ(knot.flags & Knot::perFilamentColours, 1);
    EXPECT_EQ(knot.filaments[0].numEdges(), 3);
    // The closing edge is added only here, once all points are known, so this call has to follow
    // the last filament.
    knot.setPerFilamentAttributes();

    ASSERT_EQ(knot.numFilaments(), 2);
    EXPECT_EQ(knot.filaments[0].closed, 1);
    EXPECT_EQ(knot.filaments[0].numEdges(), 4);  // the closing edge
    EXPECT_EQ(knot.filaments[0].sanity(), 0);
    EXPECT_DOUBLE_EQ(knot.filaments[0].colour[1], 0.25);
    EXPECT_EQ(knot.filaments[1].closed, 0);
    EXPECT_EQ(knot.numBeads(), 6);
    // The points (0, 0), (1, 1), (2, 4) and (3, 9) give roots of 2, 10 and 26, the closing edge
    // the root of 90, and the open filament adds 1.
    EXPECT_DOUBLE_EQ(knot.length(), std::sqrt(2.0) + std::sqrt(10.0) + std::sqrt(26.0) + std::sqrt(90.0) + 1);

    int seen = 0;
    // The callback is a plain function pointer and cannot capture, so the running total travels
    // through the data pointer.
    knot.foreachFilament([](BFilament* f, void* data) { *static_cast<int*>(data) += f->numVertices(); }, &seen);
    EXPECT_EQ(seen, 6);
}

TEST(Knot, CopiesKeepTheIdAndNewKnotsTakeTheNext) {
    Knot first;
    Knot copy = first;
    Knot second;
    EXPECT_EQ(copy.id, first.id);
    // Ids come from a running counter that other tests also advance, so the test compares them
    // relative to first. Making the copy in between used none up.
    EXPECT_EQ(second.id, first.id + 1);
    // Assignment takes over the id of its source, just as copy construction does.
    copy = second;
    EXPECT_EQ(copy.id, second.id);
    InternalKnot snapshot;
    // InternalKnot draws from the same counter as Knot.
    EXPECT_EQ(snapshot.id, second.id + 1);
}

}  // namespace
