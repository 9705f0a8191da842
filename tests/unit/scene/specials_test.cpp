// The specials' state seen through recording graphics: the frame hooks save the lighting attribute only
// when they draw and restore it only then, also when special_mode changes between them; `nstring` buttons
// get their pixel boxes and the highest slot wins an overlap; the value plot keeps the newest values
// oldest first; the bead labels of a 40-bead component; the acn readout's cache; the annotations.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "model/arrays.h"
#include "scene/plot.h"
#include "scene/specials.h"
#include "support/knot_fixture.h"
#include "support/recording_graphics.h"

namespace {

struct AttributeRecorder : RecordingGraphics {
    int lighting_pushes = 0, pops = 0;
    void push_lighting_attribute() override { lighting_pushes++; }
    void pop_attributes() override { pops++; }
};

struct SpecialModeGuard {
    int saved = special_mode;
    ~SpecialModeGuard() { special_mode = saved; }
};

TEST(SpecialsHooks, PushOnlyWhenDrawingAndPopOnlyWhatWasPushed) {
    SpecialModeGuard guard;
    knot_fixture::make_knot({knot_fixture::circle(8)});
    {
        WithGraphics<AttributeRecorder> with;
        special_mode = 0;
        draw_specials();
        draw_specials_camera();
        EXPECT_EQ(with.g.lighting_pushes, 0);
        EXPECT_EQ(with.g.pops, 0);
    }
    {
        // a word switched on between the hooks finds nothing to restore
        WithGraphics<AttributeRecorder> with;
        special_mode = 0;
        draw_specials();
        special_mode = 0x40000000;
        draw_specials_camera();
        EXPECT_EQ(with.g.lighting_pushes, 0);
        EXPECT_EQ(with.g.pops, 0);
    }
    {
        // a word cleared between the hooks still restores what was saved, once
        WithGraphics<AttributeRecorder> with;
        special_mode = 0x40000000;
        draw_specials();
        special_mode = 0;
        draw_specials_camera();
        EXPECT_EQ(with.g.lighting_pushes, 1);
        EXPECT_EQ(with.g.pops, 1);
        draw_specials_camera();
        EXPECT_EQ(with.g.pops, 1);
    }
}

struct WideFont : RecordingGraphics {
    int bitmap_width(BitmapFont, int) override { return 7; }
};

TEST(ViewWindowTexts, ButtonsGetTheirBoxesAndTheHigherSlotWins) {
    WithGraphics<WideFont> with;
    window_info[0].view_width = window_info[0].view_height = 400;
    init_view_window_texts();
    EXPECT_EQ(view_window_text_which_button(20, 380), -1);
    new_place_string(5, "cmd", "10", "10", "Run", 5);
    const ViewWindowText& t = vwt[5];
    EXPECT_STREQ(t.text, "Run");
    EXPECT_STREQ(t.command, "cmd");
    EXPECT_EQ(t.button, 1);
    EXPECT_EQ(t.group, 1);
    // the text is 21 pixels wide: 10 to the left and right, 10 below and 20 above the base point
    const int want[4][2] = {{0, 0}, {41, 0}, {41, 30}, {0, 30}};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(t.box_pixels[k][0], want[k][0]) << k;
        EXPECT_EQ(t.box_pixels[k][1], want[k][1]) << k;
    }
    // y counts from the top of the window
    EXPECT_EQ(view_window_text_which_button(20, 400 - 15), 5);
    EXPECT_EQ(view_window_text_which_button(41, 400 - 15), -1);  // the box holds strictly
    EXPECT_EQ(view_window_text_which_button(60, 400 - 15), -1);
    new_place_string(7, "other", "30", "10", "Go", 5);
    EXPECT_EQ(view_window_text_which_button(35, 400 - 15), 7);
    EXPECT_EQ(view_window_text_which_button(5, 400 - 15), 5);
    // a command that does not fit its field is refused, not cut
    new_place_string(9, "abcdefghijabcdefghijabcdefghijabcdefghij", "10", "10", "Long", 5);
    EXPECT_EQ(vwt[9].active, 0);
    init_view_window_texts();
    EXPECT_EQ(view_window_text_which_button(20, 385), -1);
}

TEST(ViewWindowTexts, CoordinatesFromTheEdgesAndTheCentre) {
    struct Case {
        const char* spec;
        int want, align;
    };
    const Case cases[] = {{"20", 20, 0},    {"+20", 20, 0}, {"-20", 380, 0}, {"m-20", 180, 0}, {"m20", 220, 0},
                          {"r-10", 390, 2}, {"-10r", 390, 0}, {"mc", 200, 1}, {"x", 0, 0}};
    for (const Case& c : cases) {
        int align = 0;
        EXPECT_EQ(nstring_coordinate(c.spec, 400, &align), c.want) << c.spec;
        EXPECT_EQ(align, c.align) << c.spec;
    }
}

TEST(ValuePlot, TheRingKeepsTheNewestValuesOldestFirst) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(plot_numvalues(40, 800), 40);
    EXPECT_EQ(plot_numvalues(39, 800), 770);
    EXPECT_EQ(plot_numvalues(20000, 100), 70);
    // a window narrower than the smallest ring still gets one
    EXPECT_EQ(plot_numvalues(0, 30), 40);
    EXPECT_EQ(plot_numvalues(40, 800), 40);
    testing::internal::GetCapturedStdout();
    for (int v = 1; v <= 45; v++) plot_value(v);
    for (int i = 0; i < 40; i++) EXPECT_EQ(plot_value_at(i), 6 + i) << i;
    plot_numvalues(40, 800);
    plot_value(-3);
    EXPECT_EQ(plot_value_at(0), 3);  // magnitudes
    EXPECT_EQ(plot_value_at(1), 0);  // not yet written
}

