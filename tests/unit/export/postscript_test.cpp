// The PostScript writers' arithmetic: page dimensions and the square box, the coordinate-format check,
// corner shades and their image bytes, the string pieces a component gives, the halving of cylinders
// in the ball-and-stick picture, and the stable back-to-front order.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "export/postscript_balls.h"
#include "export/postscript_driver.h"
#include "export/postscript_options.h"
#include "export/postscript_patches.h"
#include "export/postscript_strings.h"
#include "foundation/parameters.h"
#include "support/complaints.h"
#include "support/knot_fixture.h"

namespace {

// Checks the arithmetic behind the PostScript pages, mostly by calling one function and comparing
// numbers or text. Options, the view direction and the print state are globals, so several tests
// restore what they changed. Cylinder drawing takes two runs: with ps_printing at 0 it only counts
// fragments, and with ps_printing at 1 it fills a buffer sized from that count. A separate sort
// then gives the order in which fragments are painted.
TEST(PostScriptOptions, DimensionsReadUnitsAndComplainAboutBadOnes) {
    struct Case {
        const char* text;
        double points;
        const char* complaint;  // empty: none
    } cases[] = {
        {"100", 100, ""},
        {"210mm", 595.2755905511812, ""},
        {"8.5in", 612, ""},
        {"11IN", 792, ""},
        {"2.54cm", 72, ""},
        {"1ft", 864, ""},
        {"", 0, ""},
        {"10xy", 0, "!Unrecognized unit, choose from (mm in cm ft)."},
        {"in", 0, "!Error in parsing dimension."},
    };
    // Results are in points, 72 to the inch: 210mm is 210 / 25.4 × 72, and 1ft is 12 × 72 = 864. A
    // bare number is already in points, units ignore case, and empty text gives 0 with no
    // complaint.
    for (const Case& c : cases) {
        ComplaintCollector complaints;
        testing::internal::CaptureStdout();
        EXPECT_NEAR(new_psout_pagesize_dim(c.text), c.points, 1e-9) << c.text;
        testing::internal::GetCapturedStdout();
        if (*c.complaint) {
            // A bad dimension must raise one complaint, no more, besides returning 0.
            ASSERT_EQ(complaints.seen().size(), 1u) << c.text;
            EXPECT_EQ(complaints.seen()[0], c.complaint);
        } else {
            EXPECT_TRUE(complaints.seen().empty()) << c.text;
        }
    }
}

TEST(PostScriptOptions, TheSquareBoxKeepsAnInchFromTheNearerEdges) {
    ASSERT_TRUE(set_PostScript_pagesize_aux(612, 792));
    // The width is the shorter side, so 36 points are left at each side and the square is 612 - 72
    // = 540 wide. Centred on the height it runs from 396 - 270 = 126 to 396 + 270 = 666.
    EXPECT_EQ(ps_square_llx, 36);
    EXPECT_EQ(ps_square_lly, 126);
    EXPECT_EQ(ps_square_urx, 576);
    EXPECT_EQ(ps_square_ury, 666);
    ASSERT_TRUE(set_PostScript_pagesize_aux(842, 595));  // the height is the nearer pair; halves round away
    // The side is 595 - 72 = 523, centred on x = 421, so the edges fall at 159.5 and 682.5 and
    // round to 160 and 683.
    EXPECT_EQ(ps_square_llx, 160);
    EXPECT_EQ(ps_square_lly, 36);
    EXPECT_EQ(ps_square_urx, 683);
    EXPECT_EQ(ps_square_ury, 559);
    {
        ComplaintCollector complaints;
        testing::internal::CaptureStdout();
        EXPECT_FALSE(set_PostScript_pagesize_aux(0, 500));
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(complaints.seen().size(), 1u);
        EXPECT_EQ(complaints.seen()[0], "!neither width nor height may be zero");
    }
    EXPECT_EQ(page_width, 842);  // the refused size changed nothing
    // The page size is global, so later tests get the portrait size back.
    set_PostScript_pagesize_aux(612, 792);
}

TEST(PostScriptOptions, TheCoordinateFormatIsOneFloatingConversion) {
    // Flags, width and precision are allowed, and %% counts as plain text.
    for (const char* good : {"%.2f", "%e", "%10.3G", "%-+8.1f", "%%%.1f", "x=%g", "%#E"})
        EXPECT_TRUE(valid_coordinate_format(good)) << good;
    // Rejected are other conversions, two conversions, none at all and a length modifier. By the
    // printf rules %*f would also take an extra argument, and %n writes through a pointer.
    for (const char* bad : {"%d", "%s", "%.2f%.2f", "abc", "%", "%n", "%.2lf", "%*f", "%%", ""})
        EXPECT_FALSE(valid_coordinate_format(bad)) << bad;
}

TEST(PostScriptPatches, ShadesFollowTheNormalsAndFillTheImageBytes) {
    ps_view[0] = 0, ps_view[1] = 0, ps_view[2] = 1;
    par_value = 1;
    par_psout_shade = -1.02;
    const double toward[3] = {0, 0, 1}, away[3] = {0, 0, -1}, slant[3] = {0, 0.6, 0.8};
    // Shades stay just inside 0 and 1: a normal straight at the viewer gives 0.99999 and one
    // facing away gives 0.000001.
    EXPECT_DOUBLE_EQ(ps_shade(toward), 0.99999);
    EXPECT_DOUBLE_EQ(ps_shade(away), 0.000001);
    EXPECT_DOUBLE_EQ(ps_shade(slant), 0.8);
    par_psout_shade = 2;
    // A setting of 2 works as an exponent on the cosine, 0.8² = 0.64, whereas -1.02 left the 0.8
    // as it was.
    EXPECT_NEAR(ps_shade(slant), 0.64, 1e-12);
    par_psout_shade = -1.02;

    // Three columns and two rows make six samples, each written as two hex digits.
    par_ps_patch_m = 3, par_ps_patch_n = 2;
    par_psout_z_info = 0;
    std::string image;
    ps_interpolate_patch(image, 0.99999, 0.99999, 0.99999);
    EXPECT_EQ(image, "{<fcfcfcfcfcfc>}\n");
    // values interpolated at the sample centres: column i, row j of A + (2i-1)/2m (B-A) + (2j-1)/2n (C-A)
    image.clear();
    ps_interpolate_patch(image, 0, 0.6, 0);
    // The samples become 25, 75 and 126, in hex 19, 4b and 7e. Both rows are alike because the
    // first and third corners have the same shade.
    EXPECT_EQ(image, "{<194b7e194b7e>}\n");  // 0.1, 0.3, 0.5 twice
    par_ps_patch_m = 4, par_ps_patch_n = 4;
}

TEST(PostScriptStrings, ClosedComponentsGiveOnePieceABeadOpenOnesThreeFewer) {
    EXPECT_EQ(string_pieces_of_component(8, true), 8);
    EXPECT_EQ(string_pieces_of_component(8, false), 5);
    EXPECT_EQ(string_pieces_of_component(3, false), 0);

    knot_fixture::Beads ring, arc;
    for (int k = 0; k < 8; k++) {
        // The step of 0.785 is just under an eighth of a turn, so the eight beads go almost evenly
        // round the ring.
        ring.push_back({cos(k * 0.785), sin(k * 0.785), 0});
        arc.push_back({k * 1.0, 3, 0});
    }
    knot_fixture::make_knot({{ring, true}, {arc, false}});
    for (int k = 0; k < 16; k++) rotL[k] = k % 5 == 0;
    set_ps_view_frame();
    // With printing off the call only returns a count, so null arguments will do here.
    ps_printing = 0;
    for (int kind : {1, 2}) {
        psmode40submode = kind;
        // The closed ring of eight gives 8 pieces and the open arc of eight gives 8 - 3 = 5.
        EXPECT_EQ(psout_draw_beads(nullptr, nullptr, nullptr), 8 + 5) << kind;
    }
    psmode40submode = 0;
    EXPECT_EQ(psout_draw_beads(nullptr, nullptr, nullptr), 0);
}

TEST(PostScriptStrings, ThePieceIsTheBezierAroundTheMiddleBead) {
    par_bezier_control_point_placement = 0.5;
    par_psout_fudge = 0;
    const double P1[2] = {0, 0}, P2[2] = {1, 0}, P3[2] = {2, 0};
    double m1[2], c1[2], c2[2], m2[2];
    string_piece_points(P1, P2, P3, m1, c1, c2, m2);
    // The piece runs between the midpoints of the two links, 0.5 and 1.5. A placement of 0.5 puts
    // each control point halfway from there to the middle bead, at 0.75 and 1.25.
    EXPECT_DOUBLE_EQ(m1[0], 0.5);
    EXPECT_DOUBLE_EQ(c1[0], 0.75);
    EXPECT_DOUBLE_EQ(c2[0], 1.25);
    EXPECT_DOUBLE_EQ(m2[0], 1.5);
    par_psout_fudge = 0.1;  // the ends pushed out along their tangents
    string_piece_points(P1, P2, P3, m1, c1, c2, m2);
    // The end moves out by 0.1 of its distance to the control point: 0.1 × 0.25 = 0.025.
    EXPECT_DOUBLE_EQ(m1[0], 0.475);
    EXPECT_DOUBLE_EQ(m2[0], 1.525);
    par_psout_fudge = 0.05;
    par_bezier_control_point_placement = 0.66666666;
}

TEST(PostScriptBalls, CylindersAreHalvedBelowTheLimitAndOnlyTheFarPieceIsFirst) {
    par_psout_subdivide_limit = 0.2;
    struct Case {
        double length;
        int pieces;
    } cases[] = {{0.1, 1}, {0.2, 2}, {0.4, 4}, {0.5, 4}, {0.9, 8}};
    const double P[3] = {0, 0, 10}, Q[3] = {8, 4, 30};
    for (const Case& c : cases) {
        ps_printing = 0;
        psout_nfragments = psout_index = 0;
        number_of_fragments = 0;
        xxx_draw_cylinder(c.length, 1, P, Q, 3);
        EXPECT_EQ(psout_nfragments, c.pieces) << c.length;
        // The first run's count sizes the buffer for the second, which must see the same cylinder
        // to fill it exactly.
        std::vector<psoutFragment> pieces(static_cast<size_t>(psout_nfragments));
        psout_buffer = pieces.data();
        ps_printing = 1;
        xxx_draw_cylinder(c.length, 1, P, Q, 3);
        ps_printing = 0;
        // The buffer belongs to the local vector, so the global pointer is cleared before the
        // vector goes away.
        psout_buffer = nullptr;
        ASSERT_EQ(psout_index, c.pieces);
        EXPECT_EQ(number_of_fragments, 2 * c.pieces);  // both runs count
        int first = 0;
        for (size_t k = 0; k < pieces.size(); k++) {
            first += pieces[k].kind == 0;
            EXPECT_EQ(pieces[k].component, 3);
            if (k + 1 < pieces.size()) {
                // Each piece starts where the one before it ends, leaving no gap.
                EXPECT_DOUBLE_EQ(pieces[k].b[0], pieces[k + 1].a[0]);
            }
        }
        EXPECT_EQ(first, 1);
        EXPECT_EQ(pieces.front().kind, 0);  // the piece at the far end P
        EXPECT_DOUBLE_EQ(pieces.front().a[0], P[0]);
        EXPECT_DOUBLE_EQ(pieces.back().b[1], Q[1]);
        // The key is the depth at the middle of the piece. Depth runs from 10 to 30, so with four
        // pieces the first spans 10 to 15 and has the key 12.5.
        EXPECT_DOUBLE_EQ(pieces.front().key, 10 + 20.0 / c.pieces / 2);
    }
}

TEST(PostScriptDriver, TheOrderIsBackToFrontAndKeepsEqualKeysInStoredOrder) {
    std::vector<psoutFragment> f(6, psoutFragment{});
    const double keys[] = {5, -1, 5, 0, 5, -1};
    for (int k = 0; k < 6; k++) f[static_cast<size_t>(k)].key = keys[k];
    std::vector<int> order;
    psout_sort_order(f.data(), 6, order);
    // Smaller keys come first. The two -1 entries keep their order 1, 5, then comes 3, and the
    // equal 5s stay as 0, 2, 4.
    EXPECT_EQ(order, (std::vector<int>{1, 5, 3, 0, 2, 4}));
}

}  // namespace
