// test_experiments.cpp — the developers' experiments that compute directly.
#include "workbench/test_experiments.h"

#include <dirent.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/matrices.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/vectors.h"
#include "invariants/extents.h"
#include "model/arrays.h"
#include "model/component_hues.h"
#include "model/components.h"
#include "model/filament_harness.h"
#include "model/knot.h"
#include "workbench/dna.h"

namespace {
// tween_to uses A and B as the two ends and copies only T back to the arrays, so one remembered
// pair serves any number of values of t.
Knot tween_a, tween_b, tween_t;

void renumber_and_recolour() {
    fix_next_prev_numbering();
    if (par_autocolour_upon_loading) autocolour_it();
    else set_component_colours(0);
    par_dirty = 1;
}

// the base point and direction of the fan, kept from call to call
double fan_base[3], fan_direction[3];
// Advanced by the axis 2 call of test_raw_accel alone, so three calls for axes 0, 1, 2 in that
// order fill one bead before the next is chosen.
int raw_counter = 0;
}  // namespace

// ---- tweening

void tween_remember(const char* word) {
    // T is loaded with the same arrays as A, so it already has the shape of A before the first
    // tween. Words other than "a" and "b" change nothing.
    if (strcmp(word, "a") == 0) {
        tween_a = Knot();
        tween_a.copyFromClassic();
        tween_t = Knot();
        tween_t.copyFromClassic();
    } else if (strcmp(word, "b") == 0) {
        tween_b = Knot();
        tween_b.copyFromClassic();
    }
}

bool tween_to(double t) {
    // A refused tween returns before the copy, so the arrays still hold the knot they had.
    if (!tween_t.tween(tween_a, tween_b, t)) return false;
    tween_t.copyToClassic();
    par_dirty = 1;
    return true;
}

// ---- the quiz's number filter

void collapse_blanks(char* out, const char* in, size_t size) {
    // With no room at all not even the closing zero may be written.
    if (size == 0) return;
    size_t n = 0;
    const char* p = in;
    while (*p == ' ') p++;
    auto number_char = [](char c) { return (c >= '0' && c <= '9') || c == '-'; };
    // One place is held back for the closing zero: with size 4, "12345" becomes "123". Since *p is
    // not the end here, looking at p[1] stays inside the string. "  3  -4x 5" becomes "3 -4 5": in
    // the double blank only the second one stands before a number character.
    for (; *p && n + 1 < size; p++) {
        if (number_char(*p)) out[n++] = *p;
        else if (*p == ' ' && number_char(p[1])) out[n++] = ' ';
    }
    out[n] = 0;
}

// ---- the money counter

std::string format_wasted(double x) {
    // The sign is taken off first so that the grouping loop sees digits only: -1234.6 gives
    // "-1,235".
    if (x < 0) return "-" + format_wasted(-x);
    // The largest finite double has 309 digits before the point, so the buffer holds any of them.
    char digits[400];
    snprintf(digits, sizeof digits, "%.0f", x);
    const std::string d(digits);
    std::string out;
    for (size_t i = 0; i < d.size(); i++) {
        out += d[i];
        // right counts the digits still to come. For 1234567 it is 6 after the 1 and 3 after the
        // 4, which gives 1,234,567; the test for 0 keeps a comma off the end.
        const size_t right = d.size() - 1 - i;
        if (right > 0 && right % 3 == 0) out += ',';
    }
    return out;
}

void test_format_wasted() {
    // The factor 1.4 gives 63 rows, from one digit up to ten, so each position of the commas is
    // seen.
    for (double x = 1.08; x < 1.4e9; x *= 1.4) printf("%f  %s\n", x, format_wasted(x).c_str());
    fflush(stdout);
}

// ---- the cell file

