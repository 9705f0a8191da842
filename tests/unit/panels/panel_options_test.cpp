// The panel command's helpers: colours and the colour file, the memo, the object listing, clicks and moves by
// label, and the panel written as PostScript. Panels 28 and up keep these objects off the registry's panels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "panels/control_panel_ps.h"
#include "export/postscript.h"
#include "foundation/files.h"
#include "command/panels/panel_commands.h"
#include "panels/control_panel.h"
#include "panels/panel_options.h"
#include "panels/toolkit.h"
#include "app/startup.h"
#include "shell/windows.h"
#include "support/printed.h"

namespace {

// Drives the control panel's helpers and compares exact printed text, file contents and colour
// values. Objects are added under single-bit panel masks, and set_control_panel_subpanel picks the
// panel before a test lists, clicks or writes it. Files go into a fresh folder from scratch and
// are read back with read_file, while printed catches what a call prints. Colours, the shown panel
// and the opened flag are globals that outlast a test, so the tests restore or clear them when
// done.
constexpr int P = 1 << 28;

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison in the caller.
std::string read_file(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// mkdtemp overwrites the XXXXXX in place, so the template has to be a writable array and not a
// pointer to a literal. Each successful call makes a new folder, which keeps the files of two
// tests apart; on failure the path falls back to /tmp itself.
std::string scratch(const char* name) {
    char folder[] = "/tmp/panel_test_XXXXXX";
    const char* made = mkdtemp(folder);
    return std::string(made ? made : "/tmp") + "/" + name;
}

TEST(PanelColours, FileLinesInversionAndSetting) {
    const std::string path = scratch("mycols");
    std::string out = printed([&] { cpanel_write_colours(path.c_str()); });
    EXPECT_EQ(out, "Panel colour commands written to file `" + path + ".nds'.\n");
    EXPECT_EQ(read_file(path + ".nds"),
              "panel colour svalue #ee8800\npanel colour sbox #cc3300\npanel colour sbutton #0077bb\n"
              "panel colour label #ff9900\npanel colour rbfill #ff9900\npanel colour rbborder #cc3300\n"
              "panel colour press #b0b0b0\npanel colour high #000000\npanel colour low #000000\n"
              "panel colour highlab #000000\npanel colour lowlab #000000\npanel colour ghost #777777\n"
              "panel colour bgcolour #000033\n");

    // The name "-" writes no colour file here but inverts the colours: each ghost channel goes
    // from 0x77 to 0xff - 0x77 = 0x88, and the top byte stays 0x88. The second call inverts again
    // and so brings the starting colours back for the checks below.
    cpanel_write_colours("-");
    EXPECT_EQ(unsigned(cpanel_ghost_colour), 0x88888888u);  // alpha kept
    cpanel_write_colours("-");
    EXPECT_EQ(unsigned(cpanel_ghost_colour), 0x88777777u);

    PanelObject* label = add_label(0, 0, 10, 5, "L", P);
    PanelObject* button = add_button(0, 0, 10, 5, nullptr, nullptr, 0, "B", nullptr, 0x123, 0, P);
    const int old_label = cpanel_label_colour;
    // Options may be shortened, here to "l". The stored integer has red in the lowest byte and
    // alpha in the highest, so #ff0000 becomes 0xff0000ff.
    set_control_panel_colour("l", "#ff0000");
    EXPECT_EQ(unsigned(cpanel_label_colour), 0xff0000ffu);
    // Objects that already exist follow the change too, because their records carry colour fields
    // of their own.
    EXPECT_EQ(static_cast<ButtonObject*>(label->record)->high_label_colour, cpanel_label_colour);
    EXPECT_EQ(static_cast<ButtonObject*>(button->record)->high_colour, 0);  // from the high colour, still 0

    const int old_default = default_button_colour;
    // One option sets three globals. The byte order shows here: #102030 is stored as 0xff302010.
    set_control_panel_colour("bu", "#102030");
    EXPECT_EQ(unsigned(default_button_colour), 0xff302010u);
    EXPECT_EQ(button_low_colour, default_button_colour);
    EXPECT_EQ(button_high_colour, default_button_colour);

    // Neither this call nor the unknown colour name on the next line may touch the label colour,
    // which stays the red set above.
    set_control_panel_colour("set", "#00ff00");
    set_control_panel_colour("label", "no-such-colour-at-all");
    EXPECT_EQ(unsigned(cpanel_label_colour), 0xff0000ffu);
    out = printed([] { set_control_panel_colour("bogus", "#00ff00"); });
    EXPECT_EQ(out, " *** Unrecognized option `bogus'.\n");

    cpanel_label_colour = old_label;
    default_button_colour = old_default;
    button_low_colour = button_high_colour = 0;
    // The globals must be back first, since this copies them into the existing objects.
    recolour_panel();
}

TEST(PanelMemo, LinesFollowTheLastSubpanelsAndThePanelShown) {
    // The buffer and its size are only valid once fclose has flushed the stream, so the string is
    // built after it. open_memstream allocates the buffer and leaves it to the caller to free.
    auto memo = [] {
        char* text = nullptr;
        size_t size = 0;
        FILE* f = open_memstream(&text, &size);
        write_panel_memo(f);
        fclose(f);
        std::string s(text, size);
        free(text);
        return s;
    };
    open_control_panel(nullptr, nullptr, 1, 0, 0);
    set_control_panel_subpanel(0x1, 1);
    EXPECT_EQ(memo(), "require cPanelTabLayout 7\n\npanel lastsubpanel 9 3\npanel set 0 0\npanel memo 1\n");
    // The calls take masks while the memo prints bit numbers: 0x8 is 1 << 3 and 4 is 1 << 2, which
    // gives the line "lastsubpanel 3 2".
    set_control_panel_subpanel(0x8, 4);
    set_control_panel_subpanel(0x80, 1);  // Edit is not brought back
    EXPECT_EQ(memo(), "require cPanelTabLayout 7\n\npanel lastsubpanel 3 2\npanel lastsubpanel 9 3\npanel memo 1\n");
    set_control_panel_subpanel(0, 0);
    open_control_panel(nullptr, nullptr, 1, 0, 0);
}

std::vector<int> clicked;
// The button takes a plain function pointer, which cannot capture anything, so the ids land in a
// vector outside the test.
void record_click(int id) { clicked.push_back(id); }

TEST(PanelByLabel, InfoClickAndMove) {
    constexpr int Q = 1 << 29;
    PanelObject* a = add_button(1, 2, 3, 4, nullptr, record_click, 11, "go", nullptr, 0, 0, Q);
    add_button(5, 6, 3, 4, nullptr, record_click, 12, "go", nullptr, 0, 0, Q);
    add_button(7, 8, 3, 4, nullptr, record_click, 13, "stop", nullptr, 0, 0, Q);
    set_control_panel_subpanel(Q, 1);

    const int b = static_cast<ButtonObject*>(a->record)->record_size + int(sizeof(PanelObject));
    std::string info = printed([] { display_info_panel_objects("", 0, 0); });
    char first[200];
    // The figure in brackets is the size moved up to the next multiple of 16, and an exact
    // multiple still gains 16: 200 gives 208, and 208 gives 224.
    snprintf(first, sizeof first, "BUTTON go/go at (1.0, 2.0), size (3.0, 4.0), panel %d, %d (%d) bytes.\n", Q, b,
             b / 16 * 16 + 16);
    EXPECT_EQ(info.find("List of visible panel objects:\n"), 0u);
    EXPECT_NE(info.find(first), std::string::npos) << info;
    EXPECT_NE(info.find("Current control panel is 536870912, subpanel 1\n"), std::string::npos);

    // Both matching buttons are listed, but only the second is clicked, so id 12 alone is
    // recorded.
    std::string out = printed([] { clickOnButtonByName("go", 1); });
    EXPECT_EQ(out, "go at 1,2\ngo at 5,6\nclicking on go at 5,6\n");
    EXPECT_EQ(clicked, std::vector<int>{12});
    // An empty label matches all three buttons, and with 0 as second argument the call lists them
    // without a click.
    out = printed([] { clickOnButtonByName("", 0); });
    EXPECT_EQ(out, "go at 1,2\ngo at 5,6\nstop at 7,8\n");
    EXPECT_EQ(clicked.size(), 1u);

    // all digits beyond 23 are no panel
    EXPECT_EQ(printed([] { panel_move("st", "30"); }), " *** Unknown control panel `30'\n");
    panel_move("st", "surf");
    // The kind is tested before the cast, because the list holds other objects whose records are
    // not buttons.
    for (PanelObject* o = first_panel_object; o; o = o->next) {
        if (o->kind == panel_kind_button && static_cast<ButtonObject*>(o->record)->high_label == "stop") {
            EXPECT_EQ(o->panel_mask, 0x8);
        }
    }
    set_control_panel_subpanel(0, 0);
}

TEST(PanelPostScript, ValueTextsAndTheFile) {
    struct Case {
        double v;
        const char* text;
    };
    // Decimals drop as the size of the value grows: four for 0, three for -0.5, two for 3.14159
    // and none for 12345. The leading blanks are part of the text.
    const Case cases[] = {{3.14159, "    3.14"}, {0, "  0.0000"}, {2500000, "  2500000"}, {-0.5, "   -0.500"},
                          {12345, "   12345"}};
    char text[64];
    for (const Case& c : cases) {
        value_field_fixed_text(c.v, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.v;
    }

    constexpr int R = 1 << 30;
    window_info[1].xmin = window_info[1].ymin = 0;
    window_info[1].xmax = 160;
    // Gives the window the shape of 344 by 663 pixels at a width of 160, so its height is
    // 308.372093, the figure expected in the frame below.
    window_info[1].ymax = 160.0 * 663 / 344;
    double big = 2500000;
    add_slider(0x82, &big, nullptr, "Big", nullptr, R, 10, 100, 12, 100, 0, 5000000);
    int choice = 2;
    // Three items share a height of 12, so each row is 4 high and the middle one is centred on 50
    // + 6 = 56, the height of the filled knob checked below.
    add_radio_button(10, 50, 40, 12, 0, &choice, "one|two|three", R);
    add_button(10, 20, 30, 10, nullptr, nullptr, 0, "a(b)\\", nullptr, 0, 0, R)->hidden = 1;
    set_control_panel_subpanel(R, 1);

    control_panel_opened = 0;
    const std::string path = scratch("panel");
    // the prologue comes from the home folder's resources
    const std::string folder = path.substr(0, path.rfind('/'));
    std::ofstream(folder + "/control_panel_header") << "/drawbox { } def\n";
    char* old_resources = nodarium_resource_directory;
    std::string resources = folder;
    // The global points into the buffer of the local string, so it has to be put back before that
    // string goes out of scope.
    nodarium_resource_directory = resources.data();
    // With the panel not opened the writer prints nothing, not even the line naming the file.
    EXPECT_EQ(printed([&] { output_control_panel_as_PostScript(path.c_str(), 0, 0, 1); }), "");
    control_panel_opened = 1;
    std::string out = printed([&] { output_control_panel_as_PostScript(path.c_str(), 0, 0, 1); });
    control_panel_opened = 0;
    nodarium_resource_directory = old_resources;
    EXPECT_EQ(out, "Data written to file `" + path + ".eps'.\n");
    const std::string eps = read_file(path + ".eps");
    EXPECT_EQ(eps.find("%!PS-Adobe-2.0 EPSF-2.0\n%%Title: " + path + ".eps\n%%Creator: Nodarium\n"), 0u);
    // Panel units are scaled by 2.2 and moved by 30: 30 + 160 * 2.2 = 382, and 30 + 308.37 * 2.2
    // is 708 in whole points.
    EXPECT_NE(eps.find("%%BoundingBox: 30 30 382 708\n%%Pages: 1\n%%EndComments\n\n"), std::string::npos);
    EXPECT_NE(eps.find("%%EndComments\n\n/drawbox { } def\n30 dup translate 2.200000 dup scale\n\n0 setgray\n\n"
                       "0.000000 0.000000 160.000000 308.372093 drawopenbox\n"),
              std::string::npos);
    EXPECT_NE(eps.find("0 setfontsize (  2500000) show\n"), std::string::npos);
    EXPECT_NE(eps.find("(a\\(b\\)\\\\) show\n"), std::string::npos);  // hidden, still written, escaped
    // the second item is chosen: its knob is filled, in the middle row
    EXPECT_NE(eps.find("12.000000 56.000000 1.600000 drawcircle\n"), std::string::npos) << eps;
    EXPECT_LT(eps.find("(one) show"), eps.find("(three) show"));
    EXPECT_EQ(eps.substr(eps.size() - 12), "\n\nshowpage\n\n");

    // a band above every object holds only the frame
    control_panel_opened = 1;
    // An upper end of 0 stands for the top of the window, so the box still ends at 708, while its
    // lower edge moves to 30 + 200 * 2.2 = 470.
    printed([&] { output_control_panel_as_PostScript(path.c_str(), 200, 0, 2); });
    control_panel_opened = 0;
    const std::string band = read_file(path + ".eps");
    EXPECT_EQ(band.find(" show\n"), std::string::npos);
    EXPECT_NE(band.find("%%BoundingBox: 30 470 382 708\n"), std::string::npos);
    set_control_panel_subpanel(0, 0);
}

// `panel psout FILE Y0 Y1` writes the band from Y0 to Y1: both ends reach the writer
TEST(PanelPostScript, PsoutWritesTheBandBetweenItsTwoEnds) {
    window_info[1].xmin = window_info[1].ymin = 0;
    window_info[1].xmax = 160;
    window_info[1].ymax = 160.0 * 663 / 344;
    const std::string path = scratch("b2");
    const int opened = control_panel_opened, entered = main_loop_entered;
    control_panel_opened = main_loop_entered = 1;
    // the words and their integer values as the panel handler passes them: psout, FILE, Y0, Y1
    printed([&] { control_panel_command("psout", path.c_str(), "0", "100", 0, 0, 100, 0, 4); });
    control_panel_opened = opened;
    main_loop_entered = entered;
    const std::string eps = read_file(path + ".eps");
    // The upper end of 100 gives 30 + 100 * 2.2 = 250; were it lost on the way, the box would
    // reach up to 708 as for the whole window.
    EXPECT_NE(eps.find("%%BoundingBox: 30 30 382 250\n"), std::string::npos) << eps;
    EXPECT_NE(eps.find("0.000000 0.000000 160.000000 100.000000 drawopenbox\n"), std::string::npos) << eps;
}

}  // namespace
