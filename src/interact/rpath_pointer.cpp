// rpath_pointer.cpp — presses, drags and moves in the reaction-path view.
#include "interact/rpath_pointer.h"

#include <cstdio>

#include "foundation/line_runner.h"
#include "foundation/ui_state.h"
#include "foundation/vectors.h"
#include "graphics/window_records.h"
#include "tangles/vexilon/reaction_paths.h"

namespace {
// the last child, depth first, whose edge from its parent passes near the point
ReactionPathNode* edge_under(ReactionPathNode* n, const double p[3]) {
    // Each child's own edge is tested before its subtree, so a hit deeper down replaces it, and a
    // later sibling's hit replaces both. With no hit the result stays null.
    ReactionPathNode* found = nullptr;
    for (int k = 0; k < n->child_count; k++) {
        ReactionPathNode* c = n->children[k];
        const double a[3] = {n->position[0], n->position[1], 0}, b[3] = {c->position[0], c->position[1], 0};
        if (inside_rect(a, b, 5, p)) found = c;
        if (ReactionPathNode* deeper = edge_under(c, p)) found = deeper;
    }
    return found;
}
}  // namespace

void tsolver_rpath_mouse(int, int state, int x, int y) {
    // The press keeps the offset and the pointer together. A drag works from this pair each time,
    // so its steps do not add up rounding or lost events.
    if (state == 0) {
        for (int i = 0; i < 3; i++) rpath_offset_down[i] = rpath_offset[i];
        rpath_mouse_down[0] = x;
        rpath_mouse_down[1] = y;
        return;
    }
    ReactionPathNode* n = rpath_hover;
    // The root has no edge leading to it, so it cannot be clicked.
    if (!n || !n->parent) return;
    char line[120];
    snprintf(line, sizeof line, "tsolver %d %d %d %d", n->parent->p, n->parent->q, n->p, n->q);
    postRedisplayForWindow(0);
    set_nodarium_mode(0);
    run_line(line);
}

void tsolver_rpath_drag(int x, int y) {
    rpath_offset[0] = rpath_offset_down[0] + (x - rpath_mouse_down[0]);
    // Window y grows downwards and the offset upwards: a drag from y 200 to 180 adds 20.
    rpath_offset[1] = rpath_offset_down[1] + (rpath_mouse_down[1] - y);
    postRedisplayForWindow(0);
}

void tsolver_rpath_move(int x, int y) {
    hover_mouse_pos[0] = x - rpath_offset[0];
    // Height 600, y 100 and offset 50 give 450.
    hover_mouse_pos[1] = window_info[0].height - y - rpath_offset[1];
    const double p[3] = {hover_mouse_pos[0], hover_mouse_pos[1], 0};
    ReactionPathNode* under = rpath_root ? edge_under(rpath_root, p) : nullptr;
    if (under != rpath_hover) {
        rpath_hover = under;
        postRedisplayForWindow(0);
    }
}
