// celtic.cpp — the Celtic designer's reset and its CELT section: a grid stored by its construction values
// ('grid', 'Grid', 'AGrd') or as a polygonal mesh ('Mesh'), all numbers big-endian.
#include "workbench/celtic.h"

#include <cstring>
#include <vector>

#include "foundation/binary_fields.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "graphics/graphics.h"
#include "graphics/window_records.h"
#include "workbench/celtic_diagram.h"

// Saves the Celtic grid as a CELT section and rebuilds it from one. The regular kinds store their
// construction values and a breakline byte per cell, and are regenerated on reading; the mesh kind
// stores corners, neighbours and side identifications for each cell. Reading first collects and
// checks the data, and only then replaces the cells, after which apply_cell_breaklines restores
// breaks and activity. The lengths computed by the writers and the header sizes expected by the
// readers must change together.
int mesh_debug = 0;

// Restores the settings only; the cell list itself is not released here.
void celtic_init() {
    minimum_component_points = 0;
    no_nugatories = 0;
    incrR = 2.0;
    gui_celtic_grid_autocreate = gui_celtic_grid_autocreate_circ = 1;
    auto_complete_knot_diagram = 1;
    celtic_drawing_cells = false;
}

// ---- writing

void write_cell_breaklines(const CelticCell* c, FILE* f) {
    // The value 255 marks an inactive cell. For an active one, bits 0 to 3 hold the secondary
    // breaks and bits 4 to 7 the primary ones: sbreak[0] with pbreak[1] gives 1 + 32 = 33.
    uint8_t byte = 255;
    if (c->active) {
        byte = 0;
        for (int k = 0; k < 4; k++) {
            if (c->sbreak[k]) byte |= uint8_t(1 << k);
            if (c->pbreak[k]) byte |= uint8_t(1 << (4 + k));
        }
    }
    write_unsigned_char(&byte, f);
}

void write_celtic_grid(FILE* f, int32_t tag) {
    const int32_t cells = celtic_regular_grid_nrows * celtic_regular_grid_ncols;
    // The length counts the tag. Tag, rows and columns make 12 bytes, type and inner radius bring
    // it to 20, and the six matrix floats to 44; a 4 x 5 'Grid' section is thus 20 + 20 = 40 long.
    const int32_t length = cells + (tag == celt_grid ? 12 : tag == celt_Grid ? 20 : 44);
    write_int(&length, f);
    write_int(&tag, f);
    write_int(&celtic_regular_grid_nrows, f);
    write_int(&celtic_regular_grid_ncols, f);
    // The matrix goes before the type and radius, the order in which read_grid takes them.
    if (tag == celt_AGrd)
        for (auto& v : gridMat) write_vector_as_fvector(v, f);
    if (tag != celt_grid) {
        write_int(&celtic_regular_grid_type, f);
        write_real_as_float(&celtic_regular_grid_innerR, f);
    }
    for (CelticCell* c = firstcell; c; c = c->next) write_cell_breaklines(c, f);
}

void write_celtic_polygonal_mesh(FILE* f) {
    int32_t n = 0;
    // Cells are renumbered by list position, because neighbours are stored as these numbers.
    for (CelticCell* c = firstcell; c; c = c->next) c->index = n++;
    // Tag and count take 8 bytes. A cell takes four corners of 12 bytes, four neighbour numbers of
    // 4, four identification bytes and the breakline byte: 48 + 16 + 4 + 1 = 69. Two cells give
    // 146.
    const int32_t length = 8 + 69 * n, tag = celt_Mesh;
    write_int(&length, f);
    write_int(&tag, f);
    write_int(&n, f);
    for (CelticCell* c = firstcell; c; c = c->next) {
        for (int k = 0; k < 4; k++) {
            write_vector_as_fvector(c->corner[k], f);
            const int32_t id = c->nbr[k] ? c->nbr[k]->index : -1;
            write_int(&id, f);
        }
        for (int k = 0; k < 4; k++) {
            const uint8_t b = uint8_t(c->iden[k]);
            write_unsigned_char(&b, f);
        }
        write_cell_breaklines(c, f);
    }
}

