# the construction frame: replacing and appending, growth of the arrays past their capacity, the refusal of twice the capacity, and the commands not built yet
> allocate
current maximum number of beads is 20000
> new = false
> torus 2 3 15000
Constructing torus knot (2, 3)
> torus 2 3 25000
 *** too many beads (40000) to make construction
> param nbeads
nbeads = 15000
> torus 2 3 10000
freeing bead memory

got memory for 26022 beads: 2.91 megabytes (2914464 bytes)
Constructing torus knot (2, 3)
> allocate
current maximum number of beads is 26022
> param nbeads
nbeads = 25000
> param ncomps
ncomps = 2
> name
torus knot (2, 3)
> new = true
> torus 2 3 52044
 *** too many beads (52044) to make construction
> param nbeads
nbeads = 25000
> torus 2 3 52043
freeing bead memory

got memory for 53065 beads: 5.94 megabytes (5943280 bytes)
Constructing torus knot (2, 3)
> allocate
current maximum number of beads is 53065
> param nbeads
nbeads = 52043
> unknot
> param nbeads
nbeads = 80
> pot
