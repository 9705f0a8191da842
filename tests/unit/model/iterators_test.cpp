// The cylinder loops: which cylinders and pairs each visits and in what order, over a zoo of small
// knots, the pointer forms against the callable forms, and the pair printers.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "model/arrays.h"
#include "model/iterators.h"

namespace {

using Pair = std::tuple<int, int, int, int>;  // b1, c1, b2, c2
// The loops under test take plain function pointers, which cannot carry state, so both recorders
// below append to this one vector. It must be cleared before each loop, as run and cylinder_calls
// do.
std::vector<Pair> calls;

// A single cylinder is stored as a Pair with -1 in its second half, so cylinder lists and pair
// lists share one type and one comparison.
void record_cylinder(int b, int c) { calls.emplace_back(b, c, -1, -1); }
void record_pair(int b1, int c1, int b2, int c2) { calls.emplace_back(b1, c1, b2, c2); }

struct Component {
    int beads;
    bool closed;
    // Moves the whole component, and with it its bounding box, which is how the pruning test pulls
    // components apart.
    double offset = 0;  // shifts the component along x
};

// Lays the components out bead after bead, each on a small circle in the xy plane.
void make_knot(const std::vector<Component>& parts) {
    // Standard output is captured around the allocations and dropped, which keeps their messages
    // out of the test log.
    testing::internal::CaptureStdout();
    // These sizes bound the knots a test may build: 200 beads and 20 components in total. Nothing
    // below checks for an overrun.
    allocate_beads(200, 1);
    allocate_components(20, 1);
    testing::internal::GetCapturedStdout();
    // Both counters serve as running indices in the loop below, so clearing them makes each call
    // start from an empty knot.
    number_of_beads = number_of_components = 0;
    for (const Component& part : parts) {
        FilamentC& l = links[number_of_components++];
        l.first = number_of_beads;
        for (int i = 0; i < part.beads; i++, number_of_beads++) {
            // Beads fill two columns, two to a row, because i / 2 is an integer division: bead 5
            // of a component lies at (offset + 1, 2, 0). A component of two or more beads
            // therefore spans exactly 1 in x.
            location[number_of_beads][0] = part.offset + (i % 2);
            location[number_of_beads][1] = i / 2;
            location[number_of_beads][2] = 0;
        }
        // last is inclusive: a component of 4 beads starting at bead 6 has first 6 and last 9.
        l.last = number_of_beads - 1;
        l.closed = part.closed;
    }
    fix_next_prev_numbering();
}

// Returns a copy of the recorded calls, so a result stays valid when the next run clears the
// shared vector.
std::vector<Pair> run(void (*iterator)(cylinder_pair_function)) {
    calls.clear();
    iterator(record_pair);
    return calls;
}

std::vector<Pair> cylinder_calls() {
    calls.clear();
    for_all_cylinders(record_cylinder);
    return calls;
}

TEST(CylinderIterators, EmptyKnotGivesNoCalls) {
    make_knot({});
    EXPECT_TRUE(cylinder_calls().empty());
    // The list compiles because the five loops share one signature, the one run expects.
    for (auto iterator : {for_all_pairs_of_adjacent_cylinders, for_all_pairs_of_non_adjacent_cylinders,
                          for_all_pairs_of_non_adjacent_cylinders_diff_comp, for_all_pairs_of_cylinders_alt,
                          for_all_pairs_of_cylinders_in_overlapping_components})
        EXPECT_TRUE(run(iterator).empty());
}

// Expected calls for a knot of one component, where both component numbers are 0. The lists
// compare as vectors, so the order of the calls counts as well as their content.
struct SingleCase {
    const char* what;
    Component part;
    std::vector<int> cylinders;
    std::vector<Pair> adjacent;
    std::vector<Pair> non_adjacent;
};
// A cylinder goes by its start bead, so n beads give n cylinders when closed and n - 1 when open.
// The adjacent loop pairs a bead with its successor, hence (3, 4) in the open chain of five,
// though bead 4 starts no cylinder. A closed component has n(n - 3)/2 non-adjacent pairs: 0 for
// the triangle, 2 for the square, 9 for the hexagon.
const SingleCase single_cases[] = {
    {"closed triangle: every pair touches", {3, true}, {0, 1, 2}, {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 0, 0}}, {}},
    {"open chain of five",
     {5, false},
     {0, 1, 2, 3},
     {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}},
     {{0, 0, 2, 0}, {0, 0, 3, 0}, {1, 0, 3, 0}}},
    {"closed square skips the closing cylinder for the first",
     {4, true},
     {0, 1, 2, 3},
     {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 0, 0}},
     {{0, 0, 2, 0}, {1, 0, 3, 0}}},
    {"open chain of four", {4, false}, {0, 1, 2}, {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}}, {{0, 0, 2, 0}}},
    {"closed hexagon",
     {6, true},
     {0, 1, 2, 3, 4, 5},
     {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 0, 0}},
     {{0, 0, 2, 0}, {0, 0, 3, 0}, {0, 0, 4, 0}, {1, 0, 3, 0}, {1, 0, 4, 0}, {1, 0, 5, 0}, {2, 0, 4, 0},
      {2, 0, 5, 0}, {3, 0, 5, 0}}},
    {"open bead alone has one cylinder of length zero", {1, false}, {0}, {{0, 0, 0, 0}}, {}},
    {"closed bead alone pairs with itself", {1, true}, {0}, {{0, 0, 0, 0}}, {}},
};

