// Every command the program registers has an entry in the shipped doc/Help.txt under its primary name, so that
// "NAME ?" shows help for every command word instead of "would show help for ..."; no entry runs on into
// another; and every shipped help file holds only what the windows' bitmap fonts draw.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "support/files.h"
#include "support/printed.h"

namespace {

namespace fs = std::filesystem;
const fs::path resources = NODARIUM_SOURCE_RESOURCES;

// lines of a help text, split into entries at "---" lines, that begin an entry of another of the given names:
// a block whose separator was lost runs on into the next, and "NAME ?" shows both
std::vector<std::string> lines_beginning_another_entry(const std::string& text, const std::set<std::string>& names) {
    std::vector<std::string> found;
    std::string key;
    bool first = true;
    for (const std::string& line : explode("\n", text, false)) {
        if (line == "---") {
            first = true;
        } else if (first) {
            key = line;
            first = false;
        } else if (line != key && names.count(line)) {
            found.push_back(key + " holds " + line);
        }
    }
    return found;
}

// the first character, as "line L: byte B", that the windows cannot draw. Both the Command Window and the help
// window draw a text byte by byte with GLUT's bitmap fonts, which know single-byte characters only: a UTF-8
// character shows as two or three wrong ones (a Delta as "Î" and a blank), and a control character shows
// nothing (the help window cuts its line there). So a help text holds printable ASCII and line ends.
std::string first_undrawable(const std::string& text) {
    int line = 1;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n') line++;
        else if (byte < 0x20 || byte > 0x7e) return "line " + std::to_string(line) + ": byte " + std::to_string(byte);
    }
    return "";
}

// every help text the program ships: the command help, the panels' help files (those the panel help script
// names and whatever else lies beside them), any help/ folder, and the help sections of shipped Lua files
std::vector<fs::path> shipped_help_files() {
    std::set<fs::path> files = {resources / "doc" / "Help.txt"};
    for (const std::string& line : explode("\n", read_all(resources / "basic" / "cpanel_help.nds"), false))
        if (line.rfind("help panel ", 0) == 0) files.insert(resources / line.substr(line.rfind(' ') + 1));
    for (const fs::path& folder : {resources / "doc" / "cpanel", resources / "help"})
        if (fs::is_directory(folder))
            for (const auto& entry : fs::directory_iterator(folder)) files.insert(entry.path());
    for (const auto& entry : fs::recursive_directory_iterator(resources))
        if (entry.path().extension() == ".lua" && read_all(entry.path()).find("BEGIN HELP") != std::string::npos)
            files.insert(entry.path());
    return {files.begin(), files.end()};
}

TEST(HelpEntries, ALostSeparatorAndAnUndrawableCharacterAreFound) {
    const std::string text = "shm\nshm update\n    The twin.\nalexander\nalex N\n---\nalexander\nalex\n    |\xce\x94(-1)|\n";
    EXPECT_EQ(lines_beginning_another_entry(text, {"shm", "alexander"}), std::vector<std::string>{"shm holds alexander"});
    EXPECT_EQ(first_undrawable(text), "line 9: byte 206");
    EXPECT_EQ(first_undrawable("w x u\n\tcut\n"), "line 2: byte 9");
    EXPECT_EQ(first_undrawable("|Delta(-1)|, w x u, ~{}\n"), "");
}

TEST(HelpEntries, NoEntryOfTheShippedHelpRunsIntoAnother) {
    commandDispatch::addDispatches();
    const std::string text = read_all(resources / "doc" / "Help.txt");
    // the entries' names and every primary command word, which an entry of its own would begin with
    std::set<std::string> names;
    for (const auto& [name, entry] : commandDispatch::callbacks) names.insert(explode(",", entry.names, false)[0]);
    for (const std::string& piece : explode("---\n", text, false)) names.insert(piece.substr(0, piece.find('\n')));
    names.erase("");
    EXPECT_EQ(lines_beginning_another_entry(text, names), std::vector<std::string>{});
}

TEST(HelpEntries, EveryShippedHelpFileHoldsOnlyWhatTheBitmapFontsDraw) {
    const std::vector<fs::path> files = shipped_help_files();
    ASSERT_GT(files.size(), 20u) << "the panels' help files were not found";
    for (const fs::path& file : files) {
        ASSERT_TRUE(fs::is_regular_file(file)) << file << " is named but not shipped";
        std::string text = read_all(file);
        // a Lua file shows only its help section
        if (file.extension() == ".lua") {
            const size_t begin = text.find('\n', text.find("BEGIN HELP")), end = text.find("END HELP", begin);
            text = text.substr(begin + 1, end == std::string::npos ? std::string::npos : end - begin - 1);
        }
        EXPECT_EQ(first_undrawable(text), "") << file;
    }
}

TEST(HelpEntries, EveryPrimaryCommandWordHasAnEntryInTheShippedHelpFile) {
    commandDispatch::addDispatches();
    char* saved_home = nodarium_home;
    nodarium_home = nullptr;
    allocate_string(&nodarium_home, NODARIUM_SOURCE_RESOURCES);
    std::set<std::string> primaries;
    for (const auto& [name, entry] : commandDispatch::callbacks)
        primaries.insert(explode(",", entry.names, false)[0]);
    ASSERT_GT(primaries.size(), 400u) << "the registry was not filled";
    std::string missing;
    for (const std::string& primary : primaries) {
        std::string text;
        if (!command_help_text(primary.c_str(), &text) || text.empty()) missing += " " + primary;
    }
    EXPECT_EQ(missing, "") << "primary command words without a help entry";

    // "?" after a command shows that entry, not the placeholder
    char words[command_word_limit][command_word_size] = {"imgout", "?"};
    commandDispatch::helpLoaded = false;
    const std::string said =
        printed([&] { commandDispatch::executeCallback("imgout", words, nullptr, nullptr, nullptr, 1); });
    EXPECT_EQ(said.find("would show help"), std::string::npos) << said;
    EXPECT_NE(said.find("imgout [FILE"), std::string::npos) << said;
    free(nodarium_home);
    nodarium_home = saved_home;
}

}  // namespace
