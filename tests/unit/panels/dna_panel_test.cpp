// The DNA loop pages of control panel 19: every button reaches the workbench's action with its code
// from its page, the display and search callbacks keep their derived values, and the browser of saved
// solutions wraps round and names its files with the digits set.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "command/workbench/dna_commands.h"
#include "foundation/parameters.h"
#include "panels/dna_panel.h"
#include "panels/toolkit.h"
#include "support/knot_fixture.h"
#include "workbench/dna.h"

namespace {

using knot_fixture::run;

std::vector<int> actions;
// Stands in for the workbench's action so that a button's code is recorded and nothing is carried
// out.
void record_action(int code) { actions.push_back(code); }

// The whole table of actions is copied before a test and put back afterwards, because the tests
// replace single entries of this global. The set-up adds the search and display pages and drops
// what that prints.
struct DnaPanel : knot_fixture::CommandsTest {
    DnaPanelActions saved = dna_panel_actions;
    void SetUp() override {
        CommandsTest::SetUp();
        testing::internal::CaptureStdout();
        add_dna_loop_search_panel_objects();
        add_dna_loop_display_panel_objects();
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override { dna_panel_actions = saved; }
};

TEST_F(DnaPanel, ButtonsActFromTheirPages) {
    // label -> code and page (2 search, 4 display)
    const std::map<std::string, std::pair<int, int>> expected = {
        {"ACN", {108, 2}},     {"set spar", {3, 2}},   {"set ipar", {4, 2}},
        {"set from file and search", {5, 2}},          {"search", {102, 2}},
        {"stop", {107, 2}},    {"inv", {105, 2}},      {"dir", {106, 2}},
        {"pre", {103, 2}},     {"HJ", {110, 2}},       {"post", {104, 2}},
        {"remake", {109, 2}},  {"--> Display", {1, 2}}, {"--> Search", {2, 4}}};
    dna_panel_actions.do_action = record_action;
    // Results are collected by label and compared as a whole at the end, so a missing button or
    // one on the wrong page fails, while buttons whose label is not in the table are passed over.
    std::map<std::string, std::pair<int, int>> found;
    for (PanelObject* o = first_panel_object; o; o = o->next) {
        if (o->panel_mask != dna_panel_mask || o->kind != panel_kind_button) continue;
        auto* b = static_cast<ButtonObject*>(o->record);
        if (b->is_label || !expected.count(b->high_label)) continue;
        // Clearing the record first means that exactly one action per press is demanded, and that
        // the element read below is this button's.
        actions.clear();
        b->callback(b->id);
        ASSERT_EQ(actions.size(), 1u) << b->high_label;
        found[b->high_label] = {actions[0], o->subpanel_mask};
        EXPECT_EQ(b->high_colour, int(0xff33ff44u)) << b->high_label;
    }
    EXPECT_EQ(found, expected);
}

TEST_F(DnaPanel, CallbacksKeepTheDerivedValues) {
    const int back = par_back, mode = knot_drawing_mode, drawmode = dna_drawmode;
    const double value = par_background_value;
    const struct {
        double set, value;
        int back;
    } greys[] = {{1.7, 1, int(0xffffffffu)}, {-0.2, 0, int(0xff000000u)}, {0.5, 0.5, int(0xff808080u)}};
    // The value is held within 0 to 1 and written back, so 1.7 becomes 1 and -0.2 becomes 0. The
    // grey repeats one byte three times under a high byte of ff: 0.5 gives 0x80 in each.
    for (const auto& g : greys) {
        par_background_value = g.set;
        dna_background_value_set();
        EXPECT_EQ(par_background_value, g.value);
        EXPECT_EQ(par_back, g.back) << g.set;
    }
    dna_panel_actions.update_text = nullptr;
    // The mode starts with two bits that must both vanish, and only bit 1 is taken over from the
    // DNA draw mode: 1 | 8 | 256 leaves 1, while 2 | 16 leaves 0.
    for (int bits : {1 | 8 | 256, 2 | 16}) {
        knot_drawing_mode = 0x80000 | 0x10;
        dna_drawmode = bits;
        dna_showstuff();
        EXPECT_EQ(knot_drawing_mode, bits & 1);
    }
    // The slider holds degrees and the code uses the cosine, 0.5 for 60 degrees. Changing it also
    // clears the mark that the zone is made, since that zone belongs to the old limit.
    dna_close_deg = 60;
    dna_zone_of_avoidance_is_made = 1;
    dna_slider_set_close();
    EXPECT_NEAR(dna_close_cos, 0.5, 1e-12);
    EXPECT_EQ(dna_zone_of_avoidance_is_made, 0);
    // The cosine falls as the angle grows, so the limits change places: the least angle, 0, gives
    // the greatest cosine, 1, and 90 gives the least, 0.
    dna_intangle_min = 0;
    dna_intangle_max = 90;
    dna_slider_set_stuff();
    EXPECT_NEAR(dna_intangle_cos_min, 0, 1e-12);
    EXPECT_NEAR(dna_intangle_cos_max, 1, 1e-12);
    par_back = back;
    par_background_value = value;
    knot_drawing_mode = mode;
    dna_drawmode = drawmode;
}

TEST_F(DnaPanel, BrowserWrapsAndNamesItsFiles) {
    dna_browse_digits = 3;
    dna_browse_count = 20;
    EXPECT_EQ(run("ldna svlevel 0").find("DNA save level set to 0."), 0u);  // the dispatch is there
    testing::internal::CaptureStdout();
    dna_browser_set_format();
    // Indices run from 0 to one less than the count, padded to the digits set, so 20 solutions
    // with 3 digits end at 019.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Browsing solutions 000 to 019.\n");
    // out of range wraps without reading
    for (const auto& c : std::vector<std::pair<int, int>>{{-1, 19}, {20, 0}}) {
        // An index just outside either end is brought to the opposite end, and the empty output
        // shows that this call does not go on to try a file.
        dna_browse_index = c.first;
        testing::internal::CaptureStdout();
        dna_browse_load_solution();
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(dna_browse_index, c.second);
    }
    // a step from the last reads the first
    dna_browse_index = 19;
    testing::internal::CaptureStdout();
    // 19 + 1 is 20, which wraps to 0. The step then does try to load, under both names built from
    // 000, and the index stays at 0 although neither can be read.
    dna_browse_up_down(1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " *** Can't load either `000I.k' or '000A.k'.\n");
    EXPECT_EQ(dna_browse_index, 0);
    dna_browse_digits = 4;
    dna_browse_count = 1000;
    dna_browse_index = 0;
}

}  // namespace
