// The Command Window's ring of lines: a line holds 128 characters and the rest wraps; backspace steps
// back; a line end in column mode pads to the next column of 30; the 58th line overwrites the oldest;
// the font table of `wincom font`.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/console.h"
#include "shell/command_window.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

struct Ring : testing::Test {
    void SetUp() override {
        clear_console_lines();
        graphical_output_ready = 1;
        new_lines_as_tabs = 0;
    }
    void TearDown() override {
        graphical_output_ready = 0;
        new_lines_as_tabs = 0;
        clear_console_lines();
    }
    // the line i lines older than the current one
    static std::string older(int i) { return text_vector[(console_line + i) % console_ring_lines]; }
};

TEST_F(Ring, ALongTextWrapsAt128AndBackspacesStepBack) {
    graphical_output_it(std::string(200, 'x').c_str());
    EXPECT_EQ(older(1), std::string(128, 'x'));
    EXPECT_EQ(older(0), std::string(72, 'x'));

    graphical_output_it("\nabc\b\bX");
    EXPECT_EQ(older(0), "aX");
    EXPECT_EQ(older(1), std::string(72, 'x'));
}

TEST_F(Ring, ColumnModePadsLineEndsToColumnsOf30) {
    new_lines_as_tabs = 1;
    graphical_output_it("ab\n");
    EXPECT_EQ(console_column, 30);
    graphical_output_it("\n");
    EXPECT_EQ(console_column, 30) << "a line end at a column stop adds nothing";
    graphical_output_it((std::string(68, 'y') + "\n").c_str());
    EXPECT_EQ(console_column, 0) << "at column 98 a line end breaks the line";
    EXPECT_EQ(older(1).size(), 98u);
}

TEST_F(Ring, The58thLineOverwritesTheOldest) {
    for (int k = 1; k <= 57; k++) graphical_output_it(("line " + std::to_string(k) + "\n").c_str());
    graphical_output_it("line 58");
    const std::string text = get_monitor_window_text();
    EXPECT_EQ(text.find("line 1\n"), std::string::npos);
    EXPECT_EQ(text.rfind("line 2\n", 0), 0u) << "the oldest left is line 2";
    EXPECT_EQ(text.substr(text.size() - 8), "line 58\n");
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 57);
}

TEST_F(Ring, BeforeTheWindowExistsTextGoesToStandardOutput) {
    graphical_output_ready = 0;
    EXPECT_EQ(printed([] { graphical_output_it("plain\n"); }), "plain\n");
    EXPECT_EQ(older(0), "");
}

TEST(ConsoleFont, WincomFontTakesTheTableAndRefusesOthers) {
    WithRecordingGraphics with;
    char words[4][command_word_size] = {"wincom", "font", "4", ""};
    int ints[3] = {0, 4, 0};
    double reals[3] = {0, 4, 0};
    EXPECT_EQ(printed([&] { window_command(words, ints, reals, 2); }), "Helvetica 18 9x13 33\n");
    EXPECT_EQ(console_line_skip, 33);
    ints[1] = 7;
    EXPECT_EQ(printed([&] { window_command(words, ints, reals, 2); }),
              "Usage: wincom font WHICH\nwhere WHICH is from 0 to 6\n");
    ints[1] = 6;
    printed([&] { window_command(words, ints, reals, 2); });
    EXPECT_EQ(console_advance, 9);
    EXPECT_EQ(console_line_skip, 21);
}

}  // namespace

