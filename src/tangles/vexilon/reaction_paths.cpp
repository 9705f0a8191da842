// reaction_paths.cpp — the reaction-path tree's nodes, layout and relaxation, and the previous paths.
#include "tangles/vexilon/reaction_paths.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "tangles/vexilon/fraction_zoo.h"
#include "tangles/vexilon/knot_distance.h"

// Builds a tree of knots, spreads it over the plane, lets springs and repulsion settle it, and
// remembers six earlier trees and six knot pairs. A tree is linked twice: the children arrays give
// its shape, which layout follows recursively, while next chains its nodes in creation order,
// which relaxation and freeing follow. last_rpp is the tail of the chain being built, so one tree
// must be finished before another root is made.
ReactionPathNode* rpath_root = nullptr;
ReactionPathNode* last_rpp = nullptr;
ReactionPathNode* reaction_path_current = nullptr;
ReactionPathNode* rpath_hover = nullptr;
double rpath_offset[3] = {rpath_unplaced, 0, 0}, rpath_offset_down[3] = {0, 0, 0};
int rpath_mouse_down[2] = {0, 0};
double hover_mouse_pos[2] = {0, 0};
int rpath_relax = 1, rpath_nodes_drawn = 0;
double rpath_graph_angle = 0;
double rpath_relax_par0 = 102.2, rpath_relax_par1 = 2.0, rpath_relax_par2 = 1.0, rpath_relax_par3 = 1.02;
PreviousRpath previous_rpath[6];
PreviousPair previous_rpath_new[6];
int previous_rpath_count = 0;

ReactionPathNode* rpath_make_node(int p, int q, ReactionPathNode* parent) {
    ReactionPathNode* n = new ReactionPathNode();
    n->p = p;
    n->q = q;
    n->crossings = KnotDistance::crossing_number(p, q);
    n->parent = parent;
    n->depth = parent ? parent->depth + 1 : 0;
    n->entry = find_fraction(p, q);
    char text[160];
    if (n->entry)
        snprintf(text, sizeof text, "%s %d/%d", n->entry->name.c_str(), p, q);
    else
        snprintf(text, sizeof text, "%d/%d", p, q);
    n->label = strdup(text);
    // A root is not chained to last_rpp but starts a list of its own, so freeing an older tree
    // stops at that tree's last node.
    if (last_rpp && parent) last_rpp->next = n;
    last_rpp = n;
    return n;
}

void rpath_set_children(ReactionPathNode* node, ReactionPathNode** children, int count) {
    // The node takes over the array, which must come from new[] and differ from the one held,
    // deleted here. The child nodes stay owned by the next list.
    delete[] node->children;
    node->children = children;
    node->child_count = count;
}

void tsolver_reaction_path_free(ReactionPathNode* node) {
    while (node) {
        ReactionPathNode* next = node->next;
        delete[] node->children;
        free(node->label);
        // Globals that point at a freed node are nulled. The previous_rpath slots are not, so
        // whoever frees a held tree must overwrite its slot.
        if (last_rpp == node) last_rpp = nullptr;
        if (rpath_hover == node) rpath_hover = nullptr;
        if (reaction_path_current == node) reaction_path_current = nullptr;
        if (rpath_root == node) rpath_root = nullptr;
        delete node;
        node = next;
    }
}

double rpath_label_width(const char* label) { return 8.0 * static_cast<double>(strlen(label)); }

void rpath_graph_layout_node(ReactionPathNode* node, double x, double y, double angle, double spread) {
    const double w = rpath_label_width(node->label);
    node->position[0] = x, node->position[1] = y, node->position[2] = 0;
    node->label_offset[0] = -w / 2, node->label_offset[1] = -5, node->label_offset[2] = 0;
    node->box1[0] = -(w / 2 + 7), node->box1[1] = -12, node->box1[2] = 0;
    node->box2[0] = w / 2 + 7, node->box2[1] = 12, node->box2[2] = 0;
    const int k = node->child_count;
    if (k == 0) return;
    // The fan steps by spread / k from its lower edge, so the last child stops one step short of
    // the upper edge: four children over a full turn sit 90 degrees apart and none coincide.
    double a = angle - spread / 2;
    const double step = spread / k;
    for (int n = 0; n < k; n++) {
        rpath_graph_layout_node(node->children[n], x + 102.2 * cos(a), y + 102.2 * sin(a), a, M_PI / 2);
        a += step;
    }
}

