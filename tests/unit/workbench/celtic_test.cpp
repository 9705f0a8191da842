// The Celtic designer: grid building and neighbours, rotation of a cell, strand tracing and its
// crossings, bulk editing, the copy into the bead arrays, the tiling transforms, the CELT section in
// both storage forms (and the refusal of unsound sections), and the box generator.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/colours.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"
#include "workbench/celtic.h"
#include "workbench/celtic_diagram.h"
#include "workbench/celtic_generator.h"

namespace {

// the console output of a call is not what these tests look at
template <typename F>
void quietly(F&& f) {
    // Google Test allows one stdout capture at a time, so calls of quietly must not be nested.
    testing::internal::CaptureStdout();
    f();
    testing::internal::GetCapturedStdout();
}

// A missing neighbour becomes -1, which lets a test compare links as plain numbers without
// following a null pointer.
int index_of(const CelticCell* c) { return c ? c->index : -1; }

// Makes a flat grid centred on the origin with cells 2 units wide, numbered along the rows from
// the top left. The ASSERT inside ends this helper alone, so after a failure the calling test
// still runs on.
void grid(int ncols, int nrows) { ASSERT_EQ(celtic_primary_grid(ncols, nrows, celt_RECT, 3, 4.0, 0), 1); }

// completes quietly; the result, the steps and the strands
struct Completion {
    int ok, steps, strands;
};
// The counts start at 0, so they have a defined value even when the completion fails before
// setting them.
Completion complete() {
    Completion c{0, 0, 0};
    quietly([&] { c.ok = complete_knot_diagram(&c.steps, &c.strands); });
    return c;
}

// Takes the size from the file position after saving, then reads the same bytes back. The result
// starts with the CELT tag and the length, so a content offset in it is 8 higher than in the
// section's body.
std::string saved_section() {
    FILE* f = tmpfile();
    save_CELT_section(f);
    std::string s(size_t(ftell(f)), '\0');
    rewind(f);
    if (!s.empty()) {
        EXPECT_EQ(fread(&s[0], 1, s.size(), f), s.size());
    }
    fclose(f);
    return s;
}

// reads a whole section (its "CELT" tag included) back
int read_section(const std::string& bytes) {
    // handle_CELT_section expects its caller to have consumed the tag, so the first 4 bytes are
    // left out. The string must hold at least those 4, or the size subtraction wraps round.
    FILE* f = tmpfile();
    fwrite(bytes.data() + 4, 1, bytes.size() - 4, f);
    rewind(f);
    int ok = 0;
    quietly([&] { ok = handle_CELT_section(f); });
    fclose(f);
    return ok;
}

// Overwrites four bytes with the value, highest byte first, as the section stores its integers: 6
// becomes 0, 0, 0, 6. The cast to unsigned keeps the shift well defined for negative values.
void put_int(std::string& s, size_t at, int32_t v) {
    for (int k = 0; k < 4; k++) s[at + k] = char((uint32_t(v) >> (24 - 8 * k)) & 0xff);
}

class Celtic : public testing::Test {
protected:
    // The designer's state is global, so it is set afresh for each test. The ring width incrR
    // comes after the two initialisers, so nothing they set can replace it.
    void SetUp() override {
        quietly([] { initialize_parameters(); });
        celtic_init();
        incrR = 2.0;
        celtic_verbose = 0;
    }
    void TearDown() override { delete_knot_paths(); }
};

TEST_F(Celtic, RegularGridNeighboursAndDiagonals) {
    grid(3, 3);
    ASSERT_EQ(celtic_cell_count(), 9);
    const CelticCell* m = celtic_cell(4);
    // Sides run counterclockwise from the bottom: 0 below, 1 right, 2 above, 3 left. In three
    // columns cell 4 is the centre, so below it is 4 + 3 = 7.
    EXPECT_EQ(index_of(m->nbr[0]), 7);  // below
    EXPECT_EQ(index_of(m->nbr[1]), 5);
    EXPECT_EQ(index_of(m->nbr[2]), 1);  // above
    EXPECT_EQ(index_of(m->nbr[3]), 3);
    // Diagonal k lies across corner k, and corner 0 is the lower left: 6 is below left, 8 below
    // right, 2 above right and 0 above left.
    const int diag[4] = {6, 8, 2, 0};
    for (int k = 0; k < 4; k++) EXPECT_EQ(index_of(m->diag[k]), diag[k]) << "diag " << k;
    // Three columns of width 2 span x from -3 to 3, and the top row spans y from 1 to 3, so the
    // lower left corner of cell 0 is (-3, 1).
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][0], -3);
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][1], 1);
    EXPECT_DOUBLE_EQ(m->normal[2], 1);
    EXPECT_DOUBLE_EQ(m->size, 0.4);

    grid(1, 1);
    const CelticCell* one = celtic_cell(0);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(one->nbr[k], nullptr);
        EXPECT_EQ(one->diag[k], nullptr);
    }
}

