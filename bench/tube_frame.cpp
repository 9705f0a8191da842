// Whole frames of a trefoil in smooth tubes (ncur 3, nseg 12: 36 quads a bead) at 1,000, 5,000 and
// 20,000 beads in an 800 × 800 GL window, each frame cleared, drawn through the polygon-emission
// slots and finished with glFinish; in the same run, interleaved frame by frame, a plain loop that
// issues the same GL calls per quad (glBegin(GL_QUADS), four glNormal3dv and glVertex3dv, glEnd) from
// arrays holding the quads the drawing emitted. Reported: frames and quads per second of both, and
// their ratio (the drawing's speed as a fraction of the plain loop's). Without an X display it fails
// (`make bench` gives it one); Mesa's software renderer gets two threads.
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_knots.h"
#include "foundation/parameters.h"
#include "graphics/graphics.h"
#include "graphics/graphics_gl.h"
#include "render/draw.h"
#include "render/tubes.h"

namespace {

void open_window(int* argc, char** argv) {
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(800, 800);
    glutCreateWindow("tube frames");
    install_graphics(&glut_graphics());
    doing_graphics = 1;
    glViewport(0, 0, 800, 800);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-12, 12, -12, 12, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glDrawBuffer(GL_BACK);
}

// the quads the drawing emits, copied out of the slots once
std::vector<double> quad_normals, quad_vertices;
double pending_normal[3];
void copy_normal(double* n) {
    for (int k = 0; k < 3; k++) pending_normal[k] = n[k];
}
void copy_vertex(double* v) {
    for (int k = 0; k < 3; k++) {
        quad_normals.push_back(pending_normal[k]);
        quad_vertices.push_back(v[k]);
    }
}

void record_quads() {
    quad_normals.clear();
    quad_vertices.clear();
    set_drawing_functions("nothing");
    pfun_normal = copy_normal;
    pfun_vertex = copy_vertex;
    draw_knot();
    set_drawing_functions("normal");
}

void drawing_frame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_knot();
    glFinish();
}

void plain_frame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const double* n = quad_normals.data();
    const double* v = quad_vertices.data();
    const size_t quads = quad_vertices.size() / 12;
    for (size_t q = 0; q < quads; q++) {
        glBegin(GL_QUADS);
        for (int c = 0; c < 4; c++, n += 3, v += 3) {
            glNormal3dv(n);
            glVertex3dv(v);
        }
        glEnd();
    }
    glFinish();
}

void BM_tube_frame(benchmark::State& state) {
    build_bench_knot(ExampleKnot::trefoil, static_cast<int>(state.range(0)));
    knot_drawing_mode = 1;
    par_ncur = 3;
    par_nseg = 12;
    forget_ncur_nseg();
    record_quads();
    const double quads = static_cast<double>(quad_vertices.size() / 12);
    using clock = std::chrono::steady_clock;
    double drawing = 0, plain = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        drawing_frame();
        const auto t1 = clock::now();
        plain_frame();
        const auto t2 = clock::now();
        drawing += std::chrono::duration<double>(t1 - t0).count();
        plain += std::chrono::duration<double>(t2 - t1).count();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["quads_per_frame"] = quads;
    state.counters["frames_per_s"] = frames / drawing;
    state.counters["quads_per_s"] = frames * quads / drawing;
    state.counters["plain_frames_per_s"] = frames / plain;
    state.counters["plain_quads_per_s"] = frames * quads / plain;
    state.counters["ratio"] = plain / drawing;  // 1: as fast as the plain loop
}
BENCHMARK(BM_tube_frame)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "2", 1);
    if (!getenv("DISPLAY") || !*getenv("DISPLAY")) {
        fprintf(stderr, "bench_tube_frame: no X display to draw on; `make bench` runs it on one of its own\n");
        return 1;
    }
    open_window(&argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    install_graphics(nullptr);
    glutDestroyWindow(glutGetWindow());
    glutExit();
    return 0;
}
