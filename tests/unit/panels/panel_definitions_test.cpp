// The panels' own callbacks and layout: drawing-style check boxes, the ncur/nseg clamps, the Surf panel's
// feature sets that follow the components by name, the step-size warning, the undamped note, the
// projection choice, the calculator's keys, and no two widgets of one page on top of each other.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "construct/conway.h"
#include "dynamics/forces.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/version.h"
#include "graphics/window_records.h"
#include "invariants/crossings.h"
#include "model/arrays.h"
#include "panels/control_panel.h"
#include "panels/panel_definitions.h"
#include "panels/vexilon_panels.h"
#include "panels/map_panel.h"
#include "panels/dna_panel.h"
#include "panels/toolkit.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

using namespace knot_fixture;

namespace {

TEST(DrawingStyleBoxes, TheNewestTubeStyleAndTheNewestOfBeadsAndPointsWin) {
    struct Case {
        int before, clicked, after;
    };
    const Case cases[] = {
        {0x1, 0x2, 0x2},                // cylinders on: smooth off
        {0x2 | 0x10, 0x20, 0x2 | 0x20}, // points on: beads off
        {0x20 | 0x1, 0x10, 0x10 | 0x1}, // beads on: points off
        {0x1 | 0x10, 0x8, 0x8 | 0x10},  // lines on: every tube style off
        {0x8, 0x4, 0x4},                // Vcylinders on: lines off
        {0x4, 0x1, 0x1},                // smooth on: Vcylinders off
        {0x2 | 0x10, 0x40, 0x2 | 0x10 | 0x40},
        {0x2 | 0x10 | 0x40, 0x80, 0x2 | 0x10 | 0x40 | 0x80},  // forces and clusters go with anything
        {0x2 | 0x10, 0x10, 0x2},        // switching off removes only that bit
    };
    for (const Case& c : cases) {
        int mode = c.before ^ c.clicked;  // the toolkit toggles before it calls
        set_knot_drawing_mode_from_panel(c.before, &mode);
        EXPECT_EQ(mode, c.after) << "from " << c.before << " clicking " << c.clicked;
    }
}

TEST(SizeClamps, TheGlobalOnesAndTheFirstSevenComponentRecords) {
    const int saved_ncur = par_ncur, saved_nseg = par_nseg;
    make_knot({{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true}});
    struct Case {
        int ncur, nseg, ncur_after, nseg_after;
    };
    const Case cases[] = {{0, 1, 1, 2}, {-3, max_par_nseg + 5, 1, max_par_nseg}, {4, 7, 4, 7}};
    for (const Case& c : cases) {
        par_ncur = c.ncur, par_nseg = c.nseg;
        make_settings_sane();
        EXPECT_EQ(par_ncur, c.ncur_after);
        EXPECT_EQ(par_nseg, c.nseg_after);
    }
    par_ncur = saved_ncur, par_nseg = saved_nseg;

    for (int r = 0; r < 9; r++) links[r].ncur = 0, links[r].nseg = max_par_nseg + 3;
    links[2].nseg = 1;
    make_settings_sane2();
    for (int r = 0; r < 7; r++) {
        EXPECT_EQ(links[r].ncur, 1) << r;
        EXPECT_EQ(links[r].nseg, r == 2 ? 2 : max_par_nseg) << r;
    }
    for (int r = 7; r < 9; r++) {
        EXPECT_EQ(links[r].ncur, 0) << "record " << r << " is not clamped";
        EXPECT_EQ(links[r].nseg, max_par_nseg + 3) << r;
    }
}

// the label texts of the fourteen feature sets, in set order
std::vector<std::string> feature_labels() {
    std::vector<std::string> out;
    for (int j = 0; j < feature_set_count; j++)
        out.push_back(static_cast<ButtonObject*>(bbFeature[j]->label->record)->high_label);
    return out;
}

TEST(FeatureSets, FollowTheComponentsByNameAndBindTheirRecords) {
    updateBBFeatureSets();  // before the panel exists it binds nothing
    const Beads square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    make_knot({{square}, {square}, {square}});
    snprintf(links[0].name, sizeof links[0].name, "b");
    links[1].name[0] = 0;
    snprintf(links[2].name, sizeof links[2].name, "a");
    add_surf_panel_objects();
    ASSERT_NE(bbFeature, nullptr);
    updateBBFeatureSets();  // the panel may have been built for an earlier knot
    std::vector<std::string> labels = feature_labels();
    EXPECT_EQ(labels[0], "a   (2)");
    EXPECT_EQ(labels[1], "b   (0)");
    EXPECT_EQ(labels[2], "component #1");
    for (int j = 3; j < feature_set_count; j++) EXPECT_EQ(labels[j], "component #" + std::to_string(j));

    snprintf(links[1].name, sizeof links[1].name, "c");
    updateBBFeatureSets();
    labels = feature_labels();
    EXPECT_EQ(labels[2], "c   (1)");
    // set 0 edits component 2's record, set 1 component 0's
    auto* radius = static_cast<SliderObject*>(bbFeature[0]->cyl_rad->record);
    auto* nseg = static_cast<SliderObject*>(bbFeature[1]->nseg->record);
    EXPECT_EQ(radius->value, &links[2].cyl_rad);
    EXPECT_EQ(nseg->int_value, &links[0].nseg);
    EXPECT_EQ(static_cast<SliderObject*>(bbFeature[2]->twist->record)->value, &links[1].twist);
    EXPECT_EQ(static_cast<SliderObject*>(bbFeature[2]->ncur->record)->int_value, &links[1].ncur);

    // the records move to a larger block: the sliders follow them instead of reading the freed one
    testing::internal::CaptureStdout();
    allocate_components(max_number_components + 50, 1);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(static_cast<SliderObject*>(bbFeature[0]->cyl_rad->record)->value, &links[pcSet[0]->index].cyl_rad);
    EXPECT_EQ(static_cast<SliderObject*>(bbFeature[5]->nseg->record)->int_value, &links[pcSet[5]->index].nseg);

    // sixteen components: only the first fourteen records take part
    std::vector<Part> many(16, Part{square});
    make_knot(many);
    for (int r = 0; r < 16; r++) links[r].name[0] = 0;
    snprintf(links[15].name, sizeof links[15].name, "aaa");
    snprintf(links[13].name, sizeof links[13].name, "m");
    updateBBFeatureSets();
    labels = feature_labels();
    EXPECT_EQ(labels[0], "m   (13)");
    EXPECT_EQ(labels[1], "component #0");
    EXPECT_EQ(labels[13], "component #12");
    for (int r = 0; r < 16; r++) links[r].name[0] = 0;
}

TEST(StepSizeCheck, WarnsOnceAndNotesOnceTheRelationIsSatisfiedAgain) {
    const int saved_constraint = collision_constraint;
    const double saved_dr = par_max_mag_dr, saved_close = par_close;
    par_close = 1.0;
    collision_constraint = 4;  // " No Collide"
    par_max_mag_dr = 0.5;
    printed([] { warn_about_close_too_small(); });  // a known start: satisfied
    struct Step {
        double max_dr;
        bool complaint;
        bool note;
    };
    // 0.995 is the limit: 0.996 is too large
    const Step steps[] = {{0.996, true, false}, {1.5, false, false}, {0.9, false, true},
                          {0.8, false, false}, {1.2, true, false}};
    for (const Step& s : steps) {
        par_max_mag_dr = s.max_dr;
        ComplaintCollector complaints;
        const std::string out = printed([] { warn_about_close_too_small(); });
        ASSERT_EQ(complaints.seen().size(), s.complaint ? 1u : 0u) << s.max_dr;
        if (s.complaint) {
            EXPECT_EQ(complaints.seen()[0], "!Nodarium cannot maintain knot type during relaxation if max-dr >= close");
        }
        EXPECT_EQ(out.find("\n *** relationship between max-dr and close is now satisfactory\n") != std::string::npos,
                  s.note)
            << s.max_dr << ": " << out;
    }
    // with " Collide" chosen nothing is checked
    collision_constraint = 1;
    par_max_mag_dr = 0.5;
    ComplaintCollector complaints;
    EXPECT_EQ(printed([] { warn_about_close_too_small(); }), "");
    EXPECT_TRUE(complaints.seen().empty());
    collision_constraint = saved_constraint, par_max_mag_dr = saved_dr, par_close = saved_close;
}

TEST(UndampedNote, OnlyForUndampedWithoutTheVelocityForce) {
    const int saved = par_velocity_dependant_force;
    const std::string saved_prompt = program_prompt;
    program_prompt = "Nodarium> ";
    struct Case {
        int state, velfo;
        bool note;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, false}, {2, 0, false}, {4, 0, false}};
    for (const Case& c : cases) {
        par_velocity_dependant_force = c.velfo;
        int state = c.state;
        const std::string out = printed([&] { handleUDO(2, &state); });
        if (c.note) {
            EXPECT_EQ(out, "\n\n*** NOTE ***\nUndamped dynamics is intended for use when the velocity\ndependent force is "
                           "turned on. Go to the Dyna panel and check\nthe `velfo' box or type the following into the "
                           "Command Window:\n  velforce = on\nNodarium> ");
        } else {
            EXPECT_EQ(out, "") << c.state << " " << c.velfo;
        }
    }
    par_velocity_dependant_force = saved;
    program_prompt = saved_prompt;
}

