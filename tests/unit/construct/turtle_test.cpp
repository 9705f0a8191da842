// The turtle: filaments started by moves and branches, closing of returning paths, the lattice letters
// of plane mode, the failures that name the knot, the limits checked after drawing, and production.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "construct/lsystem.h"
#include "construct/turtle.h"

namespace {

Knot draw(const std::string& symbols, double angle = 0, double delta = 90) {
    Turtle t;
    return t.Draw(symbols, angle, delta);
}

struct Shape {
    const char* symbols;
    int filaments;
    int edges;
    bool first_closed;
};

TEST(Turtle, DrawsTheFilamentsOfItsSymbols) {
    const Shape shapes[] = {
        {"F+F+F+F", 1, 4, true},     // returns to its start: closed
        {"F+F+F", 1, 3, false},      // open
        {"F[+F]F", 3, 3, false},     // the first F, the branch, the part after it
        {"FfF", 2, 2, false},        // a move starts a new filament
        {"NESW", 1, 4, true},        // a lattice square
        {"NNEUSSWD", 1, 8, true},    // a lattice polygon leaving the plane
        {"NE1", 1, 3, false},        // a diagonal step
        {"5", 1, 3, false},          // a diagonal passing over: three pieces
        {"xyz", 0, 0, false},        // unknown symbols draw nothing
    };
    for (const Shape& s : shapes) {
        const Knot k = draw(s.symbols);
        EXPECT_EQ(k.numFilaments(), s.filaments) << s.symbols;
        EXPECT_EQ(k.numEdges(), s.edges) << s.symbols;
        if (s.filaments > 0) {
            EXPECT_EQ(k.filaments[0].closed != 0, s.first_closed) << s.symbols;
        }
    }
}

TEST(Turtle, AStackUnderflowNamesTheKnot) {
    const Knot empty = draw("]");
    EXPECT_EQ(empty.numFilaments(), 0);
    EXPECT_EQ(empty.name, "stack underflow");
    // a later successful pop keeps the drawing, still under that name
    const Knot kept = draw("F][F]F");
    EXPECT_GT(kept.numEdges(), 0);
    EXPECT_EQ(kept.name, "stack underflow");
}

TEST(Turtle, LimitsApplyAfterDrawing) {
    std::string many;
    for (int k = 0; k < 103; k++) many += "Ff";
    const Knot filaments = draw(many);
    EXPECT_EQ(filaments.numFilaments(), 0);
    EXPECT_EQ(filaments.name, "too many filaments (103)");
    Turtle t;
    t.maximum_edges = 5;
    const Knot edges = t.Draw("FFFFFF", 0, 90);
    EXPECT_EQ(edges.numFilaments(), 0);
    EXPECT_EQ(edges.name, "too many edges (6)");
}

TEST(Turtle, ThreeDimensionalModeTurnsThroughTheFrame) {
    // pitched down by 90 degrees, F steps along the frame's heading; lattice letters are ignored then
    Turtle t;
    const Knot k = t.Draw("&FNESW", 0, 90);
    ASSERT_EQ(k.numEdges(), 1);
    EXPECT_TRUE(t.three_d);
    EXPECT_NEAR(std::fabs(t.state.position[2]), 1.0, 1e-12);
    EXPECT_NEAR(t.state.position[0], 0.0, 1e-12);
    // in plane mode '+' turns right from the heading
    Turtle plane;
    plane.Draw("+F", 90, 90);
    EXPECT_NEAR(plane.state.position[0], 1.0, 1e-12);
    EXPECT_NEAR(plane.state.position[1], 0.0, 1e-12);
}

TEST(Lsystem, ProducesByItsRules) {
    Lsystem l;
    l.axiom = "F";
    l.rules['F'] = "F+F";
    bool ok = false;
    EXPECT_EQ(l.produce(0, &ok), "F");
    EXPECT_EQ(l.produce(3, &ok), "F+F+F+F+F+F+F+F");
    EXPECT_TRUE(ok);
    l.size_limit = 15;  // exactly as long as the limit: accepted
    EXPECT_EQ(l.produce(3, &ok).size(), 15u);
    EXPECT_TRUE(ok);
    l.size_limit = 14;
    EXPECT_EQ(l.produce(3, &ok), "");
    EXPECT_FALSE(ok);
}

}  // namespace