namespace {

// records each bitmap character with its font
struct TextGraphics : RecordingGraphics {
    std::vector<std::pair<BitmapFont, char>> drawn;
    int pushes = 0, pops = 0;
    void bitmap_character(BitmapFont f, int c) override { drawn.push_back({f, static_cast<char>(c)}); }
    int bitmap_width(BitmapFont f, int) override { return f == BitmapFont::helvetica_18 ? 17 : 11; }
    void push_current_attributes() override { pushes++; }
    void pop_attributes() override { pops++; }
};

struct MarkupCase {
    const char* what;
    const char* text;
    std::vector<std::pair<BitmapFont, char>> drawn;
    int pushes, pops;
};
constexpr BitmapFont h12 = BitmapFont::helvetica_12, h10 = BitmapFont::helvetica_10, h18 = BitmapFont::helvetica_18;
const MarkupCase markup_cases[] = {
    {"a superscript group in the companion font, then the font back", "x^{2}y", {{h12, 'x'}, {h10, '2'}, {h12, 'y'}}, 1, 1},
    {"a subscript nothing closes", "H_2O", {{h12, 'H'}, {h10, '2'}, {h10, 'O'}}, 1, 0},
    {"a backquote switches fonts", "a`Hbc", {{h12, 'a'}, {h18, 'b'}, {h18, 'c'}}, 0, 0},
    {"before another character it only drops itself", "`Qz`", {{h12, 'Q'}, {h12, 'z'}}, 0, 0},
};

TEST(MarkedUpText, FontsAndGroups) {
    for (const MarkupCase& c : markup_cases) {
        TextGraphics g;
        install_graphics(&g);
        draw_text_font = BitmapFont::helvetica_12;
        draw_text_font_sup_sub = BitmapFont::helvetica_10;
        draw_text_mode = 0;
        draw_text(c.text, 0, nullptr);
        install_graphics(nullptr);
        EXPECT_EQ(g.drawn, c.drawn) << c.what;
        EXPECT_EQ(g.pushes, c.pushes) << c.what;
        EXPECT_EQ(g.pops, c.pops) << c.what;
    }
    draw_text_font = BitmapFont::helvetica_12;
    draw_text_mode = 0;
}

}  // namespace

#include "foundation/version.h"
#include "shell/keyboard.h"
#include "shell/windows.h"

