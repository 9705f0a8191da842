# identity clusters: showing, automatic gluing of close open ends, listing, the refusals of `glue`,
# forgetting them, and splitting leaving glued components alone; then the cylinder pairs; and what a
# gluing reports while verbose
> glue show
Identity clusters not enabled.
> new = false
> line 0 0 0 1 0 0
> line 1 0.3 0 2 0.3 0
> glue auto
Usage: glue auto THRESHOLD-DISTANCE
> glue auto 0.5
glue l0 f1
glue count was 1
> glue show
Bead #13 in cluster -1. Bead #14 in cluster 1. Bead #15 in cluster 1. Bead #16 in cluster -1. 
> glue list
1.000000 0.000000 0.000000
> glue 3 4
 *** beads can't be adjacent
> glue 13 20
 *** one of those beads is already adjacent to a cluster
> glue 2 9
> glue 2 14
 *** union of clusters not yet implemented
> glue 5 5
 *** invalid arguments (2): 5 5
> glue 5
 *** invalid arguments (2): 5 0
> glue F7 3
 *** bad value (7) for component number
> glue F1 L1
> glue list
0.142857 0.000000 0.000000
1.000000 0.000000 0.000000
> unknot 4 1
> split
> param nbeads
nbeads = 38
> glue init
> glue show
Identity clusters not enabled.
> new = true
> unknot 4 1
> pairs list
0 (0)  2 (0)
1 (0)  3 (0)
> pairs nonadj 1
Cylinder 1 is non-adjacent to:
3 in comp 0
> pairs dhist 4 0.5
Using 4 + 1 bins of size 0.500000.
0 0 2 0 0 
> pairs dhist 2 0
 *** Bad value of 0.000000 for bin size.
> pairs dhist 20000
 *** Too many bins.
> pairs
 *** Unknown option (choose from: list nonadj dhist
> param verbose
verbose = 1
> line 0 0 0 1 0 0
> verbose = 2
> glue F0 L0
bead #0 in component #0
setting bead #1 to -1
bead #14 in component #0
setting bead #13 to -1
> glue init
freeing clusters...
> verbose = 1
