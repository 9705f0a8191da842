// rpath_view.h — the reaction-path view (program mode 20): the tree of knots drawn flat, labels in boxes,
// edges to the children, the hovered node's edge in green and the help line below; relaxed while idle.
#pragma once

struct ReactionPathNode;

void tsolver_rpath_disp();
void tsolver_rpath_reshape(int width, int height);
// draws the tree from node; counts the nodes drawn
void draw_rpath(ReactionPathNode* node);
// the idle function: one relaxation turn and a redraw
void rpath_graph_relax();
// the two lines under the tree
void rpath_help_lines(char* first, int first_size, char* second, int second_size);
