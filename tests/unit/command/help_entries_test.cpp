// Every command the program registers has an entry in the shipped doc/Help.txt under its primary name, so that
// "NAME ?" shows help for every command word instead of "would show help for ...".
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "foundation/files.h"
#include "foundation/registry.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "support/printed.h"

namespace {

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