TEST(CylinderIterators, SingleComponents) {
    for (const SingleCase& k : single_cases) {
        SCOPED_TRACE(k.what);
        make_knot({k.part});
        std::vector<Pair> expected_cylinders;
        for (int b : k.cylinders) expected_cylinders.emplace_back(b, 0, -1, -1);
        EXPECT_EQ(cylinder_calls(), expected_cylinders);
        EXPECT_EQ(run(for_all_pairs_of_adjacent_cylinders), k.adjacent);
        EXPECT_EQ(run(for_all_pairs_of_non_adjacent_cylinders), k.non_adjacent);
        // The last three loops pair cylinders of different components only, so a single component
        // must give them nothing.
        EXPECT_TRUE(run(for_all_pairs_of_non_adjacent_cylinders_diff_comp).empty());
        EXPECT_TRUE(run(for_all_pairs_of_cylinders_alt).empty());
        EXPECT_TRUE(run(for_all_pairs_of_cylinders_in_overlapping_components).empty());
    }
}

// A closed square (beads 0-3), an open pair (4-5) and a closed triangle (6-8), all overlapping.
TEST(CylinderIterators, SeveralComponentsInOrder) {
    make_knot({{4, true}, {2, false}, {3, true}});
    std::vector<Pair> diff;
    for (int b1 : {0, 1, 2, 3}) {
        // Bead 5 ends the open pair and starts no cylinder, so component 1 contributes only the
        // cylinder at bead 4.
        diff.emplace_back(b1, 0, 4, 1);
        for (int b2 : {6, 7, 8}) diff.emplace_back(b1, 0, b2, 2);
    }
    // That makes 4 * (1 + 3) + 3 = 19 pairs, ordered by the first cylinder and then by the second.
    for (int b2 : {6, 7, 8}) diff.emplace_back(4, 1, b2, 2);
    EXPECT_EQ(run(for_all_pairs_of_non_adjacent_cylinders_diff_comp), diff);
    // by component pair first, then by cylinder
    std::vector<Pair> overlapping;
    // The same 19 pairs in another order: components (0, 1), then (0, 2), then (1, 2). Comparing
    // sets instead of vectors would miss the difference.
    for (int b1 : {0, 1, 2, 3}) overlapping.emplace_back(b1, 0, 4, 1);
    for (int b1 : {0, 1, 2, 3})
        for (int b2 : {6, 7, 8}) overlapping.emplace_back(b1, 0, b2, 2);
    for (int b2 : {6, 7, 8}) overlapping.emplace_back(4, 1, b2, 2);
    EXPECT_EQ(run(for_all_pairs_of_cylinders_in_overlapping_components), overlapping);

    // within the square, then each of its cylinders against the later components
    std::vector<Pair> non_adjacent;
    for (int b1 : {0, 1, 2, 3}) {
        // Only the square has non-adjacent pairs of its own, (0, 2) and (1, 3). Each comes before
        // the pairs its first cylinder forms with later components.
        if (b1 == 0) non_adjacent.emplace_back(0, 0, 2, 0);
        if (b1 == 1) non_adjacent.emplace_back(1, 0, 3, 0);
        non_adjacent.emplace_back(b1, 0, 4, 1);
        for (int b2 : {6, 7, 8}) non_adjacent.emplace_back(b1, 0, b2, 2);
    }
    for (int b2 : {6, 7, 8}) non_adjacent.emplace_back(4, 1, b2, 2);
    EXPECT_EQ(run(for_all_pairs_of_non_adjacent_cylinders), non_adjacent);

    // the last component's cylinder comes first in every call
    std::vector<Pair> alt;
    // Only the last component is paired with the others, giving 3 * (4 + 1) = 15 pairs; the square
    // against the open pair does not appear.
    for (int b1 : {6, 7, 8}) {
        for (int b2 : {0, 1, 2, 3}) alt.emplace_back(b1, 2, b2, 0);
        alt.emplace_back(b1, 2, 4, 1);
    }
    EXPECT_EQ(run(for_all_pairs_of_cylinders_alt), alt);
}

