// A line from the network that would run for ever ends when its time is up, with one complaint, and each
// line has a budget of its own, of time and of Lua instructions; the gate is closed behind it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "command/files/native_file_commands.h"
#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "scripting/links.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

TEST(OscLines, RunawayLinesEndWhenTheirTimeIsUp) {
    commandDispatch::addDispatches();
    setenv(outside_run_seconds_variable, "0.2", 1);
    // repeats and loops end at once when the program is not running; the receiver runs only with windows
    // (where a repeat is at most ten million and `go` steps from the idle loop, after the line)
    const int looping = main_looping, graphics = doing_graphics;
    main_looping = 1;
    doing_graphics = 1;
    const char* const lines[] = {
        "# 9999999 nop",
        "until unsafe nop",
        "lua . s = ('a'):rep(3000) print(s:find('.-.-.-.-.-.-.-b'))",
        "lua . s = ('a'):rep(3000) print(s:gsub('.-.-.-.-.-.-.-b', ''))",
        // a million short lines, and not one Lua instruction between them
        "lua . executeND_orig(('nop\\n'):rep(1000000))",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        ComplaintCollector complaints;
        printed([&] { OSC_callback_3(line); });
        int told = 0;
        for (const std::string& text : complaints.seen())
            told += text == "!time is up: a line from the network may run for 0.2 seconds";
        EXPECT_EQ(told, 1);
        EXPECT_FALSE(stop_requested()) << "the budget went with the line";
        EXPECT_EQ(run_securely, 0);
        EXPECT_EQ(gated_line_source, nullptr);
    }
    main_looping = looping;
    doing_graphics = graphics;
    unsetenv(outside_run_seconds_variable);
}

TEST(OscLines, EachLineHasLuaInstructionsOfItsOwn) {
    commandDispatch::addDispatches();
    const int graphics = doing_graphics;
    doing_graphics = 1;
    // together past the ten million instructions a line may run, each well within them
    for (const char* said : {"first", "second"}) {
        const std::string line = std::string("lua . for i = 1, 6e6 do end print('") + said + "')";
        ComplaintCollector complaints;
        EXPECT_EQ(printed([&] { OSC_callback_3(line.c_str()); }), "`" + line + "'\n" + said + "\n");
        EXPECT_TRUE(complaints.seen().empty()) << said << ": " << complaints.seen().front();
    }
    doing_graphics = graphics;
}

}  // namespace