TEST(ProjectionChoice, SaysWhichProjectionAndSetsTheIndex) {
    const int saved = xing_projection, saved2 = xing_projection2;
    struct Case {
        int state, index;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "an orthogonal projection in the x direction (to the yz plane)"},
        {2, 1, "an orthogonal projection in the y direction (to the zx plane)"},
        {4, 2, "an orthogonal projection in the z direction (to the xy plane)"},
        {8, 3, "a perspective projection in the view direction (to the camera view plane)"},
    };
    for (const Case& c : cases) {
        xing_projection = c.state;
        const std::string out = printed([] { xing_comp_button_callback(4, &xing_projection); });
        EXPECT_EQ(out, std::string("\n\n *** crossing (xing) projection set to ") + c.text +
                           ".\n     This is used for gauss, dowker, writhe, lnknum, and all polynomial calculations.\n");
        EXPECT_EQ(xing_projection2, c.index);
    }
    xing_projection = saved, xing_projection2 = saved2;
}

TEST(PreferencesButton, HandsTheStartUpScriptToTheOpenerAsOneArgument) {
    namespace fs = std::filesystem;
    char pattern[] = "/tmp/prefs-button-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern, log = root / "opener.log", fake = root / "fake-opener";
    std::ofstream(fake) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << log.string() << "'\n";
    fs::permissions(fake, fs::perms::owner_all);
    setenv("NODARIUM_OPENER", fake.c_str(), 1);
    char* saved = preferences_folder;
    std::string folder = "/home/a \"b\"/.Nodarium";  // a quote and a blank broke a built line
    preferences_folder = folder.data();
    printed([] { comp_panel_compute(9); });
    std::ifstream in(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"1", folder + "/nodariumrc.nds"}));
    // without a preferences folder nothing is opened
    fs::remove(log);
    preferences_folder = nullptr;
    EXPECT_EQ(printed([] { comp_panel_compute(9); }), "");
    EXPECT_FALSE(fs::exists(log));
    preferences_folder = saved;
    unsetenv("NODARIUM_OPENER");
    fs::remove_all(root);
}

