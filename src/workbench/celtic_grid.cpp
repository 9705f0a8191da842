// celtic_grid.cpp — building regular and circular grids, their derived locations and neighbours, and the
// strand lists.
#include "workbench/celtic_grid.h"

#include <cmath>
#include <cstring>
#include <new>

#include "foundation/checked_math.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/random.h"
#include "foundation/vectors.h"

// Keeps one current grid as a single owned array whose cells are chained through prev and next,
// beside a separately allocated list of strands. celtic_primary_grid fills and links a fresh
// array, then celtic_adopt_cells frees the old one and publishes the new one, after which
// set_diagonal_neighbours can walk the chain. Rotating a cell renumbers its corners and sides in
// place, so it also drops the strands and recomputes the diagonals. Strands grow at last_path, so
// new_knot_path has to run before add_point_to_path. Pointers into the array, nbr and diag
// included, die with it.
CelticCell* firstcell = nullptr;
CelticCell* lastcell = nullptr;
KnotPath* first_path = nullptr;
KnotPath* last_path = nullptr;
int current_point_index = 0;
double path_hue = 33;
int celtic_regular_grid_nrows = 0, celtic_regular_grid_ncols = 0;
int32_t celtic_regular_grid_type = celt_RECT;
double celtic_regular_grid_innerR = 0;
// Ring thickness of circular grids. It keeps its last value, so a later circular grid built
// without a ring width reuses it.
double incrR = 2.0;
int32_t celtic_grid_tag = celt_grid;
double gridMat[2][3] = {{1, 0, 0}, {0, 1, 0}};
int hovering_over_primary = 0, hovering_over_secondary = 0;
CelticCell* primary_cell_hovering_over = nullptr;

bool celtic_drawing_cells = false;

namespace {
// the one array holding every cell
CelticCell* cell_array = nullptr;
}  // namespace

int celtic_cell_count() {
    int n = 0;
    for (CelticCell* c = firstcell; c; c = c->next) n++;
    return n;
}

// Counts index down along the chain, so the cost grows with the position; a negative index or one
// past the end runs off the list and gives null.
CelticCell* celtic_cell(int index) {
    for (CelticCell* c = firstcell; c; c = c->next)
        if (index-- == 0) return c;
    return nullptr;
}

void celtic_release_cells() {
    delete[] cell_array;
    cell_array = nullptr;
    firstcell = lastcell = nullptr;
    hovering_over_primary = hovering_over_secondary = 0;
    primary_cell_hovering_over = nullptr;
}

// Ownership of the array passes here. The old array is freed first, so cells must not be the one
// already in use. The nbr and diag links are left as the caller set them.
void celtic_adopt_cells(CelticCell* cells, int count) {
    celtic_release_cells();
    cell_array = cells;
    for (int i = 0; i < count; i++) {
        cells[i].index = i;
        cells[i].prev = i > 0 ? &cells[i - 1] : nullptr;
        cells[i].next = i + 1 < count ? &cells[i + 1] : nullptr;
    }
    firstcell = count > 0 ? &cells[0] : nullptr;
    lastcell = count > 0 ? &cells[count - 1] : nullptr;
}

void celtic_calculate_locations(CelticCell* p) {
    for (int j = 0; j < 3; j++) {
        p->centre[j] = (p->corner[0][j] + p->corner[1][j] + p->corner[2][j] + p->corner[3][j]) / 4;
    }
    for (int k = 0; k < 4; k++) {
        midpoint(p->edge_mid[k], p->corner[k], p->corner[(k + 1) % 4]);
        midpoint(p->tert_centre[k], p->centre, p->corner[k]);
    }
    double a[3], b[3], n[3];
    for (int j = 0; j < 3; j++) {
        a[j] = p->corner[1][j] - p->corner[0][j];
        b[j] = p->corner[3][j] - p->corner[0][j];
    }
    cross(n, a, b);
    p->normal[0] = p->normal[1] = p->normal[2] = 0;
    normalize_vector(p->normal, n);
    // A tenth of the summed lengths of two adjacent sides: a 2 by 2 cell gets (2 + 2) / 10 = 0.4,
    // in grid units.
    p->size = (magnitude(a) + magnitude(b)) / 10;
}

namespace {
// Wraps side into 0 to 3, so callers can add an offset to an iden value: 3 + 3 = 6 selects side 2.
CelticCell* beyond(CelticCell* c, int side) { return c->nbr[((side % 4) + 4) % 4]; }
}  // namespace

