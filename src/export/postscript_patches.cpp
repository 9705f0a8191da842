// postscript_patches.cpp — the end-of-quad writer of the PostScript styles, the image procedures of the
// shaded modes, the texture and the pattern, and the data lines of the surface.
#include "export/postscript_patches.h"

#include <cmath>
#include <cstring>

#include "export/drawn_file.h"
#include "export/emission_writers.h"
#include "export/postscript_options.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "model/arrays.h"
#include "render/draw.h"

// Turns the quads of a tube surface into PostScript data lines in two passes.
// PostScript_end_polygon receives one quad at a time: while ps_printing is off it only widens the
// picture's extent, and in the printing pass it fills the next psoutFragment with projected
// corners, corner shades and a depth key. Given the buffer and an order, do_ps_patches_new then
// has patch_line write the operands and procedure name that the psmode needs. The texture and the
// pattern are shared state and have to be ready before the lines of psmodes 30 and 5 are written.
int total_number_of_ps_patches = 0;
double ps_ring_angle = 0;
int ps_alternate_idea = 0;
int ps_texture_width = 0, ps_texture_height = 0;
std::vector<unsigned char> ps_texture;
std::vector<int> ps_pattern;
// Minus one matches no usable patch size, so the first set_ps_pattern_patch call makes the pattern
// even when its word is "pass".
int ps_pattern_m = -1, ps_pattern_n = -1;

