// Help texts: comment blocks and a Lua file's outside of its help section are hidden, lines are cut at
// control characters, and the window fits the text within its least size.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "shell/help.h"
#include "app/modules.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

std::vector<std::string> lines_of(const std::string& text, bool lua) {
    FILE* fp = tmpfile();
    fputs(text.c_str(), fp);
    rewind(fp);
    std::vector<std::string> lines = help_lines(fp, lua);
    fclose(fp);
    return lines;
}

struct HelpCase {
    const char* what;
    bool lua;
    const char* text;
    std::vector<std::string> shown;
};
const HelpCase help_cases[] = {
    {"plain lines, cut at a tab", false, "one\ntwo\tcut\n", {"one", "two"}},
    {"a comment block is hidden", false, "a\n/* x\nstill\n*/ end\nb\n", {"a", "b"}},
    {"so is a marked block", false, "a\n%`- hide\nx\n%`+\nb\n", {"a", "b"}},
    {"a Lua file shows its help section", true, "code\n  BEGIN HELP \nuse it\nEND HELP\nmore\n", {"use it"}},
    {"a Lua file without one shows nothing", true, "code\nmore\n", {}},
};

TEST(HelpText, ShownLines) {
    for (const HelpCase& c : help_cases) EXPECT_EQ(lines_of(c.text, c.lua), c.shown) << c.what;
}

TEST(HelpText, DraggingPastTheStartStopsAtZero) {
    EXPECT_EQ(help_scroll_after_drag(100, 150, 20), 0);
    EXPECT_EQ(help_scroll_after_drag(100, 60, 20), 60);
}

// records the geometry the help window is asked for
struct HelpGraphics : RecordingGraphics {
    WindowGeometry asked;
    std::string title;
    int screen_width() override { return 1440; }
    int screen_height() override { return 900; }
    void init_window_geometry(int x, int y, int w, int h) override { asked = {x, y, w, h}; }
    int create_window(const char* t) override {
        title = t;
        return 7;
    }
};

TEST(HelpWindow, ATwoLineTextOpensTheLeastWindow) {
    HelpGraphics g;
    install_graphics(&g);
    const int saved = doing_graphics;
    doing_graphics = 1;
    const std::string name = testing::TempDir() + "two_lines.txt";
    FILE* fp = fopen(name.c_str(), "w");
    fputs("first line\nsecond line\n", fp);
    fclose(fp);
    EXPECT_EQ(read_help_file(name.c_str()), 1);
    EXPECT_EQ(g.title, "Nodarium Help");
    EXPECT_EQ(g.asked.height, 122);
    EXPECT_GE(g.asked.width, 487);
    EXPECT_EQ(g.asked.x, (1440 - g.asked.width) / 2) << "centred";
    EXPECT_EQ(help_text().size(), 2u);
    stop_providing_help();
    doing_graphics = saved;
    install_graphics(nullptr);
    remove(name.c_str());

    int w = 0, h = 0;
    help_window_size(100, 2000, 100, 1440, 900, &w, &h);
    EXPECT_EQ(w, 1430) << "at most the screen less 10";
    EXPECT_EQ(h, 790) << "at most the screen less 110";
}

// Every registered command's help is one text, whether asked for with `help NAME` or `NAME ?`: the commands
// walked through the registry, each by its first name and by its other names, against the help file the
// program ships with.
TEST(HelpText, HelpNameShowsWhatTheQuestionMarkShowsForEveryCommand) {
    const int saved = doing_graphics;
    doing_graphics = 0;
    ASSERT_NE(getenv("NODARIUM_HOME"), nullptr);
    allocate_string(&nodarium_home, getenv("NODARIUM_HOME"));
    testing::internal::CaptureStdout();
    commandDispatch::callbacks.clear();
    commandDispatch::addDispatches();
    commandDispatch::helpInfo.clear();
    commandDispatch::loadHelp();
    commandDispatch::helpLoaded = true;
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(commandDispatch::helpInfo.empty()) << "no help file in " << nodarium_home;

    int commands = 0, with_help = 0;
    for (const auto& [name, entry] : commandDispatch::callbacks) {
        const std::string primary = entry.names.substr(0, entry.names.find(','));
        if (name == primary) commands++;
        const auto help = commandDispatch::helpInfo.find(primary);
        if (help == commandDispatch::helpInfo.end()) continue;
        if (name == primary) with_help++;
        const std::string& text = help->second;
        EXPECT_EQ(printed([&] { provide_help_on_function(name.c_str()); }), text) << "help " << name;
        // `mode ?` and `blink ?` report the command's state instead, `helix ?` its usage, `lnknum ?` the pairs
        if (name == "mode" || name == "blink" || primary == "helix" || primary == "lnknum") continue;
        char words[command_word_limit][command_word_size] = {};
        snprintf(words[0], sizeof words[0], "%s", name.c_str());
        snprintf(words[1], sizeof words[1], "?");
        const std::string asked =
            printed([&] { commandDispatch::executeCallback(name.c_str(), words, nullptr, nullptr, nullptr, 1); });
        EXPECT_EQ(asked.substr(0, text.size()), text) << name << " ?";
    }
    EXPECT_GT(with_help, 0);
    printf("%d of %d commands have a help text; %d have none\n", with_help, commands, commands - with_help);

    doing_graphics = saved;
}

}  // namespace
