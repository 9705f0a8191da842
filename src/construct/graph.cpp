// graph.cpp — graph mode: penta graphs, random trees, colouring, the representation switch and the
// coordinate listing.
#include "construct/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "construct/link_services.h"
#include "construct/transform.h"
#include "dynamics/forces.h"
#include "model/internal_knots.h"
#include "foundation/colours.h"
#include "foundation/complain.h"
#include "foundation/console.h"
#include "foundation/files.h"
#include "foundation/keywords.h"
#include "foundation/parameters.h"
#include "foundation/random.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "graphics/window_records.h"

// Builds, prints, saves and loads graphs whose vertices are the beads of one open component and
// whose edges sit in a matrix (representation 1) or in per-vertex neighbour lists (representation
// 2). The builders check mode, storage and capacity, wipe the old edges, then place the vertices
// at random and enter the new edges. A pair's place in the matrix is computed from the vertex
// count, so that count must be settled before an edge is written; a random tree therefore grows in
// a square of its own and is copied afterwards. Loading reads and checks the file in temporary
// arrays before it replaces the current graph.
int graph_last_spring_type_drawn = -1;

namespace {

// the graph's vertices become the beads 0 .. n − 1 of one open component record
void set_vertex_count(int n) {
    number_of_beads = n;
    // An empty graph has no component, so links[0] is left as it was.
    number_of_components = n > 0 ? 1 : 0;
    if (n > 0) {
        links[0].first = 0;
        links[0].last = n - 1;
        links[0].closed = 0;
        links[0].name[0] = '\0';
    }
    // The parameter copies must follow the real counts.
    par_nbeads = number_of_beads;
    par_ncomps = number_of_components;
}

void place_at_random(int n) {
    const double s = par_penta_graph_size;
    for (int v = 0; v < n; v++)
        for (int k = 0; k < 3; k++) location[v][k] = rand_real(-s, s);
}

// the storage of the representation in force; complains when the arrays were made outside graph mode
bool storage_ready() {
    // The pointer has to match the representation in force; storage for the other one does not
    // count.
    if ((graph_representation == 1 && adjacent) || (graph_representation == 2 && adjacent_list)) return true;
    output_it("Memory not allocated.\n");
    return false;
}

// refuses a graph of n vertices that the bead arrays or the list's 12-bit indices cannot hold
bool room_for(long long n) {
    // n is wider than int so that an enormous penta graph arrives here without overflow; the
    // message clips it to the largest int for printing.
    if (n > max_number_beads) {
        complain("!a graph of %d vertices exceeds the bead capacity (%d)", static_cast<int>(n > 2147483647 ? 2147483647 : n),
                 max_number_beads);
        return false;
    }
    // Twelve bits hold the indices 0 to 4095, and readers of a list entry mask it with 0x0FFF.
    if (graph_representation == 2 && n > 4096) {
        complain("!a graph of %d vertices exceeds the 4096 vertices of the list representation", static_cast<int>(n));
        return false;
    }
    return true;
}

}  // namespace

namespace {

}  // namespace


