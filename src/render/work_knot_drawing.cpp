// work_knot_drawing.cpp — the work knot and the medial axis drawn as cylinders and beads.
#include "render/work_knot_drawing.h"

#include "model/filament_harness.h"
#include "render/draw.h"
#include "render/materials.h"

namespace {
// the drawing settings drawKnotNew chooses for drawFilament
int bead_material = 1;
int cylinder_material = 7;
double bead_radius = 0.05;
double cylinder_radius = 0.05;
}  // namespace

// Draws the cylinders first and the beads after them, so each material is bound once per filament
// and not once per edge.
void drawFilament(const Filament& f) {
    bind_material(cylinder_material);
    for (const Edge& e : f.edges) {
        Nodarium::Point a = e.start.location, b = e.end.location;
        draw_cylinder(a.data(), b.data(), cylinder_radius);
    }
    bind_material(bead_material);
    // A lone vertex is taken from the vertex list, because the loop below finds its beads through
    // edges.
    if (f.numVertices() == 1) {
        Nodarium::Point p = f.vertices.front().location;
        draw_bead(p.data(), bead_radius);
        return;
    }
    for (const Edge& e : f.edges) {
        Nodarium::Point p = e.start.location;
        draw_bead(p.data(), bead_radius);
    }
    // The loop gave each edge a bead at its start only, so an open chain of 3 edges needs this
    // fourth bead, while a closed one stays at 3.
    if (!f.closed && !f.edges.empty()) {
        Nodarium::Point p = f.edges.back().end.location;
        draw_bead(p.data(), bead_radius);
    }
}

void drawKnotNew() {
    bead_material = 1;
    cylinder_material = 7;
    bead_radius = cylinder_radius = 0.05;
    for (const Filament& f : workKnot.filaments) drawFilament(f);
    // These settings outlast the call, which is why the work knot's values are set again at the
    // top.
    bead_radius = cylinder_radius = 0.07;
    bead_material = 4;
    cylinder_material = 10;
    if (medialAxis.numVertices() >= 1) drawFilament(medialAxis);
}