void test_cell(const char* name, int per_slice) {
    std::string file = name;
    // The length is tested first because size() - 5 is unsigned and would wrap for a shorter name.
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".eobj") != 0) file += ".eobj";
    print_formatted("components per slice is %d\n", per_slice);
    // Tested before the file is opened: per_slice is a divisor below, and a bad value must not
    // cost an existing file.
    if (per_slice < 1) {
        complain("!the components per slice must be at least 1");
        return;
    }
    if (writing_refused("test cell")) return;
    FILE* f = open_for_replacing(file.c_str(), "w");
    if (!f) {
        complain("!can't open file `%s' for writing", file.c_str());
        return;
    }
    // The file holds the bead count, one position per line, then strands as "s" lines of bead
    // numbers. Three families of strands follow: along each component, across the components of a
    // slice, and through the slices.
    fprintf(f, "# cell\n%d\n", number_of_beads);
    for (int i = 0; i < number_of_beads; i++) fprintf(f, "%f %f %f\n", location[i][0], location[i][1], location[i][2]);
    for (int c = 0; c < number_of_components; c++) {
        fprintf(f, "s");
        for (int b = links[c].first; b <= links[c].last; b++) fprintf(f, " %d", b);
        fprintf(f, "\n");
    }
    // The length of component 0 stands for all of them. The two families below find beads by
    // arithmetic, so the components must have m beads each and lie one after another in the
    // arrays.
    const int m = number_of_components > 0 ? links[0].last - links[0].first + 1 : 0;
    const int slices = number_of_components / per_slice;
    print_formatted("number of slices is %d\n", slices);
    // The division rounds down, so a remainder shows here: 7 components at 3 per slice give 2
    // slices, and 2 x 3 is not 7.
    if (slices * per_slice != number_of_components) {
        complain("!does not computer, panicking1");
        fclose(f);
        return;
    }
    // Each strand joins the beads of equal rank in the components of one slice. With m = 4 and 3
    // per slice, slice 1 starts at component 3, and its first line is "s 12 16 20".
    for (int s = 0; s < slices; s++) {
        const int c0 = s * per_slice;
        for (int b = links[c0].first; b <= links[c0].last; b++) {
            fprintf(f, "s");
            for (int k = 0; k < per_slice; k++) fprintf(f, " %d", b + k * m);
            fprintf(f, "\n");
        }
    }
    // v runs over the beads of slice 0, and m * per_slice is the step to the same bead of the next
    // slice. With m = 4, 3 per slice and 2 slices, v = 5 gives "s 5 17".
    for (int v = 0; v < m * per_slice; v++) {
        fprintf(f, "s");
        for (int s = 0; s < slices; s++) fprintf(f, " %d", v + s * m * per_slice);
        fprintf(f, "\n");
    }
    close_file(f);
}

// ---- planets

double DMS(double d, double m, double s) {
    // The magnitude is built first and the sign of d put on the whole, so -10 30 0 is -10.5 and
    // not -9.5.
    const double v = std::fabs(d) + m / 60 + s / 3600;
    return d < 0 ? -v : v;
}

bool tetra() {
    FILE* f = fopen("loc", "r");
    double p[3][3];
    // A file that didn't open skips the loop, and so the fscanf on a null stream, and ends in the
    // same message as a short or malformed row.
    bool ok = f != nullptr;
    const char* const names[3] = {"Mercury:", "Venus:", "Mars:"};
    for (int k = 0; k < 3 && ok; k++) {
        printf("%s\n", names[k]);
        double rh, rm, rs, dd, dm, ds, dist;
        if (fscanf(f, "%lf %lf %lf %lf %lf %lf %lf", &rh, &rm, &rs, &dd, &dm, &ds, &dist) != 7) {
            ok = false;
            break;
        }
        const double ra = DMS(rh, rm, rs), dec = DMS(dd, dm, ds);
        printf("RA: %.0fh%.0fm%.1fs (%f)   DEC: %.0fd%.0fm%.1fs (%f)   DIST: %.8f\n", rh, rm, rs, ra, dd, dm, ds, dec,
               dist);
        // Right ascension is in hours, 12 to a half turn, and declination is measured from the
        // equator while theta starts at the pole. So 6h gives phi = pi/2, and 30 degrees gives
        // theta = pi/3.
        const double theta = (90 - dec) * M_PI / 180, phi = ra * M_PI / 12;
        printf("phi = %f, theta = %f\n\n", phi, theta);
        conv_to_xyz(p[k], dist, theta, phi);
    }
    if (f) fclose(f);
    fflush(stdout);
    if (!ok) {
        complain("!can't read planet positions from `loc'");
        return false;
    }
    double bc[3];
    cross(bc, p[1], p[2]);
    // The Sun is the origin, so the three positions are edges of the tetrahedron and their triple
    // product is six times its volume. Its sign depends only on the order of the planets, hence
    // the fabs.
    printf("%f cubic AU\n", std::fabs(dot(p[0], bc)) / 6);
    fflush(stdout);
    return true;
}