// Ring r has 5 * 2^r vertices, numbered from the innermost ring outwards, so three rings hold 5 +
// 10 + 20 = 35. npar tells how many arguments were given: with none there are three rings, and
// option counts from two on.
void construct_penta_graph(int rings, const char* option, int npar) {
    if (!par_graph_mode) {
        complain("!Must be in graph mode.");
        return;
    }
    if (npar < 1) rings = 3;
    if (rings < 1) {
        complain("!bad value (%d) for number of rings", rings);
        return;
    }
    const bool constrain = npar >= 2 && scom(option, "constrain");
    // Constrain wins over join, and join works with the list representation alone.
    const bool join = npar >= 2 && !constrain && graph_representation == 2 && scom(option, "join");
    if (!storage_ready()) return;
    // The ring sizes sum to 5 * (2^rings - 1). Beyond 30 rings the shift is avoided and a count
    // larger than an int can hold makes room_for refuse.
    const long long n = rings > 30 ? (1LL << 40) : 5LL * ((1LL << rings) - 1);
    if (!room_for(n)) return;
    // The whole storage is cleared, not just the part for n vertices, so no edge of a larger
    // earlier graph survives.
    const int slots = max_number_beads + 5;
    if (graph_representation == 2)
        for (int v = 0; v < slots; v++)
            for (int s = 0; s < 10; s++) adjacent_list[v][s] = end_of_list;
    else
        memset(adjacent, 0, sizeof(uint16_t) * static_cast<size_t>(slots) * slots);
    constrain_beyond = 1000000;
    spring_type = 0;
    const int count = static_cast<int>(n);
    std::vector<int> ring(count), position(count), ring_size(rings);
    // Records the ring of each vertex and its place there: vertex 7 is in ring 1 at position 2.
    for (int r = 0, v = 0; r < rings; r++) {
        ring_size[r] = 5 << r;
        for (int k = 0; k < ring_size[r]; k++, v++) ring[v] = r, position[v] = k;
    }
    place_at_random(count);
    // This is the last vertex inside the outermost ring: 35 - 20 - 1 = 14 for three rings.
    if (constrain && rings >= 2) constrain_beyond = count - ring_size[rings - 1] - 1;
    set_vertex_count(count);
    // A list edge is entered at both ends together with its type; a matrix edge takes one entry,
    // and its type is not kept.
    auto connect = [&](int i, int j, int type) {
        if (graph_representation == 2) {
            add_list_neighbour(i, j, type);
            add_list_neighbour(j, i, type);
        } else {
            adjacent[graph_pair_index(i, j, count)] = 1;
        }
    };
    if (join) {
        // Joins opposite vertices of the outermost ring. With m = 20, position 0 pairs with 10 and
        // 9 with 19; from 10 on the partner is the smaller number, so the o > k test keeps each
        // pair from being entered twice.
        const int m = ring_size[rings - 1], base = count - m;
        for (int k = 0; k < m; k++) {
            const int o = (m / 2 + k) % m;
            if (o > k) {
                snprintf(output_buffer, sizeof output_buffer, "Making adjacent: (%d, %d).\n", base + k, base + o);
                output_it(output_buffer);
                connect(base + k, base + o, 1);
            }
        }
    }
    output_it("Number of beads is %d.\n", count);
    for (int i = 0; i < count; i++)
        for (int j = i + 1; j < count; j++) {
            // Neighbours in a ring have consecutive numbers, except where the ring closes: in ring
            // 1 vertices 5 and 14 differ by 9, the ring size less one.
            const bool same_ring =
                ring[i] == ring[j] && (j == i + 1 || j - i == ring_size[ring[i]] - 1);
            // Each ring after the first starts at an odd number, so an even j has an odd position
            // and each inner vertex gets exactly one outward edge. Vertex 0 joins 6 and vertex 1
            // joins 8, which closes the five-sided face 0, 6, 7, 8, 1.
            const bool outward = j % 2 == 0 && ring[j] == ring[i] + 1 && position[j] / 2 == position[i];
            if (same_ring || outward) connect(i, j, spring_type);
        }
    centre_link();
}

namespace {

// the square matrix a tree grows in, and its growth state
std::vector<uint16_t> tree_square;
// tree_limit is also the row length of tree_square. tree_next is the next unused vertex and thus
// the number of vertices so far.
int tree_limit = 0, tree_next = 0, tree_branches = 0;
double tree_continue = 0, tree_branch = 0;

}  // namespace

// Grows a chain from vertex, one new vertex per round. One draw decides what follows: with
// probabilities 0.6 and 0.3, a draw of 0.5 extends the chain, 0.7 ends it in two subtrees, and
// 0.95 just ends it. The recursion shares the growth state, so the limit applies to the whole
// tree.
void random_tree(int vertex) {
    double u = 0;
    int v = vertex;
    do {
        // Leaves the function altogether, so a full tree does not branch either. A limit of 102
        // allows 101 vertices, the root included.
        if (tree_next >= tree_limit - 1) return;
        const int w = tree_next++;
        tree_square[static_cast<size_t>(v) * tree_limit + w] = 1;
        tree_square[static_cast<size_t>(w) * tree_limit + v] = 1;
        u = rand_uniform();
        v = w;
    } while (u < tree_continue);
    if (u < tree_continue + tree_branch) {
        random_tree(v);
        random_tree(v);
        tree_branches++;
    }
}