namespace {

// records the bottom line as drawn: the cursor block and the text from its raster position
struct LineGraphics : RecordingGraphics {
    double cursor_x0 = -1, cursor_x1 = -1, text_x = -1;
    std::string text;
    bool at_bottom = false;
    // narrow i, wide W, the rest 7: a proportional font, unless fixed is set (every character 9)
    bool fixed = true;
    int bitmap_width(BitmapFont, int c) override { return fixed ? 9 : c == 'i' ? 3 : c == 'W' ? 14 : 7; }
    void fill_rectangle(double x0, double, double x1, double) override { cursor_x0 = x0, cursor_x1 = x1; }
    void raster_position(double x, double y, double) override {
        at_bottom = y == 9;
        if (at_bottom) text_x = x, text.clear();
    }
    void bitmap_character(BitmapFont, int c) override {
        if (at_bottom) text += static_cast<char>(c);
    }
    // the window x at which the drawn character k starts
    double start_of(size_t k) {
        double x = text_x;
        for (size_t j = 0; j < k && j < text.size(); j++) x += bitmap_width(BitmapFont::fixed_9x15, text[j]);
        return x;
    }
};

// The input line in a Command Window 391 pixels wide, as the line editor leaves it after keys
struct InputLineView : testing::Test {
    WithGraphics<LineGraphics> with;
    LineGraphics& g = with.g;
    WindowInfo saved_command = window_info[2];
    std::string saved_prompt = program_prompt;
    void SetUp() override {
        commandDispatch::addDispatches();
        clear_console_lines();
        graphical_output_ready = 1;
        window_info[2].open = 1;
        window_info[2].id = 2;
        window_info[2].width = 391;
        window_info[2].height = 126;
        program_prompt = "Nodarium> ";
        reset_InputLine();
        refresh_InputLine(InputLine, 0);
    }
    void TearDown() override {
        reset_InputLine();
        release_input_line();
        console_font = 6, console_advance = 9, console_char_height = 15, console_line_skip = 21;
        graphical_output_ready = 0;
        clear_console_lines();
        window_info[2] = saved_command;
        program_prompt = saved_prompt;
    }
    void keys(const std::string& k) {
        for (unsigned char c : k) monitor_window_keyboard_function(c, 0, 0);
        draw_monitor_window();
    }
    void left(int n) {
        for (int k = 0; k < n; k++) monitor_window_keyboard_function(203, 0, 0);
        draw_monitor_window();
    }
    std::string line() const { return program_prompt + InputLine; }
    // what is drawn is the line's end, and the cursor block sits on the character under the cursor
    // (or just past the last one), whole inside the window
    void expect_cursor_in_sight(const std::string& what) {
        const std::string full = line();
        ASSERT_LE(g.text.size(), full.size()) << what;
        EXPECT_EQ(full.substr(full.size() - g.text.size()), g.text) << what << ": not the line's end";
        EXPECT_GE(g.text_x, 0) << what;
        const size_t first = full.size() - g.text.size(), under = program_prompt.size() + InputLine_cursor;
        ASSERT_GE(under, first) << what << ": the character under the cursor is not drawn";
        EXPECT_EQ(g.cursor_x0, g.start_of(under - first)) << what;
        EXPECT_GE(g.cursor_x0, 0) << what;
        EXPECT_LE(g.cursor_x1, 391) << what;
    }
};

TEST_F(InputLineView, AShortLineIsDrawnFromTheMarginWithItsCursorInCells) {
    keys("echo hi");
    EXPECT_EQ(g.text, "Nodarium> echo hi");
    EXPECT_EQ(g.text_x, 9);
    EXPECT_EQ(g.cursor_x0, 18 * 9.0);
    EXPECT_EQ(g.cursor_x1, 19 * 9.0);
    // the longest line that fits: its last character ends at the window's right edge
    keys(std::string(24, 'x'));
    EXPECT_EQ(g.text, line());
    EXPECT_EQ(g.text_x, 9);
    EXPECT_EQ(g.cursor_x1, 43 * 9.0);
    keys("x");
    expect_cursor_in_sight("one more");
    EXPECT_LT(g.text.size(), line().size()) << "one more character moves the line's start out of sight";
}

TEST_F(InputLineView, ALongLineShowsItsEndAndFollowsTheCursor) {
    const std::string typed = "echo " + std::string(85, 'a');
    keys(typed);
    ASSERT_EQ(InputLine, typed);
    expect_cursor_in_sight("after 90 characters");
    EXPECT_LT(g.text.size(), line().size()) << "the line's start is out of sight";
    EXPECT_GE(391 - g.cursor_x1, 18) << "a margin of two cells stays right of the cursor";

    // inside the view the line stands still while the cursor moves
    const double text_x = g.text_x;
    const std::string text = g.text;
    left(10);
    expect_cursor_in_sight("ten to the left");
    EXPECT_EQ(g.text_x, text_x);
    EXPECT_EQ(g.text, text);

    // every step further left keeps it in sight; past the view's start the line moves back
    for (int k = 0; k < 80; k++) {
        left(1);
        expect_cursor_in_sight("at " + std::to_string(InputLine_cursor));
    }
    EXPECT_GT(g.text.size(), text.size()) << "the line moved back with the cursor";
    keys("\x01");
    expect_cursor_in_sight("at the start");
    keys("\x05");
    expect_cursor_in_sight("at the end again");
    EXPECT_EQ(g.text, text);

    // typing in the middle and a narrower window
    left(40);
    keys("bbbb");
    expect_cursor_in_sight("after an insertion in the middle");
    window_info[2].width = 200;
    draw_monitor_window();
    EXPECT_LE(g.cursor_x1, 200) << "a narrower window moves the view";
    EXPECT_GE(g.cursor_x0, 0);
    window_info[2].width = 391;

    // once the line fits again it is drawn from the margin as before
    keys("\x05");
    for (int k = 0; k < 94 - 24; k++) monitor_window_keyboard_function(8, 0, 0);
    draw_monitor_window();
    EXPECT_EQ(g.text, line());
    EXPECT_EQ(g.text_x, 9);
    EXPECT_EQ(g.cursor_x0, (program_prompt.size() + InputLine_cursor + 1) * 9.0);
}

TEST_F(InputLineView, AProportionalFontIsMeasuredByItsOwnWidths) {
    g.fixed = false;
    console_font = 3, console_advance = 8, console_char_height = 13, console_line_skip = 18;
    keys("echo " + std::string(20, 'W') + std::string(30, 'i') + std::string(20, 'W'));
    expect_cursor_in_sight("wide letters at the end");
    left(25);
    expect_cursor_in_sight("among narrow letters");
    left(45);
    expect_cursor_in_sight("among the first wide letters");
    // a line whose cells would pass the edge while its letters fit: the cursor stands on its letter
    keys("\x15" + std::string(50, 'i'));
    EXPECT_EQ(g.text, line());
    expect_cursor_in_sight("narrow letters");
}

}  // namespace
