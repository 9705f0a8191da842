// The work knot of the `copy` command: the round trip through the arrays, the options that change
// nothing, the unknown option, the medial-axis tracer and its bounds, `iquery` and the point builder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "command/model/filament_harness_commands.h"
#include "foundation/parameters.h"
#include "foundation/registry.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "model/filament_harness.h"
#include "model/knot.h"
#include "model/knot_name.h"
#include "support/knot_fixture.h"

namespace {

using Nodarium::Point;

// the start-up arena
class HarnessTest : public testing::Test {
protected:
    // The bead and component arrays are globals, so both counts go back to zero before a test and
    // add_component starts filling at bead 0. What the two allocators print is captured and thrown
    // away, which keeps it out of the texts compared later.
    void SetUp() override {
        testing::internal::CaptureStdout();
        allocate_beads(20000, 1);
        allocate_components(1022, 1);
        testing::internal::GetCapturedStdout();
        number_of_beads = number_of_components = 0;
    }

    // appends a component of n beads; closed ones on a circle, open ones along a bent line
    static void add_component(int n, bool closed, double r, double g, double b) {
        FilamentC& rec = links[number_of_components];
        // A component takes the beads from the current count onwards, and last is inclusive. Sizes
        // 7, 5 and 4 therefore give the ranges 0 to 6, 7 to 11 and 12 to 15, with no gaps.
        rec.first = number_of_beads;
        for (int i = 0; i < n; i++, number_of_beads++) {
            double* p = location[number_of_beads];
            if (closed) {
                p[0] = 3 * cos(2 * M_PI * i / n) + number_of_components;
                p[1] = 3 * sin(2 * M_PI * i / n);
                p[2] = 0.1 * i;
            } else {
                p[0] = i * 0.7;
                p[1] = i * i * 0.05;
                p[2] = -1 - 0.3 * i;
            }
        }
        rec.last = number_of_beads - 1;
        rec.closed = closed;
        rec.colour[0] = r;
        rec.colour[1] = g;
        rec.colour[2] = b;
        // The count goes up before the renumbering, which takes no arguments and so has to find
        // the new component through the globals.
        number_of_components++;
        fix_next_prev_numbering();
    }

    // runs one copy option and returns what it printed
    static std::string copy_option(const char* option) {
        // words[0] is the command name and words[1] its option; the last argument of
        // executeCallback counts the words after the name, so it is 1 here and 0 in run_iquery.
        // The commands have to be registered before the callback is looked up by name.
        char words[2][command_word_size] = {"copy", ""};
        snprintf(words[1], sizeof words[1], "%s", option);
        int ints[2] = {};
        DISPATCH_FilamentOps();
        testing::internal::CaptureStdout();
        commandDispatch::executeCallback("copy", words, ints, nullptr, nullptr, 1);
        return testing::internal::GetCapturedStdout();
    }

    static std::string run_iquery() {
        char words[1][command_word_size] = {"iquery"};
        testing::internal::CaptureStdout();
        int ints[1] = {};
        DISPATCH_FilamentOps();
        commandDispatch::executeCallback("iquery", words, ints, nullptr, nullptr, 0);
        return testing::internal::GetCapturedStdout();
    }

