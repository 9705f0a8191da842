// postscript_balls.cpp — the ball-and-stick PostScript writer.
#include "export/postscript_balls.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "export/drawn_file.h"
#include "export/postscript_file.h"
#include "export/postscript_frames.h"
#include "export/postscript_options.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/strings.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "model/graph.h"

// Draws the knot, or a graph, as beads joined by cylinders and writes it as PostScript. PL_output
// measures the extent, writes the header and definitions, and then walks the beads and cylinders
// twice, first to count fragments and then to store them. Cylinders are cut into short pieces so
// that each piece can be sorted by its own depth among the beads. The walks read page positions
// from bead_keys, which must be set before they start, and share the fragment buffer and counters
// with the other PostScript writer.
int number_of_fragments = 0;

namespace {

// the page position (x, y) and depth key of every bead, filled before the fragments are made
std::vector<std::array<double, 3>>* bead_keys = nullptr;

// An exact comparison, as in only_beads, so mode 18, which has both bits, satisfies neither and
// draws beads as well as cylinders.
bool only_cylinders() { return knot_drawing_mode == 2; }
bool only_beads() { return knot_drawing_mode == 16; }

// Counts in the first walk and stores in the second. The index advances even when the buffer is
// full, so PL_output can notice that the walks disagree.
void store(const psoutFragment& f) {
    if (ps_printing && psout_buffer && psout_index < psout_nfragments) psout_buffer[psout_index] = f;
    if (ps_printing) psout_index++;
    else psout_nfragments++;
}

void write_prologue(FILE* out) {
    if (par_cylinder_colouring_mode == 4) {
        char scratch[200];
        std::string tmpl = fileContents(nodarium_resource_directory ? nodarium_resource_directory : ".",
                                        "ps/beads-n-cyls.ps", scratch);
        // Each component needs a fresh copy of the template, because the replacements use up the
        // placeholders.
        for (int c = 0; c < number_of_components; c++) {
            std::string copy = tmpl;
            char colour[120];
            snprintf(colour, sizeof colour, "%f %f %f  setrgbcolor\n", links[c].colour[0], links[c].colour[1],
                     links[c].colour[2]);
            findAndReplaceAll(copy, "BLACK", "0 0 0 setrgbcolor\n");
            findAndReplaceAll(copy, "WHITE", colour);
            findAndReplaceAll(copy, "COMP", std::to_string(c));
            fprintf(out, "\n%s\n", copy.c_str());
        }
        return;
    }
    copy_file_to_output(nodarium_resource_directory, "ps/balls-n-sticks.ps", out);
    if (!only_cylinders()) {
        fprintf(out, "%% The following are provided for convenience      if you want to\n"
                     "%% customize the appearance of different beads.\n\n");
        // Graph beads are stored under component 0, so bd0 has to exist whatever the number of
        // components.
        if (par_graph_mode) fprintf(out, "/bd0 {bd} def\n");
        // The numbered names are the ones PL_output writes after the coordinates, so redefining
        // bd1 changes the beads of component 1 alone.
        for (int c = 0; c < number_of_components; c++)
            fprintf(out, "/bd%d {bd} def\n/cc%d {cc} def\n/uc%d {uc} def\n", c, c, c);
    }
    fprintf(out, "\n %% End bd definitions\n\n");
}

}  // namespace

void xxx_output_bead(int bead, int component) {
    const auto& k = (*bead_keys)[static_cast<size_t>(bead)];
    psoutFragment f{};
    f.key = k[2];
    f.a[0] = k[0], f.a[1] = k[1];
    f.kind = 2;
    f.component = component;
    store(f);
}

// Halves the cylinder until a piece is shorter than the limit: length 1 with limit 0.2 goes
// through 0.5 and 0.25 to eight pieces of 0.125. The length is in model units while P and Q are
// page points. The limit must be positive or the halving would not end.
void xxx_draw_cylinder(double length, int first, const double P[3], const double Q[3], int component) {
    if (length < par_psout_subdivide_limit) {
        psoutFragment f{};
        f.key = (P[2] + Q[2]) / 2;
        f.a[0] = P[0], f.a[1] = P[1];
        f.b[0] = Q[0], f.b[1] = Q[1];
        // Just the piece that starts at the far end P keeps kind 0, written as "cc"; the others
        // become "uc".
        f.kind = first ? 0 : 1;
        f.component = component;
        store(f);
        number_of_fragments++;
        return;
    }
    const double M[3] = {(P[0] + Q[0]) / 2, (P[1] + Q[1]) / 2, (P[2] + Q[2]) / 2};
    xxx_draw_cylinder(length / 2, first, P, M, component);
    xxx_draw_cylinder(length / 2, 0, M, Q, component);
}

