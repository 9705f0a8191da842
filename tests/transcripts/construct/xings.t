# cutting around crossings of the z projection: one crossing, every crossing, none
> torus 2 3
Constructing torus knot (2, 3)
> cut xings 2 1
> param ncomps
ncomps = 2
> info -full fl
0 38 
39 77 
> torus 2 3
Constructing torus knot (2, 3)
> cut xings 2
> param ncomps
ncomps = 6
> cut xings
 *** incorrect use of command
> unknot 10
> cut xings 2
> param ncomps
ncomps = 1