// ---- geometry

void test_new_comp(const double p[3], const double q[3]) {
    // Without room for two beads and one component nothing is changed and nothing is said; the
    // component count may grow to max_number_components - 2 at most.
    if (number_of_beads + 2 > max_number_beads || number_of_components + 1 > max_number_components - 2) return;
    const int b = number_of_beads, c = number_of_components;
    for (int k = 0; k < 3; k++) {
        location[b][k] = p[k];
        location[b + 1][k] = q[k];
    }
    // The new entry inherits the previous component's settings, and the fields that must differ
    // are then overwritten. The first component starts from whatever entry 0 holds.
    links[c] = links[c > 0 ? c - 1 : 0];
    links[c].first = b;
    links[c].last = b + 1;
    links[c].closed = 0;
    links[c].flags = 0;
    number_of_beads += 2;
    number_of_components++;
    renumber_and_recolour();
}

// An empty knot starts a new fan with a fresh base and direction; later calls turn from the kept
// ones. Deleting all components therefore restarts the fan.
void test_fan(double angle) {
    double d[3];
    if (number_of_components == 0) {
        double w[3];
        random_unit_vector(fan_direction);
        random_unit_vector(w);
        for (int k = 0; k < 3; k++) fan_base[k] = utility_sphere_radius * w[k] + utility_sphere_centre[k];
        for (int k = 0; k < 3; k++) d[k] = fan_direction[k];
    } else {
        // The angle is the whole opening of the fan: 30 allows turns from -15 to 15 degrees,
        // converted here to radians.
        const double t = rand_real(-angle, angle) / 2 * M_PI / 180;
        unit_vector_in_fan(d, fan_direction, fan_base, t);
    }
    const double p[3] = {fan_base[0] + d[0], fan_base[1] + d[1], fan_base[2] + d[2]};
    test_new_comp(p, fan_base);
}

void test_cone(double angle) {
    double u[3];
    random_unit_vector_cone(u, angle * M_PI / 180);
    const double* c = utility_sphere_centre;
    const double top[3] = {c[0], c[1], c[2] + utility_sphere_radius};
    const double p[3] = {top[0] + u[0], top[1] + u[1], top[2] + u[2]};
    test_new_comp(p, top);
}

bool test_bezier(double a, double b, double c) {
    // With a factor of 1 or less L would not grow and the loop could run for ever. The test comes
    // before the deletion, so a bad factor leaves the knot alone.
    if (c <= 1) {
        complain("!the factor must be above 1");
        return false;
    }
    delete_knot_component(0, "all", 1);
    double p0[3], p1[3], d0[3], d1[3];
    for (int k = 0; k < 3; k++) p0[k] = rand_real(-2, 2);
    for (int k = 0; k < 3; k++) p1[k] = rand_real(-2, 2);
    random_unit_vector(d0);
    random_unit_vector(d1);
    // The arcs share both end points and directions, and only the length differs. a = 8, b = 2, c
    // = 2 gives lengths 4 and 8; 16 is the excluded bound.
    for (double L = a / b; L < a * b; L *= c) dna_create_arc(p0, d0, p1, d1, 66, L);
    fix_next_prev_numbering();
    autocolour_it();
    par_dirty = 1;
    return true;
}