TEST_F(Celtic, CircularGridWrapsAroundAndKeepsItsRadius) {
    ASSERT_EQ(celtic_primary_grid(3, 1, celt_CIRC, 3, 4.0, 0), 1);
    for (CelticCell* c = firstcell; c; c = c->next) {
        EXPECT_NE(c->nbr[1], nullptr);
        EXPECT_NE(c->nbr[3], nullptr);
        EXPECT_EQ(c->nbr[0], nullptr);
        EXPECT_EQ(c->nbr[2], nullptr);
        EXPECT_GT(c->normal[2], 0.99);
    }
    // The last column's right side leads back to column 0, which closes the ring; the inner and
    // outer sides have no neighbour.
    EXPECT_EQ(index_of(celtic_cell(2)->nbr[1]), 0);
    // recorded with three values too, so that its saved form rebuilds the same grid
    EXPECT_DOUBLE_EQ(celtic_regular_grid_innerR, 4.0);
    EXPECT_EQ(celtic_grid_tag, celt_Grid);

    ComplaintCollector complaints;
    // A ring of two columns and a grid of no columns are both refused, with one complaint apiece.
    EXPECT_EQ(celtic_primary_grid(2, 1, celt_CIRC, 3, 4.0, 0), 0);
    EXPECT_EQ(celtic_primary_grid(0, 1, celt_RECT, 3, 4.0, 0), 0);
    ASSERT_EQ(complaints.seen().size(), 2u);
    EXPECT_EQ(complaints.seen()[0], "!bad value for parameter");
    EXPECT_EQ(celtic_cell_count(), 3) << "a refused grid keeps the old one";
}

TEST_F(Celtic, FourRotationsOfACellRestoreIt) {
    grid(3, 3);
    CelticCell* m = celtic_cell(4);
    // A breakline belongs to a side shared by two cells, so it is set on both: side 1 of cell 4 is
    // side 3 of cell 5.
    m->pbreak[1] = celtic_cell(5)->pbreak[3] = 1;
    m->sbreak[2] = celtic_cell(1)->sbreak[0] = 1;
    CelticCell before = *m;
    // Strands must exist before the first rotation for their deletion to be seen.
    complete();
    for (int r = 0; r < 4; r++) {
        rotate_primary_cell(m);
        if (r == 0) {
            // Side 1 of the turned cell has become its side 0, so cell 5 must be told the new
            // number in iden; a stale one would send a strand into the wrong side.
            EXPECT_EQ(celtic_cell(5)->iden[3], 0) << "the neighbour's side now faces side 0";
            EXPECT_EQ(first_path, nullptr) << "rotation deletes the strands";
        }
    }
    // memcmp asks for identical bits, so even a rounding error from four quarter turns would fail
    // here. Corners, links, facing sides and breaklines must all travel round together.
    EXPECT_EQ(memcmp(before.corner, m->corner, sizeof m->corner), 0);
    EXPECT_EQ(memcmp(before.nbr, m->nbr, sizeof m->nbr), 0);
    EXPECT_EQ(memcmp(before.iden, m->iden, sizeof m->iden), 0);
    EXPECT_EQ(memcmp(before.pbreak, m->pbreak, sizeof m->pbreak), 0);
    EXPECT_EQ(memcmp(before.sbreak, m->sbreak, sizeof m->sbreak), 0);
    EXPECT_EQ(celtic_cell(5)->iden[3], 1);
    EXPECT_EQ(first_path, nullptr);
}

// every closed strand's turns add up to a multiple of 8, whatever the grid and its breaklines
TEST_F(Celtic, TurnsOfEveryClosedStrandAddUpToWholeTurns) {
    // The cases are lambdas without captures, which convert to plain function pointers. Each
    // replaces the current grid when called, and the strands are then traced on that grid.
    const std::vector<void (*)()> grids = {
        [] { grid(3, 2); },
        [] { grid(5, 4); },
        [] {
            grid(4, 3);
            celtic_cell(1)->pbreak[0] = celtic_cell(5)->pbreak[2] = 1;
            celtic_cell(6)->sbreak[1] = celtic_cell(7)->sbreak[3] = 1;
        },
        [] { celtic_primary_grid(6, 2, celt_CIRC, 3, 4.0, 0); },
        [] { quietly([] { CelticGrid::Grid({2, 1, 1, 63}); }); },
    };
    for (size_t g = 0; g < grids.size(); g++) {
        grids[g]();
        const Completion c = complete();
        ASSERT_EQ(c.ok, 1) << "grid " << g;
        ASSERT_GT(c.strands, 0);
        for (KnotPath* path = first_path; path; path = path->next) {
            EXPECT_TRUE(path->closed);
            int sum = 0;
            for (KnotPathPoint* p = path->first; p; p = p->next) sum += p->turn;
            // Turns count eighths of a circle. In C++ a negative sum leaves a negative remainder,
            // so adding 8 and reducing again brings it into 0 to 7: -3 becomes 5, while -8 and 16
            // both become 0.
            EXPECT_EQ(((sum % 8) + 8) % 8, 0) << "grid " << g << ", turns add up to " << sum;
        }
    }
}

