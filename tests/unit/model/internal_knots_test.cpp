// The in-memory knot store: saving and loading with and without merge, the redo snapshot, the undo
// snapshots and their naming, stepping back through them, the listing, and array growth with a knot.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "command/model/components_commands.h"
#include "command/model/internal_knots_commands.h"
#include "files/internal_files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/internal_knots.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

// The start-up arena; make(n) puts a knot of n closed components of 3 + c beads each in it.
class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        printed([] {
            allocate_beads(20000, 1);
            allocate_components(1022, 1);
        });
        initInternalKnots();
        // the program has been running a while: the first undo step is not a quick repeat
        globalTimer.start -= std::chrono::seconds(10);
    }

    // components of 3, 4, ... beads; every coordinate carries the tag so knots can be told apart
    static void make(int n, double tag = 0) {
        number_of_beads = number_of_components = 0;
        for (int c = 0; c < n; c++) {
            links[c].first = number_of_beads;
            for (int i = 0; i < 3 + c; i++, number_of_beads++)
                for (int k = 0; k < 3; k++) location[number_of_beads][k] = tag + number_of_beads + 0.1 * k;
            links[c].last = number_of_beads - 1;
            links[c].closed = 1;
            links[c].colour[1] = 0.5;
            number_of_components++;
        }
        fix_next_prev_numbering();
    }

    static double tag() { return location[0][0]; }

    // one armed user action that changes the knot: the snapshot first, then the change
    static void user_changes_knot(int n, double t) {
        allowSaveForUndo = true;
        saveForUndo();
        make(n, t);
    }
};

TEST_F(StoreTest, SaveAndLoadReplaceTheKnot) {
    make(2, 100);
    par_hue_incr = 33;
    EXPECT_TRUE(saveInternally("a"));
    make(1, 200);
    EXPECT_TRUE(saveInternally("a"));  // one name, one snapshot: the second knot
    make(3, 300);
    EXPECT_TRUE(loadInternally("a", false, true, false));
    EXPECT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 3);
    EXPECT_DOUBLE_EQ(tag(), 200);
    EXPECT_DOUBLE_EQ(par_hue_incr, 180);  // recoloured for one component

    // absent names change nothing and complain only when asked and verbose
    par_verbose = 1;
    EXPECT_EQ(printed([] { EXPECT_FALSE(loadInternally("nothing", false, true, false)); }),
              " *** `nothing' not found (M)\n");
    EXPECT_EQ(printed([] { EXPECT_FALSE(loadInternally("nothing", false, false, false)); }), "");
    par_verbose = 0;
    EXPECT_EQ(printed([] { EXPECT_FALSE(loadInternally("nothing", false, true, false)); }), "");
    EXPECT_DOUBLE_EQ(tag(), 200);
}

TEST_F(StoreTest, MergeAddsTheSnapshotOrReplacesAnEmptyKnot) {
    make(1, 100);
    saveInternally("one");
    make(2, 300);
    par_verbose = 2;
    const std::string out = printed([] { EXPECT_TRUE(loadInternally("one", true, true, false)); });
    par_verbose = 1;
    ASSERT_EQ(number_of_components, 3);
    EXPECT_EQ(number_of_beads, 3 + 4 + 3);
    EXPECT_EQ(links[2].first, 7);
    EXPECT_DOUBLE_EQ(location[7][0], 100);
    EXPECT_DOUBLE_EQ(location[0][0], 300);
    EXPECT_NE(out.find("number of filaments is 3"), std::string::npos) << out;
    EXPECT_NE(out.find(" (copy)(2): 3 edges, closed"), std::string::npos) << out;
    EXPECT_DOUBLE_EQ(par_hue_incr, 120);  // recoloured for three

    number_of_components = number_of_beads = 0;
    EXPECT_TRUE(loadInternally("one", true, true, false));
    EXPECT_EQ(number_of_components, 1);
    EXPECT_DOUBLE_EQ(tag(), 100);
}

TEST_F(StoreTest, EmptyKnotsRemoveSnapshotsAndRedoFollowsTheReplacedKnot) {
    make(2, 100);
    saveInternally("a");
    make(1, 200);
    EXPECT_TRUE(loadInternally("a", false, true, true));  // "redo" keeps the knot replaced
    EXPECT_DOUBLE_EQ(tag(), 100);
    EXPECT_TRUE(loadInternally("redo", false, true, true));  // loading redo itself swaps the two
    EXPECT_DOUBLE_EQ(tag(), 200);
    EXPECT_TRUE(loadInternally("redo", false, true, false));
    EXPECT_DOUBLE_EQ(tag(), 100);

    number_of_components = number_of_beads = 0;
    par_verbose = 2;
    const std::string out = printed([] { saveInternally("a"); });
    par_verbose = 1;
    EXPECT_EQ(out, "removing a (3c:4c)\n");
    EXPECT_FALSE(loadInternally("a", false, false, false));
    EXPECT_TRUE(loadInternally("redo", false, false, true));  // from an empty knot: redo is removed
    EXPECT_FALSE(loadInternally("redo", false, false, false));
}

