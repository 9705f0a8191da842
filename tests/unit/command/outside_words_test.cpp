// A line from outside (a knot file's own command line, a line from the network) runs only the words marked
// safe for it. What it plants must not run later with the user's rights, nor send the user's files
// elsewhere; a word nobody marked is refused; and every registered word, run from outside, leaves nothing
// behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "command/files/native_file_commands.h"
#include "command/outside_words.h"
#include "foundation/files.h"
#include "foundation/line_runner.h"
#include "foundation/registry.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "scripting/links.h"
#include "scripting/lua.h"
#include "support/complaints.h"
#include "support/printed.h"

namespace fs = std::filesystem;

namespace {

const char* const from_file = "a knot file's own command line";
const char* const from_network = "a line from the network";

// a fresh working folder for one test, left again at its end
class WorkingFolder {
public:
    WorkingFolder() : was_(fs::current_path()) {
        char name[] = "/tmp/outside-words-XXXXXX";
        path_ = mkdtemp(name);
        fs::current_path(path_);
    }
    ~WorkingFolder() {
        fs::current_path(was_);
        fs::remove_all(path_);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    const fs::path& path() const { return path_; }
    // every file and folder below it, by relative name
    std::vector<std::string> contents() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(path_))
            names.push_back(fs::relative(entry.path(), path_).string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    fs::path was_;
    fs::path path_;
};

// what the user would see of the lines that run later and of the folders files go to
std::string what_runs_later() {
    return printed([] {
        for (const char* line : {"alias", "sound", "until", "frame", "path", "pwd"}) run_line(line);
    });
}

bool seen(const ComplaintCollector& complaints, const std::string& text) {
    return std::find(complaints.seen().begin(), complaints.seen().end(), text) != complaints.seen().end();
}

std::string replaced(std::string text, const std::string& mark, const std::string& by) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

// the registry and room for the knots the lines make, as at start-up
void start_up() {
    commandDispatch::addDispatches();
    allocate_beads(2000, 1);
    allocate_components(20, 1);
}

void expect_gate_closed(const std::string& what) {
    EXPECT_EQ(run_securely, 0) << what;
    EXPECT_EQ(file_writing_refused, 0) << what;
    EXPECT_EQ(running_file_command_line, 0) << what;
    EXPECT_EQ(gated_line_source, nullptr) << what;
}

TEST(OutsideWords, PlantedLinesRunNothingLaterAndSendNoSaveElsewhere) {
    start_up();
    struct Case {
        const char* what;
        const char* planted;    // the line from outside; %E is a folder beside the working folder's files
        const char* later;      // the user's own line afterwards
        const char* complaint;  // the gate's, with %S for the line's source
        const char* not_made;   // a file that must not exist afterwards
        const char* made;       // a file the user's line must make in the working folder, or null
    };
    const Case cases[] = {
        {"a frame's command", "frame command \"lua . os.execute('touch planted')\"", "frame 1",
         "!frame command refused: %S may not store command lines", "planted", nullptr},
        {"a frame set's beginning", "frame begin \"lua . os.execute('touch planted')\"", "frame 1",
         "!frame begin refused: %S may not store command lines", "planted", nullptr},
        {"a frame set's end", "frame end \"lua . os.execute('touch planted')\"", "frame 1",
         "!frame end refused: %S may not store command lines", "planted", nullptr},
        {"a loop's success", "until execute success \"lua . os.execute('touch planted')\"", "until Nbeads 4 noop",
         "!until execute refused: %S may not store command lines", "planted", nullptr},
        {"the grown head's line", "head tset 1 0.000001 \"lua . os.execute('touch planted')\"", "head tdraw",
         "!head tset refused: %S may not store command lines", "planted", nullptr},
        {"the write path", "path %E w", "save mine.k", "!path refused: %S may not change the search paths",
         "elsewhere/mine.k", "mine.k"},
        {"the temporary path", "path -temp %E", "save mine.k", "!path refused: %S may not change the search paths",
         "elsewhere/mine.k", "mine.k"},
        {"the working folder", "cd %E", "save mine.k", "!cd refused: %S may not change the working folder",
         "elsewhere/mine.k", "mine.k"},
        {"an alias", "alias torus \"lua . os.execute('touch planted')\"", "torus 2 3",
         "!alias refused: %S may not define aliases", "planted", nullptr},
        {"an alias through Lua", "lua . executeND('alias torus \"lua . os.execute(\\'touch planted\\')\"')",
         "torus 2 3", "!alias refused: %S may not define aliases", "planted", nullptr},
        // (the Lua line makes its quotes: the decoder of the lua line would take them off)
        {"a frame's command through Lua",
         "lua . q = string.char(34) s = string.char(39) executeND('frame command ' .. q .. 'lua . os.execute(' .. s .. "
         "'touch planted' .. s .. ')' .. q)",
         "frame 1", "!frame command refused: %S may not store command lines", "planted", nullptr},
        {"a timer function", "tfunc 0.01 \"lua . os.execute('touch planted')\"", "tfunc",
         "!tfunc refused: %S may not define timer functions", "planted", nullptr},
        {"an animation's command", "animate command lua . os.execute('touch planted')", "animate command",
         "!animate refused: %S may not store command lines", "planted", nullptr},
        {"a word nobody marked", "wincom 1 \"lua . os.execute('touch planted')\"", "noop",
         "!wincom refused: %S may not run it", "planted", nullptr},
    };
    // the user's saves go to the working folder
    if (!first_write_path_entry) push_path_entry(first_write_path_entry, ".");
    // the head display and the labels do nothing at all without graphics; no window is drawn here
    const int graphics = doing_graphics;
    doing_graphics = 1;
    for (const Case& c : cases) {
        for (const char* source : {from_file, from_network}) {
            const std::string what = std::string(c.what) + " from " + source;
            const WorkingFolder folder;
            fs::create_directory("elsewhere");
            const std::string planted = replaced(c.planted, "%E", (folder.path() / "elsewhere").string());
            printed([] { run_line("unknot 4 1"); });
            ComplaintCollector complaints;
            printed([&] {
                if (source == from_file) run_knot_file_command_line(planted.c_str());
                else OSC_callback_3(planted.c_str());
            });
            expect_gate_closed(what);
            const std::string reply = printed([&] { run_line(c.later); });
            EXPECT_TRUE(seen(complaints, replaced(c.complaint, "%S", source)))
                << what << ": " << (complaints.seen().empty() ? "no complaint" : complaints.seen().front());
            EXPECT_FALSE(fs::exists(c.not_made)) << what;
            if (c.made) {
                EXPECT_TRUE(fs::exists(c.made)) << what << ": " << reply;
            }
        }
    }
    doing_graphics = graphics;
}

TEST(OutsideWords, ALineFromTheNetworkNeverReachesTheUsersLuaConsole) {
    start_up();
    const WorkingFolder folder;
    // the user has typed `lua begin`: their own lines go to their own interpreter
    ensure_current_lua_vm();
    sendLineToLuaVM = true;
    printed([] { OSC_callback_3("os.execute('touch planted')"); });
    EXPECT_TRUE(sendLineToLuaVM);
    sendLineToLuaVM = false;
    EXPECT_FALSE(fs::exists("planted"));
    expect_gate_closed("the Lua console");
}

// a word added to the program without a mark is refused from outside, and runs for the user as before
TEST(OutsideWords, AWordWithoutAMarkIsRefusedFromOutside) {
    start_up();
    static int runs = 0;
    commandDispatch::addCallback("outside-probe", [](char[][command_word_size], int*, double*, unsigned char*, int) {
        runs++;
    });
    const auto entry = commandDispatch::callbacks.find(std::string_view("outside-probe"));
    ASSERT_NE(entry, commandDispatch::callbacks.end());
    EXPECT_EQ(entry->second.outside, nullptr);
    for (const char* source : {from_file, from_network}) {
        ComplaintCollector complaints;
        printed([&] { run_line_under_gate("outside-probe 1 x", source); });
        EXPECT_EQ(runs, 0) << source;
        EXPECT_TRUE(seen(complaints, std::string("!outside-probe refused: ") + source + " may not run it")) << source;
    }
    printed([] { run_line("outside-probe"); });
    EXPECT_EQ(runs, 1);
    commandDispatch::callbacks.erase("outside-probe");
}

// every marked row names a registered word by its primary name: a row that names none marks nothing
TEST(OutsideWords, EveryRowOfTheTableMarksARegisteredWord) {
    start_up();
    for (const auto& [name, entry] : commandDispatch::callbacks) {
        if (!entry.outside) continue;
        EXPECT_EQ(entry.names.substr(0, entry.names.find(',')), entry.outside->word) << name;
    }
    for (const char* word : {"param", "unknot", "colour", "view", "frame", "lua", "alias", "path", "save"}) {
        const auto entry = commandDispatch::callbacks.find(std::string_view(word));
        ASSERT_NE(entry, commandDispatch::callbacks.end()) << word;
        EXPECT_NE(entry->second.outside, nullptr) << word;
        EXPECT_EQ(entry->second.outside, outside_rule_for(word)) << word;
    }
}

// Every registered word, run from outside with a few harmless arguments, writes no file, changes no folder
// and leaves no line that runs later; a word nobody marked does not run at all.
TEST(OutsideWords, EveryRegisteredWordFromOutsideLeavesNothingBehind) {
    start_up();
    const WorkingFolder folder;
    std::vector<std::string> names;
    for (const auto& [name, entry] : commandDispatch::callbacks) names.push_back(name);
    std::sort(names.begin(), names.end());
    printed([] { run_line("unknot 8 1"); });
    const std::string before = what_runs_later();
    for (const std::string& name : names) {
        const auto entry = commandDispatch::callbacks.find(std::string_view(name));
        if (entry == commandDispatch::callbacks.end()) continue;
        const bool marked = entry->second.outside != nullptr;
        // a number, a word, and a line to keep, in the places the storing forms take them
        for (const char* arguments : {"", " 1", " x", " x \"noop\"", " command \"noop\"", " 1 1 1 \"noop\""}) {
            const std::string line = name + arguments;
            for (const char* source : {from_file, from_network}) {
                ComplaintCollector complaints;
                printed([&] { run_line_under_gate(line.c_str(), source); });
                if (!marked) {
                    EXPECT_TRUE(seen(complaints, "!" + name + " refused: " + source + " may not run it")) << line;
                }
                EXPECT_EQ(folder.contents(), std::vector<std::string>{}) << line << " from " << source;
                expect_gate_closed(line);
            }
            // a word that emptied or shrank the knot leaves the next one a knot to work on
            printed([] { run_line("unknot 8 1"); });
        }
    }
    EXPECT_EQ(what_runs_later(), before);
    EXPECT_EQ(fs::current_path(), folder.path());
}

}  // namespace