TEST_F(Celtic, SmallDiagramsAndTheirCrossings) {
    // A lone cell has no shared side, so its strand makes one loop of 4 points without a crossing.
    grid(1, 1);
    Completion c = complete();
    EXPECT_EQ(c.ok, 1);
    EXPECT_EQ(c.strands, 1);
    EXPECT_EQ(first_path->npoints, 4);
    EXPECT_EQ(crossing_kounter, 0);

    grid(2, 1);
    c = complete();
    // A strand takes 4 steps per fully active cell here, so two cells give 8. Their one shared
    // side carries the one crossing.
    EXPECT_EQ(c.steps, 8);
    EXPECT_EQ(c.strands, 1);
    EXPECT_EQ(crossing_kounter, 1);
    EXPECT_EQ(nugatory_kounter, 2) << "the one crossing is met twice along the strand";
    std::vector<int> signs;
    for (KnotPathPoint* p = first_path->first; p; p = p->next)
        if (p->crossing) {
            // The strand meets the crossing once over and once under, so the two marks have
            // opposite signs and cancel out in the sum below.
            signs.push_back(p->crossing);
            double mid[3];
            crossing_mid(mid, first_path, p);
            EXPECT_NEAR(mid[0], 0, 1e-12) << "the crossing lies on the shared side";
            EXPECT_NEAR(mid[1], 0, 1e-12);
        }
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0] + signs[1], 0);
    // the recount without tracing again agrees
    celtic_compute_xings();
    EXPECT_EQ(crossing_kounter, 1);
    // The only strand is also the smallest, with its 8 points.
    EXPECT_EQ(smallest_component, 8);

    grid(3, 2);
    c = complete();
    EXPECT_EQ(c.steps, 24);
    // Crossings sit on shared sides: 2 rows with 2 each and 3 columns with 1 each make 4 + 3 = 7.
    // The steps are 4 for each of 6 cells.
    EXPECT_EQ(crossing_kounter, 7);
    EXPECT_EQ(nugatory_kounter, 0);
    double mid[3];
    EXPECT_EQ(get_next_mid(mid, first_path, first_path->first), 1);
    EXPECT_DOUBLE_EQ(mid[2], 0);

    // the strands of one completion take the hues 33, 63, ... degrees
    grid(4, 2);
    c = complete();
    ASSERT_EQ(c.strands, 2);
    double rgb[3];
    // The hue starts again at 33 for every completion, whatever earlier ones used, so the second
    // strand has 63 and path_hue is left at 93 for the next strand.
    hsv_to_rgb(63, 0.8, 1.0, &rgb[0], &rgb[1], &rgb[2]);
    for (int j = 0; j < 3; j++) EXPECT_DOUBLE_EQ(first_path->next->colour[j], rgb[j]);
    EXPECT_DOUBLE_EQ(path_hue, 93);
    // A new path is appended without points and takes the waiting hue, which moves path_hue on by
    // 30 to 123.
    new_knot_path();
    EXPECT_EQ(last_path->first, nullptr);
    EXPECT_DOUBLE_EQ(path_hue, 123);
}

TEST_F(Celtic, BreaklinesThatLeaveNoMoveFailTheCompletion) {
    grid(1, 1);
    CelticCell* c = celtic_cell(0);
    // Secondary breaklines on all four sides leave the strand no way to go on from where it
    // starts.
    for (int k = 0; k < 4; k++) c->sbreak[k] = 1;
    ComplaintCollector complaints;
    EXPECT_EQ(complete().ok, 0);
    ASSERT_EQ(complaints.seen().size(), 2u);
    EXPECT_EQ(complaints.seen()[0], "!Couldn't find a valid move.  Probably due to bad breakline placement.");
    EXPECT_EQ(complaints.seen()[1], "!Bad path found.");

    grid(2, 2);
    // With no active cell there is nothing to trace, which counts as success with 0 strands.
    // smallest_component then holds 1000000, so a test against a minimum length finds nothing too
    // short.
    for (CelticCell* p = firstcell; p; p = p->next) p->active = 0;
    const Completion none = complete();
    EXPECT_EQ(none.ok, 1);
    EXPECT_EQ(none.strands, 0);
    EXPECT_EQ(smallest_component, 1000000);
}

TEST_F(Celtic, TurningAngles) {
    // 99 is not an expected angle, so reading 0 after the first call shows that the call wrote it.
    int a = 99;
    EXPECT_EQ(check_turning_angle(3, 1022, &a), 1);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(check_turning_angle(0, 0, &a), 0) << "NW after coming from NW is impossible";
    EXPECT_EQ(check_turning_angle(3, 2, &a), 1);
    // The unit is an eighth of a circle, so 2 is a quarter turn.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(bad_turn(), 0);
}

