// polytopes.cpp — the regular 4-D polytopes: their files and their edges.
#include "workbench/polytopes.h"

#include <cstdio>
#include <string>

#include "foundation/complain.h"
#include "foundation/files.h"
#include "foundation/parameters.h"

// Reads a polytope from a text file, caches it in one global and hands its edges to a drawer
// callback. The file holds a vertex count, one vertex per line, an edge count and one pair of
// vertex indices per line. draw_N_cell reads only when another index is asked for or nothing is
// loaded, then sends the two end points of each edge to polytope_segment_drawer.
Polytope polytope;
void (*polytope_segment_drawer)(const double a[4], const double b[4]) = nullptr;

namespace {
FILE* open_polytope(const char* name) {
    FILE* f = nullptr;
    // A miss in this first search is not final, as the home folder is tried next.
    open_file_complain_when_file_not_found = 0;
    if (open_file(name, "r", &f)) return f;
    // the shipped files live in the home folder's polytopes folder
    if (nodarium_home) f = open_regular_file((std::string(nodarium_home) + "/polytopes/" + name).c_str(), "r");
    return f;
}
}  // namespace

bool read_polytope(const char* name, Polytope& p) {
    FILE* f = open_polytope(name);
    if (!f) return false;
    char line[102];
    auto next = [&]() { return fgets(line, sizeof line, f) != nullptr; };
    p.vertices.clear();
    p.edges.clear();
    int n = 0;
    if (next() && sscanf(line, "%d", &n) == 1 && n > 0) {
        for (int k = 0; k < n && next(); k++) {
            double w, x, y, z;
            if (sscanf(line, "%lf%lf%lf%lf", &w, &x, &y, &z) != 4) break;
            // The file gives w first and it is stored last: a line `0 1 2 3` becomes x 1, y 2, z
            // 3, w 0.
            p.vertices.push_back({x, y, z, w});
        }
        int m = 0;
        const int count = static_cast<int>(p.vertices.size());
        if (next() && sscanf(line, "%d", &m) == 1)
            for (int k = 0; k < m && next(); k++) {
                int a, b;
                if (sscanf(line, "%d%d", &a, &b) != 2) break;
                // The test is against the vertices actually read, not the count the file
                // announces, since a short file can hold fewer.
                if (a < 0 || a >= count) {
                    complain("!bad value of %d found for a!", a);
                    a = 0;
                }
                if (b < 0 || b >= count) {
                    complain("!bad value of %d found for b!", b);
                    b = 0;
                }
                p.edges.push_back({a, b});
            }
    }
    fclose(f);
    return true;
}

void draw_N_cell(int index) {
    if (index < 0 || index > 7) return;
    if (index != polytope.index || !polytope.loaded) {
        const int N = polytope_cells[index];
        char name[32];
        snprintf(name, sizeof name, "%dcell.ascii", N);
        // Reading into a local keeps the polytope already loaded when the new file cannot be
        // opened.
        Polytope p;
        // a file that cannot be opened is tried again at the next call
        if (!read_polytope(name, p)) return;
        polytope = std::move(p);
        polytope.index = index;
        polytope.loaded = true;
        double c[4] = {0, 0, 0, 0};
        for (const auto& v : polytope.vertices)
            for (int k = 0; k < 4; k++) c[k] += v[k] / polytope.vertices.size();
        if (par_debug_mode) {
            printf("loaded %d-cell, centre of mass is (%f, %f, %f, %f)\n", N, c[0], c[1], c[2], c[3]);
            fflush(stdout);
        }
    }
    if (!polytope_segment_drawer) return;
    for (const auto& e : polytope.edges)
        polytope_segment_drawer(polytope.vertices[e[0]].data(), polytope.vertices[e[1]].data());
}
