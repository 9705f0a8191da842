// Txt objects on a controllable clock with fixed glyph widths ("M" 11 pixels, every other character 6):
// creation and placement, attachment checks, deletion and groups, the settings stack, the drawing pass
// (wake-up, auto-hide, expiry, colour changes, selected boxes), buttons under the pointer, the in-view
// panel's scaling, the crossing labels and the txt command's forms and refusals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/timer.h"
#include "panels/txt.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

using namespace knot_fixture;

namespace {

// Tests move this by hand, so waking, hiding and expiry can be checked right at their limits
// without waiting.
double now = 0;
double test_clock() { return now; }

// Counts how often the command txttestcount has run. Buttons use that command as their action, so
// a click proves itself by raising the number.
int runs = 0;
void count_runs(char[][command_word_size], int*, double*, unsigned char*, int) { ++runs; }

// glyph widths of a fixed font, and a record of what a drawing pass sends
struct TxtGraphics : RecordingGraphics {
    std::vector<std::array<float, 4>> colours;
    std::vector<std::string> texts;
    std::vector<std::array<double, 3>> rasters;
    std::vector<std::array<double, 3>> vertices;
    int quads = 0;
    int bitmap_width(BitmapFont, int c) override { return c == 'M' ? 11 : 6; }
    void colour(float r, float g, float b, float a) override { colours.push_back({r, g, b, a}); }
    // Each raster position starts a new text, and the characters that follow are appended to it. A
    // character sent before any position would have no string to go to.
    void raster_position(double x, double y, double z) override {
        rasters.push_back({x, y, z});
        texts.emplace_back();
    }
    void bitmap_character(BitmapFont, int c) override { texts.back() += static_cast<char>(c); }
    // Kind 0 is what the box tests count as a quad.
    void begin_primitive(int kind) override { quads += kind == 0; }
    void vertex(const double v[3]) override { vertices.push_back({v[0], v[1], v[2]}); }
    void clear_record() {
        colours.clear();
        texts.clear();
        rasters.clear();
        vertices.clear();
        quads = 0;
    }
};

class Txt : public testing::Test {
protected:
    TxtGraphics g;
    // These initialisers run when the fixture is constructed, before SetUp overwrites the globals,
    // so they hold the values TearDown must put back.
    int saved_graphics = doing_graphics;
    WindowInfo saved_view = window_info[0], saved_panel = window_info[1];