TEST_F(Celtic, BulkEditing) {
    // The third argument is the width of the active frame. With 0 no cell is active; with 6 the
    // frames from opposite edges meet in the middle of 12, so all 144 are.
    quietly([] { celtic_border(12, 12, 0, 3, 0); });
    int active = 0;
    for (CelticCell* c = firstcell; c; c = c->next) active += c->active;
    EXPECT_EQ(active, 0);
    quietly([] { celtic_border(12, 12, 6, 3, 0); });
    active = 0;
    for (CelticCell* c = firstcell; c; c = c->next) active += c->active;
    EXPECT_EQ(active, 144);
    quietly([] { celtic_border(0, 0, 0, 0, 0); });
    EXPECT_EQ(celtic_cell_count(), 144);
    // In rows of 12, cell 14 is row 1, column 2, inside the frame of 2, and cell 26 is row 2,
    // column 2, the first one past it.
    EXPECT_EQ(celtic_cell(14)->active, 1) << "a frame 2 cells wide stays active";
    EXPECT_EQ(celtic_cell(26)->active, 0);

    grid(4, 2);
    quietly([] { set_active_inside_outside_plane('i', 0, 0, 0, 1, 0); });
    // The column centres are at x = -3, -1, 1 and 3, so the plane through the origin leaves the
    // right two columns active.
    for (CelticCell* c = firstcell; c; c = c->next) EXPECT_EQ(c->active, c->centre[0] > 0) << c->index;
    ComplaintCollector complaints;
    set_active_inside_outside_plane('i', 0, 0, 0, 0, 0);
    EXPECT_EQ(complaints.seen().back(), "!direction can not be a null vector");
    // the cells outside the disc of radius 2 switched on, those inside kept
    set_active_inside_outside('o', 1, 0, 2, 0, 0);
    // Centres at x = 3 or -3 are the square root of 10 from the origin, about 3.16, and become
    // active. Those at 1 or -1 are about 1.41 away and keep their state: on at 1, off at -1.
    for (CelticCell* c = firstcell; c; c = c->next)
        EXPECT_EQ(c->active, std::abs(c->centre[0]) > 2 || c->centre[0] > 0) << c->index;
    set_active_inside_outside('i', 0, 0, 2, 0, 0);
    EXPECT_EQ(celtic_cell(1)->active, 0);
    EXPECT_EQ(celtic_cell(0)->active, 1);

    clear_breaklines(4);
    // With 1.0 as the last argument nothing is left to chance: each side that has a neighbour gets
    // a secondary breakline, and outer sides get none.
    randomize_breaklines("secondary", 2, 1.0);
    for (CelticCell* c = firstcell; c; c = c->next)
        for (int k = 0; k < 4; k++) {
            EXPECT_EQ(c->sbreak[k], c->nbr[k] ? 1 : 0);
            EXPECT_EQ(c->pbreak[k], 0);
        }
}

TEST_F(Celtic, RowScriptSetsCellsInOrder) {
    // The grid of 5 by 5 has to exist first, because the following calls each fill its next row
    // from the top.
    quietly([] { active_test("new", 0, 0, 2); });
    ASSERT_EQ(celtic_cell_count(), 25);
    const char* rows[6] = {"x....", "OOOOO", ".....", "xx...", "....x", "....."};
    for (const char* row : rows) active_test(row, 0, 0, 2);
    // x and O both switch a cell on and a dot switches it off. The string is five rows of five:
    // 10000, 11111, 00000, 11000, 00001.
    const std::string expected = "10000111110000011000" "00001";
    std::string got;
    for (CelticCell* c = firstcell; c; c = c->next) got += char('0' + c->active);
    EXPECT_EQ(got, expected) << "the sixth row changes nothing";
    active_test("update", 0, 0, 2);
    active_test("x.", 0, 0, 2);
    EXPECT_EQ(celtic_cell(1)->active, 0);
    EXPECT_EQ(celtic_cell(0)->active, 1);
}

TEST_F(Celtic, TwoCellsCopyToOneComponentLiftedAtTheCrossing) {
    // Starts from an empty knot, so the counts below come from the copy alone.
    knot_fixture::make_knot({});
    grid(2, 1);
    bool copied = false;
    quietly([&] { copied = copy_celtic_knot_to_Nodarium_arena(); });
    ASSERT_TRUE(copied);
    // Each of the strand's 8 steps gives two beads; likewise the 24 steps of the 3 by 2 grid give
    // 48 further down.
    EXPECT_EQ(number_of_beads, 16);
    EXPECT_EQ(number_of_components, 1);
    EXPECT_TRUE(links[0].closed);
    int above = 0, below = 0;
    for (int b = 0; b < number_of_beads; b++) {
        // Beads away from the crossing stay in the plane. The two left over share the crossing
        // point (0, 0) and are moved 0.3 up and 0.3 down, which keeps the strand from passing
        // through itself.
        if (std::abs(location[b][2]) < 1e-12) continue;
        EXPECT_NEAR(location[b][0], 0, 1e-12);
        EXPECT_NEAR(location[b][1], 0, 1e-12);
        (location[b][2] > 0 ? above : below)++;
        EXPECT_NEAR(std::abs(location[b][2]), 0.3, 1e-12);
    }
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 1);

    // With this flag set, a diagram with a nugatory crossing is not copied. The single crossing of
    // the 2 by 1 grid is one, and the 3 by 2 grid has none.
    no_nugatories = 1;
    grid(3, 2);
    quietly([&] { copied = copy_celtic_knot_to_Nodarium_arena(); });
    EXPECT_TRUE(copied) << "the 3 by 2 weave has no nugatory crossing";
    EXPECT_EQ(number_of_beads, 48);
    grid(2, 1);
    quietly([&] { copied = copy_celtic_knot_to_Nodarium_arena(); });
    EXPECT_FALSE(copied);
    EXPECT_EQ(number_of_beads, 48) << "the knot stays as it was";
    no_nugatories = 0;
    // Nugatory crossings are allowed again, so it is now the length that refuses the copy: the
    // strand has 8 points, under the minimum of 9.
    minimum_component_points = 9;
    quietly([&] { copied = copy_celtic_knot_to_Nodarium_arena(); });
    EXPECT_FALSE(copied);
}