TEST(SketchButtons, TurnByQuarterTurnsAndReflect) {
    struct Case {
        int id;
        double after[3];  // where the bead at (1, 2, 3) goes
    };
    // ids beyond 9 only refresh the view
    const Case cases[] = {{0, {1, -3, 2}}, {3, {1, 3, -2}}, {1, {3, 2, -1}}, {5, {2, -1, 3}},
                          {6, {-1, 2, 3}}, {8, {1, 2, -3}}, {12, {1, 2, 3}}};
    for (const Case& c : cases) {
        make_knot({{{{1, 2, 3}, {-1, -2, -3}, {0, 0, 1}}, true}});
        ComplaintCollector complaints;
        printed([&] { sketch_button_action(c.id); });
        for (int k = 0; k < 3; k++) EXPECT_NEAR(location[0][k], c.after[k], 1e-9) << "id " << c.id << " axis " << k;
    }
}

// the buttons of a panel, in creation order
std::vector<ButtonObject*> buttons_on(int panel) {
    std::vector<ButtonObject*> out;
    for (PanelObject* o = first_panel_object; o; o = o->next)
        if (o->kind == panel_kind_button && (o->panel_mask & panel) && !static_cast<ButtonObject*>(o->record)->is_tab)
            out.push_back(static_cast<ButtonObject*>(o->record));
    return out;
}

