// volume.cpp — voxel volumes and MRC files.
#include "export/volume.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include "construct/transform.h"
#include "dynamics/forces.h"
#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/text_helpers.h"
#include "foundation/vectors.h"
#include "foundation/version.h"
#include "model/arrays.h"

// Turns the knot into voxel data and reads voxel maps back. For maps and marked slices, scan walks
// the segments and stamps a cube of cells around each sample; save_mrc then writes an MRC map or a
// flattened PGM picture, and new_output_voxel_view one file a section. output_voxel_view samples
// the beads' potential over a cube instead. load_mrc prints a map's header, checks its size,
// writes its middle section as a picture and keeps some header fields in record, which the next
// map written takes over.
int mrc_size = 200;
signed char mrc_max_value = 126;
double mrc_squish_multiplier = 10.0;

namespace {
// At 5 the range of cell centres that scan allows, 2 to side - 3, still holds one cell; a smaller
// side would leave none.
constexpr int min_side = 5, max_side = 1022;

// the header fields mrcout does not derive from the grid; a file read by load_mrc replaces them (the
// statistics and the label count always describe the data written)
struct MrcRecord {
    float angles[3] = {90, 90, 90};
    // Columns, rows and sections run along x, y and z, which matches the order in which scan lays
    // out the grid.
    int32_t axes[3] = {1, 2, 3};
    int16_t ispg = 0;
    int16_t creatid = 108;
    float tilts[6] = {0, 0, 0, 0, 0, 0};
    float origin[3] = {0, 0, 0};
} record;

// The long loops here count their steps of work (a sample, a marked cell, a potential term) into stop
// looks, so that the interrupt reaches them inside a slice as well as between slices.

// Marks the knot; with looks, stops when a look finds the stop asked (false: the grid is marked in part).
// The lattice engine's marking has no looks: its grid must be whole.
template <typename Byte>
bool scan(Byte* grid, int dim, int n, int r, Byte value, double scale, StopLooks* looks = nullptr) {
    // Nothing to mark counts as a complete marking, so callers go on with a background grid.
    if (number_of_components <= 0 || n < 1) return true;
    // The cells in one line of the cube, used as the cost reported to the stop looks.
    const long row = 2L * r + 1;
    const int half = dim / 2;
    // No clamped cell can be -1, so the first sample is never taken for a repeat.
    int last[3] = {-1, -1, -1};
    // Centres stay two cells inside the faces, so an outlying bead is pressed to the border
    // instead of indexing outside the grid.
    auto clamp = [dim](int i) { return std::min(std::max(i, 2), dim - 3); };
    for (int c = 0; c < number_of_components; c++) {
        const FilamentC& k = links[c];
        // A closed component has a segment from its last bead back to the first; an open one ends
        // at the last bead.
        const int stop = k.closed ? k.last : k.last - 1;
        for (int b = k.first; b <= stop; b++) {
            const int nb = next_bead[b];
            double p[3], q[3];
            for (int i = 0; i < 3; i++) {
                p[i] = location[b][i] * scale;
                q[i] = location[nb][i] * scale;
            }
            // The far end is not sampled here: in a closed component it is the next segment's
            // sample at s = 0.
            for (int s = 0; s < n; s++) {
                int cell[3];
                // Half the side moves the origin to the grid's middle. With a side of 200, a
                // scaled coordinate of 12.3 falls in cell 112, and one of 150 would be 250 and is
                // held at 197.
                for (int i = 0; i < 3; i++) cell[i] = clamp(round_to_long(p[i] + s * (q[i] - p[i]) / n) + half);
                // A negative radius marks nothing; the segment's samples are then counted in one
                // lump after the loop.
                if (r < 0) continue;
                // Close samples often round to the same cell, whose cube is already filled. The
                // step is still counted, so that a long run of repeats can be interrupted.
                if (cell[0] == last[0] && cell[1] == last[1] && cell[2] == last[2]) {
                    if (looks && looks->after(1)) return false;
                    continue;
                }
                if (looks && looks->after(1)) return false;
                std::copy(cell, cell + 3, last);
                // The mark is a cube of side 2r + 1, not a ball: r = 0 gives one cell, r = 2 gives
                // 125. Parts beyond the grid are cut off, since the clamp above keeps just the
                // centre inside.
                for (int z = cell[2] - r; z <= cell[2] + r; z++) {
                    if (z < 0 || z >= dim) continue;
                    for (int y = cell[1] - r; y <= cell[1] + r; y++) {
                        // a wide cube is long work of its own
                        if (looks && looks->after(row)) return false;
                        if (y < 0 || y >= dim) continue;
                        for (int x = cell[0] - r; x <= cell[0] + r; x++) {
                            if (x < 0 || x >= dim) continue;
                            // x runs fastest, then y, then z, so one z section is a contiguous
                            // block that can be written in one call.
                            grid[(static_cast<size_t>(z) * dim + y) * dim + x] = value;
                        }
                    }
                }
            }
            if (r < 0 && looks && looks->after(n)) return false;
        }
    }
    return true;
}

// ovoxel's progress marks stand on standard output without a line end until the run's last line: a
// complaint or the interrupt's notice meanwhile begins a line of its own
class ProgressMarks {
  public:
    ProgressMarks() = default;
    ~ProgressMarks() { line.end_standard_output_line(); }
    ProgressMarks(const ProgressMarks&) = delete;
    ProgressMarks& operator=(const ProgressMarks&) = delete;
    void mark(int k) {
        char text[24];
        snprintf(text, sizeof text, "*%d", k);
        line.put_on_standard_output(text);
    }
    // the run's closing text ends the line itself
    void closing() { line.closed(); }

