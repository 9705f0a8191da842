// The Cons, Cat, Export, 4D and Lorenz panels: the torus bead count auto set derives, the quiet builds of the
// create buttons, the lines the decorative-knot and export buttons run, and the widgets of each panel lying
// inside the panel without overlapping.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "construct/lorenz.h"
#include "export/mesh_writers.h"
#include "files/table.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/parameters.h"
#include "model/arrays.h"
#include "panels/construction_panels.h"
#include "panels/export_panels.h"
#include "panels/panel_definitions.h"
#include "panels/toolkit.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

using namespace knot_fixture;

// Each test starts from CommandsTest's set-up followed by a knot without components, so
// number_of_beads is 0 until a callback really builds something. The bead counts checked below
// rely on that.
class ConstructionPanelsTest : public CommandsTest {
protected:
    // The base set-up comes first and the empty knot second, so the tests see the empty knot
    // whatever the base left behind.
    void SetUp() override {
        CommandsTest::SetUp();
        make_knot({}, 2000);
    }
};

// the lines handed to the command language while `what` runs, none of them run
std::vector<std::string> lines_run(void (*what)()) {
    // The list is static because the decoder below is a lambda without captures, which can use a
    // static but not a local. It is cleared at each call, and the caller gets a copy, so an
    // earlier result is not changed by a later call.
    static std::vector<std::string> lines;
    lines.clear();
    // The decoder in force is kept and put back after the run; otherwise later commands in the
    // same process would be recorded and not executed.
    const LineDecoder kept = line_decoder;
    // The text is copied into a string at once, so the record does not depend on what the caller
    // does with its buffer afterwards.
    line_decoder = [](char* text) {
        lines.push_back(text);
        return 1;
    };
    // What the callback prints is dropped. GoogleTest allows one capture of standard output at a
    // time, so this helper must not be called inside another capture.
    testing::internal::CaptureStdout();
    what();
    testing::internal::GetCapturedStdout();
    line_decoder = kept;
    return lines;
}

TEST_F(ConstructionPanelsTest, TorusAutoSetDerivesTheBeadCount) {
    // The sums in the rows can be followed by hand. For 4 and 6 the common divisor is 2, three
    // times 6 is 18, 4 + 6 is 10, and a constant 10 is added: 2 * 38 = 76. For 40 and 40 the same
    // sum gives 8400, far above the cap of 222, and for 1 and 1 it gives 15, which is raised to
    // 30.
    struct Case {
        int N, M, beads;
    } cases[] = {
        {2, 5, 32},     // 1 * (15 + 7 + 10)
        {4, 6, 76},     // 2 * (18 + 10 + 10)
        {40, 40, 222},  // the cap
        {1, 1, 30},     // the floor
        {-2, 5, 32},    // the signs do not count
    };
    for (const Case& c : cases) EXPECT_EQ(gui_cons_torus_auto_beads(c.N, c.M), c.beads) << c.N << ", " << c.M;

    // Auto create is off here, so the callback may change the count but must not build. The
    // fixture's empty knot makes a build visible as a bead count other than 0.
    gui_cons_torus_autocreate = 0;
    gui_cons_torus_autoset = 1;
    gui_cons_torus_N = 4, gui_cons_torus_M = 6;
    gui_cons_torus_NM();
    EXPECT_EQ(gui_cons_torus_nbeads, 76);
    EXPECT_EQ(number_of_beads, 0) << "built without auto create";
    // without auto set the count stays, raised to at least 5
    gui_cons_torus_autoset = 0;
    // 2 lies under the least count of 5, so the callback has to write the raised value back into
    // the slider's variable.
    gui_cons_torus_nbeads = 2;
    gui_cons_torus_NM();
    EXPECT_EQ(gui_cons_torus_nbeads, 5);
    // auto create builds at once, quietly
    gui_cons_torus_autoset = 1;
    gui_cons_torus_autocreate = 1;
    gui_cons_torus_N = 2, gui_cons_torus_M = 3;
    // The silent flag starts at 0, so the empty output shows that the callback silences the build
    // itself, and the check after it shows that the flag is put back.
    par_silent = 0;
    EXPECT_EQ(printed([] { gui_cons_torus_NM(); }), "");
    EXPECT_EQ(number_of_beads, gui_cons_torus_auto_beads(2, 3));
    EXPECT_EQ(par_silent, 0);
    // The panel variables are globals that outlive the test. Left on, auto create would make later
    // slider callbacks build.
    gui_cons_torus_autocreate = 0;
}

