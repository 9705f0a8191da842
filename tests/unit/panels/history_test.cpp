// The knot history: recording and its repeat rule, pruning after stepping back, the back and forward
// steps over knots and command lines, reuse of snapshot names, and the guards of a replay.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "model/internal_knots.h"
#include "panels/history.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "support/printed.h"

namespace {

// Walks from first_hop along next, so the serials come out oldest first, and one comparison checks
// both which entries survive and their order.
std::vector<int> serials() {
    std::vector<int> out;
    for (const _historyObject* e = first_hop; e; e = e->next) out.push_back(e->serial);
    return out;
}

// times the test command ran, and what it tries while being replayed
int replays = 0;
// Counts the run first, then tries to record, delete and step. A test can so tell that the command
// ran even though all three calls are turned down during a replay.
void replayed_command(char[][command_word_size], int*, double*, unsigned char*, int) {
    replays++;
    save_to_history("nested");
    history_delete("last");
    history_back();
}

// Each test expects its first entry to get serial 0, so it relies on starting with an empty
// history.
class HistoryTest : public testing::Test {
protected:
    PanelObject back_button, forward_button;

    void SetUp() override {
        printed([] {
            allocate_beads(20000, 1);
            allocate_components(1022, 1);
        });
        initInternalKnots();
        // The history's global button pointers aim at this fixture's members, so tests can read
        // the active flags without building a panel. Every test has its own fixture object, hence
        // the pointers are set anew each time.
        history_pobj_back = &back_button;
        history_pobj_forward = &forward_button;
        commandDispatch::addCallback("hreplay", replayed_command);
    }

    // one closed component of n beads, every coordinate carrying the tag
    static void make(int n, double tag) {
        // Zeroing both counts replaces the earlier knot instead of adding to it. make(4, 100) puts
        // bead 0 at (100, 100, 100) and bead 3 at (103, 103, 103), with last = 3.
        number_of_beads = number_of_components = 0;
        links[0].first = 0;
        for (int i = 0; i < n; i++, number_of_beads++)
            for (int k = 0; k < 3; k++) location[i][k] = tag + i;
        links[0].last = n - 1;
        links[0].closed = 1;
        number_of_components = 1;
        fix_next_prev_numbering();
    }

