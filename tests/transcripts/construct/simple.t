# circles, lines, Hopf fibres and the nearest-neighbour tour: their forms and their refusals
> unknot
> param nbeads
nbeads = 80
> unknot -40
> param nbeads
nbeads = 40
> unknot 2
> param nbeads
nbeads = 80
> unknot 30 5 0 0 0 grid 0 0
> unknot 30 5 grid 0 5 0 0 1
 *** can't have a grid size of 0
> verbose = 2
> unknot 12 3
constructing unknot with 12 beads and radius 3.000000
> verbose = 1
> line
> param nbeads
nbeads = 15
> line number
 *** expecting an integer for number of beads:
line number NBEADS
> line number 2.5
 *** expecting an integer for number of beads:
line number NBEADS
> line number 4
> line
> param nbeads
nbeads = 4
> line direction 1 0
 *** expecting three coordinate values:
line direction XDIR YDIR ZDIR
> line direction 1 0 0
> line 1 2 3
> param nbeads
nbeads = 4
> line 0 0 0 1 1 1
> param nbeads
nbeads = 4
> line edges 10
beads from 11 to 11
> line beads 20 12
beads from 12 to 20
> line beads 3 from 0 0 0 to 10 0 0
beads from 3 to 3
> param nbeads
nbeads = 3
> line to 5 5 5
> param nbeads
nbeads = 3
> line from 0 0 0 to 1 0 0 incr 1 1 1
 *** can't set from, to and incr at once
> line from 0 0 0 to 1 0 0 5
 *** incorrect use of command
> param nbeads
nbeads = 3
> line from 0 0 to 1 0 0
 *** incorrect use of command
> line from 0 0 0 to 1 0 0 trim 1
 *** value of 1.000000 for trim too large
> line number 1
> line
 *** line must have at least two beads
> tsp
need more beads
> unknot 5
> tsp
need more beads
> unknot 40
> tsp
> param nbeads
nbeads = 40
> hopf 0 0 1
 *** a fibre passes through the projection pole: a bead would be at infinity
> name
knot is not named
> hopf 0 0
 *** a fibre passes through the projection pole: a bead would be at infinity
> hopf 90 0
> param nbeads
nbeads = 80
> new = false
> hopf 0 0 2
 *** a fibre passes through the projection pole: a bead would be at infinity
> param ncomps
ncomps = 1
> hopf
> param ncomps
ncomps = 80
> param nbeads
nbeads = 6400
> new = true
> unknot 4 0 0 0 1 0 0 1
> hopf
 *** a fibre passes through the projection pole: a bead would be at infinity
> param nbeads
nbeads = 4
> unknot 4 1 0 0 1 0 0 1
> hopf
> param ncomps
ncomps = 4
> record out "line beads 3"
file `out.txt' opened for recording information
beads from 3 to 3
recorded information in file `out.txt'
> <out.txt