void xxx_aux_draw_cylinder(int bead1, int bead2, int component) {
    const double D = distanceBetween(location[bead1], location[bead2]);
    // Coincident beads have no direction and would divide by zero below; a closed component of one
    // bead also ends here.
    if (D == 0) return;
    // The cylinder stops 0.8 of a bead radius short of the far bead's centre. Distance 1 and
    // radius 0.25 give L = 0.8 and f = 0.8.
    const double L = D - 0.8 * par_bradius, f = L / D;
    const auto& kb = (*bead_keys)[static_cast<size_t>(bead1)];
    const auto& kn = (*bead_keys)[static_cast<size_t>(bead2)];
    // the near end is the bead with the larger key; on equal keys the far end is the second bead
    const bool b_near = kb[2] >= kn[2];
    double Q[3] = {b_near ? kb[0] : kn[0], b_near ? kb[1] : kn[1], b_near ? kb[2] : kn[2]};
    double P[3] = {b_near ? kn[0] : kb[0], b_near ? kn[1] : kb[1], b_near ? kn[2] : kb[2]};
    // Lowers the far end slightly so that, with both beads at key 400, the pieces fall just under
    // 400 and are painted before the beads.
    P[2] -= 0.00001;
    // Q stays at the near bead's centre and P moves towards it, depth key included: keys 400 and
    // 800 with f = 0.8 put P at about 480.
    for (int k = 0; k < 3; k++) P[k] = Q[k] + f * (P[k] - Q[k]);
    xxx_draw_cylinder(L, 1, P, Q, component);
}

// Runs once to count and once to store, so both runs must make the same calls; ps_printing changes
// just the messages and what store does.
void xxx_output_beads_and_cylinders() {
    if (!only_cylinders()) {
        if (ps_printing) output_it("Writing raw beads ... ");
        if (par_graph_mode) {
            for (int b = 0; b < number_of_beads; b++) xxx_output_bead(b, 0);
        } else {
            for (int c = 0; c < number_of_components; c++)
                for (int b = links[c].first; b <= links[c].last; b++) xxx_output_bead(b, c);
        }
    }
    if (only_beads()) return;
    if (ps_printing) output_it("Done!\nWriting raw cylinders ... ");
    if (par_graph_mode) {
        // every pair of beads: long for a large graph
        for (int i = 0; i < number_of_beads && !drawing_file_stopped(); i++)
            for (int j = i + 1; j < number_of_beads; j++)
                if (graph_adjacent(i, j)) xxx_aux_draw_cylinder(i, j, 0);
        return;
    }
    for (int c = 0; c < number_of_components; c++) {
        // A closed component has one more cylinder, from its last bead back to its first. Beads 0
        // to 4 give five cylinders when closed and four when open.
        const int last = links[c].closed ? links[c].last : links[c].last - 1;
        for (int b = links[c].first; b <= last; b++)
            xxx_aux_draw_cylinder(b, b < links[c].last ? b + 1 : links[c].first, c);
    }
}

