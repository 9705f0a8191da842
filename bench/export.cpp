// The mesh exports of a torus knot in smooth tubes (ncur 3, nseg 12: 36 quads a bead) at 1,000, 5,000
// and 20,000 beads: `stlout` binary and ASCII and `objout`, each drawing the tube through its writer
// style into a file; in the same run, interleaved export by export, a plain loop that writes the same
// quads in the same format from arrays holding the quads the drawing emitted. Reported: quads and
// megabytes per second of both, and their ratio (the export's speed as a fraction of the plain loop's).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "bench_knots.h"
#include "export/emission_writers.h"
#include "export/mesh_writers.h"
#include "export/obj_export.h"
#include "foundation/files.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "foundation/vectors.h"
#include "render/draw.h"
#include "render/tubes.h"

namespace {

// the quads the drawing emits: 12 doubles each, corners a, b, c, d
std::vector<double> quads;
void copy_quad() {
    for (const double* v : {vertex_a, vertex_b, vertex_c, vertex_d}) quads.insert(quads.end(), v, v + 3);
}

void prepare(int beads) {
    build_bench_knot(ExampleKnot::trefoil, beads);
    doing_graphics = 0;
    par_smart = 0;
    knot_drawing_mode = 1;
    par_ncur = 3;
    par_nseg = 12;
    forget_ncur_nseg();
    static bool in_folder = false;
    if (!in_folder) {
        char folder[] = "/tmp/nd-bench-export-XXXXXX";
        if (!mkdtemp(folder) || chdir(folder) != 0) {
            fprintf(stderr, "no scratch folder\n");
            exit(1);
        }
        push_path_entry(first_write_path_entry, ".");
        install_emission_writers();
        in_folder = true;
    }
    quads.clear();
    quads.reserve(static_cast<size_t>(beads) * 36 * 12);
    set_drawing_functions("nothing");
    pfun_end_quad = copy_quad;
    draw_knot();
    set_drawing_functions("normal");
    if (getenv("BENCH_VERBOSE")) super_silent = 0;
}

long file_size(const char* name) {
    struct stat s;
    return stat(name, &s) == 0 ? static_cast<long>(s.st_size) : 0;
}

void put_float(unsigned char*& p, double v) {
    const float f = static_cast<float>(v);
    memcpy(p, &f, 4);
    p += 4;
}

void plain_facet(FILE* out, const double* p0, const double* p1, const double* p2, bool binary) {
    double e1[3], e2[3], c[3], n[3];
    sub_vector(e1, p1, p0);
    sub_vector(e2, p2, p0);
    cross(c, e1, e2);
    normalize_vector(n, c);
    if (binary) {
        unsigned char facet[50], *p = facet;
        for (int k = 0; k < 3; k++) put_float(p, n[k]);
        for (const double* q : {p0, p1, p2})
            for (int k = 0; k < 3; k++) put_float(p, q[k]);
        p[0] = p[1] = 0;
        fwrite(facet, 1, sizeof facet, out);
    } else {
        fprintf(out, "facet normal %f %f %f\nouter loop\n", n[0], n[1], n[2]);
        for (const double* q : {p0, p1, p2}) fprintf(out, "vertex %f %f %f\n", q[0], q[1], q[2]);
        fputs("endloop\nendfacet\n", out);
    }
}

void plain_stl(bool binary) {
    FILE* out = fopen("plain.stl", binary ? "wb" : "w");
    const size_t n = quads.size() / 12;
    if (binary) {
        unsigned char head[84] = {};
        const uint32_t count = static_cast<uint32_t>(2 * n);
        memcpy(head + 80, &count, 4);
        fwrite(head, 1, sizeof head, out);
    } else {
        fputs("solid plain.stl\n", out);
    }
    for (size_t q = 0; q < n; q++) {
        double v[4][3];
        for (int i = 0; i < 4; i++)
            for (int k = 0; k < 3; k++) v[i][k] = (quads[12 * q + 3 * i + k] - stl_offset[k]) * stl_scale;
        plain_facet(out, v[0], v[1], v[2], binary);
        plain_facet(out, v[2], v[3], v[0], binary);
    }
    if (!binary) fputs("endsolid\n", out);
    fclose(out);
}

void plain_obj() {
    FILE* out = fopen("plain.obj", "w");
    const int n = par_nseg, total = static_cast<int>(quads.size() / 12);
    fputs("\ng\n", out);
    for (int q = 0; q < total; q++) fprintf(out, "v %f %f %f\n", quads[12 * q], quads[12 * q + 1], quads[12 * q + 2]);
    fputs("\ng knot00\n", out);
    for (int q = 0; q < total; q++) {
        const int k = q % n, a = q + 1, b = q - k + (k + 1) % n + 1;
        const int d = q < total - n ? q + n + 1 : k + 1, c = q < total - n ? b + n : (k + 1) % n + 1;
        fprintf(out, "f %d %d %d %d\n", a, b, c, d);
    }
    fclose(out);
}

enum Format { stl_binary, stl_ascii, obj };

void BM_export(benchmark::State& state) {
    const Format format = static_cast<Format>(state.range(0));
    prepare(static_cast<int>(state.range(1)));
    stl_flavour = format == stl_binary ? 2 : 1;
    const char* exported = format == obj ? "knot.obj" : "knot.stl";
    const char* plain = format == obj ? "plain.obj" : "plain.stl";
    using clock = std::chrono::steady_clock;
    double export_time = 0, plain_time = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        if (format == obj) output_knot_to_OBJ("knot", "", 0, 1);
        else output_knot_to_STL("knot", "", 1, 0, 0);
        const auto t1 = clock::now();
        if (format == obj) plain_obj();
        else plain_stl(format == stl_binary);
        const auto t2 = clock::now();
        export_time += std::chrono::duration<double>(t1 - t0).count();
        plain_time += std::chrono::duration<double>(t2 - t1).count();
    }
    const double runs = static_cast<double>(state.iterations()), n = static_cast<double>(quads.size() / 12);
    state.counters["quads"] = n;
    state.counters["quads_per_s"] = runs * n / export_time;
    state.counters["MB_per_s"] = runs * file_size(exported) / export_time / 1e6;
    state.counters["plain_quads_per_s"] = runs * n / plain_time;
    state.counters["plain_MB_per_s"] = runs * file_size(plain) / plain_time / 1e6;
    state.counters["ratio"] = plain_time / export_time;  // 1: as fast as the plain loop
}
// format (0 binary STL, 1 ASCII STL, 2 OBJ) and beads
BENCHMARK(BM_export)
    ->ArgsProduct({{stl_binary, stl_ascii, obj}, {1000, 5000, 20000}})
    ->ArgNames({"format", "beads"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace
