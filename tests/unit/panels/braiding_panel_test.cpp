// The braiding panel: typing generators rebuilds the braid, the counts follow the letters, and the
// widgets stand where the panel draws them.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/line_runner.h"
#include "invariants/linking.h"
#include "model/arrays.h"
#include "panels/braiding_panel.h"
#include "panels/toolkit.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using namespace knot_fixture;

class BraidingPanelTest : public CommandsTest {};

TEST_F(BraidingPanelTest, BraidingPanel) {
    printed([] {
        allocate_beads(2000, 1);
        allocate_components(40, 1);
        braiding_initialized = 0;
        braiding_nstrings = 3;
        braiding_ngens = 10;
        do_braiding('a');
        do_braiding('c');
    });
    EXPECT_EQ(braiding_nstrings, 4);
    EXPECT_STREQ(braiding_braid, "ac00000000");
    EXPECT_EQ(number_of_components, 4);
    printed([] {
        braiding_nstrings = 2;
        braiding_ngens_nstrings();
    });
    EXPECT_STREQ(braiding_braid, "a000000000");
    printed([] {
        do_braiding(-1);
        do_braiding(-1);
    });
    EXPECT_EQ(braiding_len, 0);
    printed([] {
        for (int i = 0; i < 23; i++) do_braiding('A');
    });
    EXPECT_EQ(braiding_len, 22);
    EXPECT_EQ(braiding_ngens, 22);
    EXPECT_EQ(strlen(braiding_braid), 22u);
}

TEST_F(BraidingPanelTest, BraidingPanelWidgets) {
    PanelObject* before = last_panel_object;
    add_braiding_cpan_objects(4, 100);
    std::vector<PanelObject*> made;
    for (PanelObject* o = before ? before->next : first_panel_object; o; o = o->next) made.push_back(o);
    // the title, five row buttons, eleven generators and their inverses, two sliders
    ASSERT_EQ(made.size(), 30u);
    for (PanelObject* o : made) EXPECT_EQ(o->panel_mask, 4);
    auto button = [&](const char* label) -> ButtonObject* {
        for (PanelObject* o : made)
            if (o->kind == panel_kind_button) {
                auto* b = static_cast<ButtonObject*>(o->record);
                if (b->high_label == label) return b;
            }
        return nullptr;
    };
    ASSERT_NE(button("Braids"), nullptr);
    EXPECT_TRUE(button("Braids")->is_label);
    // the generator buttons stand in columns, the inverse below its generator
    ButtonObject *c = button("c"), *C = button("C"), *k = button("k");
    ASSERT_TRUE(c && C && k);
    EXPECT_NEAR(c->x, 3.7 + 2 * 14.209090909090907, 1e-12);
    EXPECT_NEAR(c->y, 100 - 9.793970447216854, 1e-12);
    EXPECT_NEAR(C->y, c->y - 3 - 6.494975372680712, 1e-12);
    EXPECT_NEAR(k->x + k->width, 3.7 + 10 * 14.209090909090907 + 10.509090909090908, 1e-12);
    EXPECT_EQ(c->id, 'c');
    EXPECT_EQ(button("delete")->id, -1);
    EXPECT_EQ(button("luxo")->id, 1);
    EXPECT_EQ(button("cheapo")->high_colour, default_button_colour);
    // the buttons type the braid: c then C then delete
    printed([] {
        allocate_beads(2000, 1);
        allocate_components(40, 1);
        braiding_initialized = 0;
        braiding_nstrings = 3;
        braiding_ngens = 10;
    });
    printed([&] {
        c->callback(c->id);
        C->callback(C->id);
    });
    EXPECT_STREQ(braiding_braid, "cC00000000");
    printed([&] { button("delete")->callback(button("delete")->id); });
    EXPECT_EQ(braiding_len, 1);
    // the sliders are bound to the panel's counts with their ranges
    std::vector<SliderObject*> sliders;
    for (PanelObject* o : made)
        if (o->kind == panel_kind_slider) sliders.push_back(static_cast<SliderObject*>(o->record));
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_EQ(sliders[0]->int_value, &braiding_ngens);
    EXPECT_EQ(sliders[0]->minimum, 1);
    EXPECT_EQ(sliders[0]->maximum, 22);
    EXPECT_EQ(sliders[1]->int_value, &braiding_nstrings);
    EXPECT_EQ(sliders[1]->minimum, 2);
    EXPECT_EQ(sliders[1]->maximum, 12);
    EXPECT_EQ(sliders[0]->flags, slider_horizontal | slider_linear);
    EXPECT_EQ(sliders[1]->callback, braiding_ngens_nstrings);
}

// the linking numbers of the current link, pair by pair (twice each, as the crossing signs add up)
std::vector<int> pair_linking() {
    const LinkingTable t = linking_table();
    std::vector<int> pairs;
    for (int r = 0; r < t.components; r++)
        for (int c = r + 1; c < t.components; c++) pairs.push_back(t.at(r, c));
    return pairs;
}

// The close button bends the typed braid round and joins its ends: the link is the closed braid of the
// word, every strand running the same way round, with the linking numbers `braid -closed` gives (joining
// used to leave a component of two strands running backwards, which flips its linking numbers).
TEST_F(BraidingPanelTest, CloseMakesTheClosedBraidOfTheWord) {
    for (const char* word : {"aab", "aaB", "aabcc", "abAAcc"}) {
        std::vector<int> closed, panel;
        printed([&] {
            allocate_beads(4000, 1);
            allocate_components(40, 1);
            char line[64];
            snprintf(line, sizeof line, "braid -closed %s", word);
            run_line(line);
            closed = pair_linking();
            char open[] = "braid -open";
            run_line(open);
            braiding_initialized = 0;
            braiding_nstrings = 2;
            braiding_ngens = 1;
            for (const char* letter = word; *letter; letter++) do_braiding(*letter);
            braiding_action(0);
            panel = pair_linking();
        });
        EXPECT_EQ(panel, closed) << word;
        EXPECT_FALSE(closed.empty()) << word;
    }
}

}  // namespace