TEST_F(Celtic, TilingTransforms) {
    grid(2, 1);
    std::vector<double> before;
    for (CelticCell* c = firstcell; c; c = c->next)
        for (auto& v : c->corner) before.insert(before.end(), v, v + 3);
    rotate_tiling(90);
    EXPECT_NEAR(celtic_cell(0)->corner[0][0], -1, 1e-12) << "a clockwise turn: (-2, -1) goes to (-1, 2)";
    EXPECT_NEAR(celtic_cell(0)->corner[0][1], 2, 1e-12);
    rotate_tiling(-90);
    size_t i = 0;
    for (CelticCell* c = firstcell; c; c = c->next)
        for (auto& v : c->corner)
            for (int j = 0; j < 3; j++) EXPECT_NEAR(v[j], before[i++], 1e-12);
    // After a turn the corners no longer follow from rows and columns, so the grid has to be
    // stored cell by cell as a mesh.
    EXPECT_EQ(celtic_grid_tag, celt_Mesh);

    // A height other than 0 is needed to see the scaling in z: the corner (-2, -1, 1) becomes (-4,
    // -3, 3), doubled in x and tripled in y and z.
    celtic_cell(0)->corner[0][2] = 1;
    scale_tiling(2, 2, 3, 0);
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][0], -4);
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][1], -3);
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][2], 3);
    sphere_project_tiling(0, 0);
    // With 0 for both arguments the corners land at distance 10 from the origin.
    EXPECT_NEAR(magnitude(celtic_cell(1)->corner[2]), 10, 1e-12);
    translate_tiling(1, -1);
    // The centre is stored apart from the corners, so a transform has to bring it up to date; it
    // must equal their mean.
    EXPECT_NEAR(celtic_cell(0)->centre[0], (celtic_cell(0)->corner[0][0] + celtic_cell(0)->corner[1][0] +
                                            celtic_cell(0)->corner[2][0] + celtic_cell(0)->corner[3][0]) / 4, 1e-12);

    grid(2, 2);
    flip_celtic_grid(0);
    // The lower left corner of cell 0 was at x = -2, and the mirror puts it at 2 with its number
    // unchanged.
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[0][0], 2);
    EXPECT_EQ(celtic_grid_tag, celt_grid) << "the mirror keeps the storage form";
    construct_dual_tiling();
    EXPECT_EQ(celtic_grid_tag, celt_Mesh);

    grid(2, 2);
    EXPECT_EQ(can_walk_around(celtic_cell(0), 0), 0) << "no cell below the bottom row";
    quietly([] { celtic_primary_grid(4, 1, celt_CIRC, 3, 4.0, 0); });
    EXPECT_EQ(can_walk_around(celtic_cell(0), 1), 1) << "four steps around the ring come back";
    // Cell 2 is halfway round the ring from cell 0, so switching it off interrupts the walk.
    celtic_cell(2)->active = 0;
    EXPECT_EQ(can_walk_around(celtic_cell(0), 1), 0);
}

TEST_F(Celtic, GridFormsRoundTripByteForByte) {
    grid(3, 2);
    const std::string s = saved_section();
    // The length 0x12 is 18: the word grid, rows and columns at 4 bytes each, then one byte for
    // each of 6 cells. Rows come before columns. The explicit 20 is needed because the text
    // contains zero bytes, which would otherwise end the string.
    const std::string expected = std::string("CELT\0\0\0\x12grid\0\0\0\x02\0\0\0\x03", 20) + std::string(6, '\0');
    EXPECT_EQ(s, expected);
    ASSERT_EQ(read_section(s), 1);
    EXPECT_EQ(celtic_cell_count(), 6);
    EXPECT_EQ(saved_section(), s);

    // an inactive cell saves as 255; its shared primary breakline comes back through the neighbour
    celtic_cell(1)->active = 0;
    celtic_cell(0)->pbreak[1] = celtic_cell(1)->pbreak[3] = 1;
    celtic_cell(4)->sbreak[2] = celtic_cell(1)->sbreak[0] = 1;
    const std::string b = saved_section();
    // Byte 20 is the first cell's. A primary breakline on side k adds 16 times 2 to the power k,
    // so side 1 gives 32.
    EXPECT_EQ(uint8_t(b[20]), 16 * 2);
    EXPECT_EQ(uint8_t(b[21]), 255);
    ASSERT_EQ(read_section(b), 1);
    EXPECT_EQ(celtic_cell(1)->active, 0);
    EXPECT_EQ(celtic_cell(1)->pbreak[3], 1);
    // Cell 1's own byte is 255 and holds no breaklines. Its primary one is restored from cell 0,
    // but a secondary one is not passed across, so cell 4 keeps its half alone.
    EXPECT_EQ(celtic_cell(1)->sbreak[0], 0);
    EXPECT_EQ(celtic_cell(4)->sbreak[2], 1);

    // a circular grid comes back as the grid it was, with the ring width in force at reading
    celtic_primary_grid(5, 2, celt_CIRC, 3, 4.0, 0);
    const std::string circ = saved_section();
    // The circular form has 8 bytes more before the cells than the plain one, 20 instead of 12;
    // then come the 10 cells.
    EXPECT_EQ(circ.size(), size_t(8 + 20 + 10));
    const double outer = celtic_cell(0)->corner[2][1];
    // Replaces the ring, so the checks after reading cannot pass on leftovers of the old grid.
    grid(1, 1);
    ASSERT_EQ(read_section(circ), 1);
    EXPECT_EQ(celtic_grid_tag, celt_Grid);
    EXPECT_EQ(celtic_cell_count(), 10);
    EXPECT_DOUBLE_EQ(celtic_cell(0)->corner[2][1], outer);
    EXPECT_EQ(saved_section(), circ);
}