TEST_F(StoreTest, UndoSnapshotsAreTakenOncePerArmedAction) {
    make(1, 0);
    EXPECT_EQ(saveForUndo(), 0);  // not armed
    allowSaveForUndo = true;
    EXPECT_EQ(saveForUndo(), 1);
    EXPECT_FALSE(allowSaveForUndo);
    EXPECT_EQ(saveForUndo(), 0);  // the same action changing more
    allowSaveForUndo = true;
    number_of_components = 0;
    EXPECT_EQ(saveForUndo(), 0);  // no knot: nothing, and still armed
    EXPECT_TRUE(allowSaveForUndo);
    make(2, 50);
    EXPECT_EQ(saveForUndo(), 1);

    const char* listing = "undo0: 3c [0-9.]+ seconds\nundo1: 3c:4c [0-9.]+ seconds\n";
    const std::string list = printed(listInternalKnots);
    EXPECT_TRUE(testing::internal::RE::FullMatch(list, listing)) << list;
    // the command reaches the same listing
    DISPATCH_internal_knots();
    char w[2][command_word_size] = {"undo", "list"};
    int ints[2] = {};
    const std::string out = printed([&] { commandDispatch::executeCallback("undo", w, ints, nullptr, nullptr, 1); });
    EXPECT_TRUE(testing::internal::RE::FullMatch(out, listing)) << out;
}

TEST_F(StoreTest, ListingIsInNameOrder) {
    make(1, 0);
    saveInternally("undo2");
    saveInternally("undo10");
    saveInternally(".alloc");
    const std::string list = printed(listInternalKnots);
    EXPECT_LT(list.find(".alloc"), list.find("undo10"));
    EXPECT_LT(list.find("undo10"), list.find("undo2"));
}

TEST_F(StoreTest, UndoStepsBackFasterWhenRepeatedQuickly) {
    make(1, 0);
    for (int i = 0; i < 5; i++) user_changes_knot(1, 100 * (i + 1));
    // undo0 holds tag 0, undo4 tag 400; the current knot has 500
    std::vector<double> seen;
    for (int press = 0; press < 3; press++) {
        undo("", 0, 0);
        seen.push_back(tag());
    }
    EXPECT_EQ(seen, (std::vector<double>{400, 300, 200}));
    globalTimer.start -= std::chrono::seconds(2);
    undo("", 0, 0);
    EXPECT_DOUBLE_EQ(tag(), 400);
    undo("any word", 0, 0);
    EXPECT_DOUBLE_EQ(tag(), 300);

    // the step reports itself when verbose
    par_verbose = 2;
    const std::string out = printed([] { undo("", 0, 0); });
    par_verbose = 1;
    EXPECT_TRUE(testing::internal::RE::FullMatch(out, "T = [0-9.]+, look back = 2, value = 2\n")) << out;

    // far enough back there is nothing to load, and nothing is said
    EXPECT_EQ(printed([] {
                  for (int i = 0; i < 4; i++) undo("", 0, 0);
              }),
              "");
    EXPECT_DOUBLE_EQ(tag(), 0);  // undo0 was the last reached
}

TEST_F(StoreTest, FirstUndoRightAfterStartBringsBackTheNewest) {
    globalTimer.restart();  // within the first second of the run
    make(1, 0);
    user_changes_knot(1, 100);
    user_changes_knot(1, 200);
    undo("", 0, 0);
    EXPECT_DOUBLE_EQ(tag(), 100);
}

TEST_F(StoreTest, UndoInitEmptiesTheStore) {
    make(1, 0);
    user_changes_knot(1, 100);
    allowSaveForUndo = true;
    undo("init", 0, 0);
    EXPECT_FALSE(allowSaveForUndo);
    EXPECT_EQ(printed(listInternalKnots), "");
    undo("", 0, 0);
    EXPECT_DOUBLE_EQ(tag(), 100);
    EXPECT_EQ(saveForUndo(), 0);
    allowSaveForUndo = true;
    EXPECT_EQ(saveForUndo(), 1);
    EXPECT_EQ(printed([] { undo("list", 0, 0); }).rfind("undo0: ", 0), 0u);  // the counter began again
}

TEST_F(StoreTest, TheUndoInitCommandForgetsTheTextFilesToo) {
    make(1, 0);
    allowSaveForUndo = true;
    saveForUndo();
    fopenInt("notes");
    DISPATCH_internal_knots();
    char w[2][command_word_size] = {"undo", "init"};
    int ints[2] = {};
    printed([&] { commandDispatch::executeCallback("undo", w, ints, nullptr, nullptr, 1); });
    EXPECT_EQ(printed(listInternalKnots), "");
    ComplaintCollector seen;
    EXPECT_EQ(fpIntFromFileName("notes"), 0);
    EXPECT_EQ(seen.seen(), std::vector<std::string>{"!can't find internal file `notes'"});
}

TEST_F(StoreTest, GrowingTheArraysKeepsTheKnot) {
    make(2, 7);
    links[1].colour[1] = 0.75;
    par_hue_incr = 33;
    char w[2][command_word_size] = {"allocate", "50000"};
    int ints[1] = {50000};
    printed([&] { allocate_beads_or_components(w, ints, nullptr, nullptr, 1); });
    EXPECT_EQ(max_number_beads, 50000);
    ASSERT_EQ(number_of_components, 2);
    ASSERT_EQ(number_of_beads, 7);
    for (int b = 0; b < 7; b++) EXPECT_DOUBLE_EQ(location[b][2], 7 + b + 0.2);
    EXPECT_EQ(next_bead[6], 3);
    // not recoloured: it is the same knot
    EXPECT_DOUBLE_EQ(links[1].colour[1], 0.75);
    EXPECT_DOUBLE_EQ(par_hue_incr, 33);
}

}  // namespace