  private:
    ProgressLine line;
};

// Both ends are accepted, and the complaint is made here, so callers just return on false.
bool side_in_range(int n) {
    if (n >= min_side && n <= max_side) return true;
    complain("!size must be from 5 to 1022");
    return false;
}

// The field writers take an address; these take a value, so constants and expressions can be
// passed directly.
void put_int(int32_t v, FILE* f) { write_int_lend(&v, f); }
void put_short(int16_t v, FILE* f) { write_short_lend(&v, f); }
void put_float(float v, FILE* f) { write_float_lend(&v, f); }
void put_zeros(int n, FILE* f) {
    for (int i = 0; i < n; i++) fputc(0, f);
}

// A label takes exactly 80 bytes: at most 79 characters, a zero, then spaces. A null text gives 80
// spaces.
void put_label(FILE* f, const char* text) {
    char label[80];
    memset(label, ' ', sizeof label);
    if (text) {
        const size_t n = std::min(strlen(text), sizeof label - 1);
        memcpy(label, text, n);
        label[n] = 0;
    }
    fwrite(label, 1, sizeof label, f);
}

// what the header says of the data: smallest, largest, mean and root-mean-square deviation
struct VoxelStatistics {
    float min = 0, max = 0, mean = 0, rms = 0;
};

// Counts how often each of the 256 byte values occurs, then works on the counts, so the large grid
// is walked once. Three cells of -128 and one of 126 give a sum of -258, a mean of -64.5 and a
// deviation of about 110. An empty grid returns zeros, which also avoids dividing by its size.
VoxelStatistics voxel_statistics(const std::vector<signed char>& grid) {
    VoxelStatistics s;
    if (grid.empty()) return s;
    long counts[256] = {};
    // The cast turns negative values into valid indexes: -128 counts at 128 and -1 at 255.
    for (signed char v : grid) counts[static_cast<unsigned char>(v)]++;
    double sum = 0, squares = 0;
    // The limits start crossed, so the first value found sets both.
    int lo = 127, hi = -128;
    for (int v = -128; v <= 127; v++) {
        const long n = counts[static_cast<unsigned char>(v)];
        if (!n) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += static_cast<double>(n) * v;
    }
    const double mean = sum / static_cast<double>(grid.size());
    for (int v = -128; v <= 127; v++) {
        const long n = counts[static_cast<unsigned char>(v)];
        squares += static_cast<double>(n) * (v - mean) * (v - mean);
    }
    s.min = static_cast<float>(lo);
    s.max = static_cast<float>(hi);
    s.mean = static_cast<float>(mean);
    s.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(grid.size())));
    return s;
}

