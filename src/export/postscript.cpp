// postscript.cpp — the PostScript driver: choice of writer, the view frame, the two passes (find the
// extent, then store the fragments), the sort and the assembly of the file.
#include "export/postscript.h"
#include "export/postscript_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "export/drawn_file.h"
#include "export/postscript_balls.h"
#include "export/postscript_file.h"
#include "export/postscript_frames.h"
#include "export/postscript_options.h"
#include "export/postscript_patches.h"
#include "export/postscript_strings.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "invariants/crossing_finder.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "render/twist.h"

// Draws the current knot into an Encapsulated PostScript file, or hands the job to the
// ball-and-stick writer or the older method when the drawing mode or options call for it. The
// picture is drawn twice: the first pass counts the fragments and widens the extent, the second
// stores them into a buffer sized from that count. Between the passes the extent is fitted to the
// page, so the scale is known before anything is stored. Fragments are then ordered by depth key
// and written from far to near. The globals carry the frame and transform across the passes.
psoutFragment* psout_buffer = nullptr;
// The number counted by the first pass, and the next free slot while storing; the two must be
// equal once storing ends.
int psout_nfragments = 0, psout_index = 0;
double ps_viewx[3], ps_viewy[3], ps_view[3];
// The extent in view coordinates, before scaling; ps_fit_extent derives the widths and the larger
// of them from it.
double nd_xmin, nd_ymin, nd_xmax, nd_ymax, nd_xrange, nd_yrange, nd_range;
// The transform of ps_project: a point at the offset lands on the centre, and distances from it
// are multiplied by the scale.
double nd_xoffset, nd_yoffset, ps_scale = 1, ps_xcen, ps_ycen;
double ps_llx, ps_lly, ps_urx, ps_ury;
// 0 while a pass counts, 1 while a pass stores, since the same drawing code runs both times.
int ps_printing = 0;
int psmode40submode = 0;
int psout_quiet = 0;