    void SetUp() override {
        commandDispatch::addDispatches();
        commandDispatch::addCallback("txttestcount", count_runs);
        // Installed before any label is made, because the width of a new text comes from
        // bitmap_width.
        install_graphics(&g);
        doing_graphics = 1;
        window_info[0].open = 1;
        window_info[0].view_width = 800;
        window_info[0].view_height = 600;
        now = 100;
        txt_clock = test_clock;
        txt_init();
        // txt_init switches the objects to hidden, so this must come after it or the drawing tests
        // would see nothing.
        txt_hidden = 0;
        txt_last_activity = now;
        runs = 0;
    }
    void TearDown() override {
        // Clears the objects first, then gives back the real clock and the saved globals. The
        // recorder must be uninstalled here because it is a member and dies with the fixture.
        txt_init();
        enable_view_subwindows = 0;
        txt_clock = elapsed_T;
        install_graphics(nullptr);
        doing_graphics = saved_graphics;
        window_info[0] = saved_view;
        window_info[1] = saved_panel;
    }
    _txtString* window_label(const char* text, double x, double y, const char* xa = nullptr,
                             const char* ya = nullptr, const char* action = "") {
        // Uses depth 0.05 and the current global settings, so a test that wants another alignment,
        // group or expiry sets the global before calling this.
        return txt_add_new(TXT_WINDOW, 0, 0, text, action, x, y, 0.05, xa, ya);
    }
    int count() {
        int n = 0;
        // Counts by walking the links, so disabled, sleeping and undrawable objects are included.
        for (_txtString* o = txt_first; o; o = o->next) n++;
        return n;
    }
    // the texts one pass draws
    std::vector<std::string> drawn() {
        // Clearing first limits the record to one pass. The colours, positions and vertices of
        // that pass stay in g for further checks.
        g.clear_record();
        txt_render();
        return g.texts;
    }
};

TEST_F(Txt, CreationTakesTheSettingsAndMeasuresTheText) {
    _txtString* o = window_label("hello", 10, -20);
    EXPECT_EQ(o->id, 1);
    EXPECT_EQ(o->group, "0");
    // Five characters of 6 pixels. The paddings follow the width of M, 11: half of it at the sides
    // and below, and 1.25 times it above.
    EXPECT_EQ(o->width, 30);
    EXPECT_DOUBLE_EQ(o->pad_left, 5.5);
    EXPECT_DOUBLE_EQ(o->pad_right, 5.5);
    EXPECT_DOUBLE_EQ(o->pad_top, 13.75);
    EXPECT_DOUBLE_EQ(o->pad_bottom, 5.5);
    EXPECT_DOUBLE_EQ(o->yfrac, 1);  // measured from the top edge
    EXPECT_EQ(o->action, nullptr);

    // after a new init the ids start again, and nothing is shown until switched on
    txt_init();
    EXPECT_EQ(txt_hidden, 1);
    EXPECT_EQ(window_label("x", 0, 0)->id, 1);

    // a one-character action is no action and makes no button
    _txtString* b = window_label("b", 0, 0, nullptr, nullptr, "q");
    EXPECT_EQ(b->action, nullptr);
    EXPECT_FALSE(txt_have_buttons);
    EXPECT_STREQ(window_label("go", 0, 0, nullptr, nullptr, "go on")->action, "go on");
    EXPECT_TRUE(txt_have_buttons);

    // TIMER (exactly) makes a timer; the blank character is replaced
    EXPECT_TRUE(window_label("TIMER", 0, 0)->flags & TXT_TIMER);
    EXPECT_FALSE(window_label("Timer", 0, 0)->flags & TXT_TIMER);
    // The replacement character is a global that applies when the text is stored. Setting it back
    // to 0 turns the replacement off for the labels that follow.
    txtSpace = '_';
    EXPECT_STREQ(window_label("two_words", 0, 0)->s, "two words");
    txtSpace = 0;

    // a fixed width centres the text inside it
    txt_fixed_width = 50;
    _txtString* f = window_label("abc", 0, 0);
    EXPECT_EQ(f->width, 50);
    // The text is 18 wide, so (50 - 18) / 2 = 16 is left on each side.
    EXPECT_DOUBLE_EQ(f->centre_shift, 16);
}

struct PlacementCase {
    const char* what;
    // Each of these is an "ab" label, 12 pixels wide. The last one is the previous object that r,
    // l and a refer to.
    std::vector<double> earlier_y;  // objects made before, at x 100
    int align;
    const char* xalign;
    const char* yalign;
    double x, y;
    int flags;
    // The fractions tell which edge a coordinate is measured from: 0 for left or bottom, 0.5 for
    // the centre and 1 for right or top. The offset shifts the text sideways for its alignment.
    double want_x, want_y, want_xfrac, want_yfrac, want_offset;
};
// "abc" is 18 wide, the two side paddings make 11, the gap is 5 and a line is 25. So a2.5 below y
// 50 gives 50 - 62.5 = -12.5, and the negative result turns the anchor to the top edge.
const PlacementCase placement_cases[] = {
    {"r places right of the previous", {50}, 0, "r", nullptr, 0, 7, TXT_WINDOW, 100 + 12 + 11 + 5, 7, 0, 0, 0},
    {"an upper-case R counts as r", {50}, 0, "R", nullptr, 0, 7, TXT_WINDOW, 128, 7, 0, 0, 0},
    {"l places left by the new width", {50}, 0, "l", nullptr, 0, 7, TXT_WINDOW, 100 - 18 - 11 - 5, 7, 0, 0, 0},
    {"right aligned r uses the new width", {50}, 1, "r", nullptr, 0, 7, TXT_WINDOW, 100 + 18 + 11 + 5, 7, 0, 0, -18},
    {"a goes one line below", {50}, 0, nullptr, "a", 3, 0, TXT_WINDOW, 3, 25, 0, 0, 0},
    {"a2.5 goes 2.5 lines below", {100}, 0, nullptr, "a2.5", 3, 0, TXT_WINDOW, 3, 37.5, 0, 0, 0},
    {"below the bottom counts from the top", {50}, 0, nullptr, "a2.5", 3, 0, TXT_WINDOW, 3, -12.5, 0, 1, 0},
    {"a copies the previous yfrac", {-50}, 0, nullptr, "a", 3, 0, TXT_WINDOW, 3, -75, 0, 1, 0},
    {"an upper-case A is a plain word", {50}, 0, nullptr, "A", 3, 9, TXT_WINDOW, 3, 9, 0, 0, 0},
    {"k clears the space above", {20, 100}, 0, nullptr, "k", 3, 0, TXT_WINDOW, 3, 125, 0, 0, 0},
    {"k near the bottom when all are high", {60, 120}, 0, nullptr, "k", 3, 0, TXT_WINDOW, 3, 30, 0, 0, 0},
    {"k with no objects", {}, 0, nullptr, "k", 3, 0, TXT_WINDOW, 3, 30, 0, 0, 0},
    {"c centres with its number", {}, 0, "c-40", "c30", 0, 0, TXT_WINDOW, -40, 30, 0.5, 0.5, 0},
    {"negative x from the right edge", {}, 0, nullptr, nullptr, -20, 5, TXT_WINDOW, -20, 5, 1, 0, 0},
    {"not for other flag words", {}, 0, nullptr, nullptr, -20, -5, TXT_WINDOW | TXT_FILL, -20, -5, 0, 0, 0},
    {"centre alignment halves the width", {}, 2, nullptr, nullptr, 10, 10, TXT_WINDOW, 10, 10, 0, 0, -9},
};

TEST_F(Txt, PlacementWords) {
    for (const PlacementCase& c : placement_cases) {
        SCOPED_TRACE(c.what);
        // Starts each case without objects, since the placement words depend on what already
        // exists.
        txt_init();
        for (double y : c.earlier_y) window_label("ab", 100, y);
        // Set after the earlier labels are made, so the case's alignment applies to the new object
        // alone.
        txt_align = c.align;
        _txtString* o = txt_add_new(c.flags, 0, 0, "abc", "", c.x, c.y, 0.05, c.xalign, c.yalign);
        ASSERT_NE(o, nullptr);
        EXPECT_DOUBLE_EQ(o->pos[0], c.want_x);
        EXPECT_DOUBLE_EQ(o->pos[1], c.want_y);
        EXPECT_DOUBLE_EQ(o->xfrac, c.want_xfrac);
        EXPECT_DOUBLE_EQ(o->yfrac, c.want_yfrac);
        EXPECT_DOUBLE_EQ(o->offset[0], c.want_offset);
    }
}

TEST_F(Txt, CentreAlignedObjectsRefuseSidewaysPlacementButAreMade) {
    window_label("ab", 100, 0);
    txt_align = 2;
    ComplaintCollector complaints;
    // The first letter decides, so the word Right counts as r, and the complaint names it in upper
    // case. The x passed in, 7, is kept as if no word had been given.
    _txtString* o = window_label("abc", 7, 0, "Right", nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->pos[0], 7);
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!option `R' not available for centre aligned txt objects"});
}

TEST_F(Txt, AttachmentsAreCheckedAndBeadFractionsSplit) {
    make_knot({chain(20)});
    // The position holds both parts: 12 is the bead and 0.25 the way along from it.
    _txtString* o = txt_add_new(TXT_BEAD, 0, 12.25, "b", "", 0, 0, 0, nullptr, nullptr);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->number, 12);
    EXPECT_DOUBLE_EQ(o->t, 0.25);
    ComplaintCollector complaints;
    EXPECT_EQ(txt_add_new(TXT_BEAD, 0, -0.5, "b", "", 0, 0, 0, nullptr, nullptr), nullptr);
    // The limit is max_number_beads and not the 20 beads of this knot. A bead that is in range but
    // absent is accepted and merely not drawn, as WindowAnchorsAndMissingBeads shows.
    EXPECT_EQ(txt_add_new(TXT_BEAD, 0, max_number_beads + 1.0, "b", "", 0, 0, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(txt_add_new(TXT_ECOMP, -1, 0, "e", "", 0, 0, 0, nullptr, nullptr), nullptr);
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!illegal value for bead number",
                                                           "!illegal value for bead number",
                                                           "!illegal value for component number"}));
    // A refused attachment leaves nothing behind in the list.
    EXPECT_EQ(count(), 1);
}

TEST_F(Txt, DeletionGroupsAndClobbering) {
    txt_clobber = true;
    window_label("same", 5, 5);
    // With clobbering on, a label with the same text at the same place replaces the old one. Its
    // id is 2, so the number of the deleted object is not used again.
    _txtString* newer = window_label("same", 5, 5);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(txt_first, newer);
    EXPECT_EQ(newer->id, 2);
    txt_clobber = false;

    txt_group = "g";
    for (const char* t : {"a", "b", "c"}) window_label(t, 0, 0);
    txt_group = "h";
    _txtString* keep = window_label("keep", 0, 0);
    // Disabling marks the objects and keeps them in the list, which is why the loops below can
    // still visit them.
    txtGroupOnOffToggle("g", "g", "off");
    for (_txtString* o = txt_first; o; o = o->next) EXPECT_EQ((o->flags & TXT_DISABLED) != 0, o->group == "g");
    // Toggling all flips each object separately: group g comes back on while the two others go
    // off.
    txtGroupOnOffToggle("all", "", "toggle");
    for (_txtString* o = txt_first; o; o = o->next) EXPECT_EQ((o->flags & TXT_DISABLED) != 0, o->group != "g");
    txtDeleteGroup(std::string("g"));
    // The label made in the clobbering step, still in group 0, and the one in group h remain.
    EXPECT_EQ(count(), 2);

    // Texts are matched by their beginning, and an empty string matches the first object. That is
    // the clobbering label, so keep moves to the front.
    txtDeleteMatch("");  // the first object
    EXPECT_EQ(txt_first, keep);
    txtDeleteMatch("ke");
    EXPECT_EQ(count(), 0);
    // Removing the last object must reset the tail pointer too, or the next creation would link to
    // a deleted object.
    EXPECT_EQ(txt_last, nullptr);

    window_label("stays", 0, 0);
    // The flag is copied into an object when it is made, so clearing the default afterwards does
    // not save "goes".
    txt_default_flags = TXT_EPHEMERAL;
    window_label("goes", 0, 0);
    txt_default_flags = 0;
    txtDeleteEphemeral();
    ASSERT_EQ(count(), 1);
    EXPECT_STREQ(txt_first->s, "stays");
}

TEST_F(Txt, TwoPushesAndPopsRestoreTheFirstSettings) {
    txt_group = "one";
    txt_depth = 0.3;
    // Settings come back in reverse order of the pushes. The second push must not overwrite the
    // first, and two levels are the least that can show this.
    txtPushPop(true);
    txt_group = "two";
    txt_fill = true;
    txtPushPop(true);
    txt_group = "three";
    txt_hspace = 9;  // not kept on the stack
    txtPushPop(false);
    EXPECT_EQ(txt_group, "two");
    txtPushPop(false);
    EXPECT_EQ(txt_group, "one");
    EXPECT_FALSE(txt_fill);
    EXPECT_DOUBLE_EQ(txt_depth, 0.3);
    // txt_hspace is outside the stack, so its latest value survives both pops.
    EXPECT_DOUBLE_EQ(txt_hspace, 9);
    ComplaintCollector complaints;
    // A pop on an empty stack complains and leaves the current settings as they are.
    txtPushPop(false);
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"nothing to pop"});
    EXPECT_EQ(txt_group, "one");
}

TEST_F(Txt, WakeUpAutoHideAndExpiryFollowTheClock) {
    txt_awake = 3;
    window_label("late", 0, 0);
    // The waking time was fixed when the label was made, 100 + 3 = 103. Changing the setting now
    // must not move it.
    txt_awake = -1.08;
    now = 102.9;
    EXPECT_TRUE(drawn().empty());
    // The limit itself counts as awake.
    now = 103.0;
    EXPECT_EQ(drawn(), std::vector<std::string>{"late"});

    txt_auto_hide = true;
    txt_last_activity = now;
    now += 5.2;
    // After 5.2 idle seconds the text is still there, and a hundredth more hides it. Any pointer
    // movement counts as activity and brings it back.
    EXPECT_EQ(drawn().size(), 1u);
    now += 0.01;
    EXPECT_TRUE(drawn().empty());
    txt_mouse_move(1, 1);
    EXPECT_EQ(drawn().size(), 1u);
    txt_auto_hide = false;

    // Read at creation, so it applies to "brief" and not to the older "late".
    txt_expire = 10;
    window_label("brief", 0, 0);
    now += 10.5;
    EXPECT_EQ(drawn(), std::vector<std::string>{"late"});
    // The expired object is removed from the list by the drawing pass, not just skipped.
    EXPECT_EQ(count(), 1);

    // hidden: nothing drawn at all
    txt_hidden = 1;
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Txt, TimersShowTheTimeSinceCreationAndMoveRightByHalfTheirWidth) {
    _txtString* timer = window_label("TIMER", 10, 10);
    now += 0.25;
    char period[time_period_size];
    // The expected text comes from the same formatter, so the test does not depend on how a period
    // is written.
    get_time_period(period, 0.25);
    EXPECT_EQ(drawn(), std::vector<std::string>{std::string("for ") + period});
    // The text changes with time, so its width is measured again while drawing and the offset of
    // half the width follows it.
    EXPECT_EQ(timer->width, 6 * static_cast<int>(strlen(timer->s)));
    EXPECT_DOUBLE_EQ(timer->offset[0], timer->width * 0.5);
    EXPECT_DOUBLE_EQ(g.rasters[0][0], 10 + timer->width * 0.5);
}

TEST_F(Txt, ColoursAreSentOnChangeAndSelectedBoxesUseTheirOwn) {
    window_label("one", 10, 10);
    window_label("two", 10, 40);
    drawn();
    // Both labels have the same colour, so the second sends none.
    EXPECT_EQ(g.colours.size(), 1u);
    EXPECT_EQ(g.quads, 0);

    txt_init();
    // The init above hid everything again.
    txt_hidden = 0;
    txt_fill = true;
    _txtString* o = window_label("sel", 10, 20);
    // Set on the finished object so that the pass has to choose the selected colours in place of
    // the object's own.
    o->flags |= TXT_SELECTED;
    drawn();
    ASSERT_EQ(g.colours.size(), 2u);
    EXPECT_EQ(g.colours[0], (std::array<float, 4>{0, 0, 0, 1}));                // selected text
    EXPECT_EQ(g.colours[1], (std::array<float, 4>{1.0f, 0.73f, 0.0f, 0.7f}));   // selected box
    EXPECT_EQ(g.quads, 1);
    // the box is drawn after the text, around it, just in front
    ASSERT_EQ(g.vertices.size(), 4u);
    // Opposite corners, first and third vertex: x runs from 4.5 to 33.5 and y from 14.5 to 33.75,
    // which is the text with its paddings. The depth is the label's 0.05 plus 0.01.
    const double want[2][3] = {{10 - 5.5, 20 - 5.5, 0.06}, {10 + 18 + 5.5, 20 + 13.75, 0.06}};
    for (int k = 0; k < 3; k++) {
        EXPECT_NEAR(g.vertices[0][k], want[0][k], 1e-12);
        EXPECT_NEAR(g.vertices[2][k], want[1][k], 1e-12);
    }
}

TEST_F(Txt, WindowAnchorsAndMissingBeads) {
    window_label("tr", -20, -30);
    EXPECT_EQ(drawn(), std::vector<std::string>{"tr"});
    // Negative coordinates count from the right and top edges of the 800 by 600 view: 800 - 20 and
    // 600 - 30.
    EXPECT_EQ(g.rasters[0], (std::array<double, 3>{780, 570, 0.05}));
    make_knot({chain(5)});
    // The knot has 5 beads, so bead 40 does not exist now. The object is made and kept, and the
    // pass leaves it out.
    txt_add_new(TXT_BEAD, 0, 40, "gone", "", 0, 0, 0, nullptr, nullptr);
    EXPECT_EQ(drawn(), std::vector<std::string>{"tr"});
    EXPECT_EQ(count(), 2);
}

TEST_F(Txt, ButtonsRunOnPressAndReleaseOverTheSameButton) {
    // y from the top: the window is 600 high, labels at y 100 and 200 from the bottom
    window_label("A", 10, 100, nullptr, nullptr, "txttestcount");
    window_label("B", 10, 200, nullptr, nullptr, "txttestcount");
    // The second argument is 0 for a press and 1 for a release. Row 495 from the top is 600 - 495
    // = 105 from the bottom, inside label A with its paddings, and row 395 is 205, inside B.
    EXPECT_TRUE(txt_mouse_up_down(0, 0, 12, 495));
    EXPECT_FALSE(txt_mouse_up_down(0, 1, 12, 395));  // released on B: passed over
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(txt_mouse_up_down(0, 0, 12, 495));
    EXPECT_TRUE(txt_mouse_up_down(0, 1, 12, 495));
    // The action runs on release, and only if it happens over the button that was pressed.
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(txt_mouse_up_down(0, 0, 300, 300));  // nothing there
    // A press on empty space must leave no button remembered, or a later release could run it.
    EXPECT_EQ(txt_pressed_id, 0);

    // a disabled group neither reacts nor draws, but can be clicked by name
    txtGroupOnOffToggle("0", "0", "off");
    EXPECT_FALSE(txt_mouse_up_down(0, 0, 12, 495));
    EXPECT_TRUE(drawn().empty());
    // Label matching ignores case, so "a" finds "A". Mode 2 searches without regard to the group.
    txtClickOn("a", "", 2);
    EXPECT_EQ(runs, 2);
    txtGroupOnOffToggle("0", "0", "on");

    // hidden objects leave the pointer to the trackball
    txt_hidden = 1;
    // Returning false tells the caller that the event was not used.
    EXPECT_FALSE(txt_mouse_up_down(0, 0, 12, 495));
    txt_hidden = 0;

    // a point label keeps its action but is never hit
    txt_add_new(TXT_POINT, 0, 0, "P", "txttestcount", 0, 0, 0, nullptr, nullptr);
    // Running by label and group does not depend on where the object is on the screen, so it works
    // where the pointer cannot.
    txtExec("P", "0");
    EXPECT_EQ(runs, 3);
}

TEST_F(Txt, RadioGroupsAndClicksByLabel) {
    // With this setting, clicking a button selects it and deselects the others of its group.
    txt_select = true;
    txt_group = "r";
    _txtString* b[3];
    const char* labels[3] = {"One", "Two words", "Three"};
    for (int k = 0; k < 3; k++) b[k] = window_label(labels[k], 10, 100 + 30 * k, nullptr, nullptr, "txttestcount");
    txtClickOn("one", "r", 3);
    // Matching ignores case, and a backslash with an underscore stands for a blank, so a label of
    // two words can be given as one.
    txtClickOn("TWO\\_WORDS", "r", 3);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(b[0]->flags & TXT_SELECTED);
    EXPECT_TRUE(b[1]->flags & TXT_SELECTED);
    EXPECT_FALSE(b[2]->flags & TXT_SELECTED);
    ComplaintCollector complaints;
    // Mode 3 needs the group to match as well, so a label that exists in r is not found in another
    // group.
    txtClickOn("one", "other", 3);
    txtClickOn("none", "", 2);
    EXPECT_EQ(complaints.seen(), (std::vector<std::string>{"!no button with label `one' in group other",
                                                           "!no button with label `none' in group "}));
}

