// celtic_generator.cpp — box and star grids written as a 'Mesh' CELT section into memory and read back
// by the designer's own CELT reader.
#include "workbench/celtic_generator.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "foundation/binary_fields.h"
#include "foundation/checked_math.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/vectors.h"
#include "workbench/celtic.h"

namespace CelticGrid {

Cell* cell = nullptr;
int Ncells = 0;

void error_exit(const char* message) { complain("!%s", message); }

// the largest mesh its CELT section (8 + 69 bytes a cell, in a 32-bit length) can hold
constexpr int most_cells = (INT32_MAX - 8) / 69;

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

void regular_grid(const double c0[3], const double c1[3], const double c2[3], const double c3[3], int nu, int nv,
                  Cell* cells) {
    for (int i = 0; i < nu; i++)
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
        regular_grid(f.c[0], f.c[1], f.c[2], f.c[3], f.nu, f.nv, &cell[at]);
        at += f.nu * f.nv;
    }
    slow_identify();
    return true;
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
    // cells too many to hold: the designer's grid stays as it was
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
        regular_grid(c1, c2, c3, c0, m, m, &cell[s * m * m]);
    }
    slow_identify();
}

int find_out_what(const char* word) { return strcmp(word, "box") == 0 ? 1 : 0; }

void pgm_file(const char*) {}

}  // namespace CelticGrid
