// Blinking steps through its entries up, down or back and forth, ends after the stop entry with the
// list cleared, and stores a plain name as a knot to load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "command/render/knot_projection_commands.h"
#include "render/knot_projection.h"
#include "support/printed.h"
#include "support/recording_graphics.h"

namespace {

// runs the blink command with these arguments
void blink_with(std::initializer_list<const char*> arguments) {
    static char words[command_word_limit][command_word_size];
    int ints[command_word_limit] = {};
    double reals[command_word_limit] = {};
    unsigned char types[command_word_limit] = {};
    for (auto& w : words) w[0] = 0;
    snprintf(words[0], command_word_size, "blink");
    int n = 0;
    for (const char* a : arguments) {
        snprintf(words[++n], command_word_size, "%s", a);
        ints[n - 1] = atoi(a);
        types[n - 1] = 4;
    }
    blink_command(words, ints, reals, types, n);
}

// the entries shown by this many steps
std::vector<int> shown(int steps) {
    std::vector<int> order;
    for (int k = 0; k < steps && blinker_count > 0; k++) {
        order.push_back(blink_current);
        blink_with({});
    }
    return order;
}

struct Blinking : testing::Test {
    WithRecordingGraphics with;
    void TearDown() override {
        printed([] { blink_with({"init"}); });
    }
};

TEST_F(Blinking, StepsUpDownAndBackAndForth) {
    std::vector<int> up, down, updown;
    int mode_after_u = -1;
    printed([&] {
        blink_with({"a;1", "b;2", "c;3"});
        up = shown(5);
        blink_with({"a;1", "b;2", "c;3"});
        blink_with({"down"});
        down = shown(4);
        blink_with({"a;1", "b;2", "c;3"});
        blink_with({"updown"});
        updown = shown(7);
        // "u" is the first keyword it abbreviates: up
        blink_with({"u"});
        mode_after_u = blink_mode;
    });
    EXPECT_EQ(up, (std::vector<int>{0, 1, 2, 0, 1}));
    EXPECT_EQ(down, (std::vector<int>{0, 2, 1, 0}));
    EXPECT_EQ(updown, (std::vector<int>{0, 1, 2, 1, 0, 1, 2}));
    EXPECT_EQ(mode_after_u, 0);
}

TEST_F(Blinking, EndsAfterTheStopEntryAndClearsTheList) {
    std::vector<int> order;
    printed([&] {
        blink_with({"a;1", "b;2", "c;3"});
        blink_with({"stop", "2"});
        order = shown(5);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1}));
    EXPECT_EQ(blinker_count, 0);
    EXPECT_FALSE(blinking);
}

TEST_F(Blinking, APlainNameIsAKnotToLoad) {
    const std::string text = printed([] {
        blink_with({"k1", "two words;x"});
        blink_with({"?"});
    });
    EXPECT_NE(text.find("blinking: `load k1' `two words;x' at interval 0.50 seconds"), std::string::npos) << text;
}

}  // namespace