TEST_F(Celtic, MeshFormRoundTripsAndUnsoundSectionsAreRefused) {
    grid(3, 2);
    celtic_cell(0)->pbreak[1] = celtic_cell(1)->pbreak[3] = 1;
    // A shift by nothing leaves the corners in place but still turns the grid into a mesh, which
    // selects the other storage form.
    translate_tiling(0, 0);
    const std::string m = saved_section();
    // Tag and length take 8 bytes, the word Mesh and the cell count another 8. A cell takes 69:
    // four sides of 16 bytes, three coordinates and a neighbour number, and then 5 single bytes.
    ASSERT_EQ(m.size(), size_t(8 + 8 + 69 * 6));
    EXPECT_EQ(m.substr(8, 4), "Mesh");
    ASSERT_EQ(read_section(m), 1);
    EXPECT_EQ(celtic_grid_tag, celt_Mesh);
    EXPECT_EQ(celtic_cell(3)->nbr[3], nullptr) << "neighbour -1 reads back as none";
    EXPECT_EQ(celtic_cell(1)->pbreak[3], 1);
    EXPECT_EQ(saved_section(), m);

    // each damage refused with the old grid kept
    const size_t cell0 = 16, iden0 = cell0 + 64;
    std::string bad_iden = m, bad_nbr = m, bad_back = m, bad_length = m, short_grid;
    // Sides are numbered 0 to 3, so 5 would index past a cell's arrays.
    bad_iden[iden0 + 1] = 5;
    put_int(bad_nbr, cell0 + 16 + 12, 6);   // cell 0's side 1 names cell 6 of 6
    bad_back[iden0 + 1] = 2;                // cell 1's side 2 does not face back onto cell 0
    // The last byte is dropped as well, so the data agrees with the declared length and the fault
    // lies in a length that does not fit 6 cells.
    put_int(bad_length, 4, 8 + 69 * 6 - 1);
    bad_length.pop_back();
    // 2 rows of 4 need 8 cell bytes, but there are 6.
    short_grid = std::string("CELT\0\0\0\x12grid\0\0\0\x02\0\0\0\x04", 20) + std::string(6, '\0');
    // Four cells in the plain form differ from every section tried, so any partial replacement of
    // the grid would show.
    grid(2, 2);
    for (const std::string* s : {&bad_iden, &bad_nbr, &bad_back, &bad_length, &short_grid}) {
        ComplaintCollector complaints;
        EXPECT_EQ(read_section(*s), 0);
        ASSERT_FALSE(complaints.seen().empty());
        EXPECT_EQ(complaints.seen().back(), "!bad CELT section");
        EXPECT_EQ(celtic_cell_count(), 4);
        EXPECT_EQ(celtic_grid_tag, celt_grid);
    }
    std::string unknown = m;
    memcpy(&unknown[8], "Blob", 4);
    ComplaintCollector complaints;
    EXPECT_EQ(read_section(unknown), 0);
    // The length of 422 includes the 4 letters already read, which leaves 418 to skip.
    EXPECT_EQ(complaints.seen().back(), "!Unknown file format in CELT section, skipping 418 bytes.\n");
    EXPECT_EQ(celtic_cell_count(), 4);
}

TEST_F(Celtic, BoxGenerator) {
    CelticGrid::cube(1, 1, 1, 63);
    ASSERT_EQ(CelticGrid::Ncells, 6);
    for (int i = 0; i < 6; i++)
        for (int k = 0; k < 4; k++) {
            const CelticGrid::Cell& c = CelticGrid::cell[i];
            ASSERT_NE(c.neighbours[k], nullptr) << "cell " << i << " side " << k;
            // A pairing must hold from both ends: going through a side and back through the side
            // it names returns to the same cell.
            EXPECT_EQ(c.neighbours[k]->neighbours[c.iden[k]], &c);
        }
    CelticGrid::cube(3, 2, 1, 16);
    ASSERT_EQ(CelticGrid::Ncells, 6);
    int outer = 0;
    for (int i = 0; i < 6; i++)
        for (int k = 0; k < 4; k++) {
            EXPECT_DOUBLE_EQ(CelticGrid::cell[i].corners[k][2], 1);
            outer += CelticGrid::cell[i].neighbours[k] == nullptr;
        }
    // A sheet of 3 by 2 cells has 2 * (3 + 2) = 10 sides on its rim, and with a single face there
    // is nothing for them to join.
    EXPECT_EQ(outer, 10);
    EXPECT_DOUBLE_EQ(CelticGrid::cell[0].corners[3][0], -3) << "rows from the top, columns from the left";
    EXPECT_DOUBLE_EQ(CelticGrid::cell[0].corners[3][1], 2);

    // through the CELT reader: every cell active, no breaklines, the faces value 0 means all six
    grid(1, 1);
    quietly([] { CelticGrid::Grid({1, 1, 1, 0}); });
    ASSERT_EQ(celtic_cell_count(), 6);
    EXPECT_EQ(celtic_grid_tag, celt_Mesh);
    for (CelticCell* c = firstcell; c; c = c->next) {
        EXPECT_EQ(c->active, 1);
        for (int k = 0; k < 4; k++) EXPECT_EQ(c->pbreak[k] + c->sbreak[k], 0);
    }
    ComplaintCollector complaints;
    CelticGrid::Grid({1, 1, 1});
    EXPECT_EQ(complaints.seen().back(), "!expecting 4 arguments");
    CelticGrid::cube(0, 1, 1, 63);
    EXPECT_EQ(complaints.seen().back(), "!Hideous values for parameters.");
    // A refused box leaves no cells behind, not those of the box made before it.
    EXPECT_EQ(CelticGrid::Ncells, 0);

    CelticGrid::celtic_star(6, 2, 1.0, 0);
    EXPECT_EQ(CelticGrid::Ncells, 24);
    int matched = 0;
    for (int i = 0; i < 24; i++)
        for (int k = 0; k < 4; k++) matched += CelticGrid::cell[i].neighbours[k] != nullptr;
    // Matches are counted from both cells, so the 4 inner sides of a sector count 8 and the 2
    // shared with the next count 4: 72 of the 96 sides in all.
    EXPECT_EQ(matched, 6 * 8 + 6 * 4) << "four inner sides per sector, two shared with each next sector";
    EXPECT_EQ(CelticGrid::find_out_what("box"), 1);
    EXPECT_EQ(CelticGrid::find_out_what("star"), 0);
}