namespace {

constexpr double radians_to_degrees = 57.29577951308232;

// the twist fix that precedes a tube export when the smart setting asks for it
void fix_twist_when_smart() {
    if (!par_smart) return;
    output_it("Fixing the twist (set `smart = false' if you don't want this).\n");
    // Saved before the fix and put back after it, so the export leaves this setting as it found
    // it.
    const int alias = par_twist_for_Alias;
    // an interrupted fix is heard at the pass's end
    StopLooks looks;
    fix_twist(0.0, 0, looks);
    par_twist_for_Alias = alias;
}

// The name is used if npar is at least 1 and it is not empty, otherwise "psout". Output goes
// through the PictureFile, and an early return leaves before its commit.
void new_method(const char* file, const char* style, const char* text, int npar) {
    psout_nfragments = psout_index = 0;
    total_number_of_ps_patches = 0;
    char name[1024];
    snprintf(name, sizeof name, "%s", npar >= 1 && file && *file ? file : "psout");
    append_extension(psfile_extension.c_str(), name, sizeof name);
    PictureFile picture;
    if (!picture.open(name)) return;
    FILE* out = picture.stream;

    const int mode = par_psout_mode;
    const bool string_mode = mode >= 40 && mode <= 60;
    psmode40submode = string_mode ? string_kind(mode) : 0;
    // The box starts inside out, so the first point given to ps_widen_extent sets both its lower
    // and its upper sides.
    nd_xmin = nd_ymin = 100000;
    nd_xmax = nd_ymax = -100000;
    // With scale 1 and zero offsets ps_project yields plain view coordinates, which is what the
    // extent has to be measured in.
    ps_scale = 1;
    nd_xoffset = nd_yoffset = ps_xcen = ps_ycen = 0;
    set_ps_view_frame();

    // between its passes and while it writes the patches the picture hears the interrupt; the picture
    // is then abandoned (the old file kept)
    drawing_file_begins();
    const auto stopped = [&name] {
        if (!stop_requested()) return false;
        complain("!`%s' not written", name);
        return true;
    };
    // the passes' progress stands on one line: a complaint or the notice begins its own
    ProgressLine progress;
    output_it("finding scale factors -- ");
    DrawingStyleGuard style_guard;
    if (!string_mode) {
        // The twist is changed before the first pass, not between the two, so that both draw the
        // same surface and count alike.
        fix_twist_when_smart();
        style_guard.use("postscript");
        draw_everything();
        psout_nfragments = total_number_of_ps_patches;
    } else {
        psout_nfragments = psout_draw_beads(nullptr, nullptr, nullptr);
    }
    output_it("done  ");
    // An interrupted pass may have a partial count and extent, so neither is used after a stop.
    if (stopped()) return;

    // Modes 40 to 49 take their margin from the string radius; modes 50 to 60, though string modes
    // too, use the general margin.
    const double margin = mode >= 40 && mode <= 49 ? par_sradius / 2 : par_psout_margin / 2;
    if (!ps_fit_extent(margin, "!x or y range is zero.",
                       "using phantom knot with extent (%.3f, %.3f) to (%.3f, %.3f)\n"))
        return;

    // Room for the z markers that psout_z_positions stores, one for each whole z from -10 to 10.
    psout_nfragments += 21;
    if (par_psout_xing) psout_nfragments += psout_xing_positions(nullptr, nullptr, ps_viewx, ps_viewy, ps_view);
    // The vector owns the fragments and psout_buffer merely points into it, so each exit from here
    // on clears the pointer before the vector goes.
    std::vector<psoutFragment> fragments(static_cast<size_t>(psout_nfragments), psoutFragment{});
    psout_buffer = fragments.data();

    output_it("writing raw data -- ");
    ps_printing = 1;
    // Markers are stored ahead of the drawing. As the sort is stable, a marker also precedes a
    // fragment that has the same key.
    psout_z_positions(nullptr, 0, &psout_index, psout_buffer);
    if (par_psout_xing) psout_xing_positions(psout_buffer, &psout_index, ps_viewx, ps_viewy, ps_view);
    if (!string_mode) draw_everything();
    else psout_draw_beads(nullptr, &psout_index, psout_buffer);
    ps_printing = 0;

    // Too few stored fragments would leave zeroed entries that look like pieces of component 0, so
    // a mismatch abandons the picture.
    if (psout_index != psout_nfragments) {
        complain("!internal error: %d fragments stored, %d counted", psout_index, psout_nfragments);
        psout_buffer = nullptr;
        return;
    }
    output_it("done  ");
    style_guard.restore();
    if (stopped()) {
        psout_buffer = nullptr;
        return;
    }

    std::vector<int> order;
    if (par_psp_sort) {
        output_it("sorting -- ");
        psout_sort_order(psout_buffer, psout_nfragments, order);
    } else {
        output_it("\n*** NOT sorting *** -- ");
        order.resize(static_cast<size_t>(psout_nfragments));
        for (int k = 0; k < psout_nfragments; k++) order[static_cast<size_t>(k)] = k;
    }
    output_it("done.\nwriting PostScript ");
    if (stopped()) {
        psout_buffer = nullptr;
        return;
    }

    // Needs the scale and centre from ps_fit_extent, and must precede the header, which prints the
    // rounded corners.
    set_psfile_boundingbox();
    output_PostScript_header(name, style, text, out, round_to_long(ps_llx), round_to_long(ps_lly),
                             round_to_long(ps_urx), round_to_long(ps_ury));
    fprintf(out,
            "\n%% High resolution bounding box:\n/bbox_llx %f def /bbox_lly %f def /bbox_urx %f def /bbox_ury %f "
            "def\n\n",
            ps_llx, ps_lly, ps_urx, ps_ury);
    output_nd_2_PS_coord_info(out);
    fprintf(out, "%% new method\n");
    // Mode 1 defines a crossing procedure that draws nothing. Its five pops match the operands of
    // a marker line: two coordinates, two angles and a sign.
    if (par_psout_xing == 2) {
        copy_file_to_output(nodarium_resource_directory, "ps/mark-conway-L.pro", out);
    } else if (par_psout_xing == 1) {
        fprintf(out, "%% Change the following definition if you want to draw the crossings.\n\n"
                     "/crossing {pop pop pop pop pop} def\n\n");
    }
    write_named_knot_remnant();
    fprintf(out, "%% End definitions\n\n");
    if (par_psout_z_info) fprintf(out, "\n%% End mergeinclude\n\n");
    fprintf(out, "\n\ngsave\n\n");
    fprintf(out, "%% Begin data\n\n");
    do_ps_clip_frame(out, 0);
    do_ps_clip_frame(out, 2);
    // A mask of 1 gives the knot without background, 3 gives both, and 0 or 2 gives the background
    // alone.
    if (ps_background_mask != 1) do_ps_background(out);
    if (outputTangleHolders) do_outputTangleHoldersFill(out);
    if (ps_background_mask & 1) {
        if (string_mode) do_ps_beads_new(out, psout_buffer, order);
        else do_ps_patches_new(out, psout_buffer, order);
    }
    // The patch writers can stop early, so the interrupt is looked at again before the file is
    // finished and committed.
    if (drawing_file_interrupted()) {
        complain("!`%s' not written", name);
        psout_buffer = nullptr;
        return;
    }
    if (psfile_output_knot_name) psfile_write_knot_name(out, ps_llx, ps_lly, ps_urx);
    if (outputTangleHolders) do_outputTangleHolders(out);
    do_ps_clip_frame(out, 1);
    fprintf(out, "%% End data\n");
    fprintf(out, par_badepsf ? "\n%% showpage\n\n" : "\nshowpage\n\n");
    fprintf(out, "\ngrestore\n\n");
    output_it("Done.\n");
    psout_buffer = nullptr;
    if (!picture.commit()) return;
    if (!psout_quiet) output_it("PostScript written to file `%s'.\n", name);
}

}  // namespace