void save_CELT_section(FILE* f) {
    if (!firstcell) return;
    const int32_t tag = celtic_grid_tag;
    // Checked before anything is written, so an unknown kind leaves no half section in the file.
    if (tag != celt_grid && tag != celt_Grid && tag != celt_AGrd && tag != celt_Mesh) {
        output_it("unknown grid type\n");
        return;
    }
    fwrite("CELT", 1, 4, f);
    if (tag == celt_Mesh) write_celtic_polygonal_mesh(f);
    else write_celtic_grid(f, tag);
}

// ---- reading

void apply_cell_breaklines(CelticCell* c, int byte) {
    if (mesh_debug) output_it("breaklines %d\n", byte);
    if (byte == 255) {
        c->active = 0;
        return;
    }
    // Flags are only ever set here, never cleared, so the cell must arrive with its breaks clear.
    for (int k = 0; k < 4; k++)
        if (byte & (1 << k)) c->sbreak[k] = 1;
    for (int k = 0; k < 4; k++) {
        if (!(byte & (1 << (4 + k)))) continue;
        c->pbreak[k] = 1;
        if (!c->nbr[k]) continue;
        if (c->iden[k] < 0 || c->iden[k] > 3) {
            complain("!bad value p->iden [%d] = %d", k, c->iden[k]);
            return;
        }
        // A primary break belongs to the shared side, so it is also recorded on the neighbour's
        // matching side. Secondary breaks are not mirrored.
        c->nbr[k]->pbreak[c->iden[k]] = 1;
    }
}

namespace {
// Returns false so that a reader can complain and fail in one statement.
bool bad_section() {
    complain("!bad CELT section");
    return false;
}

// reads n raw bytes; false when they run short
bool read_bytes(FILE* f, std::vector<uint8_t>& out, size_t n) {
    out.resize(n);
    return n == 0 || fread(out.data(), 1, n, f) == n;
}

bool read_grid(FILE* f, int32_t tag, int32_t length) {
    int32_t nrows = 0, ncols = 0, shape = celt_RECT;
    float mat[2][3] = {{1, 0, 0}, {0, 1, 0}};
    float innerR = 0;
    // These sizes include the tag, which the caller has already consumed.
    const int32_t header = tag == celt_grid ? 12 : tag == celt_Grid ? 20 : 44;
    if (length < header || !read_int(&nrows, f) || !read_int(&ncols, f)) return bad_section();
    if (tag == celt_AGrd) {
        float v[6];
        for (float& x : v)
            if (!read_float(&x, f)) return bad_section();
        memcpy(mat, v, sizeof v);
    }
    if (tag != celt_grid && (!read_int(&shape, f) || !read_float(&innerR, f))) return bad_section();
    const bool circular = shape == celt_CIRC;
    // The product is taken in 64 bits and must fit the bytes left after the header, which bounds
    // the buffer allocated next. A circular grid needs at least three columns.
    if (nrows < 1 || ncols < 1 || (shape != celt_RECT && !circular) || (circular && ncols < 3) ||
        int64_t(nrows) * ncols > length - header)
        return bad_section();
    std::vector<uint8_t> bytes;
    // The bytes are read before the grid is built, so a short file fails while the current cells
    // are still in place.
    if (!read_bytes(f, bytes, size_t(nrows) * ncols)) return bad_section();
    // Surplus bytes are passed over, leaving the stream at the end of the section.
    skip_N_bytes(f, length - header - nrows * ncols);
    if (!celtic_primary_grid(ncols, nrows, shape, 4, tag == celt_grid ? 0.0 : double(innerR), 0)) return bad_section();
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++) gridMat[i][j] = mat[i][j];
    int i = 0;
    for (CelticCell* c = firstcell; c; c = c->next) apply_cell_breaklines(c, bytes[i++]);
    return true;
}

// Holds a cell as read, with neighbours still as numbers, until the whole mesh has been checked.
struct MeshRecord {
    float corner[4][3];
    int32_t nbr[4];
    int8_t iden[4];
    uint8_t breaklines;
};