// A button whose line clicks the button itself (once, or twice over) stops with one complaint, and the
// next line runs as usual.
TEST_F(Txt, AButtonThatClicksItselfStopsWithOneComplaint) {
    // In the second line a failure deep down must also cancel the command after the semicolon.
    // Otherwise each level would start the nesting again and complain once more.
    for (const char* action : {"txt click me", "txt click me; txt click me"}) {
        SCOPED_TRACE(action);
        txt_init();
        window_label("me", 10, 100, nullptr, nullptr, action);
        ComplaintCollector complaints;
        run("txt click me");
        EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!commands nested too deeply (64)"});
        // The nesting count has to be back at zero after the failure, or this harmless command
        // would be refused too.
        run("txttestcount");
        EXPECT_EQ(runs, 1);
        // The counter lives outside the loop, and the second action expects 1 again.
        runs = 0;
    }
}

TEST_F(Txt, TheInViewPanelScalesAboutThePressedPoint) {
    window_info[1].xmin = window_info[1].ymin = 0;
    window_info[1].xmax = 160;
    window_info[1].ymax = 300;
    enable_view_subwindows = 1;
    // The panel of 160 by 300 units covers 320 by 600 pixels at this scale with no offset.
    cpanel_scale = 2;
    cpanel_xoffset = cpanel_yoffset = 0;
    // pixel (100, 300) from the top is panel point (50, 150)
    ASSERT_TRUE(txt_mouse_up_down(2, 0, 100, 300));
    EXPECT_EQ(subwindow_whattodo, 3);
    txt_mouse_drag(400, 300);
    EXPECT_DOUBLE_EQ(cpanel_scale, 4);
    // The point (50, 150) must stay under pixel (100, 300), so at scale 4 the offsets become -100
    // and -300.
    EXPECT_DOUBLE_EQ(cpanel_xoffset + 50 * cpanel_scale, 100);
    EXPECT_DOUBLE_EQ(cpanel_yoffset + 150 * cpanel_scale, 300);
    // outside the panel the event is not the panel's
    double px = 0, py = 0;
    // Pixel 700 now maps to (700 + 100) / 4 = 200, beyond the panel's right edge at 160.
    EXPECT_FALSE(in_cpanel(px, py, 0, 0, 700, 10));
}

