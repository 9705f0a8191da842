// tube_mesh.h — the tube mesh generator: one component as a closed surface of rings round its smooth
// centreline, joined ring to ring by quads, with flat caps on an open component. It emits through its
// own callbacks (not the polygon-emission slots), so the mesh-tube style and the mesh exporters
// share it. The rings are built in the curve buffers of tubes.h; nothing is allocated per ring.
#pragma once

#include <vector>

#include "foundation/run_flags.h"
#include "model/arrays.h"

// the output callbacks; any may be null
using TubeStartFunction = void (*)(FilamentC* component, int ring_points, int curve_steps, double twist);
using TubeEmitFunction = void (*)();
using TubeVectorFunction = void (*)(double* v);
// receives the start cap of each open component: its cap triangle indices and its ring
using TubeFirstRingFunction = void (*)(std::vector<int> cap_indices, double (*points)[3]);
// the debug marks handed over by the drawing (accepted, not used: the marks are drawn directly)
using TubeBigPointFunction = void (*)(double* p, int n);
using TubeTriadFunction = void (*)(double* p, double* a, double* b, double* c);

// installs the output callbacks: per-component start, quad, polygon cap, triangulated cap, end of
// each piece, vertex, normal (one per quad and per cap, before its vertices)
void drawTubeSetPfuns(TubeStartFunction start, TubeEmitFunction begin_quad, TubeEmitFunction begin_polygon,
                      TubeEmitFunction begin_triangles, TubeEmitFunction end, TubeVectorFunction vertex,
                      TubeVectorFunction normal);
// installs (null removes) the first-ring callback; while set, caps are handed to it instead of drawn
void drawTubeSetFirstRingCallback(TubeFirstRingFunction f);
// accepts the drawing's debug callbacks and does nothing with them
void bigPointCallback(TubeBigPointFunction f, TubeTriadFunction g);
// the mesh of one component; nothing for a hidden one. With stop looks (an export's), the quads built
// are counted into them bead by bead and the mesh ends part way once they find the stop asked (false);
// the drawing passes none and is always built whole.
bool drawFilamentC(FilamentC* c, StopLooks* stop = nullptr);

// the debug marks at a ring centre: a white point labelled n, and the frame a, b, c in red, green, blue
void drawBigPoint(double* p, int n);
void drawTriad(double* p, double* a, double* b, double* c);

// the mesh-tube style of draw_knot: every component through the generator, in plain GL
void draw_mesh_tubes();
