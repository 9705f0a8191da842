// The shipped special collection: every entry names a knot file that ships in a folder of the default read
// path, once, and loads as a knot or link; a misspelt or missing entry would make `knot special` fail at random.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "knot_files_support.h"

using namespace knot_files;

namespace {

const fs::path resources = NODARIUM_SOURCE_RESOURCES;
// the folders of the default read path that hold knot files
const fs::path shipped_folders[] = {resources / "basic", resources / "special"};

TEST_F(KnotFileTest, EveryEntryOfTheShippedSpecialCollectionLoadsOnce) {
    std::ifstream list(resources / "special" / "SpecialCollection.txt");
    ASSERT_TRUE(list) << "the special collection is not shipped";
    std::vector<std::string> entries;
    // as the reader takes them: every line of three characters or more
    for (std::string line; std::getline(list, line);)
        if (line.size() >= 3) entries.push_back(line);
    ASSERT_FALSE(entries.empty());
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        EXPECT_TRUE(seen.insert(entry).second) << entry << " is listed twice";
        fs::path found;
        for (const fs::path& folder : shipped_folders)
            if (fs::is_regular_file(folder / entry)) found = folder / entry;
        ASSERT_FALSE(found.empty()) << entry << " is not shipped";
        const std::string said = knot_fixture::run(("load " + found.string()).c_str());
        EXPECT_NE(said.find(" loaded from `"), std::string::npos) << entry << ": " << said;
        EXPECT_GT(number_of_beads, 0) << entry;
    }
}

}  // namespace