// The fields have fixed positions, so their order and widths must not change: 224 bytes up to the
// label count and ten labels of 80 make 1024, where the voxels begin. load_mrc reads the same
// order.
void write_mrc_header(FILE* f, int size, const char* name, const VoxelStatistics& data) {
    for (int i = 0; i < 3; i++) put_int(size, f);
    put_int(0, f);  // mode: bytes
    for (int i = 0; i < 3; i++) put_int(0, f);
    for (int i = 0; i < 3; i++) put_int(size, f);
    // The cell's edge grows with the grid, so the spacing stays 23 a voxel: a side of 200 gives
    // 4600.
    for (int i = 0; i < 3; i++) put_float(size * 23.0f, f);
    for (float a : record.angles) put_float(a, f);
    for (int32_t a : record.axes) put_int(a, f);
    put_float(data.min, f);
    put_float(data.max, f);
    put_float(data.mean, f);
    put_short(record.ispg, f);
    put_short(0, f);  // nsymbt
    put_int(0, f);    // next: no extended header follows
    put_short(record.creatid, f);
    // the format's version (year and revision) at bytes 108 to 111, inside the otherwise empty extra field
    put_zeros(10, f);
    put_int(20140, f);
    // These 16 bytes end the extra field at byte 128. The 10 before the version, its 4 and these
    // are the 30 that load_mrc skips.
    put_zeros(16, f);
    put_short(0, f);
    put_short(0, f);
    put_zeros(28, f);
    for (int i = 0; i < 6; i++) put_short(0, f);
    for (float t : record.tilts) put_float(t, f);
    for (float o : record.origin) put_float(o, f);
    fwrite("MAP ", 1, 4, f);
    // the little-endian stamp of the current format; a lone 0x44 is refused by strict readers
    const unsigned char stamp[4] = {0x44, 0x44, 0, 0};
    fwrite(stamp, 1, 4, f);
    put_float(data.rms, f);
    put_int(3, f);  // labels in use: the name, the creator and the date
    char text[80];
    // Ten characters of prefix, at most 68 of the name and the final zero fit the 80-byte buffer.
    snprintf(text, sizeof text, "Filename: %.68s", name);
    put_label(f, text);
    snprintf(text, sizeof text, "Creator: Nodarium %.4f (build %d%s)", nodarium_version_number, nodarium_build_number,
             "l");
    put_label(f, text);
    char when[60];
    UTC(when, sizeof when);
    snprintf(text, sizeof text, "Creation Date: %s", when);
    put_label(f, text);
    // The unused labels must still be written, or the voxels would start before byte 1024.
    for (int i = 3; i < 10; i++) put_label(f, nullptr);
}

// False when the file cannot be opened or close_file does not return 1; both slice writers then
// end their run.
bool write_bytes(const char* name, const void* data, size_t n) {
    FILE* f = nullptr;
    if (!open_file(name, "wb", &f)) return false;
    fwrite(data, 1, n, f);
    return close_file(f) == 1;
}
}  // namespace

// The two overloads serve signed and unsigned grids and pass no stop looks, so the marking runs to
// its end.
void voxel_scan_knot(signed char* grid, int dim, int n, int r, signed char value, double scale) {
    scan(grid, dim, n, r, value, scale);
}
void voxel_scan_knot(unsigned char* grid, int dim, int n, int r, unsigned char value, double scale) {
    scan(grid, dim, n, r, value, scale);
}

// Each cell counts from the background (0x80, read as -128), so the empty columns are black; the
// brightest column maps to 255 at the default multiplier of 10, and the multiplier scales from there.
void voxel_squish(signed char* grid, int dim, double m) {
    const size_t plane = static_cast<size_t>(dim) * dim;
    // The sums need a plane of their own: the result overwrites the grid's first section, which is
    // still input until each column has been added up.
    std::vector<long> sums(plane, 0);
    constexpr int background = -128;
    long brightest = 0;
    for (size_t xy = 0; xy < plane; xy++) {
        // Subtracting the background makes each term zero or more: an unmarked cell adds 0, one of
        // 126 adds 254.
        for (int z = 0; z < dim; z++) sums[xy] += grid[z * plane + xy] - background;
        brightest = std::max(brightest, sums[xy]);
    }
    for (size_t xy = 0; xy < plane; xy++) {
        // With a brightest column of 2540, one of 508 gives 51 at a multiplier of 10 and 102 at
        // 20. An all-background grid would divide by zero and is set to 0.
        const int v = brightest > 0 ? round_to_long(255.0 * sums[xy] / brightest * m / 10.0) : 0;
        // Multipliers above 10 can pass 255, so the value is held there. The signed cell just
        // carries the bits of an unsigned grey level.
        grid[xy] = static_cast<signed char>(static_cast<unsigned char>(std::min(std::max(v, 0), 255)));
    }
}