void PL_output(const char* file, double limit, int npar) {
    // The limit is kept in the parameter, so a later call without one uses it again.
    if (npar >= 2) par_psout_subdivide_limit = limit;
    char name[1024];
    snprintf(name, sizeof name, "%s", npar >= 1 && file && *file ? file : "psout");
    append_extension(psfile_extension.c_str(), name, sizeof name);
    // Tested before the file is opened. A bad limit writes nothing and is replaced by 0.2 for the
    // next call.
    if (par_psout_subdivide_limit <= 0) {
        complain("!bad value for subdivision limit");
        par_psout_subdivide_limit = 0.2;
        return;
    }
    PictureFile picture;
    if (!picture.open(name)) return;
    // the passes' progress stands on one line: a complaint or the notice begins its own
    ProgressLine progress;
    FILE* out = picture.stream;
    set_ps_view_frame();

    nd_xmin = nd_ymin = 1e300;
    nd_xmax = nd_ymax = -1e300;
    ps_scale = 1;
    nd_xoffset = nd_yoffset = ps_xcen = ps_ycen = 0;
    for (int b = 0; b < number_of_beads; b++) {
        double X, Y;
        ps_project(location[b], X, Y);
        ps_widen_extent(X, Y);
    }
    if (!only_cylinders()) {
        // The extent was measured at bead centres, so it grows by a radius to hold the whole
        // balls.
        nd_xmin -= par_bradius, nd_ymin -= par_bradius, nd_xmax += par_bradius, nd_ymax += par_bradius;
    }
    // the bead radius is this writer's margin
    if (!ps_fit_extent(0, "!x or y range is zero", "Using phantom knot with extent (%.3f, %.3f) to (%.3f, %.3f).\n"))
        return;
    set_psfile_boundingbox();

    char title[1024];
    // The title drops the directories: "out/knot.eps" becomes "knot.eps".
    const char* slash = strrchr(name, '/');
    snprintf(title, sizeof title, "%s", slash ? slash + 1 : name);
    output_comments(out, title, round_to_long(ps_llx), round_to_long(ps_lly), round_to_long(ps_urx),
                    round_to_long(ps_ury));
    if (par_psout_z_info) fprintf(out, "\n%% Begin mergeinclude\n\n");
    fprintf(out, "\n\n%% Begin definitions\n\n");
    fprintf(out, "%% Page size: %s  %.0f x %.0f (in PostScript points)\n\n", page_size_name.c_str(), page_width,
            page_height);
    fprintf(out,
            "\n%% High resolution bounding box:\n/bbox_llx %f def /bbox_lly %f def /bbox_urx %f def /bbox_ury %f "
            "def\n\n",
            ps_llx, ps_lly, ps_urx, ps_ury);
    fprintf(out, "\n%% Scaled by %f\n", ps_scale);
    // Radii are in model units and the page in points, so they are scaled too: 0.25 at scale 100
    // becomes 25.
    fprintf(out, "/beadR %f def\n", ps_scale * par_bradius);
    fprintf(out, "/cylR %f def\n\n", ps_scale * par_cradius);
    output_nd_2_PS_coord_info(out);
    write_prologue(out);
    fprintf(out, "%% End definitions\n\n");
    if (par_psout_z_info) fprintf(out, "\n%% End mergeinclude\n\n");
    fprintf(out, "\n\ngsave\n\n");
    fprintf(out, "%% Begin data\n\n");
    do_ps_clip_frame(out, 0);

    // Filled after ps_fit_extent, because ps_project must now give final page positions. The key
    // is 400 * depth + 400, so depth 1 becomes 800.
    std::vector<std::array<double, 3>> keys(static_cast<size_t>(number_of_beads));
    for (int b = 0; b < number_of_beads; b++) {
        auto& k = keys[static_cast<size_t>(b)];
        ps_project(location[b], k[0], k[1]);
        k[2] = 400 * ps_depth(location[b]) + 400;
    }
    // Borrowed from the local vector, so it is cleared before the function returns, on a stop as
    // well.
    bead_keys = &keys;
    number_of_fragments = 0;
    psout_nfragments = psout_index = 0;
    ps_printing = 0;
    // the passes and the writing hear the interrupt; the picture is then abandoned (the old file kept)
    drawing_file_begins();
    const auto stopped = [&name] {
        if (!drawing_file_interrupted() && !stop_requested()) return false;
        bead_keys = nullptr;
        psout_buffer = nullptr;
        complain("!`%s' not written", name);
        return true;
    };
    xxx_output_beads_and_cylinders();
    if (stopped()) return;
    std::vector<psoutFragment> fragments(static_cast<size_t>(psout_nfragments), psoutFragment{});
    psout_buffer = fragments.data();
    ps_printing = 1;
    xxx_output_beads_and_cylinders();
    ps_printing = 0;
    if (stopped()) return;
    bead_keys = nullptr;
    psout_buffer = nullptr;

    // Checked before writing, since an unfilled entry would be drawn as a cylinder of component 0.
    if (psout_index != psout_nfragments) {
        complain("!internal error: %d fragments stored, %d counted", psout_index, psout_nfragments);
        return;
    }
    output_it("Done!\n");
    std::vector<int> order;
    if (par_psp_sort) {
        output_it("Sorting ... ");
        psout_sort_order(fragments.data(), psout_nfragments, order);
    } else {
        output_it("\n*** NOT sorting *** -- ");
        for (int k = 0; k < psout_nfragments; k++) order.push_back(k);
    }
    // Small keys come first, so nearer fragments are painted over farther ones.
    for (int k : order) {
        if (drawing_file_stopped()) break;
        const psoutFragment& f = fragments[static_cast<size_t>(k)];
        if (f.kind == 2) fprintf(out, "%.2f %.2f bd%d", f.a[0], f.a[1], f.component);
        else
            fprintf(out, "%.2f %.2f %.2f %.2f %s%d", f.a[0], f.a[1], f.b[0], f.b[1], f.kind == 0 ? "cc" : "uc",
                    f.component);
        if (par_psout_z_info) fprintf(out, " %% Zpos %f\n", f.key);
        else fputc('\n', out);
    }
    // The loop above just breaks off on an interrupt; this turns the break into an abandoned
    // picture before the commit.
    if (stopped()) return;
    do_ps_clip_frame(out, 1);
    fprintf(out, "%% End data\n");
    fprintf(out, par_badepsf ? "grestore %% showpage\n" : "grestore showpage\n");
    print_formatted("Number of fragments = %d.\n", number_of_fragments);
    if (!picture.commit()) return;
    if (!psout_quiet) output_it("PostScript written to `%s'.\n", name);
}