namespace {

// the largest texture taken: 2^26 pixels
constexpr long long most_texture_pixels = 1LL << 26;

const char hex_digits[] = "0123456789abcdef";

// Appends v as two hex digits: 0.5 becomes 126, written 7e, and 1 becomes 253, written fd. Only
// the low eight bits are kept, so callers have to keep v between 0 and about 1.01; 1.02 gives 258,
// which wraps to 02.
void put_byte(std::string& out, double v) {
    const unsigned b = static_cast<unsigned>(static_cast<long long>(v * 253)) & 0xffu;
    out += hex_digits[b >> 4];
    out += hex_digits[b & 15];
}

// With the z info on, the image ends in a blank so that the rest of the patch stays on one line
// with its Zpos comment.
void image_end(std::string& out) { out += par_psout_z_info ? ">} " : ">}\n"; }

// the sample value at column i, row j (from 1) of the triangle A, B, C
double sample(double A, double B, double C, int i, int j, int m, int n) {
    // Samples sit at cell centres: with m = 4 the columns lie at 1/8, 3/8, 5/8 and 7/8 of the way
    // from A to B. The grid fills the whole parallelogram, so cells past the diagonal extrapolate
    // towards B + C - A.
    return A + (2.0 * i - 1) / (2.0 * m) * (B - A) + (2.0 * j - 1) / (2.0 * n) * (C - A);
}

void ring_angle_step() {
    // Only a polygon number divisible by par_nseg starts a ring; the other quads of the ring keep
    // the angle set then.
    if (par_psout_mode != 11 || par_nseg <= 0 || par_Npoly % par_nseg != 0) return;
    const int c = component_being_drawn_now;
    const int beads = c >= 0 && c < number_of_components ? links[c].last - links[c].first + 1 : 1;
    const double steps = static_cast<double>(beads) * par_ncur;
    // With par_nseg 12, 10 beads and par_ncur 6 there are 60 rings to a full turn, so polygon 36
    // opens ring 3 and gets 3 * 360 / 60 = 18 degrees.
    ps_ring_angle = steps > 0 ? (par_Npoly / par_nseg) * 360.0 / steps : 0;
}

void texture_image(std::string& out, int polygon) {
    const int m = par_ps_patch_m, n = par_ps_patch_n;
    const int nseg = par_nseg > 0 ? par_nseg : 1;
    // The ring picks the texture rows and the place within the ring picks the columns. With 12
    // segments and 4 by 4 patches, polygon 25 is ring 2, segment 1, and takes rows 8 to 11 and
    // columns 4 to 7.
    const int r = polygon / nseg, s = polygon % nseg;
    out += "{<";
    for (int row = r * n; row < r * n + n; row++)
        for (int col = s * m; col < s * m + m; col++) {
            // The remainders repeat the texture over a longer tube; they also require a loaded
            // texture, since its width and height are the divisors.
            const unsigned char b = ps_texture[static_cast<size_t>(row % ps_texture_height) * ps_texture_width +
                                               static_cast<size_t>(col % ps_texture_width)];
            out += hex_digits[b >> 4];
            out += hex_digits[b & 15];
        }
    out += ">}\n";
}

void point(std::string& out, const double p[2]) {
    char text[200];
    snprintf(text, sizeof text, psfile_output_format.c_str(), p[0], p[1]);
    out += text;
}

// one quad's data line (without its end) by psmode; false for a psmode that writes none
bool patch_line(std::string& line, const psoutFragment& f, int mode) {
    char text[200];
    const double *sh = f.shade, mean = (sh[0] + sh[1] + sh[2] + sh[3]) / 4;
    switch (mode) {
    case 0:
    case 5:
    case 10:
    case 11: {
        // Psmode 10 gives a whole component one hue, while psmode 11 takes the ring angle stored
        // with the fragment.
        const double hue = mode == 10 ? f.component * par_hue_incr + par_hue_start : f.angle;
        auto image = [&](double A) {
            if (mode == 0) ps_interpolate_patch(line, A, sh[1], sh[3]);
            else if (mode == 5) ps_interpolate_pattern_patch(line, A, sh[1], sh[3]);
            else ps_interpolate_colour_patch(line, A, sh[1], sh[3], hue);
        };
        // The quad is split along the diagonal b-d into two triangles with apexes c and a. Each
        // apex is followed by its own image, and the two shared corners come last, so the
        // prologue's S procedure depends on this operand order.
        point(line, f.c);
        image(sh[2]);
        point(line, f.a);
        image(sh[0]);
        point(line, f.b);
        point(line, f.d);
        snprintf(text, sizeof text, "S%d", f.component);
        line += text;
        return true;
    }
    case 4:
    case 100:
        if (mode == 100) {
            // The cross product of the edges c-b and c-d, which is the projected quad's area when
            // it is a parallelogram.
            const double area = (f.b[0] - f.c[0]) * (f.d[1] - f.c[1]) - (f.b[1] - f.c[1]) * (f.d[0] - f.c[0]);
            snprintf(text, sizeof text, "%f ", std::fabs(area));
            line += text;
        }
        snprintf(text, sizeof text, "%.2f ", mean);
        line += text;
        [[fallthrough]];
    case 1:
    case 2:
    case 3:
    case 13:
        // The corners go out as a, b, d, c rather than around the outline, and the patch procedure
        // has to take them in that order.
        point(line, f.a);
        point(line, f.b);
        point(line, f.d);
        point(line, f.c);
        snprintf(text, sizeof text, "%s%d", psout_Patch_name.c_str(), f.component);
        line += text;
        return true;
    case 30:
        texture_image(line, f.polygon);
        point(line, f.a);
        point(line, f.b);
        point(line, f.d);
        snprintf(text, sizeof text, "S%d", f.component);
        line += text;
        return true;
    default: return false;
    }
}

void begin_quad() { ring_angle_step(); }

}  // namespace

void PostScript_begin_polygon() { begin_quad(); }
void PostScript_persp_begin_polygon() { begin_quad(); }
void broken_PostScript_begin_polygon() {
    pfun_break_up_stuff();
    begin_quad();
}
void broken_PostScript_persp_begin_polygon() {
    pfun_break_up_stuff();
    begin_quad();
}

double ps_shade(const double normal[3]) {
    double s = par_value * dot(normal, ps_view);
    // The clamp comes before the power so that pow gets a positive base; a corner facing away ends
    // at the floor instead of below zero. With a clamped value of 0.5 and a psshade of 2 the
    // result is 0.25.
    if (s < 0.000001) s = 0.000001;
    if (s > 0.99999) s = 0.99999;
    if (par_psout_shade > 0) s = pow(s, par_psout_shade);
    return s;
}

