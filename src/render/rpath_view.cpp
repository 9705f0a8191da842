// rpath_view.cpp — drawing the reaction-path tree.
#include "render/rpath_view.h"

#include <cstdio>

#include "graphics/graphics.h"
#include "graphics/text.h"
#include "graphics/window_records.h"
#include "render/view.h"
#include "tangles/vexilon/reaction_paths.h"

namespace {
// Draws a tree of nodes as flat boxes with labels and edges, with two lines of text at a fixed
// place near the bottom of the window. The display function clears, moves by rpath_offset, resets
// the node counter and lets draw_rpath recurse from the root; the text comes last because it may
// quote that count. The reshape function sets up a projection of one unit a pixel and keeps
// rpath_offset in step with the window's height.
void line(const double a[3], const double b[3], double z) {
    GraphicsServices& g = graphics();
    const double p[3] = {a[0], a[1], z}, q[3] = {b[0], b[1], z};
    g.begin_primitive(2);
    g.vertex(p);
    g.vertex(q);
    g.end_primitive();
}
}  // namespace

void draw_rpath(ReactionPathNode* n) {
    if (!n) return;
    GraphicsServices& g = graphics();
    g.colour(1, 1, 1, 1);
    draw_fw_text(n->position[0] + n->label_offset[0], n->position[1] + n->label_offset[1], -0.2, n->label);
    g.colour(0.1f, 0.25f, 0.4f, 1);
    const double z = -0.1;
    // The box is given relative to the node's position. Its depth of -0.1 keeps it off the planes
    // of the label at -0.2 and the edges at 0.2.
    const double corners[4][3] = {{n->position[0] + n->box1[0], n->position[1] + n->box1[1], z},
                                  {n->position[0] + n->box2[0], n->position[1] + n->box1[1], z},
                                  {n->position[0] + n->box2[0], n->position[1] + n->box2[1], z},
                                  {n->position[0] + n->box1[0], n->position[1] + n->box2[1], z}};
    g.begin_primitive(0);
    for (const auto& c : corners) g.vertex(c);
    g.end_primitive();
    rpath_nodes_drawn++;
    for (int k = 0; k < n->child_count; k++) {
        // Set again for each child, because the recursive call leaves its own colours behind. The
        // children must not be null: their position is read before the call that would test them.
        g.colour(0.2f, 0.5f, 0.8f, 1);
        line(n->position, n->children[k]->position, 0.2);
        draw_rpath(n->children[k]);
    }
}

void rpath_help_lines(char* first, int first_size, char* second, int second_size) {
    // The root has no parent and so no pair of fractions to offer; hovering over it shows the same
    // text as hovering over nothing.
    if (rpath_hover && rpath_hover->parent) {
        snprintf(first, static_cast<size_t>(first_size), "click mouse to set A/B to %d/%d and Z/V to %d/%d",
                 rpath_hover->parent->p, rpath_hover->parent->q, rpath_hover->p, rpath_hover->q);
        snprintf(second, static_cast<size_t>(second_size), "and to find solutions");
    } else {
        snprintf(first, static_cast<size_t>(first_size), "%d node%s", rpath_nodes_drawn, rpath_nodes_drawn > 1 ? "s" : "");
        snprintf(second, static_cast<size_t>(second_size), "(use mouse to drag tree)");
    }
}

void tsolver_rpath_disp() {
    GraphicsServices& g = graphics();
    g.clear_colour(0, 0, 0, 1);
    g.clear(clear_colour_bit | clear_depth_bit);
    g.enable(GLCapability::lighting, false);
    g.push_matrix();
    g.translate(rpath_offset[0], rpath_offset[1], rpath_offset[2]);
    // Has to precede the drawing, which adds to it, and the help lines, which print it.
    rpath_nodes_drawn = 0;
    draw_rpath(rpath_root);
    if (rpath_hover && rpath_hover->parent) {
        g.colour(0, 1, 0, 1);
        line(rpath_hover->position, rpath_hover->parent->position, 0.3);
    }
    // The matrix is popped before the text is drawn, so dragging the tree does not move the two
    // lines.
    g.pop_matrix();
    char first[160], second[160];
    rpath_help_lines(first, sizeof first, second, sizeof second);
    g.colour(1, 1, 1, 1);
    const double w1 = rpath_label_width(first);
    const double w2 = rpath_label_width(second);
    draw_fw_text(-w1 / 2, 30, 0, first);
    draw_fw_text(-w2 / 2, 15, 0, second);
    g.swap_buffers();
    g.enable(GLCapability::lighting, true);
}

void tsolver_rpath_reshape(int w, int h) {
    GraphicsServices& g = graphics();
    static int last_height = 0;
    if (w == 0 || h == 0) {
        w = window_info[0].width;
        h = window_info[0].height;
    }
    const double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    g.load_matrix(true, identity);
    g.load_matrix(false, identity);
    current_projection_needs_update = 1;
    // The first call puts the tree's origin in the middle: x runs from -w/2 to w/2, so 0 is the
    // centre, while y runs from 0 to h. Later calls shift y by half the change in height, so
    // growing from 600 to 800 adds 100 and keeps what the user dragged; x needs no correction.
    if (rpath_offset[0] == rpath_unplaced) {
        rpath_offset[0] = 0;
        rpath_offset[1] = h / 2.0;
        rpath_offset[2] = 0;
    } else {
        rpath_offset[1] += (h - last_height) / 2.0;
    }
    last_height = h;
    g.ortho_projection(-w / 2.0, w / 2.0, 0, h, 1, -1);
    g.viewport(0, 0, w, h);
    window_info[0].view_width = w;
    window_info[0].view_height = h;
}

void rpath_graph_relax() {
    rpath_graph_relax_step();
    select_view_window();
    postRedisplayForWindow(0);
}