// the texts drawn in the bitmap fonts, each with the raster position it starts at
struct TextRecorder : RecordingGraphics {
    struct Text {
        double at[3];
        std::string s;
    };
    std::vector<Text> texts;
    bool open = false;
    void raster_position(double x, double y, double z) override {
        texts.push_back({{x, y, z}, ""});
        open = true;
    }
    void bitmap_character(BitmapFont, int c) override {
        if (open) texts.back().s += static_cast<char>(c);
    }
};

TEST(Labels, EveryBeadNumberedAndTheComponentNamedEveryFifteenBeads) {
    WithGraphics<TextRecorder> with;
    knot_fixture::make_knot({knot_fixture::circle(40, 10)});
    const int mode = par_label_mode;
    par_label_mode = 0;
    draw_bead_labels();
    std::vector<int> numbered(40, 0);
    std::vector<std::string> names;
    for (const auto& t : with.g.texts) {
        if (t.s == " Comp #0") names.push_back(t.s);
        else if (!t.s.empty() && t.s.find_first_not_of("0123456789") == std::string::npos) numbered[std::stoi(t.s)]++;
    }
    for (int b = 0; b < 40; b++) EXPECT_EQ(numbered[b], 1) << b;
    EXPECT_EQ(names.size(), 3u);  // at k = 0, 15 and 30
    snprintf(links[0].name, sizeof links[0].name, "trefoil");
    with.g.texts.clear();
    par_label_mode = 2;
    mass[7] = 1.5;
    draw_bead_labels();
    int named = 0, with_mass = 0;
    for (const auto& t : with.g.texts) {
        named += t.s == "trefoil (0)";
        with_mass += t.s == "7:150";
    }
    EXPECT_EQ(named, 3);
    EXPECT_EQ(with_mass, 1);
    links[0].name[0] = 0;
    links[0].flags |= 2;  // hidden components get no labels
    with.g.texts.clear();
    draw_bead_labels();
    EXPECT_TRUE(with.g.texts.empty());
    links[0].flags &= ~2u;
    par_label_mode = mode;
}

TEST(Labels, LeaderLinesKeepClearOfTheTube) {
    const double X[3] = {1, 0, 0}, Y[3] = {0, 1, 0};
    double end[3], at[3];
    // an edge across the screen moves the label along y, away from the centre
    const double b1[3] = {0, 2, 0}, across[3] = {1, 0, 0};
    bead_label_place(b1, across, X, Y, 0.5, end, at);
    EXPECT_DOUBLE_EQ(end[1], 2 + 1.522);
    EXPECT_DOUBLE_EQ(at[1], end[1]);
    // an edge up the screen on the left: along -x, the text 0.6 further so that it ends near the tube
    const double b2[3] = {-2, 0, 0}, up[3] = {0, 1, 0};
    bead_label_place(b2, up, X, Y, 0.5, end, at);
    EXPECT_DOUBLE_EQ(end[0], -2 - 1.522);
    EXPECT_DOUBLE_EQ(at[0], end[0] - 0.6);
}

TEST(Readouts, TheAcnIsComputedAgainOnlyWhenTheBeadsChange) {
    knot_fixture::make_knot({knot_fixture::circle(12)});
    double acn = 0, writhe = 0, acn2 = 0, writhe2 = 0;
    cached_acn_space_writhe(acn, writhe);
    const long n = acn_cache_computations;
    cached_acn_space_writhe(acn2, writhe2);
    EXPECT_EQ(acn_cache_computations, n);
    EXPECT_EQ(acn, acn2);
    location[3][2] += 1.0;
    cached_acn_space_writhe(acn2, writhe2);
    EXPECT_EQ(acn_cache_computations, n + 1);
    EXPECT_NE(acn, acn2);
}

TEST(Readouts, OneLineJoinedByCommasWithTheAnnotationsAfterIt) {
    SpecialModeGuard guard;
    WithGraphics<TextRecorder> with;
    knot_fixture::make_knot({knot_fixture::circle(12)});
    special_mode = 0x40 | 0x80000 | 0x8000000;
    set_annotation(0, nullptr);
    set_annotation(2, " right");
    auto line = [&] {
        with.g.texts.clear();
        begin_readouts();
        draw_readouts();
        draw_annotations();
        EXPECT_EQ(with.g.texts.size(), 1u);  // one raster position: the rest continues the line
        return with.g.texts.empty() ? std::string() : with.g.texts[0].s;
    };
    EXPECT_EQ(line().substr(0, 4), "E = ");
    for (int k = 0; k < 60; k++) line();
    const std::string later = line();
    EXPECT_NE(later.find(", fps = "), std::string::npos) << later;
    EXPECT_EQ(later.substr(later.size() - 6), " right");
    // the frame rate alone first, as the first readout of its line
    special_mode = 0x80000;
    EXPECT_EQ(line().substr(0, 6), "fps = ");
    // an annotation alone starts the line itself
    special_mode = 0x8000000;
    EXPECT_EQ(line(), " right");
    set_annotation(0, nullptr);
}

TEST(Readouts, AnnotationsAreSetClearedAndFreed) {
    set_annotation(1, "left");
    set_annotation(2, "right");
    EXPECT_STREQ(annotation_ll, "left");
    EXPECT_STREQ(annotation_lr, "right");
    set_annotation(2, nullptr);
    EXPECT_EQ(annotation_lr, nullptr);
    EXPECT_STREQ(annotation_ll, "left");
    set_annotation(0, nullptr);
    EXPECT_EQ(annotation_ll, nullptr);
}

}  // namespace
