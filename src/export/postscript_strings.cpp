// postscript_strings.cpp — the string pieces of psmodes 40 to 45 and their data lines.
#include "export/postscript_strings.h"

#include <string>

#include "export/drawn_file.h"
#include "export/postscript_options.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"

namespace {

// Draws the knot as string pieces, one curve around each bead, from bead positions instead of a
// surface. psout_draw_beads walks the components and hands each bead with its neighbours to piece,
// which widens the extent in the measuring pass and stores a fragment in the printing pass.
// do_ps_beads_new later takes the fragments in the given order, and string_piece_points turns
// their three points into a Bezier curve.
void piece(int* index, psoutFragment* buffer, int component, int bead, int next, int previous, int kind) {
    double X, Y;
    ps_project(location[bead], X, Y);
    const double depth = ps_depth(location[bead]), next_depth = ps_depth(location[next]);
    if (!ps_printing || !buffer) {
        ps_widen_extent(X, Y);
        return;
    }
    if (!index || *index >= psout_nfragments) return;
    psoutFragment& f = buffer[(*index)++];
    f = psoutFragment{};
    // Kind 1 sorts by the mean depth of the bead and its successor, kind 2 by the bead alone;
    // depths 0.2 and 0.4 give 520 and 480.
    f.key = kind == 1 ? 200 * (depth + next_depth) + 400 : 400 * depth + 400;
    ps_project(location[previous], f.a[0], f.a[1]);
    f.b[0] = X, f.b[1] = Y;
    ps_project(location[next], f.c[0], f.c[1]);
    f.component = component;
}

}  // namespace

// Has to agree with the loop bounds in psout_draw_beads: an open component with beads 0 to 9 draws
// beads 1 to 7, which is 10 - 3 = 7 pieces.
int string_pieces_of_component(int beads, bool closed) {
    if (closed) return beads;
    return beads > 3 ? beads - 3 : 0;
}

void PostScript_beads(FILE*, int* index, psoutFragment* buffer, int component, int bead, int next, int,
                      int previous) {
    piece(index, buffer, component, bead, next, previous, 1);
}

void PostScript_beads_2(FILE*, int* index, psoutFragment* buffer, int component, int bead, int next,
                        int previous) {
    piece(index, buffer, component, bead, next, previous, 2);
}

int psout_draw_beads(FILE* stream, int* index, psoutFragment* buffer) {
    if (psmode40submode != 1 && psmode40submode != 2) return 0;
    if (!next_bead || !prev_bead) return 0;
    int pieces = 0;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        // an open component's end beads have no neighbours on both sides
        const int first = l.closed ? l.first : l.first + 1, last = l.closed ? l.last : l.last - 2;
        for (int b = first; b <= last; b++) {
            const int next = next_bead[b], previous = prev_bead[b];
            if (psmode40submode == 1) PostScript_beads(stream, index, buffer, c, b, next, next_bead[next], previous);
            else PostScript_beads_2(stream, index, buffer, c, b, next, previous);
            pieces++;
        }
    }
    return pieces;
}

// The curve runs between the midpoints of P1-P2 and P2-P3, with controls pulled towards P2 by t.
// For (0,0), (2,0), (2,2) and t = 0.5 it starts at (1,0), with controls (1.5,0) and (2,0.5), and
// ends at (2,1).
void string_piece_points(const double P1[2], const double P2[2], const double P3[2], double m1[2], double c1[2],
                         double c2[2], double m2[2]) {
    const double t = par_bezier_control_point_placement, fudge = par_psout_fudge;
    for (int k = 0; k < 2; k++) {
        m1[k] = (P1[k] + P2[k]) / 2;
        m2[k] = (P2[k] + P3[k]) / 2;
        c1[k] = (1 - t) * m1[k] + t * P2[k];
        c2[k] = (1 - t) * m2[k] + t * P2[k];
    }
    for (int k = 0; k < 2; k++) {
        // A positive fudge pushes each end outwards, away from its control, so neighbouring pieces
        // overlap where they meet.
        m1[k] += fudge * (m1[k] - c1[k]);
        m2[k] += fudge * (m2[k] - c2[k]);
    }
}

void do_ps_beads_new(FILE* out, const psoutFragment* buffer, const std::vector<int>& order) {
    int count = 0;
    for (int k : order) {
        if (drawing_file_stopped()) break;
        const psoutFragment& f = buffer[k];
        if (f.component < 0) {
            ps_write_marker(out, f);
            continue;
        }
        if (count % 10 == 0) show_progress(count, number_of_beads);
        count++;
        double m1[2], c1[2], c2[2], m2[2];
        string_piece_points(f.a, f.b, f.c, m1, c1, c2, m2);
        ps_write_point(out, m1);
        ps_write_point(out, c1);
        ps_write_point(out, c2);
        // Submode 2 leaves out the end point, so its P procedures receive three points instead of
        // four.
        if (psmode40submode == 1) ps_write_point(out, m2);
        fprintf(out, "P%d", f.component);
        if (par_psout_z_info) fprintf(out, " %% Zpos %f\n", f.key);
        else fputc('\n', out);
    }
    output_it("- ");
}