bool read_mesh(FILE* f, int32_t length) {
    int32_t n = 0;
    // The length must match the count exactly, which also ties the size of the allocation below to
    // the stated section length.
    if (!read_int(&n, f) || n < 0 || int64_t(length) != 8 + 69 * int64_t(n)) return bad_section();
    std::vector<MeshRecord> cells(static_cast<size_t>(n));
    for (auto& r : cells) {
        for (int k = 0; k < 4; k++) {
            for (float& x : r.corner[k])
                if (!read_float(&x, f)) return bad_section();
            if (!read_int(&r.nbr[k], f)) return bad_section();
        }
        std::vector<uint8_t> tail;
        if (!read_bytes(f, tail, 5)) return bad_section();
        for (int k = 0; k < 4; k++) r.iden[k] = int8_t(tail[k]);
        r.breaklines = tail[4];
    }
    // every neighbour a cell of the mesh, every identification a side that points back
    for (int i = 0; i < n; i++)
        for (int k = 0; k < 4; k++) {
            const MeshRecord& r = cells[size_t(i)];
            if (r.nbr[k] < -1 || r.nbr[k] >= n || r.iden[k] < 0 || r.iden[k] > 3) return bad_section();
            // If side 1 of cell 0 names cell 3 with identification 2, then side 2 of cell 3 must
            // name cell 0.
            if (r.nbr[k] >= 0 && cells[size_t(r.nbr[k])].nbr[r.iden[k]] != i) return bad_section();
        }
    mesh_debug = par_verbose >= 7;
    if (mesh_debug) output_it("Ncells = %d\n", n);
    CelticCell* array = n > 0 ? new CelticCell[size_t(n)]() : nullptr;
    // Nothing after this point can fail, so the cells are handed over only once the whole section
    // has been accepted.
    celtic_adopt_cells(array, n);
    celtic_grid_tag = celt_Mesh;
    celtic_drawing_cells = true;
    for (int i = 0; i < n; i++) {
        CelticCell* c = &array[i];
        const MeshRecord& r = cells[size_t(i)];
        if (mesh_debug) output_it("cell %d: \n", i);
        for (int k = 0; k < 4; k++) {
            for (int j = 0; j < 3; j++) c->corner[k][j] = r.corner[k][j];
            // May point at a cell that is not filled in yet; the array does not move, so the
            // pointer stays good.
            c->nbr[k] = r.nbr[k] >= 0 ? &array[r.nbr[k]] : nullptr;
            c->iden[k] = r.iden[k];
            if (mesh_debug) {
                output_it("%d ", r.nbr[k]);
                if (par_verbose >= 10) {
                    char line[80];
                    snprintf(line, sizeof line, "  %.2f,%.2f,%.2f ", c->corner[k][0], c->corner[k][1], c->corner[k][2]);
                    output_it(line);
                }
            }
        }
        if (mesh_debug)
            for (int k = 0; k < 4; k++) output_it("%d ", r.iden[k]);
        celtic_calculate_locations(c);
        // Must come before the breakline byte, which may switch the cell off again.
        c->active = 1;
        apply_cell_breaklines(c, r.breaklines);
        if (mesh_debug) output_it("\n");
    }
    return true;
}
}  // namespace

int handle_CELT_section(FILE* f) {
    // The traced paths go first, even if the section is then refused.
    delete_knot_paths();
    current_point_index = 0;
    int32_t length = 0, tag = 0;
    // bounded below by its kind: a mesh may be as large as the generator writes, the grids not
    if (!read_section_length(f, "CELT", &length, true)) return 0;
    if (length < 4 || !read_int(&tag, f)) {
        bad_section();
        return 0;
    }
    const int32_t cap = tag == celt_Mesh ? 8 + 69 * celtic_mesh_most_cells : max_section_length;
    if (length > cap) {
        bad_section();
        return 0;
    }
    const int32_t rest = length - 4;
    bool ok;
    // A tag of 1 is accepted as another spelling of the plain grid.
    if (tag == 1) tag = celt_grid;
    if (tag == celt_grid || tag == celt_Grid || tag == celt_AGrd) {
        ok = read_grid(f, tag, rest + 4);
    } else if (tag == celt_Mesh) {
        ok = read_mesh(f, length);
    } else {
        char line[100];
        snprintf(line, sizeof line, "!Unknown file format in CELT section, skipping %d bytes.\n", rest);
        complain(line);
        skip_N_bytes(f, rest);
        return 0;
    }
    if (!ok) return 0;
    // Records the kind for the next save; a section tagged 1 is therefore written back as
    // celt_grid.
    celtic_grid_tag = tag;
    if (doing_graphics && view_window_ready()) {
        select_view_window();
        graphics().post_redisplay();
    }
    return 1;
}
