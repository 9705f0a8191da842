// graph_drawing.cpp — the graph of graph mode drawn as cylinders between joined vertices, beads and
// force arrows.
#include "render/graph_drawing.h"

#include "construct/graph.h"
#include "foundation/colours.h"
#include "foundation/parameters.h"
#include "foundation/run_flags.h"
#include "model/arrays.h"
#include "model/graph.h"
#include "render/draw.h"
#include "render/materials.h"
#include "render/tubes.h"

namespace {

// the material of the edges about to be drawn takes the hue
void edge_hue(double hue) {
    // Saturation and value come from the global parameters, so only the hue tells edges apart.
    double r = 0, g = 0, b = 0;
    pfun_RGB_Colour(hue, par_saturation, par_value, &r, &g, &b);
    new_set_material_rgb("knot", r, g, b, "", 3);
}

// A first velocity component below this marks a vertex that has no hue yet.
constexpr double no_hue = -102.2;

void draw_graph_edges() {
    bind_material(cylinder_slot);
    const int n = number_of_beads;
    if (graph_representation == 1 && adjacent) {
        // Taking only j > i visits each pair once, so no edge is drawn twice.
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++) {
                if (!adjacent[graph_pair_index(i, j, n)]) continue;
                // With colouring on, velocity[i][0] holds a hue, not a speed; the edge takes that
                // of its lower vertex.
                if (graph_colour_flag) edge_hue(velocity[i][0]);
                draw_cylinder(location[i], location[j], par_radius_cylinder);
                // hues spread outward from vertex 0 in index order
                if (graph_colour_flag && velocity[j][0] < no_hue) velocity[j][0] = velocity[i][0] + par_hue_incr;
            }
    } else if (graph_representation == 2 && adjacent_list) {
        for (int i = 0; i < n; i++)
            for (int s = 0; s < 10 && adjacent_list[i][s] != end_of_list; s++) {
                // The low 12 bits are the neighbour, the bits above them the spring type: 0x2005
                // is vertex 5 with type 2.
                const int j = adjacent_list[i][s] & 0x0FFF, type = adjacent_list[i][s] >> 12;
                // An edge listed at both ends is drawn from the lower one only, and an index
                // beyond the beads is passed over.
                if (j <= i || j >= n) continue;
                // The material is set only when the type changes, not for every edge.
                if (type != graph_last_spring_type_drawn) {
                    edge_hue(type * par_hue_incr + par_hue_start);
                    graph_last_spring_type_drawn = type;
                }
                if (type == 0 || par_draw_weak_springs) draw_cylinder(location[i], location[j], par_radius_cylinder);
            }
    }
}

}  // namespace

// The mode bits are independent: 0x52 draws edges, beads and arrows together.
void draw_a_graph() {
    if (!doing_graphics) return;
    if (knot_drawing_mode & 0x2) draw_graph_edges();
    if (knot_drawing_mode & 0x10) {
        bind_material(bead_slot);
        for (int v = 0; v < number_of_beads; v++) draw_bead(location[v], par_bradius);
    }
    if (knot_drawing_mode & 0x40)
        for (int v = 0; v < number_of_beads; v++)
            draw_arrow(location[v], acceleration[v], par_force_scale, 7, 22, 42, 12, par_nseg);
    par_dirty = 0;
}