TEST(TangleCalculatorKeys, EachKeySendsItsCharacterAndThePolyhedraFollowTheTable) {
    add_tcalc_panel_objects();
    // a key is labelled " c " or, for a polyhedron, with its letter alone, and its id is the character
    std::string keys;
    for (ButtonObject* b : buttons_on(0x4000)) {
        const char c = char(b->id);
        if (b->callback && (b->high_label == std::string(" ") + c + " " || b->high_label == std::string(1, c)))
            keys += c;
    }
    EXPECT_EQ(keys, "1234567890i?$|r+-xyzZ@#*&o`!~<>eNDcSNabfghjkm");
    // the three solver buttons sit on panel 9 alone
    std::vector<std::string> solver;
    for (PanelObject* o = first_panel_object; o; o = o->next) {
        if (o->kind != panel_kind_button) continue;
        const std::string& label = static_cast<ButtonObject*>(o->record)->high_label;
        if (label.compare(0, 4, "--> ") == 0 && label.find("Vexilon") != std::string::npos) {
            solver.push_back(label);
            EXPECT_EQ(o->panel_mask, 0x200) << label;
        }
    }
    EXPECT_EQ(solver, (std::vector<std::string>{"--> Vexilon-X", "--> Vexilon-R", "--> Vexilon-Dyna"}));
}

TEST(VexilonPages, TheButtonsShowTheirSubpanels) {
    struct Case {
        int n, panel, subpanel;
    };
    const Case cases[] = {{3, 0x200, 8}, {2, 0x200, 4}, {1, 0x200, 2}, {0, 0x4000, 1}};
    for (const Case& c : cases) {
        set_Vexilon_subpanel(c.n);
        EXPECT_EQ(current_control_panel, c.panel) << c.n;
        EXPECT_EQ(current_control_subpanel, c.subpanel) << c.n;
    }
    set_control_panel_subpanel(0, 0);
}

// a widget's box: a label's is its nominal rectangle (its hit box is empty)
struct Box {
    double x1, y1, x2, y2;
    std::string what;
};
Box box_of(const PanelObject* o) {
    if (o->kind == panel_kind_button) {
        auto* b = static_cast<ButtonObject*>(o->record);
        return {b->x, b->y, b->x + b->width, b->y + b->height, "button " + b->high_label};
    }
    if (o->kind == panel_kind_slider)
        return {o->x1, o->y1, o->x2, o->y2, std::string("slider") + static_cast<SliderObject*>(o->record)->label};
    return {o->x1, o->y1, o->x2, o->y2, "radio" + static_cast<RadioButtonObject*>(o->record)->items[0]};
}