// each cell's neighbours (by number, -1 for none) and the sides that face back
std::vector<int> pairing() {
    std::vector<int> p;
    for (int i = 0; i < CelticGrid::Ncells; i++)
        for (int k = 0; k < 4; k++) {
            const CelticGrid::Cell& c = CelticGrid::cell[i];
            p.push_back(c.neighbours[k] ? c.neighbours[k]->id : -1);
            // The facing side has a meaning only where there is a neighbour; writing -1 otherwise
            // keeps an unused value from upsetting the comparison.
            p.push_back(c.neighbours[k] ? c.iden[k] : -1);
        }
    return p;
}

// the pairing the comparison of every pair of cells gives for the cells as they are
std::vector<int> pairwise_pairing() {
    // Wipes the links in the cells before pairing them again, so a caller must take its copy of
    // the hashed result first.
    for (int i = 0; i < CelticGrid::Ncells; i++)
        for (int k = 0; k < 4; k++) {
            CelticGrid::cell[i].neighbours[k] = nullptr;
            CelticGrid::cell[i].iden[k] = 0;
        }
    CelticGrid::slow_identify();
    return pairing();
}

// The hashed search pairs exactly the sides the pairwise comparison pairs: on boxes of several shapes and
// face sets, on stars (corners off any lattice), and on random quads whose corners are drawn from a few
// points jittered round a lattice as fine as the tolerance, so that corners fall on both sides of every
// bucket boundary, some pairs are just within the tolerance and others just outside, and a side often
// meets several others (where the same one must win).
TEST_F(Celtic, HashedPairingMatchesThePairwiseComparison) {
    struct Box {
        const char* what;
        int nx, ny, nz, faces;
    };
    const Box boxes[] = {
        {"cube", 1, 1, 1, 63},        {"3 by 2 by 1", 3, 2, 1, 63}, {"one face", 4, 3, 2, 16},
        {"two faces apart", 2, 2, 2, 3}, {"two faces meeting", 2, 3, 4, 17}, {"5 by 1 by 3", 5, 1, 3, 63},
        {"7 cubed", 7, 7, 7, 63},
    };
    for (const Box& b : boxes) {
        ASSERT_TRUE(CelticGrid::cube(b.nx, b.ny, b.nz, b.faces)) << b.what;
        const std::vector<int> hashed = pairing();
        EXPECT_EQ(hashed, pairwise_pairing()) << b.what;
    }
    for (const auto& [sectors, m] : {std::pair{6, 2}, std::pair{5, 3}, std::pair{12, 1}}) {
        CelticGrid::celtic_star(sectors, m, 1.0, 0);
        const std::vector<int> hashed = pairing();
        EXPECT_EQ(hashed, pairwise_pairing()) << "star " << sectors << " " << m;
    }
    // The fixed seed gives the generator the same sequence in each run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (const double step : {0.01, 0.02, 0.0399}) {
        std::uniform_int_distribution<int> point(0, 4);
        std::uniform_real_distribution<double> jitter(-0.0052, 0.0052);
        ASSERT_TRUE(CelticGrid::create_cells(300));
        for (int i = 0; i < CelticGrid::Ncells; i++)
            for (auto& corner : CelticGrid::cell[i].corners)
                for (double& x : corner) x = step * point(random) - 0.04 + jitter(random);
        ASSERT_TRUE(CelticGrid::identify());
        const std::vector<int> hashed = pairing();
        int paired = 0;
        // Even entries are neighbour numbers, odd ones facing sides. The count guards against an
        // empty success, since two results without a single pair would also be equal.
        for (size_t j = 0; j < hashed.size(); j += 2) paired += hashed[j] >= 0;
        EXPECT_GT(paired, 50) << "step " << step << ": the random quads should share many sides";
        EXPECT_EQ(hashed, pairwise_pairing()) << "step " << step;
    }
}

