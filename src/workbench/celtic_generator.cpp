// celtic_generator.cpp — box and star grids written as a 'Mesh' CELT section into memory and read back
// by the designer's own CELT reader.
#include "workbench/celtic_generator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "workbench/celtic.h"

namespace CelticGrid {

Cell* cell = nullptr;
int Ncells = 0;

void error_exit(const char* message) { complain("!%s", message); }

// the largest mesh its CELT section can hold
constexpr int most_cells = celtic_mesh_most_cells;

// a fresh zeroed table of count cells; false, with no cells, after "!couldn't get memory"
bool create_cells(long long count) {
    delete[] cell;
    cell = nullptr;
    Ncells = 0;
    if (count > most_cells || !memory_for(count, sizeof(Cell))) {
        if (count > most_cells) complain("!couldn't get memory");
        return false;
    }
    if (count <= 0) return true;
    cell = new (std::nothrow) Cell[size_t(count)]();
    if (!cell) {
        complain("!couldn't get memory");
        return false;
    }
    Ncells = int(count);
    for (int i = 0; i < Ncells; i++) cell[i].id = i;
    return true;
}

int equal_vector_within_tolerance(const double p[3], const double q[3]) {
    for (int j = 0; j < 3; j++)
        if (fabs(p[j] - q[j]) > 0.01) return 0;
    return 1;
}

void identify_cells(Cell* a, Cell* b) {
    for (int k = 0; k < 4; k++)
        for (int m = 0; m < 4; m++) {
            if (equal_vector_within_tolerance(a->corners[k], b->corners[(m + 1) % 4]) &&
                equal_vector_within_tolerance(a->corners[(k + 1) % 4], b->corners[m])) {
                a->neighbours[k] = b;
                a->iden[k] = static_cast<unsigned char>(m);
                b->neighbours[m] = a;
                b->iden[m] = static_cast<unsigned char>(k);
            }
        }
}

void slow_identify() {
    for (int a = 0; a < Ncells; a++)
        for (int b = a + 1; b < Ncells; b++) identify_cells(&cell[a], &cell[b]);
}

namespace {
// Buckets are four tolerances wide (the tolerance is 0.01 a coordinate): a corner's equals lie in its own
// bucket or in the neighbour on the side of the bucket's half it is in, with a quarter bucket to spare.
// So a side's partner is among the sides that start in the 8 buckets so chosen round its end.
constexpr double bucket_width = 0.04;
using Bucket = std::array<long long, 3>;

// the bucket of p, and in near the neighbour that may hold its equals (-1 or +1 a coordinate)
Bucket bucket_of(const double p[3], int near[3] = nullptr) {
    Bucket b;
    for (int j = 0; j < 3; j++) {
        const double units = p[j] / bucket_width, whole = std::floor(units);
        b[size_t(j)] = static_cast<long long>(whole);
        if (near) near[j] = units - whole < 0.5 ? -1 : 1;
    }
    return b;
}

struct BucketHash {
    size_t operator()(const Bucket& b) const {
        uint64_t h = 1469598103934665603ull;
        for (long long v : b) h = (h ^ static_cast<uint64_t>(v)) * 1099511628211ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

// one shared side: side k of cell a (a < b) against side m of cell b
struct Pairing {
    int a, b, k, m;
    bool operator<(const Pairing& o) const {
        return a != o.a ? a < o.a : b != o.b ? b < o.b : k != o.k ? k < o.k : m < o.m;
    }
};

// every 4096 cells the loops ask whether to stop
constexpr int stop_check_every = 4096;
}  // namespace

bool identify() {
    // the sides by the bucket of their first corner; side 4 c + k runs from corner k to corner k + 1
    std::unordered_map<Bucket, std::vector<int>, BucketHash> starting;
    starting.reserve(static_cast<size_t>(Ncells) * 4);
    for (int c = 0; c < Ncells; c++) {
        if (c % stop_check_every == 0 && stop_requested()) return false;
        for (int k = 0; k < 4; k++) starting[bucket_of(cell[c].corners[k])].push_back(4 * c + k);
    }
    // a side and a later cell's side that runs back over it, by the comparison slow_identify makes
    std::vector<Pairing> pairings;
    for (int a = 0; a < Ncells; a++) {
        if (a % stop_check_every == 0 && stop_requested()) return false;
        const Cell& A = cell[a];
        for (int k = 0; k < 4; k++) {
            int near[3];
            const Bucket end = bucket_of(A.corners[(k + 1) % 4], near);
            for (int corner = 0; corner < 8; corner++) {
                const Bucket at = {end[0] + (corner & 1 ? near[0] : 0), end[1] + (corner & 2 ? near[1] : 0),
                                   end[2] + (corner & 4 ? near[2] : 0)};
                const auto found = starting.find(at);
                if (found == starting.end()) continue;
                for (const int side : found->second) {
                    const int b = side / 4, m = side % 4;
                    if (b <= a) continue;
                    const Cell& B = cell[b];
                    if (equal_vector_within_tolerance(A.corners[k], B.corners[(m + 1) % 4]) &&
                        equal_vector_within_tolerance(A.corners[(k + 1) % 4], B.corners[m]))
                        pairings.push_back({a, b, k, m});
                }
            }
        }
    }
    // made in the order the pairwise comparison makes them, so that where a side meets more than one
    // other, the same one wins
    std::sort(pairings.begin(), pairings.end());
    for (const Pairing& p : pairings) {
        cell[p.a].neighbours[p.k] = &cell[p.b];
        cell[p.a].iden[p.k] = static_cast<unsigned char>(p.m);
        cell[p.b].neighbours[p.m] = &cell[p.a];
        cell[p.b].iden[p.m] = static_cast<unsigned char>(p.k);
    }
    return true;
}

bool regular_grid(const double c0[3], const double c1[3], const double c2[3], const double c3[3], int nu, int nv,
                  Cell* cells) {
    for (int i = 0; i < nu; i++) {
        if (stop_requested()) return false;
        for (int j = 0; j < nv; j++) {
            const double u0 = double(i) / nu, u1 = double(i + 1) / nu, t0 = double(j) / nv, t1 = double(j + 1) / nv;
            double a0[3], b0[3], a1[3], b1[3];
            interp_vector(a0, c3, c0, u0);
            interp_vector(b0, c2, c1, u0);
            interp_vector(a1, c3, c0, u1);
            interp_vector(b1, c2, c1, u1);
            Cell* c = &cells[i * nv + j];
            interp_vector(c->corners[0], a1, b1, t0);
            interp_vector(c->corners[1], a1, b1, t1);
            interp_vector(c->corners[2], a0, b0, t1);
            interp_vector(c->corners[3], a0, b0, t0);
        }
    }
    return true;
}

// false when the cells could not be had
bool cube(int nx, int ny, int nz, int faces) {
    if (nx < 1 || ny < 1 || nz < 1 || faces == 0) {
        error_exit("Hideous values for parameters.");
        create_cells(0);
        return true;
    }
    struct Face {
        int bit;
        double c[4][3];
        int nu, nv;
    };
    const double x = nx, y = ny, z = nz;
    const Face table[6] = {
        {16, {{-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}}, ny, nx},
        {32, {{-x, -y, -z}, {-x, y, -z}, {x, y, -z}, {x, -y, -z}}, nx, ny},
        {1, {{x, -y, -z}, {x, y, -z}, {x, y, z}, {x, -y, z}}, nz, ny},
        {2, {{-x, -y, -z}, {-x, -y, z}, {-x, y, z}, {-x, y, -z}}, ny, nz},
        {4, {{-x, y, -z}, {-x, y, z}, {x, y, z}, {x, y, -z}}, nx, nz},
        {8, {{-x, -y, -z}, {x, -y, -z}, {x, -y, z}, {-x, -y, z}}, nz, nx},
    };
    // each face's count fits 64 bits; past most_cells the sum stops growing (create_cells refuses it)
    long long count = 0;
    for (const Face& f : table)
        if ((faces & f.bit) && count <= most_cells) count += static_cast<long long>(f.nu) * f.nv;
    if (!create_cells(count)) return false;
    int at = 0;
    for (const Face& f : table) {
        if (!(faces & f.bit)) continue;
        if (!regular_grid(f.c[0], f.c[1], f.c[2], f.c[3], f.nu, f.nv, &cell[at])) return false;
        at += f.nu * f.nv;
    }
    return identify();
}

void write_celtic_polygonal_mesh(FILE* f) {
    const int32_t n = Ncells, length = 8 + 69 * n, tag = 0x4D657368;  // 'Mesh'
    write_int(&length, f);
    write_int(&tag, f);
    write_int(&n, f);
    for (int i = 0; i < Ncells; i++) {
        const Cell& c = cell[i];
        for (int k = 0; k < 4; k++) {
            write_vector_as_fvector(c.corners[k], f);
            const int32_t id = c.neighbours[k] ? c.neighbours[k]->id : -1;
            write_int(&id, f);
        }
        for (int k = 0; k < 4; k++) write_unsigned_char(&c.iden[k], f);
        const uint8_t none = 0;
        write_unsigned_char(&none, f);
    }
    output_it("number of cells is %d\n", n);
}

int Grid(const std::vector<int>& values) {
    if (values.size() != 4) {
        error_exit("expecting 4 arguments");
        return 0;
    }
    // cells too many to hold, or a stop requested: the designer's grid stays as it was
    if (!cube(values[0], values[1], values[2], values[3] < 1 ? 63 : values[3])) return 0;
    // written into memory and read back by the designer's one CELT reader
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    if (!out) return 0;
    CelticGrid::write_celtic_polygonal_mesh(out);
    fclose(out);
    if (FILE* in = fmemopen(buffer, size, "rb")) {
        handle_CELT_section(in);
        fclose(in);
    }
    free(buffer);
    return 0;
}

void celtic_star(int nsectors, int m, double r, double) {
    if (nsectors < 1 || m < 1) {
        error_exit("Hideous values for parameters.");
        return;
    }
    if (!create_cells(static_cast<long long>(nsectors) * m * m)) return;
    const double delta = 2 * M_PI / nsectors;
    for (int s = 0; s < nsectors; s++) {
        const double a = s * delta, h = r * m / 2;
        const double c0[3] = {0, 0, 0};
        const double c1[3] = {h * cos(a - delta / 2), h * sin(a - delta / 2), 0};
        const double c2[3] = {r * cos(a), r * sin(a), 0};
        const double c3[3] = {h * cos(a + delta / 2), h * sin(a + delta / 2), 0};
        // c3, c0 as the first edge line keeps every sector counter-clockwise, as the box faces are
        if (!regular_grid(c1, c2, c3, c0, m, m, &cell[s * m * m])) return;
    }
    identify();
}

int find_out_what(const char* word) { return strcmp(word, "box") == 0 ? 1 : 0; }

void pgm_file(const char*) {}

}  // namespace CelticGrid