TEST(CylinderIterators, ComponentsWithoutCylindersAreSkipped) {
    make_knot({{3, false}, {4, true}});
    links[0].last = links[0].first - 1;  // emptied in place: no beads, no cylinders
    // Component 1 keeps its beads 3 to 6 and its number 1, since emptying component 0 moves
    // nothing.
    EXPECT_EQ(cylinder_calls(), (std::vector<Pair>{{3, 1, -1, -1}, {4, 1, -1, -1}, {5, 1, -1, -1}, {6, 1, -1, -1}}));
    EXPECT_TRUE(run(for_all_pairs_of_non_adjacent_cylinders_diff_comp).empty());
    EXPECT_TRUE(run(for_all_pairs_of_cylinders_in_overlapping_components).empty());
    EXPECT_EQ(run(for_all_pairs_of_non_adjacent_cylinders), (std::vector<Pair>{{3, 1, 5, 1}, {4, 1, 6, 1}}));
}

TEST(CylinderIterators, DisjointBoxesArePruned) {
    // components 0 and 1 overlap; component 2 lies 10 away from both
    make_knot({{3, true}, {2, false, 0.5}, {3, true, 11.0}});
    // In x the boxes span 0 to 1, 0.5 to 1.5 and 11 to 12, so only components 0 and 1 can meet.
    EXPECT_EQ(run(for_all_pairs_of_cylinders_in_overlapping_components),
              (std::vector<Pair>{{0, 0, 3, 1}, {1, 0, 3, 1}, {2, 0, 3, 1}}));
    // boxes touching within the tolerance still overlap
    make_knot({{2, false}, {2, false, 1.0 + 5e-6}});
    // The first box ends at x = 1 and the second begins 5e-6 further on, which still counts as
    // overlap; the gap of 2e-5 in the next case does not. The tolerance lies between the two.
    EXPECT_EQ(run(for_all_pairs_of_cylinders_in_overlapping_components), (std::vector<Pair>{{0, 0, 2, 1}}));
    make_knot({{2, false}, {2, false, 1.0 + 2e-5}});
    EXPECT_TRUE(run(for_all_pairs_of_cylinders_in_overlapping_components).empty());
}

TEST(CylinderIterators, CallableFormsMatchPointerForms) {
    make_knot({{7, true}, {5, false}, {1, false}, {4, true}});
    // Collects the calls through a capturing lambda, which the pointer forms could not accept. The
    // outer lambda takes the loop as a parameter because the callable forms are templates and
    // cannot be passed by name alone.
    auto lambda_calls = [](auto loop) {
        std::vector<Pair> out;
        loop([&out](int b1, int c1, int b2, int c2) { out.emplace_back(b1, c1, b2, c2); });
        return out;
    };
    EXPECT_EQ(lambda_calls([](auto f) { cylinders::each_non_adjacent_pair(f); }),
              run(for_all_pairs_of_non_adjacent_cylinders));
    EXPECT_EQ(lambda_calls([](auto f) { cylinders::each_pair_alt(f); }), run(for_all_pairs_of_cylinders_alt));
    // counted independently: every two cylinders whose end beads are all different
    std::vector<std::pair<int, int>> ends;  // start and end bead of every cylinder
    for (int c = 0; c < number_of_components; c++)
        for (int b = links[c].first; b <= links[c].last; b++)
            if (links[c].closed || b < links[c].last || links[c].first == links[c].last)
                ends.emplace_back(b, b < links[c].last ? b + 1 : links[c].first);
    size_t expected = 0;
    for (size_t i = 0; i < ends.size(); i++)
        for (size_t j = i + 1; j < ends.size(); j++) {
            // Starting j at i + 1 counts each unordered pair once. The 7 + 4 + 1 + 4 = 16
            // cylinders form 120 pairs, of which 7 + 3 + 0 + 4 = 14 share a bead, leaving 106.
            const auto [a1, a2] = ends[i];
            const auto [b1, b2] = ends[j];
            if (a1 != b1 && a1 != b2 && a2 != b1 && a2 != b2) expected++;
        }
    EXPECT_EQ(run(for_all_pairs_of_non_adjacent_cylinders).size(), expected);
}

TEST(CylinderIterators, PairPrinters) {
    testing::internal::CaptureStdout();
    print_cylinder_pairs(3, 0, 17, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "3 (0)  17 (2)\n");

    // This reads the initial value, so it has to come before the assignment below.
    EXPECT_EQ(print_cylinder_pairs_only_next_to, -1);
    print_cylinder_pairs_only_next_to = 5;
    testing::internal::CaptureStdout();
    // The chosen bead may stand on either side, and its partner is printed: 9 for the first call,
    // 2 for the second. The third call does not contain bead 5 and prints nothing.
    print_cylinder_pairs_nt(5, 0, 9, 1);
    print_cylinder_pairs_nt(2, 0, 5, 0);
    print_cylinder_pairs_nt(2, 0, 7, 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "9 in comp 1\n2 in comp 0\n");
}

}  // namespace
