// celtic_grid.h — the Celtic designer's grid: primary cells (quadrilaterals) with their secondary
// segments (centre to side midpoints) and four tertiary quarters, the neighbour bookkeeping, and the
// traced strands (KnotPath) that run through the tertiary quarters.
#pragma once

#include <cstdint>

struct KnotPathPoint;

// one primary cell; a grid's cells live in one zeroed array, chained in array order
struct CelticCell {
    double corner[4][3];       // rotational order; side k runs from corner k to corner k + 1
    double centre[3];          // mean of the corners
    double edge_mid[4][3];     // midpoint of side k
    double tert_centre[4][3];  // midpoint of centre and corner k: where tertiary cell k lies
    double normal[3];          // unit(cross(corner1 - corner0, corner3 - corner0))
    CelticCell* nbr[4];        // the cell across side k
    CelticCell* diag[4];       // the cell touching only corner k
    CelticCell* prev;
    CelticCell* next;
    KnotPathPoint* xing[4];    // the strand point whose step first crossed side k's midpoint
    int index;                 // 0 .. count - 1 in list order
    int hover_side;            // side under the pointer while hovered
    double size;               // hit tolerance of the sides and segments
    int8_t iden[4];            // side of nbr[k] that faces back onto this cell
    uint8_t visits[4];         // entries and exits of tertiary cell k by the tracing
    uint8_t used[4][6];        // moves spent per tertiary cell
    uint8_t sbreak[4];         // secondary breakline: centre to edge_mid[k]
    uint8_t pbreak[4];         // primary breakline: side k
    uint8_t hovered;
    uint8_t active;
};

// one point of a traced strand
struct KnotPathPoint {
    KnotPathPoint* next;
    KnotPathPoint* partner;  // the point crossing at the same side midpoint
    int crossing;            // +1 over, -1 under, 0 none
    double location[3];      // the tertiary centre
    int cell;                // the cell's index
    int tert;                // 0 .. 3
    double normal[3];        // the cell's normal
    int turn;                // turning angle here, in eighths of a turn
    int index;               // running number of the point
};

// one traced strand
struct KnotPath {
    KnotPathPoint* first;
    KnotPathPoint* last;
    KnotPath* next;
    int npoints;
    int closed;
    double colour[3];
};

// four-character codes, read as big-endian numbers
constexpr int32_t fourcc(const char (&s)[5]) {
    return int32_t(uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
                   uint32_t(uint8_t(s[3])));
}
constexpr int32_t celt_RECT = fourcc("RECT"), celt_CIRC = fourcc("CIRC");
constexpr int32_t celt_grid = fourcc("grid"), celt_Grid = fourcc("Grid"), celt_AGrd = fourcc("AGrd"),
                  celt_Mesh = fourcc("Mesh");

extern CelticCell* firstcell;
extern CelticCell* lastcell;
extern KnotPath* first_path;
extern KnotPath* last_path;
extern int current_point_index;
extern double path_hue;
extern int celtic_regular_grid_nrows, celtic_regular_grid_ncols;
extern int32_t celtic_regular_grid_type;
extern double celtic_regular_grid_innerR;
extern double incrR;
extern int32_t celtic_grid_tag;
extern double gridMat[2][3];
// the hover state of the sketch mode, cleared whenever the cells are replaced
extern int hovering_over_primary, hovering_over_secondary;
extern CelticCell* primary_cell_hovering_over;

// number of cells in the list
int celtic_cell_count();
// the cell of that list position, or null
CelticCell* celtic_cell(int index);

// a new grid of "RECT" or "CIRC" shape; nargs counts the caller's values with the command word; 1, or 0
// after "!bad value for parameter"
int celtic_primary_grid(int ncols, int nrows, int32_t shape, int nargs, double innerR, double ring_width);
int celtic_primary_grid(int ncols, int nrows, double innerR, int32_t shape);
// releases the cell array and clears the hover state
void celtic_release_cells();
// takes over an array of count zeroed cells (from new[]) as the grid, chained in order and numbered
void celtic_adopt_cells(CelticCell* cells, int count);
void celtic_calculate_locations(CelticCell* cell);
void set_diagonal_neighbours(CelticCell* first);
void rotate_primary_cell(CelticCell* cell);
void randomize_primary_cell_identifications();

KnotPath* new_knot_path();
void add_point_to_path(const double location[3], int cell_index, int tert, const double normal[3]);
void delete_knot_path_points(KnotPath* path);
void delete_knot_path(KnotPath* path);
void delete_knot_paths();
// clears xing, visits and used of every cell
void celtic_clear_marks();
