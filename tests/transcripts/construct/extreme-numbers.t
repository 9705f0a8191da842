# numbers at the edge of the int range: the circle's grid cell, the torus index and level, the line's bead counts
> unknot 4 1 grid -1 -2147483648 0 0 1
> echo alive
alive
> param nbeads
nbeads = 4
> verbose = 1
> torus number 2147483647
Constructing torus knot (129, 1732174)
 *** with 80 beads the curve may not be the torus knot (129, 1732174): 3467281 beads make it that knot
> echo alive
alive
> torus number 2147483647 0
 *** too many beads (6928835) to make construction
> echo alive
alive
> torus 2 3 -2147483647
Constructing torus knot (2, 3)
> param nbeads
nbeads = 80
> line number 2147483647
> line
 *** too many beads (2147483647) to make construction
> echo alive
alive
> line number 4
> line from 0 0 0 to 1 1 1 edges 2147483647
beads from 2147483647 to 2147483647
 *** too many beads (2147483647) to make construction
> echo alive
alive
> param nbeads
nbeads = 80