TEST_F(Txt, CrossingLabelsAndTheLinkingLine) {
    // Passing true opens a round of labels and false closes it. The overloads with numbers, called
    // in between, add the objects.
    txt_dowker(true);
    // The three numbers are shown halved, 4, 2 and 6 giving 2, 1 and 3. With 3 in the first place
    // the half is not whole and the sum no longer fits, and a question mark is printed.
    txt_dowker(4, 2, 6);
    txt_dowker(3, 2, 6);
    txt_dowker(0.0, 50.0, 1, 0.0, 3);  // on the edge: no labels
    // One crossing makes two labels: the number without its sign, 18 pixels to the right, and the
    // sign, 18 pixels above.
    txt_dowker(100.0, 50.0, -1, 0.0, -3);
    txt_dowker(false);
    ASSERT_EQ(count(), 4);
    EXPECT_STREQ(txt_first->s, "Lk = 2, Tw = 1, Wr = 3\n");
    EXPECT_STREQ(txt_first->next->s, "?\n");
    EXPECT_DOUBLE_EQ(txt_first->pos[0], 400);
    _txtString* label = txt_first->next->next;
    EXPECT_STREQ(label->s, "3");
    EXPECT_DOUBLE_EQ(label->pos[0], 118);
    EXPECT_STREQ(label->next->s, "-");
    EXPECT_NEAR(label->next->pos[1], 68, 1e-9);
    EXPECT_EQ(label->group, txt_xing_group);
    EXPECT_EQ(txt_group, "0");  // the settings came back
    EXPECT_FALSE(txt_batch);
    // a new round replaces the old labels
    txt_dowker(true);
    // The opening call already deletes the previous labels, so a round without crossings leaves an
    // empty list.
    txt_dowker(false);
    EXPECT_EQ(count(), 0);
}