// Each create callback is called directly with 0 as its argument, and the knot arrays are then
// inspected. The steps build on one another: the Lissajous knot of 80 beads left by the second
// part is what shows that the idle sliders in the third part built nothing.
TEST_F(ConstructionPanelsTest, CreateButtonsBuildQuietly) {
    par_silent = 0;
    EXPECT_EQ(printed([] { gui_cons_chain_create(0); }), "");
    // The chain has 12 components because gui_cons_chain_N is 12 at this point, with 9 beads each,
    // 12 * 9 = 108. The end of the test sets the 12 again after using 6.
    EXPECT_EQ(number_of_components, 12);
    EXPECT_EQ(number_of_beads, 108);
    EXPECT_EQ(par_silent, 0);

    // a Lissajous knot with nk 0 ignores phiz; nk not 0 makes the two-mode curve
    gui_cons_lissajous_nk = 0;
    gui_cons_lissajous_phiz = 0;
    printed([] { gui_cons_lissajous_create(0); });
    // This must stop the test on failure, since the copies below read exactly 3 * 80 coordinates
    // from the start of the location array.
    ASSERT_EQ(number_of_beads, 80);
    const std::vector<double> plain(&location[0][0], &location[0][0] + 3 * 80);
    gui_cons_lissajous_phiz = 1.3;
    printed([] { gui_cons_lissajous_create(0); });
    // The comparison is exact, not approximate: with nk 0 the changed phiz must not enter the
    // arithmetic at all.
    EXPECT_EQ(std::vector<double>(&location[0][0], &location[0][0] + 3 * 80), plain);
    gui_cons_lissajous_nk = 2;
    printed([] { gui_cons_lissajous_create(0); });
    // The count is the same as before, so the inequality that follows is due to the coordinates
    // and not to a different length.
    ASSERT_EQ(number_of_beads, 80);
    EXPECT_NE(std::vector<double>(&location[0][0], &location[0][0] + 3 * 80), plain);
    gui_cons_lissajous_nk = 0;
    gui_cons_lissajous_phiz = 0;

    // the sliders build only with auto create on
    par_new = 1;
    // The new chain size is set while auto create is off, so the 80 beads of the last Lissajous
    // knot must survive both slider callbacks.
    gui_cons_chain_N = 6;
    gui_cons_chain();
    gui_cons_lissajous();
    EXPECT_EQ(number_of_beads, 80);
    gui_cons_chain_autocreate = 1;
    printed([] { gui_cons_chain(); });
    gui_cons_chain_autocreate = 0;
    EXPECT_EQ(number_of_components, 6);
    gui_cons_chain_N = 12;
}

TEST_F(ConstructionPanelsTest, DecorativeKnotButtonsRunTheirLines) {
    // With the four options off only the clearing line and the knot line remain, which fixes the
    // shortest sequence the button can run.
    deco_set_ortho = deco_set_sradius = deco_untran = deco_fitto_16 = 0;
    EXPECT_EQ(lines_run([] { load_deco_knot(105); }),
              (std::vector<std::string>{"delete all", "knot cd \\ri[5/5] c"}));
    // With the options on their order matters: the display settings come before the knot is read,
    // while `fitto 16' and `centre mass' follow it because they act on the knot just loaded.
    // Button 2 stands for the whole d range, hence 3/8, while 105 picks a single number, hence
    // 5/5.
    deco_set_ortho = deco_set_sradius = deco_untran = deco_fitto_16 = 1;
    EXPECT_EQ(lines_run([] { load_deco_knot(2); }),
              (std::vector<std::string>{"delete all", "ortho", "sradius=.4", "vscale=.23", "untran",
                                        "knot cd \\ri[3/8] d", "fitto 16", "centre mass"}));
    deco_set_ortho = deco_set_sradius = deco_untran = deco_fitto_16 = 0;
    // the mixed buttons pick either kind
    int c_knots = 0;
    // The choice is random, so it is sampled 200 times. If both kinds are equally likely about 100
    // are c, with a standard deviation near 7, so the limits 50 and 150 lie some seven deviations
    // away and chance practically cannot break the test.
    for (int k = 0; k < 200; k++) {
        const std::vector<std::string> lines = lines_run([] { load_deco_knot(205); });
        ASSERT_EQ(lines.size(), 2u);
        // The prefix of 17 characters ends with the blank before the kind, so the last character
        // of the line is the c or d that is counted.
        ASSERT_EQ(lines[1].substr(0, 17), "knot cd \\ri[5/5] ");
        c_knots += lines[1].back() == 'c';
    }
    EXPECT_GT(c_knots, 50);
    EXPECT_LT(c_knots, 150);
}

