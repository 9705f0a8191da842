// The Edit panel's widgets: what they are bound to and how its callbacks switch their activity.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/parameters.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "panels/edit_panel.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"
#include "render/draw.h"
#include "scene/specials.h"
#include "shell/modes.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "workbench/scenery.h"

namespace {

// This is a panel mask, bit 7, and the searches compare it for equality, so an object that also
// belongs to other panels is not found.
constexpr int edit_panel = 128;

// the Edit panel's slider with this label, or null
PanelObject* slider(const char* label) {
    // Labels are compared by content, including their leading blank, and the first match in panel
    // order is returned.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_slider &&
            std::strcmp(static_cast<SliderObject*>(o->record)->label, label) == 0)
            return o;
    return nullptr;
}

// the Edit panel's radio button or check box whose first item is this text, or null
PanelObject* radio(const char* first_item) {
    // Where two groups start with the same text, as the ` fix at' boxes do, this returns only the
    // first, so their test makes its own search.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_radio &&
            static_cast<RadioButtonObject*>(o->record)->items[0] == first_item)
            return o;
    return nullptr;
}

// Building twice must leave the number of objects as it was. The count is taken after the first
// call, so the check also holds when an earlier test has already built the panel.
TEST(EditPanel, ItsGroupsAreBoundToTheEditStateAndBuiltOnce) {
    add_edit_panel_objects();
    int count = 0;
    for (PanelObject* o = first_panel_object; o; o = o->next) count += o->panel_mask == edit_panel;
    add_edit_panel_objects();
    int again = 0;
    for (PanelObject* o = first_panel_object; o; o = o->next) again += o->panel_mask == edit_panel;
    EXPECT_EQ(again, count);
    struct Bound {
        const char* first_item;
        int* state;
        int items;
    };
    const Bound groups[] = {
        {" move components", &dirman_what_to_move, 2},   {" prohibit unsafeness", &edit_prohibit_unsafeness, 1},
        {" join open ends", &edit_join_beads, 1},         {" move bead/cyl - m", &edit_mode_default, 6},
        {" help text", &edit_show_stuff, 6},              {" none", &edit_movement_constraint1, 5},
        {" xy", &edit_movement_constraint2, 3},           {" abso", &add_loop_offset_mode, 2},
    };
    for (const Bound& g : groups) {
        PanelObject* o = radio(g.first_item);
        ASSERT_NE(o, nullptr) << g.first_item;
        auto* r = static_cast<RadioButtonObject*>(o->record);
        // The address is compared, not the value: the group has to write into the variable the
        // editing code reads.
        EXPECT_EQ(r->state, g.state) << g.first_item;
        EXPECT_EQ(r->count, g.items) << g.first_item;
    }
    PanelObject* further = radio(" pivot - p");
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->active, 0) << "the operations not offered yet";
    ASSERT_NE(slider(" roisize"), nullptr);
    EXPECT_EQ(static_cast<SliderObject*>(slider(" roisize")->record)->int_value, &par_dirman_size);
    ASSERT_NE(slider(" Edge len"), nullptr);
    EXPECT_EQ(static_cast<SliderObject*>(slider(" Edge len")->record)->value, &add_loop_elength);
}

// The callbacks are called as the toolkit would call them, with the old value and a pointer to the
// new one, and the activity of the widgets is read back. Value 2 stands for moving beads and
// switches both region sliders on, while 1, moving components, switches them off.
TEST(EditPanel, TheRegionSlidersServeOnlyBeadMovesAndTheLoopBoxesKeepOneSliderOn) {
    add_edit_panel_objects();
    PanelObject *roisize = slider(" roisize"), *roidecay = slider(" roidecay");
    PanelObject *nbead = slider(" Nbead"), *elength = slider(" Edge len");
    ASSERT_TRUE(roisize && roidecay && nbead && elength);
    int value = 1;
    move_comp_bead_callback(2, &value);
    EXPECT_EQ(roisize->active, 0);
    EXPECT_EQ(roidecay->active, 0);
    value = 2;
    move_comp_bead_callback(1, &value);
    EXPECT_EQ(roisize->active, 1);
    EXPECT_EQ(roidecay->active, 1);

    // the two "fix at" boxes, in panel order: Nbead's, then the edge length's
    PanelObject *nbead_box = nullptr, *elength_box = nullptr;
    // The conditional picks the variable to assign to: the first match goes to nbead_box and later
    // ones to elength_box, so the result depends on the order in which the panel adds the boxes.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_radio &&
            static_cast<RadioButtonObject*>(o->record)->items[0] == " fix at")
            (nbead_box ? elength_box : nbead_box) = o;
    ASSERT_TRUE(nbead_box && elength_box);
    // Unchecking a box switches its own slider off and also locks the other box, so at least one
    // of the two values stays fixed. Checking it again undoes both, which is why each half of the
    // test ends with value 1.
    value = 0;
    add_loop_activate_slider_Nbead(1, &value);
    EXPECT_EQ(nbead->active, 0);
    EXPECT_EQ(elength->active, 1);
    EXPECT_EQ(elength_box->active, 0) << "the other box cannot be unchecked as well";
    value = 1;
    add_loop_activate_slider_Nbead(0, &value);
    EXPECT_EQ(nbead->active, 1);
    EXPECT_EQ(elength_box->active, 1);
    value = 0;
    add_loop_activate_slider_elength(1, &value);
    EXPECT_EQ(elength->active, 0);
    EXPECT_EQ(nbead->active, 1);
    EXPECT_EQ(nbead_box->active, 0);
    value = 1;
    add_loop_activate_slider_elength(0, &value);
    EXPECT_EQ(nbead_box->active, 1);
}