// Reaches each diagonal cell by two routes, through either side that meets at the corner, and
// requires both to agree. A mismatch ends the whole pass, not just the current cell. A corner
// whose two sides don't both have neighbours keeps a null diagonal.
void set_diagonal_neighbours(CelticCell* first) {
    for (CelticCell* p = first; p; p = p->next) {
        for (auto& d : p->diag) d = nullptr;
        CelticCell** n = p->nbr;
        auto fail = [] { complain("!Error, inconsistent neighbour information!!"); };
        if (n[0] && n[3]) {
            // In a rectangular grid iden[0] is 2, so this takes side 3 of the cell below, its left
            // neighbour; the other route takes side (1 + 3) % 4 = 0 of the left cell, the one
            // below it. Both name the lower left cell.
            CelticCell* c = beyond(n[0], p->iden[0] + 1);
            if (c != beyond(n[3], p->iden[3] + 3)) return fail();
            p->diag[0] = c;
        }
        if (n[0] && n[1]) {
            CelticCell* c = beyond(n[1], p->iden[1] + 1);
            if (c != beyond(n[0], p->iden[0] + 3)) return fail();
            p->diag[1] = c;
        }
        if (n[2]) {
            if (n[1]) {
                CelticCell* c = beyond(n[2], p->iden[2] + 1);
                if (c != beyond(n[1], p->iden[1] + 3)) return fail();
                p->diag[2] = c;
            }
            if (n[3]) {
                CelticCell* c = beyond(n[3], p->iden[3] + 1);
                if (c != beyond(n[2], p->iden[2] + 3)) return fail();
                p->diag[3] = c;
            }
        }
    }
}

int celtic_primary_grid(int ncols, int nrows, int32_t shape, int nargs, double innerR, double ring_width) {
    // With the command word counted in nargs, a value below 3 means that no row count was given,
    // so the grid becomes square.
    if (nargs < 3) nrows = ncols;
    const bool circular = shape == celt_CIRC;
    if (ncols < 1 || nrows < 1 || (circular && ncols < 3) || (shape != celt_RECT && !circular)) {
        complain("!bad value for parameter");
        return 0;
    }
    int count = 0;
    // a count too large for memory leaves the old grid as it was
    if (!checked_multiply(ncols, nrows, count)) {
        complain("!couldn't get memory");
        return 0;
    }
    if (!memory_for(count, sizeof(CelticCell))) return 0;
    // The trailing parentheses zero the array; border sides with no neighbour rely on that to stay
    // null, as do the marks and breaklines.
    CelticCell* cells = new (std::nothrow) CelticCell[count]();
    if (!cells) {
        complain("!couldn't get memory");
        return 0;
    }
    if (circular && nargs == 5 && ring_width > 0) incrR = ring_width;
    const double step = 2 * M_PI / ncols;
    // theta is not reset between rows: ncols steps add up to one full turn, so each row starts at
    // the same direction again.
    double theta = -M_PI / 2;
    for (int r = 0; r < nrows; r++) {
        for (int c = 0; c < ncols; c++) {
            CelticCell* p = &cells[r * ncols + c];
            if (circular) {
                // Row 0 is the outermost ring. With nrows 3, innerR 3 and incrR 2 it spans radius
                // 7 to 9, and row 2 spans 3 to 5. Side 0 therefore faces inward, towards row r +
                // 1, as it faces down in a rectangular grid.
                const double outer = innerR + (nrows - r) * incrR, inner = outer - incrR;
                const double rad[4] = {inner, inner, outer, outer};
                const double ang[4] = {theta, theta - step, theta - step, theta};
                for (int k = 0; k < 4; k++) {
                    p->corner[k][0] = rad[k] * cos(ang[k]);
                    p->corner[k][1] = rad[k] * sin(ang[k]);
                    p->corner[k][2] = 0;
                }
                theta -= step;
                // Columns wrap round the ring, so the last cell and the first are neighbours;
                // rectangular rows stop at their ends instead.
                p->nbr[1] = &cells[r * ncols + (c + 1) % ncols];
                p->nbr[3] = &cells[r * ncols + (c + ncols - 1) % ncols];
            } else {
                // Cells are 2 units wide and the grid is centred on the origin: 4 columns by 2
                // rows cover x from -4 to 4 and y from -2 to 2, with row 0 on top.
                const double x = -ncols + 2 * c, y0 = nrows - 2 * (r + 1);
                const double xs[4] = {x, x + 2, x + 2, x}, ys[4] = {y0, y0, y0 + 2, y0 + 2};
                for (int k = 0; k < 4; k++) {
                    p->corner[k][0] = xs[k];
                    p->corner[k][1] = ys[k];
                    p->corner[k][2] = 0;
                }
                if (c + 1 < ncols) p->nbr[1] = &cells[r * ncols + c + 1];
                if (c > 0) p->nbr[3] = &cells[r * ncols + c - 1];
            }
            if (r + 1 < nrows) p->nbr[0] = &cells[(r + 1) * ncols + c];
            if (r > 0) p->nbr[2] = &cells[(r - 1) * ncols + c];
            // Opposite sides meet: side 0 lies against side 2 of its neighbour, and side 1 against
            // side 3.
            const int8_t iden[4] = {2, 3, 0, 1};
            memcpy(p->iden, iden, 4);
            p->active = 1;
            celtic_calculate_locations(p);
        }
    }
    celtic_adopt_cells(cells, count);
    current_point_index = 0;
    celtic_drawing_cells = true;
    celtic_regular_grid_ncols = ncols;
    celtic_regular_grid_nrows = nrows;
    celtic_regular_grid_type = shape;
    // a circular grid keeps its radius whatever the count, so that its saved form rebuilds it
    if (nargs >= 4 || circular) celtic_regular_grid_innerR = innerR;
    celtic_grid_tag = circular ? celt_Grid : celt_grid;
    // Needs the next links that celtic_adopt_cells has just set, so it can't run earlier.
    set_diagonal_neighbours(firstcell);
    return 1;
}

