// The tangle solver's panel pages without graphics, and the Dyna page's presets: relaxing inside or outside
// the utility sphere puts that side's parameters in force, relax all the outside ones; the sphere radius
// slider works only in Vexilon-X.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "panels/toolkit.h"
#include "panels/vexilon_panels.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "tangles/vexilon/vexilon.h"

using namespace knot_fixture;

namespace {

int panel_objects() {
    int n = 0;
    for (PanelObject* o = first_panel_object; o; o = o->next) n++;
    return n;
}

TEST(VexilonPanels, NoPageIsBuiltWithoutGraphics) {
    const int graphics = doing_graphics;
    doing_graphics = 0;
    const int before = panel_objects();
    add_Vexilon_R_panel_objects();
    add_Vexilon_X_panel_objects();
    add_Vexilon_Dyna_panel_objects();
    printed([] { add_Vexilon_X_examples_panel(); });
    EXPECT_EQ(panel_objects(), before);
    doing_graphics = graphics;
}

class VexilonPresets : public CommandsTest {};

TEST_F(VexilonPresets, EachPresetPutsItsSidesParametersInForce) {
    struct Step {
        int preset;
        double hooke, charge;
        int wall_index;
    };
    const int wall = par_wall_index;
    const Step steps[] = {{1, 1.0, 15.0, 102}, {3, 1.0, 15.0, 102}, {0, 2.0, 1.5, 101}};
    for (const Step& s : steps) {
        printed([&] { vexilon_relax(s.preset); });
        EXPECT_DOUBLE_EQ(par_hooke, s.hooke) << s.preset;
        EXPECT_DOUBLE_EQ(par_charge, s.charge) << s.preset;
        EXPECT_EQ(par_wall_index, s.wall_index) << s.preset;
    }
    // relax all and the stop switch the walls off and turn the other states off
    vexilon_relaxing_inside = 1;
    printed([] { vexilon_relax(2); });
    EXPECT_EQ(vexilon_relaxing_inside, 0);
    EXPECT_EQ(par_wall, 0);
    par_wall_index = wall;
}

TEST_F(VexilonPresets, TheRadiusSliderWorksOnlyInVexilonX) {
    const int mode = vexilon_mode;
    const double radius = utility_sphere_radius;
    vexilon_mode = 2;
    vexilon_autoset_sphere_radius_value = 5;
    ComplaintCollector complaints;
    vexilon_autoset_sphere_change();
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!Feature available only in Vexilon-X"});
    EXPECT_DOUBLE_EQ(utility_sphere_radius, radius);
    vexilon_mode = 1;
    vexilon_autoset_sphere_change();
    EXPECT_DOUBLE_EQ(utility_sphere_radius, 5);
    EXPECT_EQ(printed([] { vexilon_autoset_sphere_toggle(0, 0); }), "\nSphere radius will be set to slider value\n\n");
    EXPECT_EQ(vexilon_autoset_sphere_radius, 0);
    EXPECT_EQ(printed([] { vexilon_autoset_sphere_toggle(0, 1); }),
              "\nSphere radius will be chosen by Vexilon automatically\n\n");
    vexilon_mode = mode;
    utility_sphere_radius = radius;
    vexilon_autoset_sphere_radius_value = 2;
}

}  // namespace