TEST_F(Txt, SetOperationsChangeTheLastObject) {
    ComplaintCollector complaints;
    EXPECT_FALSE(txtSet("dowker", 0));
    // ypos works without any object. It sets the height the next "a" starts from, so the label
    // gets -40 itself, not one line below it, and the 99 is ignored.
    EXPECT_TRUE(txtSet("ypos", -40));
    _txtString* o = window_label("next", 0, 99, nullptr, "a");
    EXPECT_DOUBLE_EQ(o->pos[1], -40);
    EXPECT_DOUBLE_EQ(o->yfrac, 1);
    txtSet("selected", 0);
    EXPECT_TRUE(o->flags & TXT_SELECTED);
    // The button is found by its label. Text, action and width all change, and the width must be
    // measured again: "later" has five characters of 6.
    replace_button("next", "later", "txttestcount");
    EXPECT_STREQ(o->s, "later");
    EXPECT_STREQ(o->action, "txttestcount");
    EXPECT_EQ(o->width, 30);
    txtSet("NDbuild", 0);
    // The check stops at the fixed beginning, so it holds for any version number.
    EXPECT_EQ(std::string(o->s).rfind("Nodarium Version ", 0), 0u);
    EXPECT_EQ(complaints.seen(), std::vector<std::string>{"!no txt objects to set"});
    EXPECT_EQ(printed([] { replace_button("nothing", "x", "y"); }), "no button found with label `nothing'\n");
}

