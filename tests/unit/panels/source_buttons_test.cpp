// The button command on a panel of its own: the grid of the 160-unit panel (columns, spans, rows, "pos"),
// the short form's section label and rows, one-shot, removing and unique buttons, blanks in labels, and
// labels holding quotes or semicolons, which stay one label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/registry.h"
#include "command/panels/source_button_commands.h"
#include "panels/source_buttons.h"
#include "panels/toolkit.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Adds buttons through the button command's handler and checks the objects and source records that
// result. button_line sends one command's words, made collects the panel objects added since the
// test began, and record gives access to their position and label. Clicks go through
// read_source_file_button with a record's number, and count_click tallies the commands that really
// ran. The layout position is global and moves on with the buttons placed, so SetUp resets it and
// the order of lines within a test matters.
constexpr int panel = 25;
int clicks = 0;
void count_click(char[][command_word_size], int*, double*, unsigned char*, int) { ++clicks; }

// The words are passed as a list, so a label with blanks, quotes or semicolons goes in as a single
// word. The result is the text the handler printed.
std::string button_line(const std::vector<std::string>& words) {
    std::vector<std::string> all = {"button"};
    all.insert(all.end(), words.begin(), words.end());
    return run(static_cast<Handler>(add_source_reader_button), all);
}

ButtonObject* record(PanelObject* o) { return static_cast<ButtonObject*>(o->record); }

class SourceButtons : public testing::Test {
protected:
    // These settings fix the numbers expected below: four columns with five gaps of 5 on 160 units
    // leave (160 - 25) / 4 = 33.75 for a button, and each column starts 38.75 after the one
    // before.
    void SetUp() override {
        commandDispatch::addDispatches();
        commandDispatch::addCallback("buttontestclick", count_click);
        button_hspace = button_vspace = 5;
        button_columns = 4;
        button_height = 10;
        button_next_x = button_row_y = 0;
        button_blank = '_';
        clicks = 0;
    }
    // the objects made from here on
    PanelObject* mark = last_panel_object;
    // New objects are appended to the list, so everything after the old last object belongs to
    // this test. A null mark means the list was empty, and the walk then starts at its head.
    std::vector<PanelObject*> made() {
        std::vector<PanelObject*> out;
        for (PanelObject* o = mark ? mark->next : first_panel_object; o; o = o->next) out.push_back(o);
        return out;
    }
};

TEST_F(SourceButtons, TheShortFormLaysOutASectionAndRowsOfFour) {
    const std::string p = std::to_string(panel);
    button_line({"panel", p});
    button_line({"section", "Demo"});
    for (const char* label : {"A", "B", "C", "D", "E"}) button_line({label, "nop"});
    const std::vector<PanelObject*> o = made();
    ASSERT_EQ(o.size(), 6u);
    EXPECT_TRUE(record(o[0])->is_label);
    EXPECT_EQ(record(o[0])->high_label, "Demo");
    EXPECT_DOUBLE_EQ(record(o[0])->x, 5);
    EXPECT_DOUBLE_EQ(record(o[0])->y, 275);
    // The fifth button wraps to the left margin and one row down, a step of height 10 plus gap 5,
    // from 260 to 245.
    const double want_x[5] = {5, 43.75, 82.5, 121.25, 5}, want_y[5] = {260, 260, 260, 260, 245};
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(record(o[k + 1])->x, want_x[k]);
        EXPECT_DOUBLE_EQ(record(o[k + 1])->y, want_y[k]);
        EXPECT_DOUBLE_EQ(record(o[k + 1])->width, 33.75);
        EXPECT_DOUBLE_EQ(record(o[k + 1])->height, 10);
        EXPECT_EQ(o[k + 1]->panel_mask, 1 << panel);
    }
    // a third word of 2x spans two columns
    button_line({"wide", "nop", "2x"});
    // Two columns and the gap between them: 2 * 33.75 + 5 = 72.5.
    EXPECT_DOUBLE_EQ(record(made().back())->width, 72.5);
}

TEST_F(SourceButtons, LabelsWithQuotesOrSemicolonsStayOneLabel) {
    button_line({"panel", std::to_string(panel)});
    button_line({"a;b", "buttontestclick"});
    button_line({"say \"hi\"", "buttontestclick"});
    const std::vector<PanelObject*> o = made();
    ASSERT_EQ(o.size(), 2u);
    EXPECT_EQ(record(o[0])->high_label, "a;b");
    EXPECT_EQ(record(o[1])->high_label, "say \"hi\"");
    // Making a button does not run its command.
    EXPECT_EQ(clicks, 0);
}

