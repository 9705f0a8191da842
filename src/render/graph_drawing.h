// graph_drawing.h — the graph of graph mode in the view window.
#pragma once

// the knot drawing in graph mode (graphics only): the edges as cylinders (mode bit 2; hues spread from
// vertex 0 after `cgraph` in the matrix representation, by spring type in the list one, weak springs
// while drawn), a bead at every vertex (bit 16) and force arrows (bit 64); then the knot is clean
void draw_a_graph();