    // Bead 0 has offset 0, so its x is exactly the tag given to make and tells which knot is
    // loaded.
    static double tag() { return location[0][0]; }
};

TEST_F(HistoryTest, RepeatedCommandLineOnlyRenewsItsTime) {
    save_to_history("echo a");
    const double first = last_hop->time;
    // Moving the timer's start back makes five seconds pass without sleeping.
    globalTimer.start -= std::chrono::seconds(5);
    save_to_history("echo a");
    EXPECT_EQ(serials(), std::vector<int>({0}));
    EXPECT_GE(last_hop->time, first + 5);
    save_to_history("echo b");
    save_to_history("echo a");  // not the newest any more: a new entry
    EXPECT_EQ(serials(), std::vector<int>({0, 1, 2}));
    EXPECT_EQ(history_serial, 3);
}

// Entries 0, 2 and 3 hold knots tagged 100, 200 and 300; entry 1 is a command line. Stepping onto
// a knot loads it, stepping onto a command runs it.
TEST_F(HistoryTest, StepsOverKnotsAndCommandsAndRecordingAfterStepsBackPrunes) {
    make(4, 100);
    save_to_history();  // 0
    replays = 0;
    save_to_history("hreplay");  // 1
    make(5, 200);
    save_to_history();  // 2
    make(6, 300);
    save_to_history();  // 3
    EXPECT_EQ(back_button.active, 1);
    EXPECT_EQ(forward_button.active, 0);

    history_back();
    EXPECT_DOUBLE_EQ(tag(), 200);
    EXPECT_EQ(current_hop->serial, 2);
    EXPECT_EQ(forward_button.active, 1);
    // Lands on the command entry, whose refused calls write messages; printed keeps them out of
    // the test output.
    printed([] { history_back(); });
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(current_hop->serial, 1);
    history_back();
    EXPECT_DOUBLE_EQ(tag(), 100);
    EXPECT_EQ(back_button.active, 0);

    // the oldest entry: the step back complains and changes nothing
    EXPECT_EQ(printed([] { history_back(); }), " *** NULL pointer found in history_back()!!\n");
    EXPECT_EQ(current_hop->serial, 0);
    EXPECT_DOUBLE_EQ(tag(), 100);

    // From entry 0 the first step runs command 1 and the second loads knot 2.
    history_forward();
    printed([] { history_forward(); });
    EXPECT_DOUBLE_EQ(tag(), 200);
    EXPECT_EQ(current_hop->serial, 2);

    // two steps back, then a new record frees the two newer entries
    history_back();
    history_back();
    ASSERT_EQ(current_hop->serial, 0);
    // Entries 1, 2 and 3 all go, and numbering carries on at 4 instead of reusing their serials.
    save_to_history("echo c");
    EXPECT_EQ(serials(), std::vector<int>({0, 4}));
    EXPECT_EQ(forward_button.active, 0);
    EXPECT_EQ(back_button.active, 1);
    EXPECT_EQ(printed([] { history_forward(); }), " *** NULL pointer found in history_forward()!!\n");
}

TEST_F(HistoryTest, EntriesKeepPanelAndViewAndGetMovesTheSteps) {
    current_control_panel = 4;
    current_control_subpanel = 2;
    par_vscale = 1.5;
    par_xtrans = 3;
    make(4, 10);
    save_to_history();
    current_control_panel = 8;
    par_vscale = 7;
    // Renews the view of the current entry but not its panel: retrieving entry 0 below gives scale
    // 7, yet panel 4 and not 8.
    history_update_current();  // the trackball after a drag
    make(4, 20);
    save_to_history();
    // Changed after the last save, so reading 3 again proves that retrieval restored it.
    par_xtrans = -1;

    EXPECT_TRUE(retrieve_history(0));
    EXPECT_DOUBLE_EQ(tag(), 10);
    EXPECT_EQ(current_control_panel, 4);
    EXPECT_EQ(current_control_subpanel, 2);
    EXPECT_DOUBLE_EQ(par_vscale, 7);
    EXPECT_DOUBLE_EQ(par_xtrans, 3);
    // the step buttons follow the entry retrieved, so forward goes to its newer neighbour
    EXPECT_EQ(back_hop, nullptr);
    EXPECT_EQ(forward_hop->serial, 1);
    history_forward();
    EXPECT_DOUBLE_EQ(tag(), 20);
    EXPECT_FALSE(retrieve_history(9));
}

// Snapshot names repeat after 100 knots, so entries 0 and 100 both say "history0" while the stored
// knot is the newer one, tagged 30.
TEST_F(HistoryTest, ReusedSnapshotNameRefusesTheOlderEntry) {
    make(4, 10);
    save_to_history();
    make(4, 20);
    // Unlike a repeated command line, an unchanged knot gets a new entry at each save: 1 + 99 + 1
    // saves end at serial 100.
    for (int i = 1; i < 100; i++) save_to_history();
    make(4, 30);
    save_to_history();
    ASSERT_EQ(last_hop->serial, 100);
    EXPECT_EQ(last_hop->text, "history0");
    EXPECT_EQ(first_hop->text, "history0");

    // A fourth tag, held by no entry, shows that the refusal leaves the loaded knot alone.
    make(4, 40);
    EXPECT_EQ(printed([] { EXPECT_FALSE(retrieve_history(0)); }),
              " *** History entry 0 is refused: its knot was replaced by that of entry 100\n");
    EXPECT_DOUBLE_EQ(tag(), 40);
    EXPECT_EQ(current_hop->serial, 100);
    EXPECT_TRUE(retrieve_history(1));
    EXPECT_DOUBLE_EQ(tag(), 20);
    EXPECT_TRUE(retrieve_history(100));
    EXPECT_DOUBLE_EQ(tag(), 30);
}

TEST_F(HistoryTest, AReplayCannotRecordDeleteOrStep) {
    save_to_history("echo a");
    save_to_history("hreplay");
    replays = 0;
    // The retrieval itself succeeds; only the calls nested in it are refused, each with its
    // message in calling order.
    const std::string out = printed([] { EXPECT_TRUE(retrieve_history(1)); });
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(out,
              " *** \n\n *** Attempt to save to history whilst retrieving history!\n\n"
              " *** \n\n *** Attempt to delete history whilst retrieving history!\n\n"
              " *** \n\n *** Attempt to retrieve history whilst already retrieving history!\n\n");
    EXPECT_EQ(serials(), std::vector<int>({0, 1}));
    EXPECT_FALSE(in_retrieval);
}

TEST_F(HistoryTest, SwitchedOffRecordsAndStoresNothing) {
    enable_history(false);
    make(4, 10);
    EXPECT_FALSE(save_to_history());
    EXPECT_FALSE(save_to_history("echo a"));
    EXPECT_EQ(first_hop, nullptr);
    // Fails because the refused save left no snapshot under the first name either.
    EXPECT_FALSE(loadInternally("history0", false, false, false));
    enable_history(true);
    EXPECT_EQ(printed([] { show_history(); }), "Number of history objects is 0\n");
}

}  // namespace