void PostScript_end_polygon() {
    double n[3];
    for (int k = 0; k < 3; k++) n[k] = normal_a[k] + normal_b[k] + normal_c[k] + normal_d[k];
    // The summed corner normals decide for the whole quad. A rejected quad leaves before it is
    // counted, measured or stored, in both passes.
    if (par_psout_backface && dot(n, ps_view) < 0) return;
    const double* corners[4] = {vertex_a, vertex_b, vertex_c, vertex_d};
    const double* normals[4] = {normal_a, normal_b, normal_c, normal_d};
    double X[4], Y[4], depth = 0;
    for (int k = 0; k < 4; k++) {
        ps_project(corners[k], X[k], Y[k]);
        depth += ps_depth(corners[k]);
    }
    total_number_of_ps_patches++;
    if (!ps_printing) {
        for (int k = 0; k < 4; k++) ps_widen_extent(X[k], Y[k]);
        return;
    }
    if (!psout_buffer) return;  // only the sorted buffer is written
    if (psout_index < psout_nfragments) {
        psoutFragment& f = psout_buffer[psout_index];
        // Four depths times 100 equal 400 times their mean, the same scale as the string pieces'
        // keys: corners all at depth 0.5 give 600.
        f.key = 100 * depth + 400;
        double* points[4] = {f.a, f.b, f.c, f.d};
        for (int k = 0; k < 4; k++) {
            points[k][0] = X[k];
            points[k][1] = Y[k];
            f.shade[k] = ps_shade(normals[k]);
        }
        // The angle, polygon number and component are copied now because the lines are written
        // later in another order, when the globals have moved on.
        f.angle = static_cast<float>(ps_ring_angle);
        f.polygon = par_Npoly;
        f.kind = 0;
        f.component = component_being_drawn_now;
    } else {
        printf("%d %d\n", psout_index, psout_nfragments);
    }
    psout_index++;
}

void ps_interpolate_patch(std::string& out, double A, double B, double C) {
    const int m = par_ps_patch_m, n = par_ps_patch_n;
    out += "{<";
    for (int j = 1; j <= n; j++)
        for (int i = 1; i <= m; i++) put_byte(out, sample(A, B, C, i, j, m, n));
    image_end(out);
}

void ps_interpolate_pattern_patch(std::string& out, double A, double B, double C) {
    const int m = par_ps_patch_m, n = par_ps_patch_n;
    out += "{<";
    for (int j = 1; j <= n; j++)
        for (int i = 1; i <= m; i++) {
            const size_t k = static_cast<size_t>((j - 1) * m + (i - 1));
            const int p = k < ps_pattern.size() ? ps_pattern[k] : 0;
            // Halving keeps the sum of shade and pattern in byte range: shade 0.6 with pattern
            // entry 40 gives (0.6 + 0.4) * 0.5 = 0.5.
            put_byte(out, (sample(A, B, C, i, j, m, n) + p / 100.0) * 0.5);
        }
    image_end(out);
}

void ps_interpolate_colour_patch(std::string& out, double A, double B, double C, double hue) {
    const int m = par_ps_patch_m, n = par_ps_patch_n;
    out += "{<";
    for (int j = 1; j <= n; j++)
        for (int i = 1; i <= m; i++) {
            double r = 0, g = 0, b = 0;
            pfun_RGB_Colour(hue, par_saturation, sample(A, B, C, i, j, m, n), &r, &g, &b);
            put_byte(out, r);
            put_byte(out, g);
            put_byte(out, b);
        }
    image_end(out);
}

