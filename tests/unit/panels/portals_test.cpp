// Portals and the `portal` command: the records the program and the test option make, the scale a named
// portal keeps, and the options that need a window.
#include <gtest/gtest.h>

#include <string>

#include "command/decoder.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "panels/portals.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

struct PortalCommand : testing::Test {
    void SetUp() override {
        commandDispatch::addDispatches();
        portal.clear();
    }
    void TearDown() override { portal.clear(); }
    static std::string run(const char* line) {
        return printed([&] {
            char text[command_word_size];
            snprintf(text, sizeof text, "%s", line);
            decode_line(text);
        });
    }
};

TEST_F(PortalCommand, RecordsScalesAndOptions) {
    const double saved_vscale = par_vscale;
    par_vscale = 0.5;
    addArenaPortal("tcalc", 1, 0x4000, 80, 4, 75, 75);
    const Portal& p = portal.front();
    EXPECT_EQ(p.panel, 0x4000);
    EXPECT_EQ(p.x, 80);
    EXPECT_EQ(p.w, 75);
    EXPECT_EQ(p.vscale, 0.5);
    EXPECT_TRUE(p.follow_vscale);

    // a named portal keeps its own scale; an unknown name is reported and changes nothing
    setPortal_vscale("tcalc", 2);
    EXPECT_EQ(p.vscale, 2);
    EXPECT_FALSE(p.follow_vscale);
    EXPECT_EQ(printed([] { setPortal_vscale("celtic", 3); }), " *** no portal named `celtic'\n");
    EXPECT_EQ(p.vscale, 2);

    // test adds three portals on no panel, init removes them all
    EXPECT_EQ(run("portal test"), "");
    ASSERT_EQ(portal.size(), 4u);
    int subpanel = 0;
    for (auto it = std::next(portal.begin()); it != portal.end(); ++it, ++subpanel) {
        EXPECT_EQ(it->subpanel, subpanel);
        EXPECT_EQ(it->panel, 0);
        EXPECT_TRUE(it->follow_vscale);
    }
    EXPECT_EQ(std::next(portal.begin())->name, "Pluto");
    run("portal init");
    EXPECT_TRUE(portal.empty());

    // add prints its usage unless one word follows; ds sets the light's levels; other words do nothing
    EXPECT_EQ(run("portal add"), "portal add p\nor\nportal add AB\nwhere A,B = x|y|z|X|Y|Z and A not parallel to B\n");
    EXPECT_EQ(run("portal add xy"), "");
    run("portal ds 0.25 0.75");
    EXPECT_FLOAT_EQ(portal_light_diffuse, 0.25f);
    EXPECT_FLOAT_EQ(portal_light_specular, 0.75f);
    EXPECT_EQ(run("portal frob"), "");
    portal_light_diffuse = portal_light_specular = 1.0f;
    par_vscale = saved_vscale;
}

TEST_F(PortalCommand, SetNeedsAnOpenWindow) {
    const int saved = doing_graphics;
    doing_graphics = 0;
    EXPECT_EQ(run("portal set 1"), "");  // without graphics: nothing
    doing_graphics = saved;
    WithRecordingGraphics with;
    with.g.geometry = {0, 0, 344, 663};
    EXPECT_EQ(run("portal set 1"), "set 1 344x663\n");
    EXPECT_EQ(run("portal set 7"), " *** no window with id 7\n");
}

}  // namespace