void rpath_graph_relax_step() {
    for (ReactionPathNode* n = rpath_root; n; n = n->next) n->force[0] = n->force[1] = n->force[2] = 0;
    for (ReactionPathNode* n = rpath_root; n; n = n->next)
        for (int c = 0; c < n->child_count; c++) {
            ReactionPathNode* child = n->children[c];
            double d[3], len = 0;
            for (int i = 0; i < 3; i++) {
                d[i] = n->position[i] - child->position[i];
                len += d[i] * d[i];
            }
            len = sqrt(len);
            // The force grows with the whole length, not the stretch, and turns into a push below
            // rpath_relax_par0. With the initial parameters k is 0.00204, so a 200 unit edge draws
            // each end in by 0.408.
            const double k = (len >= rpath_relax_par0 ? rpath_relax_par3 : -rpath_relax_par3) * rpath_relax_par1 * 0.001;
            for (int i = 0; i < 3; i++) {
                n->force[i] -= k * d[i];
                child->force[i] += k * d[i];
            }
        }
    for (ReactionPathNode* a = rpath_root; a; a = a->next)
        for (ReactionPathNode* b = a->next; b; b = b->next) {
            double d[3], len2 = 0;
            for (int i = 0; i < 3; i++) {
                d[i] = a->position[i] - b->position[i];
                len2 += d[i] * d[i];
            }
            // The floor under len2 keeps the division finite when two nodes coincide; they have d
            // = 0 and do not push each other apart.
            const double k = rpath_relax_par3 * rpath_relax_par2 / (len2 > 102.2 ? len2 : 102.2);
            for (int i = 0; i < 3; i++) {
                a->force[i] += k * d[i];
                b->force[i] -= k * d[i];
            }
        }
    for (ReactionPathNode* n = rpath_root; n; n = n->next)
        for (int i = 0; i < 3; i++) n->position[i] += n->force[i];
}

ReactionPathNode* find_previous_rpath(int p, int q, int form) {
    for (const PreviousRpath& s : previous_rpath)
        if (s.root && s.root->p == p && s.root->q == q && s.form == form) return s.root;
    return nullptr;
}

void add_to_previous_rpaths(ReactionPathNode* root, int form) {
    // the same tree may already be held (shown again from the cache): it moves to the front
    for (int k = 0; k < 6; k++)
        if (previous_rpath[k].root == root) {
            for (int j = k; j > 0; j--) previous_rpath[j] = previous_rpath[j - 1];
            previous_rpath[0].root = root;
            previous_rpath[0].form = form;
            return;
        }
    // The sixth tree is freed before the shift overwrites its slot, so no slot keeps a dead
    // pointer. If rpath_root still holds that tree, it leaves the slots without being freed.
    if (previous_rpath[5].root && previous_rpath[5].root != rpath_root) tsolver_reaction_path_free(previous_rpath[5].root);
    for (int k = 5; k > 0; k--) previous_rpath[k] = previous_rpath[k - 1];
    previous_rpath[0].root = root;
    previous_rpath[0].form = form;
}

bool memorize_pair(int A, int B, int Z, int V) {
    for (int k = 0; k < previous_rpath_count; k++) {
        const PreviousPair& s = previous_rpath_new[k];
        if (s.A == A && s.B == B && s.Z == Z && s.V == V) return false;
    }
    if (previous_rpath_count == 6) {
        // Index 0 is the oldest: a seventh pair moves entries 1 to 5 down by one and lands at
        // index 5.
        for (int k = 0; k < 5; k++) previous_rpath_new[k] = previous_rpath_new[k + 1];
        previous_rpath_count = 5;
    }
    PreviousPair& s = previous_rpath_new[previous_rpath_count++];
    s.A = A, s.B = B, s.Z = Z, s.V = V;
    return true;
}