void construct_random_tree(int branches, int size, int npar, double p_continue, double p_branch) {
    if (!par_graph_mode) {
        complain("!Must be in graph mode.");
        return;
    }
    if (graph_representation != 1) {
        output_it("This command only works for MATRIX repr.\n");
        return;
    }
    if (!adjacent) {
        output_it("Memory not allocated.\n");
        return;
    }
    // npar counts the arguments given; the size is read from four on.
    int limit = npar < 4 ? 102 : size;
    // A size of 0 asks for as many vertices as the arrays allow.
    if (limit == 0 || limit > max_number_beads - 1) limit = max_number_beads - 1;
    // This also catches negative sizes, which would become huge when converted to size_t below.
    if (limit < 4) limit = 3;
    snprintf(output_buffer, sizeof output_buffer,
             "Constructing a random tree with P (con, bra) =  (%.3g, %.3g).\n", p_continue, p_branch);
    output_it(output_buffer);
    snprintf(output_buffer, sizeof output_buffer, "Number of branches at root is %d.  Bead limit set to %d.\n",
             branches, limit);
    output_it(output_buffer);
    tree_square.assign(static_cast<size_t>(limit) * limit, 0);
    // Vertex 0 is the root and already exists, so numbering goes on at 1.
    tree_limit = limit, tree_next = 1, tree_branches = 0;
    tree_continue = p_continue, tree_branch = p_branch;
    // Each call starts another chain at the root; once the limit is reached, the remaining calls
    // return at once.
    for (int b = 0; b < branches; b++) random_tree(0);
    const int n = tree_next;
    output_it("Number of binary branches is %d.\n", tree_branches);
    output_it("Number of beads is %d.\n", n);
    if (n > 0) {
        snprintf(output_buffer, sizeof output_buffer, "Branch to bead ratio is %.3g\n",
                 static_cast<double>(tree_branches) / n);
        output_it(output_buffer);
    }
    const int slots = max_number_beads + 5;
    memset(adjacent, 0, sizeof(uint16_t) * static_cast<size_t>(slots) * slots);
    // Rows in the square are limit wide, while the matrix is addressed by the final n, so entries
    // are moved pair by pair. The upper half is enough, as each edge was stored both ways.
    for (int i = 0; i < n; i++)
        for (int j = i + 1; j < n; j++)
            adjacent[graph_pair_index(i, j, n)] = tree_square[static_cast<size_t>(i) * limit + j];
    tree_square.clear();
    set_vertex_count(n);
    place_at_random(n);
    reset_stuff_for_new_knot();
}

// The console gets coordinates and, for lists, the neighbours; the file gets coordinates only.
// Returns 0, with nothing printed, when the file cannot be opened.
int print_graph_coords(const char* file, int to_file) {
    FILE* out = nullptr;
    if (to_file) {
        if (!open_file(file, "w", &out) || !out) return 0;
    }
    for (int v = 0; v < number_of_beads; v++) {
        std::string line;
        char text[200];
        snprintf(text, sizeof text, "%4d: %4g %4g %4g : ", v, location[v][0], location[v][1], location[v][2]);
        line = text;
        if (graph_representation == 2 && adjacent_list) {
            for (int s = 0; s < 10 && adjacent_list[v][s] != end_of_list; s++) {
                snprintf(text, sizeof text, "%d ", adjacent_list[v][s] & 0x0FFF);
                line += text;
            }
        }
        line += "\n";
        output_it(line);
        if (out) fprintf(out, "%4g %4g %4g\n", location[v][0], location[v][1], location[v][2]);
    }
    // fclose writes out what is still buffered, so success is reported only after it has worked.
    if (out && fclose(out) == 0) {
        snprintf(output_buffer, sizeof output_buffer, "Data written to file `%s'.\n", file);
        output_it(output_buffer);
    }
    return 1;
}

// ---- graph files

bool write_graph(FILE* f, const char* name) {
    const int n = number_of_beads;
    // This format is plain text with coordinates alone: neither the count nor the edges are
    // stored.
    if (par_save_format == 3) {
        for (int v = 0; v < n; v++) fprintf(f, "%f %f %f\n", location[v][0], location[v][1], location[v][2]);
        return !ferror(f);
    }
    const bool list = graph_representation == 2;
    if ((list && !adjacent_list) || (!list && !adjacent)) {
        output_it("Memory not allocated.\n");
        return false;
    }
    output_it(list ? "saving as adjacency list...\n" : "saving as adjacency maxtrix...\n");
    // The binary layout is a 32-bit count, the edges, then three doubles per vertex.
    // load_graph_from_file reads in the same order, so the two must change together.
    const int32_t count = n;
    fwrite(&count, sizeof count, 1, f);
    if (list) {
        for (int v = 0; v < n; v++) {
            // Nine neighbours at most are written, which leaves the tenth slot free for
            // end_of_list on loading.
            int16_t k = 0;
            while (k < 9 && adjacent_list[v][k] != end_of_list) k++;
            fwrite(&k, sizeof k, 1, f);
            fwrite(adjacent_list[v], sizeof(uint16_t), static_cast<size_t>(k), f);
        }
    } else {
        fwrite(adjacent, sizeof(uint16_t), static_cast<size_t>(n) * n, f);
    }
    for (int v = 0; v < n; v++) fwrite(location[v], sizeof(double), 3, f);
    // The error flag of a stream stays set, so this one check covers all the writes above.
    if (ferror(f)) return false;
    snprintf(output_buffer, sizeof output_buffer, "Graph saved to file `%s'.\n", name);
    output_it(output_buffer);
    return true;
}