// The generator's design reads back whatever its size, up to what its mesh section can hold; the grid
// kinds keep the ordinary section cap, and a mesh section longer than its data is refused.
TEST_F(Celtic, TheGeneratorsLargeDesignsReadBack) {
    // Six faces of 50 by 50 make 15000 cells, and 15000 * 69 + 8 is the section's length.
    quietly([] { CelticGrid::Grid({50, 50, 50, 63}); });
    EXPECT_EQ(celtic_cell_count(), 15000) << "a 1,035,008-byte mesh section";
    EXPECT_EQ(celtic_grid_tag, celt_Mesh);

    grid(2, 2);
    // 999 by 1000 breakline bytes: within its length, but past the cap
    std::string huge_grid = std::string("CELT\0\0\0\0grid\0\0\x03\xe7\0\0\x03\xe8", 20);
    // These zeros, with the 12 bytes from the word grid on, exceed the declared length, so the
    // file does not run out of data before the cap applies.
    huge_grid += std::string(size_t(max_section_length), '\0');
    put_int(huge_grid, 4, max_section_length + 1);
    std::string short_mesh = std::string("CELT\0\0\0\0Mesh", 12);
    std::string count(4, '\0');
    put_int(count, 0, 30000);
    short_mesh += count + std::string(69 * 100, '\0');
    // The length matches the count of 30000 cells exactly, while data for 100 follows, so the
    // missing data is what has to be noticed.
    put_int(short_mesh, 4, 8 + 69 * 30000);
    for (const std::string* s : {&huge_grid, &short_mesh}) {
        ComplaintCollector complaints;
        EXPECT_EQ(read_section(*s), 0);
        ASSERT_FALSE(complaints.seen().empty());
        EXPECT_EQ(complaints.seen().back(), "!bad CELT section");
        EXPECT_EQ(celtic_cell_count(), 4);
    }
}

// A stop requested while the box is made leaves the designer's grid as it was.
TEST_F(Celtic, AStopRequestedEndsTheGenerator) {
    grid(3, 2);
    // Zero in this global flag stands for a requested stop. It is set back to 1 below, or later
    // generator calls would give up as well.
    reading_not_interrupted = 0;
    EXPECT_FALSE(CelticGrid::cube(10, 10, 10, 63));
    quietly([] { CelticGrid::Grid({10, 10, 10, 63}); });
    reading_not_interrupted = 1;
    EXPECT_EQ(celtic_cell_count(), 6);
    EXPECT_EQ(celtic_grid_tag, celt_grid);
    EXPECT_TRUE(CelticGrid::cube(10, 10, 10, 63));
}

}  // namespace

namespace {

// the sketch mode's pointer on an 800 by 800 view at the mode's scale of 1.5
class CelticPointer : public Celtic {
protected:
    // The base set-up runs first because it resets parameters; the view and mode values chosen
    // here then hold.
    void SetUp() override {
        Celtic::SetUp();
        celtic_mouse_reshape(800, 800);
        par_vscale = 1.5;
        par_xtrans = par_ytrans = 0;
        show_grids = 43;
        modify_active_cells = 0;
        grid(4, 2);
    }
    // These globals outlive the test, so they are put back for whichever runs next.
    void TearDown() override {
        modify_active_cells = 0;
        show_grids = 43;
        Celtic::TearDown();
    }
    // a click at the window pixel of grid point (x, y)
    static void click(double x, double y) {
        // One grid unit is 1.5 * 40 = 60 pixels from the centre at (400, 400), and window y grows
        // downward: (-1, 0.5) becomes pixel (340, 370).
        const int px = int(400 + x * 1.5 * 40), py = int(400 - y * 1.5 * 40);
        quietly([&] { celtic_click_window(px, py); });
    }
};

TEST_F(CelticPointer, ClicksToggleTheSideOrSegmentUnderThePointer) {
    double p[3];
    celtic_window_to_grid(400 + 60, 400, p);
    EXPECT_NEAR(p[0], 1, 0.02) << "the pointer maps through the drawing's scale";
    EXPECT_NEAR(p[1], 0, 0.02);

    // The point (-1, 0) is the middle of the side between cell 1 above and cell 5 below, and a
    // click has to change both cells.
    click(-1, 0);
    EXPECT_EQ(celtic_cell(1)->pbreak[0], 1);
    EXPECT_EQ(celtic_cell(5)->pbreak[2], 1);
    // The 4 by 2 grid has 2 * 3 + 4 = 10 shared sides, and the primary breakline takes the
    // crossing off one of them.
    EXPECT_EQ(crossing_kounter, 9) << "the diagram is traced again at once";
    click(-1, 0);
    EXPECT_EQ(celtic_cell(1)->pbreak[0], 0);
    EXPECT_EQ(celtic_cell(5)->pbreak[2], 0);

    click(-1, 0.5);  // on cell 1's segment to its lower side
    EXPECT_EQ(celtic_cell(1)->sbreak[0], 1);
    EXPECT_EQ(celtic_cell(5)->sbreak[2], 1);
    click(-1, 0);
    EXPECT_EQ(celtic_cell(1)->pbreak[0], 0) << "a side with a secondary breakline gets no primary one";

    click(-1, 1.5);  // a segment to the grid's outer edge
    // Side 2 of cell 1 has no neighbour, so the click sets nothing and the breakline on side 0
    // remains from before.
    for (int k = 0; k < 4; k++) EXPECT_EQ(celtic_cell(1)->sbreak[k], k == 0);

    show_grids = 0;
    click(1, 0);
    EXPECT_EQ(celtic_cell(2)->pbreak[0], 0) << "nothing shown, nothing hovered";
    EXPECT_EQ(primary_cell_hovering_over, nullptr);

    show_grids = 43;
    modify_active_cells = 1;
    // In this mode a click acts on the whole cell: (-3, -1) is the centre of cell 4, the first of
    // the lower row.
    click(-3, -1);
    EXPECT_EQ(celtic_cell(4)->active, 0);
}

}  // namespace
