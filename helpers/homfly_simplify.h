// homfly_simplify.h — fewer crossings for the same link: curls taken out, components that lie wholly
// above or below the rest lifted off, and strands that pass only over (or only under) the others redrawn
// along shortest paths through the diagram's faces. The HOMFLY polynomial here is unframed, so curls
// change nothing; the answer is the same link's diagram, and so has the same polynomial.
#pragma once

#include "homfly_poly.h"

// an equivalent diagram with as few crossings as the moves reach; its connected pieces are planar
// diagrams, its circles apart components without passages. A code that is no sound planar diagram's
// comes back as it is.
GaussDiagram simplified_diagram(const GaussDiagram& diagram);