void save_mrc(const char* word, const char* value, int int_value, double real_value, int nargs) {
    // Setting words return without writing a file, and without a value they report the current
    // setting.
    if (nargs >= 1 && word[0] == '-') {
        if (scom(word, "-size")) {
            if (nargs >= 2) {
                if (!side_in_range(int_value)) return;
                mrc_size = int_value;
            }
            snprintf(output_buffer, sizeof output_buffer, "current size set to %dx%dx%d voxels\n", mrc_size, mrc_size,
                     mrc_size);
            output_it(output_buffer);
            return;
        }
        if (scom(word, "-max")) {
            // The low byte is kept and read as signed: 200 becomes -56, while 126 stays as it is.
            if (nargs >= 2) mrc_max_value = static_cast<signed char>(int_value & 0xff);
            snprintf(output_buffer, sizeof output_buffer, "maximum value set to %d\n", mrc_max_value);
            output_it(output_buffer);
            return;
        }
        if (scom(word, "-smult")) {
            if (nargs >= 2) mrc_squish_multiplier = real_value;
            snprintf(output_buffer, sizeof output_buffer, "squish multiplier set to %f\n", mrc_squish_multiplier);
            output_it(output_buffer);
            return;
        }
    }
    (void)value;
    char name[300];
    snprintf(name, sizeof name, "%s", nargs >= 1 ? word : "knot");
    // The extension chooses the output: ".pgm" gives the flattened picture, other names become an
    // MRC map.
    const bool pgm = ends_in(".pgm", name);
    if (!pgm && !append_extension(".mrc", name, sizeof name)) {
        complain("!file name too long");
        return;
    }
    FILE* f = nullptr;
    // Opened before the grid is allocated and marked, so an unusable name ends the command before
    // the long work.
    if (!open_file(name, "wb", &f)) return;
    const int size = mrc_size;
    const size_t cells = static_cast<size_t>(size) * size * size;
    // This background is the value voxel_squish counts from; the two must stay equal.
    std::vector<signed char> grid(cells, static_cast<signed char>(0x80));
    // a knot larger than the grid is scaled down to fit rather than pressed against the grid's faces
    double scale = 10.0, extent = 0;
    for (int b = 0; b < number_of_beads; b++)
        for (int i = 0; i < 3; i++) extent = std::max(extent, std::fabs(location[b][i]));
    // The distance from the middle to the last allowed centre, less half a cell for rounding. A
    // side of 200 gives 96.5, so at 10 voxels a unit a knot reaching 9.65 units still fits, and
    // one reaching 20 is scaled to 4.825.
    const double room = size - 3 - size / 2 - 0.5;
    if (extent * scale > room) {
        scale = room / extent;
        output_it("knot larger than the grid: scaled to %g voxels per unit to fit\n", scale);
    }
    StopLooks looks;
    const size_t plane = static_cast<size_t>(size) * size;
    // the interrupt leaves the old file as it was
    const auto abandon = [&] {
        abandon_file(f);
        complain("!`%s' not written", name);
    };
    // Each segment gets 33 samples. The radius is in voxels and does not follow the scale. The
    // closing look catches a stop asked for since the last counted one.
    if (!scan(grid.data(), size, 33, round_to_long(par_radius_cylinder), mrc_max_value, scale, &looks) ||
        looks.look()) {
        abandon();
        return;
    }
    if (pgm) {
        // After this the first section holds the picture and the rest of the grid is of no more
        // use, hence the single plane written below.
        voxel_squish(grid.data(), size, mrc_squish_multiplier);
        fprintf(f, "P5\n%d %d\n255\n", size, size);
        fwrite(grid.data(), 1, plane, f);
        if (!close_file(f)) return;
        snprintf(output_buffer, sizeof output_buffer, "PGM image written to file `%s'\n", name);
    } else {
        // The header carries the statistics and precedes the data, so the grid must be fully
        // marked by now.
        write_mrc_header(f, size, name, voxel_statistics(grid));
        // a map of up to a gigabyte is written section by section, each a look at the stop
        for (int z = 0; z < size; z++) {
            if (looks.look()) {
                abandon();
                return;
            }
            fwrite(grid.data() + z * plane, 1, plane, f);
        }
        if (!close_file(f)) return;
        snprintf(output_buffer, sizeof output_buffer, "MRC data of size %dx%dx%d written to file `%s'\n", size, size,
                 size, name);
    }
    output_it(output_buffer);
}

