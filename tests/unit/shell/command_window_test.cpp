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