// Modes 46 to 60 count as string modes in new_method but still get kind 0 here.
int string_kind(int mode) {
    switch (mode) {
    case 40:
    case 41:
    case 44:
    case 45: return 1;
    case 42:
    case 43: return 2;
    default: return 0;
    }
}

// Takes two axes from rotL with a stride of four and normalizes them, so a uniform scale in the
// matrix drops out. The view direction is their cross product, not a third set of matrix entries.
// Must run before ps_project or ps_depth.
void set_ps_view_frame() {
    const double x[3] = {rotL[0], rotL[4], rotL[8]}, y[3] = {rotL[1], rotL[5], rotL[9]};
    normalize_vector(ps_viewx, x);
    normalize_vector(ps_viewy, y);
    double z[3];
    cross(z, ps_viewx, ps_viewy);
    normalize_vector(ps_view, z);
}

// With scale 100, offset 1 and centre 300, a view coordinate of 1.5 becomes 100 * 0.5 + 300 = 350.
void ps_project(const double p[3], double& X, double& Y) {
    X = ps_scale * (dot(p, ps_viewx) - nd_xoffset) + ps_xcen;
    Y = ps_scale * (dot(p, ps_viewy) - nd_yoffset) + ps_ycen;
}

// The scale and offsets play no part, so depths stay in model units; larger ones sort later and
// are painted over smaller ones.
double ps_depth(const double p[3]) { return dot(p, ps_view); }

void ps_widen_extent(double X, double Y) {
    nd_xmin = std::min(nd_xmin, X);
    nd_xmax = std::max(nd_xmax, X);
    nd_ymin = std::min(nd_ymin, Y);
    nd_ymax = std::max(nd_ymax, Y);
}

// Turns the measured extent into the page transform. A phantom extent replaces the measured one
// outright and gets no margin. Returns false, after complaining, when the box has no width or no
// height.
bool ps_fit_extent(double margin, const char* range_complaint, const char* phantom_format) {
    double x0, y0, x1, y1;
    if (phantom_extent(x0, y0, x1, y1)) {
        nd_xmin = x0, nd_ymin = y0, nd_xmax = x1, nd_ymax = y1;
        print_formatted(phantom_format, x0, y0, x1, y1);
    } else {
        nd_xmin -= margin, nd_ymin -= margin, nd_xmax += margin, nd_ymax += margin;
    }
    nd_xrange = nd_xmax - nd_xmin;
    nd_yrange = nd_ymax - nd_ymin;
    nd_range = std::max(nd_xrange, nd_yrange);
    // Must come before the scale is computed, which divides by both ranges.
    if (nd_xrange == 0 || nd_yrange == 0) {
        complain(range_complaint);
        return false;
    }
    nd_xoffset = (nd_xmin + nd_xmax) / 2;
    nd_yoffset = (nd_ymin + nd_ymax) / 2;
    // A positive par_psout_scale wins. Otherwise the tighter direction decides: ranges 5 by 3 in a
    // 500-point square give min(100, 166.7) = 100, so the drawing keeps its proportions and fits
    // both ways.
    ps_scale = par_psout_scale > 0 ? par_psout_scale
                                   : std::min((ps_square_urx - ps_square_llx) / nd_xrange,
                                              (ps_square_ury - ps_square_lly) / nd_yrange);
    ps_xcen = (ps_square_llx + ps_square_urx) / 2.0;
    ps_ycen = (ps_square_lly + ps_square_ury) / 2.0;
    return true;
}