    // a closed rectangle in the plane z = 0 about (cx, cy)
    static Filament rectangle(double cx, double cy, double w, double h) {
        std::vector<Point> corners = {
            {cx - w / 2, cy - h / 2, 0}, {cx + w / 2, cy - h / 2, 0}, {cx + w / 2, cy + h / 2, 0}, {cx - w / 2, cy + h / 2, 0}};
        return Filament(corners, true);
    }
};

TEST_F(HarnessTest, FillingAndWritingBackKeepsPositionsClosedFlagsAndColours) {
    add_component(7, true, 0.1, 0.2, 0.3);
    add_component(5, false, 0.9, 0.8, 0.7);
    add_component(4, true, 0.5, 0.0, 1.0);
    std::vector<double> before(&location[0][0], &location[0][0] + 3 * number_of_beads);
    std::vector<FilamentC> records(links, links + number_of_components);

    EXPECT_EQ(copy_option("f"), "");
    // scramble the arrays so that only the write-back can restore them
    for (int b = 0; b < number_of_beads; b++) location[b][0] = location[b][1] = location[b][2] = -9;
    // Both changes make a missed write-back visible: the flag is flipped, and 0.55 differs from
    // the green values 0.2, 0.8 and 0.0 given above.
    for (int c = 0; c < 3; c++) links[c].closed = !links[c].closed, links[c].colour[1] = 0.55;
    par_dirty = 0;
    EXPECT_EQ(copy_option("t"), "");
    EXPECT_EQ(par_dirty, 1);

    ASSERT_EQ(number_of_components, 3);
    ASSERT_EQ(number_of_beads, 16);
    // The comparison is exact, so neither direction of the copy may round or recompute a
    // coordinate. Index i is bead i / 3, axis i % 3: i = 10 is the y of bead 3.
    for (int i = 0; i < 3 * number_of_beads; i++) EXPECT_EQ((&location[0][0])[i], before[i]) << i;
    for (int c = 0; c < 3; c++) {
        EXPECT_EQ(links[c].first, records[c].first) << c;
        EXPECT_EQ(links[c].last, records[c].last) << c;
        EXPECT_EQ(links[c].closed, records[c].closed) << c;
        for (int k = 0; k < 3; k++) EXPECT_EQ(links[c].colour[k], records[c].colour[k]) << c;
    }
}

TEST_F(HarnessTest, UnknownOptionsChangeNothingAndSetNoDirt) {
    knot_fixture::make_example(ExampleKnot::unknot, 6);
    copy_option("f");
    const struct {
        const char* option;
        // The message quotes just the first character of the option, so "#x" is reported as `#',
        // and an empty option leaves the quotes empty.
        const char* message;
    } cases[] = {{"", "unknown option `'\n"}, {"q", "unknown option `q'\n"}, {"#x", "unknown option `#'\n"}};
    for (const auto& c : cases) {
        par_dirty = 0;
        EXPECT_EQ(copy_option(c.option), c.message);
        EXPECT_EQ(par_dirty, 0) << c.option;
        EXPECT_EQ(workKnot.numFilaments(), 1) << c.option;
    }
}

TEST_F(HarnessTest, OptionsThatChangeNothingStillCheckSanityAndSetDirt) {
    add_component(6, true, 0.1, 0.2, 0.3);
    add_component(6, false, 0.1, 0.2, 0.3);
    copy_option("f");
    const std::string configuration = workKnot.filamentConfiguration();
    for (const char* option : {"j", "s"}) {  // s exchanges filaments 2 and 4, which two filaments lack
        par_dirty = 0;
        EXPECT_EQ(copy_option(option), "") << option;
        EXPECT_EQ(par_dirty, 1) << option;
        EXPECT_EQ(workKnot.filamentConfiguration(), configuration) << option;
        EXPECT_EQ(workKnot.filaments[0].numEdges(), 6);
    }
    // a broken filament is reported by the sanity check after any option
    workKnot.filaments[1].vertices.pop_back();
    // The open filament of 6 beads has 5 edges and needs 6 vertices. Dropping one leaves 5 of
    // both, which sanity() reports as code 3, and option j brings up the report although it
    // changes nothing itself.
    EXPECT_EQ(copy_option("j"), "*** filament " + workKnot.filaments[1].name + " is insane with error code 3!\n");
}

TEST_F(HarnessTest, IqueryListsPositionsAndIds) {
    EXPECT_EQ(run_iquery(), "") << "an empty work knot";
    add_component(6, true, 0.1, 0.2, 0.3);
    add_component(4, false, 0.1, 0.2, 0.3);
    copy_option("f");
    EXPECT_EQ(run_iquery(), "0: " + std::to_string(workKnot.filaments[0].id) + "\n1: " +
                                std::to_string(workKnot.filaments[1].id) + "\n");
}

TEST_F(HarnessTest, ShiftOptionReportsPar1) {
    par_par1 = 2;
    testing::internal::CaptureStdout();
    copyFromToClassic("z");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "par1 is 2\nnothing to shift\n");

    knot_fixture::make_example(ExampleKnot::unknot, 5);
    copy_option("f");
    const double first = workKnot.filaments[0].edges[0].start.location.x;
    // par_par1 is still 2, and 2 is no multiple of the 5 edges, so the shift puts a different
    // vertex at the front.
    EXPECT_EQ(copy_option("z"), "par1 is 2\n");
    EXPECT_NE(workKnot.filaments[0].edges[0].start.location.x, first) << "the closed filament was shifted";
}