TEST(PanelLayout, NoTwoWidgetsOfOnePageOverlap) {
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    add_control_panel_objects();
    add_dynamics_panel_objects();
    add_sketch_panel_objects();
    add_surf_panel_objects();
    add_tcalc_panel_objects();
    add_comp_panel_objects();
    struct Page {
        int panel, subpanel;
    };
    const Page pages[] = {{0x1, 1}, {0x10000, 1}, {0x1000, 1}, {0x4, 1}, {0x8, 1}, {0x8, 2}, {0x8, 4},
                          {0x4000, 1}, {0x200, 2}, {0x200, 8}, {0x400000, 1}, {0x800, 2}};
    for (const Page& page : pages) {
        std::vector<Box> boxes;
        for (PanelObject* o = first_panel_object; o; o = o->next)
            if ((o->panel_mask & page.panel) && (o->subpanel_mask & page.subpanel)) boxes.push_back(box_of(o));
        EXPECT_GT(boxes.size(), 3u) << page.panel;
        for (size_t i = 0; i < boxes.size(); i++) {
            const Box& a = boxes[i];
            EXPECT_GE(a.x1, 0) << a.what;
            EXPECT_LE(a.x2, 160.01) << a.what;
            EXPECT_GE(a.y1, 0) << a.what;
            for (size_t j = i + 1; j < boxes.size(); j++) {
                const Box& b = boxes[j];
                const bool apart = a.x2 <= b.x1 + 1e-9 || b.x2 <= a.x1 + 1e-9 || a.y2 <= b.y1 + 1e-9 || b.y2 <= a.y1 + 1e-9;
                EXPECT_TRUE(apart) << "panel " << page.panel << "/" << page.subpanel << ": " << a.what << " overlaps "
                                   << b.what;
            }
        }
    }
}

}  // namespace

namespace {
// pages are shared: the top row (undo or back and forward, reset, help, exit) stands on every panel and Cat
// shows Main's catalogue and run rows, so no widget of one page may lie under another, whichever builders made
// them (a label draws only its text from its left edge, so it counts by neither its nominal box nor its text)
TEST(PanelLayout, NoWidgetOfAnyPageLiesUnderAnother) {
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    add_control_panel_objects();
    add_dynamics_panel_objects();
    add_sketch_panel_objects();
    add_surf_panel_objects();
    add_tcalc_panel_objects();
    add_comp_panel_objects();
    add_cons_panel_objects();
    // the decorative catalogue's widgets appear with its first file along the read path
    char folder[] = "/tmp/cat-page-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string d3 = std::string(folder) + "/d3";
    ASSERT_EQ(mkdir(d3.c_str(), 0700), 0);
    std::ofstream(d3 + "/0.k").put('\n');
    push_path_entry(first_path_entry, folder);
    add_cat_panel_objects();
    std::filesystem::remove_all(folder);
    add_export_panel_objects();
    add_4d_control_panel_objects();
    add_lorenz_panel_objects();
    add_map_panel_objects();
    add_dna_loop_search_panel_objects();
    add_dna_loop_display_panel_objects();
    add_Vexilon_R_panel_objects();
    add_Vexilon_X_panel_objects();
    add_Vexilon_Dyna_panel_objects();
    for (int bit = 0; bit < 24; bit++)
        for (int sub = 0; sub < 16; sub++) {
            std::vector<Box> boxes;
            for (PanelObject* o = first_panel_object; o; o = o->next)
                if ((o->panel_mask & (1 << bit)) && (o->subpanel_mask & (1 << sub)) &&
                    !(o->kind == panel_kind_button && static_cast<ButtonObject*>(o->record)->is_label))
                    boxes.push_back(box_of(o));
            for (size_t i = 0; i < boxes.size(); i++)
                for (size_t j = i + 1; j < boxes.size(); j++) {
                    const Box& a = boxes[i];
                    const Box& b = boxes[j];
                    const bool apart = a.x2 <= b.x1 + 1e-9 || b.x2 <= a.x1 + 1e-9 || a.y2 <= b.y1 + 1e-9 ||
                                       b.y2 <= a.y1 + 1e-9;
                    EXPECT_TRUE(apart) << "panel " << bit << "/" << sub << ": " << a.what << " overlaps " << b.what;
                }
        }
}
}  // namespace