// Pointers and callbacks are compared directly, so the test fails if a widget is bound to another
// variable or function, even one that holds the same value.
TEST(EditPanel, TheDisplayBlockSwitchesStylesScalesTheSceneryAndShowsTheSpecials) {
    add_edit_panel_objects();
    PanelObject* scenery = slider(" scenery");
    ASSERT_NE(scenery, nullptr);
    auto* s = static_cast<SliderObject*>(scenery->record);
    EXPECT_EQ(s->value, &scenery_scale_mult);
    EXPECT_DOUBLE_EQ(s->minimum, 0.25);
    EXPECT_DOUBLE_EQ(s->maximum, 4.0);

    PanelObject* specials = radio(" labels");
    ASSERT_NE(specials, nullptr);
    auto* r = static_cast<RadioButtonObject*>(specials->record);
    EXPECT_EQ(r->state, &special_mode);
    EXPECT_EQ(r->mode, 1) << "check boxes: each item is its own bit";
    // The count is asserted before item 10 is read. With one bit per item the last one, the
    // sphere, is bit 10, or 0x400, the value the next test uses.
    ASSERT_EQ(r->count, 11);
    EXPECT_EQ(r->items[10], " sphere");
    EXPECT_EQ(r->changed, set_special_mode_from_panel);

    // the two style buttons: label, action id
    struct Button {
        const char* label;
        int id;
    };
    for (const Button& want : {Button{"smooth tubes", 102}, Button{"beads & cyls", 101}}) {
        ButtonObject* found = nullptr;
        for (PanelObject* o = first_panel_object; o; o = o->next)
            if (o->panel_mask == edit_panel && o->kind == panel_kind_button &&
                static_cast<ButtonObject*>(o->record)->high_label == want.label)
                found = static_cast<ButtonObject*>(o->record);
        // A missing button must end the test here, since the pointer is used in the next checks.
        ASSERT_NE(found, nullptr) << want.label;
        EXPECT_EQ(found->callback, take_specific_action) << want.label;
        EXPECT_EQ(found->id, want.id) << want.label;
    }
}

// The sphere's flag follows bit 0x400 of the new value, whatever the old value was: 0x401 to 0x1
// turns it off, while 0x400 to 0x401 leaves it on.
TEST(EditPanel, TheSpecialsBoxesCarryTheSphereBitOver) {
    struct Case {
        int old_value, value, sphere_shown;
    };
    const Case cases[] = {{0, 0x400, 1}, {0x400, 0x401, 1}, {0x401, 0x1, 0}, {0x4, 0x4, 0}};
    const int saved = show_utility_sphere;
    for (const Case& c : cases) {
        // The flag starts at the opposite of what is expected, so a callback that writes nothing
        // fails, also in the cases where the sphere's bit has not changed.
        show_utility_sphere = 1 - c.sphere_shown;
        int value = c.value;
        set_special_mode_from_panel(c.old_value, &value);
        EXPECT_EQ(show_utility_sphere, c.sphere_shown) << c.old_value << " -> " << c.value;
        EXPECT_EQ(value, c.value) << "the value is the toolkit's, left as it is";
    }
    show_utility_sphere = saved;
}

TEST(EditPanel, EnteringEditModeSwitchesToBeadsAndCylindersOnlyWhenAsked) {
    knot_fixture::make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true}});
    const int saved_mode = knot_drawing_mode, saved_auto = edit_auto_set_to_BnS;
    struct Case {
        int auto_set, before, after;
    };
    // With auto set on, 0x41 becomes 0x52: bit 0x1 goes, 0x2 and 0x10 come, and 0x40, which is not
    // concerned, stays. With it off the mode is unchanged.
    const Case cases[] = {{1, 0x1 | 0x40, 0x2 | 0x10 | 0x40}, {0, 0x1 | 0x40, 0x1 | 0x40}};
    for (const Case& c : cases) {
        edit_auto_set_to_BnS = c.auto_set;
        knot_drawing_mode = c.before;
        // Editing is finished within the same step, so the next case enters it afresh, and the
        // check that follows shows that the switched style remains after leaving.
        printed([] {
            edit_panel_enter();
            edit_finish();
        });
        EXPECT_EQ(knot_drawing_mode, c.after) << "auto set " << c.auto_set;
    }
    // The drawing mode and the auto set option are globals, so the values found at the start are
    // put back for later tests.
    knot_drawing_mode = saved_mode;
    edit_auto_set_to_BnS = saved_auto;
}

}  // namespace