void test_raw_accel(int axis, double value) {
    if (axis < 0 || axis > 2) return;
    // Beads 0 to 21 are used in turn. In a smaller knot the turns of the absent beads pass without
    // a write. Values from 0 to 1 map to -10 to 10.
    const int b = raw_counter % 22;
    if (b < number_of_beads) location[b][axis] = (value - 0.5) * 20;
    if (axis == 2) raw_counter++;
    par_dirty = 1;
}

void test_sphere_centres() {
    if (number_of_beads < 5) return;
    // The work is done in place, so from bead 5 on the four points include centres already stored.
    // Where get_sphere reports failure the bead keeps its position.
    for (int j = 4; j < number_of_beads; j++) {
        double pts[4][3], centre[3], radius = 0;
        for (int k = 0; k < 4; k++)
            for (int a = 0; a < 3; a++) pts[k][a] = location[j - 4 + k][a];
        if (get_sphere(centre, radius, pts))
            for (int a = 0; a < 3; a++) location[j][a] = centre[a];
    }
    par_location_dirty = 1;
    par_dirty = 1;
}

void test_sphere_scatter() {
    for (int i = 0; i < number_of_beads; i++) {
        // Equal slices of z cut equal areas from a sphere, so a uniform z with a uniform phi gives
        // uniform points; a uniform polar angle would crowd the poles.
        const double z = rand_real(-1, 1), phi = rand_real(0, 2 * M_PI), r = std::sqrt(1 - z * z);
        location[i][0] = r * std::cos(phi);
        location[i][1] = r * std::sin(phi);
        location[i][2] = z;
    }
    par_dirty = 1;
}

void test_hemisphere_hits(int n) {
    double ref[9][3];
    int hits[9] = {0};
    for (int k = 0; k < 9; k++) unit_vector(k * 10 * M_PI / 180, 0, ref[k]);
    // For unit vectors a dot product above cos 10 means an angle below 10 degrees. The references
    // are 10 degrees apart, so their cones overlap and one direction can count for several.
    const double limit = std::cos(10 * M_PI / 180);
    for (int i = 0; i < n; i++) {
        double v[3];
        // Here theta itself is uniform, so directions are denser near the pole: about a ninth of n
        // fall in the cone at 0 degrees.
        const double theta = rand_real(0, M_PI / 2), phi = rand_real(0, 2 * M_PI);
        unit_vector(theta, phi, v);
        for (int k = 0; k < 9; k++)
            if (dot(v, ref[k]) > limit) hits[k]++;
    }
    for (int k = 0; k < 9; k++) printf("%d %d\n", k * 10, hits[k]);
    fflush(stdout);
}

void test_gpos() {
    for (int i = 0; i < number_of_beads; i++)
        for (int j = i + 1; j < number_of_beads; j++) {
            double u[3], v[3];
            for (int k = 0; k < 3; k++) {
                u[k] = location[next_bead[i]][k] - location[i][k];
                v[k] = location[next_bead[j]][k] - location[j][k];
            }
            normalize_vector(u, u);
            normalize_vector(v, v);
            double d = dot(u, v);
            // Rounding can carry the product of parallel unit vectors just past 1, where acos
            // would return NaN.
            d = d > 1 ? 1 : (d < -1 ? -1 : d);
            print_formatted("%d %d %.15f\n", i, j, std::acos(d) * 180 / M_PI);
        }
}

void test_temp() {
    for (int a = 0; a <= 180; a += 10) {
        const double r = a * M_PI / 180;
        // The second column gives a back; the third is 60 for a = 90, since acos(0.5) is 60
        // degrees.
        printf("%d  %f %f\n", a, std::acos(std::cos(r)) * 180 / M_PI, std::acos((1 + std::cos(r)) / 2) * 180 / M_PI);
    }
    fflush(stdout);
}

void testIncr() {
    const int n = number_of_components;
    for (int i = 0; i < n; i++) {
        double a[3], b[3];
        find_component_cofm(a, i);
        // The last component is compared with component 0, so the printed steps add up to zero but
        // for rounding. With no components the loop doesn't run and there is no division by n = 0.
        find_component_cofm(b, (i + 1) % n);
        print_formatted("%d %f %f %f\n", i, b[0] - a[0], b[1] - a[1], b[2] - a[2]);
    }
}

