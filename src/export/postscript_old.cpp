// postscript_old.cpp — the scratch-file PostScript writer: every piece of the picture is written as a line
// of numbers keyed by depth into a scratch file, the lines are put in numeric order, and the sorted file is
// read back into data lines. It serves what the in-memory writer does not: broken surfaces, the 4-D knot
// style, the shown spin plane, cluster marks, and an explicit request ("psold").
#include "export/postscript_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "export/drawn_file.h"
#include "export/export_pattern.h"
#include "export/postscript_file.h"
#include "export/postscript_options.h"
#include "export/postscript_patches.h"
#include "export/postscript_strings.h"
#include "export/spun_surface_outputs.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "invariants/names.h"
#include "model/arrays.h"
#include "render/draw.h"
#include "render/frame.h"
#include "scene/fourd/spin.h"
#include "scene/fourd/wire_frame.h"
#include "scene/specials.h"

namespace {

constexpr int long_fields = 14, short_fields = 10;

// "1" fields up to the record length, then the marker
void pad(FILE* f, int written, bool long_form, int marker) {
    for (int k = written; k < (long_form ? long_fields : short_fields) - 1; k++) fputs("1 ", f);
    fprintf(f, "%d\n", marker);
}

int write_depth_markers(FILE* f, bool long_form) {
    for (int z = -10; z <= 10; z++) {
        fprintf(f, "%f %f ", 400.0 * z + 400, static_cast<double>(z));
        pad(f, 2, long_form, -1);
    }
    return 21;
}

// the spin plane's corners first of all, so that later drawing can use their names
int psout_spin_plane_position(FILE* f, bool long_form, const double* viewx, const double* viewy) {
    const double w = par_4d_w;
    const double* axes[4] = {spin_plane_xhat, spin_plane_yhat, spin_plane_xhat, spin_plane_yhat};
    const double signs[4] = {1, 1, -1, -1}, keys[4] = {-40480, -40440, -40400, -40360};
    for (int k = 0; k < 4; k++) {
        double p[3];
        for (int c = 0; c < 3; c++) p[c] = spin_plane_centre[c] + signs[k] * w * axes[k][c];
        fprintf(f, "%f %d 1 %f %f ", keys[k], k, dot(p, viewx), dot(p, viewy));
        pad(f, 5, long_form, -3);
    }
    return 4;
}

int psout_intersection_positions(FILE* f, bool long_form, const double* viewx, const double* viewy,
                                 const double* view) {
    const int n = psout_xing_positions(nullptr, nullptr, viewx, viewy, view);
    std::vector<psoutFragment> found(static_cast<size_t>(n));
    const int saved = psout_nfragments;
    psout_nfragments = n;
    int index = 0;
    psout_xing_positions(found.data(), &index, viewx, viewy, view);
    psout_nfragments = saved;
    for (int k = 0; k < index; k++) {
        const psoutFragment& x = found[static_cast<size_t>(k)];
        fprintf(f, "%f %f %f %f %f %d %d ", x.key, x.a[0], x.a[1], x.b[0], x.b[1], static_cast<int>(x.c[0]),
                static_cast<int>(x.c[1]));
        pad(f, 7, long_form, -2);
    }
    return index;
}

int psout_cluster_positions(FILE* f, bool long_form, const double* viewx, const double* viewy) {
    if (!cluster || number_identity_clusters < 1) return 0;
    int count = 0;
    for (int b = 0; b < number_of_beads; b++) {
        if (cluster[b] <= 0) continue;
        fprintf(f, "%f %f %f  ", 400 * par_psout_cluster_z_pos + 400, dot(location[b], viewx),
                dot(location[b], viewy));
        pad(f, 3, long_form, -4);
        count++;
    }
    return count;
}

// one tube quad as a long record: key, the four corners, the four shades, the component
void write_quad(FILE* f, const psoutFragment& q, int mode) {
    fprintf(f, "%f %f %f %f %f %f %f %f %f %f %f %f %f %d", q.key, q.a[0], q.a[1], q.b[0], q.b[1], q.c[0], q.c[1],
            q.d[0], q.d[1], q.shade[0], q.shade[1], q.shade[2], q.shade[3], q.component);
    if (mode == 30) fprintf(f, " %d", q.polygon);
    if (mode == 11) fprintf(f, " %f", static_cast<double>(q.angle));
    fputc('\n', f);
}

// the string pieces as short records: the previous bead, the bead, the next and (four-point kind) the next
// but one, in page coordinates
int write_string_pieces(FILE* f, int kind) {
    if (!next_bead || !prev_bead) return 0;
    int pieces = 0;
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& l = links[c];
        const int first = l.closed ? l.first : l.first + 1, last = l.closed ? l.last : l.last - 2;
        for (int b = first; b <= last; b++) {
            const int next = next_bead[b], previous = prev_bead[b], after = next_bead[next];
            double P[4][2];
            const int beads[4] = {previous, b, next, after};
            for (int k = 0; k < 4; k++) ps_project(location[beads[k]], P[k][0], P[k][1]);
            const double depth = ps_depth(location[b]), next_depth = ps_depth(location[next]);
            const double key = kind == 1 ? 200 * (depth + next_depth) + 400 : 400 * depth + 400;
            if (kind == 1)
                fprintf(f, "%f %f %f %f %f %f %f %f %f %d\n", key, P[0][0], P[0][1], P[1][0], P[1][1], P[2][0],
                        P[2][1], P[3][0], P[3][1], c);
            else
                fprintf(f, "%f %f %f %f %f %f %f 0 0 %d\n", key, P[0][0], P[0][1], P[1][0], P[1][1], P[2][0],
                        P[2][1], c);
            pieces++;
        }
    }
    return pieces;
}