// Takes over the stream and closes it whether or not the writing succeeded.
void save_graph_to_file(FILE* stream, const char* name) {
    write_graph(stream, name);
    fclose(stream);
}

namespace {

// reads exactly count items, or fails
template <typename T>
bool read_items(FILE* f, T* out, size_t count) {
    return fread(out, sizeof(T), count, f) == count;
}

}  // namespace

bool load_graph_from_file(const char* path) {
    FILE* f = open_regular_file(path, "rb");
    if (!f) {
        complain("can't open file `%s'", path);
        return false;
    }
    // Closes the file on each of the many early returns below.
    struct Closer {
        FILE* f;
        ~Closer() { fclose(f); }
    } closer{f};
    fseek(f, 0, SEEK_END);
    const long size = ftell(f);
    fseek(f, 0, SEEK_SET);
    const bool list = graph_representation == 2;
    int32_t n = 0;
    // the count is checked against what the file can hold before anything is allocated
    const long long per_vertex = list ? 2 + 24 : 24;
    // A list vertex takes at least 2 bytes for its neighbour count and 24 for its position. Ten
    // vertices thus need at least 264 bytes as lists, and 444 as a matrix.
    if (!read_items(f, &n, 1) || n < 0 || 4 + per_vertex * n + (list ? 0LL : 2LL * n * n) > size) {
        complain("!`%s' is not a graph file of this representation", path);
        return false;
    }
    if (!room_for(n)) return false;
    // everything is read aside first, so a bad file leaves the graph as it was
    std::vector<uint16_t> matrix, slots;
    if (list) {
        // Slots start as end_of_list, so a list shorter than ten is already terminated.
        slots.assign(static_cast<size_t>(n) * 10, end_of_list);
        for (int v = 0; v < n; v++) {
            int16_t k = 0;
            if (!read_items(f, &k, 1) || k < 0) return complain("!`%s' is cut short", path), false;
            if (k > 9) return complain("!vertex %d would get a tenth neighbour", v), false;
            if (!read_items(f, &slots[static_cast<size_t>(v) * 10], static_cast<size_t>(k)))
                return complain("!`%s' is cut short", path), false;
            // Entries are used as vertex numbers later, so the index part must lie below n.
            for (int s = 0; s < k; s++)
                if ((slots[static_cast<size_t>(v) * 10 + s] & 0x0FFF) >= n)
                    return complain("!`%s' names a vertex beyond its count", path), false;
        }
    } else {
        matrix.resize(static_cast<size_t>(n) * n);
        if (!read_items(f, matrix.data(), matrix.size())) return complain("!`%s' is cut short", path), false;
    }
    std::vector<double> positions(static_cast<size_t>(n) * 3);
    if (!read_items(f, positions.data(), positions.size())) return complain("!`%s' is cut short", path), false;
    if (n > max_number_beads) {
        allocate_beads(n, 1);
        restore_the_thing = 0;  // the graph replaces the knot put aside
        if (n > max_number_beads) return false;
    }
    if (!storage_ready()) return false;
    if (list) {
        // Vertices from n upwards get empty lists, which removes the neighbours of the graph
        // before.
        for (int v = 0; v < max_number_beads + 5; v++)
            for (int s = 0; s < 10; s++) adjacent_list[v][s] = v < n ? slots[static_cast<size_t>(v) * 10 + s] : end_of_list;
    } else {
        std::copy(matrix.begin(), matrix.end(), adjacent);
    }
    for (int v = 0; v < n; v++)
        for (int k = 0; k < 3; k++) location[v][k] = positions[static_cast<size_t>(v) * 3 + k];
    // From here on nothing can fail, and the new count takes effect together with the edges and
    // positions just copied.
    set_vertex_count(n);
    snprintf(output_buffer, sizeof output_buffer, "Graph loaded from `%s'.\n", path);
    output_it(output_buffer);
    reset_stuff_for_new_knot();
    if (par_autofit) fit_link(par_autofit_size, 1);
    if (par_autofit_centre) centre_link();
    return true;
}