TEST_F(Txt, TheCommandsFormsAndRefusals) {
    // Hides the objects again, so that "txt on" below has something to change.
    txt_init();
    EXPECT_EQ(run("txt col red"), " *** unknown option `col'\n");
    EXPECT_EQ(run("txt offset"), " *** unknown option `offset'\n");
    EXPECT_EQ(run("txt font 7"), " *** invalid number, use from 0 to 6\n");
    EXPECT_EQ(run("txt pop"), " *** nothing to pop\n");
    EXPECT_EQ(run("txt awake frob"), " *** unknown option `frob'\n");
    EXPECT_EQ(run("txt colour 1 0"), "");  // a colour named 1 with alpha 0
    // Abbreviations need enough letters: "col" was refused above and "colo" is accepted.
    EXPECT_EQ(run("txt colo 1 0.5 0.25"), "");
    EXPECT_DOUBLE_EQ(txt_colour[1], 0.5);
    EXPECT_EQ(run("txt colour 1 2 3 4 5"), " *** wrong number of arguments\n");
    EXPECT_EQ(run("txt on"), "");
    EXPECT_EQ(txt_hidden, 0);
    // Two toggles must end where they began, with the objects shown.
    run("txt toggle");
    run("txt toggle");
    EXPECT_EQ(txt_hidden, 0);
    EXPECT_EQ(run("txt 10 -20 hello"), "");
    EXPECT_EQ(run("txt c 30 \"'two words'\""), "");
    EXPECT_EQ(run("txt 1 2 3 point"), "");
    EXPECT_EQ(run("txt 5 a 7"), "");
    // Each line gives id and group, text, position, flags, width, yfrac and action. In the last
    // one "7" is the text, since x and the word a have already placed it: one line below the point
    // at y 2 is -23, measured from the top.
    EXPECT_EQ(run("txt list"),
              "1/0: >hello< (10.000000, -20.000000, 0.050000) 2 30 1.00 ><\n"
              "2/0: >two words< (0.000000, 30.000000, 0.050000) 2 54 0.00 ><\n"
              "3/0: >point< (1.000000, 2.000000, 3.000000) 64 30 0.00 ><\n"
              "4/0: >7< (5.000000, -23.000000, 0.050000) 2 6 1.00 ><\n");
    EXPECT_EQ(run("txt phantom hello ?"), "30.000000\n");
    EXPECT_EQ(run("txt hspace"), "hspace is 5.000000\n");
    EXPECT_EQ(run("txt lineskip"), "lineskip is 25.000000\n");
    EXPECT_EQ(run("txt group"), "group 0\n");
    // Group 0 holds all four objects, so switching it off and then toggling all turns them on
    // again.
    run("txt group 0 off");
    EXPECT_TRUE(txt_first->flags & TXT_DISABLED);
    run("txt group all toggle");
    EXPECT_FALSE(txt_first->flags & TXT_DISABLED);
    run("txt delete hel");
    EXPECT_STREQ(txt_first->s, "two words");
    run("txt 10 10 go \"txttestcount\"");
    // The labels without an action are not listed.
    EXPECT_EQ(run("txt buttons"), "go|txttestcount\n");
    run("txt click go");
    EXPECT_EQ(runs, 1);
    run("txt delete all");
    EXPECT_EQ(txt_first, nullptr);
    // Font 4 is saved by the push, and the pop must bring it back over font 0.
    run("txt font 4");
    run("txt push");
    run("txt font 0");
    run("txt pop");
    EXPECT_EQ(txtFont, BitmapFont::helvetica_18);
    run("txt xing 1");
    EXPECT_TRUE(txt_dowker_show_xings);
    run("txt xing toggle");
    EXPECT_FALSE(txt_dowker_show_xings);
    run("txt subwindows on");
    EXPECT_EQ(enable_view_subwindows, 1);
    run("txt subw toggle");
    EXPECT_EQ(enable_view_subwindows, 0);

    // without graphics the command does nothing
    doing_graphics = 0;
    // The same command was refused above. Now it prints nothing, so the graphics test comes before
    // the options are read.
    EXPECT_EQ(run("txt col red"), "");
    EXPECT_EQ(run("txt 1 2 hi"), "");
    EXPECT_EQ(txt_first, nullptr);
}

TEST_F(Txt, HackLabelNeedsTwoComponents) {
    // A single chain is one component, so the command puts its explanation on the screen as a
    // centred label and not as a complaint.
    make_knot({chain(8, 0, true)});
    run("txt hack");
    ASSERT_NE(txt_first, nullptr);
    EXPECT_STREQ(txt_first->s, "must have two components");
    EXPECT_DOUBLE_EQ(txt_first->pos[1], 60);
    EXPECT_DOUBLE_EQ(txt_first->xfrac, 0.5);
}

}  // namespace