// Marks the knot as 255 on 0 and writes the sections as raw files named 1 to dim, with the three
// sides in `mydim`, since the raw files carry no size. A stop or a failed write ends the run;
// sections already written stay.
void new_output_voxel_view(int dim, int n, int r) {
    if (!side_in_range(dim)) return;
    const size_t plane = static_cast<size_t>(dim) * dim;
    std::vector<unsigned char> grid;
    // The largest side needs about a gigabyte, so a failed allocation is reported instead of
    // ending the program.
    try {
        grid.assign(plane * dim, 0);
    } catch (const std::bad_alloc&) {
        complain("Can't get memory!");
        return;
    }
    StopLooks looks;
    // Coordinates from -5 to 5 span the grid with five cells to spare on each side: at a side of
    // 110 the scale is 10, and 5 lands in cell 105.
    if (!scan(grid.data(), dim, n, r, static_cast<unsigned char>(255), (dim - 10) / 10.0, &looks) || looks.look())
        return;
    FILE* f = nullptr;
    if (!open_file("mydim", "w", &f)) return;
    fprintf(f, "%d %d %d\n", dim, dim, dim);
    if (!close_file(f)) return;
    for (int k = 1; k <= dim; k++) {
        if (looks.look()) return;
        char name[20];
        snprintf(name, sizeof name, "%d", k);
        snprintf(output_buffer, sizeof output_buffer, "Writing file `%d'.\n", k);
        output_it(output_buffer);
        if (!write_bytes(name, grid.data() + (k - 1) * plane, plane)) return;
    }
}

