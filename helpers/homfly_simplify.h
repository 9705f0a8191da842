// homfly_simplify.h — fewer crossings for the same link: curls taken out, components that lie wholly
// above or below the rest lifted off, and strands that pass only over (or only under) the others redrawn
// along shortest paths through the diagram's faces. The HOMFLY polynomial here is unframed, so curls
// change nothing; the answer is the same link's diagram, and so has the same polynomial.
#pragma once

#include <functional>

#include "homfly_poly.h"

// an equivalent diagram with as few crossings as the moves reach; its connected pieces are planar
// diagrams, its circles apart components without passages. A code that is no sound planar diagram's
// comes back as it is.
GaussDiagram simplified_diagram(const GaussDiagram& diagram);

// The greedy moves stop at a local minimum that depends on the order they are taken in; of two diagrams
// of one link that are not each other's mirror images (the program draws a closed braid and its mirror
// with the strands behind passing under those in front in both), one order may leave one a strand wider
// than the other, and its road ten times slower. So besides the fixed orders, orders of moves drawn at
// random (the same draws every time) are tried while the time they take stays under a share of the
// quickest road found: seconds(d) is the time d's road would take. A better minimum turns up within a
// few tries where there is one, and a quick road ends the search at once.
constexpr int most_drawn_orders = 64;
constexpr double order_share = 4;  // the search takes at most a quarter of the road's time, past the fixed orders
GaussDiagram simplified_diagram(const GaussDiagram& diagram, const std::function<double(const GaussDiagram&)>& seconds);