// Mode 1 takes the whole page, mode 2 the drawing's own rectangle, other modes a square on the
// larger range. Ranges 5 by 3 at scale 100 reach 250 by 150 points from the centre in mode 2, and
// 250 both ways in the square.
void set_psfile_boundingbox() {
    switch (psfile_boundingbox_mode) {
    case 1:
        ps_llx = 0, ps_lly = 0, ps_urx = page_width, ps_ury = page_height;
        break;
    case 2:
        ps_llx = ps_xcen - nd_xrange * ps_scale / 2, ps_urx = ps_xcen + nd_xrange * ps_scale / 2;
        ps_lly = ps_ycen - nd_yrange * ps_scale / 2, ps_ury = ps_ycen + nd_yrange * ps_scale / 2;
        break;
    default:
        ps_llx = ps_xcen - nd_range * ps_scale / 2, ps_urx = ps_xcen + nd_range * ps_scale / 2;
        ps_lly = ps_ycen - nd_range * ps_scale / 2, ps_ury = ps_ycen + nd_range * ps_scale / 2;
    }
}

// Keys run from -3600 at z = -10 to 4400 at z = 10 in steps of 400. The return value is the full
// count even when nothing is stored.
int psout_z_positions(FILE*, long, int* index, psoutFragment* buffer) {
    if (buffer && index)
        for (int z = -10; z <= 10; z++) {
            if (*index >= psout_nfragments) break;
            psoutFragment& f = buffer[(*index)++];
            f = psoutFragment{};
            f.key = 400.0 * z + 400;
            f.a[0] = z;
            f.component = -1;
        }
    return 21;
}

// Called without a buffer it just counts; called with one it also stores, and both calls must see
// the same beads and view so that the totals agree. Graph mode, or fewer than two beads, gives 0.
int psout_xing_positions(psoutFragment* buffer, int* index, const double* viewx, const double* viewy,
                         const double* view, bool sweep) {
    if (par_graph_mode || !next_bead || number_of_beads < 2) return 0;
    std::vector<std::array<double, 3>> p(static_cast<size_t>(number_of_beads));
    for (int b = 0; b < number_of_beads; b++) {
        const double* q = location[b];
        p[static_cast<size_t>(b)] = {dot(q, viewx), dot(q, viewy), dot(q, view)};
    }
    std::vector<xing_finder::Range> ranges;
    for (int c = 0; c < number_of_components; c++)
        ranges.push_back({links[c].first, links[c].last, links[c].closed != 0});
    // The arrays of three doubles lie one after another, so they can be read as rows; p must not
    // be resized while points is in use.
    const auto* points = reinterpret_cast<const double(*)[3]>(p.data());
    int count = 0;
    auto test = [&](int i, int ci, int j, int cj) {
        const int ni = xing_finder::cylinder_end(ranges[static_cast<size_t>(ci)], i);
        const int nj = xing_finder::cylinder_end(ranges[static_cast<size_t>(cj)], j);
        const auto &A = p[static_cast<size_t>(i)], &B = p[static_cast<size_t>(ni)];
        const auto &C = p[static_cast<size_t>(j)], &D = p[static_cast<size_t>(nj)];
        // the finder's one rule: a crossing through a bead is met by exactly one of its two cylinders
        double s = 0, t = 0;
        int dir = 0;
        if (!xing_finder::segments_cross(points, i, ni, j, nj, s, t, dir)) return;
        if (buffer && index && *index < psout_nfragments) {
            const double* a = A.data();
            const double *b = B.data(), *c = C.data(), *d = D.data();
            // The crossing stays in unscaled view coordinates; the toPS in its marker line
            // converts it when the file is interpreted.
            const double point[2] = {a[0] + s * (b[0] - a[0]), a[1] + s * (b[1] - a[1])};
            const double z1 = A[2] + s * (B[2] - A[2]), z2 = C[2] + t * (D[2] - C[2]);
            const double angle1 = atan2(b[1] - a[1], b[0] - a[0]) * radians_to_degrees;
            const double angle2 = atan2(d[1] - c[1], d[0] - c[0]) * radians_to_degrees;
            // The strand with the larger depth at the crossing is the upper one: z1 = 0.5 and z2 =
            // 0.2 make angle1 the over angle.
            const double over = z1 > z2 ? angle1 : angle2, under = z1 > z2 ? angle2 : angle1;
            psoutFragment& f = buffer[(*index)++];
            f = psoutFragment{};
            // Same scale as the z markers, so a position of 10 gives 4400, level with the last
            // marker.
            f.key = 400 * par_psout_xing_z_pos + 400;
            f.a[0] = point[0], f.a[1] = point[1];
            f.b[0] = over, f.b[1] = under;
            f.c[0] = z1 > z2 ? dir : -dir;  // +1 when the under strand turns left of the over one
            f.c[1] = count;
            f.component = -2;
        }
        // Counted even when the buffer is absent or full, so the result is the number found, not
        // the number stored.
        count++;
    };
    const int n = static_cast<int>(ranges.size());
    if (sweep) {
        // Kept between calls for reuse, so two sweeps must not run at the same time.
        static xing_finder::SweepScratch scratch;
        xing_finder::each_overlapping_pair(ranges.data(), n, points, scratch, test);
    } else {
        xing_finder::each_overlapping_pair_all(ranges.data(), n, points, test);
    }
    return count;
}