// Passing nargs as 4 stores the inner radius but leaves incrR alone, since a ring width counts
// only with nargs 5.
int celtic_primary_grid(int ncols, int nrows, double innerR, int32_t shape) {
    return celtic_primary_grid(ncols, nrows, shape, 4, innerR, 0);
}

// Shifts the numbering by one: old corner and side k + 1 become k, and what was 0 becomes 3. The
// shape stays put; only the labels move.
void rotate_primary_cell(CelticCell* p) {
    double corner[4][3];
    memcpy(corner, p->corner, sizeof corner);
    for (int k = 0; k < 4; k++) memcpy(p->corner[k], corner[(k + 1) % 4], sizeof corner[0]);
    celtic_calculate_locations(p);
    for (int k = 0; k < 4; k++) {
        CelticCell* n = p->nbr[k];
        // The neighbour's record of which side faces back drops by one, so 0 becomes 3. This has
        // to use p's old iden and nbr, before they are shifted below.
        if (n && p->iden[k] >= 0 && p->iden[k] < 4) n->iden[p->iden[k]] = int8_t((n->iden[p->iden[k]] + 3) % 4);
    }
    int8_t iden[4];
    CelticCell* nbr[4];
    uint8_t sb[4], pb[4];
    memcpy(iden, p->iden, 4);
    memcpy(nbr, p->nbr, sizeof nbr);
    memcpy(sb, p->sbreak, 4);
    memcpy(pb, p->pbreak, 4);
    for (int k = 0; k < 4; k++) {
        p->iden[k] = iden[(k + 1) % 4];
        p->nbr[k] = nbr[(k + 1) % 4];
        p->sbreak[k] = sb[(k + 1) % 4];
        p->pbreak[k] = pb[(k + 1) % 4];
    }
    // Strand points and the visit marks refer to quarters by number, so they no longer fit after
    // the shift.
    delete_knot_paths();
    set_diagonal_neighbours(firstcell);
}

void randomize_primary_cell_identifications() {
    const int count = celtic_cell_count();
    if (count < 1) return;
    const int n = rand_integer(0, count);
    // The clamp keeps a draw equal to count inside the list.
    CelticCell* p = celtic_cell(n < count ? n : count - 1);
    output_it("rotating cell #%d\n", p->index);
    rotate_primary_cell(p);
}

KnotPath* new_knot_path() {
    KnotPath* path = new KnotPath();
    hsv_to_rgb(path_hue, 0.8, 1.0, &path->colour[0], &path->colour[1], &path->colour[2]);
    // Steps of 30 degrees give twelve hues before one repeats: 333 is followed by 3, then 33
    // again.
    path_hue = fmod(path_hue + 30, 360);
    if (last_path) last_path->next = path;
    else first_path = path;
    last_path = path;
    return path;
}

void add_point_to_path(const double location[3], int cell_index, int tert, const double normal[3]) {
    if (!last_path) {
        complain("!no paths!");
        return;
    }
    KnotPathPoint* q = new KnotPathPoint();
    memcpy(q->location, location, sizeof q->location);
    memcpy(q->normal, normal, sizeof q->normal);
    q->cell = cell_index;
    q->tert = tert;
    // The number runs on across strands; delete_knot_paths sets it back to 0.
    q->index = current_point_index++;
    if (last_path->last) last_path->last->next = q;
    else last_path->first = q;
    last_path->last = q;
    last_path->npoints++;
}

void delete_knot_path_points(KnotPath* path) {
    for (KnotPathPoint* q = path->first; q;) {
        KnotPathPoint* next = q->next;
        delete q;
        q = next;
    }
    path->first = path->last = nullptr;
    path->npoints = 0;
}

// Walks the list for the predecessor, so path must be on it. The predecessor also becomes
// last_path when the final strand goes, and is null when that was the only one.
void delete_knot_path(KnotPath* path) {
    KnotPath* before = nullptr;
    for (KnotPath* p = first_path; p && p != path; p = p->next) before = p;
    if (before) before->next = path->next;
    else if (first_path == path) first_path = path->next;
    if (last_path == path) last_path = before;
    delete_knot_path_points(path);
    delete path;
}

void celtic_clear_marks() {
    for (CelticCell* c = firstcell; c; c = c->next) {
        memset(c->xing, 0, sizeof c->xing);
        memset(c->visits, 0, sizeof c->visits);
        memset(c->used, 0, sizeof c->used);
    }
}

void delete_knot_paths() {
    while (first_path) delete_knot_path(first_path);
    current_point_index = 0;
    // The cells' xing entries point at strand points, which have just been freed.
    celtic_clear_marks();
}