// Samples the summed potential of all beads on a dim x dim x dim lattice, writes a raw file for
// each slice and returns the factor that would bring the peak to 255. The return is 0 for a bad
// size, a stop, a failed write or a peak of zero.
double output_voxel_view(int dim, const char* word, int nargs, double factor) {
    if (nargs < 1) dim = 40;
    if (nargs < 2) factor = 1.0;
    if (dim == 0) {
        complain("Zero size.");
        return 0;
    }
    if (dim < 0 || dim > max_side) {
        complain("!size must be from 5 to 1022");
        return 0;
    }
    update_constants();
    // The link is centred before its extent is measured, because the sampled cube is centred on
    // the origin.
    centre_link();
    double E = 0;
    for (int b = 0; b < number_of_beads; b++)
        for (int i = 0; i < 3; i++) E = std::max(E, fabs(location[b][i]));
    const bool check = nargs >= 3 && scom(word, "check");
    if (nargs >= 3 && !check && scom(word, "scale")) {
        output_it("Using auto scale. \n");
        // Auto scale is a complete first pass that writes no files and returns the factor; the
        // slices are then sampled again with it. Passing 3 as the count keeps the size given here.
        factor = output_voxel_view(dim, "check", 3, factor);
        // an interrupted check has said so; there is no scale to use
        if (stop_requested()) return 0;
        snprintf(output_buffer, sizeof output_buffer, "Found scale of %g\n", factor);
        output_it(output_buffer);
    } else if (check) {
        output_it("Checking for correct scale.\n");
    }
    // Samples start at -E and stop one step short of E: with E = 10 and 40 samples the step is 0.5
    // and the last point 9.5.
    const double step = 2 * E / dim;
    snprintf(output_buffer, sizeof output_buffer, "Start = %g, Increment = %g\n", -E, step);
    output_it(output_buffer);
    const size_t plane = static_cast<size_t>(dim) * dim;
    std::vector<unsigned char> slice(check ? 0 : plane);
    double largest = 0;
    ProgressMarks marks;
    StopLooks looks;
    // a cell costs a potential term a bead
    const long cell_steps = std::max(number_of_beads, 1);
    for (int k = 0; k < dim; k++) {
        if (looks.look()) return 0;
        marks.mark(k);
        const double z = -E + k * step;
        for (int x = 0; x < dim; x++)
            for (int y = 0; y < dim; y++) {
                const double point[3] = {-E + x * step, -E + y * step, z};
                double v = 0;
                for (int b = 0; b < number_of_beads; b++) v += potential(point, location[b]);
                // The peak is taken before scaling, so the suggested factor does not depend on the
                // one in use.
                largest = std::max(largest, v);
                // the slice in hand is dropped: the file of its name stays as it was
                if (looks.after(cell_steps)) return 0;
                if (check) continue;
                double scaled = v * factor;
                // Not-a-number is the one value unequal to itself; it is written as 0.
                if (!(scaled == scaled)) scaled = 0;
                // Bounded first, because converting a double beyond the integer's range is
                // undefined.
                scaled = std::min(std::max(scaled, -1e18), 1e18);
                // The low byte is kept, so values past 255 wrap: 300 is stored as 44. Here x picks
                // the line and y runs fastest, unlike the grids that scan fills.
                slice[static_cast<size_t>(x) * dim + y] = static_cast<unsigned char>(static_cast<long long>(scaled) & 0xff);
            }
        if (check) continue;
        char name[20];
        snprintf(name, sizeof name, "%d", k + 1);
        // the failure has named the slice; the run is not done
        if (!write_bytes(name, slice.data(), plane)) return 0;
    }
    // Called before the final text, which begins by ending the line of marks itself.
    marks.closing();
    snprintf(output_buffer, sizeof output_buffer, "*\n\nDone.\n\nMaximum potential is %g", largest);
    output_it(output_buffer);
    // The peak starts at 0 and stays there without a positive potential; no factor can be derived
    // from it.
    if (largest == 0) {
        output_it("\n\n");
        return 0;
    }
    // A peak of 5.1 suggests a factor of 50.
    const double suggested = 255 / largest;
    snprintf(output_buffer, sizeof output_buffer, ": Use scale of %g", suggested);
    output_it(output_buffer);
    output_it("\n\n");
    return suggested;
}

