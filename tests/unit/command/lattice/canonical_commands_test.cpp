// The canonical lattice code: the same code for every presentation of a lattice knot (turned, started at
// another bead, walked the other way), the knot put back afterwards, a refusal off the lattice and
// without the drawing-mode command, which a stand-in takes the place of while the real one is not registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/registry.h"
#include "command/lattice/canonical_commands.h"
#include "lattice/canonical.h"
#include "model/arrays.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

void mode_stand_in(char[][command_word_size], int*, double*, unsigned char*, int) {}

class Canonical : public testing::Test {
protected:
    void SetUp() override {
        commandDispatch::addDispatches();
        if (commandDispatch::callbacks.find("mode") == commandDispatch::callbacks.end()) {
            commandDispatch::addCallback("mode", mode_stand_in);
            added.push_back("mode");
        }
    }
    void TearDown() override {
        for (const std::string& name : added) commandDispatch::callbacks.erase(name);
    }
    static std::string canonical(const char* word = "") {
        testing::internal::CaptureStdout();
        find_canonical(word);
        return testing::internal::GetCapturedStdout();
    }
    std::vector<std::string> added;
};

// an L-shaped lattice loop of 8 edges (a 2 by 2 square with one corner cut in), and presentations of it
const Beads ell = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}, {0, 1, 0}};

Beads turned(const Beads& in, bool reversed, int start) {
    Beads out;
    const int n = static_cast<int>(in.size());
    for (int i = 0; i < n; i++) {
        const int j = reversed ? (start - i + n) % n : (start + i) % n;
        const auto& p = in[static_cast<size_t>(j)];
        out.push_back({-p[2] + 5, p[0] - 3, p[1] + 7});  // a turn that takes x to y, y to z, z to -x, and a shift
    }
    return out;
}

TEST_F(Canonical, EveryPresentationOfALatticeKnotGivesOneCodeAndTheKnotComesBack) {
    make_knot({square(1)});
    EXPECT_EQ(canonical(), "DEUW\n") << "the least of all the square's codes";
    struct Case {
        const char* what;
        Beads beads;
    };
    const Case cases[] = {
        {"as drawn", ell},
        {"turned and moved", turned(ell, false, 0)},
        {"started at another bead", turned(ell, false, 3)},
        {"walked the other way", turned(ell, true, 5)},
    };
    std::string first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        make_knot({{c.beads, true}});
        const std::string code = canonical();
        ASSERT_EQ(code.size(), 9u) << code;
        if (first.empty()) first = code;
        EXPECT_EQ(code, first);
        expect_near(beads(), c.beads);
        expect_sound_links();
    }
}

TEST_F(Canonical, LoadLeavesTheLastFrameAndAKnotOffTheLatticeIsRefused) {
    make_knot({square(1)});
    EXPECT_EQ(canonical("load"), "DEUW\nwould really like to load this, but can't (yet)\n");
    EXPECT_EQ(number_of_beads, 4);

    const Beads tilted = {{0, 0, 0}, {0.7, 0.7, 0}, {0, 1.4, 0}, {-0.7, 0.7, 0}};
    make_knot({{tilted, true}});
    ComplaintCollector complaints;
    EXPECT_EQ(canonical(), " *** not a lattice knot\n");
    ASSERT_FALSE(complaints.seen().empty());
    EXPECT_EQ(complaints.seen().back(), "!not a lattice knot");
    expect_near(beads(), tilted);
}

TEST_F(Canonical, RefusesLinksEmptyKnotsAndAMissingModeCommand) {
    make_knot({});
    EXPECT_EQ(canonical(), "nothing loaded\n");
    make_knot({square(1), {{{5, 5, 5}, {6, 5, 5}, {6, 6, 5}, {5, 6, 5}}, true}});
    EXPECT_EQ(canonical(), "only implemented for prime knots\n");

    make_knot({square(1)});
    auto kept = commandDispatch::callbacks.extract("mode");
    EXPECT_EQ(canonical(), " *** canonical forms need the `mode' command, which is not built yet\n");
    commandDispatch::callbacks.insert(std::move(kept));
    expect_near(beads(), square(1).beads);
}

}  // namespace
