// The widget records: slider layout and mapping, buttons, labels, tabs and radio items, and the showing of a
// panel with its hooks and visible list. Panels 24 and up are used so the tabs of the registry stay out of the way.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "panels/control_panel.h"
#include "panels/toolkit.h"
#include "support/printed.h"

namespace {

// Panels are single bits, so one widget can carry P1 | P2 and sit on both panels.
constexpr int P1 = 1 << 25, P2 = 1 << 26;

// the visible objects among the given ones, in visible order
std::vector<PanelObject*> visible_of(const std::set<PanelObject*>& mine) {
    // Other tests leave widgets registered, so the list may hold strangers. The given set filters
    // them out, while the order of the result comes from the list and not from the set.
    std::vector<PanelObject*> out;
    for (PanelObject* o = first_visible_panel_object; o; o = o->next_visible)
        if (mine.count(o)) out.push_back(o);
    return out;
}

// The cast is unchecked, so pass an object made by one of the slider functions. A null object
// would be dereferenced here.
SliderObject* slider(PanelObject* o) { return static_cast<SliderObject*>(o->record); }

TEST(PanelSlider, LayoutFollowsLengthThicknessAndLabelWidth) {
    double v = 5;
    // The four numbers after the panel are x, y, thickness and length. With 0x80 in the type the
    // length runs along x, giving x2 = 10 + 100 and y2 = 20 + 12.
    PanelObject* o = add_slider(0x82, &v, nullptr, "Speed", nullptr, P1, 10, 20, 12, 100, 0, 10);
    ASSERT_NE(o, nullptr);
    SliderObject* s = slider(o);
    EXPECT_EQ(o->x1, 10);
    EXPECT_EQ(o->x2, 110);
    EXPECT_EQ(o->y2, 32);
    // L = 100 - 24 - 23 = 53, k = 10
    EXPECT_DOUBLE_EQ(s->track_w, 53);
    // The track starts at 11, one unit inside x1, and is 53 long, so it ends at 64 and the value
    // text starts one unit later.
    EXPECT_DOUBLE_EQ(s->value_x, 65);
    EXPECT_DOUBLE_EQ(s->label_x + s->label_w, 109);  // one unit inside the frame's right edge
    EXPECT_DOUBLE_EQ(s->knob_x1, 11 + 53 - 10);
    // The knob is 10 wide, which leaves 53 - 10 = 43 units of travel. Value 5 in 0 to 10 is
    // fraction 0.5, so the knob stands at 32.5.
    EXPECT_DOUBLE_EQ(s->knob_x, 11 + 0.5 * 43);
    EXPECT_EQ(s->knob_colour, cpanel_sbutton_colour);

    // Adding 0x800 to the type shrinks the label column from 23 to 10.2, and the track takes the
    // space gained, growing from 53 to 65.8.
    PanelObject* narrow = add_slider(0x882, &v, nullptr, "x", nullptr, P1, 0, 0, 12, 100, 0, 10);
    EXPECT_DOUBLE_EQ(slider(narrow)->label_w, 10.2);
    EXPECT_DOUBLE_EQ(slider(narrow)->track_w, 100 - 24 - 10.2);

    // With 0x40 in place of 0x80 the thickness lies along x and the length along y.
    PanelObject* upright = add_slider(0x42, &v, nullptr, "x", nullptr, P1, 0, 0, 12, 100, 0, 10);
    EXPECT_EQ(upright->x2, 12);
    EXPECT_EQ(upright->y2, 100);
    PanelObject* shapeless = add_slider(0x02, &v, nullptr, "x", nullptr, P1, 5, 5, 12, 100, 0, 10);
    EXPECT_EQ(shapeless->x1, shapeless->x2);  // an empty hit box: it cannot be pressed
}

TEST(PanelSlider, MappingsPlaceTheKnob) {
    // a value beyond the range keeps its value and puts the knob at the end of its track
    double v = 15;
    // 15 in 0 to 10 would be fraction 1.5. It is cut to 1 for drawing, but the bound variable is
    // left alone, so creating a slider does not change the caller's data.
    SliderObject* lin = slider(add_slider(0x82, &v, nullptr, "l", nullptr, P1, 0, 0, 12, 100, 0, 10));
    EXPECT_DOUBLE_EQ(lin->fraction, 1);
    EXPECT_DOUBLE_EQ(lin->knob_x, lin->knob_x1);
    EXPECT_DOUBLE_EQ(v, 15);
    double below = -3;
    SliderObject* low = slider(add_slider(0x82, &below, nullptr, "b", nullptr, P1, 0, 0, 12, 100, 0, 10));
    EXPECT_DOUBLE_EQ(low->knob_x, low->knob_x0);
    EXPECT_DOUBLE_EQ(below, -3);

    double w = 10;
    // Type 0x81 maps by logarithm: 10 lies halfway between 1 and 100. slider_value_at is the
    // inverse and must lead from 0.5 back to 10.
    SliderObject* lg = slider(add_slider(0x81, &w, nullptr, "g", nullptr, P1, 0, 0, 12, 100, 1, 100));
    EXPECT_NEAR(lg->fraction, 0.5, 1e-12);
    double back = 0;
    ASSERT_TRUE(slider_value_at(lg, 0.5, &back));
    EXPECT_NEAR(back, 10, 1e-9);

    // The exponent is a global read when the slider is created. It is set back to 2 before the
    // checks, so finding 3 in the record proves that the slider keeps its own copy.
    power_slider_power = 3;
    double c = 8;
    SliderObject* pw = slider(add_slider(0x84, &c, nullptr, "p", nullptr, P1, 0, 0, 12, 100, 0, 64));
    power_slider_power = 2;
    EXPECT_EQ(pw->power, 3);
    EXPECT_NEAR(pw->fraction, 0.5, 1e-12);  // cube roots: 2 of 0..4

    double u = 3;
    // Type 0x80 has a direction but no mapping bit. Refreshing such a slider leaves its fraction
    // as it was, and asking for a value reports failure.
    SliderObject* none = slider(add_slider(0x80, &u, nullptr, "n", nullptr, P1, 0, 0, 12, 100, 0, 10));
    none->fraction = 0.25;
    u = 9;
    set_slider_value(none);
    EXPECT_EQ(none->fraction, 0.25);
    EXPECT_FALSE(slider_value_at(none, 0.5, &back));
}

TEST(PanelSlider, BindingsToDoublesAndInts) {
    // With neither a double nor an int to bind to, creation fails: the caller gets null and the
    // reason is printed.
    std::string complaint = printed([] { EXPECT_EQ(add_slider(0x82, nullptr, nullptr, "x", nullptr, P1, 0, 0, 12,
                                                              100, 0, 10), nullptr); });
    EXPECT_EQ(complaint, " *** Error: Can't have both data and int_data NULL!\n");

    double d = 2;
    int i = 7;
    // The starting 2 is recorded before the int's 7 is copied over the double, so initial_value
    // still holds what the caller's double contained.
    SliderObject* both = slider(add_slider(0x82, &d, &i, "b", nullptr, P1, 0, 0, 12, 100, 0, 10));
    EXPECT_EQ(both->initial_value, 2);
    EXPECT_EQ(d, 7);  // the int wins
    i = 4;
    // A refresh copies the int to the double again before working out the fraction, so 4 in 0 to
    // 10 gives 0.4.
    set_slider_value(both);
    EXPECT_EQ(d, 4);
    EXPECT_DOUBLE_EQ(both->fraction, 0.4);

    int only = 6;
    // The slider works on a double internally. Given an int alone it supplies that double itself
    // and marks it with owns_value.
    SliderObject* own = slider(add_slider(0x82, nullptr, &only, "o", nullptr, P1, 0, 0, 12, 100, 0, 10));
    EXPECT_EQ(own->owns_value, 1);
    EXPECT_EQ(own->initial_int, 6);
    EXPECT_EQ(*own->value, 6);

    // Longer names are cut to 31 characters instead of being refused. A later rename puts a blank
    // in front of the new text.
    SliderObject* longname = slider(add_slider(0x82, &d, nullptr, "a label of more than thirty-one characters",
                                               nullptr, P1, 0, 0, 12, 100, 0, 10));
    EXPECT_EQ(std::string(longname->label).size(), 31u);
    modify_slider_label(longname, "Fov");
    EXPECT_STREQ(longname->label, " Fov");
}

TEST(PanelButton, StatesLabelsAndTabs) {
    // Without a state variable the button points at the shared dummy_long, so code can read the
    // state without a null test. Its low side then copies the high label and colour, and the low
    // ones passed here are dropped.
    PanelObject* plain = add_button(1, 2, 10, 5, nullptr, nullptr, 3, "Go", "ignored", 0x11, 0xff33ff44, P1);
    auto* b = static_cast<ButtonObject*>(plain->record);
    EXPECT_EQ(b->state, &dummy_long);
    EXPECT_EQ(b->low_label, "Go");
    EXPECT_EQ(b->low_colour, 0x11);
    EXPECT_DOUBLE_EQ(b->label_x, 2);
    EXPECT_DOUBLE_EQ(b->label_y, 3);
    EXPECT_EQ(plain->measure_label, 1);
    // The size counts the text of both labels. The low one is also "Go", hence 2 twice.
    EXPECT_EQ(b->record_size, int(sizeof(ButtonObject) + 2 + 2 + 12));

    int state = 0;
    // With a real state the two sides stay separate: a null low label becomes an empty string, and
    // the low colour is the one passed.
    PanelObject* two = add_button(0, 0, 10, 5, &state, nullptr, 0, "On", nullptr, 0x11, 0x22, P1);
    auto* t = static_cast<ButtonObject*>(two->record);
    EXPECT_EQ(t->low_label, "");
    EXPECT_EQ(t->low_colour, 0x22);

    // A label is stored as a button record with is_label set. Its x2 is put left of x1, so no
    // pointer position can fall inside it.
    PanelObject* label = add_label(5, 5, 20, 4, "Title", P1, 6);
    auto* l = static_cast<ButtonObject*>(label->record);
    EXPECT_EQ(l->is_label, 1);
    EXPECT_EQ(l->high_colour, cpanel_background_colour);
    EXPECT_EQ(l->high_label_colour, cpanel_label_colour);
    EXPECT_LT(label->x2, label->x1);  // never hit
    EXPECT_EQ(label->subpanel_mask, 6);

    // The mask -1 has every bit set, so the tab shows on each subpanel. The colour passed goes to
    // the low label, while the low face takes the background colour.
    PanelObject* tab = add_tab_button(0, 0, 20, 10, nullptr, nullptr, 8, "Surf", "Surf", 0x0099ff, P1);
    auto* tb = static_cast<ButtonObject*>(tab->record);
    EXPECT_EQ(tab->subpanel_mask, -1);
    EXPECT_EQ(tb->is_tab, 1);
    EXPECT_EQ(tb->low_colour, cpanel_background_colour);
    EXPECT_EQ(tb->low_label_colour, 0x0099ff);

    // A null object must be accepted and ignored.
    rename_button_not_used(nullptr, "x");
    // The flag is cleared first so that the last check shows the rename asking for a new
    // measurement, which the changed text needs.
    plain->measure_label = 0;
    rename_button_not_used(plain, "Stop");
    EXPECT_EQ(b->high_label, "Stop");
    EXPECT_EQ(plain->measure_label, 1);
}

TEST(PanelRadio, ItemsSplitAtBars) {
    struct Case {
        const char* what;
        const char* items;
        std::vector<std::string> labels;
    };
    // The number of items is the number of bars plus one, and empty pieces are kept, so an item's
    // index matches its place in the text.
    const Case cases[] = {
        {"three items", "a|b|c", {"a", "b", "c"}},
        {"empty text gives one empty item", "", {""}},
        {"two bars in a row give an empty item", "a||c", {"a", "", "c"}},
        {"a trailing bar gives an empty last item", "a|", {"a", ""}},
    };
    for (const Case& c : cases) {
        PanelObject* o = add_radio_button(0, 0, 30, 12, 0, nullptr, c.items, P1);
        auto* r = static_cast<RadioButtonObject*>(o->record);
        // This has to stop the test on a mismatch, because the loop below indexes the expected
        // labels by the record's count.
        ASSERT_EQ(r->count, int(c.labels.size())) << c.what;
        for (int k = 0; k < r->count; k++) EXPECT_EQ(r->items[k], c.labels[k]) << c.what;
        // A null state makes the buttons use the variable inside their own record.
        EXPECT_EQ(r->state, &r->own_state) << c.what;
        // The height of 12 is shared equally: three items get a pitch of 4 and an outline
        // half-height of 1.8.
        EXPECT_DOUBLE_EQ(r->pitch, 12.0 / r->count) << c.what;
        EXPECT_DOUBLE_EQ(r->outline_half, 0.45 * 12.0 / r->count) << c.what;
    }
}

// The hooks are plain function pointers and cannot capture anything, so they log to this shared
// list. A test clears it before the step it wants to observe.
std::vector<std::string> hook_calls;
void on_enter(int p, int s) { hook_calls.push_back("enter " + std::to_string(p) + "/" + std::to_string(s)); }
void on_leave(int p, int s) { hook_calls.push_back("leave " + std::to_string(p) + "/" + std::to_string(s)); }
void on_name(int p, int s) { hook_calls.push_back("name " + std::to_string(p) + "/" + std::to_string(s)); }

TEST(PanelShow, HooksVisibleListAndLastSubpanels) {
    nduiEnterFunc(on_enter);
    nduiLeaveFunc(on_leave);
    nduiSetnameFunc(on_name);
    // Starting from a known pair makes the coming leave call predictable. The calls this step
    // causes are then thrown away.
    set_control_panel_subpanel(P1, 1);
    hook_calls.clear();

    double v = 1;
    std::set<PanelObject*> mine;
    // The four widgets cover the subpanel masks: a has bit 1, b has bit 2 and lies on both panels,
    // every has all bits and never has none. Subpanel 2 must therefore show b and every.
    PanelObject* a = add_slider2(0x82, &v, nullptr, "a", nullptr, P2, 1, 0, 0, 12, 100, 0, 10);
    PanelObject* b = add_button2(0, 0, 5, 5, nullptr, nullptr, 0, "b", nullptr, 0, 0, P2 | P1, 2);
    PanelObject* every = add_label(0, 0, 5, 5, "e", P2, -1);
    PanelObject* never = add_label(0, 0, 5, 5, "n", P2, 0);
    mine = {a, b, every, never};

    set_control_panel_subpanel(P2, 2);
    // The leave hook gets the old pair and runs before the enter hook. The name hook comes last
    // and sees the new pair.
    EXPECT_EQ(hook_calls, (std::vector<std::string>{"leave " + std::to_string(P1) + "/1",
                                                    "enter " + std::to_string(P2) + "/2",
                                                    "name " + std::to_string(P2) + "/2"}));
    EXPECT_EQ(visible_of(mine), (std::vector<PanelObject*>{b, every}));
    EXPECT_EQ(nduiGetLastSubpanel(P2), 2);

    // the same pair again runs no hook but rebuilds the list
    hook_calls.clear();
    // The mask now includes bit 2. The change reaches the screen once the visible list is rebuilt,
    // and a returns to its place in creation order.
    a->subpanel_mask = 3;
    set_control_panel_subpanel(P2, 2);
    EXPECT_TRUE(hook_calls.empty());
    EXPECT_EQ(visible_of(mine), (std::vector<PanelObject*>{a, b, every}));

    // a panel comes back with the subpanel last shown on it
    set_control_panel_subpanel(P1, 1);
    // No subpanel is given here, so the 2 remembered for P2 is used although P1 was shown in
    // between.
    set_control_panel(P2);
    EXPECT_EQ(current_control_subpanel, 2);

    // masks of more than one bit share entry 31
    set_control_panel_subpanel(P1 | P2, 4);
    // This mask was never shown itself. It reads back the 4 stored for P1 | P2 because both have
    // more than one bit.
    EXPECT_EQ(nduiGetLastSubpanel(P2 | (1 << 27)), 4);

    open_control_panel(nullptr, nullptr, 1, 0, 0);
    EXPECT_EQ(nduiGetLastSubpanel(1 << 9), 8);
    EXPECT_EQ(nduiGetLastSubpanel(1 << 28), 1);

    // The hooks are global and would go on logging in later tests. They are removed before the
    // final switch so that it runs none.
    nduiEnterFunc(nullptr);
    nduiLeaveFunc(nullptr);
    nduiSetnameFunc(nullptr);
    set_control_panel_subpanel(0, 0);
}

// an enter hook that builds widgets on first entry: they are visible at once
PanelObject* built_on_entry = nullptr;
void build_on_enter(int p, int) {
    // The pointer test keeps a second entry from adding another label. The panel passed in is used
    // directly as the widget's mask.
    if (!built_on_entry) built_on_entry = add_label(0, 0, 5, 5, "late", p, 1);
}

TEST(PanelShow, WidgetsBuiltByTheEnterHookShowAtOnce) {
    constexpr int P3 = 1 << 27;
    add_label(0, 0, 1, 1, "keeps the list non-empty", P1);
    nduiEnterFunc(build_on_enter);
    set_control_panel_subpanel(P3, 1);
    nduiEnterFunc(nullptr);
    ASSERT_NE(built_on_entry, nullptr);
    // The walk counts list entries, so 1 also rules out the new widget being linked twice, by its
    // creation and by the rebuild.
    EXPECT_EQ(visible_of({built_on_entry}).size(), 1u);
    set_control_panel_subpanel(0, 0);
}

}  // namespace