TEST_F(HarnessTest, TracingTwoPlanarFilamentsGivesTheirAxesNamedByPosition) {
    workKnot = Knot();
    workKnot.filaments = {rectangle(0, 0, 6, 1.2), rectangle(0, 5, 4, 1)};
    axisVerbose = true;
    testing::internal::CaptureStdout();
    copyFromToClassic("A");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("PANIC!"), std::string::npos);
    ASSERT_EQ(workKnot.numFilaments(), 2);
    const Filament shapes[2] = {rectangle(0, 0, 6, 1.2), rectangle(0, 5, 4, 1)};
    for (int i = 0; i < 2; i++) {
        const Filament& axis = workKnot.filaments[i];
        EXPECT_EQ(axis.name, std::to_string(i));
        ASSERT_GE(axis.numEdges(), 2) << "the axis runs along the rectangle";
        EXPECT_EQ(axis.sanity(), 0);
        EXPECT_EQ(axis.edges.front().start.location.z, -0.5);
        EXPECT_EQ(axis.edges.back().end.location.z, -0.5);
        // Starting at 1 and looking at edge starts covers the inner vertices and leaves out the
        // two ends, which sit at z = -0.5 and not in the plane. An axis of 4 edges has its inner
        // vertices at the starts of edges 1, 2 and 3.
        for (size_t e = 1; e < axis.edges.size(); e++) {
            const Point& p = axis.edges[e].start.location;
            EXPECT_EQ(p.z, 0) << "the traced path lies in the plane";
            EXPECT_TRUE(shapes[i].insideFilament2D(p.data())) << "vertex " << e << " of axis " << i;
        }
    }
    EXPECT_TRUE(axisVerbose) << "the tracer's messages are on afterwards";
    EXPECT_EQ(medialAxis.numVertices(), 0);

    // nothing to trace
    workKnot = Knot();
    testing::internal::CaptureStdout();
    copyFromToClassic("A");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Nothing to trace\n");
}

TEST_F(HarnessTest, AStepWithoutACandidateInsideAddsNothing) {
    axisVerbose = false;
    initAxis();
    // the start of the filament's first edge is a corner: some of the circle about it lies inside
    const Filament square = rectangle(0, 0, 2, 2);
    EXPECT_TRUE(addToAxis(square, true, false));
    EXPECT_EQ(medialAxis.numVertices(), 1);

    // a filament without edges has no inside
    const Filament empty;
    for (bool atEnd : {true, false}) EXPECT_FALSE(addToAxis(empty, atEnd, false));
    EXPECT_EQ(medialAxis.numVertices(), 1);
    double out[3] = {7, 7, 7};
    // The point lies far outside the square, which spans -1 to 1, and out starts at 7 so that a
    // write on failure would show.
    const double p[3] = {50, 50, 0}, q[3] = {49, 50, 0};
    EXPECT_FALSE(findLocation(square, out, p, q, true, false)) << "outside: no point to measure a turn to";
    EXPECT_EQ(out[0], 7);
}

TEST_F(HarnessTest, ALongTraceStopsAtTheStepBound) {
    // a corridor far longer than 1023 steps of 0.2
    axisVerbose = false;
    initAxis();
    // 1023 steps of 0.2 reach 204.6, short of the corridor's length of 300, so the step bound ends
    // the trace, with a single PANIC! as the output since axisVerbose is off.
    const Filament corridor = rectangle(0, 0, 300, 1);
    traceInit(corridor);
    testing::internal::CaptureStdout();
    traceComplete(corridor);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "PANIC!\n");
    EXPECT_LE(medialAxis.numVertices(), 1024 + 3);
}

TEST_F(HarnessTest, PointBuilderMakesOneClosedComponentUnderItsOwnName) {
    // knot_name is released with free, so whatever it points to must come from malloc or its kin.
    // Setting it to null afterwards leaves no dangling pointer and lets the check below prove that
    // the builder set the name.
    free(knot_name);
    knot_name = nullptr;
    double p[3] = {0, 0, 0};
    addPointToFilament(p, 1);
    EXPECT_EQ(pointKnot.name, "Knot #1");
    const double corners[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.5}};
    for (const auto& c : corners) {
        double q[3] = {c[0], c[1], c[2]};
        addPointToFilament(q, 2);
    }
    EXPECT_EQ(number_of_components, 0) << "the arrays change only at the end";
    // p lies at the first corner and is passed with 1 and with 12 as well, yet three beads result:
    // the knot consists of the three corners in the order given. Until this call the points live
    // in pointKnot.
    addPointToFilament(p, 12);
    ASSERT_EQ(number_of_components, 1);
    EXPECT_EQ(number_of_beads, 3);
    EXPECT_TRUE(links[0].closed);
    EXPECT_EQ(location[2][2], 0.5);
    ASSERT_NE(knot_name, nullptr);
    EXPECT_STREQ(knot_name, "Knot #1");

    // the next knot takes the next number and starts with the components already there
    addPointToFilament(p, 1);
    // One filament comes from the arrays, the other is the new one about to be filled.
    EXPECT_EQ(pointKnot.numFilaments(), 2);
}

}  // namespace