TEST_F(ConstructionPanelsTest, ExportButtonsRunTheirCommands) {
    struct Case {
        int id;
        std::vector<std::string> lines;
    } cases[] = {{0, {"psout"}},  {1, {"plpsout"}}, {2, {"imgout"}}, {4, {"objout"}},   {5, {"povray"}},
                 {6, {"jvxout"}}, {7, {"dxf"}},     {8, {"pfdxf"}},  {10, {"stlout"}}, {9, {"draw flat"}},
                 {3, {}},         {12, {}}};
    // The id is static because lines_run takes a plain function pointer, so the lambda cannot
    // capture the loop's case. Ids 3 and 12 expect an empty list: those buttons run no command
    // line.
    static int id = 0;
    for (const Case& c : cases) {
        id = c.id;
        EXPECT_EQ(lines_run([] { export_panel_export(id); }), c.lines) << c.id;
    }
    // objout gives no hint; the others tell where to find more
    const std::string obj = printed([] { export_panel_export(4); });
    EXPECT_EQ(obj.find("*** Executed command"), std::string::npos);
    EXPECT_NE(printed([] { export_panel_export(0); })
                  .find("*** Executed command `psout'. Use this command in the\nNodarium Command Window for more "
                        "options (see manual).\n"),
              std::string::npos);
    EXPECT_NE(printed([] { export_panel_export(9); })
                  .find("\n\nUse the `ncur' and `nseg' sliders to set the surface refinement.\n"),
              std::string::npos);

    // the StL bounds: the check box toggles the drawn box, the sliders switch it on
    special_mode = 0;
    // Starting from 0 and comparing the whole special mode shows that the callbacks change the bit
    // 0x4000000 and no other.
    show_StL_bound = 0;
    export_StL_rb(0, &show_StL_bound);
    EXPECT_EQ(special_mode, 0x4000000);
    export_StL_rb(1, &show_StL_bound);
    EXPECT_EQ(special_mode, 0);
    // The sliders' callback sets both the check box's variable and the drawing bit, so the box on
    // the panel agrees with what is drawn.
    export_StL_show();
    EXPECT_EQ(show_StL_bound, 1);
    EXPECT_EQ(special_mode, 0x4000000);
    special_mode = 0;
    show_StL_bound = 0;
}

// the rectangle an object is drawn in
struct Box {
    double x1, y1, x2, y2;
    std::string name;
};
// The record is untyped and the kind decides the cast. Anything that is neither slider nor button
// is read as a radio button with at least one item, so a panel with a further kind of widget needs
// a branch here first.
Box box_of(const PanelObject* o) {
    if (o->kind == panel_kind_slider) {
        auto* s = static_cast<SliderObject*>(o->record);
        return {s->x, s->y, s->x + s->width, s->y + s->height, std::string("slider") + s->label};
    }
    if (o->kind == panel_kind_button) {
        auto* b = static_cast<ButtonObject*>(o->record);
        return {b->x, b->y, b->x + b->width, b->y + b->height, "button " + b->high_label};
    }
    auto* r = static_cast<RadioButtonObject*>(o->record);
    return {r->x, r->y, r->x + r->width, r->y + r->height, "radio " + r->items[0]};
}

// Walks the list from the object after the given one, or from its head when that is null, as it is
// if the list was empty before the panel was built. This finds a panel's new widgets because they
// are appended at the end. Only objects on the first subpanel count.
std::vector<PanelObject*> objects_on(int panel_mask, PanelObject* after) {
    std::vector<PanelObject*> found;
    for (PanelObject* o = after ? after->next : first_panel_object; o; o = o->next)
        if ((o->panel_mask & panel_mask) && (o->subpanel_mask & 1)) found.push_back(o);
    return found;
}

// Every widget is checked against the panel's area and every pair is compared once, j starting
// after i. The height limit of 288.4 is just above the 288.372 where the nearer row of tabs begins
// in the control panel's test.
void expect_laid_out(const std::vector<PanelObject*>& objects, const char* panel) {
    std::vector<Box> boxes;
    for (const PanelObject* o : objects) boxes.push_back(box_of(o));
    for (size_t i = 0; i < boxes.size(); i++) {
        const Box& a = boxes[i];
        EXPECT_TRUE(a.x1 >= 0 && a.x2 <= 160 && a.y1 >= 0 && a.y2 <= 288.4) << panel << ": " << a.name;
        for (size_t j = i + 1; j < boxes.size(); j++) {
            const Box& b = boxes[j];
            // Separation along one axis is enough, and touching edges count as apart: a widget
            // ending at x 80 and one starting at 80 do not overlap.
            const bool apart = a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1;
            EXPECT_TRUE(apart) << panel << ": " << a.name << " overlaps " << b.name;
        }
    }
}