namespace {

TEST(PanelWindowArithmetic, ValueTextsShapeAndFont) {
    struct Text {
        double v;
        const char* text;
    };
    // The decimals shrink as the number grows: two for 3.14, one for 12.0, none for 150, then an
    // exponent. Zero has its own form with four.
    const Text texts[] = {{3.14159, "    3.14"}, {0, "  0.0000"}, {12, "    12.0"}, {150, "     150"},
                          {2500000, "2.5e+06"},  {-0.5, "   -0.500"}};
    char out[64];
    for (const Text& t : texts) {
        value_field_text(t.v, out, sizeof out);
        EXPECT_STREQ(out, t.text) << t.v;
    }
    struct Shape {
        int W, H;
        bool snaps;
        int w, h;
    };
    // The wanted ratio is 344 to 663. A height of 300 gives 300 * 344 / 663 = 155.7, rounded to
    // 156, and a width of 100 gives 193. A width of 20 is first raised to 40, which gives 77.
    const Shape shapes[] = {{300, 300, true, 156, 300}, {20, 200, true, 40, 77}, {344, 663, false, 0, 0},
                            {344, 300, true, 156, 300}, {100, 800, true, 100, 193}};
    for (const Shape& s : shapes) {
        int w = 0, h = 0;
        EXPECT_EQ(control_panel_aspect_snap(s.W, s.H, &w, &h), s.snaps) << s.W << "x" << s.H;
        // When nothing is snapped the output sizes are not checked.
        if (s.snaps) {
            EXPECT_EQ(w, s.w) << s.W << "x" << s.H;
            EXPECT_EQ(h, s.h) << s.W << "x" << s.H;
        }
    }
    EXPECT_EQ(control_panel_font_size(344), 10);
    EXPECT_EQ(control_panel_font_size(387), 12);
    // 516 is 1.5 times the width of 344 and still gets 12. One pixel more moves to 18.
    EXPECT_EQ(control_panel_font_size(516), 12);
    EXPECT_EQ(control_panel_font_size(517), 18);
}

int slider_moved = 0;
void count_move() { ++slider_moved; }

TEST(PanelSliderDrag, ClampsRoundsIntsAndRollsOn) {
    int n = 0;
    // a travel of 64 units over -8 .. 8 keeps the arithmetic exact
    SliderObject* s = static_cast<SliderObject*>(
        add_slider(0x82, nullptr, &n, "n", count_move, 1 << 25, 0, 0, 12, 121, -8, 8)->record);
    const double travel = s->knob_x1 - s->knob_x0;
    ASSERT_EQ(travel, 64);
    double down = 0;
    // The start is fraction 0.5, and 14 / 64 adds 0.21875. The result 3.5 is rounded to 4 for the
    // int and the double alike, and down moves on to 14 so the next call measures from there.
    process_slider_move_aux(s, &down, 14);  // fraction 0.71875: 3.5
    EXPECT_EQ(n, 4);
    EXPECT_EQ(*s->value, 4);
    EXPECT_EQ(down, 14);
    // The drag continues from the unrounded fraction, 0.71875 - 0.375. Starting from the rounded 4
    // would give -2 instead. The half in -2.5 goes away from zero, to -3.
    process_slider_move_aux(s, &down, 14 - 24);  // fraction 0.34375: -2.5
    EXPECT_EQ(n, -3);
    process_slider_move_aux(s, &down, down + 10 * travel);
    EXPECT_EQ(s->fraction, 1);  // clamped to the maximum
    EXPECT_EQ(n, 8);
    // The callback runs once per move, including the clamped one.
    EXPECT_EQ(slider_moved, 3);

    double r = 0;
    SliderObject* roller =
        static_cast<SliderObject*>(add_slider(0x182, &r, nullptr, "r", nullptr, 1 << 25, 0, 0, 12, 100, 0, 1)->record);
    double rd = roller->knob_x;
    // The 0x100 bit lifts the clamp: two full travels from fraction 0 give 2, and the value
    // follows past its maximum of 1.
    process_slider_move_aux(roller, &rd, rd + 2 * (roller->knob_x1 - roller->knob_x0));
    EXPECT_DOUBLE_EQ(roller->fraction, 2);
    EXPECT_DOUBLE_EQ(r, 2);  // beyond the maximum
    EXPECT_DOUBLE_EQ(roller->roller_angle, 204.4);
}

// an entry that cannot start its mode shows the first panel instead
void refuse_on_enter(int panel, int) {
    // The switch made here runs the enter hook again, this time for the other panel. The test on
    // the panel ends that recursion.
    if (panel == (1 << 26)) set_control_panel_subpanel(1 << 29, 1);
}

TEST(PanelShow, AHookThatShowsAnotherPanelHasTheLastWord) {
    constexpr int refused = 1 << 26, instead = 1 << 29;
    add_label(0, 0, 1, 1, "on the panel shown instead", instead);
    nduiEnterFunc(refuse_on_enter);
    // The nested switch finishes inside this call. When the outer one resumes, it must not put
    // back its own panel or rebuild the list for it.
    set_control_panel_subpanel(refused, 1);
    nduiEnterFunc(nullptr);
    EXPECT_EQ(current_control_panel, instead);
    EXPECT_EQ(current_control_subpanel, 1);
    // The next line dereferences the head of the list. The label added above gives the panel
    // something to show.
    ASSERT_NE(first_visible_panel_object, nullptr);
    EXPECT_EQ(first_visible_panel_object->panel_mask, instead);
    set_control_panel_subpanel(0, 0);
}

}  // namespace