int open_ps_file_texture() {
    FILE* in = nullptr;
    open_file_complain_when_file_not_found = 0;
    if (!open_file(psfile_texture.c_str(), "r", &in)) {
        complain("!Can't open texture file.");
        return 0;
    }
    char line[256];
    if (!fgets(line, sizeof line, in) || strncmp(line, "P5", 2) != 0) {
        fclose(in);
        complain("!File `%s' not a raw PGM file.", psfile_texture.c_str());
        return 0;
    }
    // the next line that is neither empty nor a comment
    auto next_line = [&]() {
        while (fgets(line, sizeof line, in))
            if (line[0] != '\n' && line[0] != '\r' && line[0] != '#') return true;
        return false;
    };
    long long w = 0, h = 0;
    // The width and height must share one line, and another line must follow them; that one is
    // read only to reach the pixel bytes. A texture of 8192 by 8192 just meets the limit.
    if (!next_line() || sscanf(line, "%lld %lld", &w, &h) != 2 || w <= 0 || h <= 0 || w * h > most_texture_pixels ||
        !next_line()) {
        fclose(in);
        complain("!File `%s' not a raw PGM file.", psfile_texture.c_str());
        return 0;
    }
    print_formatted("Reading PGM file %d rows by %d cols (%d pixels).\n", static_cast<int>(h), static_cast<int>(w),
                    static_cast<int>(w * h));
    std::vector<unsigned char> bytes(static_cast<size_t>(w * h));
    const size_t got = fread(bytes.data(), 1, bytes.size(), in);
    fclose(in);
    if (got != bytes.size()) {
        complain("!File `%s' is shorter than its size says.", psfile_texture.c_str());
        return 0;
    }
    // The globals change only after a complete read, so a failed load leaves the previous texture
    // and its size in place.
    ps_texture = std::move(bytes);
    ps_texture_width = static_cast<int>(w);
    ps_texture_height = static_cast<int>(h);
    return 1;
}

void set_ps_pattern_patch(const char* word, int npar) {
    if (npar < 1) {
        complain("!Needs an argument.");
        return;
    }
    const int m = par_ps_patch_m, n = par_ps_patch_n;
    // A changed patch size discards the old entries, because they are indexed by row times m and
    // would land in the wrong cells.
    if (scom(word, "set") || m != ps_pattern_m || n != ps_pattern_n) {
        ps_pattern.assign(static_cast<size_t>(std::max(m, 0)) * static_cast<size_t>(std::max(n, 0)), 0);
        ps_pattern_m = m;
        ps_pattern_n = n;
        print_formatted("Input pattern %d by %d:\n", n, m);
        complain("!Not implemented yet, filling with zeros.");
    }
    if (scom(word, "pass")) return;
    output_it("\nPatch Pattern:  \n");
    for (int j = 0; j < n; j++) {
        std::string row = "     row " + std::to_string(j + 1) + ": ";
        for (int i = 0; i < m; i++) {
            char v[20];
            snprintf(v, sizeof v, "%4d", ps_pattern[static_cast<size_t>(j * m + i)]);
            row += v;
        }
        output_it(row + "\n");
    }
    output_it("\n");
}

void do_ps_patches_new(FILE* out, const psoutFragment* buffer, const std::vector<int>& order) {
    if (total_number_of_ps_patches == 0) {
        complain("No patches to output.");
        return;
    }
    const int mode = par_psout_mode;
    // Matches the pattern to the current patch size before any image reads it.
    if (mode == 5) set_ps_pattern_patch("pass", 1);
    std::string line;
    int count = 0;
    for (int k : order) {
        if (drawing_file_stopped()) break;
        const psoutFragment& f = buffer[k];
        // A negative component marks an entry that is not a patch; it keeps its place in the order
        // but is left out of the progress count.
        if (f.component < 0) {
            ps_write_marker(out, f);
            continue;
        }
        if (count % 102 == 0) show_progress(count, total_number_of_ps_patches);
        count++;
        line.clear();
        if (!patch_line(line, f, mode)) continue;
        if (par_psout_z_info) {
            char end[60];
            // The doubled percent sign prints one, which starts a PostScript comment, so the key
            // does not affect the drawing.
            snprintf(end, sizeof end, " %% Zpos %f\n", f.key);
            line += end;
        } else {
            line += '\n';
        }
        fputs(line.c_str(), out);
    }
    output_it("- ");
    if (par_psout_mode == 100) par_psout_mode = 100 + ps_alternate_idea;
}
