// reaction_paths.h — the reaction-path tree: how N(p/q) simplifies to the unknot by single crossing
// changes, one node per knot met, laid out radially and relaxed by springs and repulsion; the six previous
// trees and the six previous knot pairs of the 3-D reaction paths.
#pragma once

struct FractionEntry;

struct ReactionPathNode {
    int crossings = 0;
    int expanded = 0;
    ReactionPathNode** children = nullptr;
    char* label = nullptr;
    int child_count = 0;
    int p = 0, q = 0;
    const FractionEntry* entry = nullptr;
    int depth = 0;
    ReactionPathNode* next = nullptr;    // every node of the tree, in creation order
    ReactionPathNode* parent = nullptr;
    double position[3] = {0, 0, 0}, force[3] = {0, 0, 0};
    double label_offset[3] = {0, 0, 0}, box1[3] = {0, 0, 0}, box2[3] = {0, 0, 0};
};

extern ReactionPathNode* rpath_root;
extern ReactionPathNode* last_rpp;
extern ReactionPathNode* reaction_path_current;
extern ReactionPathNode* rpath_hover;
// the drawing's translation; an x of rpath_unplaced marks a drawing not yet placed
constexpr double rpath_unplaced = -288.43572572;
extern double rpath_offset[3], rpath_offset_down[3];
extern int rpath_mouse_down[2];
extern double hover_mouse_pos[2];
extern int rpath_relax, rpath_nodes_drawn;
extern double rpath_graph_angle;
extern double rpath_relax_par0, rpath_relax_par1, rpath_relax_par2, rpath_relax_par3;

// a new node of p/q under parent (null for a root), appended to the node list; its label names the fraction
// from the current fraction table when name lookup finds it
ReactionPathNode* rpath_make_node(int p, int q, ReactionPathNode* parent);
// gives the node its children (made with rpath_make_node)
void rpath_set_children(ReactionPathNode* node, ReactionPathNode** children, int count);
// frees the tree (the node list from node on when node is a root), labels included
void tsolver_reaction_path_free(ReactionPathNode* node);
// the label width in the fixed-width font: 8 units a character
double rpath_label_width(const char* label);
void rpath_graph_layout_node(ReactionPathNode* node, double x, double y, double angle, double spread);
// one relaxation turn: forces from springs and repulsion, then every position moves by its force
void rpath_graph_relax_step();

// the six previous trees (root, distance-file form); a pushed-out tree is freed
struct PreviousRpath {
    ReactionPathNode* root = nullptr;
    int form = 0;
};
extern PreviousRpath previous_rpath[6];
// the tree of slot k whose root is p/q with the form, or null
ReactionPathNode* find_previous_rpath(int p, int q, int form);
// slot 1 gets the new root, the others move down, the sixth is freed
void add_to_previous_rpaths(ReactionPathNode* root, int form);

// the six previous knot pairs (A, B, Z, V)
struct PreviousPair {
    int A = 0, B = 0, Z = 0, V = 0;
};
extern PreviousPair previous_rpath_new[6];
extern int previous_rpath_count;
// false when the pair is held already; else it takes the next slot, or with six held the oldest goes
bool memorize_pair(int A, int B, int Z, int V);
