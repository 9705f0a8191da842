// afm.cpp — height grids: rows of decimal heights read as one open component of points.
#include "workbench/afm.h"

#include <cstdio>

#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/text_helpers.h"
#include "model/arrays.h"

// Fills the bead arrays from a text grid of integer heights, making one open component that runs
// through the grid row by row. The size is settled and bounded first, then room is secured, and
// points are read last; a refusal after opening closes the file and returns 0. With npar below 2
// the grid is 256 x 256, and with npar equal to 2 it is nx x nx.
int afm_load(int nx, int ny, const char* name, int, int, int npar) {
    char file[300];
    snprintf(file, sizeof file, "%s", name);
    append_extension(".afm", file, sizeof file);
    FILE* f = nullptr;
    if (!open_file(file, "r", &f)) return 0;
    if (npar < 2) nx = 256;
    if (npar < 3) ny = nx;
    // The product is taken in 64 bits, and the cap keeps the later int products nx * ny from
    // overflowing.
    if (nx < 1 || ny < 1 || (long long)nx * ny > 100000000LL) {
        complain("!bad height grid size");
        fclose(f);
        return 0;
    }
    print_formatted("Reading AFM data %d x %d points (%d points total).\n", nx, ny, nx * ny);
    number_of_beads = number_of_components = 0;
    if (nx * ny > max_number_beads) allocate_beads(nx * ny, 1);
    if (max_number_components < 3) allocate_components(1, 1);
    // Tested again because the allocation may have left the arrays too small.
    if (nx * ny > max_number_beads || max_number_components < 3) {
        fclose(f);
        return 0;
    }
    int count = 0;
    for (int j = 0; j < ny; j++) {
        // Rows lie 0.1 apart around zero: ny = 256 gives y from -12.8 to 12.7.
        const double y = -0.05 * ny + 0.1 * j;
        for (int i = 0; i < nx; i++) {
            int h;
            if (fscanf(f, "%d", &h) != 1) {
                complain("!End of data unexpected, only read %d points.", count);
                break;
            }
            location[count][0] = -0.05 * nx + 0.1 * i;
            location[count][1] = y;
            location[count][2] = h;
            count++;
        }
    }
    if (count > 0) {
        FilamentC& l = links[0];
        l = FilamentC{};
        l.first = 0;
        l.last = count - 1;
        l.closed = 0;
        number_of_components = 1;
    }
    number_of_beads = count;
    par_dirty = 1;
    fix_next_prev_numbering();
    print_formatted("Read %d points from file `%s'.\n", count, file);
    fclose(f);
    return 1;
}