int psout_compar(const void* a, const void* b) {
    return static_cast<const psoutFragment*>(a)->key < static_cast<const psoutFragment*>(b)->key ? -1 : 1;
}

// Leaves the buffer in place and fills order with its indices by rising key. Keys 400, -3600, 400
// give 1, 0, 2: equal keys keep the order in which they were stored. A negative n gives an empty
// order.
void psout_sort_order(const psoutFragment* buffer, int n, std::vector<int>& order) {
    std::vector<std::pair<double, int>> keys(static_cast<size_t>(std::max(n, 0)));
    for (int k = 0; k < n; k++) keys[static_cast<size_t>(k)] = {buffer[k].key, k};
    long comparisons = 0;
    const bool counting = par_debug_mode != 0;
    std::stable_sort(keys.begin(), keys.end(), [&](const std::pair<double, int>& l, const std::pair<double, int>& r) {
        if (counting) comparisons++;
        return l.first < r.first;
    });
    if (counting) printf("number of qsort comparisons is %ld.\n", comparisons);
    order.resize(keys.size());
    for (size_t k = 0; k < keys.size(); k++) order[k] = keys[k].second;
}

// The format comes from an option and must not ask for more than these two doubles.
void ps_write_point(FILE* out, const double p[2]) { fprintf(out, psfile_output_format.c_str(), p[0], p[1]); }

// Negative component numbers mark entries that are not pieces of the knot. True tells the caller
// the entry is dealt with, which includes unknown negative numbers, for which nothing is written.
bool ps_write_marker(FILE* out, const psoutFragment& f) {
    switch (f.component) {
    case -1: fprintf(out, "%% z=%.0f\n", f.a[0]); return true;
    case -2:
        fprintf(out, "%f %f toPS %f %f %.0f crossing  %% crossing %.0f\n", f.a[0], f.a[1], f.b[0], f.b[1], f.c[0],
                f.c[1]);
        return true;
    case -3:
        fprintf(out, "/SpinPlane%.0fx %f def\n", f.a[0], f.b[0]);
        fprintf(out, "/SpinPlane%.0fy %f def\n", f.a[0], f.b[1]);
        return true;
    case -4: fprintf(out, "%f %f ClusterMark\n", f.a[0], f.a[1]); return true;
    default: return f.component < 0;
    }
}

// The order of the tests matters: the ball-and-stick bits 2 and 16 win over a "broken" style or a
// request for the old method. Without beads no file is opened.
void output_knot_as_PostScript(const char* file, const char* style, const char* text, double value, int npar) {
    if (number_of_beads < 1) {
        output_it("nothing to output\n");
        return;
    }
    if (knot_drawing_mode & (2 | 16)) {
        PL_output(file, value, npar);
        return;
    }
    const bool broken = style && scom(style, "broken");
    if (broken || drawing_function_is_broken || knot_drawing_mode == 2048 || (special_mode & 0x20000) ||
        par_psout_clusters || par_psout_old_method) {
        output_it("reverting to old method for PostScript output\n");
        output_knot_as_PostScript_old(file, style, text);
        return;
    }
    new_method(file, style, text ? text : "", npar);
}
