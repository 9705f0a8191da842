# celtic: the 3 by 2 weave traced and copied into the bead arrays (7 crossings); two cells side by side
# meet at one crossing counted twice as nugatory, and with nugatories refused the copy leaves the knot;
# a border of width 0 leaves no active cell; the box grid round a cube weaves four components
# a box of 15,000 cells reads back whole (too many beads to copy)
> celtic grid 3 2
> celtic diagram
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
> celtic actions 0
> celtic copy
24 knot path segments in 1 component, 7 crossings, 0 nugatory crossings, smallest component 24 points
Celtic knot copied to Nodarium arena, 48 beads, 1 component, 7 crossings.
> xing
7
> celtic grid 2 1
> celtic diagram
8 knot path segments in 1 component, 1 crossing, 2 nugatory crossings, smallest component 8 points
> celtic nonugatories 1
no nugatories
> celtic copy
8 knot path segments in 1 component, 1 crossing, 2 nugatory crossings, smallest component 8 points
> xing
7
> celtic nonugatories 0
yes nugatories
> celtic smallest 30
smallest number of points allowed in any component is 30
> celtic copy
8 knot path segments in 1 component, 1 crossing, 2 nugatory crossings, smallest component 8 points
> param nbeads
nbeads = 48
> celtic smallest 0
smallest number of points allowed in any component is 0
> celtic border 4 4 0
0 knot path segments in 0 components, 0 crossings, 0 nugatory crossings, smallest component 1000000 points
> celtic diagram
0 knot path segments in 0 components, 0 crossings, 0 nugatory crossings, smallest component 1000000 points
> celtic box 1 1 1 63
using new method
number of cells is 6
24 knot path segments in 4 components, 12 crossings, 0 nugatory crossings, smallest component 6 points
Celtic knot copied to Nodarium arena, 48 beads, 4 components, 12 crossings.
> celtic legacy 1
using legacy method
> celtic box 1 1 1 63
using legacy method
 *** constructor `ND-cons-CelticGrid' not found in path
24 knot path segments in 4 components, 12 crossings, 0 nugatory crossings, smallest component 6 points
Celtic knot copied to Nodarium arena, 48 beads, 4 components, 12 crossings.
> celtic legacy 0
using new method
> celtic box 50 50 50
using new method
number of cells is 15000
60000 knot path segments in 200 components, 30000 crossings, 0 nugatory crossings, smallest component 300 points
 *** too many beads (120000) to make construction
> celtic diagram
60000 knot path segments in 200 components, 30000 crossings, 0 nugatory crossings, smallest component 300 points