// Returns 1 after the whole map has been read, otherwise 0. Once the file is open the sizes are
// handed back even when a later check refuses the data, so callers must go by the return value.
int load_mrc(const char* name, int* nx, int* ny, int* nz) {
    FILE* f = nullptr;
    if (!open_file(name, "rb", &f)) return 0;
    int32_t n[3] = {0, 0, 0}, mode = 0, start[3] = {0, 0, 0}, m[3] = {0, 0, 0}, axes[3] = {0, 0, 0}, next = 0,
            nlabl = 0;
    float len[3] = {0, 0, 0}, angles[3] = {0, 0, 0}, amin = 0, amax = 0, amean = 0, tilts[6] = {}, origin[3] = {},
          rms = 0;
    int16_t ispg = 0, nsymbt = 0, creatid = 0, nint = 0, nreal = 0, ids[6] = {};
    auto say = [](const char* text) { output_it(text); };
    char line[400];
    for (auto& v : n) read_int_lend(&v, f);
    read_int_lend(&mode, f);
    for (auto& v : start) read_int_lend(&v, f);
    for (auto& v : m) read_int_lend(&v, f);
    for (auto& v : len) read_float_lend(&v, f);
    for (auto& v : angles) read_float_lend(&v, f);
    for (auto& v : axes) read_int_lend(&v, f);
    read_float_lend(&amin, f);
    read_float_lend(&amax, f);
    read_float_lend(&amean, f);
    read_short_lend(&ispg, f);
    read_short_lend(&nsymbt, f);
    read_int_lend(&next, f);
    read_short_lend(&creatid, f);
    // The skip leads from byte 98 to 128, where nint stands, passing over the version number as
    // well.
    skip_N_bytes(f, 30);
    read_short_lend(&nint, f);
    read_short_lend(&nreal, f);
    skip_N_bytes(f, 28);
    for (auto& v : ids) read_short_lend(&v, f);
    for (auto& v : tilts) read_float_lend(&v, f);
    for (auto& v : origin) read_float_lend(&v, f);
    char cmap[5] = {0, 0, 0, 0, 0};
    unsigned char stamp[4] = {0, 0, 0, 0};
    // A header cut short here leaves an empty map name; the size check further down refuses the
    // file.
    if (fread(cmap, 1, 4, f) != 4 || fread(stamp, 1, 4, f) != 4) cmap[0] = 0;
    read_float_lend(&rms, f);
    read_int_lend(&nlabl, f);
    snprintf(line, sizeof line, "nx = %d, ny = %d, nz = %d\n", n[0], n[1], n[2]);
    say(line);
    snprintf(line, sizeof line, "mode = %d\n", mode);
    say(line);
    snprintf(line, sizeof line, "nxstart = %d, nystart = %d, nzstart = %d\n", start[0], start[1], start[2]);
    say(line);
    snprintf(line, sizeof line, "mx = %d, my = %d, mz = %d\n", m[0], m[1], m[2]);
    say(line);
    snprintf(line, sizeof line, "xlen = %f, ylen = %f, zlen = %f\n", len[0], len[1], len[2]);
    say(line);
    snprintf(line, sizeof line, "alpha = %f, beta = %f, gamma = %f\n", angles[0], angles[1], angles[2]);
    say(line);
    snprintf(line, sizeof line, "mapc = %d, mapr = %d, maps = %d\n", axes[0], axes[1], axes[2]);
    say(line);
    snprintf(line, sizeof line, "amin = %f, amax = %f, amean = %f\n", amin, amax, amean);
    say(line);
    snprintf(line, sizeof line, "ispg = %d, nsymbt = %d\n", ispg, nsymbt);
    say(line);
    snprintf(line, sizeof line, "next = %d\n", next);
    say(line);
    snprintf(line, sizeof line, "creatid = %d\n", creatid);
    say(line);
    say("30 bytes of extra data ignored\n");
    snprintf(line, sizeof line, "nint = %d, nreal = %d\n", nint, nreal);
    say(line);
    say("28 bytes of extra data ignored\n");
    snprintf(line, sizeof line, "idtype = %d, lens = %d\nnd1 = %d, nd2 = %d, vd1 = %d, vd2 = %d\n", ids[0], ids[1],
             ids[2], ids[3], ids[4], ids[5]);
    say(line);
    say("tiltangles:");
    for (float t : tilts) {
        snprintf(line, sizeof line, " %f", t);
        say(line);
    }
    say("\n");
    snprintf(line, sizeof line, "xorg = %f, yorg = %f, zorg = %f\n", origin[0], origin[1], origin[2]);
    say(line);
    // Control and non-ASCII bytes from the file are replaced before they reach the console; zeros
    // stay as terminators.
    for (char& c : cmap)
        if (c && (c < 32 || c > 126)) c = '?';
    snprintf(line, sizeof line, "cmap = `%s'\n", cmap);
    say(line);
    snprintf(line, sizeof line, "stamp, first byte = %d\n", stamp[0]);
    say(line);
    snprintf(line, sizeof line, "rms = %f\n", rms);
    say(line);
    snprintf(line, sizeof line, "nlabl = %d\n", nlabl);
    say(line);
    // All ten labels are read whatever nlabl says, because the data start after the tenth.
    for (int i = 0; i < 10; i++) {
        char label[81] = {};
        if (fread(label, 1, 80, f) != 80) label[0] = 0;
        for (char& c : label)
            if (c && (c < 32 || c > 126)) c = ' ';
        snprintf(line, sizeof line, "label [%d] = `%s'\n", i, label);
        say(line);
    }
    *nx = n[0];
    *ny = n[1];
    *nz = n[2];
    // the sizes must fit the file before anything is allocated from them
    const int cell_bytes = mode == 0 ? 1 : mode == 2 ? 4 : 0;
    // Signed bytes (mode 0) and 32-bit floats (mode 2) are handled; other modes have no cell size
    // here and are refused.
    if (cell_bytes == 0) {
        complain("!can't handle mode %d", mode);
        close_file(f);
        return 0;
    }
    // An extended header lies between the labels and the voxels. It is passed over when its length
    // is positive and fits in what is left of the file.
    if (next > 0 && next <= bytes_left(f)) skip_N_bytes(f, next);
    const long left = bytes_left(f);
    // The product is formed in double, so huge sides from a damaged header cannot overflow an
    // integer. A side of 200 in mode 2 needs 32000000 bytes.
    if (n[0] <= 0 || n[1] <= 0 || n[2] <= 0 ||
        static_cast<double>(n[0]) * n[1] * n[2] * cell_bytes > static_cast<double>(left)) {
        complain("!unexpected end of file before end of data");
        close_file(f);
        return 0;
    }
    FILE* pgm = nullptr;
    // Opened after the checks, so a refused map does not touch an earlier picture.
    if (!open_file("section.pgm", "wb", &pgm)) {
        close_file(f);
        return 0;
    }
    fprintf(pgm, "P5\n%d %d\n255\n", n[0], n[1]);
    // The grey scale uses the header's limits, as the true ones are not known until the last
    // section is read.
    const double range = amax - amin;
    double low = std::numeric_limits<double>::infinity(), high = -low, sum = 0;
    const size_t plane = static_cast<size_t>(n[0]) * n[1];
    // One section is in memory at a time, whatever the map's depth.
    std::vector<unsigned char> raw(plane * cell_bytes), section(plane);
    bool short_read = false;
    for (int z = 0; z < n[2] && !short_read; z++) {
        if (fread(raw.data(), 1, raw.size(), f) != raw.size()) {
            short_read = true;
            break;
        }
        for (size_t i = 0; i < plane; i++) {
            double v;
            unsigned char byte;
            if (mode == 0) {
                // The picture takes the byte as it stands, while the statistics read it as signed:
                // 0xff is drawn as 255 and counted as -1.
                byte = raw[i];
                v = static_cast<signed char>(raw[i]);
            } else {
                // Putting the bytes together by shifts reads the little-endian value alike on any
                // host. The top byte is widened first so that its shift stays unsigned.
                uint32_t bits = raw[4 * i] | raw[4 * i + 1] << 8 | raw[4 * i + 2] << 16 |
                                static_cast<uint32_t>(raw[4 * i + 3]) << 24;
                float fv;
                memcpy(&fv, &bits, 4);
                v = fv;
                // a flat range (amax = amin) maps everything to black
                const double scaled = range != 0 ? (v - amin) * 252 / range : 0;
                // With limits 0 and 2, a value of 1 gives 126 and 2 gives 252; values outside the
                // header's limits are held between 0 and 255.
                byte = static_cast<unsigned char>(static_cast<int>(std::min(std::max(scaled, 0.0), 255.0)));
            }
            low = std::min(low, v);
            high = std::max(high, v);
            sum += v;
            section[i] = byte;
        }
        // The middle section is the picture: number 100 of 200, or number 0 of a single one.
        if (z == n[2] / 2) fwrite(section.data(), 1, plane, pgm);
    }
    close_file(pgm);
    close_file(f);
    if (short_read) {
        complain("!unexpected end of file before end of data");
        return 0;
    }
    snprintf(line, sizeof line, "min = %f, max = %f, mean = %f\n", low, high, sum / (static_cast<double>(plane) * n[2]));
    say(line);
    snprintf(line, sizeof line, "MRC data read from file `%s'\n", name);
    say(line);
    // Copied last, so a map that fails to load leaves the earlier fields in force for the next
    // save_mrc.
    std::copy(angles, angles + 3, record.angles);
    std::copy(axes, axes + 3, record.axes);
    record.ispg = ispg;
    record.creatid = creatid;
    std::copy(tilts, tilts + 6, record.tilts);
    std::copy(origin, origin + 3, record.origin);
    return 1;
}