TEST_F(ConstructionPanelsTest, PanelsHoldTheirWidgetsApart) {
    // The end of the list is noted again before each panel is built, so each count covers just the
    // widgets that panel added.
    PanelObject* before = last_panel_object;
    add_cons_panel_objects();
    const std::vector<PanelObject*> cons = objects_on(1 << 19, before);
    // 31 Cons widgets, then the braid block's 30 (laid out by the braiding panel itself)
    ASSERT_EQ(cons.size(), 31u + 30u);
    expect_laid_out(std::vector<PanelObject*>(cons.begin(), cons.begin() + 31), "Cons");
    ASSERT_NE(torus_num_pobjptr, nullptr);
    EXPECT_EQ(static_cast<SliderObject*>(torus_num_pobjptr->record)->int_value, &gui_cons_torus_nbeads);
    int inactive = 0;
    // The sum runs over all 61 objects, so an inactive widget in the braid block would also change
    // the count.
    for (PanelObject* o : cons) inactive += o->active == 0;
    EXPECT_EQ(inactive, 1) << "the Lissajous auto set box";

    before = last_panel_object;
    add_export_panel_objects();
    const std::vector<PanelObject*> exp = objects_on(1 << 21, before);
    EXPECT_EQ(exp.size(), 33u);
    expect_laid_out(exp, "Export");
    ASSERT_NE(webSitePromo, nullptr);
    EXPECT_EQ(static_cast<ButtonObject*>(webSitePromo->record)->id, 11);

    // the example buttons come from command lines and only for scripts that exist: here only tscheck
    before = last_panel_object;
    add_4d_control_panel_objects();
    const std::vector<PanelObject*> four = objects_on(1 << 1, before);
    EXPECT_EQ(four.size(), 2u + 1u + 1u + 2u + 4u + 1u + 3u + 6u + 12u);
    expect_laid_out(four, "4D");
    bool tscheck = false;
    for (PanelObject* o : four)
        if (o->kind == panel_kind_button && static_cast<ButtonObject*>(o->record)->high_label == "tscheck") {
            tscheck = true;
            EXPECT_EQ(static_cast<ButtonObject*>(o->record)->x, 5);
            EXPECT_EQ(static_cast<ButtonObject*>(o->record)->y, 248);
        }
    EXPECT_TRUE(tscheck);

    before = last_panel_object;
    add_lorenz_panel_objects();
    const std::vector<PanelObject*> lorenz = objects_on(1 << 15, before);
    // This must stop the test on failure because the fourth object is indexed below.
    ASSERT_EQ(lorenz.size(), 5u);
    expect_laid_out(lorenz, "Lorenz");
    EXPECT_EQ(static_cast<SliderObject*>(lorenz[3]->record)->value, &lorenz_sigma);

    // the decorative grid, with the catalogue's first file present along the read path
    char folder[] = "/tmp/cat-panel-XXXXXX";
    // mkdtemp writes the final name over the X's, so the template has to be a writable array and
    // not a string literal.
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(mkdir((std::string(folder) + "/d3").c_str(), 0700), 0);
    FILE* f = fopen((std::string(folder) + "/d3/0.k").c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    // The empty file is enough, since the grid depends on the file being present. The folder has
    // to be on the read path before the panel is built.
    push_path_entry(first_path_entry, folder);
    before = last_panel_object;
    add_cat_panel_objects();
    // The files are needed only while the panel is built. They go before the checks, innermost
    // first, because remove deletes a directory only when it is empty.
    remove((std::string(folder) + "/d3/0.k").c_str());
    remove((std::string(folder) + "/d3").c_str());
    remove(folder);
    const std::vector<PanelObject*> cat = objects_on(1 << 16, before);
    EXPECT_EQ(cat.size(), 1u + 1u + 1u + 21u + 4u);
    expect_laid_out(cat, "Cat");
    std::vector<int> ids;
    std::string labels;
    // Buttons without a callback are skipped, which leaves 21 of the 28 objects.
    for (PanelObject* o : cat)
        if (o->kind == panel_kind_button && static_cast<ButtonObject*>(o->record)->callback) {
            ids.push_back(static_cast<ButtonObject*>(o->record)->id);
            labels += static_cast<ButtonObject*>(o->record)->high_label + " ";
        }
    // The ids are those load_deco_knot takes: 2 for the whole range and 3 to 8 for one number,
    // plus 100 for the c kind and 200 for either. Thus 105 is c5 and 205 is c5/d5.
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 102, 103, 104, 105, 106, 107, 108, 202, 203, 204, 205, 206,
                                     207, 208}));
    EXPECT_EQ(labels, "d3-d8 d3 d4 d5 d6 d7 d8 c3-c8 c3 c4 c5 c6 c7 c8 all c3/d3 c4/d4 c5/d5 c6/d6 c7/d7 c8/d8 ");
}

}  // namespace
