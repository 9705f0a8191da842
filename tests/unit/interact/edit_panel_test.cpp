// The Edit panel's widgets: what they are bound to and how its callbacks switch their activity.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/parameters.h"
#include "interact/editing.h"
#include "interact/manipulation.h"
#include "panels/toolkit.h"

namespace {

// The tests look up panel objects in the global list by panel, kind and text, then check which
// variables they are bound to and how direct callback calls change their active flags. No window
// or mouse event is involved. The lookups compare panel_mask with this value by equality, so an
// object whose mask also carried other bits would not be found.
constexpr int edit_panel = 128;

// the Edit panel's slider with this label, or null
PanelObject* slider(const char* label) {
    // The kind is tested before the cast, because record is only read as a SliderObject once the
    // kind says it is one.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_slider &&
            std::strcmp(static_cast<SliderObject*>(o->record)->label, label) == 0)
            return o;
    return nullptr;
}

// the Edit panel's radio button or check box whose first item is this text, or null
PanelObject* radio(const char* first_item) {
    // The first match in list order wins, so a text shared by two groups, such as " fix at", only
    // ever yields the earlier one.
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_radio &&
            static_cast<RadioButtonObject*>(o->record)->items[0] == first_item)
            return o;
    return nullptr;
}

TEST(EditPanel, ItsGroupsAreBoundToTheEditStateAndBuiltOnce) {
    add_edit_panel_objects();
    int count = 0;
    for (PanelObject* o = first_panel_object; o; o = o->next) count += o->panel_mask == edit_panel;
    // A second call must leave the count as it was, which lets each test call this itself and run
    // alone or after the other.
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
        // An assertion rather than an expectation: a missing group ends the test here, before the
        // null pointer is dereferenced.
        ASSERT_NE(o, nullptr) << g.first_item;
        auto* r = static_cast<RadioButtonObject*>(o->record);
        // Addresses are compared, so this checks which variable the group writes to, whatever its
        // current value.
        EXPECT_EQ(r->state, g.state) << g.first_item;
        EXPECT_EQ(r->count, g.items) << g.first_item;
    }
    PanelObject* further = radio(" pivot - p");
    ASSERT_NE(further, nullptr);
    EXPECT_EQ(further->active, 0) << "the operations not offered yet";
    ASSERT_NE(slider(" roisize"), nullptr);
    // This slider is bound through int_value, while the edge length below is bound through value.
    EXPECT_EQ(static_cast<SliderObject*>(slider(" roisize")->record)->int_value, &par_dirman_size);
    ASSERT_NE(slider(" Edge len"), nullptr);
    EXPECT_EQ(static_cast<SliderObject*>(slider(" Edge len")->record)->value, &add_loop_elength);
}

TEST(EditPanel, TheRegionSlidersServeOnlyBeadMovesAndTheLoopBoxesKeepOneSliderOn) {
    add_edit_panel_objects();
    PanelObject *roisize = slider(" roisize"), *roidecay = slider(" roidecay");
    PanelObject *nbead = slider(" Nbead"), *elength = slider(" Edge len");
    ASSERT_TRUE(roisize && roidecay && nbead && elength);
    // Value 1 stands for moving components and 2 for moving beads, as in dirman_what_to_move.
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
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->panel_mask == edit_panel && o->kind == panel_kind_radio &&
            static_cast<RadioButtonObject*>(o->record)->items[0] == " fix at")
            (nbead_box ? elength_box : nbead_box) = o;
    ASSERT_TRUE(nbead_box && elength_box);
    value = 0;
    add_loop_activate_slider_Nbead(1, &value);
    EXPECT_EQ(nbead->active, 0);
    EXPECT_EQ(elength->active, 1);
    EXPECT_EQ(elength_box->active, 0) << "the other box cannot be unchecked as well";
    // Checking the box again restores both sliders and the other box, so the mirrored case below
    // starts with everything active.
    value = 1;
    add_loop_activate_slider_Nbead(0, &value);
    EXPECT_EQ(nbead->active, 1);
    EXPECT_EQ(elength_box->active, 1);
    value = 0;
    add_loop_activate_slider_elength(1, &value);
    EXPECT_EQ(elength->active, 0);
    EXPECT_EQ(nbead->active, 1);
    EXPECT_EQ(nbead_box->active, 0);
    // The panel objects are global and outlive the test, so this also leaves the Nbead box active
    // again.
    value = 1;
    add_loop_activate_slider_elength(0, &value);
    EXPECT_EQ(nbead_box->active, 1);
}

}  // namespace
