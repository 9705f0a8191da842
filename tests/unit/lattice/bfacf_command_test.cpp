// The lattice engine's command through its lines: the canonical code of the engine's knot equals the
// one found by turning the bead knot; the recombination record and the class files hold what was asked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "foundation/line_runner.h"
#include "foundation/random.h"
#include "foundation/registry.h"
#include "support/knot_fixture.h"
#include "support/printed.h"

namespace {

// Drives the lattice engine purely through command lines and judges it by what they print or write
// to files. The engine, its random state and the class table are shared by the whole program, so
// each test starts from bfacf init and sets up whatever else it depends on. Commands must be
// registered before the first line is run, which is why SetUp begins with that.
class BfacfCommand : public ::testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        knot_fixture::make_knot({}, 4000);
        dir = std::filesystem::temp_directory_path() / ("bfacf-unit-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        line("bfacf init");
        line("bfacf jitter 0");
    }
    void TearDown() override {
        line("bfacf init");
        std::filesystem::remove_all(dir);
    }
    static std::string line(const std::string& text) {
        return printed([&] { run_line(text.c_str()); });
    }
    // A file that cannot be opened gives an empty string, so a record that was never written fails
    // the comparison.
    static std::string contents(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::filesystem::path dir;
};

TEST_F(BfacfCommand, CanonicalCodeOfTheEngineEqualsTheTurnedBeadKnots) {
    for (const char* start : {"bfacf news NESW", "bfacf news NNEESSWW"}) {
        for (int seed = 1; seed <= 4; seed++) {
            // Seeding before every walk makes a failure repeatable; the walks grow with the seed,
            // from 150 to 600 steps.
            rand_state = 1000 + seed;
            line(start);
            line("bfacf step " + std::to_string(150 * seed));
            const std::string engine = line("bfacf news c");
            const std::string turned = line("getnews canon");
            // Two empty outputs would also be equal, so this first requires a real code; the
            // shortest, DEUW with its line end, has five characters.
            ASSERT_GT(engine.size(), 4u);
            EXPECT_EQ(engine, turned) << start << " seed " << seed;
        }
    }
}

TEST_F(BfacfCommand, RecomboRecordsAreNumberedAndHeaded) {
    const std::string csv = (dir / "r.csv").string();
    line("bfacf news NESW");
    // The range decides the columns: counts below, within and above it, the total, then one column
    // for each value from 0 to 3, so eight numbers follow the name.
    line("bfacf recombo stats range 0 3");
    line("bfacf recombo stats open " + csv);
    line("bfacf recombo stats write");
    line("bfacf recombo stats write");
    line("bfacf recombo stats write label");
    line("bfacf recombo stats close");
    // The range outlives the closed file, so it is set back here; the second file's header then
    // runs to d = 108.
    line("bfacf recombo stats range 0 108");
    EXPECT_EQ(contents(csv),
              "ID, d < 0,  <= d <= , 3 < d, total, d = 0, d = 1, d = 2, d = 3\n"
              "thing 1, 0, 0, 0, 0, 0, 0, 0, 0\n"
              "thing 2, 0, 0, 0, 0, 0, 0, 0, 0\n"
              "label, 0, 0, 0, 0, 0, 0, 0, 0\n");
    line("bfacf recombo stats open " + csv);
    line("bfacf recombo stats close");
    const std::string header = contents(csv);
    EXPECT_EQ(header.rfind("ID, d < 0,  <= d <= , 108 < d, total, d = 0, d = 1,", 0), 0u);
    EXPECT_NE(header.find(", d = 108\n"), std::string::npos);
}

TEST_F(BfacfCommand, ClassesAreSavedOneFilePerClass) {
    line("eqclass init");
    line("bfacf news NESW");
    // With the argument 1, a code that is not found starts a new class; without it, as near the
    // end, the command only looks.
    EXPECT_EQ(line("eqclass locate 1"), "DEUW is not found in any eq class\ncreating new eq class\n");
    line("bfacf news NNEESSWW");
    line("eqclass locate 1");
    EXPECT_EQ(line("eqclass total"), "2 knots total in 2 eq classes\t\n");
    line("eqclass save " + dir.string());
    EXPECT_EQ(contents(dir / "0.news"), "DEUW\n");
    EXPECT_EQ(contents(dir / "1.news"), "DDEEUUWW\n");
    line("eqclass init");
    line("eqclass load " + dir.string());
    // The same unit square walked the other way round has the same canonical code, so it must be
    // found in the class loaded from 0.news.
    line("bfacf news WSEN");
    EXPECT_EQ(line("eqclass locate"), "DEUW is in eq class #0\n");
    line("eqclass init");
}

}  // namespace