void test_four_point_sphere() {
    if (number_of_beads < 4) {
        complain("!needs four beads");
        return;
    }
    // The zeros give the prints defined values even if get_sphere sets nothing. For a sphere that
    // was found, the four distances should equal the radius.
    double pts[4][3], centre[3] = {0, 0, 0}, radius = 0;
    for (int k = 0; k < 4; k++)
        for (int a = 0; a < 3; a++) pts[k][a] = location[k][a];
    get_sphere(centre, radius, pts);
    print_formatted("Sphere of radius %.3f at (%.3f, %.3f, %.3f)\n", radius, centre[0], centre[1], centre[2]);
    print_formatted("Checking: %f %f %f %f\n", distanceBetween(pts[0], centre),
                    distanceBetween(pts[1], centre), distanceBetween(pts[2], centre), distanceBetween(pts[3], centre));
}

void test_mdspan() {
    const int data[12] = {0, 1, 2, 3, 4, 5, 1000, 1001, 1002, 1003, 1004, 1005};
    for (int i = 0; i < 2; i++) {
        printf("slice @ %d = {}\n", i);
        for (int r = 0; r < 3; r++) {
            // The last index runs fastest: slice 1, row 2, column 1 is 6 + 4 + 1 = 11, the value
            // 1005.
            for (int c = 0; c < 2; c++) printf("%d ", data[i * 6 + r * 2 + c]);
            printf("\n");
        }
    }
    printf("done!\n");
    fflush(stdout);
}

int readdir(const char* path) {
    DIR* d = opendir(path);
    if (!d) {
        fprintf(stderr, "no directory `%s'\n", path);
        perror("opendir");
        return 0;
    }
    printf("Directory stream is now open");
    int count = 0;
    // The argument type picks the library's function here, as this one takes a path. The count
    // covers every entry returned, including "." and "..".
    for (dirent* e = ::readdir(d); e; e = ::readdir(d)) {
        printf(" %s", e->d_name);
        count++;
    }
    printf("\n\nreaddir() found a total of %i files\n", count);
    if (closedir(d) != 0) {
        // Standard output is flushed first so that the listing appears before the error message.
        fflush(stdout);
        perror("closedir");
        return 0;
    }
    printf("\nDirectory stream is now closed");
    fflush(stdout);
    return 1;
}

void testTriad(int) {}

void testContour() { copyFromToClassic("from"); }

// ---- long sums

namespace {
// the sum of 1 .. 10^12 as high and low words, the low word kept below 10^19
template <typename Print> void sum_to_a_trillion(Print print_milestone, unsigned long long& high, unsigned long long& low) {
    // 10^19 fits below 2^64 (about 1.8 x 10^19) with room for one more term of at most 10^12, so
    // low can't wrap and a single subtraction restores the bound.
    const unsigned long long limit = 10000000000000000000ull;
    high = 0;
    low = 0;
    for (unsigned long long i = 1; i <= 1000000000000ull; i++) {
        low += i;
        if (low >= limit) {
            low -= limit;
            high++;
        }
        // A sign of life during the long loop, 50 times in all.
        if (i % 20000000000ull == 0) print_milestone(i);
    }
}
}  // namespace

void trillium() {
    unsigned long long high, low;
    sum_to_a_trillion([](unsigned long long i) { print_formatted("%llu\n", i); }, high, low);
    // The low word stands for 19 decimal places, so it needs its leading zeros: high is 50000 and
    // low 500000000000, which must print as 50000 followed by 0000000500000000000.
    print_formatted("sum is %llu%019llu\n", high, low);
}

void trillium1() {
    printf("maximum value is %llu, size is %lu\n", static_cast<unsigned long long>(UINT64_MAX),
           static_cast<unsigned long>(sizeof(unsigned long long)));
    unsigned long long high, low;
    sum_to_a_trillion([](unsigned long long i) { printf("%llu\n", i); }, high, low);
    // The words are printed apart and unpadded here; the sum is high x 10^19 + low.
    printf("sum is %llu %llu\n", high, low);
    fflush(stdout);
}
