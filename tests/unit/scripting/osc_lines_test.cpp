// The lines the OSC receiver hands over come from whatever process reaches its port: they run under the
// gate a knot file's own command line runs under. Parameters and drawing are theirs; files, programs,
// the end of the program, and anything that would run later with the user's rights are not.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command/files/native_file_commands.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "scripting/links.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace {

TEST(OscLines, RunUnderTheGateAndLeaveItClosedBehindThem) {
    commandDispatch::addDispatches();
    struct Case {
        const char* what;
        const char* line;
        const char* complaint;  // null: none
        const char* file;       // a file the line would have made, or null
    };
    const Case cases[] = {
        {"a parameter", "vscale = 0.5", nullptr, nullptr},
        {"a file", "save from-the-net.k", "!save refused: a line from the network may not write files",
         "from-the-net.k"},
        {"a redirection", "echo x > from-the-net.txt",
         "!writing `from-the-net.txt' refused: a line from the network may not write files", "from-the-net.txt"},
        {"a program through Lua", "lua . os.execute('touch from-the-net')",
         "!os.execute refused: a line from the network may not reach outside the program",
         "from-the-net"},
        {"Lua's files", "lua . io.open('from-the-net.lua', 'w')",
         "!io refused: a line from the network may not reach outside the program",
         "from-the-net.lua"},
        {"an alias", "alias torus \"echo planted\"", "!alias refused: a line from the network may not define aliases",
         nullptr},
        {"a timer", "tfunc 1 \"echo planted\"",
         "!tfunc refused: a line from the network may not define timer functions", nullptr},
        {"a Lua hook", "lua relax print", "!lua relax refused: a line from the network may not define Lua hooks",
         nullptr},
        {"a key binding", "bindkey k \"echo planted\"", "!bindkey refused: a line from the network may not bind keys",
         nullptr},
        {"the user's interpreter", "lua .vm VM x = 1",
         "!lua .vm refused: a line from the network may not reach the user's Lua interpreters", nullptr},
        {"a Delaunay mesh", "delaunay objout from-the-net",
         "!delaunay objout refused: a line from the network may not write files", "from-the-net.obj"},
        {"the end of the program", "exit",
         "!exit refused: a line from the network may not write files or end the program", nullptr},
        // each of these would store a line that runs later, at a click, a key or an event, with the user's rights
        {"an exhibit action", "exhibit interrupt \"echo planted\"",
         "!exhibit interrupt refused: a line from the network may not define exhibit actions", nullptr},
        {"an exhibit restart", "exhibit restart \"echo planted\" 5",
         "!exhibit restart refused: a line from the network may not define exhibit actions", nullptr},
        {"a label that runs a line", "txt 10 10 go \"echo planted\"",
         "!txt refused: a line from the network may not make buttons", nullptr},
        {"a label at a bead", "txt bead 3 go \"echo planted\"",
         "!txt refused: a line from the network may not make buttons", nullptr},
        {"a label's new line", "txt replace go went \"echo planted\"",
         "!txt refused: a line from the network may not make buttons", nullptr},
        {"a panel button", "button go \"echo planted\"", "!button refused: a line from the network may not make buttons",
         nullptr},
        {"the idle command", "idle \"echo planted\"",
         "!idle refused: a line from the network may not set the idle command", nullptr},
        {"a function key", "func 3 echo planted", "!func refused: a line from the network may not define function keys",
         nullptr},
        {"a selection action", "select action 0 go \"echo planted\"",
         "!select action refused: a line from the network may not define selection actions", nullptr},
        {"a selection callback", "select callback echo",
         "!select callback refused: a line from the network may not define selection actions", nullptr},
        {"the sound command", "sound command \"echo planted\"",
         "!sound command refused: a line from the network may not set the sound command", nullptr},
        {"a movie's end", "movie atend m echo planted",
         "!movie atend refused: a line from the network may not set movie commands", nullptr},
        {"the lattice wall", "bfacf wall action \"echo planted\"",
         "!bfacf wall action refused: a line from the network may not set the wall action", nullptr},
        {"a demo script", "demo planted 1",
         "!demo refused: a line from the network may not define timer functions", nullptr},
        {"a txt setting", "txt depth 0.5", nullptr, nullptr},
        {"a button setting", "button vspace 4", nullptr, nullptr},
    };
    par_vscale = 1;
    // the label and movie commands do nothing at all without graphics; no window is drawn here
    const int graphics = doing_graphics;
    doing_graphics = 1;
    for (const Case& c : cases) {
        ComplaintCollector complaints;
        printed([&] { OSC_callback_3(c.line); });
        if (c.complaint) {
            // (a Lua line may also miss the interpreter's start-up file, which this test's folders lack)
            EXPECT_NE(std::find(complaints.seen().begin(), complaints.seen().end(), c.complaint), complaints.seen().end())
                << c.what << ": " << (complaints.seen().empty() ? "no complaint" : complaints.seen().back());
        } else {
            EXPECT_TRUE(complaints.seen().empty()) << c.what;
        }
        if (c.file) {
            EXPECT_NE(access(c.file, F_OK), 0) << c.what;
        }
        EXPECT_EQ(run_securely, 0) << c.what;
        EXPECT_EQ(file_writing_refused, 0) << c.what;
        EXPECT_EQ(running_file_command_line, 0) << c.what;
        EXPECT_EQ(gated_line_source, nullptr) << c.what;
    }
    doing_graphics = graphics;
    EXPECT_EQ(par_vscale, 0.5);
}

}  // namespace