// a sorted record back as a fragment; false for a line that is no record
bool read_record(const std::string& line, bool long_form, int mode, psoutFragment& f) {
    double v[16];
    int n = 0;
    const char* p = line.c_str();
    char* end = nullptr;
    while (n < 16) {
        const double x = strtod(p, &end);
        if (end == p) break;
        v[n++] = x;
        p = end;
    }
    const int fields = long_form ? long_fields : short_fields;
    if (n < fields) return false;
    f = psoutFragment{};
    f.key = v[0];
    f.component = static_cast<int>(v[fields - 1]);
    switch (f.component) {
    case -1: f.a[0] = v[1]; break;
    case -3:
        f.a[0] = v[1];
        f.b[0] = v[3], f.b[1] = v[4];
        break;
    case -2:
        f.a[0] = v[1], f.a[1] = v[2], f.b[0] = v[3], f.b[1] = v[4], f.c[0] = v[5], f.c[1] = v[6];
        break;
    case -4: f.a[0] = v[1], f.a[1] = v[2]; break;
    default:
        f.a[0] = v[1], f.a[1] = v[2], f.b[0] = v[3], f.b[1] = v[4], f.c[0] = v[5], f.c[1] = v[6];
        f.d[0] = v[7], f.d[1] = v[8];
        if (long_form) {
            for (int k = 0; k < 4; k++) f.shade[k] = v[9 + k];
            if (n > fields && mode == 30) f.polygon = static_cast<int>(v[fields]);
            if (n > fields && mode == 11) f.angle = static_cast<float>(v[fields]);
        }
    }
    return true;
}

// the string reader: the four curve points of a four-point piece or the three raw points of a three-point
// one, then its component's procedure
void write_string_lines(FILE* out, const std::vector<psoutFragment>& records, int kind) {
    for (const psoutFragment& f : records) {
        if (ps_write_marker(out, f)) continue;
        if (kind == 1) {
            // the piece's curve as the in-memory writer draws it, so the pieces join end to end
            double m1[2], c1[2], c2[2], m2[2];
            string_piece_points(f.a, f.b, f.c, m1, c1, c2, m2);
            ps_write_point(out, m1);
            ps_write_point(out, c1);
            ps_write_point(out, c2);
            ps_write_point(out, m2);
        } else {
            ps_write_point(out, f.a);
            ps_write_point(out, f.b);
            ps_write_point(out, f.c);
        }
        fprintf(out, "P%d", f.component);
        if (par_psout_z_info) fprintf(out, " %% Zpos %f\n", f.key);
        else fputc('\n', out);
    }
}

// the scratch files and the psmode, whatever way the writer ends
struct Scratch {
    char name[400] = "";
    FILE* stream = nullptr;
    int saved_mode = par_psout_mode;
    ~Scratch() {
        if (stream) abandon_file(stream);
        if (name[0]) remove_temporary_files(name);
        par_psout_mode = saved_mode;
    }
};

}  // namespace

