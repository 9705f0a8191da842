// Centring, translation and rotation through their commands, on small knots laid into the arrays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "command/decoder.h"
#include "construct/transform.h"
#include "foundation/knot_moved.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "support/knot_fixture.h"

using namespace knot_fixture;

namespace {

// Drives the centring, translation and rotation commands on a few small knots whose results can be
// worked out by hand. make_knot lays parts into the global arrays, run passes a command line
// through the dispatch table filled by SetUp and returns what it printed, and beads() reads the
// positions back for comparison. Knot, units, senses and flags are globals that outlive a command,
// so a test sets up again whatever an earlier step may have changed. Refusals are checked by their
// message and by what they leave untouched.
class Transform : public testing::Test {
protected:
    void SetUp() override { commandDispatch::addDispatches(); }
};

// beads not symmetric about their box: box midpoint (2, 1, 3), mean (1, 0.5, 1.5)
const Part lopsided = {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {4, 2, 6}}, false};

TEST_F(Transform, CentringByEachRule) {
    struct Case {
        const char* line;
        Beads first_and_last;  // where beads 0 and 3 end
    };
    // The mean divides the coordinate sums by four beads: 4/4, 2/4, 6/4 give (1, 0.5, 1.5), so
    // bead 3 ends at (4-1, 2-0.5, 6-1.5). The midpoint of the two end beads is (2, 1, 3), equal to
    // the box midpoint for this part, hence the same numbers in the first and last rows.
    const Case cases[] = {
        {"centre", {{-2, -1, -3}, {2, 1, 3}}},
        {"centre mass", {{-1, -0.5, -1.5}, {3, 1.5, 4.5}}},
        {"center xy", {{-2, -1, 0}, {2, 1, 6}}},  // z untouched
        {"cent z", {{0, 0, -3}, {4, 2, 3}}},
        {"centre ends", {{-2, -1, -3}, {2, 1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Centring moves the beads in place, so without a fresh knot the next row would start from
        // one already centred.
        make_knot({lopsided});
        EXPECT_EQ(run(c.line), "");
        expect_near({beads()[0], beads()[3]}, c.first_and_last);
    }

    make_knot({lopsided});
    EXPECT_EQ(run("centre -offset mass"), "1.000000 0.500000 1.500000\n");
    EXPECT_EQ(run("centre"), "");  // the request was for one centring only

    // The same beads as a closed part: a closed component has no ends to take a midpoint from.
    make_knot({{lopsided.beads, true}});
    EXPECT_EQ(run("centre ends"), " *** not valid for closed components\n");
    EXPECT_EQ(run("centre -offset massy"), " *** unknown option `massy'\n");
    EXPECT_EQ(run("centre"), "");  // a refused centring leaves no offset request behind
    expect_near({beads()[0]}, {{-2, -1, -3}});

    double max[3], min[3];
    make_knot({lopsided});
    // The limits handed back are those of the box after the move: a box from 0 to (4, 2, 6) comes
    // back as plus and minus its half extents.
    centre_link("", max, min);
    EXPECT_EQ(std::vector<double>(max, max + 3), (std::vector<double>{2, 1, 3}));
    EXPECT_EQ(std::vector<double>(min, min + 3), (std::vector<double>{-2, -1, -3}));
}

TEST_F(Transform, CentringTellsTheListenerTheOldCentre) {
    // Static, because the hook's lambda captures nothing and could not write to an ordinary local.
    static std::vector<double> told;
    // The hook is global, so the one in place is kept and put back at the end. The checks between
    // are EXPECTs, which carry on after a failure, so a failed check does not skip the restore.
    const KnotRecentredHook installed = knot_recentred_hook;
    knot_recentred_hook = [](const double v[3]) { told.assign(v, v + 3); };
    make_knot({lopsided});
    told.clear();
    // The limits are optional: null pointers are passed when only the move matters.
    centre_link("mass", nullptr, nullptr);
    EXPECT_EQ(told, (std::vector<double>{1, 0.5, 1.5}));
    // a refused centring tells nothing
    make_knot({{lopsided.beads, true}});
    told.clear();
    run("centre ends");
    EXPECT_TRUE(told.empty());
    knot_recentred_hook = installed;
}

const Part first = {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}};
// A copy of the first part shifted by (5, 5, 5). With three beads in each, bead 3 is the first
// bead of component 1.
const Part second = {{{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}};

TEST_F(Transform, TranslationForms) {
    struct Case {
        const char* line;
        // One bead from each component is enough to show whether the whole link moved or just one
        // part.
        Beads expected_first_beads;  // beads 0 and 3
        std::string output = "";
    };
    // A target names where one reference point goes, and the rest follows by the same shift. "maxy
    // to 0" takes the top at y = 6 down by 6; "ecomp 0 1 1 1" takes the last bead of component 0
    // from (0, 1, 0) to (1, 1, 1), a shift of (1, 0, 1); "bead 4" takes (6, 5, 5) to the origin.
    // Indices count from 0, so component 2 and bead 6 are the first ones out of range.
    const Case cases[] = {
        {"translate to 1 2 3", {{1, 2, 3}, {6, 7, 8}}},
        {"translate to 1 2 3 1", {{0, 0, 0}, {1, 2, 3}}},
        {"translate to 1 2 3 last", {{0, 0, 0}, {1, 2, 3}}},
        {"translate to 1 2 3 9", {{0, 0, 0}, {1, 2, 3}}},  // clamped to the last component
        {"trans 1 0 0", {{1, 0, 0}, {6, 5, 5}}},
        {"tran 1 0 0 1", {{0, 0, 0}, {6, 5, 5}}},
        {"translate 1 0 0 last", {{0, 0, 0}, {6, 5, 5}}},
        {"translate 1 0 0 5", {{0, 0, 0}, {5, 5, 5}}},  // no such component: nothing moves
        {"translate minx to 0", {{0, 0, 0}, {5, 5, 5}}},
        {"translate maxy to 0", {{0, -6, 0}, {5, -1, 5}}},
        {"translate minq to 0", {{0, 0, 0}, {5, 5, 5}}},
        {"translate to plane 2", {{0, 0, 2}, {5, 5, 7}}},
        {"translate bcomp 1 0 0 0", {{-5, -5, -5}, {0, 0, 0}}},
        {"translate ecomp 0 1 1 1", {{1, 0, 1}, {6, 5, 6}}},
        {"translate bead 4 0 0 0", {{-6, -5, -5}, {-1, 0, 0}}},
        {"translate bcomp 2 0 0 0", {{0, 0, 0}, {5, 5, 5}}, " *** No component with index number `2'\n"},
        {"translate bead 6 0 0 0", {{0, 0, 0}, {5, 5, 5}}, " *** No bead with index number `6'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        make_knot({first, second});
        EXPECT_EQ(run(c.line), c.output);
        expect_near({beads()[0], beads()[3]}, c.expected_first_beads);
    }
}

TEST_F(Transform, LatticeAndCylinderPlane) {
    make_knot({{{{0.25, 1.75, -2.5}, {1, 1, 1}}}});
    par_verbose = 2;
    // Bead 0 decides the shift, each coordinate going to the nearest integer and the half in -2.5
    // going away from zero to -3.
    EXPECT_EQ(run("translate to lattice"), "translated by (-0.250000, 0.250000, -0.500000) to cubic lattice\n");
    expect_near({beads()[0]}, {{0, 2, -3}});
    EXPECT_EQ(run("translate to lattice"), "");  // already there: nothing to say

    par_cradius = 0.5;
    par_sradius = 0.25;
    knot_drawing_mode = 1;
    // The lowest bead, at z = 1, must clear the plane at 1 by the tube radius: 1 + 0.25 in mode 1,
    // then 1 + 0.5 in mode 2. The height is absolute, so the second command adds just the missing
    // 0.25.
    make_knot({{{{0, 0, 1}, {0, 0, 4}}}});
    EXPECT_EQ(run("translate to cplane 1"), "");
    EXPECT_NEAR(location[0][2], 1.25, 1e-12);  // smooth tubes: their radius
    knot_drawing_mode = 2;
    EXPECT_EQ(run("translate to cplane 1"), "");
    EXPECT_NEAR(location[0][2], 1.5, 1e-12);  // cylinders: theirs
}

TEST_F(Transform, RadialMoveRefusesABeadAtTheOrigin) {
    // Each bead moves by 1 along its own direction from the origin, so the knot changes shape
    // rather than shifting as a whole.
    make_knot({{{{2, 0, 0}, {0, 0, 3}}}});
    EXPECT_EQ(run("translate radially 1"), "");
    expect_near(beads(), {{3, 0, 0}, {0, 0, 4}});

    // Bead 0 could move and comes before the bad bead, yet it must stay at (2, 0, 0): the refusal
    // has to come before the first bead is changed.
    make_knot({{{{2, 0, 0}, {0, 0, 0}, {0, 3, 0}}}});
    EXPECT_EQ(run("translate radially 1"), " *** bead 1 lies at the origin and has no radial direction: nothing moved\n");
    expect_near(beads(), {{2, 0, 0}, {0, 0, 0}, {0, 3, 0}});
}

TEST_F(Transform, AboutTurnsInTheChosenSenseAndUnit) {
    struct Case {
        const char* setup;  // run before the turn
        const char* turn;
        std::vector<double> bead;
    };
    // A fraction is taken of 360 and then counted in the current unit: 1/4 is 90 units, a quarter
    // turn at one degree each but 90 full turns at "1t", which bring the bead back. A decimal is
    // multiplied by the unit directly. Row order matters, since the inunits rows rely on the
    // right-handed sense left by the reset before them.
    const Case cases[] = {
        {"rotsense reset", "about z 90", {0, 1, 0}},
        {"rotsense z L", "about z 90", {0, -1, 0}},
        {"rotsense z right", "about z 90", {0, 1, 0}},
        {"rotsense reset", "about z 1/4", {0, 1, 0}},
        {"about inunits 1t", "about z 1/4", {1, 0, 0}},  // 90 units of a whole turn
        {"about inunits 1t", "about z 0.25", {0, 1, 0}},
        {"about inunits 90", "about z 1", {0, 1, 0}},
        {"rotsense reset", "about x 90", {1, 0, 0}},
        {"rotsense reset", "about y 90", {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setup) + "; " + c.turn);
        // The unit outlasts a command, so each row starts again from one degree.
        angle_units = 1;
        make_knot({{{{1, 0, 0}, {2, 0, 0}}}});
        run(c.setup);
        EXPECT_EQ(run(c.turn), "");
        expect_near({beads()[0]}, {c.bead});
    }
    angle_units = 1;
    set_sense_of_rotation("reset", " ", 1);
    make_knot({{{{0, 1, 0}}}});
    EXPECT_EQ(run("about y 90"), "");
    expect_near(beads(), {{0, 1, 0}});  // on the axis
    run("about x 90");
    expect_near(beads(), {{0, 0, 1}});
}

TEST_F(Transform, AboutOneComponentAndItsRefusals) {
    make_knot({first, second});
    // A half turn about a centre c takes p to 2c - p, so the x of bead 3 becomes 32/3 - 5 = 17/3.
    EXPECT_EQ(run("about zc 180 last"), "");
    // component 1 turned about its own centre (16/3, 16/3, 5); component 0 stayed
    expect_near(beads(), {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {17.0 / 3 - 0.0, 17.0 / 3, 5},
                          {14.0 / 3, 17.0 / 3, 5}, {17.0 / 3, 14.0 / 3, 5}});
    make_knot({first, second});
    EXPECT_EQ(run("about zf 90 0"), "");  // about its first bead
    expect_near({beads()[1]}, {{0, 1, 0}});

    make_knot({first});
    // Cleared first, so that the check after the refused axis shows the flag was not raised.
    par_dirty = 0;
    EXPECT_EQ(run("about q 90"), " *** unknown axis of rotation\n");
    EXPECT_EQ(par_dirty, 0);
    EXPECT_EQ(run("about q 90 0"), " *** unknown axis of rotation\n");
    EXPECT_EQ(run("about z"), " *** needs more arguments\n");
    make_knot({});
    par_dirty = 0;
    EXPECT_EQ(run("about q 90"), "");  // no components: nothing turns and no axis is read
    EXPECT_EQ(par_dirty, 1);
    make_knot({first});
    par_verbose = 0;
    EXPECT_EQ(run("about z 90 4"), "");  // quiet unless verbose
    par_verbose = 1;
    EXPECT_EQ(run("about z 90 4"), " *** no component with that number\n");
    EXPECT_NE(run("about z 1/0").find(" *** denominator of 0 in `1/0'\n"), std::string::npos);
    EXPECT_EQ(run("about z a/b"), " *** badly formed fraction `a/b'\n");
    // None of the four turns tried on this knot, two for a missing component and two with bad
    // fractions, moved a bead.
    expect_near(beads(), first.beads);
}

TEST_F(Transform, AngleUnitsAndSenses) {
    // Expects one degree per unit and, further down, R R R as the starting state; the test does
    // not set them itself.
    EXPECT_EQ(run("about inunits"), "angle units are 1.000000 degrees / 0.002778 turns / 0.066667 hours / 0.017453 radians\n");
    // An hour is 1/24 of a turn, 15 degrees, so 2h is 30 degrees or 1/12 turn. The unknown unit
    // that follows leaves this value standing.
    EXPECT_EQ(run("about inunits 2h"), "angle units are 30.000000 degrees / 0.083333 turns / 2.000000 hours / 0.523599 radians\n");
    EXPECT_EQ(run("about inunits 1q"), " *** unknown unit `q', use one of :d r h t\n"
                                       "angle units are 30.000000 degrees / 0.083333 turns / 2.000000 hours / 0.523599 radians\n");
    EXPECT_NE(run("about inunits 1").find("example usages:\nrotate inunits 1d\n"), std::string::npos);
    EXPECT_EQ(run("about inunits 1r").substr(0, 31), "angle units are 57.295780 degre");

    EXPECT_EQ(run("rotsense"), "rotation senses set to R R R\n");
    EXPECT_EQ(run("rotsense y left"), "rotation senses set to R L R\n");
    // An axis may be given by index as well as by letter; 0 is x.
    EXPECT_EQ(run("rotsense 0 L"), "rotation senses set to L L R\n");
    EXPECT_EQ(run("rotsense w L"), " *** unknown option\nrotation senses set to L L R\n");
    // Reset sets x, y and z in turn and reports after each, so from L L R the y sense still reads
    // L in the first line.
    EXPECT_EQ(run("rotsense reset"), "rotation senses set to R L R\nrotation senses set to R R R\n"
                                     "rotation senses set to R R R\n");
}

}  // namespace