TEST_F(SourceButtons, GridSettingsAndTheFullForm) {
    const std::string p = std::to_string(panel);
    // Columns count from 0, so column 3 starts at 5 + 3 * 38.75 = 121.25.
    button_line({"pos", "3"});
    EXPECT_DOUBLE_EQ(button_next_x, 121.25);
    // In the full form the words after the command are x, y, width and height. The -2 for x lands
    // at the left margin, and the -2 for width spans two columns.
    button_line({p, "span", "nop", "-2", "100", "-2", "0"});
    EXPECT_DOUBLE_EQ(record(made().back())->x, 5);
    EXPECT_DOUBLE_EQ(record(made().back())->width, 72.5);
    button_line({"push"});
    // An x of -1 takes the next free place, 5 + 72.5 + 5 = 82.5. Placing this button moves the
    // position on, and pop then returns it to the value that push kept.
    button_line({p, "x", "nop", "-1", "-1", "0", "0"});
    EXPECT_DOUBLE_EQ(record(made().back())->x, 82.5);
    button_line({"pop"});
    EXPECT_DOUBLE_EQ(button_next_x, 82.5);
    EXPECT_EQ(button_line({"frob"}), "not enough arguments\n");
    // blanks shown in buttons, kept in labels
    button_line({p, "a_b", "nop", "5", "5", "20", "10"});
    EXPECT_EQ(record(made().back())->high_label, "a b");
    button_line({p, "a_b", "nop", "5", "5", "20", "10", "4"});
    EXPECT_EQ(record(made().back())->high_label, "a_b");
    // ignored: a BFACF label and a script that is not there
    const size_t before = made().size();
    testing::internal::CaptureStderr();
    button_line({p, "BFACF run", "nop", "5", "5", "20", "10"});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), " *** Ignoring button with label `BFACF run'\n");
    button_line({p, "script", "<no-such-script.nds", "5", "5", "20", "10"});
    EXPECT_EQ(made().size(), before);
}

TEST_F(SourceButtons, OneShotRemovingAndUniqueButtons) {
    const std::string p = std::to_string(panel);
    button_line({p, "once", "buttontestclick", "5", "5", "20", "10", "1"});
    // The number is read at once, because lastButtonSourceFile moves on to the next button added.
    const int once = lastButtonSourceFile->number;
    button_line({p, "gone", "buttontestclick", "5", "5", "20", "10", "128"});
    const int gone = lastButtonSourceFile->number;
    PanelObject* gone_object = lastButtonSourceFile->object;
    button_line({p, "u", "buttontestclick unique", "5", "5", "20", "10", "16"});
    button_line({p, "u", "buttontestclick unique", "5", "5", "20", "10", "16"});
    int unique = 0;
    for (ButtonSourceFile* r = firstButtonSourceFile; r; r = r->next)
        unique += std::string(r->command) == "buttontestclick unique";
    EXPECT_EQ(unique, 1);

    testing::internal::CaptureStdout();
    read_source_file_button(once);
    read_source_file_button(once);
    EXPECT_EQ(clicks, 1);
    // The removing button also runs its command only once, which takes the count from 1 to 2, and
    // its object is left with nothing but bit 31 in its mask.
    read_source_file_button(gone);
    read_source_file_button(gone);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(gone_object->panel_mask, static_cast<int>(1u << 31));
}

// A panel button whose line clicks the same button stops with one complaint; the next line runs.
int self_clicking_button = 0;
// A callback gets no button number of its own, so it reads the one the test stored.
void click_self(char[][command_word_size], int*, double*, unsigned char*, int) { read_source_file_button(self_clicking_button); }

TEST_F(SourceButtons, AButtonThatClicksItselfStopsWithOneComplaint) {
    commandDispatch::addCallback("buttontestclickself", click_self);
    button_line({std::to_string(panel), "me", "buttontestclickself", "5", "5", "20", "10"});
    // The number exists only after the button is made, and it must be stored before the command
    // runs.
    self_clicking_button = lastButtonSourceFile->number;
    ComplaintCollector complaints;
    run("buttontestclickself");
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!commands nested too deeply (64)"});
    // A normal count here shows that the nesting level has unwound after the stop.
    run("buttontestclick");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