void output_knot_as_PostScript_old(const char* file, const char* style, const char* text) {
    // the passes' progress stands on one line: a complaint or the notice begins its own
    ProgressLine progress;
    Scratch scratch;
    unique_file_name(scratch.name);
    scratch.stream = open_for_replacing(scratch.name, "w");
    if (!scratch.stream) {
        output_it("Directory may not be writable.\n");
        return;
    }
    const bool four_d = knot_drawing_mode == 2048;
    // the string reader would misread the 4-D style's quads: they are written as psmode 0
    if (four_d && string_kind(par_psout_mode)) par_psout_mode = 0;
    const int mode = par_psout_mode;
    const int kind = four_d ? 0 : string_kind(mode);
    const bool string_mode = mode >= 40 && mode <= 60 && !four_d, long_form = !string_mode;
    psmode40submode = string_mode ? kind : 0;
    char name[1024];
    snprintf(name, sizeof name, "%s", file && *file ? file : "psout");
    append_extension(psfile_extension.c_str(), name, sizeof name);
    nd_xmin = nd_ymin = 100000;
    nd_xmax = nd_ymax = -100000;
    ps_scale = 1;
    nd_xoffset = nd_yoffset = ps_xcen = ps_ycen = 0;
    set_ps_view_frame();
    total_number_of_ps_patches = 0;

    DrawingStyleGuard style_guard;
    if (!string_mode) {
        fix_twist_if_smart(0);
        if ((style && style[0] && scom(style, "broken")) || drawing_function_is_broken) {
            output_it("Drawing as a broken surface.\n");
            style_guard.use("broken-postscript");
        } else {
            style_guard.use("postscript");
        }
    }
    auto draw_data = [&] {
        if (four_d)
            output_PostScript_4d_knot();
        else
            draw_everything();
    };
    double x0, y0, x1, y1;
    if (!phantom_extent(x0, y0, x1, y1)) {
        output_it("Finding scale factors -- ");
        if (string_mode)
            psout_draw_beads(nullptr, nullptr, nullptr);
        else
            draw_data();
        output_it("Done.  ");
    }
    const double margin = mode >= 40 && mode <= 49 ? par_radius_cylinder / 2 : par_psout_margin / 2;
    if (!ps_fit_extent(margin, "!x or y range is zero.",
                       "Using phantom knot with extent (%.3f, %.3f) to (%.3f, %.3f).\n"))
        return;
    // the middle of a letter page
    ps_scale = par_psout_scale > 0 ? par_psout_scale : std::min(540 / nd_xrange, 540 / nd_yrange);
    ps_xcen = 306;
    ps_ycen = 396;

    output_it("Writing raw data -- ");
    FILE* f = scratch.stream;
    write_depth_markers(f, long_form);
    if (special_mode & 0x20000) psout_spin_plane_position(f, long_form, ps_viewx, ps_viewy);
    if (par_psout_xing) psout_intersection_positions(f, long_form, ps_viewx, ps_viewy, ps_view);
    if (par_psout_clusters) psout_cluster_positions(f, long_form, ps_viewx, ps_viewy);
    if (string_mode) {
        write_string_pieces(f, kind);
    } else {
        // the quads gather in memory as the drawing passes them on, then go to the scratch file
        const int quads = total_number_of_ps_patches;
        std::vector<psoutFragment> fragments(static_cast<size_t>(quads), psoutFragment{});
        psout_buffer = fragments.data();
        psout_nfragments = quads;
        psout_index = 0;
        ps_printing = 1;
        draw_data();
        ps_printing = 0;
        psout_buffer = nullptr;
        for (int k = 0; k < std::min(psout_index, quads); k++) write_quad(f, fragments[static_cast<size_t>(k)], mode);
    }
    output_it("Done.  ");
    style_guard.restore();
    const bool written = close_file(scratch.stream);
    scratch.stream = nullptr;
    if (!written) return;

    PictureFile picture;
    if (!picture.open(name)) return;
    FILE* out = picture.stream;
    std::vector<std::string> lines;
    if (FILE* in = fopen(scratch.name, "r")) {
        char line[1024];
        while (fgets(line, sizeof line, in)) {
            line[strcspn(line, "\n")] = 0;
            lines.emplace_back(line);
        }
        fclose(in);
    } else {
        complain("!Can't open scratch file #2!");
        return;
    }
    if (par_psp_sort) {
        output_it("Sorting -- ");
        sort_lines_numerically(lines);
    } else {
        output_it("\n*** NOT sorting *** -- ");
    }
    std::vector<psoutFragment> records;
    records.reserve(lines.size());
    for (const std::string& l : lines) {
        psoutFragment r;
        if (read_record(l, long_form, mode, r)) records.push_back(r);
    }

    output_it("Done.\nWriting PostScript ");
    set_psfile_boundingbox();
    output_PostScript_header(name, style, text, out, round_to_long(ps_llx), round_to_long(ps_lly),
                             round_to_long(ps_urx), round_to_long(ps_ury));
    output_nd_2_PS_coord_info(out);
    if (par_psout_xing)
        fprintf(out, "%% Change the following definition if you want to draw the       crossings.\n\n"
                     "/crossing {pop pop pop pop pop} def\n\n");
    if (par_psout_clusters)
        fprintf(out,
                "%% Change the following definition if you want to draw the       clusters.\n\n"
                "      /ClusterMark {pop pop} def\n/ClusterRadius %f def\n\n",
                par_cluster_radius);
    write_named_knot_remnant();
    fprintf(out, "%% End definitions\n\n");
    if (par_psout_z_info) fprintf(out, "\n%% End mergeinclude\n\n");
    fprintf(out, "\n\ngsave\n\n");
    fprintf(out, "%% Begin data\n\n");
    if (string_mode) {
        write_string_lines(out, records, kind);
    } else {
        std::vector<int> order(records.size());
        for (size_t k = 0; k < order.size(); k++) order[k] = static_cast<int>(k);
        if (mode == 30)
            for (const psoutFragment& r : records)
                if (r.component >= 0) par_Npoly = r.polygon;
        drawing_file_begins();
        do_ps_patches_new(out, records.data(), order);
        // the interrupt stopped the patches: the picture is abandoned, the old file kept
        if (drawing_file_interrupted()) {
            complain("!`%s' not written", name);
            return;
        }
    }
    fprintf(out, "%% End data\n\n");
    fprintf(out, par_badepsf ? "\n\n%% showpage\n\n" : "\n\nshowpage\n\n");
    fprintf(out, "\n\ngrestore\n\n");
    output_it("Done.\n");
    if (!picture.commit()) return;
    output_it("PostScript written to file `%s'.\n", name);
}
